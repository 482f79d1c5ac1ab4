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
    std::vector<std::string> r;
    for (const std::string& s : a)
        if (std::find(b.begin(), b.end(), s) == b.end())
            r.push_back(s);
    return r;
}

} // namespace

Partida::Partida(FuenteAzar* azar) : Partida(inicial(), azar) {}

Partida::Partida(const Estado& desde, FuenteAzar* azar) : e_(desde), azar_(azar) {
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

template <class F> const Cambios& Partida::registrar(F&& llamada) {
    const Estado antes = e_;
    try {
        llamada();
    } catch (const std::overflow_error&) {
    }
    Cambios& c = cambios_;
    c = {};
    c.escena = antes.pantalla != e_.pantalla;
    c.prota = antes.prota != e_.prota;
    c.perro = antes.perro != e_.perro;
    c.frase = antes.frase != e_.frase;
    c.muestra = antes.muestra != e_.muestra;
    c.objetos = antes.objetos != e_.objetos;
    if (c.objetos) {
        c.agregados = faltan(e_.objetos, antes.objetos);
        c.quitados = faltan(antes.objetos, e_.objetos);
    }
    c.respuestas = antes.resultado != e_.resultado;
    c.ganado = !antes.terminado && e_.terminado;
    return c;
}

const Cambios& Partida::limpiar() {
    return registrar([&] { brunzo::limpiar(e_); });
}

const Cambios& Partida::pulsarVerbo(Verbo v) {
    return registrar([&] { elegirVerbo(e_, v); });
}

void Partida::completar(const std::function<std::string()>& nombre) {
    if (completarFrase(e_, nombre))
        ejecutarAccion(e_, *azar_);
}

const Cambios& Partida::moverSobreEscena(float x, float y) {
    return registrar([&] { e_.muestra = buscarZona(e_, zonasEscena(e_.pantalla), x, y, false); });
}

const Cambios& Partida::pulsarEscena(float x, float y) {
    return registrar([&] {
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
        if (!visible(p))
            return;
        const FichaPersonaje& f = fichaPersonaje(p);
        iniciarPaseo(e_, f.destino);
        completar([&] { return std::string(f.nombre); });
    });
}

const Cambios& Partida::pulsarObjeto(int indice) {
    return registrar([&] {
        if (indice < 0 || indice >= static_cast<int>(e_.objetos.size()))
            return;
        completar([&] { return e_.objetos[static_cast<std::size_t>(indice)]; });
    });
}

void correrReloj(Estado& e, std::int64_t ms) {
    e.reloj.avanzar(ms, [&e](Temporizador t) {
        switch (t) {
        case Temporizador::Timer1: {
            const Escena* s = escena(e.pantalla);
            tickTimer1(e, s ? std::optional<float>(s->limiteDerecho) : std::nullopt);
            break;
        }
        case Temporizador::TimerAndando: tickAndando(e); break;
        case Temporizador::AndandoAtras: tickAtras(e); break;
        case Temporizador::TimerPerro: tickPerro(e); break;
        }
    });
}

const Cambios& Partida::avanzar(std::int64_t ms) {
    return registrar([&] { correrReloj(e_, ms); });
}

} // namespace brunzo
