// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Brunzo Producciones
#include "estado/Reloj.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

using namespace brunzo;

namespace {

// Registro drives a Reloj and logs each tick with the clock's time at the moment its callback
// runs. The optional extra callback runs after the log entry, so a test can enable or disable
// timers from inside a tick.
struct Registro {
    Reloj reloj;
    std::vector<std::pair<std::int64_t, Temporizador>> ticks;
    void avanzar(std::int64_t ms, const std::function<void(Temporizador)>& extra = {}) {
        reloj.avanzar(ms, [&](Temporizador t) {
            ticks.emplace_back(reloj.ahora(), t);
            if (extra)
                extra(t);
        });
    }
};

} // namespace

TEST(Reloj, EnablingAnEnabledTimerKeepsItsCountdown) {
    Registro r;
    r.reloj.activar(Temporizador::TimerAndando);
    r.avanzar(60);
    // TimerAndando's period is 100 ms here: one tick at 100, counted from the first enabling at 0.
    r.reloj.activar(Temporizador::TimerAndando); // already running: no restart
    r.avanzar(40);
    ASSERT_EQ(r.ticks.size(), 1u);
    EXPECT_EQ(r.ticks[0].first, 100);
}

TEST(Reloj, DisablingAndEnablingRestartsTheCountdown) {
    Registro r;
    r.reloj.activar(Temporizador::TimerAndando);
    r.avanzar(60);
    // Re-enabling at 60 counts a fresh 100 ms, so nothing is due until 160.
    r.reloj.desactivar(Temporizador::TimerAndando);
    r.reloj.activar(Temporizador::TimerAndando);
    r.avanzar(99);
    EXPECT_TRUE(r.ticks.empty());
    r.avanzar(1);
    ASSERT_EQ(r.ticks.size(), 1u);
    EXPECT_EQ(r.ticks[0].first, 160);
}

TEST(Reloj, TicksFireInTimeOrderWithinOneAdvance) {
    Registro r;
    r.reloj.activar(Temporizador::TimerPerro);
    r.reloj.activar(Temporizador::AndandoAtras);
    r.reloj.activar(Temporizador::Timer1);
    r.avanzar(5000);
    ASSERT_FALSE(r.ticks.empty());
    for (std::size_t i = 1; i < r.ticks.size(); ++i)
        EXPECT_LE(r.ticks[i - 1].first, r.ticks[i].first);
    // TimerPerro, due every 5000 ms, is the last tick of the 5000 ms advance, after the other
    // timers' ticks at that same time.
    EXPECT_EQ(r.ticks.back(), std::make_pair(std::int64_t{5000}, Temporizador::TimerPerro));
    // 400 is due for both the walk (every 16 ms) and the cycle (every 100 ms): walk first.
    const auto en400 =
        std::find_if(r.ticks.begin(), r.ticks.end(), [](const auto& t) { return t.first == 400; });
    ASSERT_NE(en400, r.ticks.end());
    EXPECT_EQ(en400->second, Temporizador::Timer1);
    EXPECT_EQ((en400 + 1)->second, Temporizador::AndandoAtras);
}

TEST(Reloj, ATickThatEnablesATimerCountsFromItsOwnTime) {
    Registro r;
    r.reloj.activar(Temporizador::Timer1);
    r.avanzar(200, [&](Temporizador t) {
        // The cycle is enabled inside the walk tick at 16. It counts from 16, not from the start
        // of the advance.
        if (t == Temporizador::Timer1)
            r.reloj.activar(Temporizador::TimerAndando);
    });
    // First walk tick at 16 enables the cycle, due at 116; the next at 216 lies beyond 200.
    std::vector<std::int64_t> ciclo;
    for (auto [cuando, t] : r.ticks)
        if (t == Temporizador::TimerAndando)
            ciclo.push_back(cuando);
    EXPECT_EQ(ciclo, std::vector<std::int64_t>{116});
    EXPECT_EQ(r.reloj.ahora(), 200);
}

TEST(Reloj, ATickThatDisablesItselfStops) {
    Registro r;
    r.reloj.activar(Temporizador::Timer1);
    // The first Timer1 tick disables Timer1, so the rest of the 1000 ms brings no more ticks.
    r.avanzar(1000, [&](Temporizador) { r.reloj.desactivar(Temporizador::Timer1); });
    EXPECT_EQ(r.ticks.size(), 1u);
    EXPECT_FALSE(r.reloj.algunoActivo());
}

TEST(Reloj, NothingArmedMeansNoNextTick) {
    Reloj reloj;
    // With no timer armed, there is no next due time. Once TimerPerro is armed at time zero, its
    // tick is due at 5000.
    EXPECT_FALSE(reloj.proximo().has_value());
    reloj.activar(Temporizador::TimerPerro);
    EXPECT_EQ(reloj.proximo(), std::optional<std::int64_t>(5000));
}
