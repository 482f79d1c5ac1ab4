// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Brunzo Producciones
#pragma once
// Textures painted in code rather than drawn: the grain over the painted pictures and the game
// window's cloth.
#include <QImage>

namespace brunzo {

// Painted grain: every cell of `celda` x `celda` device pixels gets one small shift of
// lightness, so the grain is the same at every pixel ratio and size. Ink and transparent pixels
// keep their colour.
void granear(QImage& im, int celda);
// The most the grain moves two pixels apart in lightness: each cell shifts by -9 to +9.
inline constexpr int alcanceDelGrano = 18;

// The game window's cloth, the dark night town round the scene, 1000 x 1000 logical pixels at
// `dpr`; a null image when its memory cannot be had.
QImage pintarTela(qreal dpr);

} // namespace brunzo
