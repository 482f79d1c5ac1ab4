// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Brunzo Producciones
#pragma once
// Hotspots: named rectangles of the scene area, and the lookup of the one under a point.
#include "estado/Estado.h"

#include <span>
#include <string>
#include <string_view>

namespace brunzo {

// A rectangle of the scene area in twips, all four edges inclusive.
struct Zona {
    std::string_view nombre;
    float x1, x2, y1, y2;
    bool terminaFrase; // ends the sentence by itself, even after "Usar"
};

// The name of the hotspot under (x, y); later entries win. In a mouse down, a hotspot that ends
// the sentence calls terminarFrase as it matches.
std::string buscarZona(Estado& e, std::span<const Zona> zonas, float x, float y, bool alPulsar);

} // namespace brunzo
