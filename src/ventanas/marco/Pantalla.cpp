// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Brunzo Producciones
#include "ventanas/marco/Pantalla.h"

#include <QScreen>
#include <QWidget>

namespace brunzo {

namespace {

int desde(int inicio, int disponible, int largo) {
    return largo <= disponible ? inicio + (disponible - largo) / 2 : inicio;
}

} // namespace

QPoint sitioEnPantalla(QSize marco, const QRect& disponible) {
    return {desde(disponible.left(), disponible.width(), marco.width()),
            desde(disponible.top(), disponible.height(), marco.height())};
}

void centrarEnPantalla(QWidget* ventana) {
    const QScreen* pantalla = ventana->screen();
    if (!pantalla)
        return;
    // Before the window is first shown its frame is not known yet and this is its bare size;
    // move() places the frame's corner either way.
    ventana->move(sitioEnPantalla(ventana->frameGeometry().size(), pantalla->availableGeometry()));
}

} // namespace brunzo
