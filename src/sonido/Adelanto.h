// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Brunzo Producciones
#pragma once
// The game's sources for the mixer: each theme decoded ahead by a worker into a ring of its own,
// which the audio callback only reads; the effects decoded whole before the device opens.
#include "sonido/Anillo.h"
#include "sonido/Mezclador.h"

#include <array>
#include <atomic>
#include <memory>
#include <vector>

namespace brunzo::sonido {

class Flujo;

// An effect as the game plays it: decoded, in 16 bits, ending in a release to silence.
std::vector<std::int16_t> efectoParaTocar(Efecto efecto);

class FuentesDelJuego : public Fuentes {
  public:
    // About a sixth of a second ahead for each theme: four blocks of the device, and the worker
    // tops it up after every one.
    static constexpr int framesDelante = 8192;

    FuentesDelJuego();
    ~FuentesDelJuego() override;

    // The worker's: once, before anything else is asked of it.
    void preparar();
    // The worker's: once, before a device first opens (not at all in a game played silent).
    void cargarEfectos();
    // The worker's, whenever the callback has read: decodes ahead what is asked, lets go of what
    // was given back. True if it did any work.
    bool rellenar();

    // The callback's.
    bool pedir(Tema tema, std::int64_t desde) override;
    int leer(Tema tema, float* destino, int frames, bool& fin) override;
    void soltar(Tema tema) override;
    std::span<const std::int16_t> efecto(Efecto efecto) const override;

  private:
    enum class Estado : std::uint8_t { Libre, Pedida, Soltada };
    struct Pista {
        std::atomic<Estado> estado{Estado::Libre};
        std::int64_t desde = 0;          // written before Pedida, read after
        std::atomic<bool> fin{false};    // a theme that does not loop has been all written
        Anillo<float> anillo{2 * framesDelante};
        // The worker's alone.
        std::unique_ptr<Flujo> flujo;
        bool abierta = false;
    };
    Pista& pista(Tema t) { return *pistas_[static_cast<std::size_t>(t)]; }

    std::array<std::unique_ptr<Pista>, 8> pistas_;
    std::array<std::vector<std::int16_t>, 7> efectos_;
    std::array<float, 2 * 1024> trozo_{};
};

} // namespace brunzo::sonido
