// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Brunzo Producciones
// Times the rules of the game: the interpreter, the hotspot lookup and the walk.
#include "frase/Zonas.h"
#include "guion/Escenas.h"
#include "guion/Interprete.h"
#include "guion/Personajes.h"
#include "movimiento/Andar.h"
#include "partida/Partida.h"

#include <chrono>
#include <cstdio>
#include <functional>

using namespace brunzo;

namespace {

// Nanoseconds per call, best of a few rounds.
double medir(int veces, const std::function<void()>& f) {
    // Starts far above any real time so the first round always replaces it; taking the least of 5
    // rounds keeps rounds slowed by other work on the machine out of the result.
    double mejor = 1e30;
    for (int ronda = 0; ronda < 5; ++ronda) {
        const auto t0 = std::chrono::steady_clock::now();
        for (int i = 0; i < veces; ++i)
            f();
        const auto t1 = std::chrono::steady_clock::now();
        // Per-call time is the round's length over the calls, so 100000 calls in 5 ms give 50 ns.
        mejor = std::min(mejor, std::chrono::duration<double, std::nano>(t1 - t0).count() / veces);
    }
    return mejor;
}

} // namespace

int main() {
    AzarHoraDelDia azar;
    Estado p = Partida::inicial();
    cambiarPantalla(p, 2, 840, 2020, Dibujo::Prota1);

    const Frase usar{Verbo::Usar, {"Vaso", "Chucho Asqueroso"}, true};
    const double acierto = medir(100000, [&] {
        // Assigned on every call, so each call starts from the same phrase whatever the last call
        // left in `p`.
        p.frase = usar;
        ejecutarAccion(p, azar);
    });
    const Frase coger{Verbo::Coger, {"Chucho Asqueroso"}, false};
    const double negativa = medir(100000, [&] {
        p.frase = coger;
        ejecutarAccion(p, azar);
    });
    cambiarPantalla(p, 6, 7560, 1840, Dibujo::Prota3);
    // Being volatile, the sum must really be stored, so the lookup whose size feeds it cannot be
    // dropped as unused work.
    volatile std::size_t sumidero = 0;
    const double zona = medir(1000000, [&] {
        sumidero = sumidero + buscarZona(p, zonasEscena(p.pantalla), 7000, 500, false).size();
    });

    cambiarPantalla(p, 1, 600, 1820, Dibujo::Prota1);
    const double tick = medir(1000000, [&] {
        // Position and destination are reset each time, so every tick starts from the same place
        // and not from wherever the previous tick left the walker.
        p.prota.left = 600;
        p.destinoX = 7500;
        tickTimer1(p, escena(1)->limiteDerecho);
    });
    const double paseo = medir(10000, [&] {
        // Each walk runs on a copy, so `p` stays as it was, and goes on until Timer1 stops,
        // advancing by PeriodoAndar.
        Estado e = p;
        e.prota.left = 600;
        Partida partida(e, &azar);
        partida.pulsarEscena(9000, 2000);
        while (partida.estado().reloj.activo(Temporizador::Timer1))
            partida.avanzar(PeriodoAndar);
    });

    std::printf("ejecutarAccion, matching key:  %8.0f ns\n", acierto);
    std::printf("ejecutarAccion, refusal:       %8.0f ns\n", negativa);
    std::printf("hotspot lookup (scene 6):      %8.1f ns\n", zona);
    std::printf("one tick of Timer1:            %8.1f ns\n", tick);
    // The tick count is worked out here, not counted: (7500 - 600) / 30 = 230.
    std::printf("walk across scene 1 (%d ticks): %7.0f ns\n", (7500 - 600) / 30, paseo);
    return 0;
}
