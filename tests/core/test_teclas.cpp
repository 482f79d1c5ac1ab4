// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Brunzo Producciones
// The one list of keys against the README's tables and both manual pages: every key it names is
// a key those list, in the language each is written in.
#include "guion/Teclas.h"
#include "idioma/Catalogo.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#ifndef BRUNZO_FUENTES
#error "BRUNZO_FUENTES is set by the build"
#endif

namespace {

using brunzo::idioma::Idioma;
namespace teclas = brunzo::textos::teclas;

// troff's quote and minus as the characters they print.
std::string sinTroff(std::string s) {
    for (const auto& [de, a] : {std::pair<std::string, std::string>{"\\(aq", "'"}, {"\\-", "-"}})
        for (std::size_t i; (i = s.find(de)) != std::string::npos;)
            s.replace(i, de.size(), a);
    return s;
}

// "Ctrl + '+'" and "Ctrl+'+'" are the same key: no blanks, no case.
std::string normal(const std::string& s) {
    std::string r;
    for (unsigned char c : s)
        if (!std::isspace(c) && c != '"')
            r += static_cast<char>(std::tolower(c));
    return r;
}

// The keys a text names, one each: "Ctrl + '+' (or Ctrl + '=')" is Ctrl + '+', "N (held down)"
// is N; the parts are split at commas and at " or ".
std::vector<std::string> partes(std::string s) {
    for (std::size_t a; (a = s.find('(')) != std::string::npos;)
        s.erase(a, s.find(')', a) == std::string::npos ? std::string::npos : s.find(')', a) - a + 1);
    for (std::size_t i; (i = s.find(" or ")) != std::string::npos;)
        s.replace(i, 4, ",");
    std::vector<std::string> r;
    std::stringstream trozos(s);
    for (std::string t; std::getline(trozos, t, ',');)
        if (const std::string n = normal(t); !n.empty())
            r.push_back(n);
    return r;
}

std::vector<std::string> lineasDe(const std::string& archivo) {
    std::ifstream f(std::string(BRUNZO_FUENTES) + "/" + archivo);
    std::vector<std::string> r;
    for (std::string l; std::getline(f, l);)
        r.push_back(l);
    return r;
}

// The first cells of the README's tables of keys.
std::set<std::string> delReadme() {
    std::set<std::string> r;
    bool enTabla = false;
    for (const std::string& l : lineasDe("README.md")) {
        if (l.rfind("| key |", 0) == 0)
            enTabla = true;
        else if (l.rfind('|', 0) != 0)
            enTabla = false;
        else if (enTabla)
            for (const std::string& p : partes(l.substr(2, l.find('|', 1) - 2)))
                r.insert(p);
    }
    return r;
}

// The tags of a manual page's entries: the line after each .TP.
std::set<std::string> delManual(const std::string& archivo) {
    std::set<std::string> r;
    const std::vector<std::string> lineas = lineasDe(archivo);
    for (std::size_t i = 0; i + 1 < lineas.size(); ++i) {
        if (lineas[i] != ".TP")
            continue;
        std::string tag = sinTroff(lineas[i + 1]);
        tag.erase(0, std::min(tag.find(' '), tag.size())); // .B, .BR, .BI
        for (const std::string& p : partes(tag))
            r.insert(p);
    }
    return r;
}

std::vector<std::string> faltan(const std::set<std::string>& lista, Idioma idioma) {
    std::vector<std::string> r;
    for (const teclas::Fila& f : teclas::filas) {
        const std::string_view t = idioma == Idioma::Ingles
                                       ? brunzo::idioma::catalogo(idioma).traducir(f.teclas)
                                       : f.teclas;
        for (const std::string& p : partes(std::string(t)))
            if (!lista.contains(p))
                r.push_back(p);
    }
    return r;
}

std::string lista(const std::vector<std::string>& v) {
    std::string r;
    for (const std::string& s : v)
        r += "\n  " + s;
    return r;
}

TEST(Teclas, LasListanElReadmeYLasPaginasDeManual) {
    struct Caso {
        const char* donde;
        std::set<std::string> claves;
        Idioma idioma;
    };
    const Caso casos[] = {
        {"README.md", delReadme(), Idioma::Ingles},
        {"paquete/brunzo.en.6.in", delManual("paquete/brunzo.en.6.in"), Idioma::Ingles},
        {"paquete/brunzo.6.in", delManual("paquete/brunzo.6.in"), Idioma::Castellano},
    };
    for (const Caso& c : casos) {
        ASSERT_GT(c.claves.size(), 10u) << "no keys read from " << c.donde;
        EXPECT_TRUE(faltan(c.claves, c.idioma).empty())
            << "keys of the program that " << c.donde << " does not list:"
            << lista(faltan(c.claves, c.idioma));
    }
}

TEST(Teclas, CadaFilaSeLeeEnLaAyuda) {
    const std::string ayuda = teclas::lineas([](std::string_view s) { return s; });
    for (const teclas::Fila& f : teclas::filas) {
        EXPECT_NE(ayuda.find(std::string("  ") + std::string(f.teclas)), std::string::npos)
            << f.teclas;
        EXPECT_NE(ayuda.find(std::string(f.que) + "\n"), std::string::npos) << f.que;
    }
}

} // namespace
