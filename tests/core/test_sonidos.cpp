// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Brunzo Producciones
// What the rules make heard: each call's sounds, on the virtual clock.
#include "Cambios.h"
#include "Mesa.h"
#include "frase/Zonas.h"
#include "guion/Escenas.h"

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

using namespace brunzo;

namespace {

using Efectos = std::vector<sonido::Efecto>;

// Runs the clock in `paso` ms calls for `ms` in all, gathering what each call made heard.
Efectos correr(Partida& p, std::int64_t ms, std::int64_t paso) {
    Efectos r;
    for (std::int64_t t = 0; t < ms; t += paso) {
        const Cambios& c = p.avanzar(std::min(paso, ms - t));
        r.insert(r.end(), c.efectos.begin(), c.efectos.end());
    }
    return r;
}

// Presses the hotspot `nombre` of the scene on show.
const Cambios& pulsar(Partida& p, std::string_view nombre) {
    const auto zonas = zonasEscena(p.estado().pantalla);
    for (std::size_t i = 0; i < zonas.size(); ++i)
        if (zonas[i].nombre == nombre) {
            const auto punto = puntoDePulsar(zonas, i);
            return p.pulsarEscena(float(punto->x), float(punto->y));
        }
    ADD_FAILURE() << "no hotspot " << nombre;
    return p.limpiar();
}

struct Caso {
    std::string que;
    Estado desde;
    std::function<Efectos(Partida&)> jugar;
    Efectos esperado;
};

Estado en(Entero escena, std::vector<std::string> objetos = {"5 Centimos"}) {
    Mesa m(escena);
    m.e.objetos = std::move(objetos);
    return m.e;
}

Efectos de(const Cambios& c) { return c.efectos; }

std::vector<Caso> casos() {
    using enum sonido::Efecto;
    std::vector<Caso> r = {
        {"standing, time passes",
         Partida::inicial(),
         [](Partida& p) { return correr(p, 10000, 100); },
         {}},
        // From 6080 to 7000 takes 31 steps of the walk, 496 ms, and four frames of the cycle: the
        // first is the one he stands in, then a foot on each new frame; none once he stands.
        {"a walk to the right, frame by frame",
         Partida::inicial(),
         [](Partida& p) {
             p.pulsarEscena(7000, 3000);
             return correr(p, 2000, PeriodoAndar);
         },
         {Paso2, Paso1, Paso2}},
        {"the same walk in one call",
         Partida::inicial(),
         [](Partida& p) {
             p.pulsarEscena(7000, 3000);
             return de(p.avanzar(2000));
         },
         {Paso2, Paso1, Paso2}},
        {"a walk to the left",
         Partida::inicial(),
         [](Partida& p) {
             p.pulsarEscena(5100, 3000);
             return correr(p, 2000, 50);
         },
         {Paso1, Paso2, Paso1, Paso2, Paso1}},
        {"the dog pees every other tick in the alley",
         en(2),
         [](Partida& p) { return correr(p, 20000, 1000); },
         {Pis, Pis}},
        {"a dog tick outside the alley is not heard",
         [] {
             Estado e = Partida::inicial();
             e.reloj.activar(Temporizador::TimerPerro);
             return e;
         }(),
         [](Partida& p) { return correr(p, 20000, 1000); },
         {}},
        {"an item found",
         en(2),
         [](Partida& p) {
             p.pulsarVerbo(Verbo::Mirar);
             return de(pulsar(p, "Contenedor"));
         },
         {Cosa}},
        {"a sale: the till, not the money",
         en(5, {"5 Centimos", "Entrada"}),
         [](Partida& p) {
             p.pulsarVerbo(Verbo::Usar);
             p.pulsarObjeto(1);
             return de(p.pulsarPersonaje(Personaje::Negro));
         },
         {Caja}},
        {"the win",
         [] {
             Estado e = en(7, {"5 Centimos", "20 Euros", "10 Euros"});
             e.ventas = 2;
             return e;
         }(),
         [](Partida& p) {
             p.pulsarVerbo(Verbo::Hablar);
             return de(p.pulsarPersonaje(Personaje::Tendero));
         },
         {Victoria}},
        {"a refusal",
         Partida::inicial(),
         [](Partida& p) {
             p.pulsarVerbo(Verbo::Coger);
             return de(pulsar(p, "Farola"));
         },
         {}},
    };
    // The fourteen ways between the scenes: a door into and out of the bar and the shop; the back
    // room's window and the streets make no door's sound.
    const std::set<Entero> tras{5, 7};
    for (const CasoCambio& c : cambiosDeEscena) {
        Estado e = en(c.desde, {"5 Centimos", "Tornillo"});
        e.porteroDejaPasar = Verdadero;
        // The sentence's verb, its items from the pocket, then a press on the hotspot.
        const Frase f = fraseDe(c.frase);
        const bool puerta = tras.contains(c.desde) || tras.contains(c.hacia);
        r.push_back({std::string(c.frase) + " from " + std::to_string(c.desde), e,
                     [f, hacia = c.hacia](Partida& p) {
                         p.pulsarVerbo(*f.verbo);
                         for (std::size_t i = 0; i + 1 < f.cosas.size(); ++i) {
                             const auto& o = p.estado().objetos;
                             p.pulsarObjeto(
                                 int(std::find(o.begin(), o.end(), f.cosas[i]) - o.begin()));
                         }
                         const Efectos oido = de(pulsar(p, f.cosas.back()));
                         EXPECT_EQ(p.estado().pantalla, hacia);
                         return oido;
                     },
                     puerta ? Efectos{Puerta} : Efectos{}});
    }
    return r;
}

} // namespace

TEST(Sonidos, EachCallReportsWhatItMakesHeard) {
    for (const Caso& c : casos()) {
        SCOPED_TRACE(c.que);
        AzarFijo azar;
        Partida p(c.desde, &azar);
        EXPECT_EQ(c.jugar(p), c.esperado);
    }
}
