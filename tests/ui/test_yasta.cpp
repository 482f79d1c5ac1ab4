// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Brunzo Producciones
// The end window: layout, its text fitting its label, and that it holds the input and ends the
// program whichever way it is left.
#include "Ventanas.h"

#include "guion/Nombres.h"
#include "ventanas/marco/Imagen.h"
#include "ventanas/Juego.h"
#include "ventanas/YasTa.h"

#include <QAccessible>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

using namespace brunzo;
using namespace prueba;

namespace {

// How the end window is left in a row of fin().
enum Como { Raton, Tecla, Cierre, Herramienta };

} // namespace

class TestYasTa : public QObject {
    Q_OBJECT

  private slots:
    // What the program does before its first window: these tests make the end window alone.
    void initTestCase() { Programa::instalar(); }
    void init() { salida::reiniciar(); }

    // The window and every control in one pass: where it stands in pixels, what it says.
    void disposicion() {
        YasTa y;
        QCOMPARE(y.objectName(), QStringLiteral("YasTa"));
        QCOMPARE(y.windowTitle(), QStringLiteral("Fin del Juego"));
        QCOMPARE(y.size(), QSize(433, 139));
        QVERIFY(y.minimumSize() != y.maximumSize());
        QVERIFY(!y.windowIcon().isNull());
        QCOMPARE(y.windowModality(), Qt::ApplicationModal);
        QCOMPARE(y.focusWidget(), hijo(&y, "Command1"));
        QVERIFY(y.palette().color(QPalette::Window).lightness() > 200);

        const struct {
            const char* nombre;
            QRect sitio;
            const char* texto; // nullptr: not a text control
            int px;
        } filas[] = {
            {"Image1", {16, 16, 48, 104}, nullptr, 0},
            {"Label1", {88, 8, 321, 25}, "¡Enhorabuena!. Te has pasado el juego", 16},
            {"Label2", {80, 40, 329, 57}, "", 11},
            {"Label3", {80, 112, 65, 17}, "FIN", 16},
            {"Command1", {344, 104, 73, 25}, "Fin", 11},
        };
        for (const auto& f : filas) {
            QWidget* w = hijo(&y, f.nombre);
            QVERIFY2(w, f.nombre);
            QVERIFY2(w->geometry() == f.sitio, f.nombre);
            if (f.texto && *f.texto)
                QVERIFY2(w->property("text").toString() == QString::fromUtf8(f.texto), f.nombre);
            if (f.px)
                QVERIFY2(w->font().pixelSize() == f.px, f.nombre);
            // Only the button takes the focus.
            QVERIFY2((w->focusPolicy() != Qt::NoFocus) == w->inherits("QPushButton"), f.nombre);
        }

        // The closing text, whole, inside its label.
        auto* label = hijo<QLabel>(&y, "Label2");
        QCOMPARE(label->text(), YasTa::textoFinal());
        QVERIFY(label->wordWrap());
        const QString t = label->text();
        QVERIFY(t.contains(QStringLiteral("30 euros")));
        QVERIFY(t.contains(QString::fromStdString(nombres::calzoncillosPeluche)));
        QVERIFY(t.endsWith(QStringLiteral(").")));
        const QRect ocupa = label->fontMetrics().boundingRect(QRect(0, 0, label->width(), 10000),
                                                              Qt::TextWordWrap, t);
        QVERIFY2(ocupa.height() <= label->height(), qPrintable(QString::number(ocupa.height())));
        QVERIFY(ocupa.width() <= label->width());
    }

    // The winning command opens the end window modally over the game once its handler has
    // returned; every way out of it ends the program once, and the game never goes on. Alt with
    // Return or Enter (the game window's full-screen key) does nothing there.
    void fin_data() {
        QTest::addColumn<int>("como");
        QTest::addColumn<int>("tecla");
        QTest::addColumn<int>("mods");
        QTest::addColumn<int>("antes"); // a key with Alt that must do nothing first; 0 for none
        // The game window's control that has the focus when the game is won: the window is torn
        // down with it there once the program ends.
        QTest::addColumn<QString>("foco");
        const int teclado = Qt::KeypadModifier;
        const QString lista = QStringLiteral("objetos");
        QTest::newRow("Fin con el ratón") << int(Raton) << 0 << 0 << 0 << lista;
        QTest::newRow("espacio") << int(Tecla) << int(Qt::Key_Space) << 0 << 0 << lista;
        QTest::newRow("Intro") << int(Tecla) << int(Qt::Key_Return) << 0 << 0 << lista;
        QTest::newRow("Enter") << int(Tecla) << int(Qt::Key_Enter) << teclado << 0 << lista;
        QTest::newRow("Esc") << int(Tecla) << int(Qt::Key_Escape) << 0 << 0 << lista;
        QTest::newRow("la caja de cerrar") << int(Cierre) << 0 << 0 << 0 << lista;
        QTest::newRow("Fin por el lector de pantalla") << int(Herramienta) << 0 << 0 << 0 << lista;
        QTest::newRow("Alt+Intro no; Intro sí")
            << int(Tecla) << int(Qt::Key_Return) << 0 << int(Qt::Key_Return) << lista;
        QTest::newRow("Alt+Enter no; Enter sí")
            << int(Tecla) << int(Qt::Key_Enter) << teclado << int(Qt::Key_Enter) << lista;
        QTest::newRow("Alt+Intro no; espacio sí")
            << int(Tecla) << int(Qt::Key_Space) << 0 << int(Qt::Key_Return) << lista;
        // Every kind of control holding the focus, each made before or after the cursor's layer.
        for (const char* foco : {"Image1", "hablar", "Command2", "resultado"}) {
            QTest::addRow("espacio, el foco en %s", foco)
                << int(Tecla) << int(Qt::Key_Space) << 0 << 0 << QString::fromLatin1(foco);
            QTest::addRow("Fin con el ratón, el foco en %s", foco)
                << int(Raton) << 0 << 0 << 0 << QString::fromLatin1(foco);
        }
    }
    void fin() {
        QFETCH(int, como);
        QFETCH(int, tecla);
        QFETCH(int, mods);
        QFETCH(int, antes);
        QFETCH(QString, foco);

        // In the shop with both sales made and a reply still shown.
        Estado desde = enEscena(7, {"5 Centimos", "Destornillador", "20 Euros", "10 Euros"});
        desde.ventas = 2;
        desde.resultado = {"algo"};
        std::unique_ptr<Juego> juego(abrirJuego(desde));
        const Partida& p = juego->partida();
        QCOMPARE(hijo<QListWidget>(juego.get(), "resultado")->count(), 1);

        // Runs once the game window's handler of the winning press has returned (slots run in
        // the order they were connected): the end window must be up by then, not shown and
        // taken down by a loop nested in the handler. Should such a loop run, the watchdog
        // takes the window down after a while, so the fault fails here instead of hanging.
        bool devuelto = false, arriba = false;
        connect(hijo<Imagen>(juego.get(), "Tendero"), &Imagen::pulsado, this, [&] {
            devuelto = true;
            arriba = juego->yasta() && juego->yasta()->isVisible() && !salida::terminado();
        });
        QTimer guardia;
        guardia.setSingleShot(true);
        connect(&guardia, &QTimer::timeout, this, [&] {
            if (QWidget* m = QApplication::activeModalWidget(); m && !devuelto)
                m->hide();
        });
        guardia.start(3000);
        clic(hijo(juego.get(), "hablar"));
        hijo(juego.get(), qPrintable(foco))->setFocus();
        QCOMPARE(juego->focusWidget(), hijo(juego.get(), qPrintable(foco)));
        clic(hijo(juego.get(), "Tendero"));
        guardia.stop();
        QVERIFY(devuelto);
        QVERIFY(arriba);

        YasTa* y = juego->yasta();
        QVERIFY(y);
        QVERIFY(y->isVisible());
        QCOMPARE(QApplication::activeModalWidget(), y);
        QCOMPARE(y->windowModality(), Qt::ApplicationModal);
        QCOMPARE(y->parentWidget(), juego.get());
        QVERIFY(juego->isVisible());
        QCOMPARE(y->focusWidget(), hijo(y, "Command1"));
        QVERIFY(p.terminado());
        QVERIFY(!salida::terminado());
        // Behind it the game stands still: the command's answer shown, nothing ticking.
        QCOMPARE(QString::fromStdString(p.acciones()), QStringLiteral("Hablar con Tendero"));
        QCOMPARE(hijo<QLabel>(juego.get(), "acciones")->text(),
                 QStringLiteral("Hablar con Tendero"));
        QVERIFY(p.estado().resultado.empty());
        QCOMPARE(hijo<QListWidget>(juego.get(), "resultado")->count(), 0);
        QVERIFY(!p.estado().reloj.algunoActivo());
        QVERIFY(!juego->bombaArmada());
        // The game window takes no input while it is up, nor does time move it.
        clic(hijo(juego.get(), "Mirar"));
        juego->avanzarReloj(1000);
        QCOMPARE(QString::fromStdString(p.acciones()), QStringLiteral("Hablar con Tendero"));
        QCOMPARE(hijo<QLabel>(juego.get(), "acciones")->text(),
                 QStringLiteral("Hablar con Tendero"));

        if (antes) {
            QTest::keyClick(y->windowHandle(), Qt::Key(antes),
                            Qt::AltModifier | Qt::KeyboardModifiers(mods));
            QCoreApplication::processEvents();
            QVERIFY(!salida::terminado());
            QVERIFY(y->isVisible());
            QCOMPARE(QApplication::activeModalWidget(), y);
            QVERIFY(juego->isVisible());
            QVERIFY(!juego->isFullScreen());
        }

        ContadorCierres cierres;
        juego->installEventFilter(&cierres);
        y->installEventFilter(&cierres);
        const int rc = enBucle([&] {
            switch (como) {
            case Raton: clic(hijo(y, "Command1")); break;
            case Tecla:
                QTest::keyClick(y->windowHandle(), Qt::Key(tecla), Qt::KeyboardModifiers(mods));
                break;
            case Cierre: y->close(); break;
            case Herramienta:
                QAccessible::queryAccessibleInterface(hijo(y, "Command1"))
                    ->actionInterface()
                    ->doAction(QAccessibleActionInterface::pressAction());
                break;
            }
        });
        QCOMPARE(rc, 0);
        QVERIFY(salida::terminado());
        QVERIFY(!juego->isVisible());
        QVERIFY(!y->isVisible());
        // Only the close box's own close event; no window closed again by the ending.
        QCOMPARE(cierres.cierres, como == Cierre ? 1 : 0);
        QCOMPARE(QString::fromStdString(p.acciones()), QStringLiteral("Hablar con Tendero"));
    }
};

QTEST_MAIN(TestYasTa)
#include "test_yasta.moc"
