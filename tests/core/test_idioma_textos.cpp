// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Brunzo Producciones
// The English catalogue against the texts the sources mark for translation. That every marked
// text has its English is msgcmp's (ctest catalogo_plantilla); here: every text of the rules'
// tables is marked, and every entry of the catalogue is still a text of the game.
#include "guion/Escenas.h"
#include "guion/Guion.h"
#include "guion/Personajes.h"
#include "guion/Textos.h"
#include "idioma/Catalogo.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <string_view>
#include <vector>

namespace brunzo::idioma {
// The translators' template as the build makes it from the sources, compiled with every text
// as its own translation.
std::span<const unsigned char> moPlantilla();
} // namespace brunzo::idioma

namespace {

using brunzo::idioma::Catalogo;

const Catalogo& plantilla() {
    static const Catalogo c = Catalogo::leer(brunzo::idioma::moPlantilla()).value();
    return c;
}

std::string lista(const std::vector<std::string>& textos) {
    std::string r;
    for (const std::string& t : textos)
        r += "\n  \"" + t + "\"";
    return r;
}

// What the rules' tables hand the windows to show: the places and their hotspots, the
// characters, the refusals and every line and item of the script.
std::vector<std::string> textosDeLasTablas() {
    std::vector<std::string> r;
    for (const brunzo::Escena& e : brunzo::escenas()) {
        r.emplace_back(e.lugar);
        for (const brunzo::Zona& z : e.zonas)
            r.emplace_back(z.nombre);
    }
    for (const brunzo::FichaPersonaje& p : brunzo::personajes())
        r.emplace_back(p.nombre);
    for (std::string_view s : brunzo::textos::negativas)
        r.emplace_back(s);
    auto tabla = [&r](const brunzo::Tabla& t) {
        for (const brunzo::Entrada& e : t)
            for (const brunzo::Accion& a : e.acciones)
                if (a.tipo == brunzo::Accion::Tipo::Linea ||
                    a.tipo == brunzo::Accion::Tipo::Agregar)
                    r.push_back(a.texto);
    };
    tabla(brunzo::guionTodas());
    for (const brunzo::Escena& e : brunzo::escenas())
        tabla(e.guion());
    return r;
}

TEST(CatalogoIngles, LaPlantillaTieneLosTextosMarcados) {
    // A template that lost the marks would let every other check here pass.
    for (const char* t : {"Limpiar", "Mirar ", "Farola", "La calle de la farola", "PORTERO: No.",
                          "Los Mojones Atómicos", "argumento «%1» no válido para «%2»: tiene que ser es o en"})
        EXPECT_TRUE(plantilla().tiene(t)) << t;
    EXPECT_FALSE(plantilla().tiene("MIRAR PORTERO")) << "a key of the script is not a text";
}

TEST(CatalogoIngles, CadaTextoDeLasTablasEstaMarcado) {
    std::vector<std::string> sinMarca;
    for (const std::string& t : textosDeLasTablas())
        if (!plantilla().tiene(t))
            sinMarca.push_back(t);
    EXPECT_TRUE(sinMarca.empty())
        << "Texts of the rules that are not written whole inside N_(\"...\"):" << lista(sinMarca);
}

// An entry is used when the template has it, or when it is the speaker that begins lines of
// dialogue ("PORTERO: "), kept for the translators to name each speaker one way.
TEST(CatalogoIngles, CadaEntradaEsUnTextoDelJuego) {
    const std::vector<std::string_view> marcados = plantilla().originales();
    auto abreLineas = [&](std::string_view prefijo) {
        if (!prefijo.ends_with(": "))
            return false;
        for (std::string_view t : marcados)
            if (t.size() > prefijo.size() && t.starts_with(prefijo))
                return true;
        return false;
    };
    std::vector<std::string> sobran;
    for (std::string_view o : brunzo::idioma::catalogo(brunzo::idioma::Idioma::Ingles).originales())
        if (!plantilla().tiene(o) && !abreLineas(o))
            sobran.emplace_back(o);
    EXPECT_TRUE(sobran.empty()) << "Entries of po/en.po the game no longer has:" << lista(sobran);
}

// Whether `texto` writes an amount in euros the Spanish way, the sign after the number ("30 €",
// with or without a blank, a non-breaking one included); English puts it first ("€30").
bool euroDetrasDelNumero(std::string_view texto) {
    constexpr std::string_view euro = "\u20AC";
    constexpr std::string_view blancos[] = {" ", "\u00A0", "\u202F"};
    for (std::size_t en = texto.find(euro); en != std::string_view::npos;
         en = texto.find(euro, en + 1)) {
        std::string_view antes = texto.substr(0, en);
        for (bool quitado = true; quitado;) {
            quitado = false;
            for (std::string_view b : blancos)
                if (antes.ends_with(b)) {
                    antes.remove_suffix(b.size());
                    quitado = true;
                }
        }
        if (!antes.empty() && std::isdigit(static_cast<unsigned char>(antes.back())))
            return true;
    }
    return false;
}

TEST(CatalogoIngles, ElEuroVaDelanteDelNumero) {
    struct Caso {
        std::string_view texto;
        bool alEspanol;
    };
    const Caso casos[] = {
        {"for just 10 \u20AC.", true},
        {"It's 30\u20AC!", true},
        {"30\u00A0\u20AC", true},
        {"\u20AC30 for underpants", false},
        {"the \u20AC10, then 20 \u20AC", true},
        {"20 euros", false},
        {"a \u20AC sign", false},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(euroDetrasDelNumero(c.texto), c.alEspanol) << c.texto;

    const brunzo::idioma::Catalogo& ingles = brunzo::idioma::catalogo(brunzo::idioma::Idioma::Ingles);
    std::vector<std::string> alEspanol;
    for (std::string_view original : ingles.originales())
        if (const std::string_view t = ingles.traducir(original); euroDetrasDelNumero(t))
            alEspanol.emplace_back(t);
    EXPECT_TRUE(alEspanol.empty())
        << "English lines with the euro sign after the number:" << lista(alEspanol);
}

} // namespace
