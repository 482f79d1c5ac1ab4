// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Brunzo Producciones
#include "guion/Personajes.h"

#include <array>

namespace brunzo {

namespace {

// image, name, walk target, picture
constexpr std::array<FichaPersonaje, NumeroDePersonajes> fichas{{
    {Personaje::Morgaz, "Don Morgaz", 6020, Dibujo::Morgaz},
    {Personaje::Negro, "Negro", 6020, Dibujo::Negro},
    {Personaje::OtroTio, "Portero", 6020, Dibujo::OtroTio},
    {Personaje::Perro, "Chucho Asqueroso", 5400, Dibujo::Chucho1},
    {Personaje::Tendero, "Tendero", 6020, Dibujo::Tendero},
    {Personaje::Vendedor, "Vendedor", 6020, Dibujo::Vendedor},
}};

} // namespace

const FichaPersonaje& fichaPersonaje(Personaje p) { return fichas[static_cast<std::size_t>(p)]; }

std::span<const FichaPersonaje> personajes() { return fichas; }

} // namespace brunzo
