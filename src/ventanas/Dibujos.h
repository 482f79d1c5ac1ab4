#pragma once
// Makes the game's pictures from their sources under assets/. Each window makes the pictures it
// shows once, when it loads, at its screen's device pixel ratio, and only assigns them after.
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

// Draws one picture at `dpr`. A non-empty `tamano` (logical pixels) draws it stretched to that
// size instead, as the scene area shows the 601 x 273 scenes at 605 x 277.
QPixmap hacerDibujo(Dibujo d, qreal dpr, QSize tamano = {});

// The same, as an image: safe to call from any thread.
QImage pintarDibujo(Dibujo d, qreal dpr, QSize tamano = {});

// Draws a window's pictures at once, sharing the work between the machine's cores; the result
// follows the order of the requests.
struct PedidoDibujo {
    Dibujo dibujo;
    QSize tamano; // empty for the natural size
};
std::vector<QPixmap> hacerDibujos(const std::vector<PedidoDibujo>& pedidos, qreal dpr);

// The program icon, at 1x and 2x.
QIcon iconoDelJuego();

} // namespace brunzo
