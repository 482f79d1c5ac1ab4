// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Brunzo Producciones
#include "sonido/Vorbis.h"

#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace brunzo::sonido {

namespace {

// Holds the bytes the decoder reads and the offset of the next read; reads are clamped and
// out-of-range seeks are refused, so pos never passes datos.size().
struct Lector {
    std::span<const unsigned char> datos;
    std::size_t pos = 0;
};

std::size_t leerMemoria(void* destino, std::size_t tam, std::size_t n, void* fuente) {
    auto* l = static_cast<Lector*>(fuente);
    // Copies only what is left, so a read at the end copies 0 bytes and returns 0, which the
    // decoder takes as the end of the file; with 100 bytes left, tam 1 and n 4096, it copies 100.
    const std::size_t bytes = std::min(tam * n, l->datos.size() - l->pos);
    std::memcpy(destino, l->datos.data() + l->pos, bytes);
    l->pos += bytes;
    // Answers in whole items of size tam; a tam of 0 gives 0 instead of dividing by zero.
    return tam ? bytes / tam : 0;
}

int buscar(void* fuente, ogg_int64_t desplazamiento, int desde) {
    auto* l = static_cast<Lector*>(fuente);
    const auto largo = static_cast<ogg_int64_t>(l->datos.size());
    const ogg_int64_t base =
        desde == SEEK_SET ? 0 : desde == SEEK_CUR ? static_cast<ogg_int64_t>(l->pos) : largo;
    const ogg_int64_t nueva = base + desplazamiento;
    // Refuses, with -1, a target before the start or past the end; landing exactly on the end is
    // allowed.
    if (nueva < 0 || nueva > largo)
        return -1;
    l->pos = static_cast<std::size_t>(nueva);
    return 0;
}

long donde(void* fuente) { return static_cast<long>(static_cast<Lector*>(fuente)->pos); }

// There is no close callback: the span does not own the bytes, so there is nothing for the decoder
// to free.
const ov_callbacks enMemoria{leerMemoria, buscar, nullptr, donde};

} // namespace

struct Flujo::Datos {
    Lector lector;
    OggVorbis_File vf{};
    bool abierto = false;
    int canales = 2;
};

Flujo::Flujo(std::span<const unsigned char> ogg) : d_(std::make_unique<Datos>()) {
    d_->lector.datos = ogg;
    // Empty input never reaches the decoder; while abierto is false, every method gives 0 or
    // false.
    d_->abierto =
        !ogg.empty() && ov_open_callbacks(&d_->lector, &d_->vf, nullptr, 0, enMemoria) == 0;
    if (d_->abierto)
        d_->canales = ov_info(&d_->vf, -1)->channels;
}

Flujo::~Flujo() {
    if (d_->abierto)
        ov_clear(&d_->vf);
}

bool Flujo::abierto() const { return d_->abierto; }

std::int64_t Flujo::largo() const {
    // ov_pcm_total gives a negative code on error, which is shown as 0.
    return d_->abierto ? std::max<std::int64_t>(0, ov_pcm_total(&d_->vf, -1)) : 0;
}

bool Flujo::ir(std::int64_t frame) { return d_->abierto && ov_pcm_seek(&d_->vf, frame) == 0; }

int Flujo::leer(float* destino, int frames, bool bucle) {
    int hechos = 0;
    bool vuelto = false;
    while (d_->abierto && hechos < frames) {
        float** pcm = nullptr;
        int seccion = 0;
        // Asks only for the frames still missing, so the copy stays within the 2 * frames floats
        // of destino.
        const long n = ov_read_float(&d_->vf, &pcm, frames - hechos, &seccion);
        if (n > 0) {
            // Mono repeats the left channel on the right; past two channels, only the first two
            // are kept.
            const int derecho = d_->canales > 1 ? 1 : 0;
            for (long i = 0; i < n; ++i) {
                destino[2 * (hechos + i)] = pcm[0][i];
                destino[2 * (hechos + i) + 1] = pcm[derecho][i];
            }
            hechos += static_cast<int>(n);
            vuelto = false;
        } else if (n == OV_HOLE) {
            continue;
        } else if (bucle && !vuelto && ov_pcm_seek(&d_->vf, 0) == 0) {
            vuelto = true; // the loop point: sample-exact, the file is cut to join
        } else {
            break;
        }
    }
    return hechos;
}

std::vector<std::int16_t> decodificar(std::span<const unsigned char> ogg) {
    std::vector<std::int16_t> s;
    Flujo f(ogg);
    std::array<float, 2 * 1024> trozo{};
    while (true) {
        const int n = f.leer(trozo.data(), 1024, false);
        for (int i = 0; i < 2 * n; ++i)
            s.push_back(static_cast<std::int16_t>(
                std::lround(std::clamp(trozo[static_cast<std::size_t>(i)], -1.0f, 1.0f) * 32767)));
        // A short chunk means the file has ended, since it is read without looping; an unopened
        // file gives 0 at once and an empty result.
        if (n < 1024)
            break;
    }
    while (!s.empty() && s.back() == 0)
        s.pop_back();
    // Trimming zeros can split a frame; padding with one zero keeps whole left/right pairs, so
    // [.., 5, 0] trimmed to [.., 5] becomes [.., 5, 0] again.
    if (s.size() % 2)
        s.push_back(0);
    s.shrink_to_fit();
    return s;
}

} // namespace brunzo::sonido
