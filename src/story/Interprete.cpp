// Runs a finished sentence: finds the first script entry that answers it and carries it out.
#include "game/Partida.h"
#include "input/Texto.h"
#include "input/Zonas.h"
#include "story/Guion.h"

#include <array>
#include <cmath>

namespace brunzo {

namespace {

// The replies used when no script entry answers; negativaAlAzar assumes there are exactly five.
constexpr std::array<const char*, 5> negativas{
    "Eso no vale.",
    "Vaya idea más tonta.",
    "Esa clase de chorradas no sirven",
    "No pienso hacer esa clase de chorradas.",
    "Esas ideas no conducen a ningún sitio.",
};

// Gives a reference to the field behind each flag, so cumple reads through it and ejecutar writes
// through it.
Entero& bandera(Partida& p, Bandera b) {
    switch (b) {
    case Bandera::MuestraVendida: return p.muestraVendida;
    case Bandera::MarcaLeida: return p.marcaLeida;
    case Bandera::VasoCogido: return p.vasoCogido;
    case Bandera::TornilloSacado: return p.tornilloSacado;
    case Bandera::NegroQuiereEntrada: return p.negroQuiereEntrada;
    case Bandera::PorteroDejaPasar: return p.porteroDejaPasar;
    }
    // A value outside the listed cases falls back to muestraVendida.
    return p.muestraVendida;
}

bool cumple(Partida& p, const Condicion& c) {
    switch (c.tipo) {
    case Condicion::Tipo::Siempre: return true;
    case Condicion::Tipo::Bandera: return bandera(p, c.a) != 0;
    case Condicion::Tipo::DosBanderas: return bandera(p, c.a) != 0 && bandera(p, c.b) != 0;
    // Needs the exact number of sales, not at least that many.
    case Condicion::Tipo::Ventas: return p.ventas == c.ventas;
    case Condicion::Tipo::PerroMeando: return p.perro == Dibujo::Chucho2;
    }
    return false;
}

// Runs the actions in table order, so a Limpiar placed before Linea actions clears the old replies
// first.
void ejecutar(Partida& p, const Entrada& e) {
    for (const Accion& a : e.acciones) {
        switch (a.tipo) {
        case Accion::Tipo::Limpiar: p.resultado.clear(); break;
        case Accion::Tipo::Linea: p.resultado.push_back(a.texto); break;
        case Accion::Tipo::Agregar: p.agregarObjeto(a.texto); break;
        case Accion::Tipo::Quitar: p.quitarObjeto(a.texto); break;
        case Accion::Tipo::Marcar: bandera(p, a.bandera) = Verdadero; break;
        case Accion::Tipo::Venta: p.ventas = sumar(p.ventas, 1); break;
        case Accion::Tipo::Cambiar:
            p.cambiarPantalla(a.cambio.escena, a.cambio.left, a.cambio.top, a.cambio.marco);
            break;
        // Returns at once: any action listed after Fin is not run.
        case Accion::Tipo::Fin: p.terminarJuego(); return;
        }
    }
}

// Takes the first entry in table order whose key matches and whose condition holds, so among
// entries with the same key, the ones with narrower conditions must come first.
const Entrada* buscar(Partida& p, const Tabla& tabla, const std::string& clave) {
    for (const Entrada& e : tabla)
        if (e.clave == clave && cumple(p, e.condicion))
            return &e;
    return nullptr;
}

} // namespace

void Partida::ejecutarAccion() {
    const std::string clave = mayusculas(acciones);
    // The table for every scene is tried first, so its entries win over the scene's own.
    const Entrada* e = buscar(*this, guionTodas(), clave);
    if (!e)
        e = buscar(*this, guionEscena(pantalla), clave);
    if (e)
        ejecutar(*this, *e);
    else
        negativaAlAzar();
}

void Partida::negativaAlAzar() {
    resultado.clear();
    // Picks an index as floor(r * 5): r = 0.43 gives 2.15, so 2, the third reply. An r outside [0,
    // 1) leaves the replies empty rather than indexing out of range.
    const double r = azar_->sortear();
    const double indice = std::floor(r * 5.0);
    if (indice >= 0.0 && indice < 5.0)
        resultado.emplace_back(negativas[static_cast<std::size_t>(indice)]);
}

void Partida::cambiarPantalla(Entero destino, float left, float top, Dibujo marco) {
    // Leaving scene 2 stops the dog's timer, and entering it restarts the timer with the dog in
    // Chucho1; because the stop comes first, going from 2 to 2 ends with the timer on.
    if (pantalla == 2)
        reloj.desactivar(Temporizador::TimerPerro);
    for (const FichaPersonaje& f : personajes())
        visible[static_cast<std::size_t>(f.personaje)] = f.escena == destino;
    if (destino == 2) {
        reloj.activar(Temporizador::TimerPerro);
        perro = Dibujo::Chucho1;
    }
    pantalla = destino;
    escena = fondoDeEscena(destino);
    // Stops the walk timers and Timer1, so a walk in progress does not carry on into the new
    // scene.
    reloj.desactivar(Temporizador::Timer1);
    reloj.desactivar(Temporizador::TimerAndando);
    reloj.desactivar(Temporizador::AndandoAtras);
    prota.left = left;
    prota.top = top;
    prota.dibujo = marco;
}

void Partida::terminarJuego() {
    resultado.clear();
    reloj.desactivar(Temporizador::Timer1);
    reloj.desactivar(Temporizador::TimerAndando);
    reloj.desactivar(Temporizador::AndandoAtras);
    reloj.desactivar(Temporizador::TimerPerro);
    if (alTerminar)
        alTerminar();
}

} // namespace brunzo
