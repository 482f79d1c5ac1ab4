// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Brunzo Producciones
#include "partida/Partida.h"

#include "frase/Frase.h"
#include "frase/Zonas.h"
#include "guion/Interprete.h"
#include "guion/Lugares.h"
#include "guion/Textos.h"
#include "movimiento/Andar.h"
#include "movimiento/Animacion.h"

namespace brunzo {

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
    if (objetos.empty())
        objetos.emplace_back(textos::primerObjeto);
    pantalla = 1;
    permitirCon = Verdadero;
}

void Partida::limpiar() { brunzo::limpiar(*this); }

void Partida::pulsarVerbo(Verbo v) { elegirVerbo(*this, textos::verbo(v)); }

void Partida::completar(const std::function<std::string()>& nombre) {
    if (completarFrase(*this, nombre))
        ejecutarAccion(*this, *azar_);
}

void Partida::moverSobreEscena(float x, float y) {
    muestra = buscarZona(*this, zonasEscena(pantalla), x, y, false);
}

void Partida::pulsarEscena(float x, float y) {
    iniciarPaseo(*this, redondear(x));
    completar([&] { return buscarZona(*this, zonasEscena(pantalla), x, y, true); });
}

void Partida::moverSobrePersonaje(Personaje p) {
    if (esVisible(p))
        muestra = fichaPersonaje(p).nombre;
}

void Partida::pulsarPersonaje(Personaje p) {
    if (!esVisible(p))
        return;
    const FichaPersonaje& f = fichaPersonaje(p);
    iniciarPaseo(*this, f.destino);
    completar([&] { return std::string(f.nombre); });
}

void Partida::pulsarObjeto(int indice) {
    if (indice < 0 || indice >= static_cast<int>(objetos.size()))
        return;
    completar([&] { return objetos[static_cast<std::size_t>(indice)]; });
}

void Partida::avanzar(std::int64_t ms) {
    reloj.avanzar(ms, [this](Temporizador t) {
        switch (t) {
        case Temporizador::Timer1: tickTimer1(*this); break;
        case Temporizador::TimerAndando: tickAndando(*this); break;
        case Temporizador::AndandoAtras: tickAtras(*this); break;
        case Temporizador::TimerPerro: tickPerro(*this); break;
        }
    });
}

} // namespace brunzo
