// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Brunzo Producciones
// Where the windows open: centred on the screen's available area when they fit, and otherwise
// with the frame's top-left corner inside it, on screens of many sizes and scale factors. Each
// screen is the offscreen platform's, set up from a file, in a program of its own.
#include "Ventanas.h"

#include "ventanas/marco/Pantalla.h"
#include "ventanas/YasTa.h"

#include <QFile>
#include <QProcess>
#include <QScreen>
#include <QTemporaryDir>

#include <cstdio>
#include <memory>

using namespace brunzo;
using namespace prueba;

namespace {

// The program the test starts for each screen: opens the three windows and prints, for each,
// its frame and the available area of its screen.
int abrirVentanas(int argc, char** argv) {
    // The child runs its own QApplication, so the offscreen screen and scale factor that
    // ventanas() puts in its environment apply to it. Exit codes 2, 3 and 4 show which step
    // failed, and any nonzero code fails that test row.
    QApplication app(argc, argv);
    const std::unique_ptr<Programa> programa = arrancar();
    Primero* primero = programa->primero();
    if (!QTest::qWaitForWindowExposed(primero))
        return 2;
    Juego* juego = jugar(*programa);
    if (!juego)
        return 3;
    // The end window is built on the game window and shown directly, so its placement is measured
    // along with the other two.
    YasTa fin(juego);
    fin.show();
    if (!QTest::qWaitForWindowExposed(&fin))
        return 4;
    // Prints one line per window with nine space-separated fields: the object name, the frame's x,
    // y, width and height, then the same four for the available area of that window's screen. The
    // parent skips any line without exactly nine fields, so object names must not contain spaces.
    for (QWidget* w : {static_cast<QWidget*>(primero), static_cast<QWidget*>(juego),
                       static_cast<QWidget*>(&fin)}) {
        const QRect m = w->frameGeometry();
        const QRect d = w->screen()->availableGeometry();
        std::printf("%s %d %d %d %d %d %d %d %d\n", qPrintable(w->objectName()), m.x(), m.y(),
                    m.width(), m.height(), d.x(), d.y(), d.width(), d.height());
    }
    return 0;
}

} // namespace

class TestPantalla : public QObject {
    Q_OBJECT

  private slots:
    // Each row gives a frame size, an available area and the expected top-left corner. For 400x300
    // on 800x600 the corner is at (800-400)/2=200 and (600-300)/2=150. On the second screen it is
    // 1920+(1024-400)/2=2232 and 100+(768-300)/2=334. A side that does not fit is pinned to the
    // area's edge: 767 wide on 640 gives x 0, while 300 tall on 480 still centres at y 90.
    void sitio_data() {
        QTest::addColumn<QSize>("marco");
        QTest::addColumn<QRect>("disponible");
        QTest::addColumn<QPoint>("esquina");
        QTest::newRow("cabe: centrada")
            << QSize(400, 300) << QRect(0, 0, 800, 600) << QPoint(200, 150);
        QTest::newRow("cabe justa") << QSize(800, 600) << QRect(0, 0, 800, 600) << QPoint(0, 0);
        QTest::newRow("más ancha") << QSize(767, 509) << QRect(0, 0, 640, 480) << QPoint(0, 0);
        QTest::newRow("más ancha, cabe de alto")
            << QSize(767, 300) << QRect(0, 0, 640, 480) << QPoint(0, 90);
        QTest::newRow("más alta, cabe de ancho")
            << QSize(300, 700) << QRect(0, 0, 640, 480) << QPoint(170, 0);
        QTest::newRow("área con panel arriba y a la izquierda")
            << QSize(900, 900) << QRect(64, 32, 800, 600) << QPoint(64, 32);
        QTest::newRow("segunda pantalla")
            << QSize(400, 300) << QRect(1920, 100, 1024, 768) << QPoint(2232, 334);
        QTest::newRow("segunda pantalla, no cabe")
            << QSize(2301, 1527) << QRect(1920, 100, 1024, 768) << QPoint(1920, 100);
        QTest::newRow("pantalla a la izquierda de la principal")
            << QSize(767, 509) << QRect(-1280, 0, 640, 480) << QPoint(-1280, 0);
    }
    // sitioEnPantalla is checked as a plain function of frame size and area, with no window or
    // screen involved.
    void sitio() {
        QFETCH(QSize, marco);
        QFETCH(QRect, disponible);
        QFETCH(QPoint, esquina);
        QCOMPARE(sitioEnPantalla(marco, disponible), esquina);
    }

    // The three windows as the program opens them, on a screen of the given size and origin
    // and at the given scale factor.
    void ventanas_data() {
        // The scale is kept as bytes so that a value like 1.5 reaches QT_SCALE_FACTOR exactly as
        // written. The last row moves the screen away from the origin, so centring must add the
        // area's offset.
        QTest::addColumn<QRect>("pantalla");
        QTest::addColumn<QByteArray>("escala");
        QTest::newRow("640x480") << QRect(0, 0, 640, 480) << QByteArray("1");
        QTest::newRow("800x600") << QRect(0, 0, 800, 600) << QByteArray("1");
        QTest::newRow("320x240") << QRect(0, 0, 320, 240) << QByteArray("1");
        QTest::newRow("1280x1024 a 3x") << QRect(0, 0, 1280, 1024) << QByteArray("3");
        QTest::newRow("1920x1080 a 2x") << QRect(0, 0, 1920, 1080) << QByteArray("2");
        QTest::newRow("1366x768 a 1.5x") << QRect(0, 0, 1366, 768) << QByteArray("1.5");
        QTest::newRow("1024x768 apartada, a 2x") << QRect(1920, 200, 1024, 768) << QByteArray("2");
    }
    void ventanas() {
        QFETCH(QRect, pantalla);
        QFETCH(QByteArray, escala);
        // The offscreen platform reads the screen geometry from the JSON file named after
        // configfile= in QT_QPA_PLATFORM. The temporary directory removes the file when the test
        // returns.
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QFile config(dir.filePath(QStringLiteral("pantalla.json")));
        QVERIFY(config.open(QIODevice::WriteOnly));
        config.write(QStringLiteral("{\"screens\": [{\"name\": \"prueba\", \"x\": %1, \"y\": %2, "
                                    "\"width\": %3, \"height\": %4}]}")
                         .arg(pantalla.x())
                         .arg(pantalla.y())
                         .arg(pantalla.width())
                         .arg(pantalla.height())
                         .toUtf8());
        // Closing flushes the file before the child starts and reads it.
        config.close();

        // The test binary restarts itself with --ventanas, which main sends to abrirVentanas, so
        // each screen gets a fresh process with its own platform settings. Stderr is forwarded to
        // the test log, while stdout is kept to be parsed.
        QProcess programa;
        QProcessEnvironment entorno = QProcessEnvironment::systemEnvironment();
        entorno.insert(QStringLiteral("QT_QPA_PLATFORM"),
                       QStringLiteral("offscreen:configfile=") + config.fileName());
        entorno.insert(QStringLiteral("QT_SCALE_FACTOR"), QString::fromLatin1(escala));
        programa.setProcessEnvironment(entorno);
        programa.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        programa.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--ventanas")});
        // A timeout, a crash or a nonzero exit code fails the row before any output is read.
        QVERIFY(programa.waitForFinished(120000));
        QCOMPARE(programa.exitStatus(), QProcess::NormalExit);
        QCOMPARE(programa.exitCode(), 0);

        QStringList vistas;
        const QList<QByteArray> lineas = programa.readAllStandardOutput().split('\n');
        for (const QByteArray& linea : lineas) {
            const QList<QByteArray> c = linea.split(' ');
            if (c.size() != 9)
                continue;
            vistas << QString::fromLatin1(c[0]);
            const QRect marco(c[1].toInt(), c[2].toInt(), c[3].toInt(), c[4].toInt());
            const QRect disponible(c[5].toInt(), c[6].toInt(), c[7].toInt(), c[8].toInt());
            const QByteArray que =
                c[0] + ": frame " + QByteArray::number(marco.x()) + "," +
                QByteArray::number(marco.y()) + " " + QByteArray::number(marco.width()) + "x" +
                QByteArray::number(marco.height()) + " on " + QByteArray::number(disponible.x()) +
                "," + QByteArray::number(disponible.y()) + " " +
                QByteArray::number(disponible.width()) + "x" +
                QByteArray::number(disponible.height());
            // The frame's top-left corner must lie inside the available area on every screen and
            // scale.
            QVERIFY2(disponible.contains(marco.topLeft()), que.constData());
            // Where it fits, centred (the frame is only known once the window is shown, so
            // its few pixels of border may tip it off the exact middle).
            constexpr int borde = 8;
            // On each axis the frame is either centred to within borde pixels or, when it is
            // larger than the area, pinned to the area's edge. For example, a 700-tall frame on a
            // 480-tall area must have the same y as the area.
            if (marco.width() <= disponible.width())
                QVERIFY2(std::abs(marco.center().x() - disponible.center().x()) <= borde,
                         que.constData());
            else
                QVERIFY2(marco.x() == disponible.x(), que.constData());
            if (marco.height() <= disponible.height())
                QVERIFY2(std::abs(marco.center().y() - disponible.center().y()) <= borde,
                         que.constData());
            else
                QVERIFY2(marco.y() == disponible.y(), que.constData());
        }
        // Exactly these three windows must report, in this order, so a missing or malformed line
        // fails here even if every parsed line passed.
        QCOMPARE(vistas, (QStringList{"Primero", "Juego", "YasTa"}));
    }
};

int main(int argc, char** argv) {
    // With --ventanas the process is the child that opens the windows and prints their geometry;
    // otherwise it runs the test class.
    if (argc > 1 && qstrcmp(argv[1], "--ventanas") == 0)
        return abrirVentanas(argc, argv);
    QApplication app(argc, argv);
    TestPantalla prueba;
    return QTest::qExec(&prueba, argc, argv);
}

#include "test_pantalla.moc"
