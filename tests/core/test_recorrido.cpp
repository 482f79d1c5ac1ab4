// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Brunzo Producciones
// The whole game, from a new game to the end window, played the way the window plays it: verb
// buttons, clicks on hotspots, characters and inventory entries, and time going by. Played in
// each language: the story is the same, and in English every text shown on the way, down to the
// ending, has its English.
#include "AzarFijo.h"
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

namespace {

using Lineas = std::vector<std::string>;

// One click that names something: a hotspot of the scene, an inventory entry or a character.
struct Clic {
    enum Tipo { Zona, Objeto, Personaje } tipo;
    std::string nombre;
    brunzo::Personaje personaje{};
};
Clic zona(std::string nombre) { return {Clic::Zona, std::move(nombre)}; }
Clic objeto(std::string nombre) { return {Clic::Objeto, std::move(nombre)}; }
Clic personaje(Personaje p) { return {Clic::Personaje, {}, p}; }

using brunzo::idioma::Idioma;

class Recorrido : public ::testing::TestWithParam<Idioma> {
  protected:
    void SetUp() override { idioma::usarIdioma(GetParam()); }
    void TearDown() override {
        idioma::usarIdioma(Idioma::Castellano);
        std::string lista;
        for (const std::string& t : sinTraducir)
            lista += "\n  \"" + t + "\"";
        EXPECT_TRUE(sinTraducir.empty()) << "Shown with no English:" << lista;
    }

    // Each text the window would show now, in the language in use: it has its English, and in
    // Spanish it is shown as it is.
    void mostrado(std::string_view t) {
        if (t.empty())
            return;
        if (GetParam() == Idioma::Castellano)
            EXPECT_EQ(idioma::traducir(t), t);
        else if (!idioma::catalogo(Idioma::Ingles).tiene(t))
            sinTraducir.emplace(t);
    }
    void mostrar() {
        const Estado& e = p.estado();
        mostrado(lugar(e.pantalla));
        if (e.frase.verbo) {
            mostrado(textos::prefijo(*e.frase.verbo));
            for (const std::string& c : e.frase.cosas)
                mostrado(c);
            if (e.frase.con)
                mostrado(textos::con);
        }
        mostrado(e.muestra);
        for (const std::string& o : e.objetos)
            mostrado(o);
        for (const std::string& l : e.resultado)
            mostrado(l);
        for (const FichaPersonaje& f : personajes())
            if (p.visible(f.personaje))
                mostrado(f.nombre);
        if (e.perro == Dibujo::Chucho2)
            mostrado(textos::perroMeando);
    }

    // A verb, then its objects; a walk that the command starts is let run to its end.
    void frase(Verbo v, const std::vector<Clic>& clics) {
        p.pulsarVerbo(v);
        mostrar();
        const Entero antes = p.estado().pantalla;
        for (const Clic& c : clics)
            pulsar(c);
        ASSERT_LT(p.estado().verbo, 1) << p.acciones() << ": the sentence is still open";
        if (p.estado().pantalla != antes) {
            EXPECT_FALSE(p.estado().reloj.activo(Temporizador::Timer1))
                << "no walk in the new scene";
            return;
        }
        esperarPaseo();
    }

    void pulsar(const Clic& c) {
        switch (c.tipo) {
        case Clic::Zona: {
            const auto zonas = zonasEscena(p.estado().pantalla);
            const auto z = std::find_if(zonas.begin(), zonas.end(), [&](const brunzo::Zona& z) {
                return z.nombre == c.nombre;
            });
            ASSERT_NE(z, zonas.end()) << c.nombre << " in scene " << p.estado().pantalla;
            const auto punto = puntoDePulsar(zonas, static_cast<std::size_t>(z - zonas.begin()));
            ASSERT_TRUE(punto);
            const auto x = static_cast<float>(punto->x), y = static_cast<float>(punto->y);
            p.moverSobreEscena(x, y);
            ASSERT_EQ(p.estado().muestra, c.nombre);
            mostrar();
            p.pulsarEscena(x, y);
            break;
        }
        case Clic::Objeto: {
            const auto it =
                std::find(p.estado().objetos.begin(), p.estado().objetos.end(), c.nombre);
            ASSERT_NE(it, p.estado().objetos.end()) << c.nombre << " is not held";
            p.pulsarObjeto(static_cast<int>(it - p.estado().objetos.begin()));
            break;
        }
        case Clic::Personaje:
            ASSERT_TRUE(p.visible(c.personaje));
            p.moverSobrePersonaje(c.personaje);
            mostrar();
            p.pulsarPersonaje(c.personaje);
            break;
        }
        mostrar();
    }

    void esperarPaseo() {
        for (int i = 0; i < 1000 && p.estado().reloj.activo(Temporizador::Timer1); ++i)
            p.avanzar(PeriodoAndar);
        ASSERT_FALSE(p.estado().reloj.activo(Temporizador::Timer1)) << "the walk never ends";
        mostrar();
        EXPECT_FALSE(p.estado().reloj.activo(Temporizador::TimerAndando));
        EXPECT_FALSE(p.estado().reloj.activo(Temporizador::AndandoAtras));
    }

    // Where a scene change leaves the protagonist.
    void llegada(Entero pantalla, float left, float top, Dibujo marco) {
        EXPECT_EQ(p.estado().pantalla, pantalla);
        EXPECT_EQ(p.estado().prota.left, left);
        EXPECT_EQ(p.estado().prota.top, top);
        EXPECT_EQ(p.estado().prota.dibujo, marco);
        EXPECT_EQ(p.estado().reloj.activo(Temporizador::TimerPerro), pantalla == 2);
    }

    AzarFijo azar;
    Partida p{&azar};
    std::set<std::string> sinTraducir;
};

// The first line of a script entry's answer, to tell which answer was given.
std::string primeraLinea(int pantalla, const std::string& clave, int vez = 0) {
    for (const Entrada& e : guionEscena(pantalla))
        if (e.clave == clave && vez-- == 0)
            for (const Accion& a : e.acciones)
                if (a.tipo == Accion::Tipo::Linea)
                    return a.texto;
    return {};
}

} // namespace

TEST_P(Recorrido, FromANewGameToNewUnderpants) {
    // The street. All he owns is five cents.
    frase(Verbo::Mirar, {objeto("5 Centimos")});
    EXPECT_EQ(p.estado().resultado, Lineas{"Es todo el dinero que tengo para pasar el mes..."});
    frase(Verbo::IrA, {zona("Callejon")});
    llegada(2, 840, 2020, Dibujo::Prota1);
    EXPECT_EQ(p.estado().perro, Dibujo::Chucho1);
    const std::int64_t entradaAlCallejon = p.estado().reloj.ahora();

    // The alley: a screwdriver and a plastic glass from the container.
    frase(Verbo::Mirar, {zona("Contenedor")});
    EXPECT_EQ(p.estado().objetos, (Lineas{"5 Centimos", "Destornillador"}));
    frase(Verbo::Coger, {zona("Contenedor")});
    EXPECT_EQ(p.estado().objetos, (Lineas{"5 Centimos", "Destornillador", "Vaso"}));
    EXPECT_EQ(p.estado().vasoCogido, Verdadero);

    // The dog only pees from ten seconds after he came in.
    ASSERT_LT(p.estado().reloj.ahora(), entradaAlCallejon + 10000);
    frase(Verbo::Usar, {objeto("Vaso"), personaje(Personaje::Perro)});
    EXPECT_EQ(p.acciones(), "Usar Vaso con Chucho Asqueroso");
    EXPECT_EQ(p.estado().resultado, Lineas{"Ahora no está meando..."});
    EXPECT_EQ(p.estado().objetos.back(), "Vaso");
    p.avanzar(entradaAlCallejon + 9999 - p.estado().reloj.ahora());
    EXPECT_EQ(p.estado().perro, Dibujo::Chucho1);
    p.avanzar(1);
    EXPECT_EQ(p.estado().perro, Dibujo::Chucho2);
    frase(Verbo::Usar, {objeto("Vaso"), personaje(Personaje::Perro)});
    EXPECT_EQ(p.estado().objetos, (Lineas{"5 Centimos", "Destornillador", "Vaso Meao"}));
    EXPECT_LT(p.estado().reloj.ahora(), entradaAlCallejon + 15000);

    // Back in the street for a screw from the lamp post.
    frase(Verbo::IrA, {zona("Ciudad")});
    llegada(1, 6080, 1820, Dibujo::Prota3);
    frase(Verbo::Usar, {objeto("Destornillador"), zona("Farola")});
    EXPECT_EQ(p.acciones(), "Usar Destornillador con Farola");
    EXPECT_EQ(p.estado().objetos.back(), "Tornillo");
    EXPECT_EQ(p.estado().tornilloSacado, Verdadero);
    EXPECT_EQ(p.estado().prota.dibujo, Dibujo::Prota3); // he walked left to the lamp post
    EXPECT_NEAR(p.estado().prota.left, 1515, 30);

    // Through the alley to the bar; the doorman takes the glass.
    frase(Verbo::IrA, {zona("Callejon")});
    llegada(2, 840, 2020, Dibujo::Prota1);
    frase(Verbo::IrA, {zona("Edificios")});
    llegada(3, 120, 2040, Dibujo::Prota1);
    frase(Verbo::IrA, {zona("Bar")});
    EXPECT_EQ(p.estado().resultado,
              Lineas{"Entraría pero hay un portero ahí... Y me mira con mala cara."});
    EXPECT_EQ(p.estado().pantalla, 3);
    frase(Verbo::Usar, {objeto("Vaso Meao"), personaje(Personaje::OtroTio)});
    EXPECT_EQ(p.estado().resultado.size(), 6u);
    EXPECT_EQ(p.estado().objetos, (Lineas{"5 Centimos", "Destornillador", "Tornillo"}));
    EXPECT_EQ(p.estado().porteroDejaPasar, Verdadero);

    // Behind the bar the screw mends the window, once.
    frase(Verbo::IrA, {zona("Atras")});
    llegada(4, 120, 2040, Dibujo::Prota1);
    frase(Verbo::Usar, {objeto("Tornillo"), zona("Ventana")});
    llegada(6, 7560, 1840, Dibujo::Prota3);
    EXPECT_EQ(p.estado().resultado.size(), 2u);
    EXPECT_EQ(p.estado().objetos, (Lineas{"5 Centimos", "Destornillador"}));

    // The back room: the doorman's ticket and the brand on the wall.
    frase(Verbo::Mirar, {zona("Pantalones")});
    EXPECT_EQ(p.estado().objetos.back(), "Entrada");
    frase(Verbo::Mirar, {zona("Escrito")});
    EXPECT_EQ(p.estado().marcaLeida, Verdadero);
    EXPECT_EQ(p.estado().prota.left, 600); // the writing is in the corner: he stops at the wall
    frase(Verbo::IrA, {zona("Ventana")});
    llegada(4, 120, 2040, Dibujo::Prota1);

    // The vendor's question has an answer now.
    frase(Verbo::IrA, {zona("Calle")});
    llegada(8, 120, 1940, Dibujo::Prota1);
    frase(Verbo::Hablar, {personaje(Personaje::Vendedor)});
    EXPECT_EQ(p.estado().resultado.size(), 7u);
    EXPECT_EQ(p.estado().objetos, (Lineas{"5 Centimos", "Destornillador", "Entrada", "Muestra"}));
    EXPECT_EQ(p.estado().prota.left, 5500); // the vendor stands beyond the scene's limit
    frase(Verbo::IrA, {zona("Atras")});
    llegada(4, 7560, 2040, Dibujo::Prota3);

    // Into the bar: Negro's wish, then both sales.
    frase(Verbo::IrA, {zona("Edificios")});
    llegada(3, 7560, 2040, Dibujo::Prota3);
    frase(Verbo::IrA, {zona("Bar")});
    llegada(5, 120, 2040, Dibujo::Prota1);
    frase(Verbo::Hablar, {personaje(Personaje::Negro)});
    EXPECT_EQ(p.estado().negroQuiereEntrada, Verdadero);
    EXPECT_EQ(p.estado().prota.left, 3500);
    frase(Verbo::Usar, {objeto("Entrada"), personaje(Personaje::Negro)});
    EXPECT_EQ(p.estado().objetos, (Lineas{"5 Centimos", "Destornillador", "Muestra", "20 Euros"}));
    EXPECT_EQ(p.estado().ventas, 1);
    frase(Verbo::Usar, {objeto("Muestra"), personaje(Personaje::Morgaz)});
    EXPECT_EQ(p.estado().objetos, (Lineas{"5 Centimos", "Destornillador", "20 Euros", "10 Euros"}));
    EXPECT_EQ(p.estado().ventas, 2);
    EXPECT_EQ(p.estado().muestraVendida, Verdadero);

    // On the way out the doorman tells about his ticket; the vendor has nothing more.
    frase(Verbo::IrA, {zona("Puerta")});
    llegada(3, 7560, 2040, Dibujo::Prota3);
    frase(Verbo::Hablar, {personaje(Personaje::OtroTio)});
    EXPECT_EQ(p.estado().resultado.size(), 10u);
    EXPECT_EQ(p.estado().resultado.front(), primeraLinea(3, "HABLAR CON PORTERO", 0));
    frase(Verbo::IrA, {zona("Atras")});
    llegada(4, 120, 2040, Dibujo::Prota1);
    frase(Verbo::IrA, {zona("Calle")});
    frase(Verbo::Hablar, {personaje(Personaje::Vendedor)});
    EXPECT_EQ(p.estado().resultado, Lineas{"Mejor no."});
    frase(Verbo::IrA, {zona("Atras")});

    // The shop: thirty euros buy the underpants.
    frase(Verbo::IrA, {zona("Tienda")});
    llegada(7, 120, 1340, Dibujo::Prota1);
    EXPECT_FALSE(p.terminado());
    p.pulsarVerbo(Verbo::Hablar);
    p.pulsarPersonaje(Personaje::Tendero);
    EXPECT_EQ(p.acciones(), "Hablar con Tendero");
    mostrar();
    EXPECT_TRUE(p.terminado());
    // The ending, a template with the brand put in.
    mostrado(textos::finalDelJuego);
    mostrado(nombres::calzoncillosPeluche);
    EXPECT_NE(idioma::traducir(textos::finalDelJuego).find("%1"), std::string_view::npos);
    EXPECT_TRUE(p.estado().resultado.empty());
    EXPECT_FALSE(p.estado().reloj.algunoActivo());
    EXPECT_EQ(p.estado().objetos, (Lineas{"5 Centimos", "Destornillador", "20 Euros", "10 Euros"}));
    EXPECT_EQ(p.estado().pantalla, 7);
}

INSTANTIATE_TEST_SUITE_P(EnCadaIdioma, Recorrido,
                         ::testing::Values(Idioma::Castellano, Idioma::Ingles),
                         [](const ::testing::TestParamInfo<Idioma>& i) {
                             return i.param == Idioma::Castellano ? "Castellano" : "Ingles";
                         });
