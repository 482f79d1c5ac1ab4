// El Tío Brunzo: the program starts on the title window; everything else answers its buttons.
#include "game/ui/Dibujos.h"
#include "game/ui/Fuentes.h"
#include "shell/Opciones.h"
#include "shell/Primero.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    brunzo::ayudaSinPantalla(argc, argv);
    QApplication app(argc, argv);
    brunzo::Opciones opciones;
    if (const auto salir = brunzo::leerLineaDeOrdenes(app, opciones))
        return *salir;
    brunzo::fuentes::registrar();
    QApplication::setWindowIcon(brunzo::iconoDelJuego());
    brunzo::Primero primero;
    primero.show();
    return QApplication::exec();
}
