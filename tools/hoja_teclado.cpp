// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Brunzo Producciones
// What the keyboard player sees, to judge it by eye: every scene of the game window as it is
// shown with the reveal key held (the names of all its things), beside the same scene with the
// keyboard cursor on one of its things; last, the lower half of the window with the focus on the
// inventory and on a verb button. --idioma en: the English game.
//
//   hoja_teclado [salida.png] [--idioma es|en]
#include "guion/Interprete.h"
#include "idioma/Catalogo.h"
#include "ventanas/arte/Cuadros.h"
#include "ventanas/marco/Estilo.h"
#include "ventanas/Juego.h"
#include "programa/Programa.h"
#include "ventanas/acceso/Marcas.h"
#include "ventanas/acceso/Teclado.h"

#include <QApplication>
#include <QImage>
#include <QPainter>

#include <cstdio>
#include <memory>

using namespace brunzo;

namespace {

// Where the protagonist first stands in each scene.
struct Llegada {
    int pantalla;
    float left, top;
    Dibujo frame;
};
constexpr Llegada llegadas[] = {
    {1, 6080, 1820, Dibujo::Prota1}, {2, 840, 2020, Dibujo::Prota1},
    {3, 120, 2040, Dibujo::Prota1},  {4, 120, 2040, Dibujo::Prota1},
    {5, 120, 2040, Dibujo::Prota1},  {6, 7560, 1840, Dibujo::Prota3},
    {7, 120, 1340, Dibujo::Prota1},  {8, 120, 1940, Dibujo::Prota1},
};

constexpr int margen = 8;

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QString salida = QStringLiteral("teclado.png");
    const QStringList args = app.arguments().mid(1);
    for (qsizetype i = 0; i < args.size(); ++i) {
        if (args[i] == QStringLiteral("--idioma") && i + 1 < args.size()) {
            const QByteArray v = args[++i].toUtf8();
            const auto idioma = idioma::leerIdioma(v.toStdString());
            if (!idioma) {
                std::fprintf(stderr, "uso: hoja_teclado [salida.png] [--idioma es|en]\n");
                return 2;
            }
            idioma::usarIdioma(*idioma);
        } else {
            salida = args[i];
        }
    }
    constexpr Ajustes ajustes{false, true};
    Programa programa(ajustes); // what every window needs, and the keys
    const std::unique_ptr<Encargo> pintados = Cuadros::encargar(1);
    const int ancho = estilo::enPixeles(disposicion::juego).width();
    const QRect recorte(0, 0, ancho, estilo::enPixeles(0, 0, 0, 5295).height() + 4);
    const QRect abajo(0, 280, ancho, estilo::enPixeles(disposicion::juego).height() - 280);
    QImage hoja(QSize(2 * recorte.width() + 3 * margen,
                      static_cast<int>(std::size(llegadas)) * (recorte.height() + margen) +
                          abajo.height() + 2 * margen),
                QImage::Format_RGB32);
    hoja.fill(QColor(60, 60, 60));
    QPainter g(&hoja);
    int y = margen;
    for (const Llegada& l : llegadas) {
        Estado e = Partida::inicial();
        cambiarPantalla(e, l.pantalla, l.left, l.top, l.frame);
        Juego juego(nullptr, pintados.get(), ajustes, e);
        juego.show();
        auto* marcas = juego.findChild<Marcas*>();
        if (l.pantalla == 2)
            juego.avanzarReloj(10000); // the dog at work
        const auto& cosas = juego.cosas()->cosas();
        marcas->setFoco(false);
        marcas->setRevelar(true);
        g.drawImage(margen, y, juego.grab(recorte).toImage());
        marcas->setRevelar(false);
        marcas->setFoco(true);
        juego.cosas()->apuntar(static_cast<int>(cosas.size()) / 2);
        g.drawImage(2 * margen + recorte.width(), y, juego.grab(recorte).toImage());
        y += recorte.height() + margen;
    }
    Juego juego(nullptr, pintados.get(), ajustes);
    juego.show();
    QApplication::setActiveWindow(&juego);
    auto* objetos = juego.findChild<QWidget*>(QStringLiteral("objetos"));
    objetos->setFocus();
    g.drawImage(margen, y, juego.grab(abajo).toImage());
    juego.findChild<QWidget*>(QStringLiteral("Mirar"))->setFocus();
    g.drawImage(2 * margen + recorte.width(), y, juego.grab(abajo).toImage());
    g.end();
    if (!hoja.save(salida)) {
        std::fprintf(stderr, "no se pudo escribir %s\n", qPrintable(salida));
        return 1;
    }
    return 0;
}
