// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Brunzo Producciones
#include "sonido/Adelanto.h"

#include "sonido/Archivos.h"
#include "sonido/Vorbis.h"

#include <cmath>

namespace brunzo::sonido {

namespace {

// Some of the files stop while still sounding. This release takes any tail down 70 dB in its
// last 60 ms, at an even rate in decibels as a struck thing dies away: the last 10 ms before the
// silence always lie some 50 dB and more under where the release starts, and no click.
constexpr int msCaida = 60;
constexpr double dbCaida = 70;

// Samples are interleaved stereo, so total counts frames and each frame scales both of its
// samples. The release covers the last min(total, frames(60)) frames; frame i is scaled by
// 10^(-70/20 · (i+1)/largo), falling evenly in dB to exactly -70 dB on the very last frame. With
// largo = 100, the first frame keeps about 0.92 of its level and the last about 0.0003. A file
// shorter than 60 ms is released over its whole length.
void caer(std::vector<std::int16_t>& s) {
    const std::size_t total = s.size() / 2;
    const std::size_t largo = std::min<std::size_t>(total, static_cast<std::size_t>(frames(msCaida)));
    for (std::size_t i = 0; i < largo; ++i) {
        const std::size_t f = total - largo + i;
        const double g = std::pow(10.0, -dbCaida / 20 * double(i + 1) / double(largo));
        for (std::size_t k = 0; k < 2; ++k)
            s[2 * f + k] = static_cast<std::int16_t>(std::lround(s[2 * f + k] * g));
    }
}

} // namespace

std::vector<std::int16_t> efectoParaTocar(Efecto efecto) {
    std::vector<std::int16_t> s = decodificar(archivo(efecto));
    caer(s);
    // Drops any spare capacity, keeping just the samples.
    s.shrink_to_fit();
    return s;
}

FuentesDelJuego::FuentesDelJuego() = default;
FuentesDelJuego::~FuentesDelJuego() = default;

// Only missing tracks are created, so calling it again changes nothing; index 0 gets one too,
// though rellenar never serves it.
void FuentesDelJuego::preparar() {
    for (auto& p : pistas_)
        if (!p)
            p = std::make_unique<Pista>();
}

// An effect already decoded is kept; a later call fills only the slots still empty.
void FuentesDelJuego::cargarEfectos() {
    for (std::size_t i = 0; i < efectos_.size(); ++i)
        if (efectos_[i].empty())
            efectos_[i] = efectoParaTocar(static_cast<Efecto>(i));
}

bool FuentesDelJuego::rellenar() {
    bool trabajo = false;
    // Track 0 is skipped: archivo maps theme t to file t - 1, so no file lies behind index 0.
    for (std::size_t t = 1; t < pistas_.size(); ++t) {
        Pista& p = *pistas_[t];
        const Tema tema = static_cast<Tema>(t);
        switch (p.estado.load(std::memory_order_acquire)) {
        case Estado::Libre: break;
        // The callback has given the track back by storing Soltada, so clearing the ring here
        // meets vaciar's rule that neither side is using it; the release store publishes the reset
        // before pedir can see Libre.
        case Estado::Soltada:
            p.flujo.reset();
            p.abierta = false;
            p.anillo.vaciar();
            p.fin.store(false, std::memory_order_relaxed);
            p.estado.store(Estado::Libre, std::memory_order_release);
            trabajo = true;
            break;
        case Estado::Pedida: {
            // The file is opened once per request; desde wraps modulo the length, so with a length
            // of 1000 and desde = 2500 playback starts at 500. A desde of 0, or a length of 0,
            // starts from the beginning.
            if (!p.abierta) {
                p.flujo = std::make_unique<Flujo>(archivo(tema));
                const std::int64_t largo = p.flujo->largo();
                if (p.desde > 0 && largo > 0)
                    p.flujo->ir(p.desde % largo);
                p.abierta = true;
                trabajo = true;
            }
            const bool bucle = tema != Tema::Final;
            // Filling continues while at least 256 frames of room remain, in chunks of at most
            // 1024 frames (the size of trozo_). A short read sets fin, and the track is then left
            // alone until it is released.
            while (!p.fin.load(std::memory_order_relaxed)) {
                const int hueco = static_cast<int>(p.anillo.libres() / 2);
                if (hueco < 256)
                    break;
                const int pedidos = std::min<int>(hueco, static_cast<int>(trozo_.size() / 2));
                const int n = p.flujo->leer(trozo_.data(), pedidos, bucle);
                p.anillo.escribir(trozo_.data(), static_cast<std::size_t>(2 * n));
                trabajo = true;
                if (n < pedidos)
                    p.fin.store(true, std::memory_order_release);
            }
            break;
        }
        }
    }
    return trabajo;
}

// The request is refused unless the track is Libre, whether it is already asked for or still being
// released; desde is written before the release store that hands it to the worker.
bool FuentesDelJuego::pedir(Tema tema, std::int64_t desde) {
    Pista& p = pista(tema);
    if (p.estado.load(std::memory_order_acquire) != Estado::Libre)
        return false;
    p.desde = desde;
    p.estado.store(Estado::Pedida, std::memory_order_release);
    return true;
}

int FuentesDelJuego::leer(Tema tema, float* destino, int frames, bool& fin) {
    Pista& p = pista(tema);
    // Read `fin` first: once set, everything written before it is there to read.
    const bool acabada = p.fin.load(std::memory_order_acquire);
    // Reading the ring only after the acquire load means, when acabada is true, every frame
    // written is visible here; fin then needs the ring drained too.
    const auto n = p.anillo.leer(destino, static_cast<std::size_t>(2 * frames)) / 2;
    fin = acabada && p.anillo.disponibles() == 0;
    return static_cast<int>(n);
}

// The cleanup itself is left to the worker at its next rellenar.
void FuentesDelJuego::soltar(Tema tema) {
    pista(tema).estado.store(Estado::Soltada, std::memory_order_release);
}

std::span<const std::int16_t> FuentesDelJuego::efecto(Efecto efecto) const {
    return efectos_[static_cast<std::size_t>(efecto)];
}

} // namespace brunzo::sonido
