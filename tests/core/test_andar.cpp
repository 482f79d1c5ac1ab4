// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Brunzo Producciones
#include "frase/Frase.h"
#include "guion/Escenas.h"
#include "guion/Interprete.h"
#include "movimiento/Andar.h"
#include "partida/Partida.h"

#include <gtest/gtest.h>

#include <vector>

using namespace brunzo;

namespace {

// Every state here starts from a new game moved by cambiarPantalla with top 2040, which lets the
// parameterized walk test check that top never changes.
Estado enEscena(Entero escena, float left, Dibujo marco = Dibujo::Prota1) {
    Estado p = Partida::inicial();
    cambiarPantalla(p, escena, left, 2040, marco);
    return p;
}

// A screen with no scene descriptor gives null here and counts as no dog shown.
bool perroVisible(const Estado& e) {
    const Escena* s = escena(e.pantalla);
    return s && s->muestra(Personaje::Perro);
}

// Starts a walk the way a press does and returns the left edge after each tick of Timer1.
std::vector<float> pasos(Estado& p, Entero destino, int maximo = 400) {
    // Calls tickTimer1 directly rather than through the clock, passing the scene's right limit, so
    // each entry of the result is exactly one step; Timer1 going off marks the end of the walk.
    p.reloj.activar(Temporizador::Timer1);
    p.destinoX = destino;
    std::vector<float> r;
    // maximo bounds a walk that never stops, so such a case fails on its tick count instead of
    // hanging.
    while (p.reloj.activo(Temporizador::Timer1) && static_cast<int>(r.size()) < maximo) {
        tickTimer1(p, escena(p.pantalla)->limiteDerecho);
        r.push_back(p.prota.left);
    }
    return r;
}

// One walk: primeros must be a prefix of the recorded positions, final the last one, ticks the
// number of ticks before Timer1 went off, and marco the frame at the end.
struct CasoPaseo {
    const char* nombre;
    Entero escena;
    float inicio;
    Entero destino;
    std::vector<float> primeros; // the first positions, in order
    float final;
    std::size_t ticks;
    Dibujo marco;
};

class Paseo : public ::testing::TestWithParam<CasoPaseo> {};

} // namespace

// Each case starts facing left (Prota3), so an ending Prota1 shows the walk turned him right; once
// the walk is over, none of the three walking timers may stay on.
TEST_P(Paseo, StepsThirtyTwipsUntilTargetOrLimit) {
    const CasoPaseo& c = GetParam();
    Estado p = enEscena(c.escena, c.inicio, Dibujo::Prota3);
    const std::vector<float> r = pasos(p, c.destino);
    // Guards the prefix slice below from reading past the end of r.
    ASSERT_GE(r.size(), c.primeros.size());
    EXPECT_EQ(std::vector<float>(r.begin(), r.begin() + static_cast<long>(c.primeros.size())),
              c.primeros);
    EXPECT_EQ(r.back(), c.final);
    EXPECT_EQ(r.size(), c.ticks);
    EXPECT_EQ(p.prota.dibujo, c.marco);
    EXPECT_FALSE(p.reloj.activo(Temporizador::Timer1));
    EXPECT_FALSE(p.reloj.activo(Temporizador::TimerAndando));
    EXPECT_FALSE(p.reloj.activo(Temporizador::AndandoAtras));
    EXPECT_EQ(p.prota.top, 2040.0f); // the walk never moves him up or down
}

// Traces: a target equal to the start still steps right (1200 to 1230); steps never shorten to hit
// the target (1210 gives 1230); left from 700 to 650 stops past it at 640. Limits clamp the last
// step: 7490 to 7500 in scene 1, 3500 in the bar, 5500 in the shop. Target 0 from 1000 takes 13
// steps to 610, then a fourteenth lands on the left limit 600. From beyond a limit, walking
// further out jumps to the limit in one tick, while walking inward steps normally (120 to 1020 in
// 30 ticks).
INSTANTIATE_TEST_SUITE_P(
    Casos, Paseo,
    ::testing::Values(
        CasoPaseo{"TieCountsAsRight", 1, 1200, 1200, {1230}, 1230, 1, Dibujo::Prota1},
        CasoPaseo{"NoSnapping", 1, 1200, 1210, {1230}, 1230, 1, Dibujo::Prota1},
        CasoPaseo{"LeftPastTheTarget", 1, 700, 650, {670, 640}, 640, 2, Dibujo::Prota3},
        CasoPaseo{
            "RightLimitOfStreet", 1, 7400, 9000, {7430, 7460, 7490, 7500}, 7500, 4, Dibujo::Prota1},
        CasoPaseo{"RightLimitInsideTheBar",
                  5,
                  3400,
                  9000,
                  {3430, 3460, 3490, 3500},
                  3500,
                  4,
                  Dibujo::Prota1},
        CasoPaseo{"ShopLimit", 7, 5400, 6020, {5430, 5460, 5490, 5500}, 5500, 4, Dibujo::Prota1},
        CasoPaseo{"TargetZeroStopsAtTheLeftLimit", 1, 1000, 0, {970, 940}, 600, 14, Dibujo::Prota3},
        CasoPaseo{"FromBeyondTheLeftLimitRightIsNormal",
                  4,
                  120,
                  1000,
                  {150, 180},
                  1020,
                  30,
                  Dibujo::Prota1},
        CasoPaseo{"FromBeyondTheLeftLimitLeftJumpsToIt", 4, 120, 60, {600}, 600, 1, Dibujo::Prota3},
        CasoPaseo{"FromBeyondTheRightLimitRightJumpsToIt",
                  2,
                  7560,
                  8000,
                  {7500},
                  7500,
                  1,
                  Dibujo::Prota1},
        CasoPaseo{"FromBeyondTheRightLimitLeftIsNormal",
                  2,
                  7560,
                  7400,
                  {7530, 7500, 7470, 7440, 7410, 7380},
                  7380,
                  6,
                  Dibujo::Prota3}),
    [](const auto& info) { return std::string(info.param.nombre); });

// With no scene for screen 9, ticks over 1000 ms leave him in place and Timer1 stays on, so that
// walk neither moves nor ends.
TEST(Paseo, UnknownSceneDoesNothingAndKeepsTicking) {
    Estado p = enEscena(1, 3000);
    p.pantalla = 9;
    p.destinoX = 5000;
    p.reloj.activar(Temporizador::Timer1);
    correrReloj(p, 1000);
    EXPECT_EQ(p.prota.left, 3000.0f);
    EXPECT_TRUE(p.reloj.activo(Temporizador::Timer1));
    EXPECT_FALSE(p.reloj.activo(Temporizador::TimerAndando));
}

// Three periods give three steps, 3000 to 3090. The second press, toward 1000, stops the cycle
// timer at once but moves nothing until the next tick, which steps back to 3060 and switches the
// cycle to the backward timer.
TEST(Paseo, PressDuringAWalkTurnsOnTheNextTick) {
    Estado p = enEscena(1, 3000);
    iniciarPaseo(p, static_cast<Entero>(6000));
    correrReloj(p, 3 * PeriodoAndar);
    EXPECT_EQ(p.prota.left, 3090.0f);
    EXPECT_TRUE(p.reloj.activo(Temporizador::TimerAndando));
    iniciarPaseo(p, static_cast<Entero>(1000));
    EXPECT_FALSE(p.reloj.activo(Temporizador::TimerAndando));
    correrReloj(p, PeriodoAndar);
    EXPECT_EQ(p.prota.left, 3060.0f);
    EXPECT_TRUE(p.reloj.activo(Temporizador::AndandoAtras));
    EXPECT_FALSE(p.reloj.activo(Temporizador::TimerAndando));
}

// A scene change mid-walk turns both timers off, so the clock running on afterward leaves the
// arrival position and frame untouched.
TEST(Paseo, SceneChangeStopsTheWalkAtOnce) {
    Estado p = enEscena(1, 3000);
    iniciarPaseo(p, static_cast<Entero>(6000));
    correrReloj(p, 150);
    cambiarPantalla(p, 2, 840, 2020, Dibujo::Prota1);
    EXPECT_FALSE(p.reloj.activo(Temporizador::Timer1));
    EXPECT_FALSE(p.reloj.activo(Temporizador::TimerAndando));
    correrReloj(p, 1000);
    EXPECT_EQ(p.prota.left, 840.0f);
    EXPECT_EQ(p.prota.dibujo, Dibujo::Prota1);
}

// 1000 / PeriodoAndar is integer division, so only whole periods count, one 30-twip step each; the
// target 4200 is far enough away that the walk is still going.
TEST(Paseo, WalkRunsAtOneStepPerTickPeriod) {
    Estado p = enEscena(1, 1200);
    iniciarPaseo(p, static_cast<Entero>(4200));
    correrReloj(p, 1000);
    EXPECT_EQ(p.prota.left, 1200.0f + 30.0f * (1000 / PeriodoAndar));
}

// --- the walk cycle ---

TEST(CicloDePaso, FirstFrameComes100msAfterTheFirstStep) {
    Estado p = enEscena(1, 1200, Dibujo::Prota3); // facing left, sent right
    iniciarPaseo(p, static_cast<Entero>(6000));
    // One millisecond short of the first cycle tick, he still shows the frame he started with,
    // even though he is already stepping right.
    correrReloj(p, PeriodoAndar + 99);
    EXPECT_EQ(p.prota.dibujo, Dibujo::Prota3);
    correrReloj(p, 1);
    EXPECT_EQ(p.prota.dibujo, Dibujo::Prota1); // the toggle names the standing frame first
    EXPECT_EQ(p.pasoAndando, -1);
    // The next toggle, 100 ms after the first, moves to the stepping frame and sets the toggle
    // back to 0.
    correrReloj(p, 100);
    EXPECT_EQ(p.prota.dibujo, Dibujo::Prota2);
    EXPECT_EQ(p.pasoAndando, 0);
}

TEST(CicloDePaso, ShortWalkShowsNoCycleFrame) {
    Estado p = enEscena(1, 1200);
    // From 1200 the steps go 1230, 1260, 1290, 1320, overshooting 1300. The walk ends before any
    // cycle tick, so every timer is off and both the frame and the toggle are as they were at the
    // start.
    iniciarPaseo(p, static_cast<Entero>(1300)); // four steps, 64 ms
    correrReloj(p, 500);
    EXPECT_EQ(p.prota.left, 1320.0f);
    EXPECT_EQ(p.prota.dibujo, Dibujo::Prota1);
    EXPECT_EQ(p.pasoAndando, 0);
    EXPECT_FALSE(p.reloj.algunoActivo());
}

TEST(CicloDePaso, SecondWalkContinuesTheAlternation) {
    Estado p = enEscena(1, 1200);
    iniciarPaseo(p, static_cast<Entero>(1200 + 30 * 8)); // 8 steps = 128 ms: one cycle tick at 116
    correrReloj(p, 500);
    // That single toggle leaves -1 together with the standing frame.
    EXPECT_EQ(p.pasoAndando, -1);
    EXPECT_EQ(p.prota.dibujo, Dibujo::Prota1);
    // The second walk does not reset the toggle: its first cycle tick, PeriodoAndar + 100 ms in,
    // goes straight to Prota2.
    iniciarPaseo(p, static_cast<Entero>(3000));
    correrReloj(p, PeriodoAndar + 100);
    EXPECT_EQ(p.prota.dibujo, Dibujo::Prota2);
}

TEST(CicloDePaso, RapidPressesDelayTheNextFrame) {
    Estado p = enEscena(1, 1200, Dibujo::Prota3);
    iniciarPaseo(p, static_cast<Entero>(6000));
    // A press every 80 ms stops the cycle timer before its first tick can come, so he keeps the
    // left-facing frame even though he is walking right.
    for (int i = 0; i < 5; ++i) {
        correrReloj(p, 80);
        iniciarPaseo(p, static_cast<Entero>(6000));
    }
    EXPECT_EQ(p.prota.dibujo, Dibujo::Prota3);
}

TEST(CicloDePaso, EachDirectionsTickDisablesTheOther) {
    // Both cycle timers are on at once; after 100 ms the forward one remains, the backward one is
    // off, and the frame is the right-facing standing one.
    Estado p = enEscena(1, 1200);
    p.reloj.activar(Temporizador::TimerAndando);
    p.reloj.activar(Temporizador::AndandoAtras);
    correrReloj(p, 100);
    EXPECT_TRUE(p.reloj.activo(Temporizador::TimerAndando));
    EXPECT_FALSE(p.reloj.activo(Temporizador::AndandoAtras));
    EXPECT_EQ(p.prota.dibujo, Dibujo::Prota1);
}

// --- the dog ---

TEST(Perro, FirstVisitShowsThePeeFrom10To15Seconds) {
    // The rows give absolute times since arrival, and the clock advances by the difference from
    // the previous row. Arrival shows Chucho1; Chucho2 shows from 10000 ms up to 15000 ms, and
    // after that the pose flips every 5000 ms.
    Estado p = enEscena(1, 3000);
    cambiarPantalla(p, 2, 840, 2020, Dibujo::Prota1);
    EXPECT_EQ(p.perro, Dibujo::Chucho1);
    EXPECT_TRUE(perroVisible(p));
    const struct {
        std::int64_t hasta;
        Dibujo dibujo;
    } tabla[] = {{4999, Dibujo::Chucho1},  {5000, Dibujo::Chucho1},  {9999, Dibujo::Chucho1},
                 {10000, Dibujo::Chucho2}, {14999, Dibujo::Chucho2}, {15000, Dibujo::Chucho1},
                 {20000, Dibujo::Chucho2}, {25000, Dibujo::Chucho1}};
    std::int64_t t = 0;
    for (const auto& fila : tabla) {
        correrReloj(p, fila.hasta - t);
        t = fila.hasta;
        EXPECT_EQ(p.perro, fila.dibujo) << t;
    }
}

// Leaving scene 2 stops the dog's timer, and a minute away does not advance it. Back in the alley
// the dog starts on Chucho1, then flips after 5000 ms rather than 10000, carrying on from the
// toggle left at -1.
TEST(Perro, LaterVisitContinuesTheToggle) {
    Estado p = enEscena(1, 3000);
    cambiarPantalla(p, 2, 840, 2020, Dibujo::Prota1);
    correrReloj(p, 5000); // toggle now -1: the next tick shows Chucho2
    cambiarPantalla(p, 1, 6080, 1820, Dibujo::Prota3);
    EXPECT_FALSE(p.reloj.activo(Temporizador::TimerPerro));
    EXPECT_FALSE(perroVisible(p));
    correrReloj(p, 60000);
    cambiarPantalla(p, 2, 840, 2020, Dibujo::Prota1);
    EXPECT_EQ(p.perro, Dibujo::Chucho1);
    correrReloj(p, 5000);
    EXPECT_EQ(p.perro, Dibujo::Chucho2);
}

// At 10000 ms since arrival the pose matches the undisturbed table, so neither the walk nor the
// verb press touched the dog's timer.
TEST(Perro, WalksAndCommandsDoNotDisturbTheDog) {
    Estado p = enEscena(1, 3000);
    cambiarPantalla(p, 2, 840, 2020, Dibujo::Prota1);
    correrReloj(p, 4000);
    iniciarPaseo(p, 5000);
    elegirVerbo(p, Verbo::Mirar);
    correrReloj(p, 6000);
    EXPECT_EQ(p.perro, Dibujo::Chucho2);
}
