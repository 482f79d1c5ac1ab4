// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Brunzo Producciones
#include "guion/Interprete.h"
#include "guion/Inventario.h"
#include "partida/Partida.h"

#include <functional>
#include <string_view>

#include <gtest/gtest.h>

using namespace brunzo;

// After one verb press and one item press, limpiar empties the sentence and the replies. The verbo
// field must still be 1.
TEST(Partida, LimpiarClearsSentenceAndRepliesButKeepsTheVerbCount) {
    Estado e = Partida::inicial();
    e.resultado = {"algo"};
    Partida p(e, nullptr);
    p.pulsarVerbo(Verbo::Usar);
    p.pulsarObjeto(0);
    p.limpiar();
    EXPECT_TRUE(p.acciones().empty());
    EXPECT_TRUE(p.estado().resultado.empty());
    EXPECT_EQ(p.estado().verbo, 1);
    // The empty line blocks every object until a verb is chosen again.
    p.pulsarObjeto(0);
    EXPECT_TRUE(p.acciones().empty());
    // Choosing a verb restarts the sentence with that verb followed by a blank.
    p.pulsarVerbo(Verbo::Mirar);
    EXPECT_EQ(p.acciones(), "Mirar ");
}

// What each call reports as changed is what the window redraws and tells: nothing more, nothing
// less.
TEST(Partida, EveryCallReportsWhatItChanged) {
    struct Caso {
        const char* que;
        std::function<const Cambios&(Partida&)> llamada;
        Cambios esperado;
    };
    // Builds an expected Cambios by applying each given setter through a fold expression;
    // cambios() with no arguments leaves every flag false.
    auto cambios = [](auto... campos) {
        Cambios c;
        (campos(c), ...);
        return c;
    };
    auto escena = [](Cambios& c) { c.escena = true; };
    auto prota = [](Cambios& c) { c.prota = true; };
    auto perro = [](Cambios& c) { c.perro = true; };
    auto frase = [](Cambios& c) { c.frase = true; };
    auto muestra = [](Cambios& c) { c.muestra = true; };
    auto respuestas = [](Cambios& c) { c.respuestas = true; };
    auto ganado = [](Cambios& c) { c.ganado = true; };
    const std::vector<Caso> casos = {
        {"verb", [](Partida& p) -> const Cambios& { return p.pulsarVerbo(Verbo::Mirar); },
         cambios(frase)},
        {"pointer over the lamp post",
         [](Partida& p) -> const Cambios& { return p.moverSobreEscena(1500, 2000); },
         cambios(muestra)},
        {"pointer over it again",
         [](Partida& p) -> const Cambios& {
             // The first move reports muestra. The second move, still over the lamp post, must
             // report nothing, because what is shown has not changed.
             p.moverSobreEscena(1500, 2000);
             return p.moverSobreEscena(1600, 2000);
         },
         cambios()},
        {"look at the lamp post",
         [](Partida& p) -> const Cambios& {
             p.pulsarVerbo(Verbo::Mirar);
             return p.pulsarEscena(1500, 2000);
         },
         cambios(frase, respuestas)},
        {"a step of the walk",
         [](Partida& p) -> const Cambios& {
             // A click on the scene with no verb chosen starts a walk. A single avanzar of
             // PeriodoAndar then reports only that the protagonist moved.
             p.pulsarEscena(5000, 2000);
             return p.avanzar(PeriodoAndar);
         },
         cambios(prota)},
        {"time with nothing running", [](Partida& p) -> const Cambios& { return p.avanzar(1000); },
         cambios()},
        {"into the alley",
         [](Partida& p) -> const Cambios& {
             p.pulsarVerbo(Verbo::IrA);
             return p.pulsarEscena(8500, 2000);
         },
         cambios(escena, prota, perro, frase)},
        {"the win",
         [](Partida& p) -> const Cambios& {
             p.pulsarVerbo(Verbo::Hablar);
             return p.pulsarPersonaje(Personaje::Tendero);
         },
         cambios(frase, ganado)},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        Estado e = Partida::inicial();
        // The win case needs scene 7, two sales and the three items, set on e before the Partida
        // is built over it.
        if (std::string_view(c.que) == "the win") {
            cambiarPantalla(e, 7, 120, 1340, Dibujo::Prota1);
            e.ventas = 2;
            e.objetos = {"5 Centimos", "20 Euros", "10 Euros"};
        }
        Partida p(e, nullptr);
        const Cambios& r = c.llamada(p);
        // Compares flag by flag, so a failure names the wrong flag. objetos is expected false in
        // every case here.
        EXPECT_EQ(r.escena, c.esperado.escena);
        EXPECT_EQ(r.prota, c.esperado.prota);
        EXPECT_EQ(r.perro, c.esperado.perro);
        EXPECT_EQ(r.frase, c.esperado.frase);
        EXPECT_EQ(r.muestra, c.esperado.muestra);
        EXPECT_EQ(r.objetos, c.esperado.objetos);
        EXPECT_EQ(r.respuestas, c.esperado.respuestas);
        EXPECT_EQ(r.ganado, c.esperado.ganado);
    }
}

TEST(Partida, ItemsInAndOutAreReportedByName) {
    Estado e = Partida::inicial();
    cambiarPantalla(e, 4, 3000, 2040, Dibujo::Prota1);
    e.objetos = {"5 Centimos", "Tornillo"};
    Partida p(e, nullptr);
    p.pulsarVerbo(Verbo::Usar);
    p.pulsarObjeto(1);
    // Using the screw on the window removes it and moves to scene 6. quitados names the item, and
    // agregados stays empty.
    const Cambios& c = p.pulsarEscena(2000, 1000); // Ventana, into the back room
    EXPECT_TRUE(c.objetos);
    EXPECT_TRUE(c.agregados.empty());
    EXPECT_EQ(c.quitados, std::vector<std::string>{"Tornillo"});
    EXPECT_TRUE(c.escena);
    EXPECT_EQ(p.estado().pantalla, 6);

    Estado f = Partida::inicial();
    cambiarPantalla(f, 2, 3000, 2040, Dibujo::Prota1);
    Partida q(f, nullptr);
    q.pulsarVerbo(Verbo::Mirar);
    // A look at the container in scene 2 hands over the screwdriver, so it is reported in
    // agregados only.
    const Cambios& d = q.pulsarEscena(2500, 2000); // Contenedor
    EXPECT_EQ(d.agregados, std::vector<std::string>{"Destornillador"});
    EXPECT_TRUE(d.quitados.empty());
}

TEST(Partida, AnOverflowEndsOnlyTheCallThatMadeIt) {
    Estado e = Partida::inicial();
    cambiarPantalla(e, 5, 120, 2040, Dibujo::Prota1);
    e.objetos = {"Entrada"};
    e.ventas = 32767;
    Partida p(e, nullptr);
    p.pulsarVerbo(Verbo::Usar);
    p.pulsarObjeto(0);
    // Unlike Mesa::decir in the interpreter tests, this call does not throw, and it still returns
    // changes. The entry was already swapped for the 20 euros before the failing sum.
    const Cambios& c = p.pulsarPersonaje(Personaje::Negro);
    // What the entry did before the sum stays done; the sale itself never happened.
    EXPECT_EQ(p.estado().ventas, 32767);
    EXPECT_TRUE(c.respuestas);
    EXPECT_EQ(p.estado().objetos, std::vector<std::string>{"20 Euros"});
    // After the overflow, the game keeps taking input: a new verb starts a fresh sentence.
    p.pulsarVerbo(Verbo::Mirar);
    EXPECT_EQ(p.acciones(), "Mirar ");
}

TEST(Entero, SumsOutsideSixteenBitsAreErrors) {
    // The limits are those of a 16-bit signed sum: 32766 + 1 fits, while 32767 + 1 and -32768 - 1
    // throw.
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
    // The replies expected afterwards. "línea previa" left alone means the call added no reply.
    std::vector<std::string> respuestas;
};

class Inventario : public ::testing::TestWithParam<CasoInventario> {};

TEST_P(Inventario, AddsAndRemovesByNameIgnoringCase) {
    const CasoInventario& c = GetParam();
    Estado p;
    p.objetos = c.antes;
    // A reply line is seeded so each case shows whether the call left the replies alone or
    // replaced them, as the duplicate add does with "Mejor no.".
    p.resultado = {"línea previa"};
    if (c.agregar)
        agregarObjeto(p, c.item);
    else
        quitarObjeto(p, c.item);
    EXPECT_EQ(p.objetos, c.despues);
    EXPECT_EQ(p.resultado, c.respuestas);
}

// Cases are named by their nombre field. Matching ignores case and compares whole names, and
// removal drops only the first match.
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
