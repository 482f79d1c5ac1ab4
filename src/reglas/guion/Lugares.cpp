// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Brunzo Producciones
#include "guion/Lugares.h"

#include <array>

namespace brunzo {

namespace {

// name, x from, x to, y from, y to, ends the sentence
constexpr std::array<Zona, 2> escena1{{
    {"Farola", 1020, 2010, 525, 3495, true},
    {"Callejon", 8295, 8985, 90, 4035, true},
}};
// Each row is the name, the x range, the y range, then whether a press on it ends the sentence; of
// this scene's three hotspots only Ciudad does.
constexpr std::array<Zona, 3> escena2{{
    {"Ciudad", 90, 915, 60, 3990, true},
    {"Contenedor", 2010, 3660, 1740, 3045, false},
    {"Edificios", 7815, 8985, 1500, 4050, false},
}};
constexpr std::array<Zona, 4> escena3{{
    {"Callejon", 60, 960, 60, 3960, false},
    {"Letrero", 1170, 7365, 780, 2730, false},
    {"Bar", 6570, 7365, 780, 2730, false}, // inside Letrero: being later, it wins
    {"Atras", 7710, 8910, 45, 3990, false},
}};
constexpr std::array<Zona, 4> escena4{{
    {"Edificios", 120, 1185, 45, 3990, false},
    {"Ventana", 1560, 2445, 555, 1460, true},
    {"Tienda", 6690, 6945, 1170, 2760, false},
    {"Calle", 8160, 8940, 60, 3930, false},
}};
constexpr std::array<Zona, 1> escena5{{
    {"Puerta", 45, 915, 180, 2400, false},
}};
// Escrito spans only 60 to 120 across and 60 to 135 down, the smallest box of any scene.
constexpr std::array<Zona, 5> escena6{{
    {"Escrito", 60, 120, 60, 135, false},
    {"Puerta", 495, 1530, 210, 2025, false},
    {"Ropa", 1830, 3150, 2265, 2895, false},
    {"Pantalones", 3975, 4380, 465, 1425, false},
    {"Ventana", 6300, 8040, 120, 990, false},
}};
constexpr std::array<Zona, 3> escena7{{
    {"Puerta", 240, 1455, 555, 2445, false},
    {"Ropa Interior", 2175, 3975, 1035, 1665, false},
    {"Ropa", 4830, 6450, 690, 1785, false},
}};
constexpr std::array<Zona, 2> escena8{{
    {"Atras", 210, 915, 165, 3960, false},
    {"Muestras", 4125, 5505, 2085, 2625, false},
}};

// image, name, walk target, scene, picture
constexpr std::array<FichaPersonaje, NumeroDePersonajes> fichas{{
    {Personaje::Morgaz, "Don Morgaz", 6020, 5, Dibujo::Morgaz},
    {Personaje::Negro, "Negro", 6020, 5, Dibujo::Negro},
    {Personaje::OtroTio, "Portero", 6020, 3, Dibujo::OtroTio},
    {Personaje::Perro, "Chucho Asqueroso", 5400, 2, Dibujo::Chucho1},
    {Personaje::Tendero, "Tendero", 6020, 7, Dibujo::Tendero},
    {Personaje::Vendedor, "Vendedor", 6020, 8, Dibujo::Vendedor},
}};

} // namespace

// The returned span views one of the constexpr tables above, which live for the whole program, so
// a caller may keep it. Pantalla 3 yields the four hotspots Callejon to Atras, while 0, 9 or a
// negative number fall to default and yield an empty span, over which a loop does nothing.
std::span<const Zona> zonasEscena(int pantalla) {
    switch (pantalla) {
    case 1: return escena1;
    case 2: return escena2;
    case 3: return escena3;
    case 4: return escena4;
    case 5: return escena5;
    case 6: return escena6;
    case 7: return escena7;
    case 8: return escena8;
    default: return {};
    }
}

// Indexes the table by the enumerator's underlying value, so row i must be the one whose Personaje
// has value i; the rows must keep the enum's order.
const FichaPersonaje& fichaPersonaje(Personaje p) { return fichas[static_cast<std::size_t>(p)]; }

// All NumeroDePersonajes rows in table order, each carrying the one scene its image is shown in.
std::span<const FichaPersonaje> personajes() { return fichas; }

} // namespace brunzo
