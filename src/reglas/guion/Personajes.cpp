// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Brunzo Producciones
#include "guion/Personajes.h"
#include "idioma/Marca.h"

#include <array>

namespace brunzo {

namespace {

// image, name, walk target, picture
constexpr std::array<FichaPersonaje, NumeroDePersonajes> fichas{{
    {Personaje::Morgaz, N_("Don Morgaz"), 6020, Dibujo::Morgaz},
    {Personaje::Negro, N_("Negro"), 6020, Dibujo::Negro},
    {Personaje::OtroTio, N_("Portero"), 6020, Dibujo::OtroTio},
    {Personaje::Perro, N_("Chucho Asqueroso"), 5400, Dibujo::Chucho1},
    {Personaje::Tendero, N_("Tendero"), 6020, Dibujo::Tendero},
    {Personaje::Vendedor, N_("Vendedor"), 6020, Dibujo::Vendedor},
}};

} // namespace

// Returns the row at the enumerator's value, so row i must describe the Personaje whose value is
// i. Its name is the N_-marked Spanish text, translated only where it is shown.
const FichaPersonaje& fichaPersonaje(Personaje p) { return fichas[static_cast<std::size_t>(p)]; }

// Every row, in table order, one per character.
std::span<const FichaPersonaje> personajes() { return fichas; }

} // namespace brunzo
