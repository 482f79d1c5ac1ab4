// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Brunzo Producciones
#pragma once
// The command line: --help, --version and the game's own options. Qt's own options (-platform,
// -style...) never get here: QApplication takes them out of the arguments first.
#include <QString>
#include <QStringList>

#include <optional>

class QApplication;

namespace brunzo {

// What the command line asks of the game. Each option of the table in Opciones.cpp sets a field.
struct Opciones {
    std::optional<double> escala;  // --escala N: the size to start at
    bool pantallaCompleta = false; // --pantalla-completa
};

// Call before QApplication: a line asking for the help or the version needs no display, so it
// gets the offscreen platform unless one was chosen. Those lines never start the game.
void ayudaSinPantalla(int argc, char* argv[]);

// Gives the application its name, version and desktop entry name.
void nombrarAplicacion();

// What reading the command line came to.
struct Lectura {
    std::optional<int> salir; // end the program now with this status; nothing: play
    QString salida;           // for standard output: the help or the version
    QString errores;          // for standard error: one line naming what was wrong
};

// Reads `argumentos`, the program's name first. Needs the names of nombrarAplicacion().
Lectura leerOpciones(const QStringList& argumentos, Opciones& opciones);

// Names the application and reads its command line, printing what it answers; the program
// ends with the returned status when there is one.
std::optional<int> leerLineaDeOrdenes(const QApplication& app, Opciones& opciones);

} // namespace brunzo
