// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Brunzo Producciones
// The keys of every window: Ctrl + Q ends the program as "Salir" does, F1 shows the list of keys
// in a box over the window; and each window is a window to assistive tools.
#include "Ventanas.h"
#include "guion/Teclas.h"

#include "guion/Ayuda.h"
#include "ventanas/Juego.h"
#include "ventanas/Primero.h"
#include "ventanas/marco/Salida.h"
#include "ventanas/YasTa.h"
#include "ventanas/acceso/Atajos.h"

#include <QAccessible>
#include <QKeySequence>
#include <QMessageBox>
#include <QTextDocument>
#include <QPointer>

#include <memory>
#include <set>

using namespace brunzo;
using namespace prueba;

namespace {

// Where the keys go in a row of the tables.
enum Donde { Titulo, Historia, EnJuego, Fin };

} // namespace

class TestAtajos : public QObject {
    Q_OBJECT
    std::unique_ptr<Programa> programa;
    Primero* primero = nullptr;
    std::unique_ptr<YasTa> fin_;

    // The window of the row on screen, with the keyboard; the window that gets the keys.
    QWidget* abrir(Donde donde) {
        programa = arrancar();
        primero = programa->primero();
        switch (donde) {
        case Titulo: return primero;
        case Historia: {
            clic(hijo(primero, "Command2"));
            return primero->findChild<QMessageBox*>(QStringLiteral("Historia"));
        }
        case EnJuego: return jugar(*programa);
        case Fin:
            fin_ = std::make_unique<YasTa>();
            fin_->show();
            if (!QTest::qWaitForWindowActive(fin_.get()))
                return nullptr;
            return fin_.get();
        }
        return nullptr;
    }

    static void filas() {
        QTest::addColumn<int>("donde");
        QTest::newRow("título") << int(Titulo);
        QTest::newRow("historia") << int(Historia);
        QTest::newRow("juego") << int(EnJuego);
        QTest::newRow("fin") << int(Fin);
    }

  private slots:
    // The keys bound and the keys told (F1's box, --help; the README and the manual are held to
    // the same list) are the same: each row of the bindings is told by a row of the list, whose
    // first cell names its key, and each row of the list tells of at least one binding.
    void atadasYContadas() {
        std::set<std::size_t> contadas;
        const std::array<int, 5> verbos = Atajos::letrasDeVerbos();
        for (const Atajos::Atajo& a : Atajos::tabla()) {
            const std::size_t f = Atajos::filaDeLaLista(a);
            QVERIFY(f < textos::teclas::filas.size());
            contadas.insert(f);
            // A letter, function key or digit is named as it is; the others by their own words.
            const QString nombre = QKeySequence(a.tecla).toString();
            const QString celda = QString::fromUtf8(textos::teclas::filas[f].teclas.data(),
                                                    qsizetype(textos::teclas::filas[f].teclas.size()));
            const bool sencilla = nombre.size() == 1 || nombre.startsWith(QLatin1Char('F'));
            const bool verboDeOtraLengua =
                a.hacer == Atajos::Hacer::Verbo && !std::count(verbos.begin(), verbos.end(), a.tecla);
            if (sencilla && !verboDeOtraLengua && a.tecla != Qt::Key_Equal)
                QVERIFY2(celda.contains(nombre), qPrintable(nombre + QStringLiteral(" in ") + celda));
        }
        QCOMPARE(contadas.size(), textos::teclas::filas.size());
    }

    void cleanup() {
        fin_.reset();
        programa.reset();
        primero = nullptr;
    }

    // Ctrl + Q: the whole program ends at once, whichever window has the keys; Q alone is no
    // way out.
    void ctrlQ_data() { filas(); }
    void ctrlQ() {
        QFETCH(int, donde);
        QWidget* ventana = abrir(Donde(donde));
        QVERIFY(ventana);
        QTest::keyClick(ventana->windowHandle(), Qt::Key_Q);
        QVERIFY(!salida::terminado());
        const int rc = enBucle(
            [&] { QTest::keyClick(ventana->windowHandle(), Qt::Key_Q, Qt::ControlModifier); });
        QCOMPARE(rc, 0);
        QVERIFY(salida::terminado());
        for (QWidget* w : QApplication::topLevelWidgets())
            QVERIFY2(!w->isVisible(), qPrintable(w->objectName()));
    }

    // F1: the keys, as --help lists them (in lines of the box's own), in a box over the window that
    // takes the input until it is closed; F1 again does not open a second one; the box goes when
    // closed.
    void f1_data() { filas(); }
    void f1() {
        QFETCH(int, donde);
        QWidget* ventana = abrir(Donde(donde));
        QVERIFY(ventana);
        QTest::keyClick(ventana->windowHandle(), Qt::Key_F1);
        QPointer<QMessageBox> caja = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        QVERIFY(caja);
        QCOMPARE(caja->objectName(), QStringLiteral("Teclas"));
        QCOMPARE(caja->parentWidget(), ventana);
        QCOMPARE(caja->windowTitle(), QStringLiteral("Teclas"));
        // The mouse's steps, then every key of the one table with what it does, as a list.
        QTextDocument documento;
        documento.setHtml(caja->text());
        const QString teclas = documento.toPlainText();
        QVERIFY(teclas.startsWith(QStringLiteral("Con el ratón:")));
        const auto de = [](std::string_view s) {
            return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
        };
        for (std::string_view paso : textos::teclas::pasosDelRaton)
            QVERIFY2(teclas.contains(de(paso)), paso.data());
        for (const textos::teclas::Fila& f : textos::teclas::filas) {
            QVERIFY2(teclas.contains(de(f.teclas) + QLatin1Char('\n')) ||
                         teclas.contains(de(f.teclas) + QLatin1Char('\t')),
                     f.teclas.data());
            QVERIFY2(teclas.contains(de(f.que)), f.que.data());
        }
        QVERIFY(QTest::qWaitForWindowActive(caja));
        QTest::keyClick(caja->windowHandle(), Qt::Key_F1);
        QCOMPARE(ventana->findChildren<QMessageBox*>(QStringLiteral("Teclas")).size(), 1);
        QTest::keyClick(caja->windowHandle(), Qt::Key_Escape);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!caja);
        QVERIFY(ventana->isVisible());
        QVERIFY(!salida::terminado());
    }

    // The three windows are windows to a screen reader (the end window a dialog, as it is one),
    // so it names what kind of thing has come up.
    void papeles() {
        programa = arrancar();
        primero = programa->primero();
        QCOMPARE(QAccessible::queryAccessibleInterface(primero)->role(), QAccessible::Window);
        Juego* juego = jugar(*programa);
        QVERIFY(juego);
        QCOMPARE(QAccessible::queryAccessibleInterface(juego)->role(), QAccessible::Window);
        YasTa fin;
        QCOMPARE(QAccessible::queryAccessibleInterface(&fin)->role(), QAccessible::Dialog);
    }
};

QTEST_MAIN(TestAtajos)
#include "test_atajos.moc"
