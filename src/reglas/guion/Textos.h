#pragma once
// The story's words that are not lines of a scene: what each verb writes into the sentence line,
// the refusals, the first item and the answer to an item carried twice. The scene lines live in the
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

} // namespace brunzo::textos
