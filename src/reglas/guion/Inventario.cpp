// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Brunzo Producciones
#include "guion/Inventario.h"

#include "frase/Texto.h"
#include "guion/Textos.h"

#include <algorithm>

namespace brunzo {

// Duplicates are found through mayusculas, so "tornillo" matches "Tornillo". On a match, the whole
// reply becomes textos::yaLoTengo and nothing is added. Otherwise the name is appended as given.
void agregarObjeto(Estado& e, std::string_view item) {
    const std::string buscado = mayusculas(item);
    for (const std::string& o : e.objetos) {
        if (mayusculas(o) == buscado) {
            e.resultado.clear();
            e.resultado.emplace_back(textos::yaLoTengo);
            return;
        }
    }
    e.objetos.emplace_back(item);
}

// Removes only the first case-insensitive match. An absent name leaves both the list and the reply
// unchanged.
void quitarObjeto(Estado& e, std::string_view item) {
    const std::string buscado = mayusculas(item);
    const auto it = std::find_if(e.objetos.begin(), e.objetos.end(),
                                 [&](const std::string& o) { return mayusculas(o) == buscado; });
    if (it != e.objetos.end())
        e.objetos.erase(it);
}

} // namespace brunzo
