// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Brunzo Producciones
#pragma once
// The hints a stuck player can ask for: what the story still needs, read from its state, and a
// row per step with three ever plainer lines in Brunzo's voice. The rules only pick the row and
// the line; how often the player has asked lives with the game in progress.
#include "estado/Estado.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace brunzo {

// The steps of the story, in the order the hints take them when several are still open.
enum class Pendiente : std::uint8_t {
    Destornillador, // the screwdriver in the dumpster
    Vaso,           // the cup, by picking up the dumpster
    Tornillo,       // a screw out of the lamp post
    Llenar,         // the cup under the dog while it pees
    Portero,        // the full cup to the doorman
    Ventana,        // the screw mends the back window: the back room, once
    Pantalones,     // the ticket in the doorman's trousers
    Escrito,        // the brand on the wall
    SalirDelCuarto, // out through the window, all found
    Muestra,        // the vendor's sample
    VenderEntrada,  // the ticket to Negro
    VenderMuestra,  // the sample to Don Morgaz
    Tendero,        // the underpants
    SinSalida,      // the back room was left without the ticket or the brand: the game is lost
};

// How plain a hint is: a nudge, a plainer hint, the answer.
inline constexpr int NivelesDeConsejo = 3;

struct Consejo {
    Pendiente paso;
    std::array<std::string_view, NivelesDeConsejo> niveles;
};

// One row per step, in the order of Pendiente.
std::span<const Consejo> consejos();
const Consejo& consejo(Pendiente paso);

// What the story needs next, or nothing once the game is won. Inside the back room its own steps
// come first: leaving it early is the one way to lose the game.
std::optional<Pendiente> pasoPendiente(const Estado& e);

} // namespace brunzo
