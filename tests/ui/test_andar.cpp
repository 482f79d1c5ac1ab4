// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Brunzo Producciones
// A click on the scene walks the sprite widget there, frame by frame, as the clock is driven.
#include "Ventanas.h"

#include "ventanas/Imagen.h"
#include "ventanas/Juego.h"
#include "ventanas/Primero.h"

#include <cmath>

using namespace brunzo;
using namespace prueba;

class TestAndar : public QObject {
    Q_OBJECT
    Primero* primero = nullptr;
    Juego* juego = nullptr;

  private slots:
    void initTestCase() { Juego::usarRelojDePrueba(true); }
    void init() {
        primero = arrancar();
        juego = jugar(primero);
        QVERIFY(juego);
    }
    void cleanup() { delete primero; }

    // Click x in window pixels; where the sprite's left edge ends, in twips, and how it stands.
    void andar_data() {
        QTest::addColumn<int>("clicX");
        QTest::addColumn<int>("finTwips");
        QTest::addColumn<int>("paso");   // the stride frame seen on the way
        QTest::addColumn<int>("quieto"); // the standing frame at the end
        // Scene x = (200 - 8) * 15 = 2880: from 6080 left in steps of 30, the first at or
        // below 2880 is 2870.
        QTest::newRow("a la izquierda")
            << 200 << 2870 << int(Dibujo::Prota4) << int(Dibujo::Prota3);
        // Scene x = 8880: stopped at the scene's right limit.
        QTest::newRow("hasta el límite derecho")
            << 600 << 7500 << int(Dibujo::Prota2) << int(Dibujo::Prota1);
        // Scene x = 0 at the very border: stopped at the left limit.
        QTest::newRow("hasta el límite izquierdo")
            << 8 << 600 << int(Dibujo::Prota4) << int(Dibujo::Prota3);
    }
    void andar() {
        QFETCH(int, clicX);
        QFETCH(int, finTwips);
        QFETCH(int, paso);
        QFETCH(int, quieto);
        auto* sprite = hijo<Imagen>(juego, "Image3");
        const QPoint inicio = sprite->pos();
        QCOMPARE(inicio, QPoint(405, 121)); // 6080 / 15, 1820 / 15
        clic(juego, {clicX, 150});
        QVERIFY(!sprite->geometry().contains(QPoint(clicX, 150)));

        bool vistoElPaso = false;
        int antes = sprite->x();
        for (int t = 0; t < 6000 && juego->partida().reloj.activo(Temporizador::Timer1); t += 16) {
            juego->avanzarReloj(16);
            vistoElPaso |=
                sprite->dibujo().cacheKey() == juego->pixmap(static_cast<Dibujo>(paso)).cacheKey();
            QVERIFY(std::abs(sprite->x() - antes) <= 2 ||
                    sprite->x() == finTwips / 15); // 2 px a tick
            antes = sprite->x();
        }
        QVERIFY(!juego->partida().reloj.activo(Temporizador::Timer1));
        QVERIFY(vistoElPaso);
        QCOMPARE(sprite->pos(), QPoint(static_cast<int>(std::lround(finTwips / 15.0)), inicio.y()));
        QCOMPARE(sprite->dibujo().cacheKey(),
                 juego->pixmap(static_cast<Dibujo>(quieto)).cacheKey());
        QCOMPARE(sprite->size(), QSize(60, 130));
        juego->avanzarReloj(1000); // nothing moves any more
        QCOMPARE(sprite->x(), static_cast<int>(std::lround(finTwips / 15.0)));
    }
};

QTEST_MAIN(TestAndar)
#include "test_andar.moc"
