// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Brunzo Producciones
#include "sonido/Sonido.h"

#include <algorithm>

namespace brunzo {

Sonido::Sonido(std::unique_ptr<Reproductor> reproductor) : reproductor_(std::move(reproductor)) {
    aplicarGanancia();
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
    aplicarGanancia();
}

void Sonido::volumen(int volumen) {
    volumen = std::clamp(volumen, 0, 100);
    if (volumen == volumen_)
        return;
    volumen_ = volumen;
    aplicarGanancia();
}

void Sonido::aplicarGanancia() {
    // Squared, so that each step sounds about as big as the last one.
    const float v = silenciado_ ? 0.0f : volumen_ / 100.0f;
    reproductor_->ganancia(v * v);
}

} // namespace brunzo
