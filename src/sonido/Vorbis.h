// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Brunzo Producciones
#pragma once
// Ogg Vorbis decoded from memory, as stereo floats: a theme as it plays, or an effect whole.
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace brunzo::sonido {

class Flujo {
  public:
    explicit Flujo(std::span<const unsigned char> ogg);
    ~Flujo();
    Flujo(const Flujo&) = delete;
    Flujo& operator=(const Flujo&) = delete;

    bool abierto() const;
    // Frames in the whole file; 0 when it does not open.
    std::int64_t largo() const;
    // To frame `frame`, sample-exact; false if it cannot.
    bool ir(std::int64_t frame);

    // Fills up to `frames` stereo frames (interleaved) and says how many; with `bucle` the file
    // starts again at its end (the files are cut to join), otherwise fewer means it has ended.
    int leer(float* destino, int frames, bool bucle);

  private:
    struct Datos;
    std::unique_ptr<Datos> d_;
};

// A whole file in 16 bits, stereo interleaved, the silence at its end left out.
std::vector<std::int16_t> decodificar(std::span<const unsigned char> ogg);

} // namespace brunzo::sonido
