// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Brunzo Producciones
#include "Cambios.h"
#include "Mesa.h"
#include "NombreCaso.h"
#include "guion/Interprete.h"
#include "movimiento/Andar.h"
#include "partida/Partida.h"

#include <map>

#include <gtest/gtest.h>

using namespace brunzo;

namespace {

const std::vector<std::string> negativas{
    "Eso no vale.",
    "Vaya idea más tonta.",
    "Esa clase de chorradas no sirven",
    "No pienso hacer esa clase de chorradas.",
    "Esas ideas no conducen a ningún sitio.",
};

} // namespace

// Moves to scene 2 first, so the look at Farola is read against that scene's table. It must come
// back as exactly one refusal, counted by m.negativas().
TEST(Interprete, KeysOfAnotherSceneAreRefused) {
    Mesa m;
    cambiarPantalla(m.e, 2, 840, 2020, Dibujo::Prota1);
    m.decir("Mirar Farola");
    EXPECT_EQ(m.negativas(), 1u);
}

// Covers each of scenes 1 to 9 and nine items. Every pair must answer with no refusal and leave at
// least one line in resultado.
TEST(Interprete, EveryItemLookAnswersInEveryScene) {
    for (Entero escena = 1; escena <= 9; ++escena) {
        for (const char* item : {"5 Centimos", "Entrada", "Muestra", "20 Euros", "10 Euros",
                                 "Destornillador", "Vaso", "Tornillo", "Vaso Meao"}) {
            // A fresh Mesa for each pair keeps the refusal count and the replies of one pair from
            // carrying over into the next.
            Mesa m;
            m.e.pantalla = escena;
            m.decir(std::string("Mirar ") + item);
            EXPECT_EQ(m.negativas(), 0u) << item << " in scene " << escena;
            EXPECT_FALSE(m.e.resultado.empty());
        }
    }
    // A default Mesa, with no scene set, pins the exact one-line reply to the coins, not only that
    // some reply came.
    Mesa m;
    EXPECT_EQ(m.decir("Mirar 5 Centimos"),
              std::vector<std::string>{"Es todo el dinero que tengo para pasar el mes..."});
}

// With pantalla set to 9, a look at a hotspot is refused once, while the item looks checked above
// still answer there.
TEST(Interprete, SceneOutsideOneToEightAnswersOnlyTheItemLooks) {
    Mesa m;
    m.e.pantalla = 9;
    m.decir("Mirar Farola");
    EXPECT_EQ(m.negativas(), 1u);
}

// --- refusals ---

TEST(Negativa, IndexIsTheIntegerPartOfFiveTimesTheDraw) {
    // Each row pairs a draw with the index of the refusal it must pick, the integer part of five
    // times the draw. For example, 0.1999 gives 0.9995, so index 0; 0.2 gives exactly 1.0, so
    // index 1; 0.7999 gives 3.9995, so index 3; 0.99999 gives 4.99995, so index 4.
    const struct {
        double r;
        std::size_t indice;
    } tabla[] = {{0.0, 0}, {0.1999, 0}, {0.2, 1}, {0.4, 2},
                 {0.5, 2}, {0.7999, 3}, {0.8, 4}, {0.99999, 4}};
    for (const auto& fila : tabla) {
        Mesa m;
        m.azar.valores = {fila.r};
        // Two lines are seeded before the draw, so the check below shows that the refusal replaces
        // earlier replies rather than adding to them.
        m.e.resultado = {"vieja", "otra"};
        negativaAlAzar(m.e, m.azar);
        EXPECT_EQ(m.e.resultado, std::vector<std::string>{negativas[fila.indice]}) << fila.r;
    }
}

// A thousand draws must all fall in [0, 1), which keeps five times the draw inside the five
// refusals.
TEST(Negativa, TimeOfDaySourceStaysInRange) {
    AzarHoraDelDia azar;
    for (int i = 0; i < 1000; ++i) {
        const double r = azar.sortear();
        ASSERT_GE(r, 0.0);
        ASSERT_LT(r, 1.0);
    }
}

// --- scene changes ---

class Cambio : public ::testing::TestWithParam<CasoCambio> {};

TEST_P(Cambio, PlacesTheSpriteAndTheCharactersAndStopsTheWalk) {
    const CasoCambio& c = GetParam();
    Mesa m;
    cambiarPantalla(m.e, c.desde, 3000, 2000, Dibujo::Prota1);
    m.e.porteroDejaPasar = Verdadero;
    m.e.objetos.push_back("Tornillo");
    // A walk and its timer are started on purpose, so the checks below can see the scene change
    // stop them.
    iniciarPaseo(m.e, 100); // a walk in progress
    m.e.reloj.activar(Temporizador::TimerAndando);
    m.decir(c.frase);
    EXPECT_EQ(m.negativas(), 0u);
    EXPECT_EQ(m.e.pantalla, c.hacia);
    EXPECT_EQ(m.e.prota.left, c.left);
    EXPECT_EQ(m.e.prota.top, c.top);
    EXPECT_EQ(m.e.prota.dibujo, c.marco);
    EXPECT_FALSE(m.e.reloj.activo(Temporizador::Timer1));
    EXPECT_FALSE(m.e.reloj.activo(Temporizador::TimerAndando));
    EXPECT_FALSE(m.e.reloj.activo(Temporizador::AndandoAtras));
    // Among these timers, only the dog's may run after the change, and only when the destination
    // is scene 2.
    EXPECT_EQ(m.e.reloj.activo(Temporizador::TimerPerro), c.hacia == 2);
    // Lists who must be visible after arriving; a destination missing from this map expects nobody
    // visible.
    const std::map<Entero, std::vector<Personaje>> quienes{
        {2, {Personaje::Perro}},
        {3, {Personaje::OtroTio}},
        {5, {Personaje::Morgaz, Personaje::Negro}},
        {7, {Personaje::Tendero}},
        {8, {Personaje::Vendedor}},
    };
    std::array<bool, NumeroDePersonajes> esperado{}, visto{};
    if (auto it = quienes.find(c.hacia); it != quienes.end())
        for (Personaje q : it->second)
            esperado[static_cast<std::size_t>(q)] = true;
    const Partida p(m.e, nullptr);
    for (std::size_t q = 0; q < visto.size(); ++q)
        visto[q] = p.visible(static_cast<Personaje>(q));
    EXPECT_EQ(visto, esperado);
    // The background must be the drawing that lies hacia - 1 places after Dibujo::Uno. For
    // example, arriving in scene 3 expects Dibujo::Uno + 2.
    EXPECT_EQ(p.fondo(),
              fichaDibujo(static_cast<Dibujo>(static_cast<int>(Dibujo::Uno) + c.hacia - 1)).dibujo);
    if (c.hacia == 2) {
        EXPECT_EQ(m.e.perro, Dibujo::Chucho1);
    }
}

// Each case is named "Desde", the scene number, "_" and nombreCaso of the phrase, so a failure
// shows where it started and what was said.
INSTANTIATE_TEST_SUITE_P(LasCatorce, Cambio, ::testing::ValuesIn(cambiosDeEscena),
                         [](const auto& info) {
                             return "Desde" + std::to_string(info.param.desde) + "_" +
                                    nombreCaso(info.param.frase);
                         });

TEST(Cambio, ScrewIsUsedUpOnTheWindow) {
    Mesa m;
    cambiarPantalla(m.e, 4, 3000, 2040, Dibujo::Prota1);
    m.e.objetos = {"5 Centimos", "Tornillo", "Destornillador"};
    m.decir("Usar Tornillo con Ventana");
    // The screw is taken from the middle of the inventory, and the other items keep their order.
    // The use must also leave two reply lines.
    EXPECT_EQ(m.e.objetos, (std::vector<std::string>{"5 Centimos", "Destornillador"}));
    EXPECT_EQ(m.e.resultado.size(), 2u);
}

// --- the end ---

TEST(Fin, WinningCommandStopsEverythingAndRecordsTheEnd) {
    Mesa m;
    cambiarPantalla(m.e, 2, 840, 2020, Dibujo::Prota1);
    cambiarPantalla(m.e, 7, 120, 1340, Dibujo::Prota1);
    // Both timers are switched on so the win can be seen to stop every running timer, as
    // algunoActivo checks below.
    m.e.reloj.activar(Temporizador::TimerPerro); // whatever runs must stop
    m.e.reloj.activar(Temporizador::Timer1);
    m.e.objetos = {"5 Centimos", "20 Euros", "10 Euros"};
    m.e.ventas = 2;
    m.e.resultado = {"algo"};
    EXPECT_FALSE(m.e.terminado);
    m.decir("Hablar con Tendero");
    EXPECT_TRUE(m.e.terminado);
    EXPECT_FALSE(m.e.reloj.algunoActivo());
    EXPECT_TRUE(m.e.resultado.empty());
    // Winning leaves the inventory as it was and keeps the winning sentence in frase.
    EXPECT_EQ(m.e.objetos, (std::vector<std::string>{"5 Centimos", "20 Euros", "10 Euros"}));
    EXPECT_EQ(textos::textoFrase(m.e.frase), "Hablar con Tendero");
}

TEST(Fin, SalesBeyondSixteenBitsAreAnErrorNotAWrap) {
    Mesa m;
    cambiarPantalla(m.e, 5, 120, 2040, Dibujo::Prota1);
    m.e.objetos = {"Entrada"};
    // 32767 is the largest 16-bit signed value, so one more sale must throw std::overflow_error.
    // The count must stay unchanged rather than wrap.
    m.e.ventas = 32767;
    EXPECT_THROW(m.decir("Usar Entrada con Negro"), std::overflow_error);
    EXPECT_EQ(m.e.ventas, 32767);
}
