// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Brunzo Producciones
// Times making the pictures each window makes when it loads, at 1x and 2x.
// Aims: game window within 100 ms at 1x and 250 ms at 2x, title window within 20 ms.
#include "estado/Dibujo.h"
#include "ventanas/arte/Dibujos.h"

#include <QApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

using namespace brunzo;

namespace {

bool esEscena(Dibujo d) { return d >= Dibujo::Uno && d <= Dibujo::Ocho; }

// What the game window makes: every holder and sprite, the lettering, the cloth; scenes at the
// size the scene area shows them.
void ventanaJuego(qreal dpr) {
    for (int i = 1; i < NumeroDeDibujos; ++i) {
        const auto d = static_cast<Dibujo>(i);
        if (d == Dibujo::Portada || d == Dibujo::Despedida || d == Dibujo::Icono)
            continue;
        const QPixmap p = hacerDibujo(d, dpr, esEscena(d) ? QSize(605, 277) : QSize());
        if (p.isNull())
            std::fprintf(stderr, "empty picture %d\n", i);
    }
}

void ventanaTitulo(qreal dpr) {
    const QPixmap p = hacerDibujo(Dibujo::Portada, dpr);
    const QIcon i = iconoDelJuego();
    if (p.isNull() || i.isNull())
        std::fprintf(stderr, "empty title picture\n");
}

// Median and best of several runs, in milliseconds.
void medir(const char* nombre, qreal dpr, double objetivo, const std::function<void(qreal)>& f) {
    constexpr int veces = 7;
    std::vector<double> ms;
    for (int i = 0; i < veces; ++i) {
        QElapsedTimer t;
        t.start();
        f(dpr);
        ms.push_back(static_cast<double>(t.nsecsElapsed()) / 1e6);
    }
    std::sort(ms.begin(), ms.end());
    const double mediana = ms[veces / 2];
    std::printf("%-16s %gx  median %7.1f ms  best %7.1f ms  aim %5.0f ms  %s\n", nombre, dpr,
                mediana, ms.front(), objetivo, mediana <= objetivo ? "ok" : "SLOW");
}

// Each picture alone at 2x, to find the slow ones.
void porDibujo() {
    for (int i = 1; i < NumeroDeDibujos; ++i) {
        const auto d = static_cast<Dibujo>(i);
        QElapsedTimer t;
        t.start();
        const QPixmap p = hacerDibujo(d, 2, esEscena(d) ? QSize(605, 277) : QSize());
        std::printf("  picture %2d @2x %6.1f ms\n", i, static_cast<double>(t.nsecsElapsed()) / 1e6);
    }
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    medir("game window", 1, 100, ventanaJuego);
    medir("game window", 2, 250, ventanaJuego);
    medir("title window", 1, 20, ventanaTitulo);
    medir("title window", 2, 20, ventanaTitulo);
    if (app.arguments().contains(QStringLiteral("--detalle")))
        porDibujo();
    return 0;
}
