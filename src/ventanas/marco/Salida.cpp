// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Brunzo Producciones
#include "ventanas/marco/Salida.h"

#include <QApplication>
#include <QWidget>

namespace brunzo::salida {

namespace {
// Beside the application's own end, which is the process's: QCoreApplication::exit() ends every
// event loop at once, and Qt has no way to ask whether it was called.
bool fin = false;
} // namespace

bool terminado() { return fin; }

void terminar() {
    if (fin)
        return;
    fin = true;
    // hide(), not close(): no close handler of any window runs again. Hiding a dialog that runs
    // a modal loop ends that loop.
    const auto ventanas = QApplication::topLevelWidgets();
    for (QWidget* w : ventanas)
        w->hide();
    QCoreApplication::exit(0);
}

void reiniciar() { fin = false; }

} // namespace brunzo::salida
