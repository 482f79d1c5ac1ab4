// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Brunzo Producciones
#include "guion/Escenas.h"
#include "frase/Texto.h"
#include "idioma/Marca.h"

#include <algorithm>
#include <array>

namespace brunzo {

namespace {

using sonido::Tema;

// name, x from, x to, y from, y to, ends the sentence, where its name tag stands if not at
// its press point
constexpr std::array<Zona, 2> zonas1{{
    {N_("Farola"), 1020, 2010, 525, 3495, true},
    {N_("Callejon"), 8295, 8985, 90, 4035, true},
}};
// Pressing Ciudad, the only hotspot here marked true, ends a "Usar" sentence through buscarZona.
// Pressing the other two lets a "con" follow.
constexpr std::array<Zona, 3> zonas2{{
    {N_("Ciudad"), 90, 915, 60, 3990, true},
    {N_("Contenedor"), 2010, 3660, 1740, 3045, false},
    {N_("Edificios"), 7815, 8985, 1500, 4050, false},
}};
// Letrero's centre is x = (1170 + 7365) / 2 = 4267.5 and y = 1755. That point lies left of Bar's x
// = 6570, so puntoDePulsar finds Letrero at its centre pixel even though Bar covers part of it.
constexpr std::array<Zona, 4> zonas3{{
    {N_("Callejon"), 60, 960, 60, 3960, false},
    {N_("Letrero"), 1170, 7365, 780, 2730, false, Punto{2295, 1695}}, // the poster, at its left
    {N_("Bar"), 6570, 7365, 780, 2730, false}, // inside Letrero: being later, it wins
    {N_("Atras"), 7710, 8910, 45, 3990, false},
}};
constexpr std::array<Zona, 4> zonas4{{
    {N_("Edificios"), 120, 1185, 45, 3990, false},
    {N_("Ventana"), 1560, 2445, 555, 1460, true},
    {N_("Tienda"), 6690, 6945, 1170, 2760, false},
    {N_("Calle"), 8160, 8940, 60, 3930, false},
}};
constexpr std::array<Zona, 1> zonas5{{
    {N_("Puerta"), 45, 915, 180, 2400, false},
}};
// Escrito is a small rectangle, 60 × 75 twips, in the top-left corner. It is the first entry, so
// any later overlapping hotspot would win over it.
constexpr std::array<Zona, 5> zonas6{{
    {N_("Escrito"), 60, 120, 60, 135, false},
    {N_("Puerta"), 495, 1530, 210, 2025, false},
    {N_("Ropa"), 1830, 3150, 2265, 2895, false},
    {N_("Pantalones"), 3975, 4380, 465, 1425, false},
    {N_("Ventana"), 6300, 8040, 120, 990, false},
}};
constexpr std::array<Zona, 3> zonas7{{
    {N_("Puerta"), 240, 1455, 555, 2445, false},
    {N_("Ropa Interior"), 2175, 3975, 1035, 1665, false},
    {N_("Ropa"), 4830, 6450, 690, 1785, false},
}};
constexpr std::array<Zona, 2> zonas8{{
    {N_("Atras"), 210, 915, 165, 3960, false},
    {N_("Muestras"), 4125, 5505, 2085, 2625, false},
}};

// An empty list: muestra() gives false for every character, so scenes using it never run the dog
// timer.
constexpr std::array<Personaje, 0> nadie{};
constexpr std::array<Personaje, 1> conPortero{Personaje::OtroTio};
constexpr std::array<Personaje, 1> conChucho{Personaje::Perro};
constexpr std::array<Personaje, 2> enElBar{Personaje::Morgaz, Personaje::Negro};
constexpr std::array<Personaje, 1> enLaTienda{Personaje::Tendero};
constexpr std::array<Personaje, 1> conVendedor{Personaje::Vendedor};

// number, place, hotspots, script, right walk limit, background, characters, music, behind a door
// clang-format off
const std::array<Escena, 8> tabla{{
    {1, N_("La calle de la farola"),      zonas1, guionUno,    7500, Dibujo::Uno,    nadie,      Tema::Calles,     false},
    {2, N_("El callejón del chucho"),     zonas2, guionDos,    7500, Dibujo::Dos,    conChucho,  Tema::Calles,     false},
    {3, N_("La entrada del bar"),         zonas3, guionTres,   7500, Dibujo::Tres,   conPortero, Tema::Calles,     false},
    {4, N_("Detrás del bar"),             zonas4, guionCuatro, 7500, Dibujo::Cuatro, nadie,      Tema::Calles,     false},
    {5, N_("Dentro del bar"),             zonas5, guionCinco,  3500, Dibujo::Cinco,  enElBar,    Tema::Bar,        true},
    {6, N_("El cuarto de atrás del bar"), zonas6, guionSeis,   7500, Dibujo::Seis,   nadie,      Tema::Trastienda, false},
    {7, N_("La tienda de calzoncillos"),  zonas7, guionSiete,  5500, Dibujo::Siete,  enLaTienda, Tema::Tienda,     true},
    {8, N_("La calle del vendedor"),      zonas8, guionOcho,   5500, Dibujo::Ocho,   conVendedor, Tema::Soleada,   false},
}};
// clang-format on

} // namespace

// This is a linear search of the row's character list.
bool Escena::muestra(Personaje p) const {
    return std::find(personajes.begin(), personajes.end(), p) != personajes.end();
}

std::span<const Escena> escenas() { return tabla; }

// The row is found by its numero field, not by its position in the table. Any number without a
// row, such as 0 or 9, gives nullptr.
const Escena* escena(int pantalla) {
    const auto it = std::find_if(tabla.begin(), tabla.end(),
                                 [&](const Escena& e) { return e.numero == pantalla; });
    return it == tabla.end() ? nullptr : &*it;
}

std::span<const Zona> zonasEscena(int pantalla) {
    const Escena* e = escena(pantalla);
    return e ? e->zonas : std::span<const Zona>{};
}

// The static empty table keeps the returned reference valid for numbers without a row.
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

// The key is rebuilt the way claveDeFrase spells it, for example "IR A CALLEJON". Every entry with
// that key is checked whatever its condition, and only a Cambiar to a different scene makes the
// hotspot an exit.
bool esSalida(int pantalla, std::string_view nombre) {
    const std::string clave = "IR A " + mayusculas(nombre);
    for (const Entrada& en : guionEscena(pantalla))
        if (en.clave == clave)
            for (const Accion& a : en.acciones)
                if (a.tipo == Accion::Tipo::Cambiar && a.cambio.escena != pantalla)
                    return true;
    return false;
}

} // namespace brunzo
