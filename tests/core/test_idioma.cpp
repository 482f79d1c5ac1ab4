// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Brunzo Producciones
// The catalogue reader on a small catalogue compiled in both byte orders, and the choice of the
// language from the locale variables and from an explicit choice.
#include "idioma/Catalogo.h"

#include <gtest/gtest.h>

#include <vector>

namespace brunzo::idioma {
// Compiled from tests/core/prueba.po by the build, little-endian and big-endian.
std::span<const unsigned char> moPrueba();
std::span<const unsigned char> moPruebaAlReves();
} // namespace brunzo::idioma

namespace {

using brunzo::idioma::Catalogo;
using brunzo::idioma::Entorno;
using brunzo::idioma::Idioma;

struct Busqueda {
    const char* contexto; // nullptr: none
    const char* original;
    const char* esperado;
};

// What the small catalogue answers: entries with and without context, a text with accents and
// signs, the singular of a plural entry; and texts it must give back untouched: absent, fuzzy,
// untranslated, a context it does not have, a text that only differs by a blank.
const Busqueda busquedas[] = {
    {nullptr, "Mirar ", "Look at "},
    {nullptr, "¡Hostia, una entrada!", "Holy crap, a ticket!"},
    {nullptr, "Atras", "Back Way"},
    {"escena 3", "Atras", "Round the Back"},
    {"escena 8", "Atras", "Back"},
    {nullptr, "Tornillo", "Screw"},
    {nullptr, "Mirar", "Mirar"},
    {nullptr, "Farola", "Farola"},
    {nullptr, "Calle", "Calle"},
    {nullptr, "Tornillos", "Tornillos"},
    {"escena 5", "Atras", "Atras"},
    {"escena 3", "Mirar ", "Mirar "},
    {nullptr, "", ""},
    {nullptr, "No está en ningún sitio", "No está en ningún sitio"},
};

TEST(Catalogo, LeeLasDosOrdenesDeBytes) {
    for (const auto& [nombre, bytes] :
         {std::pair{"little-endian", brunzo::idioma::moPrueba()},
          std::pair{"big-endian", brunzo::idioma::moPruebaAlReves()}}) {
        SCOPED_TRACE(nombre);
        const std::optional<Catalogo> c = Catalogo::leer(bytes);
        ASSERT_TRUE(c);
        EXPECT_EQ(c->size(), 6u); // the header, the fuzzy and the empty entries are not texts
        for (const Busqueda& b : busquedas) {
            SCOPED_TRACE(b.original);
            const std::string_view r =
                b.contexto ? c->traducir(b.contexto, b.original) : c->traducir(b.original);
            EXPECT_EQ(r, b.esperado);
            const bool tiene = b.contexto ? c->tiene(b.contexto, b.original) : c->tiene(b.original);
            EXPECT_EQ(tiene, std::string_view(b.esperado) != b.original);
        }
    }
}

TEST(Catalogo, SinEntradasDevuelveElTextoTalCual) {
    const Catalogo vacio;
    const std::string original = "Hablar con ";
    EXPECT_EQ(vacio.traducir(original).data(), original.data());
    EXPECT_EQ(vacio.traducir("escena 3", original).data(), original.data());
    EXPECT_EQ(brunzo::idioma::catalogo(Idioma::Castellano).size(), 0u);
}

// Bytes that are not a catalogue, or a catalogue cut short or pointing outside itself.
TEST(Catalogo, RechazaLoQueNoEsUnCatalogo) {
    const std::span<const unsigned char> bueno = brunzo::idioma::moPrueba();
    const std::vector<unsigned char> entero(bueno.begin(), bueno.end());
    auto cambiado = [&](std::size_t donde, unsigned char valor) {
        std::vector<unsigned char> v = entero;
        v.at(donde) = valor;
        return v;
    };
    const struct {
        const char* caso;
        std::vector<unsigned char> bytes;
    } malos[] = {
        {"vacío", {}},
        {"solo el número mágico", {entero.begin(), entero.begin() + 4}},
        {"número mágico equivocado", cambiado(0, 0x00)},
        {"revisión desconocida", cambiado(7, 0x02)},
        {"cortado por la mitad", {entero.begin(), entero.begin() + entero.size() / 2}},
        {"sin el último byte", {entero.begin(), entero.end() - 1}},
        {"tabla de originales fuera", cambiado(15, 0x7f)},
        {"tabla de traducciones fuera", cambiado(19, 0x7f)},
        {"más textos de los que caben", cambiado(11, 0x7f)},
    };
    for (const auto& m : malos)
        EXPECT_FALSE(Catalogo::leer(m.bytes)) << m.caso;
    EXPECT_TRUE(Catalogo::leer(entero));
}

TEST(Catalogo, ElInglesVaDentroDelPrograma) {
    const Catalogo& ingles = brunzo::idioma::catalogo(Idioma::Ingles);
    EXPECT_GT(ingles.size(), 200u);
    EXPECT_EQ(ingles.traducir("Hablar con "), "Talk to ");
    EXPECT_EQ(ingles.traducir(" con "), " with ");
}

TEST(Catalogo, ElIdiomaEnUsoEligeElCatalogo) {
    ASSERT_EQ(brunzo::idioma::idiomaEnUso(), Idioma::Castellano);
    EXPECT_EQ(brunzo::idioma::traducir("Usar "), "Usar ");
    brunzo::idioma::usarIdioma(Idioma::Ingles);
    EXPECT_EQ(brunzo::idioma::traducir("Usar "), "Use ");
    EXPECT_EQ(brunzo::idioma::traducir("no es un texto del juego"), "no es un texto del juego");
    brunzo::idioma::usarIdioma(Idioma::Castellano);
    EXPECT_EQ(brunzo::idioma::traducir("Usar "), "Usar ");
}

struct Caso {
    const char* caso;
    Entorno entorno;
    Idioma esperado;
};

constexpr Idioma es = Idioma::Castellano;
constexpr Idioma en = Idioma::Ingles;

// As a gettext program chooses: LC_ALL, then LC_MESSAGES, then LANG name the locale; under C it
// speaks its own language whatever LANGUAGE says; otherwise LANGUAGE's list comes first.
const Caso casos[] = {
    {"nada", {}, es},
    {"LANG inglés", {"", "", "", "en_GB.UTF-8"}, en},
    {"LANG inglés sin territorio", {"", "", "", "en"}, en},
    {"LANG inglés con modificador", {"", "", "", "en_IE@euro"}, en},
    {"LANG castellano", {"", "", "", "es_ES.UTF-8"}, es},
    {"LANG otro idioma", {"", "", "", "fr_FR.UTF-8"}, es},
    {"LANG parecido a en", {"", "", "", "eo.UTF-8"}, es},
    {"LANG C", {"", "", "", "C"}, es},
    {"LANG C.UTF-8", {"", "", "", "C.UTF-8"}, es},
    {"LANG POSIX", {"", "", "", "POSIX"}, es},
    {"LC_MESSAGES antes que LANG", {"", "", "en_US.UTF-8", "es_ES.UTF-8"}, en},
    {"LC_MESSAGES castellano, LANG inglés", {"", "", "es_ES.UTF-8", "en_US.UTF-8"}, es},
    {"LC_ALL antes que todo", {"", "es_ES.UTF-8", "en_US.UTF-8", "en_US.UTF-8"}, es},
    {"LC_ALL inglés", {"", "en_US.UTF-8", "es_ES.UTF-8", "es_ES.UTF-8"}, en},
    {"LC_ALL C manda aunque LANG sea inglés", {"", "C", "", "en_US.UTF-8"}, es},
    {"LANGUAGE antes que el locale", {"en", "", "", "es_ES.UTF-8"}, en},
    {"LANGUAGE castellano antes que el locale", {"es", "", "", "en_US.UTF-8"}, es},
    {"LANGUAGE primero de la lista", {"en_GB:es", "", "", "es_ES.UTF-8"}, en},
    {"LANGUAGE salta los idiomas que no hay", {"fr:en", "", "", "fr_FR.UTF-8"}, en},
    {"LANGUAGE castellano primero", {"fr:es:en", "", "", "en_US.UTF-8"}, es},
    {"LANGUAGE sin idioma conocido: el locale", {"fr:de", "", "", "en_US.UTF-8"}, en},
    {"LANGUAGE no cuenta bajo C", {"en", "", "", "C"}, es},
    {"LANGUAGE no cuenta sin locale", {"en", "", "", ""}, es},
    {"LANGUAGE vacío en la lista", {":en", "", "", "es_ES.UTF-8"}, en},
};

TEST(Idioma, DelEntorno) {
    for (const Caso& c : casos)
        EXPECT_EQ(brunzo::idioma::idiomaDelEntorno(c.entorno), c.esperado) << c.caso;
}

TEST(Idioma, ElegidoAMano) {
    const Entorno ingles{"", "", "", "en_US.UTF-8"};
    const Entorno castellano{"", "", "", "es_ES.UTF-8"};
    const struct {
        const char* valor;
        std::optional<Idioma> leido;
    } valores[] = {{"es", es}, {"en", en},         {"EN", {}}, {"en_GB", {}},
                   {"", {}},   {"castellano", {}}, {"fr", {}}, {"es ", {}}};
    for (const auto& v : valores) {
        SCOPED_TRACE(v.valor);
        EXPECT_EQ(brunzo::idioma::leerIdioma(v.valor), v.leido);
        // A choice overrides the locale both ways; no choice leaves it to the locale.
        EXPECT_EQ(brunzo::idioma::elegirIdioma(v.leido, ingles), v.leido.value_or(en));
        EXPECT_EQ(brunzo::idioma::elegirIdioma(v.leido, castellano), v.leido.value_or(es));
    }
}

} // namespace
