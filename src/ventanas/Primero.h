// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Brunzo Producciones
#pragma once
// The title window: the first window on screen. "Jugar" opens the game window (the same game on
// every later press), "Historia" tells the premise, "Salir" ends the program.
#include "ventanas/Ajustes.h"

#include <QWidget>

#include <memory>

namespace brunzo {

class Encargo;
class Juego;

class Primero : public QWidget {
    Q_OBJECT
  public:
    // `pintados`, when given, are the game window's pictures already painted (and kept by the
    // caller); otherwise they are painted ahead while this window shows.
    explicit Primero(Ajustes ajustes = {}, Encargo* pintados = nullptr, QWidget* padre = nullptr);
    ~Primero() override;

    Juego* juego() const { return juego_.get(); }

    static QString textoHistoria();

  protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    bool event(QEvent* e) override;

  private:
    void jugar();
    void cambiarEscala();
    void historia();

    Ajustes ajustes_;
    Encargo* pintados_;
    std::unique_ptr<Encargo> dibujosDelJuego_; // until the game window takes them
    std::unique_ptr<Juego> juego_;
    bool sonidoPorEmpezar_ = false; // the sound starts once the window's first frame is out
};

} // namespace brunzo
