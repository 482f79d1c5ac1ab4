// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Brunzo Producciones
#pragma once
// The keys that do the same in every window of the program, and in the boxes they open: Ctrl + Q
// ends the program as "Salir" does, F1 shows the list of keys in a box like the story box; S turns
// all sound off and on, '+' and '-' (without Ctrl, which zooms; on the main row or the keypad)
// make it louder and softer, and a screen reader hears the sound go off or on. And a
// window that opens takes the keys, and a box that closes gives them back to the window under
// it, also where no window manager does it for them.

namespace brunzo {
class Sonido;
}

namespace brunzo::atajos {

// Once per program; every window calls it as it is made.
void instalar();

// The sound the keys turn up, down, off and on; none (the default) leaves those keys alone.
void usarSonido(Sonido* sonido);

} // namespace brunzo::atajos
