// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Brunzo Producciones
// The title window: its layout, "Jugar" / "Menú" keeping the game, the story box, and ending the
// program from every window.
#include "Ventanas.h"

#include "ventanas/Juego.h"
#include "ventanas/Primero.h"

#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>

using namespace brunzo;
using namespace prueba;

class TestPrimero : public QObject {
    Q_OBJECT
    std::unique_ptr<Programa> programa;
    Primero* primero = nullptr;

    void pulsar(const char* nombre) { clic(hijo(primero, nombre)); }
    Juego* jugar() {
        pulsar("Command1");
        return programa->juego();
    }

  private slots:
    void init() {
        programa = arrancar();
        primero = programa->primero();
        QVERIFY(primero->isVisible());
    }
    void cleanup() { programa.reset(); }

    // The window and every control in one pass: where it stands in pixels, what it says, who
    // takes the focus.
    void disposicion() {
        QCOMPARE(primero->objectName(), QStringLiteral("Primero"));
        QCOMPARE(primero->windowTitle(), QStringLiteral("El Tío Brunzo"));
        QCOMPARE(primero->size(), QSize(401, 299));
        QCOMPARE(primero->minimumSize(), primero->maximumSize()); // cannot be resized
        QVERIFY(!primero->windowIcon().isNull());
        QCOMPARE(primero->focusWidget(), hijo(primero, "Command1"));
        QVERIFY(primero->palette().color(QPalette::Window).lightness() > 200);
        QVERIFY(siguienteConTab(hijo(primero, "Command1")) == hijo(primero, "Command2"));
        QVERIFY(siguienteConTab(hijo(primero, "Command2")) == hijo(primero, "Command3"));

        const struct {
            const char* nombre;
            QRect sitio;
            const char* texto; // nullptr: no text
            bool foco;
        } filas[] = {
            {"Image1", {72, 16, 304, 228}, nullptr, false},
            {"Label1", {184, 248, 185, 33}, "\" EL TÍO BRUNZO \"", false},
            {"Command1", {8, 152, 49, 33}, "Jugar", true},
            {"Command2", {8, 192, 49, 33}, "Historia", true},
            {"Command3", {8, 232, 49, 33}, "Salir", true},
        };
        for (const auto& f : filas) {
            QWidget* w = hijo(primero, f.nombre);
            QVERIFY2(w, f.nombre);
            QVERIFY2(w->geometry() == f.sitio, f.nombre);
            QVERIFY2(w->isVisible(), f.nombre);
            QVERIFY2((w->focusPolicy() != Qt::NoFocus) == f.foco, f.nombre);
            if (f.texto)
                QVERIFY2(w->property("text").toString() == QString::fromUtf8(f.texto), f.nombre);
            if (f.foco)
                QVERIFY2(!w->accessibleName().isEmpty(), f.nombre);
        }
    }

    void jugarMenuJugarGuardaLaPartida() {
        Juego* juego = jugar();
        QVERIFY(juego);
        QVERIFY(!primero->isVisible());
        QVERIFY(juego->isVisible());
        QVERIFY(QTest::qWaitForWindowExposed(juego));
        const Partida& p = juego->partida();
        const Estado& e = p.estado();
        QCOMPARE(e.pantalla, Entero(1));
        QCOMPARE(e.objetos, std::vector<std::string>{"5 Centimos"});

        // A sentence waiting for its second object and a walk under way.
        clic(hijo(juego, "usar"));
        clic(juego, entrada(hijo<QListWidget>(juego, "objetos"), 0));
        clic(juego, {300, 60});
        juego->avanzarReloj(160);
        const std::string acciones = p.acciones();
        const float left = e.prota.left;
        QCOMPARE(QString::fromStdString(acciones), QStringLiteral("Usar 5 Centimos con "));
        QVERIFY(e.reloj.activo(Temporizador::Timer1));

        clic(hijo(juego, "Command6")); // Menú
        QVERIFY(!juego->isVisible());
        QVERIFY(primero->isVisible());
        juego->avanzarReloj(160); // the walk goes on behind the title
        QVERIFY(e.prota.left < left);

        QCOMPARE(jugar(), juego);
        QVERIFY(juego->isVisible());
        QVERIFY(!primero->isVisible());
        QCOMPARE(p.acciones(), acciones);
        QCOMPARE(hijo<QLabel>(juego, "acciones")->text(), QString::fromStdString(acciones));
        QCOMPARE(e.objetos, std::vector<std::string>{"5 Centimos"});
        QCOMPARE(hijo<QListWidget>(juego, "objetos")->count(), 1);
        QCOMPARE(e.pantalla, Entero(1));
        QCOMPARE(e.verbo, Entero(1));
    }

    // "Historia" opens the premise over the title window without holding the click; "OK"
    // takes it away, and it can be opened again.
    void historia() {
        for (int vez = 0; vez < 2; ++vez) {
            pulsar("Command2");
            QPointer<QMessageBox> caja = primero->findChild<QMessageBox*>("Historia");
            QVERIFY(caja);
            QVERIFY(caja->isVisible());
            QCOMPARE(QApplication::activeModalWidget(), caja.data());
            QCOMPARE(caja->windowTitle(), QStringLiteral("Historia"));
            QCOMPARE(caja->icon(), QMessageBox::Warning);
            QCOMPARE(caja->buttons().size(), 1);
            QVERIFY(primero->isVisible());
            const QString texto = caja->text();
            QCOMPARE(texto, Primero::textoHistoria());
            QVERIFY(texto.startsWith(QStringLiteral("Eres ")));
            QVERIFY(texto.endsWith(QStringLiteral("¿Estás preparado para la aventura?.")));

            // The title window takes no click while the box is up.
            pulsar("Command1");
            QVERIFY(!programa->juego());

            clic(caja->button(QMessageBox::Ok));
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QVERIFY(!caja); // closed and gone
            QVERIFY(!QApplication::activeModalWidget());
            QVERIFY(primero->isVisible());
            QVERIFY(!programa->juego());
            QVERIFY(!salida::terminado());
        }
    }

    // Every way out ends the whole program at once: every window hidden, the event loop over,
    // and no window closed a second time by another's close.
    void terminar_data() {
        QTest::addColumn<int>("como");
        QTest::newRow("Salir en el título") << 0;
        QTest::newRow("cerrar el título") << 1;
        QTest::newRow("cerrar el título con el juego detrás") << 2;
        QTest::newRow("Salir en el juego") << 3;
        QTest::newRow("cerrar el juego") << 4;
    }
    void terminar() {
        QFETCH(int, como);
        Juego* juego = nullptr;
        if (como >= 2) {
            juego = jugar();
            clic(hijo(juego, "usar"));
            clic(juego, {300, 60}); // a walk under way: Timer1 runs
            if (como == 2)
                clic(hijo(juego, "Command6"));
        }
        ContadorCierres cierres;
        primero->installEventFilter(&cierres);
        if (juego)
            juego->installEventFilter(&cierres);
        const int rc = enBucle([&] {
            switch (como) {
            case 0: pulsar("Command3"); break;
            case 1:
            case 2: primero->close(); break;
            case 3: clic(hijo(juego, "Command2")); break;
            case 4: juego->close(); break;
            }
        });
        QCOMPARE(rc, 0);
        QVERIFY(salida::terminado());
        QCOMPARE(cierres.cierres, (como == 1 || como == 2 || como == 4) ? 1 : 0);
        QVERIFY(!primero->isVisible());
        if (juego) {
            QVERIFY(!juego->isVisible());
            QVERIFY(!juego->bombaArmada());
            // No handler runs any more: clicks and ticks change nothing.
            const std::string antes = juego->partida().acciones();
            const float left = juego->partida().estado().prota.left;
            juego->avanzarReloj(1000);
            QCOMPARE(juego->partida().estado().prota.left, left);
            clic(hijo(juego, "Mirar"));
            QCOMPARE(juego->partida().acciones(), antes);
        }
        pulsar("Command1");
        QCOMPARE(programa->juego(), juego);
    }
};

QTEST_MAIN(TestPrimero)
#include "test_primero.moc"
