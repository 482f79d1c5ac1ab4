// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Brunzo Producciones
#include "AzarFijo.h"
#include "Cambios.h"
#include "NombreCaso.h"
#include "guion/Interprete.h"
#include "partida/Partida.h"

#include <gtest/gtest.h>

#include <map>
#include <random>

using namespace brunzo;

namespace {

struct Mesa {
    AzarFijo azar;
    Partida p{&azar};
    Mesa() { p.cargar(); }
    std::vector<std::string> decir(const std::string& frase) {
        p.acciones = frase;
        ejecutarAccion(p, p.azar());
        return p.resultado;
    }
};

const std::vector<std::string> negativas{
    "Eso no vale.",
    "Vaya idea más tonta.",
    "Esa clase de chorradas no sirven",
    "No pienso hacer esa clase de chorradas.",
    "Esas ideas no conducen a ningún sitio.",
};

} // namespace

TEST(Interprete, KeyIsTheSentenceInCapitalsWhateverItsCase) {
    Mesa m;
    const auto respuesta = m.decir("MIRAR FAROLA");
    ASSERT_FALSE(respuesta.empty());
    EXPECT_EQ(m.decir("mirar farola"), respuesta);
    EXPECT_EQ(m.decir("MiRaR fArOlA"), respuesta);
    EXPECT_EQ(m.azar.siguiente, 0u);
    EXPECT_EQ(m.p.acciones, "MiRaR fArOlA"); // the line itself is left as it was
}

TEST(Interprete, NoTrimmingNoCollapsingOfBlanks) {
    for (const char* frase : {"Mirar Farola ", "Mirar  Farola", " Mirar Farola", "", "Mirar "}) {
        Mesa m;
        m.decir(frase);
        EXPECT_EQ(m.azar.siguiente, 1u) << '"' << frase << '"';
        EXPECT_EQ(m.p.resultado, std::vector<std::string>{negativas[0]});
    }
}

TEST(Interprete, KeysOfAnotherSceneAreRefused) {
    Mesa m;
    cambiarPantalla(m.p, 2, 840, 2020, Dibujo::Prota1);
    m.decir("Mirar Farola");
    EXPECT_EQ(m.azar.siguiente, 1u);
}

TEST(Interprete, EveryItemLookAnswersInEveryScene) {
    for (Entero escena = 1; escena <= 9; ++escena) {
        for (const char* item : {"5 Centimos", "Entrada", "Muestra", "20 Euros", "10 Euros",
                                 "Destornillador", "Vaso", "Tornillo", "Vaso Meao"}) {
            Mesa m;
            m.p.pantalla = escena;
            m.decir(std::string("Mirar ") + item);
            EXPECT_EQ(m.azar.siguiente, 0u) << item << " in scene " << escena;
            EXPECT_FALSE(m.p.resultado.empty());
        }
    }
    Mesa m;
    EXPECT_EQ(m.decir("Mirar 5 Centimos"),
              std::vector<std::string>{"Es todo el dinero que tengo para pasar el mes..."});
}

TEST(Interprete, SceneOutsideOneToEightAnswersOnlyTheItemLooks) {
    Mesa m;
    m.p.pantalla = 9;
    m.decir("Mirar Farola");
    EXPECT_EQ(m.azar.siguiente, 1u);
}

// --- refusals ---

TEST(Negativa, IndexIsTheIntegerPartOfFiveTimesTheDraw) {
    const struct {
        double r;
        std::size_t indice;
    } tabla[] = {{0.0, 0}, {0.1999, 0}, {0.2, 1}, {0.4, 2},
                 {0.5, 2}, {0.7999, 3}, {0.8, 4}, {0.99999, 4}};
    for (const auto& fila : tabla) {
        Mesa m;
        m.azar.valores = {fila.r};
        m.p.resultado = {"vieja", "otra"};
        negativaAlAzar(m.p, m.p.azar());
        EXPECT_EQ(m.p.resultado, std::vector<std::string>{negativas[fila.indice]}) << fila.r;
    }
}

TEST(Negativa, AllFiveComeAboutEquallyOften) {
    Mesa m;
    std::mt19937 generador(12345);
    for (int i = 0; i < 10000; ++i)
        m.azar.valores.push_back(static_cast<double>(generador()) / 4294967296.0);
    m.azar.valores.erase(m.azar.valores.begin()); // drop the default value
    std::map<std::string, int> veces;
    for (int i = 0; i < 10000; ++i) {
        m.decir("Coger Nada");
        ASSERT_EQ(m.p.resultado.size(), 1u);
        ++veces[m.p.resultado[0]];
    }
    ASSERT_EQ(veces.size(), 5u);
    for (const auto& [linea, n] : veces)
        EXPECT_NEAR(n, 2000, 200) << linea;
}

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
    cambiarPantalla(m.p, c.desde, 3000, 2000, Dibujo::Prota1);
    m.p.porteroDejaPasar = Verdadero;
    m.p.objetos.push_back("Tornillo");
    m.p.pulsarEscena(100, 100); // a walk in progress
    m.p.avanzar(120);
    m.p.reloj.activar(Temporizador::TimerAndando);
    m.decir(c.frase);
    EXPECT_EQ(m.azar.siguiente, 0u);
    EXPECT_EQ(m.p.pantalla, c.hacia);
    EXPECT_EQ(m.p.escena, fondoDeEscena(c.hacia));
    EXPECT_EQ(m.p.prota.left, c.left);
    EXPECT_EQ(m.p.prota.top, c.top);
    EXPECT_EQ(m.p.prota.dibujo, c.marco);
    EXPECT_FALSE(m.p.reloj.activo(Temporizador::Timer1));
    EXPECT_FALSE(m.p.reloj.activo(Temporizador::TimerAndando));
    EXPECT_FALSE(m.p.reloj.activo(Temporizador::AndandoAtras));
    EXPECT_EQ(m.p.reloj.activo(Temporizador::TimerPerro), c.hacia == 2);
    const std::map<Entero, std::vector<Personaje>> quienes{
        {2, {Personaje::Perro}},
        {3, {Personaje::OtroTio}},
        {5, {Personaje::Morgaz, Personaje::Negro}},
        {7, {Personaje::Tendero}},
        {8, {Personaje::Vendedor}},
    };
    std::array<bool, NumeroDePersonajes> esperado{};
    if (auto it = quienes.find(c.hacia); it != quienes.end())
        for (Personaje q : it->second)
            esperado[static_cast<std::size_t>(q)] = true;
    EXPECT_EQ(m.p.visible, esperado);
    if (c.hacia == 2) {
        EXPECT_EQ(m.p.perro, Dibujo::Chucho1);
    }
}

INSTANTIATE_TEST_SUITE_P(LasCatorce, Cambio, ::testing::ValuesIn(cambiosDeEscena),
                         [](const auto& info) {
                             return "Desde" + std::to_string(info.param.desde) + "_" +
                                    nombreCaso(info.param.frase);
                         });

TEST(Cambio, ScrewIsUsedUpOnTheWindow) {
    Mesa m;
    cambiarPantalla(m.p, 4, 3000, 2040, Dibujo::Prota1);
    m.p.objetos = {"5 Centimos", "Tornillo", "Destornillador"};
    m.decir("Usar Tornillo con Ventana");
    EXPECT_EQ(m.p.objetos, (std::vector<std::string>{"5 Centimos", "Destornillador"}));
    EXPECT_EQ(m.p.resultado.size(), 2u);
}

// --- the end ---

TEST(Fin, WinningCommandStopsEverythingAndRecordsTheEnd) {
    Mesa m;
    cambiarPantalla(m.p, 2, 840, 2020, Dibujo::Prota1);
    cambiarPantalla(m.p, 7, 120, 1340, Dibujo::Prota1);
    m.p.reloj.activar(Temporizador::TimerPerro); // whatever runs must stop
    m.p.reloj.activar(Temporizador::Timer1);
    m.p.objetos = {"5 Centimos", "20 Euros", "10 Euros"};
    m.p.ventas = 2;
    m.p.resultado = {"algo"};
    EXPECT_FALSE(m.p.terminado);
    m.decir("Hablar con Tendero");
    EXPECT_TRUE(m.p.terminado);
    EXPECT_FALSE(m.p.reloj.algunoActivo());
    EXPECT_TRUE(m.p.resultado.empty());
    EXPECT_EQ(m.p.objetos, (std::vector<std::string>{"5 Centimos", "20 Euros", "10 Euros"}));
    EXPECT_EQ(m.p.acciones, "Hablar con Tendero");
}

TEST(Fin, SalesBeyondSixteenBitsAreAnErrorNotAWrap) {
    Mesa m;
    cambiarPantalla(m.p, 5, 120, 2040, Dibujo::Prota1);
    m.p.objetos = {"Entrada"};
    m.p.ventas = 32767;
    EXPECT_THROW(m.decir("Usar Entrada con Negro"), std::overflow_error);
    EXPECT_EQ(m.p.ventas, 32767);
}
