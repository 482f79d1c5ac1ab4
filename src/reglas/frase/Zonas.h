// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Brunzo Producciones
#pragma once
// Hotspots: named rectangles of the scene area, the one under a point, and where to press to
// name one. The windows, the tools and the tests all ask here.
#include "estado/Estado.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace brunzo {

struct Punto {
    int x = 0, y = 0;
    bool operator==(const Punto&) const = default;
};

// A rectangle of the scene area in twips, all four edges inclusive.
struct Zona {
    std::string_view nombre;
    float x1, x2, y1, y2;
    bool terminaFrase; // ends the sentence by itself, even after "Usar"
    // Where its name tag stands, in twips of the scene area, when the thing painted for it is
    // not round its press point (a wide hotspot that also holds sky); none: at the press point.
    std::optional<Punto> rotulo{};

    constexpr bool contiene(float x, float y) const {
        return x >= x1 && x <= x2 && y >= y1 && y <= y2;
    }
};

// The hotspot under (x, y): the last one that holds the point, or nullptr.
const Zona* zonaEn(std::span<const Zona> zonas, float x, float y);

// The name of the hotspot under (x, y). In a mouse down, a hotspot under the point that ends the
// sentence calls terminarFrase.
std::string buscarZona(Estado& e, std::span<const Zona> zonas, float x, float y, bool alPulsar);

// The point of hotspot `zona`, in twips of the scene area, where a press names that very
// hotspot: the pixel holding its centre or, when a later hotspot covers that, the pixel nearest
// it that still names it. Whole pixels, so a mouse at zoom 1 can press exactly there; none when
// later hotspots cover it all.
std::optional<Punto> puntoDePulsar(std::span<const Zona> zonas, std::size_t zona);

} // namespace brunzo
