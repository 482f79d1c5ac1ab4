// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Brunzo Producciones
// What the sound costs: the window thread's time for each call, and the whole process's CPU and
// memory with music playing, with a crossfade and effects, and with the sound off. `--help` says
// how to run it.
#include "sonido/Sonido.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QThread>

#include <sys/resource.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <random>
#include <vector>

using namespace brunzo;

namespace {

double cpuSegundos() {
    rusage r{};
    getrusage(RUSAGE_SELF, &r);
    // User plus system time; the microsecond parts are summed first, so a total above one million
    // simply adds whole seconds.
    return r.ru_utime.tv_sec + r.ru_stime.tv_sec + (r.ru_utime.tv_usec + r.ru_stime.tv_usec) / 1e6;
}

long rssKb() {
    QFile f("/proc/self/status");
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& linea : f.readAll().split('\n'))
        if (linea.startsWith("VmRSS:"))
            return linea.mid(6).trimmed().split(' ').first().toLong();
    return -1;
}

// CPU as a share of one core over `segundos`, the window thread asleep as when the game idles.
double cpuDurante(double segundos, const std::function<void(int)>& cadaDecima = {}) {
    const double antes = cpuSegundos();
    QElapsedTimer reloj;
    reloj.start();
    // One slice per tenth of a second: 10 s make 100 slices, and the callback gets 0 to 99.
    for (int i = 0; i < segundos * 10; ++i) {
        if (cadaDecima)
            cadaDecima(i);
        QThread::msleep(100);
    }
    // CPU over real time, as a percentage: 0.05 s of CPU in 10 s is 0.5 %. The callbacks' own time
    // counts in both.
    return 100.0 * (cpuSegundos() - antes) / (reloj.nsecsElapsed() / 1e9);
}

// The mean of `veces` calls, in microseconds.
template <typename F> double microsegundos(F f, int veces = 1) {
    QElapsedTimer r;
    r.start();
    for (int i = 0; i < veces; ++i)
        f(i);
    // Nanoseconds to microseconds, then the mean: 100 calls in 2,000,000 ns give 20 us each.
    return r.nsecsElapsed() / 1e3 / veces;
}

const char* const ayuda =
    "Usage: bench_sonido [SECONDS]\n"
    "       bench_sonido --tocar THEME SECONDS\n"
    "       bench_sonido --largo MINUTES\n"
    "\n"
    "Measures what the game's sound costs: the window thread's time for each call, then the CPU\n"
    "and resident memory of the whole process over SECONDS (10 unless told) with music, with\n"
    "steps and crossfades, and with the sound off.\n"
    "\n"
    "  --tocar THEME SECONDS  plays one theme (1 to 7: title, streets, bar, back room, shop,\n"
    "                         sunny street, end) through the game's player, to listen to it or\n"
    "                         record it\n"
    "  --largo MINUTES        plays like a long game (themes changing, walks, effects, the sound\n"
    "                         off and on now and then) and prints the resident memory each minute\n"
    "                         and its mean over each third of the run\n"
    "  -h, --help             shows this help\n"
    "\n"
    "It plays through whatever SDL finds: SDL_AUDIODRIVER=dummy for a machine with no sound, a\n"
    "PulseAudio null sink to hear it the way a desktop would.\n";

// Like a long game, by a fixed chance: a scene every 5 to 30 s, walks of steps, the other
// effects now and then, the sound off and on.
int largo(double minutos) {
    Sonido sonido(reproductorDelSistema());
    sonido.tema(Tema::Titulo);
    sonido.empezar();
    // A fixed seed, so every run makes the same themes, steps, effects and mutes, and runs can be
    // compared.
    std::mt19937 azar(2026);
    auto entre = [&azar](int a, int b) { return std::uniform_int_distribution<int>(a, b)(azar); };
    std::vector<long> rss;
    QElapsedTimer reloj;
    reloj.start();
    int siguienteEscena = 0, pasos = 0;
    // Tenths of a second: 2 minutes make 1200 rounds.
    for (int decima = 0; decima < minutos * 600; ++decima) {
        // siguienteEscena starts at 0, so the first round always picks a theme; the next one comes
        // 50 to 300 tenths later, with a fresh number of steps.
        if (decima == siguienteEscena) {
            sonido.tema(static_cast<Tema>(entre(1, 6)));
            siguienteEscena = decima + entre(50, 300);
            pasos = entre(0, 40);
        }
        if (pasos > 0) {
            // One step a tenth while steps remain, alternating Paso1 and Paso2 by the parity of
            // the count.
            sonido.efecto(pasos-- % 2 ? Efecto::Paso1 : Efecto::Paso2);
        } else if (entre(0, 99) < 3) {
            sonido.efecto(static_cast<Efecto>(entre(2, 5)));
        } else if (entre(0, 999) < 2) {
            sonido.silenciar(!sonido.silenciado());
        }
        // Sampled at the last tenth of each minute, so the first sample comes after one full
        // minute.
        if (decima % 600 == 599) {
            rss.push_back(rssKb());
            std::printf("minute %3d: RSS %ld kB\n", decima / 600 + 1, rss.back());
            std::fflush(stdout);
        }
        QThread::msleep(100);
    }
    // Under 3 samples tercio is 0 and no third is printed; samples past 3 * tercio are left out,
    // so with 7 minutes the seventh is not averaged.
    const std::size_t tercio = rss.size() / 3;
    for (std::size_t t = 0; tercio > 0 && t < 3; ++t) {
        double suma = 0;
        for (std::size_t i = t * tercio; i < (t + 1) * tercio; ++i)
            suma += double(rss[i]);
        std::printf("third %zu: mean RSS %.0f kB\n", t + 1, suma / double(tercio));
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc > 1 && (qstrcmp(argv[1], "--help") == 0 || qstrcmp(argv[1], "-h") == 0)) {
        std::fputs(ayuda, stdout);
        return 0;
    }
    if (argc == 3 && qstrcmp(argv[1], "--largo") == 0)
        return largo(std::atof(argv[2]));
    const bool tocar = argc == 4 && qstrcmp(argv[1], "--tocar") == 0;
    // Besides --help, --largo and --tocar, only none or one argument not starting with '-' is
    // taken; anything else prints the help to stderr and exits with 2.
    if (!tocar && (argc > 2 || (argc == 2 && argv[1][0] == '-'))) {
        std::fputs(ayuda, stderr);
        return 2;
    }
    if (tocar) {
        Sonido sonido(reproductorDelSistema());
        sonido.volumen(100);
        sonido.tema(static_cast<Tema>(std::atoi(argv[2])));
        sonido.empezar();
        // The theme keeps playing while this thread sleeps the given seconds; the Sonido is
        // destroyed when the block ends.
        QThread::msleep(static_cast<unsigned long>(std::atof(argv[3]) * 1000));
        return 0;
    }
    const double segundos = argc > 1 ? std::atof(argv[1]) : 10;
    // Taken before any Sonido exists, so this CPU is the sleeping loop alone and rss0 is the base
    // for every later RSS difference.
    const double base = cpuDurante(segundos);
    const long rss0 = rssKb();
    std::printf("no sound at all:       %8.2f %% of one core (this loop itself)\n", base);

    std::unique_ptr<Sonido> sonido;
    // Construction and the first tema() are timed together as one call.
    std::printf("new Sonido, tema():    %8.1f us on the window thread\n", microsegundos([&](int) {
                    sonido = std::make_unique<Sonido>(reproductorDelSistema());
                    sonido->tema(Tema::Titulo);
                }));
    std::printf("empezar():             %8.1f us on the window thread\n",
                microsegundos([&](int) { sonido->empezar(); }));
    QThread::msleep(1000);
    std::printf("tema(), a crossfade:   %8.1f us on the window thread (mean of 100)\n",
                microsegundos([&](int i) { sonido->tema(i % 2 ? Tema::Calles : Tema::Bar); }, 100));
    QThread::msleep(600);
    double efecto = 0;
    // Each effect is timed on its own; the 20 ms pause at i = 0, 10, ... 90 spaces them out and
    // falls outside the timed part.
    for (int i = 0; i < 100; ++i) {
        efecto += microsegundos([&](int) { sonido->efecto(Efecto::Paso1); });
        if (i % 10 == 0)
            QThread::msleep(20);
    }
    std::printf("efecto():              %8.1f us on the window thread (mean of 100)\n", efecto / 100);

    const double musica = cpuDurante(segundos);
    const long rssMusica = rssKb();
    std::printf("music playing:         %8.2f %% of one core, RSS %+ld kB over no sound\n", musica,
                rssMusica - rss0);

    // Each tenth plays a step; every 30 tenths the theme changes (Calles at i = 0, Bar at i = 30,
    // and so on), and every 25 tenths Caja plays too.
    const double conEfectos = cpuDurante(segundos, [&](int i) {
        sonido->efecto(i % 2 ? Efecto::Paso1 : Efecto::Paso2);
        if (i % 30 == 0)
            sonido->tema(i % 60 ? Tema::Bar : Tema::Calles);
        if (i % 25 == 0)
            sonido->efecto(Efecto::Caja);
    });
    std::printf("steps, crossfades:     %8.2f %% of one core, RSS %+ld kB over no sound\n",
                conEfectos, rssKb() - rss0);

    sonido->silenciar(true);
    // The pause after muting keeps the moment the sound goes off out of the silent measure.
    QThread::msleep(300);
    const double callado = cpuDurante(segundos);
    std::printf("sound off:             %8.2f %% of one core\n", callado);
    sonido.reset();
    return 0;
}
