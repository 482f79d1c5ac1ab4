// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Brunzo Producciones
#include "guion/Azar.h"

#include <chrono>
#include <ctime>
#include <random>

namespace brunzo {

// A fresh mt19937 is seeded on every draw with the milliseconds since local midnight (seconds ×
// 1000). Two draws in the same millisecond give the same number. The first 32-bit output divided
// by 2^32 always falls in [0, 1).
double AzarHoraDelDia::sortear() {
    using namespace std::chrono;
    const auto ahora = system_clock::now();
    const std::time_t t = system_clock::to_time_t(ahora);
    std::tm local{};
    localtime_r(&t, &local);
    const double fraccion =
        static_cast<double>(duration_cast<microseconds>(ahora.time_since_epoch()).count() %
                            1000000) /
        1e6;
    const double segundos = local.tm_hour * 3600.0 + local.tm_min * 60.0 + local.tm_sec + fraccion;
    std::mt19937 generador(static_cast<std::uint32_t>(segundos * 1000.0));
    return static_cast<double>(generador()) / 4294967296.0;
}

} // namespace brunzo
