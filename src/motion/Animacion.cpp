// The two-frame animations: the walk cycle in each direction and the dog. The toggles are only
// ever changed here, so a new walk continues the alternation where the last one stopped.
#include "game/Partida.h"

namespace brunzo {

namespace {

// Shows the frame the toggle names and flips the toggle.
void alternar(Entero& paso, Dibujo& dibujo, Dibujo primero, Dibujo segundo) {
    if (paso == 0) {
        dibujo = primero;
        paso = Verdadero;
    } else if (paso == Verdadero) {
        dibujo = segundo;
        paso = Falso;
    }
}

} // namespace

void Partida::tickAndando() {
    reloj.desactivar(Temporizador::AndandoAtras);
    alternar(pasoAndando, prota.dibujo, Dibujo::Prota1, Dibujo::Prota2);
}

void Partida::tickAtras() {
    reloj.desactivar(Temporizador::TimerAndando);
    alternar(pasoAtras, prota.dibujo, Dibujo::Prota3, Dibujo::Prota4);
}

void Partida::tickPerro() { alternar(posturaPerro, perro, Dibujo::Chucho1, Dibujo::Chucho2); }

} // namespace brunzo
