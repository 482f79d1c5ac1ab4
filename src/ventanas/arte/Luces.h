// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Brunzo Producciones
#pragma once
// The light of each scene on the figures standing in it: the scene's colour over the whole figure,
// the side away from its main light a little darker, and a rim of that light along the edge that
// faces it. The scenes are painted with their light; the figures are drawn plain and take it
// here, so one protagonist belongs to eight pictures.
#include "estado/Dibujo.h"

#include <QImage>
#include <QPixmap>
#include <QPointF>
#include <QRectF>
#include <QRgb>

namespace brunzo {

struct Luz {
    QRgb tinte;     // multiplies every colour of the figure
    QRgb borde;     // the rim's colour, screened over the edge that faces the light
    QPointF fuente; // where the main light is, in pixels of the 605 x 277 scene area
    float fuerza;   // of the rim, 0 to 1
    float sombra;   // how much darker the far side is, 0 to 1
};

// The light of scene `pantalla`; nullptr for a number that is no scene.
const Luz* luzDeEscena(int pantalla);

// Lights a figure in place. Its box in the scene area is `caja` (logical pixels), which gives the
// light's direction and the pixels per logical pixel. Only colours change: the alpha stays, so
// the transparent surround and the hit area stay as drawn; dark ink stays ink.
void iluminar(QImage& figura, const Luz& luz, QRectF caja);

// A lit copy of `figura` standing with its top-left corner at `en` in scene `pantalla`; the same
// pixmap for a number that is no scene.
QPixmap conLuz(const QPixmap& figura, int pantalla, QPointF en);

// The scene a character's picture is shown in and where its box stands there; 0 for a picture
// that no scene shows in a place of its own (the protagonist's frames, the end window's figure).
struct SitioDeFigura {
    int pantalla = 0;
    QPointF en;
};
SitioDeFigura sitioDeFigura(Dibujo d);

} // namespace brunzo
