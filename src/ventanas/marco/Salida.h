// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Brunzo Producciones
#pragma once
// Ending the program at once: every window disappears, no handler of any window runs after it,
// nothing is saved. Every handler asks terminado() before doing anything.
//
// Process-wide, here alone, because the ending is: QCoreApplication::exit() ends every event
// loop of the process, modal ones included, and Qt offers no way to ask afterwards whether it
// was called; a window made by nobody's run (a box, the end window) must see it as well.

namespace brunzo::salida {

// True once the program has started to end.
bool terminado();

// Hides every top-level window (which also ends any modal loop) and quits the event loops.
// Calling it again, from a handler of a window being hidden, does nothing.
void terminar();

// Only for tests that end the program more than once in one process.
void reiniciar();

} // namespace brunzo::salida
