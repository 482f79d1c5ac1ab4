// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Brunzo Producciones
#include "ventanas/acceso/Narrador.h"

#include "guion/Escenas.h"
#include "guion/Textos.h"
#include "partida/Partida.h"
#include "ventanas/acceso/Accesible.h"
#include "ventanas/acceso/Avisos.h"
#include "ventanas/marco/Controles.h"

#include <QWidget>

namespace brunzo {

using controles::texto;

Narrador::Narrador(QWidget* escena, QWidget* acciones, QWidget* muestra, Avisos* avisos)
    : escena_(escena), acciones_(acciones), muestra_(muestra), avisos_(avisos) {}

void Narrador::contar(const Partida& p, const Cambios& c) {
    const Estado& e = p.estado();
    if (c.frase) {
        const QString frase = controles::frase(e.frase);
        accesible::decir(acciones_, frase);
        avisos_->decir(frase.trimmed());
    }
    if (c.muestra)
        accesible::decir(muestra_, texto(e.muestra));
    if (c.escena) {
        const std::string_view l = lugar(e.pantalla);
        const QString nombre = texto(l.empty() ? textos::escena : l);
        escena_->setAccessibleName(nombre);
        if (!l.empty())
            avisos_->decir(nombre);
    }
    // The lists are not told by their descriptions: a reader speaks a description that changes
    // on the focused control, and these would then be heard twice.
    if (c.respuestas)
        for (const std::string& l : e.resultado)
            avisos_->decir(texto(l));
    for (const std::string& o : c.agregados)
        avisos_->decir(texto(textos::nuevoEnInventario).arg(texto(o)));
}

} // namespace brunzo
