// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Brunzo Producciones
// What a change of zoom costs: the time of one step and the memory of the larger sizes.
//
//   bench_escala [veces] [--capturas CARPETA]
//
// Time: in a running game, `veces` steps (9 by default) from 150 % to 200 % and as many from 200 %
// to 300 %: the game window's pictures made afresh (on both cores), every control laid out again,
// then the whole window painted once; the median and the best of each. Memory: a fresh process per
// size, the game window shown and painted, then its resident and peak memory, and the CPU time of
// 3 s of walking; at 300 % also after stepping up through every size, the way a player gets there.
// --capturas writes the three windows at 100 %, 150 % and 200 % and the game in full screen on a
// 1920 x 1080 screen, as PNG files. Each measure runs in a child process on the offscreen platform
// unless a display is set.
#include "ventanas/marco/Escala.h"
#include "ventanas/Juego.h"
#include "ventanas/Primero.h"
#include "programa/Programa.h"
#include "ventanas/YasTa.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMouseEvent>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QWindow>

#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace brunzo;

namespace {

// A line of /proc/self/status, in MiB.
double memoria(const char* campo) {
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& linea : f.readAll().split('\n'))
        if (linea.startsWith(campo))
            return linea.mid(static_cast<int>(qstrlen(campo)))
                       .trimmed()
                       .split(' ')
                       .first()
                       .toDouble() /
                   1024.0;
    return -1;
}

double cpuMs() {
    rusage r{};
    getrusage(RUSAGE_SELF, &r);
    return (r.ru_utime.tv_sec + r.ru_stime.tv_sec) * 1000.0 +
           (r.ru_utime.tv_usec + r.ru_stime.tv_usec) / 1000.0;
}

// Lets the event loop run for `ms` milliseconds.
void esperar(int ms) {
    QTimer::singleShot(ms, [] { QCoreApplication::exit(0); });
    QCoreApplication::exec();
}

void alExponerse(QWidget* w) {
    for (int i = 0; i < 500 && !(w->windowHandle() && w->windowHandle()->isExposed()); ++i)
        esperar(10);
}

Juego* abrirJuego(Programa& programa) {
    Primero& primero = *programa.arrancar();
    alExponerse(&primero);
    primero.findChild<QPushButton*>(QStringLiteral("Command1"))->click();
    Juego* juego = programa.juego();
    alExponerse(juego);
    QCoreApplication::processEvents();
    return juego;
}

double mediana(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

// One step from `desde` to `hasta`, `veces` times: the step itself (pictures and layout), then
// the step with the whole window painted.
void pasos(Juego* juego, double desde, double hasta, int veces) {
    std::vector<double> paso, conPintura;
    for (int i = 0; i < veces; ++i) {
        escala::fijar(desde);
        // A player's single step: the scenes the last step left to the background are done.
        esperar(800);
        QElapsedTimer t;
        t.start();
        escala::fijar(hasta);
        paso.push_back(t.nsecsElapsed() / 1e6);
        juego->repaint();
        conPintura.push_back(t.nsecsElapsed() / 1e6);
        QCoreApplication::processEvents();
    }
    std::printf("step %3.0f %% -> %3.0f %%: pictures and layout median %6.1f ms (best %6.1f), "
                "with the window painted median %6.1f ms (best %6.1f)\n",
                desde * 100, hasta * 100, mediana(paso),
                *std::min_element(paso.begin(), paso.end()), mediana(conPintura),
                *std::min_element(conPintura.begin(), conPintura.end()));
}

int tiempos(int veces) {
    Programa programa;
    Juego* juego = abrirJuego(programa);
    pasos(juego, 1.5, 2.0, veces);
    pasos(juego, 2.0, 3.0, veces);
    return 0;
}

// Starts at `factor` (stepping up to it from 100 % with `subiendo`), shows the game window and
// reports its memory.
int medirMemoria(double factor, bool subiendo) {
    if (!subiendo)
        escala::fijar(factor);
    Programa programa;
    Juego* juego = abrirJuego(programa);
    if (subiendo)
        for (const double p : escala::pasos)
            if (p > 1 && p <= factor) {
                escala::fijar(p);
                juego->repaint();
                QCoreApplication::processEvents();
            }
    juego->repaint();
    esperar(300);
    std::printf("%.0f %%%s: game window %dx%d, resident %.1f MiB, peak %.1f MiB", factor * 100,
                subiendo ? " (stepped up from 100 %)" : "", juego->width(), juego->height(),
                memoria("VmRSS:"), memoria("VmHWM:"));
    if (!subiendo) {
        // A walk across the street: every step repaints the sprite over the scaled cloth.
        QWidget* escena = juego->findChild<QWidget*>(QStringLiteral("Image1"));
        const QPointF donde(escala::aPixeles(600.0 / TwipsPorPixel), escala::aPixeles(60));
        QMouseEvent pulsar(QEvent::MouseButtonPress, donde, escena->mapToGlobal(donde),
                           Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(escena, &pulsar);
        const double antes = cpuMs();
        esperar(3000);
        std::printf(", CPU while walking %.0f ms in 3 s", cpuMs() - antes);
    }
    std::printf("\n");
    return 0;
}

int capturas(const QString& carpeta) {
    QDir().mkpath(carpeta);
    auto guardar = [&](QWidget* w, const QString& nombre) {
        const QString ruta = carpeta + QLatin1Char('/') + nombre;
        w->grab().save(ruta);
        std::printf("%s %dx%d\n", qPrintable(ruta), w->width(), w->height());
    };
    Programa programa(Ajustes{false, true});
    Juego* juego = abrirJuego(programa);
    Primero& primero = *programa.primero();
    YasTa fin(juego);
    for (const double f : {1.0, 1.5, 2.0}) {
        escala::fijar(f);
        QCoreApplication::processEvents();
        const QString tanto = QString::number(f * 100);
        guardar(juego, QStringLiteral("juego-%1.png").arg(tanto));
        guardar(&primero, QStringLiteral("primero-%1.png").arg(tanto));
        guardar(&fin, QStringLiteral("yasta-%1.png").arg(tanto));
    }
    escala::fijar(1);
    juego->setPantallaCompleta(true);
    esperar(200);
    guardar(juego, QStringLiteral("juego-pantalla-completa.png"));
    return 0;
}

// Runs this program again as a child with `argumentos` on `plataforma`, passing its output on.
bool hijo(const QStringList& argumentos, const QString& plataforma = {}) {
    QProcessEnvironment entorno = QProcessEnvironment::systemEnvironment();
    if (!plataforma.isEmpty())
        entorno.insert(QStringLiteral("QT_QPA_PLATFORM"), plataforma);
    else if (!entorno.contains(QStringLiteral("DISPLAY")) &&
             !entorno.contains(QStringLiteral("WAYLAND_DISPLAY")) &&
             !entorno.contains(QStringLiteral("QT_QPA_PLATFORM")))
        entorno.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    QProcess proceso;
    proceso.setProcessEnvironment(entorno);
    proceso.setProcessChannelMode(QProcess::ForwardedChannels);
    proceso.start(QCoreApplication::applicationFilePath(), argumentos);
    return proceso.waitForFinished(-1) && proceso.exitCode() == 0;
}

} // namespace

int main(int argc, char** argv) {
    if (argc > 2 && QByteArray(argv[1]) == "--tiempos") {
        QApplication app(argc, argv);
        return tiempos(QByteArray(argv[2]).toInt());
    }
    if (argc > 3 && QByteArray(argv[1]) == "--memoria") {
        QApplication app(argc, argv);
        return medirMemoria(QByteArray(argv[2]).toDouble(), QByteArray(argv[3]) == "subiendo");
    }
    if (argc > 2 && QByteArray(argv[1]) == "--hacer-capturas") {
        QApplication app(argc, argv);
        return capturas(QString::fromLocal8Bit(argv[2]));
    }

    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    const qsizetype donde = args.indexOf(QStringLiteral("--capturas"));
    if (donde > 0 && donde + 1 < args.size()) {
        // A screen large enough for every size, so full screen has room to grow.
        QTemporaryDir dir;
        const QString config = dir.filePath(QStringLiteral("pantalla.json"));
        QFile f(config);
        if (!f.open(QIODevice::WriteOnly))
            return 1;
        f.write(R"({"screens": [{"name": "uno", "x": 0, "y": 0, "width": 1920, "height": 1080}]})");
        f.close();
        return hijo({QStringLiteral("--hacer-capturas"), args[donde + 1]},
                    QStringLiteral("offscreen:configfile=") + config)
                   ? 0
                   : 1;
    }
    const int veces = argc > 1 && args[1].toInt() > 0 ? args[1].toInt() : 9;
    bool bien = hijo({QStringLiteral("--tiempos"), QString::number(veces)});
    for (const double f : {1.0, 2.0, 3.0})
        bien =
            bien && hijo({QStringLiteral("--memoria"), QString::number(f), QStringLiteral("no")});
    bien = bien &&
           hijo({QStringLiteral("--memoria"), QStringLiteral("3"), QStringLiteral("subiendo")});
    return bien ? 0 : 1;
}
