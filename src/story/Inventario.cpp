// What the protagonist carries: the entries of the inventory list, unique ignoring case.
#include "game/Partida.h"
#include "input/Texto.h"

#include <algorithm>

namespace brunzo {

// Compares entries in capitals, so "vaso" and "VASO" are the same item; a duplicate is not added
// and replaces the replies with "Mejor no.", and the spelling first given is what is kept.
void Partida::agregarObjeto(std::string_view item) {
    const std::string buscado = mayusculas(item);
    for (const std::string& o : objetos) {
        if (mayusculas(o) == buscado) {
            resultado.clear();
            resultado.emplace_back("Mejor no.");
            return;
        }
    }
    objetos.emplace_back(item);
}

void Partida::quitarObjeto(std::string_view item) {
    const std::string buscado = mayusculas(item);
    // Removes only the first match; an item not carried changes nothing.
    const auto it = std::find_if(objetos.begin(), objetos.end(),
                                 [&](const std::string& o) { return mayusculas(o) == buscado; });
    if (it != objetos.end())
        objetos.erase(it);
}

} // namespace brunzo
