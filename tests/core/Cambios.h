// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Brunzo Producciones
#pragma once
// The fourteen ways between the scenes: from where, by which sentence, to where, and how the
// protagonist stands on arrival. The script tables must hold exactly these, and running each
// must land there.
#include "estado/Dibujo.h"
#include "estado/Entero.h"

struct CasoCambio {
    brunzo::Entero desde;
    const char* frase;
    brunzo::Entero hacia;
    float left, top;
    brunzo::Dibujo marco;
};

inline constexpr CasoCambio cambiosDeEscena[] = {
    {1, "Ir a Callejon", 2, 840, 2020, brunzo::Dibujo::Prota1},
    {2, "Ir a Ciudad", 1, 6080, 1820, brunzo::Dibujo::Prota3},
    {2, "Ir a Edificios", 3, 120, 2040, brunzo::Dibujo::Prota1},
    {3, "Ir a Callejon", 2, 7560, 2020, brunzo::Dibujo::Prota3},
    {3, "Ir a Bar", 5, 120, 2040, brunzo::Dibujo::Prota1},
    {3, "Ir a Atras", 4, 120, 2040, brunzo::Dibujo::Prota1},
    {4, "Ir a Edificios", 3, 7560, 2040, brunzo::Dibujo::Prota3},
    {4, "Ir a Calle", 8, 120, 1940, brunzo::Dibujo::Prota1},
    {4, "Ir a Tienda", 7, 120, 1340, brunzo::Dibujo::Prota1},
    {4, "Usar Tornillo con Ventana", 6, 7560, 1840, brunzo::Dibujo::Prota3},
    {5, "Ir a Puerta", 3, 7560, 2040, brunzo::Dibujo::Prota3},
    {6, "Ir a Ventana", 4, 120, 2040, brunzo::Dibujo::Prota1},
    {7, "Ir a Puerta", 4, 7560, 2040, brunzo::Dibujo::Prota3},
    {8, "Ir a Atras", 4, 7560, 2040, brunzo::Dibujo::Prota3},
};
