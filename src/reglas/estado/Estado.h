// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Brunzo Producciones
#pragma once
// Everything a game in progress holds: the story's variables, what the game window's controls
// show and the four timers. The concerns beside this folder change it; none keeps state of its
// own. The scene's picture and the characters shown follow from pantalla and are not kept.
#include "estado/Dibujo.h"
#include "estado/Entero.h"
#include "estado/Reloj.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace brunzo {

enum class Verbo : std::uint8_t { Mirar, Coger, Usar, IrA, Hablar };

// The six character images, in the order of the game window's image names.
enum class Personaje : std::uint8_t { Morgaz, Negro, OtroTio, Perro, Tendero, Vendedor };
inline constexpr int NumeroDePersonajes = 6;

// The protagonist sprite Image3: left and top edge in window twips, and the picture it shows.
struct Sprite {
    float left = 1200;
    float top = 2400;
    Dibujo dibujo = Dibujo::Ninguno;

    bool operator==(const Sprite&) const = default;
};

// The sentence being built, as data: the verb and the things chosen for it, each by its name in
// the script's tables. What the sentence line shows is made from this; nothing reads it back.
struct Frase {
    std::optional<Verbo> verbo; // none: the line is empty
    std::vector<std::string> cosas;
    bool con = false; // "con" follows the first thing

    bool operator==(const Frase&) const = default;
};

struct Estado {
    // --- state variables of the game window, in their declaration order ---
    Entero pantalla = 0;
    Entero ventas = 0;
    Entero muestraVendida = 0;
    Entero marcaLeida = 0;
    Entero vasoCogido = 0;
    Entero tornilloSacado = 0;
    Entero negroQuiereEntrada = 0;
    Entero porteroDejaPasar = 0;
    Entero posturaPerro = 0;
    Entero pasoAndando = 0;
    Entero pasoAtras = 0;
    Entero destinoX = 0;
    Entero verbo = 0;
    Entero permitirCon = 0;

    // --- what the controls show ---
    Frase frase;                        // the sentence line
    std::string muestra;                // name of the thing under the pointer
    std::vector<std::string> objetos;   // the inventory list
    std::vector<std::string> resultado; // the reply list, one line per entry
    Sprite prota;                       // Image3
    Dibujo perro = Dibujo::Ninguno;     // picture of the dog image Perro
    Reloj reloj;

    // Set by the winning command. The window opens the end window once the command's handler
    // has returned, so no event loop ever runs inside a call of the rules.
    bool terminado = false;
};

} // namespace brunzo
