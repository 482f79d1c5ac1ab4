// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Brunzo Producciones
#pragma once
// The keys that do the same in every window of the program, and in the boxes they open: Ctrl + Q
// ends the program as "Salir" does, F1 shows the list of keys in a box like the story box. And a
// window that opens takes the keys, and a box that closes gives them back to the window under
// it, also where no window manager does it for them.

namespace brunzo::atajos {

// Once per program; every window calls it as it is made.
void instalar();

} // namespace brunzo::atajos
