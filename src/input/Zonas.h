#pragma once
// The hotspots of the scenes and the character images: names, rectangles, walk targets.
#include "game/Entero.h"
#include "game/Partida.h"

#include <span>
#include <string_view>

namespace brunzo {

// A rectangle of the scene area in twips, all four edges inclusive.
struct Zona {
    std::string_view nombre;
    float x1, x2, y1, y2;
    bool terminaFrase; // ends the sentence by itself, even after "Usar"
};

// zonasEscena: the hotspots of one scene in their order (later entries win); empty for any
// number outside 1 to 8.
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
