// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Brunzo Producciones
#pragma once
// Whether a window can be opened, asked before QApplication is made. Qt cannot go on without its
// platform and ends the process with abort(), which a desktop turns into a crash report; the game
// asks first, the way Qt will, and says what is missing in one line.
#include <QString>
#include <QStringList>

#include <optional>

namespace brunzo {

// Why no window can be opened with these arguments (Qt's own among them) and this process's
// environment, in the language in use; nothing when one can, or when it cannot be told.
std::optional<QString> sinPantalla(const QStringList& argumentos);

// Call before QApplication: when no window can be opened, says why in one line on standard
// error, naming the program, and answers false.
bool hayPantalla(int argc, char* argv[]);

} // namespace brunzo
