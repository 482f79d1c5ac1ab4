// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Brunzo Producciones
// The end window: layout, its text fitting its label, and that it holds the input and ends the
// program whichever way it is left.
#include "Ventanas.h"
#include "guion/Interprete.h"
#include "ventanas/Estilo.h"

#include "guion/Nombres.h"
#include "ventanas/Juego.h"
#include "ventanas/Primero.h"
#include "ventanas/YasTa.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>

using namespace brunzo;
using namespace prueba;

class TestYasTa : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() { Juego::usarRelojDePrueba(true); }
    void init() { salida::reiniciar(); }

    void ventana() {
        YasTa y;
        QCOMPARE(y.objectName(), QStringLiteral("YasTa"));
        QCOMPARE(y.windowTitle(), QStringLiteral("Fin del Juego"));
        QCOMPARE(y.size(), QSize(433, 139));
        QVERIFY(y.minimumSize() != y.maximumSize());
        QVERIFY(!y.windowIcon().isNull());
        QCOMPARE(y.windowModality(), Qt::ApplicationModal);
        QCOMPARE(y.focusWidget(), hijo(&y, "Command1"));
        QVERIFY(y.palette().color(QPalette::Window).lightness() > 200);
    }

    void controles_data() {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<int>("px");
        QTest::newRow("Command1") << "Fin" << 11;
        QTest::newRow("Label3") << "FIN" << 16;
        QTest::newRow("Label2") << YasTa::textoFinal() << 11;
        QTest::newRow("Label1") << "¡Enhorabuena!. Te has pasado el juego" << 16;
        QTest::newRow("Image1") << QString() << 0;
    }
    void controles() {
        QFETCH(QString, texto);
        QFETCH(int, px);
        YasTa y;
        QWidget* w = hijo(&y, QTest::currentDataTag());
        QVERIFY(w);
        QCOMPARE(w->geometry(), estilo::enPixeles(disposicion::sitio(disposicion::controlesYasta,
                                                                     QTest::currentDataTag())));
        if (!texto.isNull())
            QCOMPARE(w->property("text").toString(), texto);
        if (px)
            QCOMPARE(w->font().pixelSize(), px);
        // Only the button takes the focus.
        QCOMPARE(w->focusPolicy() != Qt::NoFocus, w->inherits("QPushButton"));
    }

    void textoFinal() {
        YasTa y;
        auto* label = hijo<QLabel>(&y, "Label2");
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

    // The winning command opens the end window modally over the game; every way out of it
    // ends the program and the game never goes on.
    void fin_data() {
        QTest::addColumn<int>("como");
        QTest::newRow("Fin") << 0;
        QTest::newRow("espacio") << 1;
        QTest::newRow("cerrar") << 2;
        QTest::newRow("escape") << 3;
    }
    void fin() {
        QFETCH(int, como);
        Primero primero;
        primero.show();
        clic(hijo(&primero, "Command1"));
        Juego* juego = primero.juego();
        QVERIFY(QTest::qWaitForWindowExposed(juego));
        Partida& p = juego->partida();
        cambiarPantalla(p, 7, 120, 1340, Dibujo::Prota1);
        p.ventas = 2;
        p.resultado = {"algo"};
        juego->avanzarReloj(0);

        ContadorCierres cierres;
        juego->installEventFilter(&cierres);
        primero.installEventFilter(&cierres);
        bool modal = false, delante = false, foco = false, bloqueado = false, quieto = false;
        // Runs inside the end window's modal loop.
        std::function<void()> dentro = [&] {
            YasTa* y = juego->yasta();
            if (!y || !y->isVisible()) { // not open yet: look again on the next turn of the loop
                QTimer::singleShot(0, dentro);
                return;
            }
            modal = QApplication::activeModalWidget() == y &&
                    y->windowModality() == Qt::ApplicationModal;
            delante = y->isVisible() && juego->isVisible() && y->parentWidget() == juego;
            foco = y->focusWidget() == hijo(y, "Command1");
            quieto = p.resultado.empty() && !p.reloj.algunoActivo() &&
                     hijo<QListWidget>(juego, "resultado")->count() == 0;
            clic(hijo(juego, "Mirar"));
            bloqueado = p.acciones == "Hablar con Tendero";
            switch (como) {
            case 0: clic(hijo(y, "Command1")); break;
            case 1: QTest::keyClick(y->windowHandle(), Qt::Key_Space); break;
            case 2: y->close(); break;
            case 3: QTest::keyClick(y->windowHandle(), Qt::Key_Escape); break;
            }
        };
        const int rc = enBucle([&] {
            QTimer::singleShot(0, dentro);
            clic(hijo(juego, "hablar"));
            clic(hijo(juego, "Tendero"));
        });
        QCOMPARE(rc, 0);
        QVERIFY(modal);
        QVERIFY(delante);
        QVERIFY(foco);
        QVERIFY(quieto);
        QVERIFY(bloqueado);
        QVERIFY(salida::terminado());
        QVERIFY(!juego->isVisible());
        QVERIFY(!juego->yasta()->isVisible());
        QVERIFY(!primero.isVisible());
        QCOMPARE(cierres.cierres, 0);
        QCOMPARE(QString::fromStdString(p.acciones), QStringLiteral("Hablar con Tendero"));
    }
};

QTEST_MAIN(TestYasTa)
#include "test_yasta.moc"
