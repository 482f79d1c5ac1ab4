// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Brunzo Producciones
// The zoom and full screen: the three windows' sizes and places at every step, the same twips
// (and so the same hotspot, sentence and walk) under the mouse at every size, a walk stepping
// frame by frame at every size, the keys, full screen on the cloth, and the command line. The
// offscreen screen is 2560 x 1600, room for every step.
#include "Ventanas.h"
#include "frase/Zonas.h"
#include "guion/Escenas.h"
#include "guion/Interprete.h"
#include "guion/Personajes.h"
#include "guion/Textos.h"

#include "ventanas/acceso/Cosas.h"
#include "ventanas/arte/Dibujos.h"
#include "ventanas/marco/Escala.h"
#include "ventanas/marco/Imagen.h"
#include "ventanas/Juego.h"
#include "ventanas/acceso/Marcas.h"
#include "ventanas/Primero.h"
#include "ventanas/acceso/Teclado.h"
#include "ventanas/YasTa.h"

#include <QAccessible>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QProcess>
#include <QScreen>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <map>
#include <memory>
#include <optional>

using namespace brunzo;
using namespace prueba;

namespace {

constexpr QSize Pantalla{2560, 1600};

QString texto(std::string_view s) {
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

// One step of the zoom: what the three windows look like at it.
struct Paso {
    double factor;
    QSize juego, titulo, fin;
    QRect acciones, image1;
    QRect salir;    // the game window's Command2
    QRect jugar;    // the title window's Command1
    QRect textoFin; // the end window's Label2
    QPoint sprite;
    QSize prota;
    QRect negro;
    int letra; // the dialog font's pixel size; 13 and 16 follow it
};

// What a press at a point of the scene or on a character led to.
struct Efecto {
    QString muestra, acciones;
    int destinoX;
    bool operator==(const Efecto&) const = default;
};

char* toString(const Efecto& e) {
    return qstrdup(qPrintable(QStringLiteral("muestra '%1', acciones '%2', destinoX %3")
                                  .arg(e.muestra, e.acciones)
                                  .arg(e.destinoX)));
}

} // namespace

class TestEscala : public QObject {
    Q_OBJECT
    std::unique_ptr<Programa> programa;
    Primero* primero = nullptr;
    Juego* juego = nullptr;
    std::unique_ptr<Juego> solo_; // a game window opened mid-story, without a title window

    const Partida& partida() { return juego->partida(); }
    QString etiqueta(QWidget* ventana, const char* nombre) {
        return hijo<QLabel>(ventana, nombre)->text();
    }
    void tecla(QWidget* ventana, Qt::Key k, Qt::KeyboardModifiers m = Qt::ControlModifier) {
        QTest::keyClick(ventana->windowHandle(), k, m);
    }
    // The program's way: the title window, then "Jugar".
    void abrirDesdeElTitulo(Ajustes a = ajustes) {
        programa = arrancar(a);
        primero = programa->primero();
        QVERIFY(QTest::qWaitForWindowExposed(primero));
        juego = jugar(*programa);
        QVERIFY(juego);
    }
    // The game window alone, its game going on from `desde`.
    void abrirDesde(const Estado& desde) {
        solo_.reset(prueba::abrirJuego(desde));
        juego = solo_.get();
    }
    // A point of the scene area, in twips of the scene, in window pixels at the current zoom.
    QPoint enEscena(QPoint twips) {
        return enVentana(hijo(juego, "Image1"),
                         QPoint(escala::aPixeles(static_cast<double>(twips.x()) / TwipsPorPixel),
                                escala::aPixeles(static_cast<double>(twips.y()) / TwipsPorPixel)));
    }
    // "Mirar", then a move and a press at `punto` of the game window.
    Efecto mirarEn(QPoint punto) {
        clic(hijo(juego, "Mirar"));
        mover(juego, punto);
        const QString muestra = etiqueta(juego, "muestra");
        clic(juego, punto);
        return {muestra, etiqueta(juego, "acciones"), partida().estado().destinoX};
    }
    // Lets a walk run to its end.
    void andarHastaElFinal() {
        for (int i = 0; i < 2000 && partida().estado().reloj.activo(Temporizador::Timer1); ++i)
            juego->avanzarReloj(PeriodoAndar);
        QVERIFY(!partida().estado().reloj.activo(Temporizador::Timer1));
    }

    // The three windows at one step of the zoom, `yasta` the end window.
    void comprobarTamanos(const Paso& paso, YasTa* yasta) {
        const double factor = paso.factor;
        escala::fijar(factor);
        QCOMPARE(juego->size(), paso.juego);
        QCOMPARE(primero->size(), paso.titulo);
        QCOMPARE(primero->minimumSize(), primero->maximumSize());
        QCOMPARE(yasta->size(), paso.fin);
        QCOMPARE(hijo(juego, "acciones")->geometry(), paso.acciones);
        QCOMPARE(hijo(juego, "Image1")->geometry(), paso.image1);
        QCOMPARE(hijo(juego, "Command2")->geometry(), paso.salir);
        QCOMPARE(hijo(primero, "Command1")->geometry(), paso.jugar);
        QCOMPARE(hijo(yasta, "Label2")->geometry(), paso.textoFin);
        QCOMPARE(hijo(juego, "Image3")->geometry(), QRect(paso.sprite, paso.prota));
        QCOMPARE(hijo(juego, "Negro")->geometry(), paso.negro);

        // Fonts grow with the rest, the application's (buttons, lists) too.
        QCOMPARE(QApplication::font().pixelSize(), paso.letra);
        QCOMPARE(hijo(juego, "Mirar")->font().pixelSize(), paso.letra);
        QCOMPARE(hijo(juego, "objetos")->font().pixelSize(), paso.letra);
        QCOMPARE(hijo(juego, "acciones")->font().pixelSize(), escala::aPixeles(13));
        QCOMPARE(hijo(primero, "Label1")->font().pixelSize(), escala::aPixeles(16));
        QCOMPARE(hijo(yasta, "Label1")->font().pixelSize(), escala::aPixeles(16));
        QVERIFY(hijo(yasta, "Label1")->font().underline());
        // The closing text still fits its label.
        auto* cierre = hijo<QLabel>(yasta, "Label2");
        const QRect ocupa = cierre->fontMetrics().boundingRect(QRect(0, 0, cierre->width(), 10000),
                                                               Qt::TextWordWrap, cierre->text());
        QVERIFY2(ocupa.height() <= cierre->height(), qPrintable(QString::number(ocupa.height())));

        // Pictures made afresh at the size their images show them, one picture pixel to one
        // screen pixel.
        auto* escena = hijo<Imagen>(juego, "Image1");
        QCOMPARE(escena->dibujo().cacheKey(), juego->pixmap(Dibujo::Uno).cacheKey());
        QCOMPARE(escena->dibujo().deviceIndependentSize().toSize(), paso.image1.size());
        QCOMPARE(escena->dibujo().size(), paso.image1.size()); // the screen's ratio is 1
        auto* spr = hijo<Imagen>(juego, "Image3");
        QCOMPARE(spr->dibujo().cacheKey(), juego->pixmap(Dibujo::Prota1).cacheKey());
        QCOMPARE(hijo<Imagen>(primero, "Image1")->dibujo().size(), hijo(primero, "Image1")->size());
        QCOMPARE(hijo<Imagen>(yasta, "Image1")->dibujo().size(), hijo(yasta, "Image1")->size());

        // The cloth: 1000 x 1000, painted at the zoom.
        const QImage tela = juego->pixmap(Dibujo::Tela).toImage();
        const QImage vista = juego->grab().toImage();
        for (const QPoint celda : {QPoint(3, 3), QPoint(760, 300), QPoint(400, 500)}) {
            const QPoint enVista(static_cast<int>((celda.x() + 0.5) * factor),
                                 static_cast<int>((celda.y() + 0.5) * factor));
            QCOMPARE(vista.pixel(enVista), tela.pixel(celda));
        }

        // A window resized by hand keeps its layout.
        juego->resize(paso.juego + QSize(300, 200));
        QCOMPARE(hijo(juego, "Image1")->geometry(), paso.image1);
        QCOMPARE(hijo(juego, "Command2")->geometry(), paso.salir);
        QCOMPARE(escala::factor(), factor);
    }

  private slots:
    void initTestCase() { QCOMPARE(QGuiApplication::primaryScreen()->geometry().size(), Pantalla); }
    void cleanup() {
        solo_.reset();
        programa.reset();
        primero = nullptr;
        juego = nullptr;
        escala::fijar(1);
    }

    void leer_data() {
        QTest::addColumn<QString>("valor");
        QTest::addColumn<double>("factor"); // 0: refused
        QTest::newRow("2") << "2" << 2.0;
        QTest::newRow("1.5") << "1.5" << 1.5;
        QTest::newRow("coma decimal") << "1,5" << 1.5;
        QTest::newRow("el menor") << "1" << 1.0;
        QTest::newRow("el mayor") << "4" << 4.0;
        QTest::newRow("entre pasos") << "3.75" << 3.75;
        QTest::newRow("por debajo") << "0.99" << 0.0;
        QTest::newRow("por encima") << "4.01" << 0.0;
        QTest::newRow("cero") << "0" << 0.0;
        QTest::newRow("negativo") << "-2" << 0.0;
        QTest::newRow("letras") << "abc" << 0.0;
        QTest::newRow("vacío") << "" << 0.0;
        QTest::newRow("con sufijo") << "2x" << 0.0;
        QTest::newRow("nan") << "nan" << 0.0;
        QTest::newRow("infinito") << "inf" << 0.0;
    }
    void leer() {
        QFETCH(QString, valor);
        QFETCH(double, factor);
        const std::optional<double> leido = escala::leer(valor);
        QCOMPARE(leido.has_value(), factor > 0);
        if (leido)
            QCOMPARE(*leido, factor);
    }

    // Where each key leads; a step at which the game window (767 x 509 at 1) would not fit the
    // screen's free area, frame included, is skipped.
    void pasoSiguiente_data() {
        QTest::addColumn<double>("desde");
        QTest::addColumn<int>("sentido");
        QTest::addColumn<QSize>("disponible");
        QTest::addColumn<QSize>("marco");
        QTest::addColumn<double>("hasta");
        const QSize grande(2560, 1600), hd(1920, 1080);
        QTest::newRow("1 +") << 1.0 << 1 << grande << QSize() << 1.25;
        QTest::newRow("2.5 +") << 2.5 << 1 << grande << QSize() << 3.0;
        QTest::newRow("3 +: no hay más") << 3.0 << 1 << grande << QSize() << 3.0;
        QTest::newRow("1.75 +") << 1.75 << 1 << grande << QSize() << 2.0;
        QTest::newRow("1.75 -") << 1.75 << -1 << grande << QSize() << 1.5;
        QTest::newRow("1 -: no hay menos") << 1.0 << -1 << grande << QSize() << 1.0;
        QTest::newRow("2.5 0") << 2.5 << 0 << grande << QSize() << 1.0;
        QTest::newRow("1.5 + en 1920x1080") << 1.5 << 1 << hd << QSize() << 2.0;
        QTest::newRow("2 + en 1920x1080: 2.5 no cabe") << 2.0 << 1 << hd << QSize() << 2.0;
        QTest::newRow("3 - en 1920x1080: 2.5 saltado") << 3.0 << -1 << hd << QSize() << 2.0;
        QTest::newRow("2 cabe justo con su marco")
            << 1.5 << 1 << QSize(1540, 1050) << QSize(6, 32) << 2.0;
        QTest::newRow("2 no cabe con su marco")
            << 1.5 << 1 << QSize(1540, 1050) << QSize(8, 32) << 1.5;
    }
    void pasoSiguiente() {
        QFETCH(double, desde);
        QFETCH(int, sentido);
        QFETCH(QSize, disponible);
        QFETCH(QSize, marco);
        QFETCH(double, hasta);
        QCOMPARE(escala::pasoSiguiente(desde, sentido, disponible, marco), hasta);
    }

    // The three windows and a sample of their controls at every step, in one pass over the steps
    // with the same windows: places and sizes times the zoom, rounded to the nearest pixel; fonts
    // and pictures with them.
    void tamanos() {
        // clang-format off
        const Paso pasos[] = {
            {1.0, {767, 509}, {401, 299}, {433, 139}, {16, 328, 617, 25}, {8, 8, 605, 277},
             {664, 296, 33, 57}, {8, 152, 49, 33}, {80, 40, 329, 57}, {405, 121}, {60, 130},
             {288, 96, 79, 118}, 11},
            {1.25, {959, 636}, {501, 374}, {541, 174}, {20, 410, 771, 31}, {10, 10, 756, 346},
             {830, 370, 41, 71}, {10, 190, 61, 41}, {100, 50, 411, 71}, {507, 152}, {75, 163},
             {360, 120, 99, 148}, 14},
            {1.5, {1151, 764}, {602, 449}, {650, 209}, {24, 492, 926, 38}, {12, 12, 908, 416},
             {996, 444, 50, 86}, {12, 228, 74, 50}, {120, 60, 494, 86}, {608, 182}, {90, 195},
             {432, 144, 119, 177}, 17},
            {2.0, {1534, 1018}, {802, 598}, {866, 278}, {32, 656, 1234, 50}, {16, 16, 1210, 554},
             {1328, 592, 66, 114}, {16, 304, 98, 66}, {160, 80, 658, 114}, {811, 243}, {120, 260},
             {576, 192, 158, 236}, 22},
            {2.5, {1918, 1273}, {1003, 748}, {1083, 348}, {40, 820, 1543, 63}, {20, 20, 1513, 693},
             {1660, 740, 83, 143}, {20, 380, 123, 83}, {200, 100, 823, 143}, {1013, 303},
             {150, 325}, {720, 240, 198, 295}, 28},
            {3.0, {2301, 1527}, {1203, 897}, {1299, 417}, {48, 984, 1851, 75}, {24, 24, 1815, 831},
             {1992, 888, 99, 171}, {24, 456, 147, 99}, {240, 120, 987, 171}, {1216, 364},
             {180, 390}, {864, 288, 237, 354}, 33},
        };
        // clang-format on
        abrirDesdeElTitulo();
        auto* yasta = new YasTa(juego);
        // From the largest step down, so every step is reached from another one.
        for (auto it = std::rbegin(pasos); it != std::rend(pasos); ++it) {
            comprobarTamanos(*it, yasta);
            if (QTest::currentTestFailed())
                QFAIL(qPrintable(QStringLiteral("at %1 %").arg(it->factor * 100)));
        }
    }
    // The keys in every window; each window keeps its centre.
    void teclas() {
        programa = arrancar();
        primero = programa->primero();
        const QPoint centroTitulo = primero->frameGeometry().center();
        auto mismoCentro = [](QWidget* w, QPoint centro) {
            return (w->frameGeometry().center() - centro).manhattanLength() <= 2;
        };
        tecla(primero, Qt::Key_Plus);
        QCOMPARE(escala::factor(), 1.25);
        QCOMPARE(primero->size(), QSize(501, 374));
        QTRY_VERIFY(mismoCentro(primero, centroTitulo));
        tecla(primero, Qt::Key_Equal); // where '+' is Shift and '='
        QCOMPARE(escala::factor(), 1.5);

        juego = jugar(*programa);
        QVERIFY(juego);
        QCOMPARE(juego->size(), QSize(1151, 764));
        const QPoint centroJuego = juego->frameGeometry().center();
        tecla(juego, Qt::Key_Minus);
        QCOMPARE(escala::factor(), 1.25);
        QCOMPARE(juego->size(), QSize(959, 636));
        QTRY_VERIFY(mismoCentro(juego, centroJuego));
        tecla(juego, Qt::Key_Plus, Qt::ControlModifier | Qt::KeypadModifier);
        QCOMPARE(escala::factor(), 1.5);
        for (double f : {2.0, 2.5, 3.0, 3.0}) {
            tecla(juego, Qt::Key_Plus);
            QCOMPARE(escala::factor(), f);
        }
        QCOMPARE(juego->size(), QSize(2301, 1527));
        tecla(juego, Qt::Key_0);
        QCOMPARE(escala::factor(), 1.0);
        QCOMPARE(juego->size(), QSize(767, 509));
        QTRY_VERIFY(mismoCentro(juego, centroJuego));
        QCOMPARE(primero->size(), QSize(401, 299)); // hidden, it followed
        // Keys without Ctrl are not the zoom's.
        tecla(juego, Qt::Key_Plus, Qt::NoModifier);
        QCOMPARE(escala::factor(), 1.0);
    }

    // After a step only the scene on show is painted at once; a scene reached before the others
    // are done in the background is still the very picture made for the new size.
    void escenasTrasElPaso() {
        abrirDesdeElTitulo();
        tecla(juego, Qt::Key_Plus);
        QCOMPARE(escala::factor(), 1.25);
        // Reached by playing: "Ir a" the alley.
        clic(hijo(juego, "abrir"));
        const auto zonas = zonasEscena(1);
        const auto callejon = std::find_if(zonas.begin(), zonas.end(),
                                           [](const Zona& z) { return z.nombre == "Callejon"; });
        QVERIFY(callejon != zonas.end());
        const auto punto = puntoDePulsar(zonas, static_cast<std::size_t>(callejon - zonas.begin()));
        QVERIFY(punto);
        clic(juego, enEscena({punto->x, punto->y}));
        andarHastaElFinal();
        QCOMPARE(partida().estado().pantalla, Entero(2));
        auto* image1 = hijo<Imagen>(juego, "Image1");
        QVERIFY(!image1->dibujo().isNull());
        QCOMPARE(
            image1->dibujo().toImage(),
            hacerDibujo(Dibujo::Dos, juego->devicePixelRatioF(), QSize(605, 277), 1.25).toImage());
        QCOMPARE(image1->dibujo().cacheKey(), juego->pixmap(Dibujo::Dos).cacheKey());
        // Scenes not reached yet: waited for when asked, made for the new size too.
        for (const int n : {5, 8})
            QCOMPARE(
                juego->pixmap(fondoDeEscena(n)).toImage(),
                hacerDibujo(fondoDeEscena(n), juego->devicePixelRatioF(), QSize(605, 277), 1.25)
                    .toImage());
    }

    // Near the screen's edge a window that grows stays on the screen instead of keeping its centre.
    void alBordeNoSeSale() {
        programa = arrancar();
        primero = programa->primero();
        const QRect disponible = primero->screen()->availableGeometry();
        primero->move(disponible.bottomRight() - QPoint(primero->frameGeometry().width() - 1,
                                                        primero->frameGeometry().height() - 1));
        tecla(primero, Qt::Key_Plus);
        QCOMPARE(escala::factor(), 1.25);
        QTRY_VERIFY(disponible.contains(primero->frameGeometry()));
    }

    // A press at every hotspot and every character names the same thing, builds the same
    // sentence and sets the same walk target at 150 % and 200 % as at 100 %. Each scene is opened
    // at each size, with the protagonist standing out of the way right of the scene area; the
    // pictures for a size are painted once and shared by its eight windows. The points are whole
    // multiples of 30 twips, so they fall on whole pixels at all three sizes: the one nearest the
    // hotspot's press point that names it and that no character covers.
    void mismoEfectoEnCadaTamano() {
        struct Punto {
            QString nombre;
            QPoint twips;
        };
        std::map<int, std::vector<Punto>> puntos;
        std::map<int, std::vector<Efecto>> alCien;
        for (const double factor : {1.0, 1.5, 2.0}) {
            escala::fijar(factor);
            std::unique_ptr<Encargo> propios;
            Encargo* dibujos = pintados();
            if (factor != 1.0) {
                propios = Cuadros::encargar(1);
                dibujos = propios.get();
            }
            for (const Escena& escena : escenas()) {
                const int n = escena.numero;
                Estado e = Partida::inicial();
                cambiarPantalla(e, escena.numero, 10000, 1820, Dibujo::Prota1);
                salida::reiniciar();
                solo_ = std::make_unique<Juego>(nullptr, dibujos, ajustes, e);
                juego = solo_.get();
                juego->show();
                QVERIFY(QTest::qWaitForWindowActive(juego));
                QCOMPARE(juego->devicePixelRatioF(), 1.0);
                if (factor == 1.0)
                    for (std::size_t i = 0; i < escena.zonas.size(); ++i) {
                        const Zona& z = escena.zonas[i];
                        const auto pulsar = puntoDePulsar(escena.zonas, i);
                        QVERIFY2(pulsar, z.nombre.data());
                        const QPoint centro(pulsar->x, pulsar->y);
                        std::optional<QPoint> mejor;
                        for (int x = static_cast<int>(std::ceil(z.x1 / 30)) * 30; x <= z.x2;
                             x += 30)
                            for (int y = static_cast<int>(std::ceil(z.y1 / 30)) * 30; y <= z.y2;
                                 y += 30) {
                                const QPoint t(x, y);
                                if (zonaEn(escena.zonas, static_cast<float>(x),
                                           static_cast<float>(y)) != &z ||
                                    juego->childAt(enEscena(t)) != hijo(juego, "Image1"))
                                    continue;
                                if (!mejor || (t - centro).manhattanLength() <
                                                  (*mejor - centro).manhattanLength())
                                    mejor = t;
                            }
                        QVERIFY2(mejor, z.nombre.data());
                        puntos[n].push_back({texto(z.nombre), *mejor});
                    }

                std::size_t i = 0;
                for (const Punto& p : puntos[n]) {
                    const QPoint donde = enEscena(p.twips);
                    QVERIFY(juego->childAt(donde) == hijo(juego, "Image1"));
                    const Efecto ef = mirarEn(donde);
                    QCOMPARE(ef.muestra, p.nombre);
                    QCOMPARE(ef.acciones,
                             texto(textos::textoFrase({Verbo::Mirar, {p.nombre.toStdString()}})));
                    QCOMPARE(ef.destinoX, p.twips.x());
                    QCOMPARE(partida().estado().pantalla, Entero(n));
                    if (factor == 1.0)
                        alCien[n].push_back(ef);
                    else
                        QCOMPARE(ef, alCien[n][i++]);
                }
                for (const Personaje personaje : escena.personajes) {
                    const FichaPersonaje& f = fichaPersonaje(personaje);
                    QWidget* imagen =
                        hijo(juego,
                             disposicion::imagenesDePersonajes[static_cast<std::size_t>(personaje)]
                                 .data());
                    const QPoint donde = enVentana(imagen);
                    QVERIFY(juego->childAt(donde) == imagen);
                    const Efecto ef = mirarEn(donde);
                    QCOMPARE(
                        ef,
                        (Efecto{texto(f.nombre),
                                texto(textos::textoFrase({Verbo::Mirar, {std::string(f.nombre)}})),
                                f.destino}));
                    QCOMPARE(partida().estado().pantalla, Entero(n));
                }
                solo_.reset();
                juego = nullptr;
            }
        }
    }

    // A walk ordered by a press at every zoom: the sprite steps there frame by frame, a few
    // pixels a tick, in its stride frame, and ends standing at the same twips as at 100 %, times
    // the zoom; then nothing moves any more.
    void andar_data() {
        QTest::addColumn<double>("factor");
        QTest::addColumn<int>("x"); // the press, in twips of the scene
        QTest::addColumn<int>("fin");
        QTest::addColumn<int>("paso");   // the stride frame seen on the way
        QTest::addColumn<int>("quieto"); // the standing frame at the end
        const int izquierda = int(Dibujo::Prota4), quietoIzquierda = int(Dibujo::Prota3);
        const int derecha = int(Dibujo::Prota2), quietoDerecha = int(Dibujo::Prota1);
        // From 6080 left in steps of 30, the first at or below 2880.
        QTest::newRow("100 %, a la izquierda")
            << 1.0 << 2880 << 2870 << izquierda << quietoIzquierda;
        QTest::newRow("150 %, a la izquierda")
            << 1.5 << 2880 << 2870 << izquierda << quietoIzquierda;
        QTest::newRow("200 %, a la izquierda")
            << 2.0 << 2880 << 2870 << izquierda << quietoIzquierda;
        QTest::newRow("100 %, hasta el límite derecho")
            << 1.0 << 8880 << 7500 << derecha << quietoDerecha;
        QTest::newRow("200 %, hasta el límite derecho")
            << 2.0 << 8880 << 7500 << derecha << quietoDerecha;
        // At the very border of the scene area.
        QTest::newRow("100 %, hasta el límite izquierdo")
            << 1.0 << 0 << 600 << izquierda << quietoIzquierda;
        QTest::newRow("125 %, hasta el límite izquierdo")
            << 1.25 << 0 << 600 << izquierda << quietoIzquierda;
    }
    void andar() {
        QFETCH(double, factor);
        QFETCH(int, x);
        QFETCH(int, fin);
        QFETCH(int, paso);
        QFETCH(int, quieto);
        juego = prueba::abrirJuego();
        solo_.reset(juego);
        escala::fijar(factor);
        auto* sprite = hijo<Imagen>(juego, "Image3");
        QCOMPARE(sprite->pos(), QPoint(escala::aPixeles(6080.0 / TwipsPorPixel),
                                       escala::aPixeles(1820.0 / TwipsPorPixel)));
        const QPoint donde = enEscena({x, 2250});
        QVERIFY(!sprite->geometry().contains(donde));
        clic(juego, donde);
        QCOMPARE(partida().estado().destinoX, Entero(x));

        const QPoint final(escala::aPixeles(static_cast<double>(fin) / TwipsPorPixel),
                           escala::aPixeles(1820.0 / TwipsPorPixel));
        const int zancada = static_cast<int>(std::ceil(2 * factor)); // 30 twips, 2 px at 100 %
        bool vistoElPaso = false;
        int antes = sprite->x();
        for (int i = 0; i < 2000 && partida().estado().reloj.activo(Temporizador::Timer1); ++i) {
            juego->avanzarReloj(PeriodoAndar);
            vistoElPaso |=
                sprite->dibujo().cacheKey() == juego->pixmap(static_cast<Dibujo>(paso)).cacheKey();
            QVERIFY2(std::abs(sprite->x() - antes) <= zancada || sprite->x() == final.x(),
                     qPrintable(QStringLiteral("%1 to %2").arg(antes).arg(sprite->x())));
            antes = sprite->x();
        }
        QVERIFY(!partida().estado().reloj.activo(Temporizador::Timer1));
        QVERIFY(vistoElPaso);
        QCOMPARE(partida().estado().prota.left, static_cast<float>(fin));
        QCOMPARE(sprite->pos(), final);
        QCOMPARE(sprite->dibujo().cacheKey(),
                 juego->pixmap(static_cast<Dibujo>(quieto)).cacheKey());
        QCOMPARE(sprite->size(), escala::aPixeles(QSize(60, 130), factor));
        juego->avanzarReloj(1000); // nothing moves any more
        QCOMPARE(sprite->pos(), final);
    }

    // The winning command at 200 %: the end window, at 200 % too, modal and in the middle of the
    // screen's free area.
    void finAlDoble() {
        escala::fijar(2);
        Estado e = prueba::enEscena(7);
        e.ventas = 2;
        abrirDesde(e);
        clic(hijo(juego, "hablar"));
        clic(hijo(juego, "Tendero"));
        YasTa* y = juego->yasta();
        QVERIFY(y);
        QVERIFY(y->isVisible());
        QVERIFY(QTest::qWaitForWindowExposed(y));
        QCOMPARE(y->size(), QSize(866, 278));
        // Within a frame's width: the window is placed by its frame's corner.
        const QPoint desvio =
            y->frameGeometry().center() - y->screen()->availableGeometry().center();
        QVERIFY2(std::abs(desvio.x()) <= 4 && std::abs(desvio.y()) <= 4,
                 qPrintable(QStringLiteral("%1, %2").arg(desvio.x()).arg(desvio.y())));
        QCOMPARE(QApplication::activeModalWidget(), y);
        QCOMPARE(y->windowModality(), Qt::ApplicationModal);
        QCOMPARE(enBucle([&] { clic(hijo(y, "Command1")); }), 0);
    }

    // The cursor's frame, the name tags and the places the screen reader gives of the things of
    // the scene all stand on the things, at every zoom and in full screen, where the layout is
    // moved off the window's corner; the tags grow with the zoom, and the ring round the focused
    // control follows it. The frame is drawn where it is, even right after F11.
    void marcasSobreLasCosas_data() {
        QTest::addColumn<double>("factor");
        QTest::addColumn<bool>("completa");
        for (const double f : {1.0, 1.5, 2.0})
            for (const bool c : {false, true})
                QTest::addRow("%d %% %s", static_cast<int>(f * 100),
                              c ? "a pantalla completa" : "en ventana")
                    << f << c;
    }
    void marcasSobreLasCosas() {
        QFETCH(double, factor);
        QFETCH(bool, completa);
        escala::fijar(factor);
        abrirDesde(prueba::enEscena(7));
        QWidget* escena = hijo(juego, "Image1");
        auto* marcas = juego->findChild<Marcas*>();
        const auto& cosas = juego->cosas()->cosas();
        // Into the scene by Tab, the cursor on its second thing, before any change of size.
        hijo(juego, "Command2")->setFocus();
        tecla(juego, Qt::Key_Tab, Qt::NoModifier);
        tecla(juego, Qt::Key_Right, Qt::NoModifier);
        QCOMPARE(juego->cosas()->cursor(), 1);
        if (completa) {
            tecla(juego, Qt::Key_F11, Qt::NoModifier);
            QTRY_COMPARE(juego->size(), Pantalla);
            QVERIFY(escena->x() > 50); // the margin of the cloth at the left
        }
        const double f = escala::factor();
        const auto px = [f](double pixeles) { return static_cast<int>(std::lround(pixeles * f)); };
        // A thing's place from the scene area's and the zoom alone, cut to the scene.
        const auto sitio = [&](const Cosa& c) {
            const QPoint o = c.twips.topLeft() - origenDeEscena();
            return QRect(escena->pos() + QPoint(px(o.x() / 15.0), px(o.y() / 15.0)),
                         QSize(px(c.twips.width() / 15.0), px(c.twips.height() / 15.0))) &
                   escena->geometry();
        };
        const auto cerca = [](const QRect& a, const QRect& b, int holgura) {
            return std::abs(a.left() - b.left()) <= holgura &&
                   std::abs(a.right() - b.right()) <= holgura &&
                   std::abs(a.top() - b.top()) <= holgura &&
                   std::abs(a.bottom() - b.bottom()) <= holgura;
        };
        const auto describir = [](const QRect& r) {
            return QStringLiteral("%1,%2 %3x%4")
                .arg(r.x())
                .arg(r.y())
                .arg(r.width())
                .arg(r.height());
        };

        // The frame, drawn on the thing the cursor stood on when the size changed.
        const QImage vista = juego->grab().toImage();
        const QRect enmarcada = marcas->marco().translated(marcas->pos());
        QVERIFY2(cerca(enmarcada, sitio(cosas[1]), px(3) + 1),
                 qPrintable(describir(enmarcada) + " / " + describir(sitio(cosas[1]))));
        const QColor borde = vista.pixelColor(enmarcada.center().x(), enmarcada.top());
        QVERIFY2(borde.red() > 200 && borde.green() > 150 && borde.blue() < 140,
                 qPrintable(borde.name()));

        QAccessibleInterface* panel = QAccessible::queryAccessibleInterface(escena);
        tecla(juego, Qt::Key_Home, Qt::NoModifier);
        for (std::size_t i = 0; i < cosas.size(); ++i) {
            const QRect s = sitio(cosas[i]);
            const QString nombre = cosas[i].nombre;
            const QRect marco = marcas->marco().translated(marcas->pos());
            // Small things get a frame of a size one can see; the rest fit it closely.
            if (s.width() >= px(16) && s.height() >= px(16))
                QVERIFY2(cerca(marco, s, px(3) + 1),
                         qPrintable(nombre + ": " + describir(marco) + " / " + describir(s)));
            QVERIFY(marco.contains(s.center()));
            const QRect extension = panel->child(static_cast<int>(i))->rect();
            QVERIFY2(cerca(extension, QRect(juego->mapToGlobal(s.topLeft()), s.size()), 1),
                     qPrintable(nombre + ": " + describir(extension)));
            tecla(juego, Qt::Key_Right, Qt::NoModifier);
        }

        // The tags, at the zoom's size, inside the scene and by their things.
        QTest::keyPress(juego->windowHandle(), Qt::Key_N);
        QCOMPARE(marcas->font().pixelSize(), escala::aPixeles(13));
        const std::vector<QRect> rotulos = marcas->rotulos();
        QCOMPARE(rotulos.size(), cosas.size());
        for (std::size_t i = 0; i < rotulos.size(); ++i) {
            const QRect r = rotulos[i].translated(marcas->pos());
            const QString nombre = cosas[i].nombre;
            QVERIFY2(escena->geometry().contains(r), qPrintable(nombre + ": " + describir(r)));
            QVERIFY(r.height() > marcas->font().pixelSize());
            const int h = 2 * r.height();
            QVERIFY2(sitio(cosas[i]).adjusted(-h, -h, h, h).intersects(r), qPrintable(nombre));
        }
        QTest::keyRelease(juego->windowHandle(), Qt::Key_N);

        // The ring round a button, and after a step of the zoom where the window allows one.
        QWidget* mirar = hijo(juego, "Mirar");
        mirar->setFocus();
        QVERIFY(marcas->anillo().translated(marcas->pos()).contains(mirar->geometry()));
        if (!completa) {
            tecla(juego, factor < 2 ? Qt::Key_Plus : Qt::Key_Minus);
            QVERIFY(escala::factor() != f);
            QVERIFY(marcas->anillo().translated(marcas->pos()).contains(mirar->geometry()));
            QVERIFY(cerca(marcas->anillo().translated(marcas->pos()), mirar->geometry(),
                          escala::aPixeles(3) + 1));
        }
    }

    // F11 fills the screen at the largest zoom that fits, centred on the cloth; the mouse still
    // lands on the same twips; Esc gives the window back where it was.
    void pantallaCompleta() {
        abrirDesdeElTitulo();
        const QRect normal = juego->geometry();
        tecla(juego, Qt::Key_F11, Qt::NoModifier);
        QVERIFY(juego->isFullScreen());
        QTRY_COMPARE(juego->size(), Pantalla);
        const double f = std::min(2560.0 / 767, 1600.0 / 509); // the height decides
        QCOMPARE(escala::factor(), f);
        const QSize juegoEscalado(escala::aPixeles(767), escala::aPixeles(509));
        QCOMPARE(juegoEscalado, QSize(2411, 1600));
        const QPoint origen((2560 - 2411) / 2, 0);
        // The layout at that factor, each length rounded on its own, moved by the origin.
        QCOMPARE(hijo(juego, "Image1")->geometry(), QRect(74 + 25, 25, 1902, 871));
        QCOMPARE(hijo(juego, "acciones")->geometry(), QRect(74 + 50, 1031, 1939, 79));
        QCOMPARE(hijo(juego, "resultado")->geometry(), QRect(74 + 478, 1157, 1889, 299));
        QCOMPARE(hijo(juego, "Command2")->geometry(), QRect(74 + 2087, 930, 104, 179));
        QCOMPARE(hijo(juego, "Label3")->geometry(), QRect(74 + 50, 1534, 632, 53));
        QCOMPARE(hijo<Imagen>(juego, "Image1")->dibujo().size(), hijo(juego, "Image1")->size());

        // The cloth lies under the game at the same zoom, from the layout's corner, so its glow
        // frames the scene; to the left of the game it goes on mirrored, from 32 cells in.
        const QImage tela = juego->pixmap(Dibujo::Tela).toImage();
        const QImage vista = juego->grab().toImage();
        const auto enVista = [&](QPointF celda, int lado) {
            return QPoint(origen.x() + lado * static_cast<int>((celda.x() + 0.5) * f) - (lado < 0),
                          static_cast<int>((celda.y() + 0.5) * f));
        };
        for (const QPoint celda : {QPoint(770, 300), QPoint(785, 100)}) { // right of the game
            QVERIFY(enVista(celda, 1).x() >= origen.x() + 2411);
            QCOMPARE(vista.pixel(enVista(celda, 1)), tela.pixel(celda));
        }
        for (const QPoint celda : {QPoint(10, 100), QPoint(20, 480)}) { // left of it, mirrored
            QVERIFY(enVista(celda, -1).x() < origen.x());
            QCOMPARE(vista.pixel(enVista(celda, -1)), tela.pixel(celda + QPoint(32, 0)));
        }
        // The glow just right of the scene is where the scene is: a cell beside its edge.
        const QPoint brillo(617, 48); // the scene ends at 613 at 100 %
        QVERIFY(enVista(brillo, 1).x() > hijo(juego, "Image1")->geometry().right());
        QVERIFY(enVista(brillo, 1).x() < hijo(juego, "Image1")->geometry().right() + 6 * f);
        QCOMPARE(vista.pixel(enVista(brillo, 1)), tela.pixel(brillo));

        // The lamp post, pressed at a fractional zoom: within a screen pixel of its twips.
        const QPoint farola = enEscena({1500, 2010});
        QCOMPARE(farola, origen + QPoint(escala::aPixeles(8 + 100), escala::aPixeles(8 + 134)));
        const Efecto e = mirarEn(farola);
        QCOMPARE(e.acciones, QStringLiteral("Mirar Farola"));
        QVERIFY(std::abs(e.destinoX - 1500) <= TwipsPorPixel / f);
        andarHastaElFinal();
        const int fin = 6080 - 30 * static_cast<int>(std::ceil((6080 - e.destinoX) / 30.0));
        QCOMPARE(partida().estado().prota.left, static_cast<float>(fin));
        QCOMPARE(hijo(juego, "Image3")->pos(),
                 origen + QPoint(escala::aPixeles(static_cast<double>(fin) / TwipsPorPixel),
                                 escala::aPixeles(1820.0 / TwipsPorPixel)));

        // The zoom keys wait for the window.
        tecla(juego, Qt::Key_Minus);
        QCOMPARE(escala::factor(), f);

        // "Menú": the title window over the middle of the game, at its zoom.
        clic(hijo(juego, "Command6"));
        QVERIFY(primero->isVisible());
        QCOMPARE(primero->size(), QSize(escala::aPixeles(401), escala::aPixeles(299)));
        QTRY_VERIFY((primero->frameGeometry().center() - QRect(QPoint(), Pantalla).center())
                        .manhattanLength() <= 2);
        QCOMPARE(jugar(*programa), juego);
        QVERIFY(juego->isFullScreen());

        // Esc: back to 100 %, in the very place it had.
        tecla(juego, Qt::Key_Escape, Qt::NoModifier);
        QVERIFY(!juego->isFullScreen());
        QCOMPARE(escala::factor(), 1.0);
        QTRY_COMPARE(juego->geometry(), normal);
        QCOMPARE(hijo(juego, "Image1")->geometry(), QRect(8, 8, 605, 277));
        // Esc in a window is nothing of the zoom's.
        tecla(juego, Qt::Key_Escape, Qt::NoModifier);
        QVERIFY(!juego->isFullScreen());

        // Alt + Enter both ways.
        tecla(juego, Qt::Key_Return, Qt::AltModifier);
        QVERIFY(juego->isFullScreen());
        QCOMPARE(escala::factor(), f);
        tecla(juego, Qt::Key_Enter, Qt::AltModifier | Qt::KeypadModifier);
        QVERIFY(!juego->isFullScreen());
        QTRY_COMPARE(juego->geometry(), normal);
    }

    // Chosen before the window opens: full screen from the start, the pictures made at its
    // zoom; leaving it, the chosen size, centred.
    void empezarEnPantallaCompleta() {
        escala::fijar(1.5);
        abrirDesdeElTitulo({true, true});
        QVERIFY(juego->isFullScreen());
        QTRY_COMPARE(juego->size(), Pantalla);
        QCOMPARE(escala::factor(), std::min(2560.0 / 767, 1600.0 / 509));
        QCOMPARE(hijo<Imagen>(juego, "Image1")->dibujo().size(), hijo(juego, "Image1")->size());
        tecla(juego, Qt::Key_F11, Qt::NoModifier);
        QCOMPARE(escala::factor(), 1.5);
        QTRY_COMPARE(juego->size(), QSize(1151, 764));
        QTRY_VERIFY(
            (juego->frameGeometry().center() - juego->screen()->availableGeometry().center())
                .manhattanLength() <= 2);
    }

    // The program itself: a wrong --escala is one line on stderr and no game.
    void lineaDeOrdenes_data() {
        QTest::addColumn<QStringList>("argumentos");
        QTest::addColumn<bool>("arranca");
        QTest::newRow("--escala 2") << QStringList{"--escala", "2"} << true;
        QTest::newRow("--escala 1.5 --pantalla-completa")
            << QStringList{"--escala", "1.5", "--pantalla-completa"} << true;
        QTest::newRow("--escala 5") << QStringList{"--escala", "5"} << false;
        QTest::newRow("--escala 0.5") << QStringList{"--escala", "0.5"} << false;
        QTest::newRow("--escala dos") << QStringList{"--escala", "dos"} << false;
        QTest::newRow("--escala sin valor") << QStringList{"--escala"} << false;
    }
    void lineaDeOrdenes() {
        QFETCH(QStringList, argumentos);
        QFETCH(bool, arranca);
        const QString programa = qEnvironmentVariable("BRUNZO_PROGRAMA");
        if (programa.isEmpty())
            QSKIP("BRUNZO_PROGRAMA does not name the program");
        QProcess p;
        // Qt's own warning about a missing runtime folder would be a line of its own.
        QTemporaryDir ejecucion;
        QProcessEnvironment entorno = QProcessEnvironment::systemEnvironment();
        entorno.insert(QStringLiteral("XDG_RUNTIME_DIR"), ejecucion.path());
        p.setProcessEnvironment(entorno);
        p.start(programa, argumentos);
        QVERIFY(p.waitForStarted());
        if (arranca) {
            // Still running: it got past the command line and waits on its title window.
            QVERIFY(!p.waitForFinished(1500));
            p.kill();
            p.waitForFinished();
            return;
        }
        QVERIFY(p.waitForFinished(10000));
        QVERIFY(p.exitStatus() == QProcess::NormalExit);
        QVERIFY(p.exitCode() != 0);
        const QByteArray error = p.readAllStandardError();
        QCOMPARE(error.count('\n'), 1);
        QVERIFY(error.contains("escala"));
    }
};

// The offscreen screen, large enough for every step.
int main(int argc, char** argv) {
    QTemporaryDir dir;
    const QString config = dir.filePath(QStringLiteral("pantalla.json"));
    QFile f(config);
    if (!f.open(QIODevice::WriteOnly))
        return 1;
    f.write(QStringLiteral(R"({"screens": [{"name": "grande", "x": 0, "y": 0, "width": %1, )"
                           R"("height": %2}]})")
                .arg(Pantalla.width())
                .arg(Pantalla.height())
                .toUtf8());
    f.close();
    qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + config).toLocal8Bit());
    QApplication app(argc, argv);
    TestEscala t;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&t, argc, argv);
}

#include "test_escala.moc"
