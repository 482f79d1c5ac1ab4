// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Brunzo Producciones
#include "frase/Zonas.h"

#include <cmath>
#include <cstdlib>

namespace brunzo {

// Every hotspot is tested and a later hit overwrites an earlier one, so the last one holding the
// point wins. In scene 3, Bar lies inside Letrero and comes after it, so a point in both gives
// Bar. An empty span or a miss gives nullptr.
const Zona* zonaEn(std::span<const Zona> zonas, float x, float y) {
    const Zona* r = nullptr;
    for (const Zona& z : zonas)
        if (z.contiene(x, y))
            r = &z;
    return r;
}

std::optional<Punto> puntoDePulsar(std::span<const Zona> zonas, std::size_t zona) {
    if (zona >= zonas.size())
        return std::nullopt;
    const Zona& z = zonas[zona];
    constexpr float t = TwipsPorPixel;
    auto nombra = [&](int px, int py) {
        return zonaEn(zonas, static_cast<float>(px) * t, static_cast<float>(py) * t) == &z;
    };
    // The centre pixel is the floor of the rectangle's midpoint divided by the twips per pixel. A
    // press there counts only if zonaEn names this very hotspot.
    const int cx = static_cast<int>(std::floor((z.x1 + z.x2) / 2 / t));
    const int cy = static_cast<int>(std::floor((z.y1 + z.y2) / 2 / t));
    if (nombra(cx, cy))
        return Punto{cx * TwipsPorPixel, cy * TwipsPorPixel};
    std::optional<Punto> mejor;
    int distancia = 0;
    // This scans each whole pixel whose twip position lies inside the rectangle and measures its
    // Manhattan distance to the centre pixel. Only a strictly nearer pixel replaces the best one,
    // so on a tie the first found wins, which is the lowest x and then the lowest y.
    for (int x = static_cast<int>(std::ceil(z.x1 / t)); static_cast<float>(x) * t <= z.x2; ++x)
        for (int y = static_cast<int>(std::ceil(z.y1 / t)); static_cast<float>(y) * t <= z.y2;
             ++y) {
            const int d = std::abs(x - cx) + std::abs(y - cy);
            if (mejor && d >= distancia)
                continue;
            if (nombra(x, y)) {
                mejor = Punto{x, y};
                distancia = d;
            }
        }
    // Until this point `mejor` holds pixels, and only here is it turned into twips.
    if (mejor)
        *mejor = {mejor->x * TwipsPorPixel, mejor->y * TwipsPorPixel};
    return mejor;
}

} // namespace brunzo
