// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Brunzo Producciones
#pragma once
// What the protagonist carries: the entries of the inventory list, unique ignoring case.
#include "estado/Estado.h"

#include <string_view>

namespace brunzo {

void agregarObjeto(Estado& e, std::string_view item);
void quitarObjeto(Estado& e, std::string_view item);

} // namespace brunzo
