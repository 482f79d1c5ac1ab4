// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Brunzo Producciones
#include "AzarFijo.h"
#include "NombreCaso.h"
#include "frase/Frase.h"
#include "guion/Escenas.h"
#include "guion/Interprete.h"
#include "guion/Textos.h"
#include "partida/Partida.h"

#include <gtest/gtest.h>

#include <functional>

using namespace brunzo;

namespace {

// A game on a given scene with a few items. Keys that no script answers end in a refusal, which
// draws once from the chance source: the draw count tells how often the interpreter ran.
Estado enEscena(Entero escena) {
    // The items replace the initial inventory before the scene change, so in the cases below index
    // 0 is 5 Centimos, 1 is Vaso and 2 is Destornillador.
    Estado e = Partida::inicial();
    e.objetos = {"5 Centimos", "Vaso", "Destornillador"};
    cambiarPantalla(e, escena, 3000, 2040, Dibujo::Prota1);
    return e;
}

// azar is declared before p, so it is built before p is constructed with its address; llamadas
// counts its draws, that is, the refusals.
struct Mesa {
    AzarFijo azar;
    Partida p;
    explicit Mesa(Entero escena = 1) : p(enEscena(escena), &azar) {}
    std::size_t llamadas() const { return azar.siguiente; }
};

// Points of the scene area, in its own twips.
constexpr float farolaX = 1500, farolaY = 2000; // scene 1, ends the sentence
constexpr float nadaX = 5000, nadaY = 2000;     // scene 1, no hotspot

// In these cases verbo reads as the number of things the sentence still waits for: 2 after Usar, 1
// after Coger or after Usar with one thing, 0 once it ran, and -1 when a hotspot ended it.
// llamadas is the expected number of refusals.
struct CasoFrase {
    const char* nombre;
    Entero escena;
    std::function<void(Partida&)> clics;
    const char* linea;
    Entero verbo;
    std::size_t llamadas;
};

class LineaDeFrase : public ::testing::TestWithParam<CasoFrase> {};

} // namespace

// After every case permitirCon is back at -1, whether the sentence ran, is waiting or was dropped.
TEST_P(LineaDeFrase, GrowsAndRunsAsTheClicksSay) {
    const CasoFrase& c = GetParam();
    Mesa m(c.escena);
    c.clics(m.p);
    EXPECT_EQ(m.p.acciones(), c.linea);
    EXPECT_EQ(m.p.estado().verbo, c.verbo);
    EXPECT_EQ(m.llamadas(), c.llamadas);
    EXPECT_EQ(m.p.estado().permitirCon, -1);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, LineaDeFrase,
    ::testing::Values(CasoFrase{"NoVerbAddsNothing", 1,
                                [](Partida& p) {
                                    // Without a verb, neither an item nor an ending hotspot adds
                                    // to the line or runs anything.
                                    p.pulsarObjeto(1);
                                    p.pulsarEscena(farolaX, farolaY);
                                },
                                "", 0, 0},
                      CasoFrase{"OneObjectVerb", 1,
                                [](Partida& p) {
                                    // No script in scene 1 answers Coger Vaso, so the single run
                                    // ends in one refusal.
                                    p.pulsarVerbo(Verbo::Coger);
                                    p.pulsarObjeto(1);
                                },
                                "Coger Vaso", 0, 1},
                      CasoFrase{"HablarTakesOneObjectWithoutCon", 1,
                                [](Partida& p) {
                                    // Hablar shows "con" before its thing, yet it runs after just
                                    // one thing.
                                    p.pulsarVerbo(Verbo::Hablar);
                                    p.pulsarObjeto(1);
                                },
                                "Hablar con Vaso", 0, 1},
                      CasoFrase{"UsarWaitsForTheSecondObject", 1,
                                [](Partida& p) {
                                    // Usar keeps the sentence open with "con " after its first
                                    // thing, and nothing runs yet.
                                    p.pulsarVerbo(Verbo::Usar);
                                    p.pulsarObjeto(1);
                                },
                                "Usar Vaso con ", 1, 0},
                      CasoFrase{"UsarSameItemTwice", 1,
                                [](Partida& p) {
                                    // The same item may fill both places of the sentence.
                                    p.pulsarVerbo(Verbo::Usar);
                                    p.pulsarObjeto(1);
                                    p.pulsarObjeto(1);
                                },
                                "Usar Vaso con Vaso", 0, 1},
                      CasoFrase{"UsarEndingHotspotRunsAtOnce", 1,
                                [](Partida& p) {
                                    // The ending hotspot closes even a one-thing Usar at once,
                                    // leaving verbo at -1 and no "con" in the line.
                                    p.pulsarVerbo(Verbo::Usar);
                                    p.pulsarEscena(farolaX, farolaY);
                                },
                                "Usar Farola", -1, 1},
                      CasoFrase{"EndingHotspotAsSecondObject", 1,
                                [](Partida& p) {
                                    // As the second thing, it ends the two-place sentence the same
                                    // way.
                                    p.pulsarVerbo(Verbo::Usar);
                                    p.pulsarObjeto(1);
                                    p.pulsarEscena(farolaX, farolaY);
                                },
                                "Usar Vaso con Farola", -1, 1},
                      CasoFrase{"MissKeepsTheSentenceOpen", 1,
                                [](Partida& p) {
                                    // A press on bare ground names nothing and leaves the sentence
                                    // as it was.
                                    p.pulsarVerbo(Verbo::Coger);
                                    p.pulsarEscena(nadaX, nadaY);
                                },
                                "Coger ", 1, 0},
                      CasoFrase{"NothingAfterExecution", 1,
                                [](Partida& p) {
                                    // Once the sentence has run, further items and hotspots add
                                    // nothing and run nothing.
                                    p.pulsarVerbo(Verbo::Coger);
                                    p.pulsarObjeto(0);
                                    p.pulsarObjeto(1);
                                    p.pulsarEscena(farolaX, farolaY);
                                },
                                "Coger 5 Centimos", 0, 1},
                      CasoFrase{"VerbReplacesAWaitingSentence", 1,
                                [](Partida& p) {
                                    // A new verb drops the waiting Usar sentence without running
                                    // it.
                                    p.pulsarVerbo(Verbo::Usar);
                                    p.pulsarObjeto(1);
                                    p.pulsarVerbo(Verbo::Coger);
                                },
                                "Coger ", 1, 0},
                      CasoFrase{"NonEndingHotspotWaitsAfterUsar", 3,
                                [](Partida& p) {
                                    // In scene 3, a hotspot that ends nothing fills the first
                                    // place just as an item does.
                                    p.pulsarVerbo(Verbo::Usar);
                                    p.pulsarEscena(500, 2000); // Callejon, which ends nothing here
                                },
                                "Usar Callejon con ", 1, 0},
                      CasoFrase{"CharacterNeverEndsTheSentence", 3,
                                [](Partida& p) {
                                    // A character fills a place but never ends the sentence;
                                    // OtroTio appears as Portero in the line.
                                    p.pulsarVerbo(Verbo::Usar);
                                    p.pulsarPersonaje(Personaje::OtroTio);
                                },
                                "Usar Portero con ", 1, 0},
                      CasoFrase{"CharacterOnBothSides", 3,
                                [](Partida& p) {
                                    // Two characters fill both places, and the sentence runs once.
                                    p.pulsarVerbo(Verbo::Usar);
                                    p.pulsarPersonaje(Personaje::OtroTio);
                                    p.pulsarPersonaje(Personaje::OtroTio);
                                },
                                "Usar Portero con Portero", 0, 1},
                      CasoFrase{"HiddenCharacterTakesNoPress", 1,
                                [](Partida& p) {
                                    // OtroTio is not shown in scene 1, so pressing it adds
                                    // nothing.
                                    p.pulsarVerbo(Verbo::Coger);
                                    p.pulsarPersonaje(Personaje::OtroTio);
                                },
                                "Coger ", 1, 0}),
    [](const auto& info) { return std::string(info.param.nombre); });

// Pressing the dog completes the two-place sentence in scene 2 and sets the walk target to 5400;
// the result list holds the script's reply.
TEST(LineaDeFrase, ItemAndDogMakeTheKeyOfTheScript) {
    Mesa m(2);
    m.p.pulsarVerbo(Verbo::Usar);
    m.p.pulsarObjeto(1);
    EXPECT_EQ(m.p.acciones(), "Usar Vaso con ");
    m.p.pulsarPersonaje(Personaje::Perro);
    EXPECT_EQ(m.p.acciones(), "Usar Vaso con Chucho Asqueroso");
    EXPECT_EQ(m.p.estado().verbo, 0);
    EXPECT_EQ(m.p.estado().destinoX, 5400);
    EXPECT_EQ(m.llamadas(), 0u); // the script answers it: no refusal
    EXPECT_FALSE(m.p.estado().resultado.empty());
}

// Mirar takes one thing, yet an ending hotspot leaves verbo at -1 instead of the 0 of a normal
// run.
TEST(LineaDeFrase, SentenceEndingLookMakesVerboMinusOne) {
    Mesa m(4);
    m.p.pulsarVerbo(Verbo::Mirar);
    m.p.pulsarEscena(2000, 1000); // Ventana
    EXPECT_EQ(m.p.acciones(), "Mirar Ventana");
    EXPECT_EQ(m.p.estado().verbo, -1);
}

// The script is looked up by the sentence's data, never by the words on screen.
TEST(LineaDeFrase, KeyIsMadeFromTheVerbAndTheThings) {
    // The key is the upper-cased line. A one-thing Usar with con set ends in "CON ", Hablar always
    // gets "CON", and an empty Frase gives an empty key and an empty line.
    const struct {
        Frase frase;
        const char* clave;
        const char* linea;
    } tabla[] = {
        {{}, "", ""},
        {{Verbo::Mirar, {}, false}, "MIRAR ", "Mirar "},
        {{Verbo::Mirar, {"Farola"}, false}, "MIRAR FAROLA", "Mirar Farola"},
        {{Verbo::Hablar, {"Don Morgaz"}, false}, "HABLAR CON DON MORGAZ", "Hablar con Don Morgaz"},
        {{Verbo::IrA, {"Ropa Interior"}, false}, "IR A ROPA INTERIOR", "Ir a Ropa Interior"},
        {{Verbo::Usar, {"Vaso"}, true}, "USAR VASO CON ", "Usar Vaso con "},
        {{Verbo::Usar, {"Vaso Meao", "Portero"}, true},
         "USAR VASO MEAO CON PORTERO",
         "Usar Vaso Meao con Portero"},
        {{Verbo::Usar, {"Farola"}, false}, "USAR FAROLA", "Usar Farola"},
        {{Verbo::Coger, {"5 Centimos"}, false}, "COGER 5 CENTIMOS", "Coger 5 Centimos"},
    };
    for (const auto& fila : tabla) {
        EXPECT_EQ(claveDeFrase(fila.frase), fila.clave);
        EXPECT_EQ(textos::textoFrase(fila.frase), fila.linea);
    }
}

// --- hotspots ---

struct CasoZona {
    // Points are in scene twips; an empty nombre means that no hotspot holds the point.
    Entero escena;
    float x, y;
    const char* nombre;
};

class Zonas : public ::testing::TestWithParam<CasoZona> {};

TEST_P(Zonas, TheLaterOfTheEntriesHoldingThePointNamesIt) {
    const CasoZona& c = GetParam();
    Estado e = Partida::inicial();
    e.pantalla = c.escena;
    // There is no chance source, and only a verb press and a move happen, so nothing runs.
    Partida p(e, nullptr);
    p.pulsarVerbo(Verbo::Usar);
    p.moverSobreEscena(c.x, c.y);
    EXPECT_EQ(p.estado().muestra, c.nombre);
    // A move never ends the sentence.
    EXPECT_EQ(p.estado().verbo, 2);
    EXPECT_EQ(p.estado().permitirCon, -1);
    EXPECT_EQ(p.acciones(), "Usar ");
}

// Farola spans 1020 to 2010 across, both edges included, so 1019, 2011 and even 2010.5 fall
// outside. In scene 3 the Bar lies inside Letrero and names its points as the later entry. Screens
// 9 and 0 have no hotspots.
INSTANTIATE_TEST_SUITE_P(
    Bordes, Zonas,
    ::testing::Values(CasoZona{1, 1020, 525, "Farola"}, CasoZona{1, 2010, 3495, "Farola"},
                      CasoZona{1, 1019, 525, ""}, CasoZona{1, 2011, 3495, ""},
                      CasoZona{1, 2010.5f, 3000, ""}, CasoZona{1, 8295, 90, "Callejon"},
                      CasoZona{3, 7000, 1000, "Bar"}, CasoZona{3, 6570, 780, "Bar"},
                      CasoZona{3, 5000, 1000, "Letrero"}, CasoZona{6, 60, 60, "Escrito"},
                      CasoZona{6, 120, 135, "Escrito"}, CasoZona{6, 121, 135, ""},
                      CasoZona{7, 3000, 1200, "Ropa Interior"}, CasoZona{8, 5000, 2300, "Muestras"},
                      CasoZona{9, 1500, 2000, ""}, CasoZona{0, 1500, 2000, ""}),
    [](const auto& info) {
        // Builds names such as Escena1_2010_5_Nada: nombreCaso trims 2010.500000 to 2010.5 and
        // turns the dot into an underscore, and an empty name becomes Nada.
        const CasoZona& c = info.param;
        return "Escena" + std::to_string(c.escena) + "_" + nombreCaso(c.x) + "_" + nombreCaso(c.y) +
               "_" + (*c.nombre ? nombreCaso(c.nombre) : std::string("Nada"));
    });

TEST(Zonas, MuestraShowsWhatAClickWouldAdd) {
    // Sweeps scene 3 on a 75-twip grid, with a fresh state for each point so that clicks never
    // pile up. With Mirar set and verbo at 2, one click leaves the sentence open, so the line
    // shows exactly what was added; a point with no name must give "Mirar " as a miss does.
    for (float x = 0; x <= 9075; x += 75) {
        for (float y = 0; y <= 4155; y += 75) {
            Estado e = Partida::inicial();
            e.pantalla = 3;
            e.frase.verbo = Verbo::Mirar;
            e.verbo = 2; // keep the sentence open so nothing runs
            Partida p(e, nullptr);
            p.moverSobreEscena(x, y);
            const std::string visto = p.estado().muestra;
            p.pulsarEscena(x, y);
            ASSERT_EQ(p.acciones(), "Mirar " + visto) << x << "," << y;
        }
    }
}

// --- the mouse-down steps ---

struct CasoDestino {
    float x;
    Entero destino;
};

class Destino : public ::testing::TestWithParam<CasoDestino> {};

// Both cycle timers start on, so the test shows that a press turns them off. The destination is x
// rounded half to even: 1000.5 goes to 1000, 1001.5 to 1002, and quarter fractions go to the
// nearer whole number.
TEST_P(Destino, PressRoundsHalvesToEvenAndStartsTheWalk) {
    Estado e = Partida::inicial();
    e.reloj.activar(Temporizador::TimerAndando);
    e.reloj.activar(Temporizador::AndandoAtras);
    Partida p(e, nullptr);
    p.pulsarEscena(GetParam().x, 2000);
    EXPECT_EQ(p.estado().destinoX, GetParam().destino);
    EXPECT_TRUE(p.estado().reloj.activo(Temporizador::Timer1));
    EXPECT_FALSE(p.estado().reloj.activo(Temporizador::TimerAndando));
    EXPECT_FALSE(p.estado().reloj.activo(Temporizador::AndandoAtras));
}

INSTANTIATE_TEST_SUITE_P(Redondeo, Destino,
                         ::testing::Values(CasoDestino{1000.5f, 1000}, CasoDestino{1001.5f, 1002},
                                           CasoDestino{1000.25f, 1000}, CasoDestino{1000.75f, 1001},
                                           CasoDestino{0, 0}, CasoDestino{9074.5f, 9074}),
                         [](const auto& info) {
                             // Gives names such as 1000_5_a_1000.
                             return nombreCaso(info.param.x) + "_a_" +
                                    std::to_string(info.param.destino);
                         });

TEST(Personajes, NameUnderThePointerAndFixedWalkTargets) {
    Estado e = Partida::inicial();
    // Scene 5 with muestra preset: hovering a character not shown leaves muestra as it was, while
    // a shown one replaces it. Pressing Negro walks to that character's fixed target, 6020.
    cambiarPantalla(e, 5, 120, 2040, Dibujo::Prota1);
    e.muestra = "Farola";
    Partida p(e, nullptr);
    p.moverSobrePersonaje(Personaje::Vendedor); // hidden here
    EXPECT_EQ(p.estado().muestra, "Farola");
    p.moverSobrePersonaje(Personaje::Morgaz);
    EXPECT_EQ(p.estado().muestra, "Don Morgaz");
    p.pulsarPersonaje(Personaje::Negro);
    EXPECT_EQ(p.estado().destinoX, 6020);
    EXPECT_TRUE(p.estado().reloj.activo(Temporizador::Timer1));
    EXPECT_TRUE(p.acciones().empty()); // no verb: only the walk
}

TEST(Personajes, InventoryClickStartsNoWalk) {
    // In a default game, item 0 is 5 Centimos. An inventory click runs Mirar at once without
    // starting Timer1, and index 7 then leaves the line as it was.
    Partida p;
    p.pulsarVerbo(Verbo::Mirar);
    p.pulsarObjeto(0);
    EXPECT_FALSE(p.estado().reloj.activo(Temporizador::Timer1));
    p.pulsarObjeto(7); // no such entry
    EXPECT_EQ(p.acciones(), "Mirar 5 Centimos");
}

// Every hotspot that can be named at all has a press point that names it, on a whole pixel.
TEST(Zonas, ThePressPointOfAHotspotNamesThatHotspot) {
    // For each entry of each scene, the press point must be a multiple of TwipsPorPixel on both
    // axes, and zonaEn there must return that very entry, so no later overlapping entry takes it.
    for (const Escena& s : escenas()) {
        for (std::size_t i = 0; i < s.zonas.size(); ++i) {
            const auto punto = puntoDePulsar(s.zonas, i);
            ASSERT_TRUE(punto) << s.numero << " " << s.zonas[i].nombre;
            EXPECT_EQ(punto->x % TwipsPorPixel, 0);
            EXPECT_EQ(punto->y % TwipsPorPixel, 0);
            EXPECT_EQ(zonaEn(s.zonas, static_cast<float>(punto->x), static_cast<float>(punto->y)),
                      &s.zonas[i])
                << s.numero << " " << s.zonas[i].nombre;
        }
    }
    // Bar lies inside Letrero: Letrero's point keeps clear of it.
    const auto zonas = zonasEscena(3);
    // 6570 is the Bar point in the hotspot cases, so entry 1, Letrero, must have its press point
    // to the left of it.
    EXPECT_LT(puntoDePulsar(zonas, 1)->x, 6570);
    // The loop above demands a point for every entry, so index 9, which yields none, lies past
    // scene 3's entries.
    EXPECT_FALSE(puntoDePulsar(zonas, 9));
}
