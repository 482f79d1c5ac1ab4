// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Brunzo Producciones
#pragma once
// The size of the whole program. The windows are laid out in twips for one size; the zoom
// multiplies every place, size, font and picture by one factor, and the mouse's pixels are
// divided by it on the way back, so the rules see the same twips at every size. At 1 every number
// is the layout's own.
#include "estado/Dibujo.h"
#include "ventanas/marco/Disposicion.h"

#include <QObject>
#include <QPointF>
#include <QRect>
#include <QSize>

#include <optional>
#include <span>

class QString;
class QWidget;

namespace brunzo::escala {

// The sizes that Ctrl + '+' and Ctrl + '-' step through.
inline constexpr double pasos[] = {1.0, 1.25, 1.5, 2.0, 2.5, 3.0};

// The factor the windows are shown at now.
double factor();

// Pixels of the layout at the factor `f`, rounded to the nearest; every length of the windows and
// of their pictures goes through here, so a picture and the control that shows it agree.
int aPixeles(double pixeles, double f);
int aPixeles(double pixeles);
QSize aPixeles(QSize pixeles, double f);

// Twips to pixels of the layout, as at zoom 1: the windows' one way from the rules' units to
// theirs (the inverse, for the mouse, is aTwips).
constexpr double delDiseno(double twips) { return twips / TwipsPorPixel; }
inline QPointF delDiseno(QPointF twips) { return twips / TwipsPorPixel; }
inline QSize enTwips(QSize delDiseno) { return delDiseno * TwipsPorPixel; }

// A point or a place in twips to pixels at the current factor (or at `f`).
QPoint enPixeles(QPointF twips);
QRect enPixeles(int left, int top, int width, int height);
QRect enPixeles(const disposicion::Sitio& s);
QRect enPixeles(const disposicion::Sitio& s, double f);

// The inverse, for the mouse: logical pixels from an image's corner to twips of that image.
float aTwips(double pixeles);

// The step that Ctrl + '+' (sentido 1), Ctrl + '-' (-1) or Ctrl + '0' (0) leads to from `actual`,
// for a screen area of `disponible` and a window frame of `marco`: a step at which the game
// window would not fit is skipped; with none left, `actual`.
double pasoSiguiente(double actual, int sentido, QSize disponible, QSize marco = {});

// The largest factor at which the game window fits in `area`.
double ajuste(QSize area);

// The value of "--escala": a number from 1 to 4 ("2", "1.5", "1,5").
std::optional<double> leer(const QString& texto);

// The size chosen by the keys or the command line; leaves full screen's factor.
void fijar(double f);
double elegido();
// Full screen shows the game at its own factor; the zoom keys wait until it is left.
void ponerPantallaCompleta(double f);
void quitarPantallaCompleta();
bool enPantallaCompleta();

// Tells the windows when the factor changes.
class Aviso : public QObject {
    Q_OBJECT
  signals:
    void cambiada();
};
Aviso& aviso();

// The step of pasoSiguiente() for the window `ventana`, on its screen; none in full screen.
void darPaso(QWidget* ventana, int sentido);

// Gives the top-level `ventana` the size `nuevo` (fixed, if its size was fixed), keeping the
// centre of its frame where it was.
void conservarCentro(QWidget* ventana, QSize nuevo);

// Every control of `tabla` to its place at the current factor.
void colocar(QWidget* ventana, std::span<const disposicion::Sitio> tabla);

} // namespace brunzo::escala
