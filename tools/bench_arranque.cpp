// How fast the game starts and how little it does when nothing moves.
//
//   bench_arranque [veces]
//
// Starts itself `veces` times (5 by default) as a fresh process and reports, per run and as the
// median: process start -> title window exposed; the game window's load (every picture made);
// and the CPU time the process uses in 3 s of an idle game (no timer armed) and in 3 s of a walk.
// Without a display it runs on the offscreen platform.
#include "ventanas/Dibujos.h"
#include "ventanas/Juego.h"
#include "ventanas/Primero.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <QProcess>
#include <QPushButton>
#include <QTimer>
#include <QWindow>

#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <utility>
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

class AlExponer : public QObject {
  public:
    bool visto = false;
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Expose && !visto) {
            visto = true;
            std::printf("titulo\n");
            std::fflush(stdout);
        }
        return false;
    }
};

int hijo(int argc, char** argv) {
    QApplication app(argc, argv);
    brunzo::Primero primero;
    AlExponer exponer;
    primero.winId();
    primero.windowHandle()->installEventFilter(&exponer);
    primero.show();
    while (!exponer.visto)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);

    QElapsedTimer carga;
    carga.start();
    primero.findChild<QPushButton*>(QStringLiteral("Command1"))->click();
    const double msCarga = carga.nsecsElapsed() / 1e6;
    brunzo::Juego* juego = primero.juego();
    std::printf("juego %.2f\n", msCarga);

    // Where the load goes: the pictures alone, made again the same way.
    QElapsedTimer dibujos;
    dibujos.start();
    std::vector<std::pair<double, int>> porDibujo;
    for (int d = 1; d < brunzo::NumeroDeDibujos; ++d) {
        const auto dibujo = static_cast<brunzo::Dibujo>(d);
        const bool escena =
            brunzo::fondoDeEscena(1) <= dibujo && dibujo <= brunzo::fondoDeEscena(8);
        QElapsedTimer uno;
        uno.start();
        (void)brunzo::hacerDibujo(dibujo, juego->devicePixelRatioF(),
                                  escena ? QSize(605, 277) : QSize());
        porDibujo.emplace_back(uno.nsecsElapsed() / 1e6, d);
    }
    std::printf("dibujos %.2f\n", dibujos.nsecsElapsed() / 1e6);
    std::sort(porDibujo.rbegin(), porDibujo.rend());
    std::fprintf(stderr, "slowest pictures (Dibujo number: ms):");
    for (std::size_t i = 0; i < 4 && i < porDibujo.size(); ++i)
        std::fprintf(stderr, " %d: %.1f", porDibujo[i].second, porDibujo[i].first);
    std::fprintf(stderr, "\n");

    cpuDurante(300); // the first paint of the game window is not idling
    const double reposo = cpuDurante(3000);
    const bool armada = juego->bombaArmada();
    // A long walk to the right, started by a press on the scene area: about 3.5 s at one step
    // every 16 ms.
    juego->partida().prota.left = 600;
    QWidget* escena = juego->findChild<QWidget*>(QStringLiteral("Image1"));
    const QPointF donde(7500 / 15.0, 60);
    QMouseEvent pulsar(QEvent::MouseButtonPress, donde, escena->mapToGlobal(donde), Qt::LeftButton,
                       Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(escena, &pulsar);
    const double andando = cpuDurante(3000);
    std::printf("reposo %.1f %d\nandando %.1f %.0f\n", reposo, armada ? 1 : 0, andando,
                static_cast<double>(juego->partida().prota.left));
    std::fflush(stdout);
    return 0;
}

double mediana(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

} // namespace

int main(int argc, char** argv) {
    if (argc > 1 && QByteArray(argv[1]) == "--hijo")
        return hijo(argc, argv);

    QCoreApplication app(argc, argv);
    const int veces = argc > 1 ? std::max(1, QByteArray(argv[1]).toInt()) : 5;
    QProcessEnvironment entorno = QProcessEnvironment::systemEnvironment();
    if (!entorno.contains("DISPLAY") && !entorno.contains("WAYLAND_DISPLAY") &&
        !entorno.contains("QT_QPA_PLATFORM"))
        entorno.insert("QT_QPA_PLATFORM", "offscreen");

    std::vector<double> titulos, cargas, reposos, andares;
    for (int i = 0; i < veces; ++i) {
        QProcess proceso;
        proceso.setProcessEnvironment(entorno);
        proceso.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        QElapsedTimer reloj;
        reloj.start();
        proceso.start(QCoreApplication::applicationFilePath(), {"--hijo"});
        double titulo = -1;
        QByteArray resto;
        while (proceso.state() != QProcess::NotRunning || proceso.bytesAvailable()) {
            proceso.waitForReadyRead(100);
            while (proceso.canReadLine()) {
                const QByteArray linea = proceso.readLine().trimmed();
                if (linea == "titulo")
                    titulo = reloj.nsecsElapsed() / 1e6;
                else
                    resto += linea + ' ';
            }
            if (proceso.state() == QProcess::NotRunning && !proceso.canReadLine())
                break;
        }
        const QList<QByteArray> p = resto.simplified().split(' ');
        if (titulo < 0 || p.size() < 10) {
            std::fprintf(stderr, "run %d failed: %s\n", i + 1, resto.constData());
            return 1;
        }
        const double carga = p[1].toDouble(), dibujos = p[3].toDouble(), reposo = p[5].toDouble(),
                     andar = p[8].toDouble();
        std::printf("run %d: title shown %.1f ms, game loaded %.1f ms (pictures %.1f ms), idle CPU "
                    "%.1f ms/3 s "
                    "(pump %s), walking CPU %.1f ms/3 s (left edge at the end %s)\n",
                    i + 1, titulo, carga, dibujos, reposo, p[6] == "1" ? "armed" : "idle", andar,
                    p[9].constData());
        titulos.push_back(titulo);
        cargas.push_back(carga);
        reposos.push_back(reposo);
        andares.push_back(andar);
    }
    std::printf("median: title shown %.1f ms (aim 100), game loaded %.1f ms (aim 100), "
                "idle CPU %.1f ms in 3 s, walking CPU %.1f ms in 3 s\n",
                mediana(titulos), mediana(cargas), mediana(reposos), mediana(andares));
    return 0;
}
