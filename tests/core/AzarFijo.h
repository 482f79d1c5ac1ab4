// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Brunzo Producciones
#pragma once
#include "partida/Partida.h"

#include <cstddef>
#include <vector>

// A chance source that repeats a fixed sequence.
struct AzarFijo : brunzo::FuenteAzar {
    std::vector<double> valores{0.0};
    std::size_t siguiente = 0;
    double sortear() override { return valores[siguiente++ % valores.size()]; }
};
