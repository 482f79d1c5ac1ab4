// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Brunzo Producciones
#pragma once
// What one call of the rules changed: the window shows only this, and tells it on.
#include "estado/Pistas.h"

#include <string>
#include <vector>

namespace brunzo {

struct Cambios {
    bool escena = false;                 // another scene: background, characters shown, its things
    bool prota = false;                  // the protagonist's place or frame
    bool perro = false;                  // the dog's pose
    bool frase = false;                  // the sentence line
    bool muestra = false;                // the name under the pointer
    bool objetos = false;                // the inventory list
    bool respuestas = false;             // the reply list: every line in it is new
    std::vector<std::string> agregados;  // items that entered the inventory, in order
    std::vector<std::string> quitados;   // items that left it
    bool ganado = false;                 // the game has just been won
    std::vector<sonido::Efecto> efectos; // what is heard, in order

    bool alguno() const {
        return escena || prota || perro || frase || muestra || objetos || respuestas || ganado ||
               !efectos.empty();
    }
};

} // namespace brunzo
