// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Brunzo Producciones
#pragma once
// The walk: the protagonist steps towards destinoX on every tick of Timer1.
#include "estado/Estado.h"

#include <optional>

namespace brunzo {

// A press sets the target and starts Timer1; the walk-cycle timers stop until the first step.
void iniciarPaseo(Estado& e, Entero destino);
// One step; `derecho` is the scene's right edge in twips, none where there is no scene to walk.
void tickTimer1(Estado& e, std::optional<float> derecho);

} // namespace brunzo
