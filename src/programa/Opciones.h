// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Brunzo Producciones
#pragma once
// The command line: --help, --version and the game's own options, read before QApplication is
// made, so a wrong line is one line of error and no display is ever needed for it. Qt's own
// options (-platform, -style...) are left for QApplication, which takes them out of argv.
#include "idioma/Catalogo.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace brunzo {

// What the command line asks of the game. Each option of the table in Opciones.cpp sets a field.
struct Opciones {
    std::optional<double> escala;         // --escala N: the size to start at
    bool pantallaCompleta = false;        // --pantalla-completa
    std::optional<idioma::Idioma> idioma; // --idioma es|en
    bool silencio = false;                // --silencio: the sound starts off
    std::optional<int> volumen;           // --volumen N: 0 to 100
};

// The arguments without Qt's own options and their values, the program's name first.
QStringList sinOpcionesDeQt(const QStringList& argumentos);

// Call before QApplication. With no session bus at hand, libdbus would start one of its own
// (dbus-launch --autolaunch) when Qt's accessibility first asks for it, and that bus would
// outlive the game. A bus nobody else uses has no screen reader on it, so the game does without
// one: it points the variable where no bus answers.
void sinBusDeSesionPropio();

// Gives the application its name, version and desktop entry name.
void nombrarAplicacion();

// What reading the command line came to.
struct Lectura {
    std::optional<int> salir; // end the program now with this status; nothing: play
    QString salida;           // for standard output: the help or the version
    QString errores;          // for standard error: one line naming what was wrong
};

// Reads `argumentos`, the program's name first, and puts the game in its language: the one asked
// for, else the one of `entorno` (none: Spanish). Needs the names of nombrarAplicacion().
Lectura leerOpciones(const QStringList& argumentos, Opciones& opciones,
                     const idioma::Entorno& entorno = {});

// Names the application and reads its command line, before QApplication is made, printing
// what it answers; the program ends with the returned status when there is one.
std::optional<int> leerLineaDeOrdenes(int argc, char* argv[], Opciones& opciones);

} // namespace brunzo
