// El Tío Brunzo: the program starts on the title window; everything else answers its buttons.
#include "ventanas/Dibujos.h"
#include "ventanas/Fuentes.h"
#include "ventanas/Primero.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    brunzo::fuentes::registrar();
    QApplication::setWindowIcon(brunzo::iconoDelJuego());
    brunzo::Primero primero;
    primero.show();
    return QApplication::exec();
}
