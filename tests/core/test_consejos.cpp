// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Brunzo Producciones
// The hints: every step has its three lines in both languages; played from a new game to the
// end, the hint at each point is about the step the story needs and its answer spells the very
// sentence that takes it; asking changes nothing but the reply list; the level starts again when
// the story moves on; and a game that can no longer be won says so.
#include "Mesa.h"
#include "NombreCaso.h"
#include "guion/Consejos.h"
#include "guion/Escenas.h"
#include "guion/Personajes.h"
#include "guion/Textos.h"
#include "idioma/Catalogo.h"
#include "partida/Partida.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

using namespace brunzo;
using brunzo::idioma::Idioma;

namespace {

using Lineas = std::vector<std::string>;

std::size_t letras(std::string_view s) {
    // UTF-8: every byte but the continuation bytes starts a character.
    return static_cast<std::size_t>(std::count_if(
        s.begin(), s.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

// The longest reply line of the script, in the language in use: no hint may be longer.
std::size_t lineaMasLarga() {
    std::size_t r = 0;
    auto tabla = [&r](const Tabla& t) {
        for (const Entrada& e : t)
            for (const Accion& a : e.acciones)
                if (a.tipo == Accion::Tipo::Linea)
                    r = std::max(r, letras(idioma::traducir(a.texto)));
    };
    tabla(guionTodas());
    for (const Escena& s : escenas())
        tabla(guionEscena(s.numero));
    return r;
}

// The sentence line as it shows `frase` in the language in use.
std::string comoSeMuestra(std::string_view frase) {
    return textos::textoFrase(
        fraseDe(frase), +[](std::string_view p) { return idioma::traducir(p); });
}

class EnCadaIdioma : public ::testing::TestWithParam<Idioma> {
  protected:
    void SetUp() override { idioma::usarIdioma(GetParam()); }
    void TearDown() override { idioma::usarIdioma(Idioma::Castellano); }
};

std::string nombreIdioma(const ::testing::TestParamInfo<Idioma>& i) {
    return i.param == Idioma::Castellano ? "Castellano" : "Ingles";
}

// --- the table ---

class TablaDeConsejos : public EnCadaIdioma {};

TEST_P(TablaDeConsejos, CadaPasoTieneTresLineasDistintasQueCabenEnLaLista) {
    const idioma::Catalogo& ingles = idioma::catalogo(Idioma::Ingles);
    const std::size_t maximo = lineaMasLarga();
    ASSERT_GT(maximo, 50u);
    for (const Consejo& c : consejos()) {
        SCOPED_TRACE(c.niveles[0]);
        std::set<std::string_view> vistas;
        for (std::string_view l : c.niveles) {
            ASSERT_FALSE(l.empty());
            vistas.insert(l);
            EXPECT_TRUE(ingles.tiene(l) && !ingles.traducir(l).empty()) << "no English: " << l;
            if (GetParam() == Idioma::Castellano) {
                EXPECT_EQ(idioma::traducir(l), l);
            }
            EXPECT_LE(letras(idioma::traducir(l)), maximo) << idioma::traducir(l);
        }
        EXPECT_EQ(vistas.size(), c.niveles.size()) << "a level repeats another";
    }
}

INSTANTIATE_TEST_SUITE_P(Consejos, TablaDeConsejos,
                         ::testing::Values(Idioma::Castellano, Idioma::Ingles), nombreIdioma);

// --- the whole game, hint by hint ---

// One sentence of the winning game, and the step the hints must be on before it. The sentences
// that take a step are the ones whose answer must spell them.
struct Jugada {
    const char* frase;
    Pendiente paso;
    bool daElPaso;
};

constexpr Jugada partidaEntera[] = {
    {"Ir a Callejon", Pendiente::Destornillador, false},
    {"Mirar Contenedor", Pendiente::Destornillador, true},
    {"Coger Contenedor", Pendiente::Vaso, true},
    {"Ir a Ciudad", Pendiente::Tornillo, false},
    {"Usar Destornillador con Farola", Pendiente::Tornillo, true},
    {"Ir a Callejon", Pendiente::Llenar, false},
    {"Usar Vaso con Chucho Asqueroso", Pendiente::Llenar, true},
    {"Ir a Edificios", Pendiente::Portero, false},
    {"Usar Vaso Meao con Portero", Pendiente::Portero, true},
    {"Ir a Atras", Pendiente::Ventana, false},
    {"Usar Tornillo con Ventana", Pendiente::Ventana, true},
    {"Mirar Pantalones", Pendiente::Pantalones, true},
    {"Mirar Escrito", Pendiente::Escrito, true},
    {"Ir a Ventana", Pendiente::SalirDelCuarto, true},
    {"Ir a Calle", Pendiente::Muestra, false},
    {"Hablar con Vendedor", Pendiente::Muestra, true},
    {"Ir a Atras", Pendiente::VenderEntrada, false},
    {"Ir a Edificios", Pendiente::VenderEntrada, false},
    {"Ir a Bar", Pendiente::VenderEntrada, false},
    {"Usar Entrada con Negro", Pendiente::VenderEntrada, true},
    {"Usar Muestra con Don Morgaz", Pendiente::VenderMuestra, true},
    {"Ir a Puerta", Pendiente::Tendero, false},
    {"Ir a Atras", Pendiente::Tendero, false},
    {"Ir a Tienda", Pendiente::Tendero, false},
    {"Hablar con Tendero", Pendiente::Tendero, true},
};

// Plays `frase` as the window does: the verb's button, then a click on each thing (a character
// shown, an item held, else a hotspot of the scene), then the walk let run to its end.
void jugar(Partida& p, std::string_view frase) {
    const Frase f = fraseDe(frase);
    ASSERT_TRUE(f.verbo) << frase;
    p.pulsarVerbo(*f.verbo);
    for (const std::string& cosa : f.cosas) {
        const auto fichas = personajes();
        const auto ficha = std::find_if(fichas.begin(), fichas.end(), [&](const FichaPersonaje& c) {
            return c.nombre == cosa && p.visible(c.personaje);
        });
        const auto& objetos = p.estado().objetos;
        const auto objeto = std::find(objetos.begin(), objetos.end(), cosa);
        if (ficha != fichas.end()) {
            p.pulsarPersonaje(ficha->personaje);
        } else if (objeto != objetos.end()) {
            p.pulsarObjeto(static_cast<int>(objeto - objetos.begin()));
        } else {
            const auto zonas = zonasEscena(p.estado().pantalla);
            const auto z = std::find_if(zonas.begin(), zonas.end(),
                                        [&](const Zona& z) { return z.nombre == cosa; });
            ASSERT_NE(z, zonas.end()) << cosa << " in scene " << p.estado().pantalla;
            const auto punto = puntoDePulsar(zonas, static_cast<std::size_t>(z - zonas.begin()));
            ASSERT_TRUE(punto);
            p.pulsarEscena(static_cast<float>(punto->x), static_cast<float>(punto->y));
        }
    }
    ASSERT_LT(p.estado().verbo, 1) << frase << ": the sentence is still open";
    for (int i = 0; i < 2000 && p.estado().reloj.activo(Temporizador::Timer1); ++i)
        p.avanzar(PeriodoAndar);
    ASSERT_FALSE(p.estado().reloj.activo(Temporizador::Timer1)) << "the walk never ends";
}

// Lets the clock run until the dog shows its second pose.
void esperarAQueMee(Partida& p) {
    for (int i = 0; i < 200 && p.estado().perro != Dibujo::Chucho2; ++i)
        p.avanzar(100);
    ASSERT_EQ(p.estado().perro, Dibujo::Chucho2) << "the dog never pees";
}

// The one line a hint leaves in the reply list.
std::string pedir(Partida& p) {
    const Cambios& c = p.pista();
    EXPECT_TRUE(c.respuestas);
    EXPECT_EQ(p.estado().resultado.size(), 1u);
    return p.estado().resultado.empty() ? std::string() : p.estado().resultado.front();
}

class PistasEnElRecorrido : public EnCadaIdioma {};

TEST_P(PistasEnElRecorrido, CadaPistaVaDelPasoQueFaltaYLaRespuestaDiceLaFrase) {
    AzarFijo azar;
    Partida p{&azar};
    std::set<Pendiente> dados;
    for (const Jugada& j : partidaEntera) {
        SCOPED_TRACE(j.frase);
        ASSERT_EQ(pasoPendiente(p.estado()), j.paso);
        if (j.daElPaso) {
            // A new step: from the nudge to the answer, and the answer again after that.
            const Consejo& c = consejo(j.paso);
            const Lineas esperadas{std::string(c.niveles[0]), std::string(c.niveles[1]),
                                   std::string(c.niveles[2]), std::string(c.niveles[2])};
            Lineas dichas;
            for (std::size_t i = 0; i < esperadas.size(); ++i)
                dichas.push_back(pedir(p));
            EXPECT_EQ(dichas, esperadas);
            const std::string frase = comoSeMuestra(j.frase);
            EXPECT_NE(idioma::traducir(c.niveles[2]).find(frase), std::string_view::npos)
                << "the answer does not say \"" << frase
                << "\": " << idioma::traducir(c.niveles[2]);
            for (std::size_t n : {0u, 1u})
                EXPECT_EQ(idioma::traducir(c.niveles[n]).find(frase), std::string_view::npos)
                    << "level " << n << " gives the answer away";
            dados.insert(j.paso);
        }
        if (j.paso == Pendiente::Llenar && j.daElPaso)
            esperarAQueMee(p);
        jugar(p, j.frase);
    }
    EXPECT_TRUE(p.terminado());
    EXPECT_EQ(pasoPendiente(p.estado()), std::nullopt);
    // Every row but the lost game's is a step of the winning game.
    EXPECT_EQ(dados.size(), consejos().size() - 1);
    EXPECT_FALSE(dados.contains(Pendiente::SinSalida));
    // Once won there is nothing left to hint at.
    const Lineas antes = p.estado().resultado;
    EXPECT_FALSE(p.pista().alguno());
    EXPECT_EQ(p.estado().resultado, antes);
}

INSTANTIATE_TEST_SUITE_P(Consejos, PistasEnElRecorrido,
                         ::testing::Values(Idioma::Castellano, Idioma::Ingles), nombreIdioma);

// --- asking changes nothing else ---

// Everything of a game's state but the reply list.
void igualSalvoRespuestas(const Estado& a, const Estado& b) {
    EXPECT_EQ(a.pantalla, b.pantalla);
    EXPECT_EQ(a.ventas, b.ventas);
    EXPECT_EQ(a.muestraVendida, b.muestraVendida);
    EXPECT_EQ(a.marcaLeida, b.marcaLeida);
    EXPECT_EQ(a.vasoCogido, b.vasoCogido);
    EXPECT_EQ(a.tornilloSacado, b.tornilloSacado);
    EXPECT_EQ(a.negroQuiereEntrada, b.negroQuiereEntrada);
    EXPECT_EQ(a.porteroDejaPasar, b.porteroDejaPasar);
    EXPECT_EQ(a.posturaPerro, b.posturaPerro);
    EXPECT_EQ(a.pasoAndando, b.pasoAndando);
    EXPECT_EQ(a.pasoAtras, b.pasoAtras);
    EXPECT_EQ(a.destinoX, b.destinoX);
    EXPECT_EQ(a.verbo, b.verbo);
    EXPECT_EQ(a.permitirCon, b.permitirCon);
    EXPECT_EQ(a.frase, b.frase);
    EXPECT_EQ(a.muestra, b.muestra);
    EXPECT_EQ(a.objetos, b.objetos);
    EXPECT_EQ(a.prota, b.prota);
    EXPECT_EQ(a.perro, b.perro);
    EXPECT_EQ(a.terminado, b.terminado);
    EXPECT_EQ(a.reloj.ahora(), b.reloj.ahora());
    for (Temporizador t : {Temporizador::Timer1, Temporizador::TimerAndando,
                           Temporizador::AndandoAtras, Temporizador::TimerPerro}) {
        EXPECT_EQ(a.reloj.activo(t), b.reloj.activo(t));
        if (a.reloj.activo(t) && b.reloj.activo(t)) {
            EXPECT_EQ(a.reloj.vence(t), b.reloj.vence(t));
        }
    }
}

// Halfway through "Usar Vaso con Chucho Asqueroso" in the alley, walking towards the dog while
// it pees, the name of a hotspot under the pointer: a hint in the middle of all that.
TEST(Pista, SoloCambiaLaListaDeRespuestasYLaFraseSigue) {
    AzarFijo azar;
    Partida p{&azar};
    for (const char* f : {"Ir a Callejon", "Mirar Contenedor", "Coger Contenedor"})
        jugar(p, f);
    esperarAQueMee(p);
    p.pulsarVerbo(Verbo::Usar);
    p.pulsarObjeto(2);          // "Vaso"
    p.pulsarEscena(1500, 2500); // bare ground: a walk, no name
    const auto zonas = zonasEscena(2);
    const auto punto = puntoDePulsar(zonas, 0);
    ASSERT_TRUE(punto);
    p.moverSobreEscena(static_cast<float>(punto->x), static_cast<float>(punto->y));
    ASSERT_EQ(p.acciones(), "Usar Vaso con ");
    ASSERT_FALSE(p.estado().muestra.empty());
    ASSERT_TRUE(p.estado().reloj.activo(Temporizador::Timer1)) << "he should be walking";

    const Estado antes = p.estado();
    const Cambios& c = p.pista();
    EXPECT_TRUE(c.respuestas);
    EXPECT_FALSE(c.escena || c.prota || c.perro || c.frase || c.muestra || c.objetos || c.ganado);
    EXPECT_TRUE(c.agregados.empty() && c.quitados.empty() && c.efectos.empty());
    EXPECT_EQ(p.estado().resultado, Lineas{std::string(consejo(Pendiente::Tornillo).niveles[0])});
    igualSalvoRespuestas(antes, p.estado());

    // The sentence goes on where it was: the dog is still peeing, the cup fills.
    p.pulsarPersonaje(Personaje::Perro);
    EXPECT_EQ(p.acciones(), "Usar Vaso con Chucho Asqueroso");
    EXPECT_EQ(p.estado().objetos, (Lineas{"5 Centimos", "Destornillador", "Vaso Meao"}));
}

// The level follows the step, not the player's wanderings; a new step starts from the nudge,
// and so does a game that starts mid-story.
TEST(Pista, ElNivelSigueAlPasoYEmpiezaDeNuevoConElSiguiente) {
    AzarFijo azar;
    Partida p{&azar};
    const auto& tornillo = consejo(Pendiente::Tornillo).niveles;
    const auto& llenar = consejo(Pendiente::Llenar).niveles;
    jugar(p, "Ir a Callejon");
    jugar(p, "Mirar Contenedor");
    jugar(p, "Coger Contenedor");
    EXPECT_EQ(pedir(p), tornillo[0]);
    jugar(p, "Ir a Ciudad"); // somewhere else, the same step
    jugar(p, "Mirar Farola");
    EXPECT_EQ(pedir(p), tornillo[1]);
    EXPECT_EQ(pedir(p), tornillo[2]);
    jugar(p, "Usar Destornillador con Farola");
    EXPECT_EQ(pedir(p), llenar[0]);
    EXPECT_EQ(pedir(p), llenar[1]);

    Partida otra{p.estado(), &azar};
    EXPECT_EQ(pedir(otra), llenar[0]);
    EXPECT_EQ(pedir(p), llenar[2]);
}

// --- the lost game ---

struct CasoSinSalida {
    const char* nombre;
    Lineas enElCuarto; // what is done in the back room before leaving it
    Lineas despues;    // and after, in scene 4 and beyond
    Pendiente paso;
};

const Lineas hastaElCuarto{
    "Ir a Callejon",
    "Mirar Contenedor",
    "Coger Contenedor",
    "Ir a Ciudad",
    "Usar Destornillador con Farola",
    "Ir a Callejon",
    "Ir a Edificios",
    "Ir a Atras",
    "Usar Tornillo con Ventana",
};

class SinSalida : public ::testing::TestWithParam<CasoSinSalida> {};

TEST_P(SinSalida, SeDiceAlSalirDelCuarto) {
    const CasoSinSalida& caso = GetParam();
    Mesa m;
    for (const std::string& f : hastaElCuarto)
        m.decir(f);
    ASSERT_EQ(m.e.pantalla, 6);
    for (const std::string& f : caso.enElCuarto) {
        m.decir(f);
        EXPECT_NE(pasoPendiente(m.e), Pendiente::SinSalida) << "still in the back room";
    }
    m.decir("Ir a Ventana");
    ASSERT_EQ(m.e.pantalla, 4);
    for (const std::string& f : caso.despues)
        m.decir(f);
    EXPECT_EQ(pasoPendiente(m.e), caso.paso);

    Partida p{m.e, &m.azar};
    const auto& niveles = consejo(caso.paso).niveles;
    for (std::size_t n = 0; n < niveles.size(); ++n)
        EXPECT_EQ(pedir(p), niveles[n]);
    if (caso.paso == Pendiente::SinSalida) {
        EXPECT_NE(niveles[2].find(textos::salir), std::string_view::npos)
            << "the answer tells how to start again";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Consejos, SinSalida,
    ::testing::Values(
        CasoSinSalida{"SinNada", {}, {}, Pendiente::SinSalida},
        CasoSinSalida{"SinLeerLaPared", {"Mirar Pantalones"}, {}, Pendiente::SinSalida},
        CasoSinSalida{"SinLaEntrada", {"Mirar Escrito"}, {}, Pendiente::SinSalida},
        // The sample is won: still no ticket.
        CasoSinSalida{
            "SinLaEntradaConLaMuestra",
            {"Mirar Escrito"},
            {"Ir a Calle", "Hablar con Vendedor", "Ir a Atras", "Ir a Edificios", "Ir a Callejon"},
            Pendiente::SinSalida},
        // Both found: the game goes on, the glass still to fill.
        CasoSinSalida{"ConTodo", {"Mirar Pantalones", "Mirar Escrito"}, {}, Pendiente::Llenar},
        CasoSinSalida{
            "ConTodoEnOtroOrden", {"Mirar Escrito", "Mirar Pantalones"}, {}, Pendiente::Llenar}),
    [](const ::testing::TestParamInfo<CasoSinSalida>& i) { return nombreCaso(i.param.nombre); });

} // namespace
