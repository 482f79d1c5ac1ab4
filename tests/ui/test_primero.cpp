// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Brunzo Producciones
// The title window: its layout, "Jugar" / "Menú" keeping the game, the story box, and ending the
// program from every window.
#include "Ventanas.h"
#include "ventanas/Estilo.h"

#include "ventanas/Juego.h"
#include "ventanas/Primero.h"

#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>

using namespace brunzo;
using namespace prueba;

class TestPrimero : public QObject {
    Q_OBJECT
    Primero* primero = nullptr;

    void pulsar(const char* nombre) { clic(hijo(primero, nombre)); }
    Juego* jugar() {
        pulsar("Command1");
        return primero->juego();
    }

  private slots:
    void initTestCase() { Juego::usarRelojDePrueba(true); }
    void init() {
        primero = arrancar();
        QVERIFY(primero->isVisible());
    }
    void cleanup() { delete primero; }

    void ventana() {
        QCOMPARE(primero->objectName(), QStringLiteral("Primero"));
        QCOMPARE(primero->windowTitle(), QStringLiteral("El Tío Brunzo"));
        QCOMPARE(primero->size(), QSize(401, 299));
        QCOMPARE(primero->minimumSize(), primero->maximumSize()); // cannot be resized
        QVERIFY(!primero->windowIcon().isNull());
        QCOMPARE(primero->focusWidget(), hijo(primero, "Command1"));
        QVERIFY(primero->palette().color(QPalette::Window).lightness() > 200);
        QVERIFY(siguienteConTab(hijo(primero, "Command1")) == hijo(primero, "Command2"));
        QVERIFY(siguienteConTab(hijo(primero, "Command2")) == hijo(primero, "Command3"));
    }

    // Every control where the layout table puts it.
    void controles_data() {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<bool>("foco");
        QTest::newRow("Command1") << "Jugar" << true;
        QTest::newRow("Label1") << "\" EL TÍO BRUNZO \"" << false;
        QTest::newRow("Command2") << "Historia" << true;
        QTest::newRow("Command3") << "Salir" << true;
        QTest::newRow("Image1") << QString() << false;
    }
    void controles() {
        QFETCH(QString, texto);
        QFETCH(bool, foco);
        QWidget* w = hijo(primero, QTest::currentDataTag());
        QVERIFY(w);
        QCOMPARE(w->geometry(), estilo::enPixeles(disposicion::sitio(disposicion::controlesPrimero,
                                                                     QTest::currentDataTag())));
        QVERIFY(w->isVisible());
        QCOMPARE(w->focusPolicy() != Qt::NoFocus, foco);
        if (!texto.isNull())
            QCOMPARE(w->property("text").toString(), texto);
        if (foco)
            QVERIFY(!w->accessibleName().isEmpty());
    }

    void jugarMenuJugarGuardaLaPartida() {
        Juego* juego = jugar();
        QVERIFY(juego);
        QVERIFY(!primero->isVisible());
        QVERIFY(juego->isVisible());
        QVERIFY(QTest::qWaitForWindowExposed(juego));
        const Partida& p = juego->partida();
        QCOMPARE(p.pantalla, Entero(1));
        QCOMPARE(p.objetos, std::vector<std::string>{"5 Centimos"});

        // A sentence waiting for its second object and a walk under way.
        clic(hijo(juego, "usar"));
        clic(juego, entrada(hijo<QListWidget>(juego, "objetos"), 0));
        clic(juego, {300, 60});
        juego->avanzarReloj(160);
        const std::string acciones = p.acciones;
        const float left = p.prota.left;
        QCOMPARE(QString::fromStdString(acciones), QStringLiteral("Usar 5 Centimos con "));
        QVERIFY(p.reloj.activo(Temporizador::Timer1));

        clic(hijo(juego, "Command6")); // Menú
        QVERIFY(!juego->isVisible());
        QVERIFY(primero->isVisible());
        juego->avanzarReloj(160); // the walk goes on behind the title
        QVERIFY(p.prota.left < left);

        QCOMPARE(jugar(), juego);
        QVERIFY(juego->isVisible());
        QVERIFY(!primero->isVisible());
        QCOMPARE(p.acciones, acciones);
        QCOMPARE(hijo<QLabel>(juego, "acciones")->text(), QString::fromStdString(acciones));
        QCOMPARE(p.objetos, std::vector<std::string>{"5 Centimos"});
        QCOMPARE(hijo<QListWidget>(juego, "objetos")->count(), 1);
        QCOMPARE(p.pantalla, Entero(1));
        QCOMPARE(p.verbo, Entero(1));
    }

    void historia() {
        for (int vez = 0; vez < 2; ++vez) {
            QString texto, titulo;
            QMessageBox::Icon icono = QMessageBox::NoIcon;
            int botones = 0;
            bool detras = false;
            QTimer::singleShot(0, this, [&] {
                auto* caja = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                if (!caja)
                    return;
                texto = caja->text();
                titulo = caja->windowTitle();
                icono = caja->icon();
                botones = static_cast<int>(caja->buttons().size());
                detras = primero->isVisible();
                caja->button(QMessageBox::Ok)->click();
            });
            pulsar("Command2");
            QCOMPARE(titulo, QStringLiteral("Historia"));
            QCOMPARE(icono, QMessageBox::Warning);
            QCOMPARE(botones, 1);
            QVERIFY(detras);
            QCOMPARE(texto, Primero::textoHistoria());
            QVERIFY(texto.startsWith(QStringLiteral("Eres ")));
            QVERIFY(texto.endsWith(QStringLiteral("¿Estás preparado para la aventura?.")));
            QVERIFY(primero->isVisible());
            QVERIFY(!primero->juego());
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
            const std::string antes = juego->partida().acciones;
            const float left = juego->partida().prota.left;
            juego->avanzarReloj(1000);
            QCOMPARE(juego->partida().prota.left, left);
            clic(hijo(juego, "Mirar"));
            QCOMPARE(juego->partida().acciones, antes);
        }
        pulsar("Command1");
        QCOMPARE(primero->juego(), juego);
    }
};

QTEST_MAIN(TestPrimero)
#include "test_primero.moc"
