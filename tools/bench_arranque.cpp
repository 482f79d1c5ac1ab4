// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Brunzo Producciones
// How fast the game starts and how little it does when nothing moves.
//
//   bench_arranque [veces] [pausa-ms]
//
// Starts itself `veces` times (5 by default) as a fresh process for each case and reports, per
// run and as the median:
// - process start -> title window exposed;
// - the click on "Jugar" -> game window exposed and painted, every picture in place, at 1x and at
//   2x (QT_SCALE_FACTOR=2); once after a player's pause on the title (`pausa-ms`, 500 by
//   default, while the pictures are painted in the background) and once clicked the moment the
//   title appears;
// - at 1x, the CPU time the process uses in 3 s of an idle game (no timer armed) and in 3 s of a
//   walk.
// Without a display it runs on the offscreen platform.
#include "ventanas/arte/Cuadros.h"
#include "ventanas/arte/Dibujos.h"
#include "ventanas/Juego.h"
#include "ventanas/Primero.h"
#include "programa/Programa.h"
#include "sonido/Sonido.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <QProcess>
#include <QPushButton>
#include <QTimer>
#include <QWindow>

#include <sys/resource.h>

#include <algorithm>
#include <memory>
#include <cstdio>
#include <vector>

namespace {

double cpuMs() {
    rusage r{};
    getrusage(RUSAGE_SELF, &r);
    return (r.ru_utime.tv_sec + r.ru_stime.tv_sec) * 1000.0 +
           (r.ru_utime.tv_usec + r.ru_stime.tv_usec) / 1000.0;
}

// Lets the event loop run for `ms` of real time and returns the CPU time used meanwhile.
double cpuDurante(int ms) {
    const double antes = cpuMs();
    QTimer::singleShot(ms, [] { QCoreApplication::exit(0); });
    QCoreApplication::exec();
    return cpuMs() - antes;
}

// Notes the first expose of a window. The expose is handled (the window painted and flushed)
// within the same round of the event loop, so the round that saw it ends with the window shown.
class AlExponer : public QObject {
  public:
    bool visto = false;
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Expose)
            visto = true;
        return false;
    }
};

void esperarExposicion(QWindow* w) {
    AlExponer exponer;
    w->installEventFilter(&exponer);
    while (!exponer.visto || !w->isExposed())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    w->removeEventFilter(&exponer);
}

// The child: `pausa` ms on the title, then "Jugar"; with `cpu`, the idle and walking CPU after.
int hijo(int argc, char** argv, int pausa, bool cpu) {
    QApplication app(argc, argv);
    // With the game's sound, as the program makes it: the device opens once the title shows.
    auto sonido = std::make_unique<brunzo::Sonido>(brunzo::reproductorDelSistema());
    // BENCH_SIN_SONIDO=1: as with --silencio, to tell the sound's part.
    sonido->silenciar(qEnvironmentVariableIsSet("BENCH_SIN_SONIDO"));
    brunzo::Programa programa(std::move(sonido), {});
    brunzo::Primero& primero = *programa.arrancar();
    primero.winId();
    esperarExposicion(primero.windowHandle());
    std::printf("titulo\n");
    std::fflush(stdout);

    if (pausa > 0)
        cpuDurante(pausa);
    QElapsedTimer carga;
    carga.start();
    primero.findChild<QPushButton*>(QStringLiteral("Command1"))->click();
    brunzo::Juego* juego = programa.juego();
    esperarExposicion(juego->windowHandle());
    const double msCarga = carga.nsecsElapsed() / 1e6;
    int faltan = 0;
    for (const brunzo::PedidoDibujo& p : brunzo::Cuadros::pedidos())
        faltan += juego->pixmap(p.dibujo).isNull() ? 1 : 0;
    std::printf("juego %.2f %d\n", msCarga, faltan);
    std::fflush(stdout);
    if (!cpu)
        return 0;

    cpuDurante(300); // the first paints of the game window are not idling
    const double reposo = cpuDurante(3000);
    const bool armada = juego->bombaArmada();
    // A long walk to the left edge, started by a press on the scene area: about 2.9 s at one
    // step every 16 ms.
    QWidget* escena = juego->findChild<QWidget*>(QStringLiteral("Image1"));
    const QPointF donde(600.0 / brunzo::TwipsPorPixel, 60);
    QMouseEvent pulsar(QEvent::MouseButtonPress, donde, escena->mapToGlobal(donde), Qt::LeftButton,
                       Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(escena, &pulsar);
    const double andando = cpuDurante(3000);
    std::printf("reposo %.1f %d\nandando %.1f %.0f\n", reposo, armada ? 1 : 0, andando,
                static_cast<double>(juego->partida().estado().prota.left));
    std::fflush(stdout);
    return 0;
}

double mediana(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

struct Vuelta {
    double titulo = -1;
    QList<QByteArray> resto; // the child's other lines, word by word
};

Vuelta correr(const QProcessEnvironment& entorno, const QStringList& argumentos) {
    QProcess proceso;
    proceso.setProcessEnvironment(entorno);
    proceso.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QElapsedTimer reloj;
    reloj.start();
    proceso.start(QCoreApplication::applicationFilePath(), argumentos);
    Vuelta v;
    QByteArray resto;
    while (proceso.state() != QProcess::NotRunning || proceso.bytesAvailable()) {
        proceso.waitForReadyRead(100);
        while (proceso.canReadLine()) {
            const QByteArray linea = proceso.readLine().trimmed();
            if (linea == "titulo")
                v.titulo = reloj.nsecsElapsed() / 1e6;
            else
                resto += linea + ' ';
        }
        if (proceso.state() == QProcess::NotRunning && !proceso.canReadLine())
            break;
    }
    v.resto = resto.simplified().split(' ');
    return v;
}

} // namespace

int main(int argc, char** argv) {
    if (argc > 3 && QByteArray(argv[1]) == "--hijo")
        return hijo(argc, argv, QByteArray(argv[2]).toInt(), QByteArray(argv[3]) == "cpu");

    QCoreApplication app(argc, argv);
    const int veces = argc > 1 ? std::max(1, QByteArray(argv[1]).toInt()) : 5;
    const int pausa = argc > 2 ? std::max(0, QByteArray(argv[2]).toInt()) : 500;
    QProcessEnvironment base = QProcessEnvironment::systemEnvironment();
    if (!base.contains("DISPLAY") && !base.contains("WAYLAND_DISPLAY") &&
        !base.contains("QT_QPA_PLATFORM"))
        base.insert("QT_QPA_PLATFORM", "offscreen");

    std::vector<double> titulos, reposos, andares;
    for (const char* escala : {"1", "2"}) {
        QProcessEnvironment entorno = base;
        entorno.insert("QT_SCALE_FACTOR", escala);
        const bool uno = QByteArray(escala) == "1";
        for (const int espera : {pausa, 0}) {
            std::vector<double> cargas;
            for (int i = 0; i < veces; ++i) {
                const bool cpu = uno && espera > 0;
                const Vuelta v =
                    correr(entorno, {"--hijo", QString::number(espera), cpu ? "cpu" : "-"});
                if (v.titulo < 0 || v.resto.size() < (cpu ? 9 : 3) || v.resto[0] != "juego") {
                    std::fprintf(stderr, "run failed: %s\n", v.resto.join(' ').constData());
                    return 1;
                }
                const double carga = v.resto[1].toDouble();
                std::printf("%sx, Jugar %s: title shown %.1f ms, game window shown %.1f ms "
                            "(%s pictures missing)",
                            escala, espera > 0 ? "after a pause" : "at once", v.titulo, carga,
                            v.resto[2].constData());
                if (cpu) {
                    const double reposo = v.resto[4].toDouble(), andar = v.resto[7].toDouble();
                    std::printf(", idle CPU %.1f ms/3 s (pump %s), walking CPU %.1f ms/3 s "
                                "(left edge at the end %s)",
                                reposo, v.resto[5] == "1" ? "armed" : "idle", andar,
                                v.resto[8].constData());
                    reposos.push_back(reposo);
                    andares.push_back(andar);
                }
                std::printf("\n");
                if (uno)
                    titulos.push_back(v.titulo);
                cargas.push_back(carga);
            }
            std::printf("median at %sx, Jugar %s: game window shown %.1f ms (aim 33)\n", escala,
                        espera > 0 ? "after a pause" : "at once", mediana(cargas));
        }
    }
    std::printf("median at 1x: title shown %.1f ms (aim 100), idle CPU %.1f ms in 3 s, walking "
                "CPU %.1f ms in 3 s\n",
                mediana(titulos), mediana(reposos), mediana(andares));
    return 0;
}
