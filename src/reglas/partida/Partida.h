// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Brunzo Producciones
#pragma once
// A game in progress as the game window sees it: a read-only view of its state, and one call for
// each thing the player can do. Each call hands the work to the concern it belongs to (the
// sentence line, the walk, the story) and returns what it changed.
#include "estado/Estado.h"
#include "guion/Azar.h"
#include "guion/Consejos.h"
#include "partida/Cambios.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace brunzo {

struct Escena;

// Lets the clock of a game's state run `ms` milliseconds, firing each due tick at its concern.
// The frames of the walk cycle and of the dog that it shows are heard, each of them, even when one
// call runs several: `efectos`, if given, gets their sounds in order.
void correrReloj(Estado& e, std::int64_t ms, std::vector<sonido::Efecto>* efectos = nullptr);

class Partida {
  public:
    // A new game, loaded: the first scene, the coin in the pocket. Without a source the refusals
    // are drawn from the time of day.
    explicit Partida(FuenteAzar* azar = nullptr);
    // A game going on from `desde`, for tests and tools that start mid-story.
    Partida(const Estado& desde, FuenteAzar* azar);
    // The state of a new game.
    static Estado inicial();
    Partida(const Partida&) = delete;
    Partida& operator=(const Partida&) = delete;

    const Estado& estado() const { return e_; }
    // What follows from the state: the scene's row (nullptr for none), its picture, who is shown,
    // the sentence line's text.
    const Escena* escena() const;
    Dibujo fondo() const;
    bool visible(Personaje p) const;
    std::string acciones() const;
    bool terminado() const { return e_.terminado; }

    const Cambios& limpiar();                          // "Limpiar"
    const Cambios& pulsarVerbo(Verbo v);               // a verb button
    const Cambios& moverSobreEscena(float x, float y); // mouse move over Image1, its twips
    const Cambios& pulsarEscena(float x, float y);     // mouse down on Image1
    const Cambios& moverSobrePersonaje(Personaje p);   // mouse move over a character image
    const Cambios& pulsarPersonaje(Personaje p);       // mouse down on a character image
    const Cambios& pulsarObjeto(int indice);           // click on inventory entry `indice`
    const Cambios& avanzar(std::int64_t ms);           // lets the clock run, firing ticks
    // A hint about what the story needs next, alone in the reply list: a nudge, then a plainer
    // hint, then the answer, and the answer again from then on; once the story needs something
    // else, the nudge again. Nothing else changes; once the game is won, nothing at all.
    const Cambios& pista();

  private:
    // Runs one entry point and records what it changed. A sum beyond 16 bits ends only that
    // call: what it had already done stays done.
    template <class F> const Cambios& registrar(F&& llamada);
    // Runs the sentence once a click has completed it.
    void completar(const std::function<std::string()>& nombre);

    Estado e_;
    Cambios cambios_;
    std::vector<sonido::Efecto> delReloj_; // what the clock's ticks of the call made heard
    std::unique_ptr<FuenteAzar> azarPropio_;
    FuenteAzar* azar_;
    // The step the last hint was about and how plain the next one is. Not part of the story:
    // asking for help changes nothing in it.
    std::optional<Pendiente> pasoDeLaPista_;
    int nivelDeLaPista_ = 0;
};

} // namespace brunzo
