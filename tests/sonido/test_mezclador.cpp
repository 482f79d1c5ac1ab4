// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Brunzo Producciones
// The mixer sample by sample, over made-up sources whose samples say which theme and which frame
// of it they are: fades, crossfades and changes in the middle of one, where a theme comes back,
// effects on their frame, the steps, the win, the gain; and the device's clock that puts an
// order asked between two blocks at its own frame.
#include "sonido/Mezclador.h"
#include "sonido/Reloj.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <string>
#include <vector>

using namespace brunzo::sonido;
using brunzo::sonido::frames;

namespace {

constexpr int bloque = 2048;

// A theme's level on each side; the position is told by a slow ramp added to the right.
struct Nivel {
    float izq, der;
};
const std::map<Tema, Nivel> niveles{{Tema::Titulo, {0.8f, 0.2f}}, {Tema::Calles, {0.2f, 0.8f}},
                                    {Tema::Bar, {0.5f, 0.5f}},    {Tema::Tienda, {0.3f, 0.6f}},
                                    {Tema::Final, {0.4f, 0.4f}}};
constexpr std::int64_t largoFinal = 48000 * 3;

struct Falsas : Fuentes {
    std::map<Tema, std::int64_t> pos;
    std::vector<std::pair<Tema, std::int64_t>> pedidos;
    std::vector<Tema> soltados;
    bool conRampa = false; // the right side also says where in the theme it is
    int hambre = 0;        // frames to hold back in each read
    std::array<std::vector<std::int16_t>, 7> efectos;

    Falsas() {
        // Each effect: 20 ms at a level of its own, then nothing.
        for (std::size_t e = 0; e < efectos.size(); ++e)
            efectos[e].assign(2 * frames(20), std::int16_t(1000 * (e + 1)));
        // The sting: one second.
        efectos[std::size_t(Efecto::Victoria)].assign(2 * 48000, 7000);
    }
    bool pedir(Tema t, std::int64_t desde) override {
        pedidos.emplace_back(t, desde);
        pos[t] = desde;
        return true;
    }
    int leer(Tema t, float* d, int n, bool& fin) override {
        n = std::max(0, n - hambre);
        std::int64_t& p = pos[t];
        fin = false;
        if (t == Tema::Final && p + n >= largoFinal) {
            n = int(largoFinal - p);
            fin = true;
        }
        const Nivel nv = niveles.at(t);
        for (int i = 0; i < n; ++i) {
            d[2 * i] = nv.izq;
            d[2 * i + 1] = conRampa ? float(p + i) / 1e6f : nv.der;
        }
        p += n;
        return n;
    }
    void soltar(Tema t) override { soltados.push_back(t); }
    std::span<const std::int16_t> efecto(Efecto e) const override {
        return efectos[std::size_t(e)];
    }
};

struct Mesa {
    Falsas fuentes;
    Mezclador m{fuentes};
    std::vector<float> salida; // everything written, interleaved

    explicit Mesa(float ganancia = 1.0f) { m.ordenar(Orden::deGanancia(0, ganancia, 0)); }
    void orden(const Orden& o) { ASSERT_TRUE(m.ordenar(o)); }
    // Runs the mixer in device-sized blocks up to frame `hasta`.
    void hasta(std::int64_t hasta) {
        while (m.frame() < hasta) {
            const int n = int(std::min<std::int64_t>(bloque, hasta - m.frame()));
            const std::size_t antes = salida.size();
            salida.resize(antes + std::size_t(2 * n));
            m.llenar(salida.data() + antes, n);
        }
    }
    float izq(std::int64_t f) const { return salida[std::size_t(2 * f)]; }
    float der(std::int64_t f) const { return salida[std::size_t(2 * f + 1)]; }
    // The first frame from `desde` where the left side is above `umbral`.
    std::int64_t primero(std::int64_t desde, float umbral) const {
        for (std::int64_t f = desde; 2 * f < std::int64_t(salida.size()); ++f)
            if (std::abs(izq(f)) > umbral)
                return f;
        return -1;
    }
};

// A click: a step from one sample to the next more than twice both steps beside it, or above the
// steepest a fade of `msFundido` ever takes; from frame `desde` on.
std::string saltos(const Mesa& mesa, int msFundido, std::size_t desde = 0) {
    const double maximo = std::numbers::pi / 2 / double(frames(msFundido)) * 1.6 + 1e-6;
    for (int lado = 0; lado < 2; ++lado) {
        auto paso = [&](std::size_t f) {
            return std::abs(double(mesa.salida[2 * f + lado]) - mesa.salida[2 * (f - 1) + lado]);
        };
        for (std::size_t f = desde + 2; f + 1 < mesa.salida.size() / 2; ++f) {
            const double d = paso(f);
            if (d > 2 * std::max(paso(f - 1), paso(f + 1)) + 1e-6 || d > maximo)
                return "a step of " + std::to_string(d) + " at frame " + std::to_string(f) +
                       " on side " + std::to_string(lado);
        }
    }
    return {};
}

} // namespace

// Equal power: halfway through a crossfade each side is at cos and sin of the fade, their powers
// add up to one, and the new theme is full at the end.
TEST(Mezclador, CrossfadeAtEqualPower) {
    struct Caso {
        int ms, en; // fade, and where in it to look
    };
    for (const Caso c : {Caso{500, 0}, Caso{500, 125}, Caso{500, 250}, Caso{500, 400},
                         Caso{500, 500}, Caso{100, 50}, Caso{1000, 900}}) {
        SCOPED_TRACE(std::to_string(c.ms) + " ms, at " + std::to_string(c.en));
        Mesa mesa;
        // Titulo alone on the left and Calles alone on the right, to hear each apart.
        mesa.fuentes.conRampa = false;
        mesa.orden(Orden::deTema(0, Tema::Titulo, 1));
        const std::int64_t cambio = frames(1000);
        mesa.orden(Orden::deTema(cambio, Tema::Calles, c.ms));
        mesa.hasta(cambio + frames(c.ms) + frames(100));
        const std::int64_t f = cambio + frames(c.en) - 1;
        const double x = double(c.en) / c.ms * std::numbers::pi / 2;
        const double sale = std::cos(x), entra = std::sin(x);
        // Left: 0.8 of Titulo and 0.2 of Calles; right the other way round.
        const double izq = 0.8 * sale + 0.2 * entra, der = 0.2 * sale + 0.8 * entra;
        EXPECT_NEAR(mesa.izq(f), izq, 2e-3);
        EXPECT_NEAR(mesa.der(f), der, 2e-3);
        EXPECT_NEAR(sale * sale + entra * entra, 1.0, 1e-9);
        EXPECT_NEAR(mesa.der(cambio + frames(c.ms) + frames(50)), 0.8, 1e-6);
        EXPECT_EQ(saltos(mesa, c.ms, std::size_t(cambio)), "");
    }
}

// A second change during a fade fades what still sounds, from where it is: no click, whether it
// comes at once, early, halfway or at the very end; and a theme asked back while it is still
// fading out turns round without starting again.
TEST(Mezclador, ChangeDuringAFade) {
    for (const int ms : {0, 100, 250, 490}) {
        for (const Tema segundo : {Tema::Bar, Tema::Titulo}) {
            SCOPED_TRACE(std::to_string(ms) + " ms in, to theme " + std::to_string(int(segundo)));
            Mesa mesa;
            mesa.orden(Orden::deTema(0, Tema::Titulo, 500));
            const std::int64_t cambio = frames(2000);
            mesa.orden(Orden::deTema(cambio, Tema::Calles, 500));
            mesa.orden(Orden::deTema(cambio + frames(ms), segundo, 500));
            mesa.hasta(cambio + frames(ms) + frames(1500));
            EXPECT_EQ(saltos(mesa, 500), "");
            const auto pedidosTitulo = std::count_if(
                mesa.fuentes.pedidos.begin(), mesa.fuentes.pedidos.end(),
                [](const auto& p) { return p.first == Tema::Titulo; });
            EXPECT_EQ(pedidosTitulo, 1) << "the title's theme was started again";
            // Only the second theme is left, at full.
            const Nivel n = niveles.at(segundo);
            EXPECT_NEAR(mesa.izq(mesa.m.frame() - 1), n.izq, 1e-6);
            EXPECT_NEAR(mesa.der(mesa.m.frame() - 1), n.der, 1e-6);
        }
    }
}

// A theme comes back where it was left, not at its first bar; the end's theme, which plays once,
// from its start.
TEST(Mezclador, ThemeResumesWhereItWas) {
    Mesa mesa;
    mesa.fuentes.conRampa = true;
    mesa.orden(Orden::deTema(0, Tema::Calles, 500));
    mesa.orden(Orden::deTema(frames(3000), Tema::Bar, 500));
    mesa.orden(Orden::deTema(frames(6000), Tema::Calles, 500));
    mesa.hasta(frames(7000));
    ASSERT_EQ(mesa.fuentes.pedidos.size(), 3u);
    EXPECT_EQ(mesa.fuentes.pedidos[2].first, Tema::Calles);
    // Played for three seconds and the half second of its fade out.
    EXPECT_NEAR(double(mesa.fuentes.pedidos[2].second), double(frames(3500)), double(frames(1)));
    // The samples say so too: the ramp goes on from there.
    EXPECT_NEAR(mesa.der(frames(7000) - 1) / std::sin(std::numbers::pi / 2),
                float(frames(3500) + frames(1000) - 1) / 1e6f, 1e-4);
}

// Every effect starts at its own frame, wherever that falls in the device's block.
TEST(Mezclador, EffectsStartOnTheirFrame) {
    for (const std::int64_t f : {std::int64_t(0), std::int64_t(700), std::int64_t(bloque - 1),
                                 std::int64_t(3 * bloque + 1234), frames(1000) + 17}) {
        SCOPED_TRACE(f);
        Mesa mesa;
        mesa.orden(Orden::deEfecto(f, Efecto::Cosa));
        mesa.hasta(f + frames(100));
        EXPECT_EQ(mesa.primero(0, 1e-4f), f);
        // And plays whole: 20 ms at its level.
        EXPECT_NEAR(mesa.izq(f + frames(20) - 1), 5000 / 32767.0, 1e-6);
        EXPECT_EQ(mesa.izq(f + frames(20)), 0.0f);
    }
}

// Ten frames of the walk a second: five steps heard, feet in turn, softer than the other effects.
TEST(Mezclador, OneSoftStepPerStride) {
    Mesa mesa;
    for (int i = 0; i < 20; ++i)
        mesa.orden(Orden::deEfecto(frames(100 * i), i % 2 ? Efecto::Paso1 : Efecto::Paso2));
    mesa.hasta(frames(2100));
    std::vector<std::int64_t> oidos;
    std::vector<float> niveles;
    for (std::int64_t f = 0; f < frames(2100); ++f)
        if (mesa.izq(f) != 0.0f && (f == 0 || mesa.izq(f - 1) == 0.0f)) {
            oidos.push_back(f);
            niveles.push_back(mesa.izq(f));
        }
    ASSERT_EQ(oidos.size(), 10u);
    for (std::size_t i = 0; i < oidos.size(); ++i) {
        EXPECT_EQ(oidos[i], frames(200 * int(i)));
        const float pie = i % 2 ? 2000 : 1000;
        EXPECT_NEAR(niveles[i], Mezclador::gananciaPasos * pie / 32767.0f, 1e-6);
    }
}

// The win: the music goes down under the sting, the end's theme starts when the sting ends, in
// whichever order the two were asked at that moment.
TEST(Mezclador, TheWinIsStingThenTheme) {
    for (const bool temaPrimero : {false, true}) {
        SCOPED_TRACE(temaPrimero ? "theme asked first" : "sting asked first");
        Mesa mesa;
        mesa.orden(Orden::deTema(0, Tema::Tienda, 500));
        const std::int64_t gana = frames(2000);
        if (temaPrimero)
            mesa.orden(Orden::deTema(gana, Tema::Final, 500));
        mesa.orden(Orden::deEfecto(gana, Efecto::Victoria));
        if (!temaPrimero)
            mesa.orden(Orden::deTema(gana, Tema::Final, 500));
        mesa.hasta(gana + frames(2000));
        const float sting = 7000 / 32767.0f;
        // Under the sting, after its fade, nothing but the sting.
        EXPECT_NEAR(mesa.izq(gana + frames(Mezclador::msBajoLaFanfarria) + 10), sting, 1e-6);
        EXPECT_NEAR(mesa.izq(gana + frames(999)), sting, 1e-6);
        // Then the end's theme, from its start, at once.
        const std::int64_t fin = gana + frames(1000);
        EXPECT_EQ(mesa.fuentes.pedidos.back(), std::make_pair(Tema::Final, std::int64_t(0)));
        EXPECT_NEAR(mesa.izq(fin + frames(300)), 0.4f, 1e-3);
        EXPECT_GT(mesa.izq(fin + frames(30)), 0.2f);
        EXPECT_LT(mesa.izq(fin - 1), sting + 1e-3f);
    }
}

// S fades out and in; a device that closes once silent finds the theme where it left it.
TEST(Mezclador, MuteFadesAndSaysWhenSilent) {
    Mesa mesa;
    mesa.orden(Orden::deTema(0, Tema::Bar, 1));
    mesa.orden(Orden::deGanancia(frames(1000), 0.0f, 250));
    mesa.hasta(frames(1000) + frames(125));
    EXPECT_NEAR(mesa.izq(mesa.m.frame() - 1), 0.25, 1e-3);
    EXPECT_FALSE(mesa.m.callado());
    mesa.hasta(frames(1500));
    EXPECT_TRUE(mesa.m.callado());
    EXPECT_EQ(mesa.izq(frames(1250)), 0.0f);
    mesa.orden(Orden::deGanancia(frames(1500), 1.0f, 250));
    mesa.hasta(frames(2000));
    EXPECT_NEAR(mesa.izq(frames(1625)), 0.25, 1e-3);
    EXPECT_NEAR(mesa.izq(frames(2000) - 1), 0.5, 1e-6);
    EXPECT_EQ(saltos(mesa, 250, std::size_t(frames(500))), "");
    EXPECT_EQ(mesa.fuentes.pedidos.size(), 1u); // never started again
}

// A device gone and back: in again from silence, not with a jump.
TEST(Mezclador, BackFromALostDevice) {
    Mesa mesa;
    mesa.orden(Orden::deTema(0, Tema::Bar, 1));
    mesa.hasta(frames(500));
    mesa.m.callar();
    mesa.hasta(frames(1000));
    EXPECT_LT(mesa.izq(frames(500)), 1e-3);
    EXPECT_NEAR(mesa.izq(frames(1000) - 1), 0.5, 1e-6);
    EXPECT_EQ(mesa.fuentes.pedidos.size(), 1u);
}

// A source that cannot keep up: the frames it lacked are counted, the rest still plays.
TEST(Mezclador, CountsWhatTheSourceLacked) {
    Mesa mesa;
    mesa.orden(Orden::deTema(0, Tema::Bar, 1));
    mesa.hasta(frames(100));
    EXPECT_EQ(mesa.m.faltas(), 0);
    mesa.fuentes.hambre = 56;
    mesa.hasta(frames(100) + 4 * 256);
    EXPECT_EQ(mesa.m.faltas(), 4 * 56);
}

// The device's clock: blocks that come a little early or late, orders asked between them at any
// moment; each order lands at the frame that keeps its distance in time to the others, within
// 5 ms, not at the start of the next block.
TEST(Reloj, OrdersKeepTheirDistanceInTime) {
    Reloj r;
    const double periodo = 1e9 * bloque / frecuencia;
    std::int64_t frame = 0;
    std::vector<std::pair<std::int64_t, std::int64_t>> pedidas; // asked at, landed at
    const std::int64_t inicio = 1'000'000'000'000;
    std::int64_t siguiente = inicio + 5'000'000;
    std::uint32_t azar = 12345;
    auto ruido = [&azar](int amplitud) {
        azar = azar * 1664525u + 1013904223u;
        return int(azar >> 8) % (2 * amplitud + 1) - amplitud;
    };
    for (int k = 0; k < 200; ++k) {
        // The callback, up to 8 ms off its time.
        const std::int64_t ns = inicio + std::int64_t(k * periodo) + ruido(8'000'000);
        r.marcar(frame, bloque, ns);
        // What was asked since the last block.
        while (siguiente <= ns) {
            pedidas.emplace_back(siguiente, r.frameDe(siguiente));
            siguiente += 37'000'000 + ruido(30'000'000);
        }
        frame += bloque;
    }
    ASSERT_GT(pedidas.size(), 100u);
    // After the first second, once the clock has settled.
    const std::size_t desde = 30;
    for (std::size_t i = desde + 1; i < pedidas.size(); ++i) {
        const double enTiempo = (pedidas[i].first - pedidas[desde].first) / 1e6;
        const double enFrames = (pedidas[i].second - pedidas[desde].second) * 1000.0 / frecuencia;
        EXPECT_NEAR(enFrames, enTiempo, 5.0) << "order " << i;
    }
}
