// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Brunzo Producciones
#include "sonido/Mezclador.h"

#include <algorithm>

namespace brunzo::sonido {

Mezclador::Mezclador(Fuentes& fuentes) : fuentes_(fuentes) {}

bool Mezclador::ordenar(const Orden& orden) {
    if (nOrdenes_ == maxOrdenes)
        return false;
    ordenes_[static_cast<std::size_t>(nOrdenes_++)] = orden;
    return true;
}

bool Mezclador::callado() const {
    return nOrdenes_ == 0 && objetivo_ == 0.0f && ganancia_ == 0.0f;
}

void Mezclador::parar(Musica& m) {
    if (m.sonando())
        fuentes_.soltar(m.tema);
    m = Musica{};
}

void Mezclador::aplicar(const Orden& o) {
    switch (o.que) {
    case Orden::Que::Tema: {
        if (o.tema == actual_.tema)
            break;
        const float paso = 1.0f / std::max(1.0f, o.ms * frecuencia / 1000.0f);
        // What was fading out already goes at once; what played fades out from where it is.
        parar(saliente_);
        saliente_ = actual_;
        saliente_.paso = -paso;
        actual_ = Musica{};
        if (o.tema != Tema::Ninguno && fuentes_.pedir(o.tema, 0)) {
            actual_.tema = o.tema;
            actual_.paso = paso;
        }
        break;
    }
    case Orden::Que::Efecto:
        if (nVoces_ < maxVoces) {
            Voz& v = voces_[static_cast<std::size_t>(nVoces_++)];
            v = Voz{fuentes_.efecto(o.efecto), 0,
                    o.efecto != Efecto::Paso1 && o.efecto != Efecto::Paso2};
        }
        break;
    case Orden::Que::Ganancia: objetivo_ = std::clamp(o.ganancia, 0.0f, 1.0f); break;
    }
}

void Mezclador::llenar(float* salida, int frames) {
    // Everything due in this block takes effect at its start.
    const std::int64_t fin = frame_ + frames;
    int quedan = 0;
    for (int i = 0; i < nOrdenes_; ++i) {
        const Orden& o = ordenes_[static_cast<std::size_t>(i)];
        if (o.frame < fin)
            aplicar(o);
        else
            ordenes_[static_cast<std::size_t>(quedan++)] = o;
    }
    nOrdenes_ = quedan;
    for (int hecho = 0; hecho < frames; hecho += trozo)
        mezclar(salida + 2 * hecho, std::min(trozo, frames - hecho));
    frame_ = fin;
}

void Mezclador::mezclar(float* out, int frames) {
    std::fill(out, out + 2 * frames, 0.0f);
    for (Musica* m : {&saliente_, &actual_}) {
        if (!m->sonando())
            continue;
        bool acabado = false;
        const int n = fuentes_.leer(m->tema, mezcla_.data(), frames, acabado);
        std::fill(mezcla_.begin() + 2 * n, mezcla_.begin() + 2 * frames, 0.0f);
        for (int i = 0; i < frames; ++i) {
            m->ganancia = std::clamp(m->ganancia + m->paso, 0.0f, 1.0f);
            out[2 * i] += mezcla_[static_cast<std::size_t>(2 * i)] * m->ganancia;
            out[2 * i + 1] += mezcla_[static_cast<std::size_t>(2 * i + 1)] * m->ganancia;
        }
        if (acabado || (m->paso < 0 && m->ganancia <= 0.0f))
            parar(*m);
    }

    bool agacha = false;
    for (int v = 0; v < nVoces_; ++v)
        agacha = agacha || voces_[static_cast<std::size_t>(v)].agacha;
    const float agachaObjetivo = agacha ? 0.6f : 1.0f;
    const float suave = 1.0f / (0.05f * frecuencia);
    const float rampa = 1.0f / (0.02f * frecuencia);
    for (int i = 0; i < frames; ++i) {
        agachado_ += (agachaObjetivo - agachado_) * suave;
        out[2 * i] *= agachado_;
        out[2 * i + 1] *= agachado_;
    }
    int vivas = 0;
    for (int k = 0; k < nVoces_; ++k) {
        Voz& v = voces_[static_cast<std::size_t>(k)];
        const std::size_t n =
            std::min(static_cast<std::size_t>(2 * frames), v.muestras.size() - v.pos);
        for (std::size_t i = 0; i < n; ++i)
            out[i] += v.muestras[v.pos + i] * (1.0f / 32767);
        v.pos += n;
        if (v.pos < v.muestras.size())
            voces_[static_cast<std::size_t>(vivas++)] = v;
    }
    nVoces_ = vivas;

    for (int i = 0; i < frames; ++i) {
        ganancia_ += std::clamp(objetivo_ - ganancia_, -rampa, rampa);
        out[2 * i] = std::clamp(out[2 * i] * ganancia_, -1.0f, 1.0f);
        out[2 * i + 1] = std::clamp(out[2 * i + 1] * ganancia_, -1.0f, 1.0f);
    }
}

} // namespace brunzo::sonido
