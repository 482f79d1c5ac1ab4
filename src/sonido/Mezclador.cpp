// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Brunzo Producciones
#include "sonido/Mezclador.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace brunzo::sonido {

namespace {

// Back from a device that went away, or a theme after the win's sting: in this long.
constexpr int msVuelta = 250;
constexpr int msTrasLaFanfarria = 20;

float pasoDe(int ms) { return 1.0f / static_cast<float>(std::max<std::int64_t>(1, frames(ms))); }

} // namespace

Mezclador::Mezclador(Fuentes& fuentes) : fuentes_(fuentes) {}

bool Mezclador::ordenar(const Orden& orden) {
    if (nOrdenes_ == maxOrdenes)
        return false;
    ordenes_[static_cast<std::size_t>(nOrdenes_++)] = orden;
    return true;
}

void Mezclador::callar() {
    ganancia_ = 0.0f;
    pasoGanancia_ = objetivo_ * pasoDe(msVuelta);
}

bool Mezclador::aplicar(Orden& o) {
    switch (o.que) {
    case Orden::Que::Tema:
        // The win is one gesture: its sting, then the end's theme; no theme sounds under it.
        if (frame_ < finFanfarria_) {
            o.frame = finFanfarria_;
            o.ms = std::min(o.ms, msTrasLaFanfarria);
            return false;
        }
        ponerTema(o.tema, o.ms);
        break;
    case Orden::Que::Efecto: empezarEfecto(o.efecto); break;
    case Orden::Que::Ganancia:
        objetivo_ = std::clamp(o.ganancia, 0.0f, 1.0f);
        pasoGanancia_ = (objetivo_ - ganancia_) * pasoDe(o.ms);
        break;
    }
    return true;
}

void Mezclador::ponerTema(Tema tema, int ms) {
    Musica& nueva = musica(tema);
    if (tema == actual_ && (tema == Tema::Ninguno || nueva.paso >= 0.0f))
        return;
    const float paso = pasoDe(ms);
    // Whatever sounds fades out from where it is, also what was still fading in.
    for (std::size_t t = 1; t < musica_.size(); ++t) {
        Musica& m = musica_[t];
        if (static_cast<Tema>(t) == tema)
            continue;
        if (m.estado == Musica::Estado::Esperando)
            m.estado = Musica::Estado::Callada;
        else if (m.estado == Musica::Estado::Sonando)
            m.paso = -paso;
    }
    actual_ = tema;
    if (tema == Tema::Ninguno)
        return;
    nueva.paso = paso;
    if (nueva.estado == Musica::Estado::Sonando)
        return; // still fading out: it turns round, no gap and no restart
    // Back where it was left; the end's theme, which plays once, from its start.
    if (tema == Tema::Final)
        nueva.pos = 0;
    nueva.fase = 0.0f;
    nueva.oida = false;
    nueva.estado = fuentes_.pedir(tema, nueva.pos) ? Musica::Estado::Sonando
                                                   : Musica::Estado::Esperando;
}

void Mezclador::empezarEfecto(Efecto efecto) {
    float ganancia = 1.0f;
    bool agacha = true;
    if (efecto == Efecto::Paso1 || efecto == Efecto::Paso2) {
        if (frame_ - ultimoPaso_ < frames(msEntrePasos))
            return;
        ultimoPaso_ = frame_;
        // The two feet in turn, whichever frame of the walk asked.
        efecto = otroPie_ ? Efecto::Paso2 : Efecto::Paso1;
        otroPie_ = !otroPie_;
        ganancia = gananciaPasos;
        agacha = false;
    }
    const auto muestras = fuentes_.efecto(efecto);
    if (efecto == Efecto::Victoria) {
        finFanfarria_ = frame_ + static_cast<std::int64_t>(muestras.size() / 2);
        // The end's theme asked a moment before the sting still comes after it.
        const Tema antes = actual_;
        ponerTema(Tema::Ninguno, msBajoLaFanfarria);
        if (antes == Tema::Final)
            ordenar(Orden::deTema(finFanfarria_, Tema::Final, msTrasLaFanfarria));
    }
    if (nVoces_ == maxVoces || muestras.empty())
        return;
    voces_[static_cast<std::size_t>(nVoces_++)] = Voz{muestras, 0, ganancia, agacha};
}

void Mezclador::alDia() {
    // What is due now, in the order it came.
    int quedan = 0;
    for (int i = 0; i < nOrdenes_; ++i) {
        Orden o = ordenes_[static_cast<std::size_t>(i)];
        if (o.frame > frame_ || !aplicar(o))
            ordenes_[static_cast<std::size_t>(quedan++)] = o;
    }
    nOrdenes_ = quedan;
}

void Mezclador::llenar(float* salida, int n) {
    int hecho = 0;
    while (hecho < n) {
        // Up to the next order's frame.
        alDia();
        std::int64_t hasta = std::min(n - hecho, trozo);
        for (int i = 0; i < nOrdenes_; ++i)
            hasta = std::min(hasta, ordenes_[static_cast<std::size_t>(i)].frame - frame_);
        const int cuantos = static_cast<int>(std::max<std::int64_t>(1, hasta));
        mezclar(salida + 2 * hecho, cuantos);
        hecho += cuantos;
        frame_ += cuantos;
    }
}

void Mezclador::mezclarMusica(Tema tema, Musica& m, float* out, int n) {
    if (m.estado == Musica::Estado::Esperando) {
        if (!fuentes_.pedir(tema, m.pos))
            return;
        m.estado = Musica::Estado::Sonando;
    }
    bool fin = false;
    const int leidos = fuentes_.leer(tema, mezcla_.data(), n, fin);
    // A theme just asked starts when its first frames are there, its fade with it.
    if (leidos == 0 && !m.oida && !fin)
        return;
    m.oida = true;
    if (leidos < n && !fin)
        faltas_ += n - leidos;
    std::fill(mezcla_.begin() + 2 * leidos, mezcla_.begin() + 2 * n, 0.0f);
    constexpr float cuarto = std::numbers::pi_v<float> / 2;
    float g = std::sin(m.fase * cuarto);
    int oidos = n;
    for (int i = 0; i < n; ++i) {
        if (m.paso != 0.0f) {
            m.fase = std::clamp(m.fase + m.paso, 0.0f, 1.0f);
            g = std::sin(m.fase * cuarto); // equal power: the two sides of a crossfade add up
            if (m.fase <= 0.0f) {
                oidos = i + 1; // where it comes back next time
                break;
            }
        }
        out[2 * i] += mezcla_[static_cast<std::size_t>(2 * i)] * g;
        out[2 * i + 1] += mezcla_[static_cast<std::size_t>(2 * i + 1)] * g;
    }
    m.pos += std::min(leidos, oidos);
    if (m.paso > 0.0f && m.fase >= 1.0f)
        m.paso = 0.0f;
    if (fin || (m.paso < 0.0f && m.fase <= 0.0f)) {
        fuentes_.soltar(tema);
        m.estado = Musica::Estado::Callada;
        m.paso = 0.0f;
        m.oida = false;
        if (fin)
            m.pos = 0;
        if (fin && tema == actual_)
            actual_ = Tema::Ninguno;
    }
}

void Mezclador::mezclar(float* out, int n) {
    std::fill(out, out + 2 * n, 0.0f);
    for (std::size_t t = 1; t < musica_.size(); ++t)
        if (musica_[t].estado != Musica::Estado::Callada)
            mezclarMusica(static_cast<Tema>(t), musica_[t], out, n);

    bool agacha = false;
    for (int v = 0; v < nVoces_; ++v)
        agacha = agacha || voces_[static_cast<std::size_t>(v)].agacha;
    const float agachaObjetivo = agacha ? agachada : 1.0f;
    const float suave = 1.0f / (0.05f * frecuencia);
    for (int i = 0; i < n; ++i) {
        agachado_ += (agachaObjetivo - agachado_) * suave;
        out[2 * i] *= agachado_;
        out[2 * i + 1] *= agachado_;
    }

    int vivas = 0;
    for (int k = 0; k < nVoces_; ++k) {
        Voz& v = voces_[static_cast<std::size_t>(k)];
        const std::size_t cuantas = std::min(static_cast<std::size_t>(2 * n), v.muestras.size() - v.pos);
        const float g = v.ganancia / 32767.0f;
        for (std::size_t i = 0; i < cuantas; ++i)
            out[i] += v.muestras[v.pos + i] * g;
        v.pos += cuantas;
        if (v.pos < v.muestras.size())
            voces_[static_cast<std::size_t>(vivas++)] = v;
    }
    nVoces_ = vivas;

    for (int i = 0; i < n; ++i) {
        if (ganancia_ != objetivo_) {
            ganancia_ += pasoGanancia_;
            if ((pasoGanancia_ >= 0.0f) == (ganancia_ >= objetivo_))
                ganancia_ = objetivo_;
        }
        out[2 * i] = std::clamp(out[2 * i] * ganancia_, -1.0f, 1.0f);
        out[2 * i + 1] = std::clamp(out[2 * i + 1] * ganancia_, -1.0f, 1.0f);
    }
}

} // namespace brunzo::sonido
