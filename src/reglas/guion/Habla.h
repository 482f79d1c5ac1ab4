// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Brunzo Producciones
#pragma once
// How a text is said rather than shown. A few names are written without their accents
// ("Callejon", "Atras", "5 Centimos"), and a speech synthesizer reading them so puts the stress
// in the wrong place; what a screen reader is given carries the accents, what the windows show
// stays as it is written.
#include <array>
#include <string>
#include <string_view>
#include <utility>

namespace brunzo::habla {

inline constexpr std::array<std::pair<std::string_view, std::string_view>, 3> acentos{{
    {"Callejon", "Callejón"},
    {"Atras", "Atrás"},
    {"Centimos", "Céntimos"},
}};

// `texto` with every whole word of the table written with its accent: "Ir a Callejon" is said
// "Ir a Callejón"; "Callejones" is another word and stays.
inline std::string paraOir(std::string_view texto) {
    const auto letra = [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c & 0x80) != 0;
    };
    std::string r;
    r.reserve(texto.size() + 4);
    for (std::size_t i = 0; i < texto.size();) {
        std::size_t fin = i;
        while (fin < texto.size() && letra(texto[fin]))
            ++fin;
        if (fin == i) {
            r += texto[i++];
            continue;
        }
        std::string_view palabra = texto.substr(i, fin - i);
        for (const auto& [escrita, acentuada] : acentos)
            if (palabra == escrita)
                palabra = acentuada;
        r += palabra;
        i = fin;
    }
    return r;
}

} // namespace brunzo::habla
