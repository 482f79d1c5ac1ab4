// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Brunzo Producciones
#include "guion/Interprete.h"

#include "frase/Frase.h"
#include "guion/Escenas.h"
#include "guion/Guion.h"
#include "guion/Inventario.h"
#include "guion/Textos.h"

#include <array>
#include <cmath>

namespace brunzo {

namespace {

// Returns a reference to the flag's field in Estado, so cumple reads a flag and ejecutar sets it
// through the same mapping. The trailing return is reached only by a value outside the
// enumeration.
Entero& bandera(Estado& p, Bandera b) {
    switch (b) {
    case Bandera::MuestraVendida: return p.muestraVendida;
    case Bandera::MarcaLeida: return p.marcaLeida;
    case Bandera::VasoCogido: return p.vasoCogido;
    case Bandera::TornilloSacado: return p.tornilloSacado;
    case Bandera::NegroQuiereEntrada: return p.negroQuiereEntrada;
    case Bandera::PorteroDejaPasar: return p.porteroDejaPasar;
    }
    return p.muestraVendida;
}

// The Ventas condition tests equality: a condition for 2 fails at 1 and also at 3.
bool cumple(Estado& p, const Condicion& c) {
    switch (c.tipo) {
    case Condicion::Tipo::Siempre: return true;
    case Condicion::Tipo::Bandera: return bandera(p, c.a) != 0;
    case Condicion::Tipo::DosBanderas: return bandera(p, c.a) != 0 && bandera(p, c.b) != 0;
    case Condicion::Tipo::Ventas: return p.ventas == c.ventas;
    case Condicion::Tipo::PerroMeando: return p.perro == Dibujo::Chucho2;
    }
    return false;
}

// Actions run in the order listed. Fin returns at once, so any action placed after it never runs.
void ejecutar(Estado& p, const Entrada& e) {
    for (const Accion& a : e.acciones) {
        switch (a.tipo) {
        case Accion::Tipo::Limpiar: p.resultado.clear(); break;
        case Accion::Tipo::Linea: p.resultado.push_back(a.texto); break;
        case Accion::Tipo::Agregar: agregarObjeto(p, a.texto); break;
        case Accion::Tipo::Quitar: quitarObjeto(p, a.texto); break;
        case Accion::Tipo::Marcar: bandera(p, a.bandera) = Verdadero; break;
        case Accion::Tipo::Venta: p.ventas = sumar(p.ventas, 1); break;
        case Accion::Tipo::Cambiar:
            cambiarPantalla(p, a.cambio.escena, a.cambio.left, a.cambio.top, a.cambio.marco);
            break;
        case Accion::Tipo::Fin: terminarJuego(p); return;
        }
    }
}

// Returns the first match in table order, which is why row order decides which reply wins. It
// returns nullptr when the key is absent or none of its conditions hold.
const Entrada* buscar(Estado& p, const Tabla& tabla, const std::string& clave) {
    for (const Entrada& e : tabla)
        if (e.clave == clave && cumple(p, e.condicion))
            return &e;
    return nullptr;
}

} // namespace

// The general table is tried before the current screen's table. If neither answers, a random
// refusal replaces the reply.
void ejecutarAccion(Estado& e, FuenteAzar& azar) {
    const std::string clave = claveDeFrase(e.frase);
    const Entrada* entrada = buscar(e, guionTodas(), clave);
    if (!entrada)
        entrada = buscar(e, guionEscena(e.pantalla), clave);
    if (entrada)
        ejecutar(e, *entrada);
    else
        negativaAlAzar(e, azar);
}

void negativaAlAzar(Estado& e, FuenteAzar& azar) {
    e.resultado.clear();
    const double r = azar.sortear();
    // Example: a draw of 0.63 gives 3.15, floored to 3. A draw of 1.0 or above gives 5 or more,
    // fails the guard and leaves the reply empty.
    const double indice = std::floor(r * 5.0);
    if (indice >= 0.0 && indice < 5.0)
        e.resultado.emplace_back(textos::negativas[static_cast<std::size_t>(indice)]);
}

// Switching off comes before switching on. When both screens have the dog, its timer ends up
// active again and perro is reset to Chucho1. A null scene skips only its dog handling; the screen
// still changes. The reply is not touched.
void cambiarPantalla(Estado& e, Entero destino, float left, float top, Dibujo marco) {
    const Escena* antes = escena(e.pantalla);
    const Escena* despues = escena(destino);
    if (antes && antes->conPerro())
        e.reloj.desactivar(Temporizador::TimerPerro);
    if (despues && despues->conPerro()) {
        e.reloj.activar(Temporizador::TimerPerro);
        e.perro = Dibujo::Chucho1;
    }
    e.pantalla = destino;
    e.reloj.desactivar(Temporizador::Timer1);
    e.reloj.desactivar(Temporizador::TimerAndando);
    e.reloj.desactivar(Temporizador::AndandoAtras);
    e.prota.left = left;
    e.prota.top = top;
    e.prota.dibujo = marco;
}

// Besides stopping the timers, this also empties the reply.
void terminarJuego(Estado& e) {
    e.resultado.clear();
    e.reloj.desactivar(Temporizador::Timer1);
    e.reloj.desactivar(Temporizador::TimerAndando);
    e.reloj.desactivar(Temporizador::AndandoAtras);
    e.reloj.desactivar(Temporizador::TimerPerro);
    e.terminado = true;
}

} // namespace brunzo
