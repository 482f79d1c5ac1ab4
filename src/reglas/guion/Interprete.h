// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Brunzo Producciones
#pragma once
// Runs a finished sentence: finds the first script entry that answers it and carries it out.
#include "estado/Estado.h"
#include "guion/Azar.h"

namespace brunzo {

void ejecutarAccion(Estado& e, FuenteAzar& azar);
void negativaAlAzar(Estado& e, FuenteAzar& azar);
void cambiarPantalla(Estado& e, Entero destino, float left, float top, Dibujo marco);
// Stops everything that moves and records that the game is won.
void terminarJuego(Estado& e);

} // namespace brunzo
