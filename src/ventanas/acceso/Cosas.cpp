// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Brunzo Producciones
#include "ventanas/acceso/Cosas.h"

#include "guion/Escenas.h"
#include "guion/Personajes.h"
#include "guion/Textos.h"
#include "ventanas/marco/Controles.h"
#include "ventanas/arte/Dibujos.h"
#include "ventanas/marco/Disposicion.h"
#include "ventanas/marco/Estilo.h"

#include <QWidget>

#include <algorithm>

namespace brunzo {

using controles::texto;

QPoint origenDeEscena() {
    const disposicion::Sitio& escena = disposicion::sitio(disposicion::controlesJuego, "Image1");
    return {escena.left, escena.top};
}

QRect enVentana(const QRect& twips, const QWidget* escena) {
    const QPoint esquina =
        escena->pos() - estilo::enPixeles(disposicion::controlesJuego, "Image1").topLeft();
    return estilo::enPixeles(twips.left(), twips.top(), twips.width(), twips.height())
        .translated(esquina);
}

std::vector<Cosa> cosasDeEscena(const Partida& p) {
    const Estado& e = p.estado();
    std::vector<Cosa> r;
    const std::span<const Zona> zonas = zonasEscena(e.pantalla);
    for (std::size_t i = 0; i < zonas.size(); ++i) {
        const Zona& z = zonas[i];
        const auto punto = puntoDePulsar(zonas, i);
        if (!punto)
            continue; // wholly covered by later hotspots: nothing can name it
        const QRect enEscena(QPoint(static_cast<int>(z.x1), static_cast<int>(z.y1)),
                             QPoint(static_cast<int>(z.x2), static_cast<int>(z.y2)));
        r.push_back({texto(z.nombre),
                     enEscena.translated(origenDeEscena()),
                     QPoint(punto->x, punto->y),
                     std::nullopt,
                     {}});
    }
    for (const FichaPersonaje& f : personajes()) {
        if (!p.visible(f.personaje))
            continue;
        const auto& nombre =
            disposicion::imagenesDePersonajes[static_cast<std::size_t>(f.personaje)];
        const disposicion::Sitio& s = disposicion::sitio(disposicion::controlesJuego, nombre);
        const bool perro = f.personaje == Personaje::Perro;
        const Dibujo dibujo = perro && e.perro != Dibujo::Ninguno ? e.perro : f.dibujo;
        const QSize tamano = tamanoNatural(dibujo) * TwipsPorPixel;
        Cosa c{texto(f.nombre), QRect(QPoint(s.left, s.top), tamano), {}, f.personaje, {}};
        if (perro && e.perro == Dibujo::Chucho2)
            c.descripcion = texto(textos::perroMeando);
        r.push_back(std::move(c));
    }
    std::stable_sort(r.begin(), r.end(), [](const Cosa& a, const Cosa& b) {
        return a.twips.left() != b.twips.left() ? a.twips.left() < b.twips.left()
                                                : a.twips.top() < b.twips.top();
    });
    return r;
}

} // namespace brunzo
