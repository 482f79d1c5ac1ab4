// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Brunzo Producciones
#pragma once
// The story's words that are not lines of a scene: what each verb writes into the sentence line,
// the refusals, the first item, the answer to an item carried twice, and what the pictures show
// told in words: the places and the dog at work. The scene lines live in the
// Guion*.cpp tables, the names of the hotspots and characters in Lugares.cpp.
#include "estado/Estado.h"
#include "frase/Frase.h"

#include <array>
#include <string_view>

namespace brunzo::textos {

inline constexpr std::array<FichaVerbo, 5> verbos{{
    {"Mirar ", 1},
    {"Coger ", 1},
    {"Usar ", 2},
    {"Ir a ", 1},
    {"Hablar con ", 1},
}};

inline const FichaVerbo& verbo(Verbo v) { return verbos[static_cast<std::size_t>(v)]; }

// One of these answers a sentence that no entry of the script knows.
inline constexpr std::array<std::string_view, 5> negativas{
    "Eso no vale.",
    "Vaya idea más tonta.",
    "Esa clase de chorradas no sirven",
    "No pienso hacer esa clase de chorradas.",
    "Esas ideas no conducen a ningún sitio.",
};

// What the protagonist carries when the game starts.
inline constexpr std::string_view primerObjeto = "5 Centimos";

// Taking an item that is already carried.
inline constexpr std::string_view yaLoTengo = "Mejor no.";

// What each scene is, by pantalla 1 to 8, for those who cannot see the picture.
inline constexpr std::array<std::string_view, 8> lugares{
    "La calle de la farola",
    "El callejón del chucho",
    "La entrada del bar",
    "Detrás del bar",
    "Dentro del bar",
    "El cuarto de atrás del bar",
    "La tienda de calzoncillos",
    "La calle del vendedor",
};

inline std::string_view lugar(int pantalla) {
    return pantalla >= 1 && pantalla <= 8 ? lugares[static_cast<std::size_t>(pantalla - 1)]
                                          : std::string_view{};
}

// What the dog does while it shows its second pose, for those who cannot see it.
inline constexpr std::string_view perroMeando = "Está meando";

} // namespace brunzo::textos
