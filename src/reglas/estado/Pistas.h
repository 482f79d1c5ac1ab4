// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Brunzo Producciones
#pragma once
// What the game sounds like, named by the rules: the theme of each place and the effects of what
// happens. The windows only make them heard. A namespace of their own: "Efecto" is a common word.
#include <cstdint>

namespace brunzo::sonido {

// The music: one theme per kind of place, the title and the ending.
enum class Tema : std::uint8_t { Ninguno, Titulo, Calles, Bar, Trastienda, Tienda, Soleada, Final };

// The effects: the two feet of the walk cycle, the dog peeing, a door, an item taken, a sale,
// the win.
enum class Efecto : std::uint8_t { Paso1, Paso2, Pis, Puerta, Cosa, Caja, Victoria };

} // namespace brunzo::sonido
