// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Brunzo Producciones
#pragma once
// The title window: the first window on screen. "Jugar" opens the game window (the same game on
// every later press), "Historia" tells the premise, "Salir" ends the program.
#include <QWidget>

#include <memory>

namespace brunzo {

class Encargo;
class Juego;

class Primero : public QWidget {
    Q_OBJECT
  public:
    explicit Primero(QWidget* padre = nullptr);
    ~Primero() override;

    Juego* juego() const { return juego_.get(); }

    static QString textoHistoria();

  protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

  private:
    void jugar();
    void cambiarEscala();
    void historia();

    std::unique_ptr<Encargo> dibujosDelJuego_; // until the game window takes them
    std::unique_ptr<Juego> juego_;
};

} // namespace brunzo
