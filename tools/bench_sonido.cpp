// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Brunzo Producciones
// What the sound costs: the window thread's time for each call, and the whole process's CPU and
// memory with music playing, with a crossfade and effects, and with the sound off.
//
//   bench_sonido [segundos]
//   bench_sonido --tocar TEMA SEGUNDOS    plays one theme (1 to 7, as in the Tema enum) through
//                                         the game's player, to listen to it or record it
//
// Plays through whatever SDL finds (SDL_AUDIODRIVER=dummy for a machine with no sound; a
// PulseAudio null sink to hear it the way a desktop would).
#include "sonido/Sonido.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QThread>

#include <sys/resource.h>

#include <cstdio>
#include <cstdlib>
#include <functional>

using namespace brunzo;

namespace {

double cpuSegundos() {
    rusage r{};
    getrusage(RUSAGE_SELF, &r);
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
    for (int i = 0; i < segundos * 10; ++i) {
        if (cadaDecima)
            cadaDecima(i);
        QThread::msleep(100);
    }
    return 100.0 * (cpuSegundos() - antes) / (reloj.nsecsElapsed() / 1e9);
}

// The mean of `veces` calls, in microseconds.
template <typename F> double microsegundos(F f, int veces = 1) {
    QElapsedTimer r;
    r.start();
    for (int i = 0; i < veces; ++i)
        f(i);
    return r.nsecsElapsed() / 1e3 / veces;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc == 4 && qstrcmp(argv[1], "--tocar") == 0) {
        Sonido sonido(reproductorDelSistema());
        sonido.volumen(100);
        sonido.tema(static_cast<Tema>(std::atoi(argv[2])));
        sonido.empezar();
        QThread::msleep(static_cast<unsigned long>(std::atof(argv[3]) * 1000));
        return 0;
    }
    const double segundos = argc > 1 ? std::atof(argv[1]) : 10;
    const double base = cpuDurante(segundos);
    const long rss0 = rssKb();
    std::printf("no sound at all:       %8.2f %% of one core (this loop itself)\n", base);

    std::unique_ptr<Sonido> sonido;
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
    QThread::msleep(300);
    const double callado = cpuDurante(segundos);
    std::printf("sound off:             %8.2f %% of one core\n", callado);
    sonido.reset();
    return 0;
}
