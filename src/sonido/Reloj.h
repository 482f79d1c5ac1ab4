// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Brunzo Producciones
#pragma once
// The device's time against the wall's: an order asked at some moment sounds one block later, at
// the frame that keeps its distance to the others, not at the start of the next block. Pure: the
// callback hands it the frame it is about to write and the time, and tests do the same.
#include "sonido/Mezclador.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace brunzo::sonido {

class Reloj {
  public:
    // A device just opened: nothing known yet.
    void empezar() { listo_ = false; }

    // The callback, about to write `bloque` frames from `frame`, at `ns` on the wall.
    void marcar(std::int64_t frame, int bloque, std::int64_t ns) {
        // What was asked since the last block goes into this one: one block of delay.
        const double desfase = double(frame + bloque) - segundos(ns) * frecuencia;
        if (!listo_) {
            listo_ = true;
            vistos_ = 0;
            frame0_ = frame;
            ns0_ = ns;
        }
        // Smoothed: a block that comes late or early does not move the effects with it. The
        // mean of the first blocks, then slowly after the device's clock.
        vistos_ = std::min(vistos_ + 1, 20);
        desfase_ += (desfase - desfase_) / vistos_;
    }

    // The frame for a moment on the wall (before marcar(): the frame it is given).
    std::int64_t frameDe(std::int64_t ns) const {
        return std::llround(segundos(ns) * frecuencia + desfase_);
    }

    // How far ahead of the wall the device has been asked to play since it opened, in ns: only a
    // device that never waits gets far.
    std::int64_t adelanto(std::int64_t frame, std::int64_t ns) const {
        if (!listo_)
            return 0;
        return std::llround(double(frame - frame0_) * 1e9 / frecuencia) - (ns - ns0_);
    }

    bool listo() const { return listo_; }

  private:
    static double segundos(std::int64_t ns) { return double(ns) * 1e-9; }

    bool listo_ = false;
    double desfase_ = 0.0;
    int vistos_ = 0;
    std::int64_t frame0_ = 0, ns0_ = 0;
};

} // namespace brunzo::sonido
