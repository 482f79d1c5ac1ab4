// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Brunzo Producciones
#include "ventanas/arte/Luces.h"

#include "guion/Escenas.h"
#include "guion/Personajes.h"
#include "ventanas/marco/Disposicion.h"
#include "ventanas/marco/Escala.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace brunzo {

namespace {

// One row per scene, in the order of pantalla. The light sits where the scene paints it: the lamp
// post's bulb, the alley's wall lamp, the lamp over the bar's door, the bulb over the back wall,
// the bar's bare bulb, the back room's moonlit window, the shop's tubes, the sun.
// clang-format off
constexpr std::array<Luz, 8> luces{{
    //  tint                 rim                   source          rim   far side
    {qRgb(238, 214, 196), qRgb(255, 214, 128), {121, 64},  0.85f, 0.30f}, // lamp-lit street
    {qRgb(206, 200, 228), qRgb(255, 236, 180), {350, 66},  0.80f, 0.34f}, // alley, wall lamp
    {qRgb(184, 168, 214), qRgb(255, 190, 110), {441, 64},  0.90f, 0.36f}, // bar door, dark
    {qRgb(214, 180, 214), qRgb(255, 206, 140), {237, 50},  0.80f, 0.34f}, // behind the bar
    {qRgb(246, 230, 196), qRgb(255, 226, 150), {301, 48},  0.70f, 0.26f}, // bar, bare bulb
    {qRgb(168, 172, 226), qRgb(200, 226, 255), {478, 38},  0.90f, 0.38f}, // back room, moon
    {qRgb(252, 246, 230), qRgb(255, 250, 226), {315, 14},  0.45f, 0.16f}, // shop, tubes
    {qRgb(255, 250, 238), qRgb(255, 244, 200), {118, 35},  0.60f, 0.14f}, // sunny street
}};
// clang-format on

// The rim reaches this far in from the figure's outer edge, in logical pixels: past the ink
// outline (about 2.2) into the first colours inside it.
constexpr double alcanceBorde = 5.0;

// Ink, as the grain sees it: outlines stay black whatever the light.
bool esTinta(int r, int g, int b) { return r + g + b < 120; }

int canal(int c, int tinte, double factor) {
    return std::clamp(static_cast<int>(c * tinte * factor / 255.0 + 0.5), 0, 255);
}

} // namespace

const Luz* luzDeEscena(int pantalla) {
    if (pantalla < 1 || pantalla > static_cast<int>(luces.size()))
        return nullptr;
    return &luces[static_cast<std::size_t>(pantalla - 1)];
}

void iluminar(QImage& figura, const Luz& luz, QRectF caja) {
    if (figura.isNull() || caja.isEmpty())
        return;
    if (figura.format() != QImage::Format_ARGB32_Premultiplied)
        figura.convertTo(QImage::Format_ARGB32_Premultiplied);
    const int w = figura.width(), h = figura.height();
    const double escala = w / caja.width(); // device pixels per logical pixel
    // Towards the light, from the figure's middle; a light right above lights the top.
    QPointF hacia = luz.fuente - caja.center();
    const double largo = std::hypot(hacia.x(), hacia.y());
    hacia = largo < 1 ? QPointF(0, -1) : hacia / largo;
    // Half the figure's extent along that direction, in device pixels: the shade runs across it.
    const double mitad = (std::abs(hacia.x()) * w + std::abs(hacia.y()) * h) / 2;
    const int alcance = std::max(1, static_cast<int>(std::lround(alcanceBorde * escala)));
    const int tr = qRed(luz.tinte), tg = qGreen(luz.tinte), tb = qBlue(luz.tinte);
    const int br = qRed(luz.borde), bg = qGreen(luz.borde), bb = qBlue(luz.borde);

    auto transparente = [&](double x, double y) {
        const int ix = static_cast<int>(std::floor(x)), iy = static_cast<int>(std::floor(y));
        if (ix < 0 || iy < 0 || ix >= w || iy >= h)
            return true;
        return qAlpha(reinterpret_cast<const QRgb*>(figura.constScanLine(iy))[ix]) < 128;
    };

    for (int y = 0; y < h; ++y) {
        auto* fila = reinterpret_cast<QRgb*>(figura.scanLine(y));
        for (int x = 0; x < w; ++x) {
            const QRgb c = fila[x];
            const int a = qAlpha(c);
            if (a == 0)
                continue;
            const double px = x + 0.5 - w / 2.0, py = y + 0.5 - h / 2.0;
            const double t = std::clamp((px * hacia.x() + py * hacia.y()) / mitad, -1.0, 1.0);
            const double factor = 1 - luz.sombra * (1 - t) / 2;
            int r = qRed(c), g = qGreen(c), b = qBlue(c);
            const bool tinta = esTinta(r, g, b);
            r = canal(r, tr, factor);
            g = canal(g, tg, factor);
            b = canal(b, tb, factor);
            if (a == 255 && !tinta) {
                // The rim: how near the outside is, looking towards the light.
                for (int k = 1; k <= alcance; ++k) {
                    if (transparente(x + 0.5 + hacia.x() * k, y + 0.5 + hacia.y() * k)) {
                        // full just inside the ink, fading over the last third
                        const double peso =
                            luz.fuerza * std::clamp(3.0 * (alcance - k) / alcance + 0.4, 0.0, 1.0);
                        r += static_cast<int>((255 - r) * br * peso / 255);
                        g += static_cast<int>((255 - g) * bg * peso / 255);
                        b += static_cast<int>((255 - b) * bb * peso / 255);
                        break;
                    }
                }
            }
            // Premultiplied: no colour above its alpha.
            fila[x] = qRgba(std::min(r, a), std::min(g, a), std::min(b, a), a);
        }
    }
}

QPixmap conLuz(const QPixmap& figura, int pantalla, QPointF en) {
    const Luz* luz = luzDeEscena(pantalla);
    if (!luz || figura.isNull())
        return figura;
    QImage im = figura.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const qreal dpr = im.devicePixelRatio();
    im.detach();
    iluminar(im, *luz, QRectF(en, figura.deviceIndependentSize()));
    im.setDevicePixelRatio(dpr);
    return QPixmap::fromImage(std::move(im));
}

SitioDeFigura sitioDeFigura(Dibujo d) {
    // The dog's second pose stands where its first does.
    const Dibujo propio = d == Dibujo::Chucho2 ? Dibujo::Chucho1 : d;
    const disposicion::Sitio& area = disposicion::sitio(disposicion::controlesJuego, "Image1");
    for (const FichaPersonaje& f : personajes()) {
        if (f.dibujo != propio)
            continue;
        for (const Escena& e : escenas()) {
            if (!e.muestra(f.personaje))
                continue;
            const disposicion::Sitio& s = disposicion::sitio(
                disposicion::controlesJuego,
                disposicion::imagenesDePersonajes[static_cast<std::size_t>(f.personaje)]);
            return {e.numero, escala::delDiseno(QPointF(s.left - area.left, s.top - area.top))};
        }
    }
    return {};
}

} // namespace brunzo
