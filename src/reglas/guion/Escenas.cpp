// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Brunzo Producciones
#include "guion/Escenas.h"

#include <algorithm>
#include <array>

namespace brunzo {

namespace {

using sonido::Tema;

// name, x from, x to, y from, y to, ends the sentence
constexpr std::array<Zona, 2> zonas1{{
    {"Farola", 1020, 2010, 525, 3495, true},
    {"Callejon", 8295, 8985, 90, 4035, true},
}};
constexpr std::array<Zona, 3> zonas2{{
    {"Ciudad", 90, 915, 60, 3990, true},
    {"Contenedor", 2010, 3660, 1740, 3045, false},
    {"Edificios", 7815, 8985, 1500, 4050, false},
}};
constexpr std::array<Zona, 4> zonas3{{
    {"Callejon", 60, 960, 60, 3960, false},
    {"Letrero", 1170, 7365, 780, 2730, false},
    {"Bar", 6570, 7365, 780, 2730, false}, // inside Letrero: being later, it wins
    {"Atras", 7710, 8910, 45, 3990, false},
}};
constexpr std::array<Zona, 4> zonas4{{
    {"Edificios", 120, 1185, 45, 3990, false},
    {"Ventana", 1560, 2445, 555, 1460, true},
    {"Tienda", 6690, 6945, 1170, 2760, false},
    {"Calle", 8160, 8940, 60, 3930, false},
}};
constexpr std::array<Zona, 1> zonas5{{
    {"Puerta", 45, 915, 180, 2400, false},
}};
constexpr std::array<Zona, 5> zonas6{{
    {"Escrito", 60, 120, 60, 135, false},
    {"Puerta", 495, 1530, 210, 2025, false},
    {"Ropa", 1830, 3150, 2265, 2895, false},
    {"Pantalones", 3975, 4380, 465, 1425, false},
    {"Ventana", 6300, 8040, 120, 990, false},
}};
constexpr std::array<Zona, 3> zonas7{{
    {"Puerta", 240, 1455, 555, 2445, false},
    {"Ropa Interior", 2175, 3975, 1035, 1665, false},
    {"Ropa", 4830, 6450, 690, 1785, false},
}};
constexpr std::array<Zona, 2> zonas8{{
    {"Atras", 210, 915, 165, 3960, false},
    {"Muestras", 4125, 5505, 2085, 2625, false},
}};

constexpr std::array<Personaje, 0> nadie{};
constexpr std::array<Personaje, 1> conPortero{Personaje::OtroTio};
constexpr std::array<Personaje, 1> conChucho{Personaje::Perro};
constexpr std::array<Personaje, 2> enElBar{Personaje::Morgaz, Personaje::Negro};
constexpr std::array<Personaje, 1> enLaTienda{Personaje::Tendero};
constexpr std::array<Personaje, 1> conVendedor{Personaje::Vendedor};

// number, place, hotspots, script, right walk limit, background, characters, music, behind a door
// clang-format off
const std::array<Escena, 8> tabla{{
    {1, "La calle de la farola",      zonas1, guionUno,    7500, Dibujo::Uno,    nadie,      Tema::Calles,     false},
    {2, "El callejón del chucho",     zonas2, guionDos,    7500, Dibujo::Dos,    conChucho,  Tema::Calles,     false},
    {3, "La entrada del bar",         zonas3, guionTres,   7500, Dibujo::Tres,   conPortero, Tema::Calles,     false},
    {4, "Detrás del bar",             zonas4, guionCuatro, 7500, Dibujo::Cuatro, nadie,      Tema::Calles,     false},
    {5, "Dentro del bar",             zonas5, guionCinco,  3500, Dibujo::Cinco,  enElBar,    Tema::Bar,        true},
    {6, "El cuarto de atrás del bar", zonas6, guionSeis,   7500, Dibujo::Seis,   nadie,      Tema::Trastienda, false},
    {7, "La tienda de calzoncillos",  zonas7, guionSiete,  5500, Dibujo::Siete,  enLaTienda, Tema::Tienda,     true},
    {8, "La calle del vendedor",      zonas8, guionOcho,   5500, Dibujo::Ocho,   conVendedor, Tema::Soleada,   false},
}};
// clang-format on

} // namespace

bool Escena::muestra(Personaje p) const {
    return std::find(personajes.begin(), personajes.end(), p) != personajes.end();
}

std::span<const Escena> escenas() { return tabla; }

const Escena* escena(int pantalla) {
    const auto it = std::find_if(tabla.begin(), tabla.end(),
                                 [&](const Escena& e) { return e.numero == pantalla; });
    return it == tabla.end() ? nullptr : &*it;
}

std::span<const Zona> zonasEscena(int pantalla) {
    const Escena* e = escena(pantalla);
    return e ? e->zonas : std::span<const Zona>{};
}

const Tabla& guionEscena(int pantalla) {
    static const Tabla vacia;
    const Escena* e = escena(pantalla);
    return e ? e->guion() : vacia;
}

Dibujo fondoDeEscena(int pantalla) {
    const Escena* e = escena(pantalla);
    return e ? e->fondo : Dibujo::Ninguno;
}

std::string_view lugar(int pantalla) {
    const Escena* e = escena(pantalla);
    return e ? e->lugar : std::string_view{};
}

} // namespace brunzo
