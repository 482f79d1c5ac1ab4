// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Brunzo Producciones
#pragma once
// The fonts of the windows. Only the embedded faces are used, so the game looks the same on
// every machine: Liberation Sans as the family "Brunzo Sans", Inter Black Italic as "Brunzo
// Titulo". The sizes are the old point sizes at 96 dpi, times the zoom.
#include <QFont>

namespace brunzo::fuentes {

// Registers the embedded faces and makes Liberation Sans 11 px the application font. Runs once;
// every window calls it before building its controls.
void registrar();

QFont dialogo();   // default dialog font, 8 pt: Liberation Sans 11 px
QFont negrita13(); // "MS Sans Serif" / "Arial" 9.75 pt bold: Liberation Sans Bold 13 px
QFont negrita16(); // "MS Sans Serif" 12 pt bold: Liberation Sans Bold 16 px
QFont titulo();    // "Arial Black" 12 pt bold italic: Inter Black Italic 16 px

} // namespace brunzo::fuentes
