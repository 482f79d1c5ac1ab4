// El Tío Brunzo: the program starts on the title window; everything else answers its buttons.
#include "ventanas/Dibujos.h"
#include "ventanas/Escala.h"
#include "ventanas/Fuentes.h"
#include "ventanas/Juego.h"
#include "ventanas/Primero.h"

#include <QApplication>
#include <QCommandLineParser>

#include <cstdio>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QCommandLineParser opciones;
    const QCommandLineOption escala(QStringLiteral("escala"),
                                    QStringLiteral("Tamaño del juego, de 1 a 4 (1.5: 150 %)."),
                                    QStringLiteral("N"));
    const QCommandLineOption completa(QStringLiteral("pantalla-completa"),
                                      QStringLiteral("El juego a pantalla completa."));
    opciones.addOptions({escala, completa});
    opciones.process(app);
    if (opciones.isSet(escala)) {
        const auto factor = brunzo::escala::leer(opciones.value(escala));
        if (!factor) {
            std::fprintf(stderr, "brunzo: --escala necesita un número de 1 a 4, no «%s»\n",
                         qUtf8Printable(opciones.value(escala)));
            return 2;
        }
        brunzo::escala::fijar(*factor);
    }
    brunzo::Juego::empezarEnPantallaCompleta(opciones.isSet(completa));

    brunzo::fuentes::registrar();
    QApplication::setWindowIcon(brunzo::iconoDelJuego());
    brunzo::Primero primero;
    primero.show();
    return QApplication::exec();
}
