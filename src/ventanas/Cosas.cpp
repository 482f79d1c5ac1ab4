// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Brunzo Producciones
#include "ventanas/Cosas.h"

#include "guion/Lugares.h"
#include "guion/Textos.h"
#include "ventanas/Dibujos.h"
#include "ventanas/Disposicion.h"

#include <algorithm>
#include <cmath>

namespace brunzo {

namespace {

// Turns a UTF-8 table text into a QString.
QString texto(std::string_view s) {
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

// The name a press at (x, y) gives: the last hotspot that holds the point.
std::string_view nombreEn(std::span<const Zona> zonas, float x, float y) {
    // Each later zone that holds the point overwrites the earlier match, so where zones overlap,
    // the last one wins; no zone gives an empty view.
    std::string_view r;
    for (const Zona& z : zonas)
        if (x >= z.x1 && x <= z.x2 && y >= z.y1 && y <= z.y2)
            r = z.nombre;
    return r;
}

// Zones and layouts are in twips, 15 to a pixel.
constexpr int TwipsPorPixel = 15;

} // namespace

// Finds a point in twips, on a whole pixel, where a press names this zone; gives nullopt for an
// index out of range or when no pixel names it.
std::optional<QPoint> puntoDePulsar(int pantalla, std::size_t zona) {
    const std::span<const Zona> zonas = zonasEscena(pantalla);
    if (zona >= zonas.size())
        return std::nullopt;
    const Zona& z = zonas[zona];
    // Zone 0..300 x 0..150 has its centre at pixel (10, 5): 150 / 15 and 75 / 15, floored.
    const QPoint centro(static_cast<int>(std::floor((z.x1 + z.x2) / 2 / TwipsPorPixel)),
                        static_cast<int>(std::floor((z.y1 + z.y2) / 2 / TwipsPorPixel)));
    auto nombra = [&](QPoint p) {
        return nombreEn(zonas, static_cast<float>(p.x() * TwipsPorPixel),
                        static_cast<float>(p.y() * TwipsPorPixel)) == z.nombre;
    };
    // Matches by name, so the centre also counts when a later zone with the same name covers it.
    if (nombra(centro))
        return centro * TwipsPorPixel;
    std::optional<QPoint> mejor;
    // Rounds up so the scan starts on the first whole pixel inside the zone.
    const int x0 = static_cast<int>(std::ceil(z.x1 / TwipsPorPixel));
    const int y0 = static_cast<int>(std::ceil(z.y1 / TwipsPorPixel));
    for (int x = x0; x * TwipsPorPixel <= z.x2; ++x)
        for (int y = y0; y * TwipsPorPixel <= z.y2; ++y) {
            const QPoint p(x, y);
            // Skips points no closer to the centre by Manhattan distance; on a tie, the first
            // found is kept, with smaller x, then smaller y.
            if (mejor && (p - centro).manhattanLength() >= (*mejor - centro).manhattanLength())
                continue;
            if (nombra(p))
                mejor = p;
        }
    if (mejor)
        *mejor *= TwipsPorPixel;
    return mejor;
}

QPoint origenDeEscena() {
    // The scene's origin is where the layout puts its "Image1" control.
    const disposicion::Sitio& escena = disposicion::sitio(disposicion::controlesJuego, "Image1");
    return {escena.left, escena.top};
}

std::vector<Cosa> cosasDeEscena(const Estado& e) {
    std::vector<Cosa> r;
    const std::span<const Zona> zonas = zonasEscena(e.pantalla);
    for (std::size_t i = 0; i < zonas.size(); ++i) {
        const Zona& z = zonas[i];
        const auto punto = puntoDePulsar(e.pantalla, i);
        if (!punto)
            continue; // wholly covered by later hotspots: nothing can name it
        // The zone in twips, moved by the scene's origin into window coordinates.
        const QRect enEscena(QPoint(static_cast<int>(z.x1), static_cast<int>(z.y1)),
                             QPoint(static_cast<int>(z.x2), static_cast<int>(z.y2)));
        r.push_back(
            {texto(z.nombre), enEscena.translated(origenDeEscena()), *punto, std::nullopt, {}});
    }
    for (const FichaPersonaje& f : personajes()) {
        if (!e.esVisible(f.personaje))
            continue;
        const auto& nombre =
            disposicion::imagenesDePersonajes[static_cast<std::size_t>(f.personaje)];
        const disposicion::Sitio& s = disposicion::sitio(disposicion::controlesJuego, nombre);
        const bool perro = f.personaje == Personaje::Perro;
        // The dog uses its current pose when it has one, otherwise its default picture; the size
        // in pixels times 15 gives twips.
        const Dibujo dibujo = perro && e.perro != Dibujo::Ninguno ? e.perro : f.dibujo;
        const QSize tamano = tamanoNatural(dibujo) * TwipsPorPixel;
        Cosa c{texto(f.nombre), QRect(QPoint(s.left, s.top), tamano), {}, f.personaje, {}};
        if (perro && e.perro == Dibujo::Chucho2)
            c.descripcion = texto(textos::perroMeando);
        r.push_back(std::move(c));
    }
    // Sorts by left, then top; the stable sort keeps zones before characters when both match.
    std::stable_sort(r.begin(), r.end(), [](const Cosa& a, const Cosa& b) {
        return a.twips.left() != b.twips.left() ? a.twips.left() < b.twips.left()
                                                : a.twips.top() < b.twips.top();
    });
    return r;
}

} // namespace brunzo
