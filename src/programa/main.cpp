// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Brunzo Producciones
// El Tío Brunzo: the program starts on the title window; everything else answers its buttons.
#include "programa/Opciones.h"
#include "programa/Programa.h"
#include "programa/SinPantalla.h"
#include "sonido/Sonido.h"
#include "ventanas/arte/Dibujos.h"
#include "ventanas/marco/Escala.h"

#include <QApplication>

#ifdef __GLIBC__
#include <malloc.h>
#endif

int main(int argc, char* argv[]) {
#ifdef __GLIBC__
    // Each thread would otherwise reserve an arena of its own, 64 MiB of address space apiece,
    // which a process with a memory limit runs out of long before its memory.
    mallopt(M_ARENA_MAX, 2);
#endif
    brunzo::Opciones opciones;
    if (const auto salir = brunzo::leerLineaDeOrdenes(argc, argv, opciones))
        return *salir;
    if (!brunzo::hayPantalla(argc, argv))
        return 1;
    brunzo::sinBusDeSesionPropio();
    // One sound for the whole run: the title window opens the device once it shows. Made
    // before Qt starts any thread, as it sets its library's environment variables.
    auto sonido = std::make_unique<brunzo::Sonido>(brunzo::reproductorDelSistema());
    sonido->silenciar(opciones.silencio);
    if (opciones.volumen)
        sonido->volumen(*opciones.volumen);
    QApplication app(argc, argv);
    if (opciones.escala)
        brunzo::escala::fijar(*opciones.escala);
    QApplication::setWindowIcon(brunzo::iconoDelJuego());
    // Its windows go before the application does.
    brunzo::Programa programa(std::move(sonido), {opciones.pantallaCompleta, false});
    programa.arrancar();
    return QApplication::exec();
}
