// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Brunzo Producciones
#pragma once
// What the tests of the rules share: a sentence written as the line shows it, turned into the
// data the rules keep, and a game's state on which the story's own functions run.
#include "AzarFijo.h"
#include "guion/Interprete.h"
#include "guion/Textos.h"
#include "partida/Partida.h"

#include <string>
#include <string_view>
#include <vector>

// "Usar Vaso con Chucho Asqueroso" as the rules keep it.
inline brunzo::Frase fraseDe(std::string_view texto) {
    using namespace brunzo;
    Frase f;
    for (std::size_t v = textos::prefijos.size(); v-- > 0;) {
        if (texto.substr(0, textos::prefijos[v].size()) == textos::prefijos[v]) {
            f.verbo = static_cast<Verbo>(v);
            texto.remove_prefix(textos::prefijos[v].size());
            break;
        }
    }
    if (!f.verbo)
        return f;
    const std::size_t con = f.verbo == Verbo::Usar ? texto.find(textos::con) : texto.npos;
    if (con != texto.npos) {
        f.con = true;
        f.cosas.emplace_back(texto.substr(0, con));
        texto.remove_prefix(con + textos::con.size());
    }
    if (!texto.empty())
        f.cosas.emplace_back(texto);
    return f;
}

// A game's state, loaded, in scene `escena`; sentences run on it through the interpreter.
struct Mesa {
    AzarFijo azar;
    brunzo::Estado e = brunzo::Partida::inicial();

    explicit Mesa(brunzo::Entero escena = 1) {
        if (escena != 1)
            brunzo::cambiarPantalla(e, escena, 3000, 2040, brunzo::Dibujo::Prota1);
    }
    std::vector<std::string> decir(std::string_view frase) {
        e.frase = fraseDe(frase);
        brunzo::ejecutarAccion(e, azar);
        return e.resultado;
    }
    // How often the interpreter refused: each refusal draws once.
    std::size_t negativas() const { return azar.siguiente; }
};
