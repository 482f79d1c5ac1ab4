// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Brunzo Producciones
#include "sonido/Sonido.h"

#include <algorithm>
#include <cmath>

namespace brunzo {

// Turns the windows' calls into calls on the player and drops those that change nothing: the same
// theme, the same mute state or the same clamped volume. Mute and volume meet only in
// aplicarGanancia(), which the constructor calls with no fade so the player starts at the initial
// volume. empezar() reaches the player once.
Sonido::Sonido(std::unique_ptr<Reproductor> reproductor) : reproductor_(std::move(reproductor)) {
    aplicarGanancia(0);
}

float Sonido::ganancia(int volumen) {
    volumen = std::clamp(volumen, 0, 100);
    if (volumen == 0)
        return 0.0f;
    // Three decibels per step of ten: 70 gives -3 * 30 / 10 = -9 dB, a gain of about 0.355, and
    // 100 gives 0 dB, a gain of 1.
    const float db = -float(decibeliosPorPaso) * float(100 - volumen) / float(pasoVolumen);
    return std::pow(10.0f, db / 20.0f);
}

void Sonido::empezar() {
    if (empezado_)
        return;
    empezado_ = true;
    reproductor_->empezar();
}

void Sonido::tema(Tema tema) {
    if (tema == tema_)
        return;
    tema_ = tema;
    reproductor_->tema(tema, fundidoMs);
}

void Sonido::efecto(Efecto efecto) {
    if (silenciado_ || volumen_ == 0)
        return;
    reproductor_->efecto(efecto);
}

void Sonido::silenciar(bool silencio) {
    if (silencio == silenciado_)
        return;
    silenciado_ = silencio;
    aplicarGanancia(msSilenciar);
}

void Sonido::volumen(int volumen) {
    volumen = std::clamp(volumen, 0, 100);
    if (volumen == volumen_)
        return;
    volumen_ = volumen;
    aplicarGanancia(msVolumen);
}

void Sonido::aplicarGanancia(int fundidoMs) {
    reproductor_->ganancia(silenciado_ ? 0.0f : ganancia(volumen_), fundidoMs);
}

} // namespace brunzo
