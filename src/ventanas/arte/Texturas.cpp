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

// One cobble's own shade, -3..+3.
int tonoDePiedra(int col, int fila) {
    return static_cast<int>(mezclar(static_cast<std::uint32_t>(col) * 0x2545F491U ^
                                    static_cast<std::uint32_t>(fila)) %
                            7U) -
           3;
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

// The game window's cloth: the night town the scenes happen in, seen from its street. A dark sky,
// warmer towards the roofs, with a few stars; one row of house silhouettes standing on the row of
// buttons, low enough to show whole under the game's lettering beside the scene, never behind
// the lettering or the lists; below it a cobbled street under the controls. The scene glows
// warm onto the cloth round its edge, a lit window into the game. Brush streaks run over it all.
QImage pintarTela(qreal dpr) {
    constexpr int lado = 1000;
    const int celda = std::max(1, static_cast<int>(std::lround(dpr)));
    QImage im = reservarImagen(QSize(lado, lado) * celda, QImage::Format_RGB32);
    if (im.isNull())
        return {};
    constexpr std::uint32_t semilla = 0x54656c61U;
    constexpr int pie = 294; // the top of the buttons, in the window's pixels at 100 %
    // The scene's place in the window at 100 %, which the glow frames.
    constexpr int escIzq = 8, escArr = 8, escDer = 613, escAba = 285, halo = 22;
    std::vector<int> alto(lado), casaDe(lado), paredDe(lado), anchoDe(lado), murDe(lado);
    for (int x = 0, casa = 0; x < lado; ++casa) {
        const std::uint32_t n = mezclar(static_cast<std::uint32_t>(casa) * 0x68e31da5U ^ semilla);
        const int ancho = 22 + static_cast<int>(n % 38U);
        const int h = 16 + static_cast<int>((n >> 8) % 28U);
        const bool tejado = (n >> 16) % 3U == 0;
        // a flat roof may carry a chimney, so the row reads as houses and not as boxes
        const int chimenea = !tejado && (n >> 20) % 2U == 0 ? ancho * 2 / 3 : -10;
        for (int i = 0; i < ancho && x < lado; ++i, ++x) {
            const auto k = static_cast<std::size_t>(x);
            murDe[k] = h + (tejado ? std::min(i, ancho - 1 - i) / 2 : 0);
            alto[k] = murDe[k] + (i >= chimenea && i < chimenea + 4 ? 6 : 0);
            casaDe[k] = casa;
            paredDe[k] = x - i;
            anchoDe[k] = ancho;
        }
    }
    // The glow's strength by distance from the scene's edge, worked out once.
    int brillo[halo + 1];
    for (int d = 0; d <= halo; ++d)
        brillo[d] = d < 2 ? -12 : (halo - d) * (halo - d) * 26 / ((halo - 2) * (halo - 2));
    std::vector<int> fueraDeLaEscena(lado);
    for (int x = 0; x < lado; ++x)
        fueraDeLaEscena[static_cast<std::size_t>(x)] = std::max({0, escIzq - x, x - escDer});
    // Which row of cobbles each line of the street falls in, and how far down that row.
    std::vector<int> filaDePiedra(lado - pie), enFilaDePiedra(lado - pie), altoDeFila(lado - pie);
    for (int l = 0, f = 0, empieza = 0; l < lado - pie; ++l) {
        if (l - empieza >= 4 + empieza / 22) {
            empieza = l;
            ++f;
        }
        filaDePiedra[static_cast<std::size_t>(l)] = f;
        enFilaDePiedra[static_cast<std::size_t>(l)] = l - empieza;
        altoDeFila[static_cast<std::size_t>(l)] = 4 + empieza / 22;
    }
    std::vector<QRgb> fila(lado);
    for (int y = 0; y < lado; ++y) {
        const int dy = std::max({0, escArr - y, y - escAba});
        // sky: near black above, a dull warm haze over the roofs
        const int neblina = y < pie ? y * y * 20 / (pie * pie) : 0;
        // cobble rows in perspective: thin by the houses, taller towards the viewer
        const int lejos = y - pie;
        const int altoPiedra = lejos >= 0 ? altoDeFila[static_cast<std::size_t>(lejos)] : 4;
        const int anchoPiedra = altoPiedra * 2 - 1;
        const int piedra = lejos >= 0 ? filaDePiedra[static_cast<std::size_t>(lejos)] : 0;
        const int enPiedra = lejos >= 0 ? enFilaDePiedra[static_cast<std::size_t>(lejos)] : 0;
        const int desfase = (piedra % 2) * anchoPiedra / 2 + piedra * 5;
        // walked along the row rather than divided at every pixel
        int col = desfase / anchoPiedra, enCol = desfase % anchoPiedra;
        int tonoPiedra = tonoDePiedra(col, piedra);
        int x = 0;
        std::uint32_t tramo = 0;
        while (x < lado) {
            const std::uint32_t n = mezclar(static_cast<std::uint32_t>(y) * 0x9E3779B1U ^
                                            (tramo++ + semilla) * 0x85EBCA77U);
            const int largo = 4 + static_cast<int>(n % 23U);
            const int tono = static_cast<int>((n >> 8) % 9U) - 4;
            for (int i = 0; i < largo && x < lado; ++i, ++x) {
                const int base =
                    12 + (x + y) * 12 / (2 * lado) + tono + (((x * 7 + y * 13) ^ (x >> 2)) & 3) - 1;
                int r = base, g = base, az = base;
                const auto k = static_cast<std::size_t>(x);
                const int alzado = pie - y;
                if (y >= pie) {
                    // a cobble: staggered, darker joints, its top edge catching the light
                    const bool borde = enPiedra == 1 || enPiedra + 1 == altoPiedra;
                    const bool junta = enPiedra == 0 || enCol == 0 ||
                                       (borde && (enCol == 1 || enCol + 1 == anchoPiedra));
                    const int t = junta ? -7 : tonoPiedra + (enPiedra == 1 ? 4 : 0);
                    r += t;
                    g += t;
                    az += t + 2;
                    if (++enCol == anchoPiedra) {
                        enCol = 0;
                        tonoPiedra = tonoDePiedra(++col, piedra);
                    }
                } else if (alzado < alto[k]) {
                    // a house against the haze: dark and blue, its roof edge catching the moon
                    r = base - 3;
                    g = base - 2;
                    az = base + 7;
                    if (alzado + 2 >= alto[k]) {
                        r += 10;
                        g += 12;
                        az += 18;
                    }
                    const int dx = x - paredDe[k];
                    const bool dentro = dx >= 4 && dx + 4 < anchoDe[k];
                    if (dentro && dx % 9 < 4 && alzado % 14 >= 6 && alzado % 14 < 11 &&
                        alzado + 8 < murDe[k]) {
                        const std::uint32_t v =
                            mezclar(static_cast<std::uint32_t>(casaDe[k]) * 0x2545F491U ^
                                    static_cast<std::uint32_t>(dx / 9) * 0x9E3779B1U ^
                                    static_cast<std::uint32_t>(alzado / 14));
                        if (v % 3U == 0) { // lit, warm
                            r += 42;
                            g += 27;
                            az -= 4;
                        }
                    }
                } else {
                    r += neblina + 1;
                    g += neblina / 2;
                    az += neblina / 2 + 4;
                }
                if (dy <= halo) {
                    const int dx = fueraDeLaEscena[k];
                    const int d = std::max(dx, dy) + std::min(dx, dy) / 2;
                    if (d > 0 && d <= halo) {
                        const int b = brillo[d];
                        r += b;
                        g += b * 3 / 4;
                        az += b < 0 ? b : b / 2;
                    }
                }
                fila[k] = qRgb(std::max(r, 0), std::max(g, 0), std::max(az, 0)); // never past 255
            }
        }
        for (int sy = 0; sy < celda; ++sy) {
            auto* destino = reinterpret_cast<QRgb*>(im.scanLine(y * celda + sy));
            for (int i = 0; i < lado; ++i)
                for (int sx = 0; sx < celda; ++sx)
                    destino[i * celda + sx] = fila[static_cast<std::size_t>(i)];
        }
    }
    // A few stars, high in the sky and clear of the lettering.
    const QRect rotulo(610, 80, 185, 155);
    for (std::uint32_t s = 0; s < 70; ++s) {
        const std::uint32_t n = mezclar(s * 0x9E3779B1U ^ semilla);
        const int x = static_cast<int>(n % lado);
        const int y = static_cast<int>((n >> 10) % 200U);
        if (rotulo.contains(x, y))
            continue;
        const int luz = 40 + static_cast<int>((n >> 20) % 70U);
        for (int sy = 0; sy < celda; ++sy) {
            auto* destino = reinterpret_cast<QRgb*>(im.scanLine(y * celda + sy));
            for (int sx = 0; sx < celda; ++sx)
                destino[x * celda + sx] = qRgb(luz, luz, luz + 12);
        }
    }
    im.setDevicePixelRatio(celda);
    return im;
}

} // namespace brunzo
