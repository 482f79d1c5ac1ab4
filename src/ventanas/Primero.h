// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Brunzo Producciones
#pragma once
// The title window: the first window on screen. "Jugar" asks for the game window, "Historia"
// tells the premise, "Salir" ends the program.
#include "ventanas/Ajustes.h"

#include <QWidget>

#include <memory>

namespace brunzo {

class Encargo;

class Primero : public QWidget {
    Q_OBJECT
  public:
    // `pintados`, when given, are the game window's pictures already painted (and kept by the
    // caller); otherwise they are painted ahead while this window shows.
    explicit Primero(Ajustes ajustes = {}, Encargo* pintados = nullptr, QWidget* padre = nullptr);
    ~Primero() override;

    static QString textoHistoria();

    // The game window's pictures: those given, or those painted here; none once handed over.
    Encargo* dibujosDelJuego() const;
    void dibujosEntregados();

  signals:
    void jugar(); // "Jugar": this window has hidden itself for the game's

  protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    bool event(QEvent* e) override;

  private:
    void pulsarJugar();
    void cambiarEscala();
    void historia();

    Ajustes ajustes_;
    Encargo* pintados_;
    std::unique_ptr<Encargo> dibujosDelJuego_; // until the game window takes them
    bool entregados_ = false;
    bool sonidoPorEmpezar_ = false; // the sound starts once the window's first frame is out
};

} // namespace brunzo
