// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Brunzo Producciones
#include "programa/Programa.h"

#include "sonido/Sonido.h"
#include "ventanas/Juego.h"
#include "ventanas/Primero.h"
#include "ventanas/acceso/Accesible.h"
#include "ventanas/acceso/Atajos.h"
#include "ventanas/arte/Fuentes.h"
#include "ventanas/marco/Salida.h"

namespace brunzo {

// instalar() runs before atajos_ and before any window is made; atajos_ gets ajustes_.sonido,
// which is null when the caller passed no sound.
Programa::Programa(Ajustes ajustes, Encargo* pintados) : ajustes_(ajustes), pintados_(pintados) {
    instalar();
    atajos_ = std::make_unique<Atajos>(ajustes_.sonido);
}

Programa::Programa(std::unique_ptr<Sonido> sonido, Ajustes ajustes)
    : Programa([&] {
          // The pointer is copied into the settings before delegating, so the other constructor
          // hands Atajos this sound. The move comes only afterwards in the body; moving first
          // would leave get() null. sonidoPropio_ is declared first, so it is destroyed last.
          ajustes.sonido = sonido.get();
          return ajustes;
      }()) {
    sonidoPropio_ = std::move(sonido);
}

Programa::~Programa() = default;

void Programa::instalar() {
    fuentes::registrar();
    accesible::instalar();
}

Primero* Programa::arrancar() {
    primero_ = std::make_unique<Primero>(ajustes_, pintados_);
    connect(primero_.get(), &Primero::jugar, this, &Programa::jugar);
    primero_->show();
    return primero_.get();
}

void Programa::jugar() {
    // The game is made on the first press only; later presses show the same Juego.
    if (!juego_) {
        // Waits here for the pictures still being painted, if any.
        juego_ = std::make_unique<Juego>(nullptr, primero_->dibujosDelJuego(), ajustes_);
        primero_->dibujosEntregados();
        connect(juego_.get(), &Juego::menu, this, &Programa::volver);
    }
    juego_->show();
}

void Programa::volver() {
    // Once the run has ended, the title window stays hidden.
    if (salida::terminado())
        return;
    if (juego_->isFullScreen()) { // over the middle of the screen the game filled
        // For example, a 600 x 400 title frame over a full-screen game centred at (960, 540) moves
        // to (660, 340).
        QRect r(QPoint(), primero_->frameGeometry().size());
        r.moveCenter(juego_->geometry().center());
        primero_->move(r.topLeft());
    }
    primero_->show();
}

} // namespace brunzo
