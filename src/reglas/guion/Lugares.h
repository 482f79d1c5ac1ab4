// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Brunzo Producciones
#pragma once
// Where things are: the hotspots of each scene and the character images, with the names the
// player sees for them.
#include "estado/Estado.h"
#include "frase/Zonas.h"

#include <span>
#include <string_view>

namespace brunzo {

// The hotspots of one scene in their order (later entries win); empty for any number outside
// 1 to 8.
std::span<const Zona> zonasEscena(int pantalla);

struct FichaPersonaje {
    Personaje personaje;
    std::string_view nombre; // shown in muestra and appended to the sentence
    Entero destino;          // destinoX on a press, wherever the press falls
    Entero escena;           // the only scene in which the image is shown
    Dibujo dibujo;           // its picture
};

const FichaPersonaje& fichaPersonaje(Personaje p);
std::span<const FichaPersonaje> personajes();

} // namespace brunzo
