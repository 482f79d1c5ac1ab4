// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Brunzo Producciones
#pragma once
// The character images, with the names the player sees for them. Which scene shows which is in
// the scenes' table.
#include "estado/Estado.h"

#include <span>
#include <string_view>

namespace brunzo {

struct FichaPersonaje {
    Personaje personaje;
    std::string_view nombre; // shown in muestra and appended to the sentence
    Entero destino;          // destinoX on a press, wherever the press falls
    Dibujo dibujo;           // its picture
};

const FichaPersonaje& fichaPersonaje(Personaje p);
std::span<const FichaPersonaje> personajes();

} // namespace brunzo
