/*
 * Sets up and drives one game: the constructor fixes where refusals draw their chance, cargar puts
 * the state at the start of scene 1, and avanzar lets the clock run, sending each timer that fires
 * to its tick method.
 */
#include "game/Partida.h"

namespace brunzo {

// Without a given source the Partida makes and owns a time-of-day one; azar_ then points into
// azarPropio_, so it lives as long as the Partida.
Partida::Partida(FuenteAzar* azar) : azar_(azar) {
    if (!azar_) {
        azarPropio_ = std::make_unique<AzarHoraDelDia>();
        azar_ = azarPropio_.get();
    }
}

void Partida::cargar() {
    escena = Dibujo::Uno;
    ventas = 0;
    muestraVendida = marcaLeida = vasoCogido = tornilloSacado = 0;
    negroQuiereEntrada = porteroDejaPasar = 0;
    posturaPerro = 0;
    prota.top = 1820;
    prota.left = 6080;
    pasoAndando = pasoAtras = 0;
    prota.dibujo = Dibujo::Prota1;
    // Only an empty inventory gets the starting coin, so a second load does not add another.
    if (objetos.empty())
        objetos.emplace_back("5 Centimos");
    pantalla = 1;
    // Set so that the first object of a "Usar" sentence is followed by " con ".
    permitirCon = Verdadero;
}

void Partida::limpiar() {
    acciones.clear();
    resultado.clear();
}

void Partida::avanzar(std::int64_t ms) {
    reloj.avanzar(ms, [this](Temporizador t) {
        switch (t) {
        case Temporizador::Timer1: tickTimer1(); break;
        case Temporizador::TimerAndando: tickAndando(); break;
        case Temporizador::AndandoAtras: tickAtras(); break;
        case Temporizador::TimerPerro: tickPerro(); break;
        }
    });
}

} // namespace brunzo
