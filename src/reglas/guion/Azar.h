// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Brunzo Producciones
#pragma once
// Where the refusals get their chance from.

namespace brunzo {

// The game's own source reseeds from the time of day on every draw; tests hand in a fixed
// sequence.
class FuenteAzar {
  public:
    virtual ~FuenteAzar() = default;
    // A number from 0 (included) to 1 (excluded).
    virtual double sortear() = 0;
};

// Seeds a generator with the seconds since midnight (with their fraction) on every draw.
class AzarHoraDelDia : public FuenteAzar {
  public:
    double sortear() override;
};

} // namespace brunzo
