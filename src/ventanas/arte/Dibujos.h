// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Brunzo Producciones
#pragma once
// Makes the game's pictures from their sources under assets/. Each window's pictures are made
// at its screen's device pixel ratio and the zoom, and only assigned after: the title's and the
// end window's when they load, the game window's ahead, while the title window is shown. A change
// of zoom makes them afresh at the new size.
#include "estado/Dibujo.h"

#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QSize>

#include <cstdint>
#include <memory>
#include <vector>

namespace brunzo {

class Tarea;

// For the art tools: read the picture sources from `carpeta` (laid out as assets/) instead of
// the copies embedded in the program. Call it before any picture is made.
void leerFuentesDe(const QString& carpeta);

// The picture's size in logical pixels.
QSize tamanoNatural(Dibujo d);

// Draws one picture at `dpr`, `zoom` times its natural size in logical pixels (rounded as the
// windows round their controls). A non-empty `tamano` (logical pixels at zoom 1) draws it
// stretched to that size instead, as the scene area shows the 601 x 273 scenes at 605 x 277. The
// cloth is always 1000 x 1000: the game window scales it as it paints it. A picture that does
// not fit in memory is drawn at a lower pixel ratio, down to 1; when even that fails, the result
// is null (one line on stderr says so) and its place shows what lies below it.
QPixmap hacerDibujo(Dibujo d, qreal dpr, QSize tamano = {}, qreal zoom = 1);

// The same, as an image: safe to call from any thread. Above 1x, a picture is only kept if a
// frame of `holgura` device pixels (the window that will show it) could still be had beside it.
QImage pintarDibujo(Dibujo d, qreal dpr, QSize tamano = {}, qreal zoom = 1, QSize holgura = {});

// Every picture's memory is asked for here: a null image when it cannot be had.
QImage reservarImagen(QSize fisico, QImage::Format formato);
// For tests: how picture memory is had. One that returns a null image plays a machine out of
// memory; it is called from any thread that paints. nullptr goes back to QImage's own.
using Memoria = QImage (*)(QSize fisico, QImage::Format formato);
void usarMemoria(Memoria memoria);

// What the process may still take of memory, in bytes: a picture is only painted at a pixel ratio
// whose painting fits in it (Qt does not recover from running out), and painting ahead on a
// helper thread wants room to spare. For tests: a function that says how much is left.
std::int64_t memoriaQueQueda();
using Queda = std::int64_t (*)();
void usarQueda(Queda queda);

struct PedidoDibujo {
    Dibujo dibujo;
    QSize tamano; // empty for the natural size
};

// Pictures painted ahead, as images, while something else goes on: a helper thread (when one can
// be had) starts on them at once. tomar() paints here whatever nobody has begun, waits for the
// rest and turns them into pixmaps; without a helper it paints them all.
class Encargo {
  public:
    Encargo(std::vector<PedidoDibujo> pedidos, qreal dpr, bool ayudante = true, QSize holgura = {},
            qreal zoom = 1);
    // Drops what nobody has begun and waits for the picture in hand.
    ~Encargo();
    Encargo(const Encargo&) = delete;
    Encargo& operator=(const Encargo&) = delete;

    qreal dpr() const;
    qreal zoom() const;
    const std::vector<PedidoDibujo>& pedidos() const;

    // The pictures in the order of the requests, on the GUI thread. Painted the first time; the
    // same pixmaps again on later calls, so one set can serve several windows.
    std::vector<QPixmap> tomar();

  private:
    struct Taller;
    std::unique_ptr<Taller> taller_;
    std::unique_ptr<Tarea> tarea_;
};

// Draws a window's pictures at once, sharing the work between the machine's cores; the result
// follows the order of the requests.
std::vector<QPixmap> hacerDibujos(const std::vector<PedidoDibujo>& pedidos, qreal dpr,
                                  qreal zoom = 1);

// For the art tools and tests: the share (0 to 100) of 8 x 8 blocks of `im` whose lightest and
// darkest pixel differ by no more than the painted grain alone moves them: bare wall or floor,
// whatever the light on it. On a picture as the game shows it, grain and all, a smooth lit wall
// and a murky dark patch (dark paint takes no grain) both count.
double parteLisa(const QImage& im);

// The program icon, the drawn 32 x 32 and larger and smaller ones.
QIcon iconoDelJuego();

} // namespace brunzo
