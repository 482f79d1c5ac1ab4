// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Brunzo Producciones
#pragma once
// The eight scenes, one row each: everything the rules and the windows know of a scene lives in
// its row. A new scene is one more row and its script.
#include "estado/Dibujo.h"
#include "estado/Estado.h"
#include "estado/Pistas.h"
#include "frase/Zonas.h"
#include "guion/Guion.h"

#include <span>
#include <string_view>

namespace brunzo {

struct Escena {
    Entero numero;                         // pantalla
    std::string_view lugar;                // what the place is, for those who cannot see it
    std::span<const Zona> zonas;           // hotspots, later entries win
    const Tabla& (*guion)();               // the scene's own script entries
    float limiteDerecho;                   // the walk's right edge, in twips
    Dibujo fondo;                          // the background picture
    std::span<const Personaje> personajes; // the character images shown here
    sonido::Tema tema;                     // the music while it is on show
    bool puerta;                           // behind a door: going in or out of it is heard

    bool muestra(Personaje p) const;
    // The dog lives in the scene that shows it: its timer runs only there.
    bool conPerro() const { return muestra(Personaje::Perro); }
};

std::span<const Escena> escenas();
// The row of scene `pantalla`; nullptr for a number that is no scene (before the game loads).
const Escena* escena(int pantalla);

// Shorthands of the row's fields, empty for a number that is no scene.
std::span<const Zona> zonasEscena(int pantalla);
const Tabla& guionEscena(int pantalla);
Dibujo fondoDeEscena(int pantalla);
std::string_view lugar(int pantalla);

// A hotspot of scene `pantalla` that leads to another scene when "Ir a" it works: its script
// has an "IR A" entry that changes the scene, under any condition.
bool esSalida(int pantalla, std::string_view nombre);

} // namespace brunzo
