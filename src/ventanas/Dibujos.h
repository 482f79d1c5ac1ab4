#pragma once
// Makes the game's pictures from their sources under assets/. Each window makes the pictures it
// shows when it loads, at its screen's device pixel ratio and the zoom, and only assigns them
// after; a change of zoom makes them afresh at the new size.
#include "estado/Dibujo.h"

#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QSize>

#include <vector>

namespace brunzo {

// For the art tools: read the picture sources from `carpeta` (laid out as assets/) instead of
// the copies embedded in the program. Call it before any picture is made.
void leerFuentesDe(const QString& carpeta);

// The picture's size in logical pixels.
QSize tamanoNatural(Dibujo d);

// Draws one picture at `dpr`, `zoom` times its natural size in logical pixels (rounded as the
// windows round their controls). A non-empty `tamano` (logical pixels at zoom 1) draws it
// stretched to that size instead, as the scene area shows the 601 x 273 scenes at 605 x 277. The
// cloth is always 1000 x 1000: the game window scales it as it paints it.
QPixmap hacerDibujo(Dibujo d, qreal dpr, QSize tamano = {}, qreal zoom = 1);

// The same, as an image: safe to call from any thread.
QImage pintarDibujo(Dibujo d, qreal dpr, QSize tamano = {}, qreal zoom = 1);

// Draws a window's pictures at once, sharing the work between the machine's cores; the result
// follows the order of the requests.
struct PedidoDibujo {
    Dibujo dibujo;
    QSize tamano; // empty for the natural size
};
std::vector<QPixmap> hacerDibujos(const std::vector<PedidoDibujo>& pedidos, qreal dpr,
                                  qreal zoom = 1);

// The program icon, at 1x and 2x.
QIcon iconoDelJuego();

} // namespace brunzo
