// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Brunzo Producciones
#include "partida/Partida.h"

#include "frase/Frase.h"
#include "frase/Zonas.h"
#include "guion/Escenas.h"
#include "guion/Interprete.h"
#include "guion/Personajes.h"
#include "guion/Textos.h"
#include "movimiento/Andar.h"
#include "movimiento/Animacion.h"

#include <algorithm>
#include <stdexcept>

namespace brunzo {

// The starting state; every field not set here keeps the default that Estado gives it. The
// protagonist stands at (6080, 1820) showing the first walk frame, and the inventory holds just
// the first item.
Estado Partida::inicial() {
    Estado e;
    e.prota = {6080, 1820, Dibujo::Prota1};
    e.objetos.emplace_back(textos::primerObjeto);
    e.pantalla = 1;
    e.permitirCon = Verdadero;
    return e;
}

namespace {

// The entries of `a` that `b` lacks, in `a`'s order.
std::vector<std::string> faltan(const std::vector<std::string>& a,
                                const std::vector<std::string>& b) {
    // Only presence is checked, not counts, so a repeated name is missed: a = {coin, coin} and b =
    // {coin} give an empty result. The scan is quadratic, one find over b for each entry of a.
    std::vector<std::string> r;
    for (const std::string& s : a)
        if (std::find(b.begin(), b.end(), s) == b.end())
            r.push_back(s);
    return r;
}

// The sounds of what one call did besides the clock's frames: a door passed, an item taken or
// sold for money, the win.
void sonidos(const Estado& antes, const Estado& despues, const Cambios& c,
             std::vector<sonido::Efecto>& efectos) {
    // A door is heard when the scene changes and either the scene left or the one entered has a
    // door; a screen with no row (nullptr) counts as having none.
    if (c.escena) {
        const Escena* de = escena(antes.pantalla);
        const Escena* a = escena(despues.pantalla);
        if ((de && de->puerta) || (a && a->puerta))
            efectos.push_back(sonido::Efecto::Puerta);
    }
    // The money a sale brings is heard as the till, not as one more thing in the pocket.
    if (despues.ventas != antes.ventas)
        efectos.push_back(sonido::Efecto::Caja);
    else if (!c.agregados.empty())
        efectos.push_back(sonido::Efecto::Cosa);
    // Victory is appended last, after the clock's footsteps and any door, till or item sound,
    // since efectos keeps push order.
    if (c.ganado)
        efectos.push_back(sonido::Efecto::Victoria);
}

} // namespace

// Delegates to the second constructor, so a null source falls back the same way for a new game.
Partida::Partida(FuenteAzar* azar) : Partida(inicial(), azar) {}

Partida::Partida(const Estado& desde, FuenteAzar* azar) : e_(desde), azar_(azar) {
    // With no source given, the game owns a time-of-day one through azarPropio_ and azar_ points
    // into it; a source passed in is not owned and must outlive the Partida.
    if (!azar_) {
        azarPropio_ = std::make_unique<AzarHoraDelDia>();
        azar_ = azarPropio_.get();
    }
}

const Escena* Partida::escena() const { return brunzo::escena(e_.pantalla); }

Dibujo Partida::fondo() const { return fondoDeEscena(e_.pantalla); }

bool Partida::visible(Personaje p) const {
    const Escena* s = escena();
    return s && s->muestra(p);
}

std::string Partida::acciones() const { return textos::textoFrase(e_.frase); }

// The whole state is copied first, so each comparison below reports the call's net effect: a field
// changed and then changed back reports nothing. delReloj_ is cleared so only this call's ticks
// are heard. An overflow_error ends the call early and is swallowed; what it had already written
// to e_ stays and is still diffed. The reference returned is cambios_, which the next call
// overwrites.
template <class F> const Cambios& Partida::registrar(F&& llamada) {
    const Estado antes = e_;
    delReloj_.clear();
    try {
        llamada();
    } catch (const std::overflow_error&) {
    }
    Cambios& c = cambios_;
    // Every field is reset before filling, so flags and lists from the previous call never leak
    // into this one.
    c = {};
    c.escena = antes.pantalla != e_.pantalla;
    c.prota = antes.prota != e_.prota;
    c.perro = antes.perro != e_.perro;
    c.frase = antes.frase != e_.frase;
    c.muestra = antes.muestra != e_.muestra;
    c.objetos = antes.objetos != e_.objetos;
    // Only reordering the same items sets objetos with both agregados and quitados empty.
    if (c.objetos) {
        c.agregados = faltan(e_.objetos, antes.objetos);
        c.quitados = faltan(antes.objetos, e_.objetos);
    }
    // The lists are compared whole, so the same replies set again count as no change; pista forces
    // the flag afterwards.
    c.respuestas = antes.resultado != e_.resultado;
    c.ganado = !antes.terminado && e_.terminado;
    // The clock's sounds come first in efectos; sonidos appends the rest after them.
    c.efectos = std::move(delReloj_);
    sonidos(antes, e_, c, c.efectos);
    return c;
}

const Cambios& Partida::limpiar() {
    return registrar([&] { brunzo::limpiar(e_); });
}

const Cambios& Partida::pulsarVerbo(Verbo v) {
    return registrar([&] { elegirVerbo(e_, v); });
}

// The action runs only once completarFrase reports the sentence complete, and it draws its chances
// from azar_, which both constructors always set.
void Partida::completar(const std::function<std::string()>& nombre) {
    if (completarFrase(e_, nombre))
        ejecutarAccion(e_, *azar_);
}

const Cambios& Partida::moverSobreEscena(float x, float y) {
    return registrar([&] { e_.muestra = buscarZona(e_, zonasEscena(e_.pantalla), x, y, false); });
}

const Cambios& Partida::pulsarEscena(float x, float y) {
    return registrar([&] {
        // The walk starts before the sentence is completed, so one click both sends the
        // protagonist to the rounded x and may run an action.
        iniciarPaseo(e_, redondear(x));
        completar([&] { return buscarZona(e_, zonasEscena(e_.pantalla), x, y, true); });
    });
}

const Cambios& Partida::moverSobrePersonaje(Personaje p) {
    return registrar([&] {
        if (visible(p))
            e_.muestra = fichaPersonaje(p).nombre;
    });
}

const Cambios& Partida::pulsarPersonaje(Personaje p) {
    return registrar([&] {
        // A hidden character ignores the click entirely: no walk and no sentence.
        if (!visible(p))
            return;
        const FichaPersonaje& f = fichaPersonaje(p);
        iniciarPaseo(e_, f.destino);
        completar([&] { return std::string(f.nombre); });
    });
}

const Cambios& Partida::pulsarObjeto(int indice) {
    return registrar([&] {
        // Negative or too-large indexes are ignored; the lambda reads the entry from e_ only after
        // this check.
        if (indice < 0 || indice >= static_cast<int>(e_.objetos.size()))
            return;
        completar([&] { return e_.objetos[static_cast<std::size_t>(indice)]; });
    });
}

// Before each tick the frame and the dog's pose are saved, so a sound is recorded only when the
// tick changed them. Without efectos the ticks still run but nothing is recorded.
void correrReloj(Estado& e, std::int64_t ms, std::vector<sonido::Efecto>* efectos) {
    e.reloj.avanzar(ms, [&e, efectos](Temporizador t) {
        const Dibujo prota = e.prota.dibujo;
        const Dibujo perro = e.perro;
        switch (t) {
        case Temporizador::Timer1: {
            const Escena* s = escena(e.pantalla);
            tickTimer1(e, s ? std::optional<float>(s->limiteDerecho) : std::nullopt);
            // Returning here skips the sound checks, so a step of Timer1 is never heard; only the
            // walk-cycle timers make footsteps.
            return; // a step forward, or standing still: no frame of the cycle
        }
        case Temporizador::TimerAndando: tickAndando(e); break;
        case Temporizador::AndandoAtras: tickAtras(e); break;
        case Temporizador::TimerPerro: tickPerro(e); break;
        }
        if (!efectos)
            return;
        // A foot lands on each new frame of the cycle, the two feet in turn.
        if (e.prota.dibujo != prota) {
            // Prota1 and Prota3 open the cycle of each direction and give Paso1; the second frames
            // give Paso2.
            const bool primero =
                e.prota.dibujo == Dibujo::Prota1 || e.prota.dibujo == Dibujo::Prota3;
            efectos->push_back(primero ? sonido::Efecto::Paso1 : sonido::Efecto::Paso2);
        }
        const Escena* s = escena(e.pantalla);
        // The dog is heard only when it turns to its second pose in a scene that has one.
        if (e.perro != perro && e.perro == Dibujo::Chucho2 && s && s->conPerro())
            efectos->push_back(sonido::Efecto::Pis);
    });
}

const Cambios& Partida::avanzar(std::int64_t ms) {
    return registrar([&] { correrReloj(e_, ms, &delReloj_); });
}

// With nothing pending, an empty call returns no change at all.
const Cambios& Partida::pista() {
    const std::optional<Pendiente> paso = pasoPendiente(e_);
    if (!paso)
        return registrar([] {});
    // A different pending step starts again at level 0; the same step keeps climbing.
    if (paso != pasoDeLaPista_) {
        pasoDeLaPista_ = paso;
        nivelDeLaPista_ = 0;
    }
    const std::string_view linea =
        consejo(*paso).niveles[static_cast<std::size_t>(nivelDeLaPista_)];
    // The level stops at the last one: with three levels, successive asks show 0, 1, 2, 2, ...
    nivelDeLaPista_ = std::min(nivelDeLaPista_ + 1, NivelesDeConsejo - 1);
    // The reply list becomes just this one line.
    registrar([&] { e_.resultado.assign(1, std::string(linea)); });
    // The same answer asked for again is told again, though the list already showed it.
    cambios_.respuestas = true;
    return cambios_;
}

} // namespace brunzo
