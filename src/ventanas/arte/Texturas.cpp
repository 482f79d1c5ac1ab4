// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Brunzo Producciones
#include "ventanas/arte/Texturas.h"

#include "ventanas/arte/Dibujos.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace brunzo {

namespace {

std::uint32_t mezclar(std::uint32_t x) {
    x ^= x >> 16;
    x *= 0x7feb352dU;
    x ^= x >> 15;
    x *= 0x846ca68bU;
    x ^= x >> 16;
    return x;
}

} // namespace

// Painted grain: every cell of dpr x dpr device pixels (times the zoom) gets one small shift of
// lightness, so the grain is the same at every pixel ratio and size. Ink and transparent pixels
// keep their colour.
void granear(QImage& im, int celda) {
    constexpr std::uint32_t semilla = 0x4272756eU;
    const int w = im.width();
    const int h = im.height();
    // One shift per cell of a row of cells, worked out once for all its pixels.
    std::vector<int> desvios(static_cast<std::size_t>((w + celda - 1) / celda));
    for (int y = 0; y < h; ++y) {
        auto* fila = reinterpret_cast<QRgb*>(im.scanLine(y));
        if (y % celda == 0) {
            const auto cy = static_cast<std::uint32_t>(y / celda);
            for (std::size_t cx = 0; cx < desvios.size(); ++cx) {
                const std::uint32_t n = mezclar(static_cast<std::uint32_t>(cx) * 0x9E3779B1U ^
                                                (cy + semilla) * 0x85EBCA77U);
                // -9..+9 (alcanceDelGrano apart at most), with most cells close to zero
                desvios[cx] = static_cast<int>(n % 7U) + static_cast<int>((n >> 8) % 7U) +
                              static_cast<int>((n >> 16) % 7U) - 9;
            }
        }
        for (int x = 0; x < w; ++x) {
            const QRgb c = fila[x];
            const int a = qAlpha(c);
            if (a < 255)
                continue;
            const int r = qRed(c), g = qGreen(c), b = qBlue(c);
            if (r + g + b < 120) // ink stays ink
                continue;
            const int d = desvios[static_cast<std::size_t>(x / celda)];
            fila[x] = qRgb(std::clamp(r + d, 0, 255), std::clamp(g + d, 0, 255),
                           std::clamp(b + d, 0, 255));
        }
    }
}

// Dark brushed cloth: short horizontal streaks of near-black greys, lighter to the bottom right.
QImage pintarTela(qreal dpr) {
    constexpr int lado = 1000;
    const int celda = std::max(1, static_cast<int>(std::lround(dpr)));
    QImage im = reservarImagen(QSize(lado, lado) * celda, QImage::Format_RGB32);
    if (im.isNull())
        return {};
    constexpr std::uint32_t semilla = 0x54656c61U;
    // Woven into the cloth, barely lighter than it, a row of the game's night town every `banda`
    // rows: roofs of seeded widths and heights, some gabled, and a few dim lit windows. The first
    // stands on the row of buttons, low enough to show whole under the game's lettering beside
    // the scene; the others lie below the window, where full screen shows more cloth. None runs
    // behind the lettering or the lists, where it would muddle them.
    constexpr int banda = 250;
    constexpr int primerPie = 294; // the top of the buttons, in the window's pixels at 100 %
    constexpr int bandas = (lado - primerPie) / banda + 2;
    std::vector<int> alto(static_cast<std::size_t>(bandas * lado));
    std::vector<int> casaDe(static_cast<std::size_t>(bandas * lado));
    std::vector<int> paredDe(static_cast<std::size_t>(bandas * lado)); // x of the house's left wall
    std::vector<int> anchoDe(static_cast<std::size_t>(bandas * lado));
    std::vector<int> murDe(static_cast<std::size_t>(bandas * lado)); // the wall's height, no chimney
    for (int b = 0, casa = 0; b < bandas; ++b) {
        for (int x = 0; x < lado; ++casa) {
            const std::uint32_t n =
                mezclar(static_cast<std::uint32_t>(casa) * 0x68e31da5U ^ semilla);
            const int ancho = 22 + static_cast<int>(n % 38U);
            const int h = 16 + static_cast<int>((n >> 8) % 28U);
            const bool tejado = (n >> 16) % 3U == 0;
            // a flat roof may carry a chimney, so the row reads as houses and not as boxes
            const int chimenea = !tejado && (n >> 20) % 2U == 0 ? ancho * 2 / 3 : -10;
            for (int i = 0; i < ancho && x < lado; ++i, ++x) {
                const auto k = static_cast<std::size_t>(b * lado + x);
                murDe[k] = h + (tejado ? std::min(i, ancho - 1 - i) / 2 : 0);
                alto[k] = murDe[k] + (i >= chimenea && i < chimenea + 4 ? 6 : 0);
                casaDe[k] = casa;
                paredDe[k] = x - i;
                anchoDe[k] = ancho;
            }
        }
    }
    std::vector<QRgb> fila(lado);
    for (int y = 0; y < lado; ++y) {
        const int b = y <= primerPie ? 0 : (y - primerPie + banda - 1) / banda;
        const int pie = primerPie + b * banda; // the foot of this band's row of houses
        int x = 0;
        std::uint32_t tramo = 0;
        while (x < lado) {
            const std::uint32_t n = mezclar(static_cast<std::uint32_t>(y) * 0x9E3779B1U ^
                                            (tramo++ + semilla) * 0x85EBCA77U);
            const int largo = 4 + static_cast<int>(n % 23U);
            const int tono = static_cast<int>((n >> 8) % 13U) - 6;
            for (int i = 0; i < largo && x < lado; ++i, ++x) {
                const std::uint32_t m = mezclar(static_cast<std::uint32_t>(x) * 0x27d4eb2dU ^
                                                static_cast<std::uint32_t>(y) * 0x165667b1U);
                const int brillo =
                    14 + (x + y) * 12 / (2 * lado) + tono + static_cast<int>(m % 3U) - 1;
                int r = brillo, g = brillo, az = brillo + 2;
                const auto k = static_cast<std::size_t>(b * lado + x);
                const int dy = pie - y;
                if (dy >= 0 && dy < alto[k]) {
                    // a house: a little lighter and bluer; windows in a grid from its left wall
                    const int luz = dy + 2 >= alto[k] ? 17 : 9; // the roof's edge catches the moon
                    r += luz;
                    g += luz;
                    az += luz + 6;
                    const int dx = x - paredDe[k];
                    const bool dentro = dx >= 4 && dx + 4 < anchoDe[k];
                    if (dentro && dx % 9 < 4 && dy % 14 >= 6 && dy % 14 < 11 && dy + 8 < murDe[k]) {
                        const std::uint32_t v =
                            mezclar(static_cast<std::uint32_t>(casaDe[k]) * 0x2545F491U ^
                                    static_cast<std::uint32_t>(dx / 9) * 0x9E3779B1U ^
                                    static_cast<std::uint32_t>(dy / 14));
                        if (v % 4U == 0) { // lit, dimly and warm
                            r += 30;
                            g += 19;
                            az -= 10;
                        } else {
                            r -= 5;
                            g -= 5;
                            az -= 6;
                        }
                    }
                }
                fila[static_cast<std::size_t>(x)] =
                    qRgb(std::clamp(r, 0, 255), std::clamp(g, 0, 255), std::clamp(az, 0, 255));
            }
        }
        for (int dy = 0; dy < celda; ++dy) {
            auto* destino = reinterpret_cast<QRgb*>(im.scanLine(y * celda + dy));
            for (int i = 0; i < lado; ++i)
                for (int dx = 0; dx < celda; ++dx)
                    destino[i * celda + dx] = fila[static_cast<std::size_t>(i)];
        }
    }
    im.setDevicePixelRatio(celda);
    return im;
}

} // namespace brunzo
