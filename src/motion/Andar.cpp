// The walk: one step of 30 twips per tick of Timer1 towards destinoX, within the scene's limits.
#include "game/Partida.h"

#include <optional>

namespace brunzo {

namespace {

constexpr float limiteIzquierdo = 600;

std::optional<float> limiteDerecho(int pantalla) {
    switch (pantalla) {
    case 1:
    case 2:
    case 3:
    case 4:
    case 6: return 7500.0f;
    case 5: return 3500.0f;
    case 7:
    case 8: return 5500.0f;
    default: return std::nullopt;
    }
}

constexpr float paso = 30;

} // namespace

// Each test reads the edge afresh, and the target and the limit are tested one after the other
// in the same tick: a step that passes both ends on the limit.
void Partida::tickTimer1() {
    const std::optional<float> derecho = limiteDerecho(pantalla);
    if (!derecho)
        return;
    const float l = prota.left;
    const float d = static_cast<float>(destinoX);
    if (d >= l) {
        reloj.activar(Temporizador::TimerAndando);
        prota.left = l + paso;
        if (prota.left >= d) {
            reloj.desactivar(Temporizador::Timer1);
            reloj.desactivar(Temporizador::TimerAndando);
            prota.dibujo = Dibujo::Prota1;
        }
        if (prota.left >= *derecho) {
            prota.left = *derecho;
            reloj.desactivar(Temporizador::Timer1);
            reloj.desactivar(Temporizador::TimerAndando);
            prota.dibujo = Dibujo::Prota1;
        }
    } else {
        reloj.activar(Temporizador::AndandoAtras);
        prota.left = l - paso;
        if (prota.left <= d) {
            reloj.desactivar(Temporizador::Timer1);
            reloj.desactivar(Temporizador::AndandoAtras);
            prota.dibujo = Dibujo::Prota3;
        }
        if (prota.left <= limiteIzquierdo) {
            prota.left = limiteIzquierdo;
            reloj.desactivar(Temporizador::Timer1);
            reloj.desactivar(Temporizador::AndandoAtras);
            prota.dibujo = Dibujo::Prota3;
        }
    }
}

} // namespace brunzo
