// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Brunzo Producciones
#pragma once
// A game in progress as the game window sees it: the whole state, and one call for each thing
// the player can do. Each call hands the work to the concern it belongs to: the sentence line,
// the walk, the story.
#include "estado/Estado.h"
#include "guion/Azar.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace brunzo {

class Partida : public Estado {
  public:
    // Without a source the refusals are drawn from the time of day.
    explicit Partida(FuenteAzar* azar = nullptr);

    FuenteAzar& azar() { return *azar_; }

    void cargar();                           // the window's load steps
    void limpiar();                          // "Limpiar"
    void pulsarVerbo(Verbo v);               // a verb button
    void moverSobreEscena(float x, float y); // mouse move over Image1, twips of Image1
    void pulsarEscena(float x, float y);     // mouse down on Image1
    void moverSobrePersonaje(Personaje p);   // mouse move over a character image
    void pulsarPersonaje(Personaje p);       // mouse down on a character image
    void pulsarObjeto(int indice);           // click on inventory entry `indice`
    void avanzar(std::int64_t ms);           // lets the clock run, firing timer ticks

  private:
    // Runs the sentence once a click has completed it.
    void completar(const std::function<std::string()>& nombre);

    std::unique_ptr<FuenteAzar> azarPropio_;
    FuenteAzar* azar_;
};

} // namespace brunzo
