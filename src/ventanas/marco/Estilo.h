// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Brunzo Producciones
#pragma once
// The system colours the windows use, fixed so the game looks the same on every desktop.
#include "ventanas/marco/Disposicion.h"
#include "ventanas/marco/Escala.h"

#include <QColor>
#include <QRect>

namespace brunzo::estilo {

inline const QColor caraBoton{240, 240, 240};           // button face: window and label backgrounds
inline const QColor textoAyuda{0, 0, 0};                // tooltip text: the title label
inline const QColor menu{224, 224, 224};                // light text of the bottom lines
inline const QColor textoTituloInactivo{192, 192, 192}; // sentence line and name label
inline const QColor textoBoton{0, 0, 0};                // the game window's back colour

// The game's own labels over a picture (the revealed names, the volume's level): light words on a
// dark box with a thin light edge read on any background, day or night.
inline const QColor fondoRotulo{16, 16, 24, 225};
inline const QColor bordeRotulo{255, 255, 255, 150};
inline const QColor letraRotulo{255, 244, 200};

// Controls are laid out in twips; a widget stands at twips / 15, times the zoom.
using escala::enPixeles;

// The place of the control named `nombre` in a window's layout table, in pixels.
inline QRect enPixeles(std::span<const disposicion::Sitio> tabla, std::string_view nombre) {
    return enPixeles(disposicion::sitio(tabla, nombre));
}

} // namespace brunzo::estilo
