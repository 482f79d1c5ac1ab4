// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Brunzo Producciones
#include "ventanas/marco/Escala.h"

#include "estado/Dibujo.h"

#include <QScreen>
#include <QString>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace brunzo::escala {

namespace {

// Two factors closer than this are the same step.
constexpr double Holgura = 1e-6;

// The one zoom of the process, here alone: every window, the fonts Qt gives every control and
// the pictures painted on helper threads all follow it, and no window holds the others.
double actual = 1.0;
double escogido = 1.0;
bool completa = false;

void cambiar(double f) {
    if (f == actual)
        return;
    actual = f;
    emit aviso().cambiada();
}

// The game window is the largest of the three: where it fits, they all do.
bool cabe(double f, QSize disponible, QSize marco) {
    const QSize juego = enPixeles(disposicion::juego, f).size() + marco;
    return juego.width() <= disponible.width() && juego.height() <= disponible.height();
}

} // namespace

double factor() { return actual; }

int aPixeles(double pixeles, double f) { return static_cast<int>(std::lround(pixeles * f)); }

int aPixeles(double pixeles) { return aPixeles(pixeles, actual); }

QSize aPixeles(QSize pixeles, double f) {
    return {aPixeles(pixeles.width(), f), aPixeles(pixeles.height(), f)};
}

QPoint enPixeles(QPointF twips) {
    return {aPixeles(delDiseno(twips.x())), aPixeles(delDiseno(twips.y()))};
}

QRect enPixeles(int left, int top, int width, int height) {
    return {aPixeles(delDiseno(left)), aPixeles(delDiseno(top)), aPixeles(delDiseno(width)),
            aPixeles(delDiseno(height))};
}

QRect enPixeles(const disposicion::Sitio& s) { return enPixeles(s, actual); }

QRect enPixeles(const disposicion::Sitio& s, double f) {
    return {aPixeles(delDiseno(s.left), f), aPixeles(delDiseno(s.top), f),
            aPixeles(delDiseno(s.width), f), aPixeles(delDiseno(s.height), f)};
}

float aTwips(double pixeles) {
    // At 1 in single precision, as the game has always measured the mouse.
    if (actual == 1.0)
        return static_cast<float>(pixeles) * static_cast<float>(TwipsPorPixel);
    return static_cast<float>(pixeles * TwipsPorPixel / actual);
}

double pasoSiguiente(double desde, int sentido, QSize disponible, QSize marco) {
    if (sentido == 0)
        return 1.0;
    if (sentido > 0) {
        for (const double p : pasos)
            if (p > desde + Holgura && cabe(p, disponible, marco))
                return p;
    } else {
        for (auto it = std::rbegin(pasos); it != std::rend(pasos); ++it)
            if (*it < desde - Holgura && cabe(*it, disponible, marco))
                return *it;
    }
    return desde;
}

double ajuste(QSize area) {
    const QRect juego = enPixeles(disposicion::juego, 1.0);
    return std::min(static_cast<double>(area.width()) / juego.width(),
                    static_cast<double>(area.height()) / juego.height());
}

std::optional<double> leer(const QString& texto) {
    bool bien = false;
    const double f = QString(texto).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&bien);
    if (!bien || !(f >= 1.0 && f <= 4.0))
        return std::nullopt;
    return f;
}

void fijar(double f) {
    escogido = f;
    completa = false;
    cambiar(f);
}

double elegido() { return escogido; }

void ponerPantallaCompleta(double f) {
    completa = true;
    cambiar(f);
}

void quitarPantallaCompleta() {
    completa = false;
    cambiar(escogido);
}

bool enPantallaCompleta() { return completa; }

Aviso& aviso() {
    static Aviso a;
    return a;
}

void darPaso(QWidget* ventana, int sentido) {
    if (completa)
        return;
    const QScreen* pantalla = ventana->screen();
    const QSize disponible = pantalla ? pantalla->availableGeometry().size() : QSize();
    fijar(pasoSiguiente(actual, sentido, disponible,
                        ventana->frameGeometry().size() - ventana->size()));
}

void conservarCentro(QWidget* ventana, QSize nuevo) {
    const QRect marco = ventana->frameGeometry();
    const QSize borde = marco.size() - ventana->size();
    if (ventana->minimumSize() == ventana->maximumSize())
        ventana->setFixedSize(nuevo);
    else
        ventana->resize(nuevo);
    // Whole halves truncated the same way both ways, so growing and shrinking back lands on the
    // very place it left.
    const QSize cambio = marco.size() - (nuevo + borde);
    QPoint sitio(marco.x() + cambio.width() / 2, marco.y() + cambio.height() / 2);
    // Near an edge the grown frame stays on the screen: whole where it fits, with its top-left
    // corner on it where it does not.
    if (const QScreen* pantalla = ventana->screen()) {
        const QRect d = pantalla->availableGeometry();
        const QSize f = nuevo + borde;
        sitio.setX(std::clamp(sitio.x(), d.left(), std::max(d.left(), d.right() + 1 - f.width())));
        sitio.setY(std::clamp(sitio.y(), d.top(), std::max(d.top(), d.bottom() + 1 - f.height())));
    }
    ventana->move(sitio);
}

void colocar(QWidget* ventana, std::span<const disposicion::Sitio> tabla) {
    for (const disposicion::Sitio& s : tabla) {
        const QString nombre =
            QString::fromLatin1(s.nombre.data(), static_cast<qsizetype>(s.nombre.size()));
        if (auto* w = ventana->findChild<QWidget*>(nombre, Qt::FindDirectChildrenOnly))
            w->setGeometry(enPixeles(s));
    }
}

} // namespace brunzo::escala
