// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Brunzo Producciones
// The first two scenes played as a player would: verbs, inventory entries, things of the scene
// and the dog, all by real clicks (and one arrow key) through the game window.
#include "Ventanas.h"

#include "ventanas/Imagen.h"
#include "ventanas/Juego.h"
#include "ventanas/Primero.h"

#include <QLabel>
#include <QListWidget>

using namespace brunzo;
using namespace prueba;

class TestJugar : public QObject {
    Q_OBJECT
    Primero* primero = nullptr;
    Juego* juego = nullptr;

    QListWidget* objetos() { return hijo<QListWidget>(juego, "objetos"); }
    QString acciones() { return hijo<QLabel>(juego, "acciones")->text(); }
    QStringList lista(const char* nombre) { return filas(juego, nombre); }
    Imagen* imagen(const char* nombre) { return hijo<Imagen>(juego, nombre); }
    bool muestra(const Dibujo d, const char* nombre) {
        return imagen(nombre)->dibujo().cacheKey() == juego->pixmap(d).cacheKey();
    }

    void verbo(const char* boton) { clic(hijo(juego, boton)); }
    // A click on the scene at (x, y) twips of the scene area; false if something covers it.
    bool escena(int x, int y) {
        const QPoint p = enVentana(imagen("Image1"), {x / 15, y / 15});
        if (juego->childAt(p) != imagen("Image1"))
            return false;
        clic(juego, p);
        return true;
    }
    bool item(const QString& nombre) {
        const auto hallados = objetos()->findItems(nombre, Qt::MatchExactly);
        if (hallados.size() != 1)
            return false;
        clic(juego, entrada(objetos(), objetos()->row(hallados.first())));
        return true;
    }
    bool perro() {
        Imagen* p = imagen("Perro");
        const QPoint donde = enVentana(p, {28, 40});
        if (!p->isVisible() || juego->childAt(donde) != p)
            return false;
        clic(juego, donde);
        return true;
    }

  private slots:
    void initTestCase() { Juego::usarRelojDePrueba(true); }

    void escenasUnoYDos() {
        primero = arrancar();
        juego = jugar(primero);
        QVERIFY(juego);
        const Partida& p = juego->partida();

        verbo("Mirar");
        QVERIFY(item("5 Centimos"));
        QCOMPARE(acciones(), QStringLiteral("Mirar 5 Centimos"));
        QCOMPARE(lista("resultado"),
                 QStringList{"Es todo el dinero que tengo para pasar el mes..."});

        verbo("Mirar");
        QVERIFY(escena(1500, 2000));
        QCOMPARE(lista("resultado"), QStringList{"Esta farola está muy doblada..."});

        // Into the alley: the dog appears, standing.
        verbo("abrir");
        QVERIFY(escena(8600, 2000));
        QCOMPARE(acciones(), QStringLiteral("Ir a Callejon"));
        QCOMPARE(p.pantalla, Entero(2));
        QVERIFY(muestra(Dibujo::Dos, "Image1"));
        QVERIFY(imagen("Perro")->isVisible());
        QVERIFY(muestra(Dibujo::Chucho1, "Perro"));
        QCOMPARE(imagen("Image3")->pos(), QPoint(56, 135)); // 840 / 15, 2020 / 15
        QVERIFY(lista("resultado").isEmpty());

        verbo("Mirar");
        QVERIFY(escena(2800, 2400));
        QCOMPARE(acciones(), QStringLiteral("Mirar Contenedor"));
        QCOMPARE(lista("objetos"), (QStringList{"5 Centimos", "Destornillador"}));

        verbo("coger");
        QVERIFY(escena(2200, 1800));
        QCOMPARE(lista("objetos"), (QStringList{"5 Centimos", "Destornillador", "Vaso"}));
        QCOMPARE(lista("resultado").last(), QStringLiteral("Bien, más vale algo que nada."));

        // One arrow key in the inventory: from "5 Centimos" down to the next entry.
        verbo("Mirar");
        QCOMPARE(objetos()->currentRow(), 0);
        objetos()->setFocus();
        QTest::keyClick(juego->windowHandle(), Qt::Key_Down);
        QCOMPARE(acciones(), QStringLiteral("Mirar Destornillador"));
        QCOMPARE(lista("resultado").size(), 1);

        // The dog is not peeing yet.
        verbo("usar");
        QVERIFY(item("Vaso"));
        QCOMPARE(acciones(), QStringLiteral("Usar Vaso con "));
        QVERIFY(perro());
        QCOMPARE(acciones(), QStringLiteral("Usar Vaso con Chucho Asqueroso"));
        QCOMPARE(lista("resultado"), QStringList{"Ahora no está meando..."});
        QCOMPARE(p.destinoX, Entero(5400));

        // Walk away from the dog, so as not to stand in front of it, and wait until it pees.
        QVERIFY(escena(4000, 3900));
        juego->avanzarReloj(11000);
        QVERIFY(muestra(Dibujo::Chucho2, "Perro"));
        QVERIFY(muestra(Dibujo::Prota1, "Image3"));
        QCOMPARE(imagen("Image3")->x(), static_cast<int>(std::lround(p.prota.left / 15.0f)));
        verbo("usar");
        QVERIFY(item("Vaso"));
        QVERIFY(perro());
        QCOMPARE(lista("objetos"), (QStringList{"5 Centimos", "Destornillador", "Vaso Meao"}));

        // Back to the street for the screw.
        verbo("abrir");
        QVERIFY(escena(400, 2000));
        QCOMPARE(p.pantalla, Entero(1));
        QVERIFY(!imagen("Perro")->isVisible());
        QVERIFY(muestra(Dibujo::Uno, "Image1"));
        QVERIFY(muestra(Dibujo::Prota3, "Image3"));
        QCOMPARE(imagen("Image3")->pos(), QPoint(405, 121));
        verbo("usar");
        QVERIFY(item("Destornillador"));
        QVERIFY(escena(1500, 2000));
        QCOMPARE(acciones(), QStringLiteral("Usar Destornillador con Farola"));
        QCOMPARE(lista("objetos"),
                 (QStringList{"5 Centimos", "Destornillador", "Vaso Meao", "Tornillo"}));
        verbo("usar");
        QVERIFY(item("Destornillador"));
        QVERIFY(escena(1500, 2000));
        QCOMPARE(lista("resultado"),
                 QStringList{"Si saco otro tornillo, se cae la farola, ¡seguro!."});

        // "Farola" ends a sentence by itself.
        verbo("usar");
        QVERIFY(escena(1500, 2000));
        QCOMPARE(acciones(), QStringLiteral("Usar Farola"));
        QCOMPARE(lista("resultado").size(), 1);

        // Through the alley on to the bar.
        verbo("abrir");
        QVERIFY(escena(8600, 2000));
        verbo("abrir");
        QVERIFY(escena(8400, 3000));
        QCOMPARE(acciones(), QStringLiteral("Ir a Edificios"));
        QCOMPARE(p.pantalla, Entero(3));
        QVERIFY(imagen("OtroTio")->isVisible());
        QVERIFY(!imagen("Perro")->isVisible());
        QVERIFY(muestra(Dibujo::Tres, "Image1"));
        delete primero;
    }
};

QTEST_MAIN(TestJugar)
#include "test_jugar.moc"
