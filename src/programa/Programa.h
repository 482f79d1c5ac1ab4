// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Brunzo Producciones
#pragma once
// One run of the program: it owns what lasts as long as the run (the settings, the sound, the
// keys of every window) and the windows (the title window, and the game window it opens on
// "Jugar", the same game on every later press), and hands each window what it needs.
#include "ventanas/Ajustes.h"

#include <QObject>

#include <memory>

namespace brunzo {

class Atajos;
class Encargo;
class Juego;
class Primero;
class Sonido;

class Programa : public QObject {
  public:
    // `ajustes.sonido` is a sound kept by the caller, none: silence. `pintados`: as for the
    // title window.
    explicit Programa(Ajustes ajustes = {}, Encargo* pintados = nullptr);
    // The run's own sound, kept here and handed on.
    Programa(std::unique_ptr<Sonido> sonido, Ajustes ajustes);
    ~Programa() override;

    // What Qt keeps for the whole process and every window needs before the first is made: the
    // embedded fonts and the interfaces for assistive tools. Done once; every run asks for it.
    static void instalar();

    // The title window, made and shown.
    Primero* arrancar();

    Primero* primero() const { return primero_.get(); }
    Juego* juego() const { return juego_.get(); }
    const Ajustes& ajustes() const { return ajustes_; }

  private:
    void jugar();
    void volver();

    std::unique_ptr<Sonido> sonidoPropio_; // last to go: the windows hold it
    Ajustes ajustes_;
    Encargo* pintados_;
    std::unique_ptr<Atajos> atajos_;
    std::unique_ptr<Primero> primero_;
    std::unique_ptr<Juego> juego_;
};

} // namespace brunzo
