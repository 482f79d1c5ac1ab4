// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Brunzo Producciones
#include "ventanas/Narrador.h"

#include "guion/Escenas.h"
#include "guion/Textos.h"
#include "partida/Partida.h"
#include "ventanas/Accesible.h"
#include "ventanas/Controles.h"

#include <QStringList>
#include <QWidget>

namespace brunzo {

using controles::texto;

Narrador::Narrador(QWidget* escena, QWidget* acciones, QWidget* muestra, QWidget* objetos,
                   QWidget* resultado)
    : escena_(escena), acciones_(acciones), muestra_(muestra), objetos_(objetos),
      resultado_(resultado) {}

// Every flag is set but agregados stays empty, so a full retelling never announces items as newly
// added.
void Narrador::contarTodo(const Partida& p) {
    Cambios todo;
    todo.escena = todo.frase = todo.muestra = todo.respuestas = true;
    contar(p, todo);
}

// Only the parts marked in c are told, each through the widget it belongs to; the scene is
// renamed, not spoken.
void Narrador::contar(const Partida& p, const Cambios& c) {
    const Estado& e = p.estado();
    if (c.frase)
        accesible::decir(acciones_, controles::frase(e.frase));
    if (c.muestra)
        accesible::decir(muestra_, texto(e.muestra));
    if (c.escena) {
        const std::string_view l = lugar(e.pantalla);
        // A screen with no place name falls back to the generic scene name, so the name is never
        // blank.
        escena_->setAccessibleName(texto(l.empty() ? textos::escena : l));
    }
    if (c.respuestas) {
        QStringList lineas;
        for (const std::string& l : e.resultado)
            lineas << texto(l);
        // All replies go out as one announcement, one per line.
        accesible::decir(resultado_, lineas.join(QLatin1Char('\n')));
    }
    if (!c.agregados.empty()) {
        QStringList nuevos;
        for (const std::string& o : c.agregados)
            nuevos << texto(o);
        // Added items are joined, e.g. two items become "a, b", into the one new-in-inventory
        // message.
        accesible::decir(objetos_,
                         texto(textos::nuevoEnInventario).arg(nuevos.join(QStringLiteral(", "))));
    }
}

} // namespace brunzo
