// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Brunzo Producciones
#include "ventanas/acceso/Narrador.h"

#include "guion/Escenas.h"
#include "guion/Textos.h"
#include "partida/Partida.h"
#include "ventanas/acceso/Accesible.h"
#include "ventanas/acceso/Avisos.h"
#include "ventanas/acceso/Cosas.h"
#include "ventanas/marco/Controles.h"

#include <QStringList>
#include <QWidget>

namespace brunzo {

using controles::texto;

Narrador::Narrador(QWidget* escena, QWidget* acciones, QWidget* muestra, Avisos* avisos,
                   Cosas* cosas)
    : escena_(escena), acciones_(acciones), muestra_(muestra), avisos_(avisos), cosas_(cosas) {
    // A thing that starts or stops doing something while the cursor rests on it: a reader speaks
    // no change of the focused thing's description, so it is a notice.
    QObject::connect(cosas_, &Cosas::descripcionCambiada, escena_, [this](int i) {
        if (i != cosas_->cursor() || !cosas_->enfocada())
            return;
        const Cosa& c = cosas_->cosas()[static_cast<std::size_t>(i)];
        avisos_->decir(
            haciendo(c.nombre, c.descripcion.isEmpty() ? texto(textos::perroYaNoMea) : c.descripcion));
    });
}

QString Narrador::lugarYCosas(const Partida& p) const {
    const std::string_view l = lugar(p.estado().pantalla);
    if (l.empty())
        return {};
    return texto(textos::lugarYCosas).arg(texto(l), contarCosas(cosas_->cosas()));
}

void Narrador::contar(const Partida& p, const Cambios& c) {
    const Estado& e = p.estado();
    if (c.frase) {
        const QString frase = controles::frase(e.frase);
        accesible::decir(acciones_, frase);
        avisos_->decir(frase.trimmed());
    }
    if (c.muestra)
        accesible::decir(muestra_, texto(e.muestra));
    // The lists are not told by their descriptions: a reader speaks a description that changes
    // on the focused control, and these would then be heard twice.
    if (c.respuestas)
        for (const std::string& l : e.resultado)
            avisos_->decir(texto(l));
    for (const std::string& o : c.agregados)
        avisos_->decir(texto(textos::nuevoEnInventario).arg(texto(o)));
    for (const std::string& o : c.quitados)
        avisos_->decir(texto(textos::fueraDelInventario).arg(texto(o)));
    // The place last: the lines that lead there come first.
    if (c.escena) {
        const std::string_view l = lugar(e.pantalla);
        escena_->setAccessibleName(texto(l.empty() ? textos::escena : l));
        llegada(p);
    }
}

void Narrador::llegada(const Partida& p) { avisos_->decir(lugarYCosas(p)); }

void Narrador::repetir(const Partida& p) {
    const auto& lineas = p.estado().resultado;
    if (lineas.empty())
        avisos_->decir(texto(textos::sinRespuesta));
    for (const std::string& l : lineas)
        avisos_->decir(texto(l));
}

void Narrador::situacion(const Partida& p) {
    const Estado& e = p.estado();
    llegada(p);
    QStringList objetos;
    for (const std::string& o : e.objetos)
        objetos << texto(o);
    avisos_->decir(objetos.isEmpty() ? texto(textos::noLlevaNada)
                                     : texto(textos::lleva).arg(objetos.join(QStringLiteral(", "))));
    const QString frase = controles::frase(e.frase).trimmed();
    avisos_->decir(frase.isEmpty() ? texto(textos::sinFrase) : texto(textos::fraseAhora).arg(frase));
}

} // namespace brunzo
