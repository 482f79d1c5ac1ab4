// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Brunzo Producciones
// The zoom and full screen: the three windows' sizes and places at every step, the same twips
// (and so the same hotspot, walk and sentence) under the mouse at every size, the keys, full
// screen on the cloth, and the command line. The offscreen screen is 2560 x 1600, room for every
// step.
#include "Ventanas.h"
#include "guion/Interprete.h"
#include "guion/Lugares.h"

#include "ventanas/Dibujos.h"
#include "ventanas/Escala.h"
#include "ventanas/Imagen.h"
#include "ventanas/Juego.h"
#include "ventanas/Primero.h"
#include "ventanas/YasTa.h"

#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QProcess>
#include <QScreen>
#include <QTemporaryDir>

#include <cmath>
#include <optional>

using namespace brunzo;
using namespace prueba;

namespace {

constexpr QSize Pantalla{2560, 1600};

QString texto(std::string_view s) {
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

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
    Primero* primero = nullptr;
    Juego* juego = nullptr;

    Partida& partida() { return juego->partida(); }
    QString etiqueta(QWidget* ventana, const char* nombre) {
        return hijo<QLabel>(ventana, nombre)->text();
    }
    void tecla(QWidget* ventana, Qt::Key k, Qt::KeyboardModifiers m = Qt::ControlModifier) {
        QTest::keyClick(ventana->windowHandle(), k, m);
    }
    void abrirJuego() {
        primero = arrancar();
        juego = jugar(primero);
        QVERIFY(juego);
    }
    // The scene shown with the protagonist standing out of the way, right of the scene area.
    void escena(int n) {
        cambiarPantalla(partida(), n, 10000, 1820, Dibujo::Prota1);
        juego->avanzarReloj(0);
    }
    // A point of the scene area, in twips of the scene, in window pixels at the current zoom.
    QPoint enEscena(QPoint twips) {
        return enVentana(hijo(juego, "Image1"), QPoint(escala::aPixeles(twips.x() / 15.0),
                                                       escala::aPixeles(twips.y() / 15.0)));
    }
    // "Mirar", then a move and a press at `punto` of the game window.
    Efecto mirarEn(QPoint punto) {
        clic(hijo(juego, "Mirar"));
        mover(juego, punto);
        const QString muestra = etiqueta(juego, "muestra");
        clic(juego, punto);
        return {muestra, etiqueta(juego, "acciones"), partida().destinoX};
    }
    // Lets a walk run to its end.
    void andarHastaElFinal() {
        for (int i = 0; i < 2000 && partida().reloj.activo(Temporizador::Timer1); ++i)
            juego->avanzarReloj(PeriodoAndar);
        QVERIFY(!partida().reloj.activo(Temporizador::Timer1));
    }

  private slots:
    void initTestCase() {
        Juego::usarRelojDePrueba(true);
        QCOMPARE(QGuiApplication::primaryScreen()->geometry().size(), Pantalla);
    }
    void cleanup() {
        delete primero;
        primero = nullptr;
        juego = nullptr;
        escala::fijar(1);
        Juego::empezarEnPantallaCompleta(false);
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

    // The three windows and a sample of their controls at every step: places and sizes times the
    // zoom, rounded to the nearest pixel; fonts and pictures with them.
    void tamanos_data() {
        QTest::addColumn<double>("factor");
        QTest::addColumn<QSize>("juego");
        QTest::addColumn<QSize>("titulo");
        QTest::addColumn<QSize>("fin");
        QTest::addColumn<QRect>("acciones");
        QTest::addColumn<QRect>("image1");
        QTest::addColumn<QRect>("salir");    // the game window's Command2
        QTest::addColumn<QRect>("jugar");    // the title window's Command1
        QTest::addColumn<QRect>("textoFin"); // the end window's Label2
        QTest::addColumn<QPoint>("sprite");
        QTest::addColumn<QSize>("prota");
        QTest::addColumn<QRect>("negro");
        QTest::addColumn<int>("letra"); // the dialog font's pixel size; 13 and 16 follow it
        QTest::newRow("100 %") << 1.0 << QSize(767, 509) << QSize(401, 299) << QSize(433, 139)
                               << QRect(16, 328, 617, 25) << QRect(8, 8, 605, 277)
                               << QRect(664, 296, 33, 57) << QRect(8, 152, 49, 33)
                               << QRect(80, 40, 329, 57) << QPoint(405, 121) << QSize(60, 130)
                               << QRect(288, 96, 79, 118) << 11;
        QTest::newRow("125 %") << 1.25 << QSize(959, 636) << QSize(501, 374) << QSize(541, 174)
                               << QRect(20, 410, 771, 31) << QRect(10, 10, 756, 346)
                               << QRect(830, 370, 41, 71) << QRect(10, 190, 61, 41)
                               << QRect(100, 50, 411, 71) << QPoint(507, 152) << QSize(75, 163)
                               << QRect(360, 120, 99, 148) << 14;
        QTest::newRow("150 %") << 1.5 << QSize(1151, 764) << QSize(602, 449) << QSize(650, 209)
                               << QRect(24, 492, 926, 38) << QRect(12, 12, 908, 416)
                               << QRect(996, 444, 50, 86) << QRect(12, 228, 74, 50)
                               << QRect(120, 60, 494, 86) << QPoint(608, 182) << QSize(90, 195)
                               << QRect(432, 144, 119, 177) << 17;
        QTest::newRow("200 %") << 2.0 << QSize(1534, 1018) << QSize(802, 598) << QSize(866, 278)
                               << QRect(32, 656, 1234, 50) << QRect(16, 16, 1210, 554)
                               << QRect(1328, 592, 66, 114) << QRect(16, 304, 98, 66)
                               << QRect(160, 80, 658, 114) << QPoint(811, 243) << QSize(120, 260)
                               << QRect(576, 192, 158, 236) << 22;
        QTest::newRow("250 %") << 2.5 << QSize(1918, 1273) << QSize(1003, 748) << QSize(1083, 348)
                               << QRect(40, 820, 1543, 63) << QRect(20, 20, 1513, 693)
                               << QRect(1660, 740, 83, 143) << QRect(20, 380, 123, 83)
                               << QRect(200, 100, 823, 143) << QPoint(1013, 303) << QSize(150, 325)
                               << QRect(720, 240, 198, 295) << 28;
        QTest::newRow("300 %") << 3.0 << QSize(2301, 1527) << QSize(1203, 897) << QSize(1299, 417)
                               << QRect(48, 984, 1851, 75) << QRect(24, 24, 1815, 831)
                               << QRect(1992, 888, 99, 171) << QRect(24, 456, 147, 99)
                               << QRect(240, 120, 987, 171) << QPoint(1216, 364) << QSize(180, 390)
                               << QRect(864, 288, 237, 354) << 33;
    }
    void tamanos() {
        QFETCH(double, factor);
        QFETCH(QSize, juego);
        QFETCH(QSize, titulo);
        QFETCH(QSize, fin);
        QFETCH(QRect, acciones);
        QFETCH(QRect, image1);
        QFETCH(QRect, salir);
        QFETCH(QRect, jugar);
        QFETCH(QRect, textoFin);
        QFETCH(QPoint, sprite);
        QFETCH(QSize, prota);
        QFETCH(QRect, negro);
        QFETCH(int, letra);
        abrirJuego();
        auto* yasta = new YasTa(this->juego);
        escala::fijar(factor);

        QCOMPARE(this->juego->size(), juego);
        QCOMPARE(primero->size(), titulo);
        QCOMPARE(primero->minimumSize(), primero->maximumSize());
        QCOMPARE(yasta->size(), fin);
        QCOMPARE(hijo(this->juego, "acciones")->geometry(), acciones);
        QCOMPARE(hijo(this->juego, "Image1")->geometry(), image1);
        QCOMPARE(hijo(this->juego, "Command2")->geometry(), salir);
        QCOMPARE(hijo(primero, "Command1")->geometry(), jugar);
        QCOMPARE(hijo(yasta, "Label2")->geometry(), textoFin);
        QCOMPARE(hijo(this->juego, "Image3")->geometry(), QRect(sprite, prota));
        QCOMPARE(hijo(this->juego, "Negro")->geometry(), negro);

        // Fonts grow with the rest, the application's (buttons, lists) too.
        QCOMPARE(QApplication::font().pixelSize(), letra);
        QCOMPARE(hijo(this->juego, "Mirar")->font().pixelSize(), letra);
        QCOMPARE(hijo(this->juego, "objetos")->font().pixelSize(), letra);
        QCOMPARE(hijo(this->juego, "acciones")->font().pixelSize(), escala::aPixeles(13));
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
        auto* escena = hijo<Imagen>(this->juego, "Image1");
        QCOMPARE(escena->dibujo().cacheKey(), this->juego->pixmap(Dibujo::Uno).cacheKey());
        QCOMPARE(escena->dibujo().deviceIndependentSize().toSize(), image1.size());
        QCOMPARE(escena->dibujo().size(), image1.size()); // the screen's ratio is 1
        auto* spr = hijo<Imagen>(this->juego, "Image3");
        QCOMPARE(spr->dibujo().cacheKey(), this->juego->pixmap(Dibujo::Prota1).cacheKey());
        QCOMPARE(hijo<Imagen>(primero, "Image1")->dibujo().size(), hijo(primero, "Image1")->size());
        QCOMPARE(hijo<Imagen>(yasta, "Image1")->dibujo().size(), hijo(yasta, "Image1")->size());

        // The cloth: 1000 x 1000, painted at the zoom.
        const QImage tela = this->juego->pixmap(Dibujo::Tela).toImage();
        const QImage vista = this->juego->grab().toImage();
        for (const QPoint celda : {QPoint(3, 3), QPoint(760, 300), QPoint(400, 500)}) {
            const QPoint enVista(static_cast<int>((celda.x() + 0.5) * factor),
                                 static_cast<int>((celda.y() + 0.5) * factor));
            QCOMPARE(vista.pixel(enVista), tela.pixel(celda));
        }

        // A window resized by hand keeps its layout.
        this->juego->resize(juego + QSize(300, 200));
        QCOMPARE(hijo(this->juego, "Image1")->geometry(), image1);
        QCOMPARE(hijo(this->juego, "Command2")->geometry(), salir);
        QCOMPARE(escala::factor(), factor);
    }

    // The keys in every window; each window keeps its centre.
    void teclas() {
        primero = arrancar();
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

        juego = jugar(primero);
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
        abrirJuego();
        tecla(juego, Qt::Key_Plus);
        QCOMPARE(escala::factor(), 1.25);
        for (const int n : {2, 5, 8}) {
            escena(n);
            const QImage vista = juego->pixmap(fondoDeEscena(n)).toImage();
            QCOMPARE(vista, hacerDibujo(fondoDeEscena(n), juego->devicePixelRatioF(),
                                        QSize(605, 277), 1.25)
                                .toImage());
            QCOMPARE(hijo<Imagen>(juego, "Image1")->dibujo().cacheKey(),
                     juego->pixmap(fondoDeEscena(n)).cacheKey());
        }
    }

    // Near the screen's edge a window that grows stays on the screen instead of keeping its centre.
    void alBordeNoSeSale() {
        primero = arrancar();
        const QRect disponible = primero->screen()->availableGeometry();
        primero->move(disponible.bottomRight() - QPoint(primero->frameGeometry().width() - 1,
                                                        primero->frameGeometry().height() - 1));
        tecla(primero, Qt::Key_Plus);
        QCOMPARE(escala::factor(), 1.25);
        QTRY_VERIFY(disponible.contains(primero->frameGeometry()));
    }

    // A press at the middle of every hotspot and every character names the same thing, builds
    // the same sentence and sets the same walk target at 150 % and 200 % as at 100 %. The points
    // are whole multiples of 30 twips, so they fall on whole pixels at all three sizes.
    void mismoEfectoEnCadaTamano() {
        abrirJuego();
        struct Punto {
            int pantalla;
            QString nombre;
            QPoint twips;
        };
        std::vector<Punto> puntos;
        for (int n = 1; n <= 8; ++n) {
            escena(n);
            const auto zonas = zonasEscena(n);
            auto nombreEn = [&](QPoint t) {
                QString r;
                for (const Zona& z : zonas)
                    if (t.x() >= z.x1 && t.x() <= z.x2 && t.y() >= z.y1 && t.y() <= z.y2)
                        r = texto(z.nombre);
                return r;
            };
            for (const Zona& z : zonas) {
                const QPoint centro(static_cast<int>(z.x1 + z.x2) / 2,
                                    static_cast<int>(z.y1 + z.y2) / 2);
                std::optional<QPoint> mejor;
                for (int x = static_cast<int>(std::ceil(z.x1 / 30)) * 30; x <= z.x2; x += 30)
                    for (int y = static_cast<int>(std::ceil(z.y1 / 30)) * 30; y <= z.y2; y += 30) {
                        const QPoint t(x, y);
                        if (nombreEn(t) != texto(z.nombre) ||
                            juego->childAt(enEscena(t)) != hijo(juego, "Image1"))
                            continue;
                        if (!mejor ||
                            (t - centro).manhattanLength() < (*mejor - centro).manhattanLength())
                            mejor = t;
                    }
                QVERIFY2(mejor, qPrintable(texto(z.nombre)));
                puntos.push_back({n, texto(z.nombre), *mejor});
            }
        }

        std::vector<Efecto> alCien;
        for (const double factor : {1.0, 1.5, 2.0}) {
            escala::fijar(factor);
            std::size_t i = 0;
            for (const Punto& p : puntos) {
                escena(p.pantalla);
                const QPoint donde = enEscena(p.twips);
                QVERIFY(juego->childAt(donde) == hijo(juego, "Image1"));
                const Efecto e = mirarEn(donde);
                QCOMPARE(e.muestra, p.nombre);
                QCOMPARE(e.acciones, QStringLiteral("Mirar ") + p.nombre);
                QCOMPARE(e.destinoX, p.twips.x());
                if (factor == 1.0)
                    alCien.push_back(e);
                else
                    QCOMPARE(e, alCien[i++]);
            }
            for (const FichaPersonaje& f : personajes()) {
                escena(f.escena);
                QWidget* imagen = hijo(
                    juego, disposicion::imagenesDePersonajes[static_cast<int>(f.personaje)].data());
                const QPoint donde = enVentana(imagen);
                QVERIFY(juego->childAt(donde) == imagen);
                const Efecto e = mirarEn(donde);
                QCOMPARE(e, (Efecto{texto(f.nombre), QStringLiteral("Mirar ") + texto(f.nombre),
                                    f.destino}));
            }
        }
    }

    // A walk ordered by a press ends at the same twips at every size; the sprite stands at
    // those twips times the zoom.
    void andar_data() {
        QTest::addColumn<double>("factor");
        QTest::addColumn<int>("x"); // the press, in twips of the scene
        QTest::addColumn<int>("fin");
        // From 6080 left in steps of 30, the first at or below 2880.
        QTest::newRow("150 %, a la izquierda") << 1.5 << 2880 << 2870;
        QTest::newRow("200 %, a la izquierda") << 2.0 << 2880 << 2870;
        QTest::newRow("200 %, hasta el límite derecho") << 2.0 << 8880 << 7500;
        QTest::newRow("125 %, hasta el límite izquierdo") << 1.25 << 0 << 600;
    }
    void andar() {
        QFETCH(double, factor);
        QFETCH(int, x);
        QFETCH(int, fin);
        abrirJuego();
        escala::fijar(factor);
        clic(juego, enEscena({x, 2250}));
        QCOMPARE(partida().destinoX, Entero(x));
        andarHastaElFinal();
        QCOMPARE(partida().prota.left, static_cast<float>(fin));
        QCOMPARE(hijo(juego, "Image3")->pos(),
                 QPoint(static_cast<int>(std::lround(fin / 15.0 * factor)),
                        static_cast<int>(std::lround(1820 / 15.0 * factor))));
    }

    // The winning command at 200 %: the end window, at 200 % too, modal and in the middle of the
    // screen's free area.
    void finAlDoble() {
        escala::fijar(2);
        abrirJuego();
        Partida& p = partida();
        cambiarPantalla(p, 7, 120, 1340, Dibujo::Prota1);
        p.ventas = 2;
        juego->avanzarReloj(0);
        bool modal = false, centrada = false;
        QSize tamano;
        std::function<void()> dentro = [&] {
            YasTa* y = juego->yasta();
            if (!y || !y->isVisible()) {
                QTimer::singleShot(0, dentro);
                return;
            }
            modal = QApplication::activeModalWidget() == y &&
                    y->windowModality() == Qt::ApplicationModal;
            tamano = y->size();
            const QPoint medio = y->screen()->availableGeometry().center();
            // Within a frame's width: the window is placed by its frame's corner.
            const QPoint desvio = y->frameGeometry().center() - medio;
            centrada = std::abs(desvio.x()) <= 4 && std::abs(desvio.y()) <= 4;
            clic(hijo(y, "Command1"));
        };
        const int rc = enBucle([&] {
            QTimer::singleShot(0, dentro);
            clic(hijo(juego, "hablar"));
            clic(hijo(juego, "Tendero"));
        });
        QCOMPARE(rc, 0);
        QVERIFY(modal);
        QVERIFY(centrada);
        QCOMPARE(tamano, QSize(866, 278));
    }

    // F11 fills the screen at the largest zoom that fits, centred on the cloth; the mouse still
    // lands on the same twips; Esc gives the window back where it was.
    void pantallaCompleta() {
        abrirJuego();
        const QRect normal = juego->geometry();
        tecla(juego, Qt::Key_F11, Qt::NoModifier);
        QVERIFY(juego->isFullScreen());
        QTRY_COMPARE(juego->size(), Pantalla);
        const double f = std::min(2560.0 / 767, 1600.0 / 509); // the height decides
        QCOMPARE(escala::factor(), f);
        const QSize juegoEscalado(escala::aPixeles(767), escala::aPixeles(509));
        QCOMPARE(juegoEscalado, QSize(2411, 1600));
        const QPoint origen((2560 - 2411) / 2, 0);
        for (const char* nombre : {"Image1", "acciones", "resultado", "Command2", "Label3"})
            QCOMPARE(hijo(juego, nombre)->geometry(),
                     escala::enPixeles(disposicion::sitio(disposicion::controlesJuego, nombre))
                         .translated(origen));
        QCOMPARE(hijo<Imagen>(juego, "Image1")->dibujo().size(), hijo(juego, "Image1")->size());

        // The cloth to the left and the right of the game, at the same zoom.
        const QImage tela = juego->pixmap(Dibujo::Tela).toImage();
        const QImage vista = juego->grab().toImage();
        for (const QPoint celda : {QPoint(10, 100), QPoint(20, 480), QPoint(800, 300)}) {
            const QPoint enVista(static_cast<int>((celda.x() + 0.5) * f),
                                 static_cast<int>((celda.y() + 0.5) * f));
            QVERIFY(enVista.x() < origen.x() || enVista.x() >= origen.x() + 2411);
            QCOMPARE(vista.pixel(enVista), tela.pixel(celda));
        }

        // The lamp post, pressed at a fractional zoom: within a screen pixel of its twips.
        const QPoint farola = enEscena({1500, 2010});
        QCOMPARE(farola, origen + QPoint(escala::aPixeles(8 + 100), escala::aPixeles(8 + 134)));
        const Efecto e = mirarEn(farola);
        QCOMPARE(e.acciones, QStringLiteral("Mirar Farola"));
        QVERIFY(std::abs(e.destinoX - 1500) <= 15 / f);
        andarHastaElFinal();
        const int fin = 6080 - 30 * static_cast<int>(std::ceil((6080 - e.destinoX) / 30.0));
        QCOMPARE(partida().prota.left, static_cast<float>(fin));
        QCOMPARE(hijo(juego, "Image3")->pos(),
                 origen + QPoint(escala::aPixeles(fin / 15.0), escala::aPixeles(1820 / 15.0)));

        // The zoom keys wait for the window.
        tecla(juego, Qt::Key_Minus);
        QCOMPARE(escala::factor(), f);

        // "Menú": the title window over the middle of the game, at its zoom.
        clic(hijo(juego, "Command6"));
        QVERIFY(primero->isVisible());
        QCOMPARE(primero->size(), QSize(escala::aPixeles(401), escala::aPixeles(299)));
        QTRY_VERIFY((primero->frameGeometry().center() - QRect(QPoint(), Pantalla).center())
                        .manhattanLength() <= 2);
        QCOMPARE(jugar(primero), juego);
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
        Juego::empezarEnPantallaCompleta(true);
        abrirJuego();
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
