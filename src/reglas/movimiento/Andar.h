// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Brunzo Producciones
#pragma once
// The walk: the protagonist steps towards destinoX on every tick of Timer1.
#include "estado/Estado.h"

namespace brunzo {

// A press sets the target and starts Timer1; the walk-cycle timers stop until the first step.
void iniciarPaseo(Estado& e, Entero destino);
void tickTimer1(Estado& e);

} // namespace brunzo
