// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Brunzo Producciones
// Work in the background: a helper thread that the system refuses leaves the work to the
// calling thread and the game goes on; the game window's pictures, painted while the title
// window is shown, are exactly the ones it would have painted itself, also when "Jugar" comes
// before they are done.
#include "Ventanas.h"

#include "ventanas/arte/Cuadros.h"
#include "ventanas/arte/Dibujos.h"
#include "ventanas/Primero.h"
#include "ventanas/marco/Salida.h"
#include "ventanas/arte/Tarea.h"

#include <QLabel>
#include <QListWidget>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <stdexcept>
#include <system_error>

using namespace brunzo;
using namespace prueba;

namespace {

std::atomic<int> negados{0};

// A process out of threads: std::thread throws this when the system says no.
std::thread sinHilo(std::function<void()>) {
    ++negados;
    throw std::system_error(std::make_error_code(std::errc::resource_unavailable_try_again));
}

// A gate for the helper thread: it stops at its first picture until the GUI thread, once the
// test has opened the way, asks for memory of its own. A long wait lets it through anyway, so a
// failing test ends instead of hanging.
struct Puerta {
    std::mutex m;
    std::condition_variable cv;
    std::thread::id gui;
    bool armada = false;
    bool abierta = false;
    std::atomic<int> esperando{0};
    bool esperabaAlAbrir = false;
};
Puerta puerta;

QImage conPuerta(QSize fisico, QImage::Format formato) {
    std::unique_lock<std::mutex> l(puerta.m);
    if (std::this_thread::get_id() == puerta.gui) {
        if (puerta.armada && !puerta.abierta) {
            puerta.abierta = true;
            puerta.esperabaAlAbrir = puerta.esperando > 0;
            puerta.cv.notify_all();
        }
    } else {
        ++puerta.esperando;
        puerta.cv.wait_for(l, std::chrono::seconds(30), [] { return puerta.abierta; });
        --puerta.esperando;
    }
    l.unlock();
    return QImage(fisico, formato);
}

// Every picture of two game windows, side by side: the same pixels at the same pixel ratio.
QString diferencia(Juego& a, Juego& b) {
    for (int i = 0; i < NumeroDeDibujos; ++i) {
        const auto d = static_cast<Dibujo>(i);
        const QPixmap& x = a.pixmap(d);
        const QPixmap& y = b.pixmap(d);
        if (x.isNull() != y.isNull() || x.devicePixelRatio() != y.devicePixelRatio() ||
            x.toImage() != y.toImage())
            return QStringLiteral("picture %1 differs").arg(i);
    }
    return {};
}

// The program as it starts, painting the game window's pictures ahead itself while the title
// window shows: that painting is what these tests are about, so not the shared one.
std::unique_ptr<Programa> arrancarPintando() { return arrancar(ajustes, nullptr); }

} // namespace

class TestSegundoPlano : public QObject {
    Q_OBJECT

  private slots:
    void cleanup() {
        Tarea::usarArranque(nullptr);
        usarMemoria(nullptr);
    }

    // With or without a helper, the work is done exactly once, before esperar() returns, and
    // what it throws comes out of esperar().
    void tarea_data() {
        QTest::addColumn<bool>("hilos");
        QTest::addColumn<bool>("falla");
        QTest::newRow("con hilo") << true << false;
        QTest::newRow("sin hilo") << false << false;
        QTest::newRow("con hilo, el trabajo falla") << true << true;
        QTest::newRow("sin hilo, el trabajo falla") << false << true;
    }
    void tarea() {
        QFETCH(bool, hilos);
        QFETCH(bool, falla);
        if (!hilos)
            Tarea::usarArranque(sinHilo);
        std::atomic<int> veces{0};
        std::thread::id donde;
        Tarea t([&] {
            ++veces;
            donde = std::this_thread::get_id();
            if (falla)
                throw std::runtime_error("falla");
        });
        QCOMPARE(t.enOtroHilo(), hilos);
        bool lanzado = false;
        try {
            t.esperar();
        } catch (const std::runtime_error&) {
            lanzado = true;
        }
        QCOMPARE(lanzado, falla);
        QCOMPARE(veces.load(), 1);
        QCOMPARE(donde == std::this_thread::get_id(), !hilos);
        t.esperar();
        QCOMPARE(veces.load(), 1);
    }

    // Never asked for, the work is still done by the time the task is gone.
    void tareaSinEsperar() {
        for (const bool hilos : {true, false}) {
            Tarea::usarArranque(hilos ? nullptr : sinHilo);
            std::atomic<int> veces{0};
            {
                Tarea t([&] { ++veces; });
            }
            QCOMPARE(veces.load(), 1);
        }
    }

    // The title window paints the game window's pictures ahead; the game window shows the very
    // pictures it would have painted itself.
    void mismosDibujos() {
        const std::unique_ptr<Programa> programa = arrancarPintando();
        Juego* juego = jugar(*programa);
        QVERIFY(juego);
        Juego propio(nullptr, nullptr, ajustes); // paints its own
        QCOMPARE(propio.devicePixelRatioF(), juego->devicePixelRatioF());
        const QString d = diferencia(*juego, propio);
        QVERIFY2(d.isEmpty(), qPrintable(d));
    }

    // "Jugar" while the helper is still on its first picture: the click waits, paints the rest
    // itself, and the game window shows every picture as it should.
    void jugarAntesDeTiempo() {
        puerta.gui = std::this_thread::get_id();
        puerta.armada = puerta.abierta = puerta.esperabaAlAbrir = false;
        puerta.esperando = 0;
        usarMemoria(conPuerta);
        const std::unique_ptr<Programa> programa = arrancarPintando();
        QTRY_COMPARE(puerta.esperando, 1); // the helper holds the cloth, unfinished
        {
            std::lock_guard<std::mutex> l(puerta.m);
            puerta.armada = true;
        }
        Juego* juego = jugar(*programa);
        QVERIFY(juego);
        QVERIFY(puerta.esperabaAlAbrir);
        usarMemoria(nullptr);
        Juego propio(nullptr, nullptr, ajustes);
        const QString d = diferencia(*juego, propio);
        QVERIFY2(d.isEmpty(), qPrintable(d));
        QVERIFY(!juego->pixmap(Dibujo::Tela).isNull());
    }

    // No helper thread to be had: the title window shows, "Jugar" paints every picture on the
    // spot, and the game goes on.
    void sinHilos() {
        negados = 0;
        Tarea::usarArranque(sinHilo);
        const std::unique_ptr<Programa> programa = arrancarPintando();
        Primero* primero = programa->primero();
        QVERIFY(negados >= 1);
        Juego* juego = jugar(*programa);
        QVERIFY(juego);
        Tarea::usarArranque(nullptr);
        Juego propio(nullptr, nullptr, ajustes);
        const QString d = diferencia(*juego, propio);
        QVERIFY2(d.isEmpty(), qPrintable(d));

        clic(hijo(juego, "Mirar"));
        clic(juego, entrada(hijo<QListWidget>(juego, "objetos"), 0));
        QCOMPARE(hijo<QLabel>(juego, "acciones")->text(), QStringLiteral("Mirar 5 Centimos"));
        QCOMPARE(filas(juego, "resultado").size(), 1);
        clic(hijo(juego, "Command6"));
        QVERIFY(primero->isVisible());
        QCOMPARE(jugar(*programa), juego);
    }

    // Pictures painted for another pixel ratio are not used: the window paints its own.
    void otraEscala() {
        auto ajenos = Cuadros::encargar(2);
        Juego juego(nullptr, ajenos.get(), ajustes);
        QCOMPARE(juego.devicePixelRatioF(), 1.0);
        QCOMPARE(juego.pixmap(Dibujo::Uno).devicePixelRatio(), 1.0);
        Juego propio(nullptr, nullptr, ajustes);
        const QString d = diferencia(juego, propio);
        QVERIFY2(d.isEmpty(), qPrintable(d));
    }
};

QTEST_MAIN(TestSegundoPlano)
#include "test_segundo_plano.moc"
