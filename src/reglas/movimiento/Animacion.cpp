// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Brunzo Producciones
// The two-frame animations: the walk cycle in each direction and the dog. The toggles are only
// ever changed here, so a new walk continues the alternation where the last one stopped.
#include "movimiento/Animacion.h"

namespace brunzo {

namespace {

// Shows the frame the toggle names and flips the toggle.
void alternar(Entero& paso, Dibujo& dibujo, Dibujo primero, Dibujo segundo) {
    if (paso == 0) {
        dibujo = primero;
        paso = Verdadero;
    } else if (paso == Verdadero) {
        dibujo = segundo;
        paso = Falso;
    }
}

} // namespace

void tickAndando(Estado& e) {
    e.reloj.desactivar(Temporizador::AndandoAtras);
    alternar(e.pasoAndando, e.prota.dibujo, Dibujo::Prota1, Dibujo::Prota2);
}

void tickAtras(Estado& e) {
    e.reloj.desactivar(Temporizador::TimerAndando);
    alternar(e.pasoAtras, e.prota.dibujo, Dibujo::Prota3, Dibujo::Prota4);
}

void tickPerro(Estado& e) { alternar(e.posturaPerro, e.perro, Dibujo::Chucho1, Dibujo::Chucho2); }

} // namespace brunzo
