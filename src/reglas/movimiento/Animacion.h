// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Brunzo Producciones
#pragma once
// The two-frame animations: the walk cycle in each direction and the dog.
#include "estado/Estado.h"

namespace brunzo {

void tickAndando(Estado& e);
void tickAtras(Estado& e);
void tickPerro(Estado& e);

} // namespace brunzo
