// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Brunzo Producciones
#pragma once
// What the sound says to people, in the game's Spanish; po/en.po has their English.
#include "idioma/Marca.h"

#include <string_view>

namespace brunzo::textos::sonido {

// Why there is no sound, in the brackets of the one line on stderr.
inline constexpr std::string_view sinBiblioteca = N_("no está libSDL2-2.0.so.0");
inline constexpr std::string_view dispositivoIdo = N_("el dispositivo se ha ido");
inline constexpr std::string_view sinHilo = N_("no hay hilo para el sonido");
// The game's stream, as the desktop's mixer lists it.
inline constexpr std::string_view nombreFlujo = N_("Música y efectos");

} // namespace brunzo::textos::sonido
