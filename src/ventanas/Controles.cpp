// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Brunzo Producciones
#include "ventanas/Controles.h"

#include "ventanas/Estilo.h"
#include "ventanas/Imagen.h"

#include <QLabel>
#include <QPushButton>

namespace brunzo::controles {

// The name, read as Latin-1, is both the object name and the key that looks up the geometry in
// tabla; returns the same control so callers can chain.
QWidget* colocar(QWidget* control, Tabla tabla, std::string_view nombre) {
    control->setObjectName(
        QString::fromLatin1(nombre.data(), static_cast<qsizetype>(nombre.size())));
    control->setGeometry(estilo::enPixeles(tabla, nombre));
    return control;
}

QPushButton* boton(QWidget* ventana, Tabla tabla, std::string_view nombre, std::string_view t) {
    // The same text serves as both the caption and the accessible name, so the two stay the same.
    auto* b = new QPushButton(texto(t), ventana);
    colocar(b, tabla, nombre);
    b->setAccessibleName(texto(t));
    b->setAutoDefault(false);
    return b;
}

QLabel* etiqueta(QWidget* ventana, Tabla tabla, std::string_view nombre, std::string_view t) {
    auto* l = new QLabel(texto(t), ventana);
    colocar(l, tabla, nombre);
    return l;
}

// The image is placed first, and only then told whether to stretch.
Imagen* imagen(QWidget* ventana, Tabla tabla, std::string_view nombre, bool estirar) {
    auto* i = new Imagen(ventana);
    colocar(i, tabla, nombre);
    i->setEstirar(estirar);
    return i;
}

} // namespace brunzo::controles
