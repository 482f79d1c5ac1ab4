// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Brunzo Producciones
#include "guion/Guion.h"

namespace brunzo {

// Scene numbers 1 to 8 map to their script functions. Any other number gets a function-local
// static empty table, so the returned reference stays valid.
const Tabla& guionEscena(int pantalla) {
    static const Tabla vacia;
    switch (pantalla) {
    case 1: return guionUno();
    case 2: return guionDos();
    case 3: return guionTres();
    case 4: return guionCuatro();
    case 5: return guionCinco();
    case 6: return guionSeis();
    case 7: return guionSiete();
    case 8: return guionOcho();
    default: return vacia;
    }
}

} // namespace brunzo
