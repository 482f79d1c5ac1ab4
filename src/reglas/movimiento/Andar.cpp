// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Brunzo Producciones
// The walk: one step of 30 twips per tick of Timer1 towards destinoX, within the scene's limits.
#include "movimiento/Andar.h"

#include <optional>

namespace brunzo {

namespace {

constexpr float limiteIzquierdo = 600;

constexpr float paso = 30;

} // namespace

void iniciarPaseo(Estado& e, Entero destino) {
    e.reloj.desactivar(Temporizador::TimerAndando);
    e.reloj.desactivar(Temporizador::AndandoAtras);
    e.reloj.activar(Temporizador::Timer1);
    e.destinoX = destino;
}

// Each test reads the edge afresh, and the target and the limit are tested one after the other
// in the same tick: a step that passes both ends on the limit.
void tickTimer1(Estado& e, std::optional<float> derecho) {
    if (!derecho)
        return;
    const float l = e.prota.left;
    const float d = static_cast<float>(e.destinoX);
    if (d >= l) {
        e.reloj.activar(Temporizador::TimerAndando);
        e.prota.left = l + paso;
        if (e.prota.left >= d) {
            e.reloj.desactivar(Temporizador::Timer1);
            e.reloj.desactivar(Temporizador::TimerAndando);
            e.prota.dibujo = Dibujo::Prota1;
        }
        if (e.prota.left >= *derecho) {
            e.prota.left = *derecho;
            e.reloj.desactivar(Temporizador::Timer1);
            e.reloj.desactivar(Temporizador::TimerAndando);
            e.prota.dibujo = Dibujo::Prota1;
        }
    } else {
        e.reloj.activar(Temporizador::AndandoAtras);
        e.prota.left = l - paso;
        if (e.prota.left <= d) {
            e.reloj.desactivar(Temporizador::Timer1);
            e.reloj.desactivar(Temporizador::AndandoAtras);
            e.prota.dibujo = Dibujo::Prota3;
        }
        if (e.prota.left <= limiteIzquierdo) {
            e.prota.left = limiteIzquierdo;
            e.reloj.desactivar(Temporizador::Timer1);
            e.reloj.desactivar(Temporizador::AndandoAtras);
            e.prota.dibujo = Dibujo::Prota3;
        }
    }
}

} // namespace brunzo
