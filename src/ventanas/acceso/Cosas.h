// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Brunzo Producciones
#pragma once
// The things of the scene shown that a player can name: its hotspots and its visible characters,
// from left to right. The keyboard cursor, the names drawn on demand and the assistive tools
// all walk this one list; a press on a thing is the mouse press at its press point.
#include "partida/Partida.h"

#include <QPoint>
#include <QRect>
#include <QString>

#include <optional>
#include <vector>

class QWidget;

namespace brunzo {

struct Cosa {
    QString nombre;                     // as shown under the pointer and added to the sentence
    QRect twips;                        // where it is, in window twips
    QPoint punto;                       // a hotspot's press point, in twips of the scene area
    std::optional<Personaje> personaje; // a character instead of a hotspot
    QString descripcion;                // what it is doing, when that matters to the story

    // The same thing at the same place (what it is doing aside).
    bool mismaQue(const Cosa& o) const {
        return nombre == o.nombre && twips == o.twips && punto == o.punto &&
               personaje == o.personaje;
    }
};

// The scene area's top-left corner, in window twips: a hotspot's point plus this is where it
// lies in the window.
QPoint origenDeEscena();

// Where a place in window twips (a thing's `twips`) lies in the window now, in pixels: at the
// current zoom, from the corner of the layout, which full screen moves away from the window's.
// The scene area `escena` stands where the layout put it, so its place tells that corner.
QRect enVentana(const QRect& twips, const QWidget* escena);

// Sorted by the left edge, then the top edge; a thing left of another comes first.
std::vector<Cosa> cosasDeEscena(const Partida& p);

} // namespace brunzo
