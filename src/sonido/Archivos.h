// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Brunzo Producciones
#pragma once
// The Ogg Vorbis files of the music and the effects, built into the program as they are and read
// in place: no toolkit needed to reach them.
#include "estado/Pistas.h"

#include <span>
#include <string_view>

namespace brunzo::sonido {

struct Archivo {
    std::string_view ruta; // under assets/sonido, as the manifest names it
    std::span<const unsigned char> datos;
};

// Every file built in, the themes then the effects.
std::span<const Archivo> archivos();

// Empty for Tema::Ninguno.
std::span<const unsigned char> archivo(Tema tema);
std::span<const unsigned char> archivo(Efecto efecto);

} // namespace brunzo::sonido
