// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Brunzo Producciones
#pragma once
// The sentence line: a verb starts it, clicks on things complete it, and a complete sentence is
// handed on to the story to be run.
#include "estado/Estado.h"

#include <functional>
#include <string>

namespace brunzo {

// How many things a verb takes: "Usar" two, joined by "con"; the others one.
constexpr Entero objetosDeVerbo(Verbo v) { return v == Verbo::Usar ? 2 : 1; }

// A verb button: starts a new sentence and clears the replies.
void elegirVerbo(Estado& e, Verbo v);

// "Limpiar": the sentence line and the reply list empty.
void limpiar(Estado& e);

// A sentence is open, waiting for a thing: a verb on the line and things still to name. With
// none open a click on a thing only walks him there.
inline bool fraseAbierta(const Estado& e) { return e.frase.verbo && e.verbo > 0; }

// The completion step: `nombre` is asked for only while a sentence is open. True when the
// sentence has just become complete, so the caller runs it.
bool completarFrase(Estado& e, const std::function<std::string()>& nombre);
void agregarCon(Estado& e);
void terminarFrase(Estado& e);

// The sentence as the script's keys spell it, in capitals: "USAR VASO CON CHUCHO ASQUEROSO".
std::string claveDeFrase(const Frase& f);

} // namespace brunzo
