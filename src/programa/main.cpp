// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Brunzo Producciones
// El Tío Brunzo: the program starts on the title window; everything else answers its buttons.
#include "programa/Opciones.h"
#include "ventanas/Dibujos.h"
#include "ventanas/Escala.h"
#include "ventanas/Fuentes.h"
#include "ventanas/Juego.h"
#include "ventanas/Primero.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    brunzo::Opciones opciones;
    if (const auto salir = brunzo::leerLineaDeOrdenes(argc, argv, opciones))
        return *salir;
    brunzo::sinBusDeSesionPropio();
    QApplication app(argc, argv);
    if (opciones.escala)
        brunzo::escala::fijar(*opciones.escala);
    brunzo::fuentes::registrar();
    QApplication::setWindowIcon(brunzo::iconoDelJuego());
    brunzo::Primero primero({opciones.pantallaCompleta});
    primero.show();
    return QApplication::exec();
}
