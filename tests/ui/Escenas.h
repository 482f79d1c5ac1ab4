// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Brunzo Producciones
#pragma once
// What each scene holds for the keyboard and for assistive tools: its place, and its things
// from left to right (hotspots and the characters shown there), as a player reads them.
#include <QStringList>

namespace prueba {

struct EscenaEsperada {
    int pantalla;
    const char* lugar;
    QStringList cosas;
    // Where a scene change first puts the protagonist there.
    float left, top;
};

inline const EscenaEsperada escenasEsperadas[] = {
    {1, "La calle de la farola", {"Farola", "Callejon"}, 6080, 1820},
    {2,
     "El callejón del chucho",
     {"Ciudad", "Contenedor", "Chucho Asqueroso", "Edificios"},
     840,
     2020},
    {3, "La entrada del bar", {"Callejon", "Letrero", "Bar", "Portero", "Atras"}, 120, 2040},
    {4, "Detrás del bar", {"Edificios", "Ventana", "Tienda", "Calle"}, 120, 2040},
    {5, "Dentro del bar", {"Puerta", "Negro", "Don Morgaz"}, 120, 2040},
    {6,
     "El cuarto de atrás del bar",
     {"Escrito", "Puerta", "Ropa", "Pantalones", "Ventana"},
     7560,
     1840},
    {7, "La tienda de calzoncillos", {"Puerta", "Ropa Interior", "Ropa", "Tendero"}, 120, 1340},
    {8, "La calle del vendedor", {"Atras", "Muestras", "Vendedor"}, 120, 1940},
};

} // namespace prueba
