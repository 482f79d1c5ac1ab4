// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Brunzo Producciones
#pragma once
// How the program's windows are made, given to the title window and passed on by it.

namespace brunzo {

class Sonido;

struct Ajustes {
    bool pantallaCompleta = false; // the game window opens in full screen
    bool relojManual = false;      // real time never reaches the game: tests move its clock
    Sonido* sonido = nullptr;      // the program's one sound, kept by its maker; none: silence
};

} // namespace brunzo
