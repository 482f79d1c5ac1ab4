// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Brunzo Producciones
// The list box: a handler of its click may refill the very list that told it, by mouse or by
// keyboard, and the list comes out of it showing the new entries, with nothing highlighted that
// was not chosen.
#include "Ventanas.h"

#include "ventanas/marco/Lista.h"

#include <QItemSelectionModel>

using namespace brunzo;
using namespace prueba;

namespace {

std::vector<QString> filasDe(const QStringList& l) { return {l.begin(), l.end()}; }

} // namespace

class TestLista : public QObject {
    Q_OBJECT

  private slots:
    // The handler takes the chosen entry away: afterwards only what was chosen since may be
    // highlighted.
    void rellenarAlElegir_data() {
        QTest::addColumn<int>("caso");
        QTest::addColumn<QStringList>("despues");
        QTest::addColumn<QStringList>("elegidas");
        const QStringList sinDos{"uno", "tres", "cuatro"};
        QTest::newRow("clic en una entrada") << 0 << sinDos << QStringList{"dos"};
        QTest::newRow("clic en la entrada elegida") << 1 << sinDos << QStringList{"dos"};
        QTest::newRow("clic con el botón derecho") << 2 << sinDos << QStringList{"dos"};
        QTest::newRow("doble clic: dos clics") << 3 << sinDos << QStringList{"dos", "tres"};
        // The arrows only highlight (with none chosen they start from the end); Enter chooses.
        QTest::newRow("flecha abajo e Intro") << 4 << QStringList{"uno", "dos"} << QStringList{"tres"};
        QTest::newRow("la lista se vacía") << 0 << QStringList{} << QStringList{"dos"};
        QTest::newRow("más entradas")
            << 0 << QStringList{"a", "b", "c", "d", "e", "f", "g"} << QStringList{"dos"};
    }
    void rellenarAlElegir() {
        QFETCH(int, caso);
        QFETCH(QStringList, despues);
        QFETCH(QStringList, elegidas);
        QWidget ventana;
        ventana.resize(200, 200);
        auto* lista = new Lista(&ventana);
        lista->setObjectName(QStringLiteral("lista"));
        lista->setGeometry(10, 10, 150, 150);
        lista->setFilas({"uno", "dos", "tres"});
        ventana.show();
        QVERIFY(QTest::qWaitForWindowExposed(&ventana));
        if (caso == 1) {
            clic(&ventana, entrada(lista, 1));
            QCOMPARE(lista->currentRow(), 1);
        }

        QStringList avisos;
        connect(lista, &Lista::elegida, this, [&](int fila) {
            avisos << lista->item(fila)->text();
            lista->setFilas(filasDe(despues));
        });
        const QPoint dos = entrada(lista, 1);
        switch (caso) {
        case 0:
        case 1: clic(&ventana, dos); break;
        case 2: clic(&ventana, dos, Qt::RightButton); break;
        case 3: QTest::mouseDClick(ventana.windowHandle(), Qt::LeftButton, {}, dos); break;
        case 4:
            lista->setFocus();
            QTest::keyClick(ventana.windowHandle(), Qt::Key_Down);
            QCOMPARE(avisos, QStringList());
            QCOMPARE(lista->currentRow(), 2);
            QTest::keyClick(ventana.windowHandle(), Qt::Key_Return);
            break;
        }
        QCOMPARE(avisos, elegidas);
        QCOMPARE(filas(&ventana, "lista"), despues);
        const int queda = static_cast<int>(despues.indexOf(elegidas.last()));
        QCOMPARE(lista->currentRow(), queda);
        QCOMPARE(lista->selectedItems().size(), queda < 0 ? 0 : 1);

        // The new entries answer clicks as any others.
        if (!despues.isEmpty()) {
            avisos.clear();
            clic(&ventana, entrada(lista, 0));
            QCOMPARE(avisos, QStringList{despues.first()});
        }
    }

    // An entry selected from outside any event of the list, as an assistive tool selects one:
    // told once, and a handler that refills the list leaves it showing the new entries.
    void rellenarFueraDeUnEvento() {
        QWidget ventana;
        auto* lista = new Lista(&ventana);
        lista->setObjectName(QStringLiteral("lista"));
        lista->setFilas({"uno", "dos", "tres"});
        ventana.show();
        QVERIFY(QTest::qWaitForWindowExposed(&ventana));
        QStringList avisos;
        connect(lista, &Lista::elegida, this, [&](int fila) {
            avisos << lista->item(fila)->text();
            lista->setFilas({"cuatro"});
        });
        lista->selectionModel()->select(lista->model()->index(2, 0),
                                        QItemSelectionModel::ClearAndSelect);
        QCoreApplication::processEvents();
        QCOMPARE(avisos, QStringList{"tres"});
        QCOMPARE(filas(&ventana, "lista"), QStringList{"cuatro"});
        QCOMPARE(lista->currentRow(), -1);
    }
};

QTEST_MAIN(TestLista)
#include "test_lista.moc"
