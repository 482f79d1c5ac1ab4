// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Brunzo Producciones
#pragma once
// What assistive tools (screen readers and the like) get of the game window beyond what Qt
// gives every control: the window as a window, the scene area as a panel named after the place
// whose children are the things of the scene (hotspots and characters, left to right, each with
// its name, its place on screen and a press action), and pictures as images. The character
// images are not the window's children: they are things of the scene.
class QString;
class QWidget;

namespace brunzo {
class Cosas;
}

namespace brunzo::accesible {

// Installs the interfaces; once per program, before the game window is first asked about.
void instalar();

// A label or list that shows something new: its description says it and tools are told.
void decir(QWidget* control, const QString& texto);

// Tells the tools listening, if any, whenever the scene's things change, the cursor moves over
// them while the scene has the focus, or a thing does something else.
void seguir(Cosas* cosas);

} // namespace brunzo::accesible
