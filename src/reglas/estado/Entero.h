// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Brunzo Producciones
#pragma once
// The game's integers: 16-bit signed, booleans as 0 / -1.
#include <cmath>
#include <cstdint>
#include <limits>
#include <stdexcept>

namespace brunzo {

using Entero = std::int16_t;

inline constexpr Entero Verdadero = -1;
inline constexpr Entero Falso = 0;

constexpr Entero booleano(bool b) { return b ? Verdadero : Falso; }

// A sum that leaves the 16-bit range is an error, never a silent wrap.
inline Entero sumar(Entero a, int b) {
    const int r = static_cast<int>(a) + b;
    if (r < std::numeric_limits<Entero>::min() || r > std::numeric_limits<Entero>::max())
        throw std::overflow_error("Desbordamiento");
    return static_cast<Entero>(r);
}

// A float rounded to the game's integer: halves go to the even neighbour (under the default
// rounding mode), and a value outside 16 bits is an error, as any overflow.
inline Entero redondear(float x) {
    const double r = std::nearbyint(static_cast<double>(x));
    if (!(r >= std::numeric_limits<Entero>::min() && r <= std::numeric_limits<Entero>::max()))
        throw std::overflow_error("Desbordamiento");
    return static_cast<Entero>(r);
}

} // namespace brunzo
