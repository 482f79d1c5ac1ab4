// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Brunzo Producciones
#include "guion/Inventario.h"
#include "partida/Partida.h"

#include <gtest/gtest.h>

using namespace brunzo;

TEST(Partida, LoadStepsStartANewGame) {
    Partida p;
    p.cargar();
    EXPECT_EQ(p.pantalla, 1);
    EXPECT_EQ(p.escena, Dibujo::Uno);
    EXPECT_EQ(p.verbo, 0);
    EXPECT_EQ(p.permitirCon, -1);
    EXPECT_EQ(p.prota.left, 6080.0f);
    EXPECT_EQ(p.prota.top, 1820.0f);
    EXPECT_EQ(p.prota.dibujo, Dibujo::Prota1);
    EXPECT_EQ(p.objetos, std::vector<std::string>{"5 Centimos"});
    EXPECT_TRUE(p.acciones.empty());
    EXPECT_TRUE(p.muestra.empty());
    EXPECT_TRUE(p.resultado.empty());
    EXPECT_FALSE(p.reloj.algunoActivo());
    for (bool v : p.visible)
        EXPECT_FALSE(v);
    for (Entero v :
         {p.ventas, p.muestraVendida, p.marcaLeida, p.vasoCogido, p.tornilloSacado,
          p.negroQuiereEntrada, p.porteroDejaPasar, p.posturaPerro, p.pasoAndando, p.pasoAtras})
        EXPECT_EQ(v, 0);
}

TEST(Partida, LoadingAgainDoesNotAddTheCoinTwice) {
    Partida p;
    p.cargar();
    p.cargar();
    EXPECT_EQ(p.objetos, std::vector<std::string>{"5 Centimos"});
}

TEST(Partida, LimpiarClearsSentenceAndRepliesButKeepsTheVerbCount) {
    Partida p;
    p.cargar();
    p.pulsarVerbo(Verbo::Usar);
    p.pulsarObjeto(0);
    p.resultado = {"algo"};
    p.limpiar();
    EXPECT_TRUE(p.acciones.empty());
    EXPECT_TRUE(p.resultado.empty());
    EXPECT_EQ(p.verbo, 1);
    // The empty line blocks every object until a verb is chosen again.
    p.pulsarObjeto(0);
    EXPECT_TRUE(p.acciones.empty());
    p.pulsarVerbo(Verbo::Mirar);
    EXPECT_EQ(p.acciones, "Mirar ");
}

TEST(Entero, SumsOutsideSixteenBitsAreErrors) {
    EXPECT_EQ(sumar(32766, 1), 32767);
    EXPECT_THROW(sumar(32767, 1), std::overflow_error);
    EXPECT_THROW(sumar(-32768, -1), std::overflow_error);
}

// --- the inventory ---

struct CasoInventario {
    const char* nombre;
    std::vector<std::string> antes;
    bool agregar; // otherwise remove
    const char* item;
    std::vector<std::string> despues;
    std::vector<std::string> respuestas;
};

class Inventario : public ::testing::TestWithParam<CasoInventario> {};

TEST_P(Inventario, AddsAndRemovesByNameIgnoringCase) {
    const CasoInventario& c = GetParam();
    Partida p;
    p.objetos = c.antes;
    p.resultado = {"línea previa"};
    if (c.agregar)
        agregarObjeto(p, c.item);
    else
        quitarObjeto(p, c.item);
    EXPECT_EQ(p.objetos, c.despues);
    EXPECT_EQ(p.resultado, c.respuestas);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, Inventario,
    ::testing::Values(
        CasoInventario{"AddToEmpty", {}, true, "Vaso", {"Vaso"}, {"línea previa"}},
        CasoInventario{
            "AddAtTheEnd", {"5 Centimos"}, true, "Vaso", {"5 Centimos", "Vaso"}, {"línea previa"}},
        CasoInventario{"DuplicateIgnoringCase",
                       {"5 Centimos", "Vaso"},
                       true,
                       "vaso",
                       {"5 Centimos", "Vaso"},
                       {"Mejor no."}},
        CasoInventario{"PrefixIsNoDuplicate",
                       {"Vaso"},
                       true,
                       "Vaso Meao",
                       {"Vaso", "Vaso Meao"},
                       {"línea previa"}},
        CasoInventario{"RemoveIgnoringCase",
                       {"5 Centimos", "Vaso Meao", "Tornillo"},
                       false,
                       "VASO MEAO",
                       {"5 Centimos", "Tornillo"},
                       {"línea previa"}},
        CasoInventario{"RemoveOnlyTheFirstMatch",
                       {"Vaso", "Tornillo", "vaso"},
                       false,
                       "Vaso",
                       {"Tornillo", "vaso"},
                       {"línea previa"}},
        CasoInventario{"RemoveMissingChangesNothing",
                       {"5 Centimos"},
                       false,
                       "Entrada",
                       {"5 Centimos"},
                       {"línea previa"}},
        CasoInventario{"RemoveFromEmpty", {}, false, "Entrada", {}, {"línea previa"}}),
    [](const auto& info) { return std::string(info.param.nombre); });
