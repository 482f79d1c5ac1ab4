// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Brunzo Producciones
#pragma once
// Where a window opens on its screen.
#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

namespace brunzo {

// The top-left corner for a window frame of `marco` on the available area `disponible`: centred
// where it fits; where it does not, against the area's top or left edge, so that the title bar
// and the window's top-left controls can always be reached.
QPoint sitioEnPantalla(QSize marco, const QRect& disponible);

// Moves a top-level window there on its screen. Every window opens through this.
void centrarEnPantalla(QWidget* ventana);

} // namespace brunzo
