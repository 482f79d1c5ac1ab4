// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Brunzo Producciones
#pragma once
// Where every control of the three windows stands, in twips, as the game lays them out. The
// windows place their controls from these tables and the window tests check against the same
// tables, so a position lives in one place.
#include <algorithm>
#include <span>
#include <stdexcept>
#include <string_view>

namespace brunzo::disposicion {

struct Sitio {
    std::string_view nombre; // the control's objectName
    int left, top, width, height;
};

// The game window's client area, then its controls from the bottom of the stack up: the order
// in which the window creates them, so each covers the ones before. "Marcas" is the see-through
// layer of the keyboard cursor, the names and the ring round the focused control, over the
// scene and every character. "Avisos", under everything, draws nothing: it holds what screen
// readers are told at once.
inline constexpr Sitio juego{"Juego", 0, 0, 11505, 7635};
// clang-format off
inline constexpr Sitio controlesJuego[] = {
    {"Avisos", 0, 0, 15, 15},
    {"Image1", 120, 120, 9075, 4155},      {"muestra", 240, 4440, 2055, 375},
    {"acciones", 240, 4920, 9255, 375},    {"Label2", 240, 7080, 8055, 255},
    {"Image2", 9240, 1320, 2550, 2130},    {"Perro", 5400, 3000, 1215, 1095},
    {"Label3", 240, 7320, 3015, 255},      {"OtroTio", 6720, 1680, 720, 1560},
    {"Image3", 1200, 2400, 1215, 1455},    {"Morgaz", 8280, 1560, 720, 1560},
    {"Negro", 4320, 1440, 1185, 1770},     {"Tendero", 7320, 1680, 1500, 1770},
    {"Vendedor", 6240, 2040, 1185, 1770},  {"Marcas", 0, 0, 11505, 7635},
    {"objetos", 240, 5520, 1935, 1425},    {"Mirar", 2520, 4440, 1215, 375},
    {"coger", 3960, 4440, 1215, 375},      {"usar", 6840, 4440, 1215, 375},
    {"abrir", 8280, 4440, 1215, 375},      {"hablar", 5400, 4440, 1215, 375},
    {"Command1", 10560, 4920, 735, 375},   {"Command6", 10560, 4440, 735, 375},
    {"resultado", 2280, 5520, 9015, 1425}, {"Command2", 9960, 4440, 495, 855},
};
// clang-format on

// The character images' names, in the order of Personaje.
inline constexpr std::string_view imagenesDePersonajes[] = {"Morgaz", "Negro",   "OtroTio",
                                                            "Perro",  "Tendero", "Vendedor"};

// The title window: fixed at 401 x 299 pixels.
inline constexpr Sitio primero{"Primero", 0, 0, 6015, 4485};
inline constexpr Sitio controlesPrimero[] = {
    {"Image1", 1080, 240, 4560, 3420}, {"Label1", 2760, 3720, 2775, 495},
    {"Command1", 120, 2280, 735, 495}, {"Command2", 120, 2880, 735, 495},
    {"Command3", 120, 3480, 735, 495},
};

// The end window, its controls from the bottom of the stack up.
inline constexpr Sitio yasta{"YasTa", 0, 0, 6495, 2085};
inline constexpr Sitio controlesYasta[] = {
    {"Image1", 240, 240, 720, 1560},     {"Label1", 1320, 120, 4815, 375},
    {"Label2", 1200, 600, 4935, 855},    {"Label3", 1200, 1680, 975, 255},
    {"Command1", 5160, 1560, 1095, 375},
};

// The place of the control named `nombre`; a name missing from the table is a slip of the code.
constexpr const Sitio& sitio(std::span<const Sitio> tabla, std::string_view nombre) {
    const auto it = std::find_if(tabla.begin(), tabla.end(),
                                 [&](const Sitio& s) { return s.nombre == nombre; });
    if (it == tabla.end())
        throw std::logic_error("control sin sitio");
    return *it;
}

} // namespace brunzo::disposicion
