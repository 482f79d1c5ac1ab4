// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Brunzo Producciones
#pragma once
// The one way the three windows make their controls: named and placed from the window's layout
// table, with their words from the text tables.
#include "estado/Estado.h"
#include "guion/Habla.h"
#include "idioma/Catalogo.h"
#include "ventanas/marco/Disposicion.h"

#include <QString>

#include <span>
#include <string_view>

class QLabel;
class QPushButton;
class QWidget;

namespace brunzo {

class Imagen;

namespace controles {

// A text of the tables (UTF-8) as Qt shows it, in the language in use: every word the windows
// show or tell comes through here.
inline QString texto(std::string_view s) {
    const std::string_view t = idioma::traducir(s);
    return QString::fromUtf8(t.data(), static_cast<qsizetype>(t.size()));
}

// A text as speech says it rather than as it is shown: the names written without their accents
// get them, for what assistive tools are given.
inline QString oir(const QString& texto) {
    return QString::fromStdString(habla::paraOir(texto.toStdString()));
}

// The sentence line as it shows a sentence: its verb's words, the names, and the words between
// the two things of "Usar ... con ...", each in the language in use.
QString frase(const Frase& f);

// The closing text of the end window, the brand of the underpants put in.
QString textoFinal();

using Tabla = std::span<const disposicion::Sitio>;

// A control of `ventana`, named `nombre` and placed where `tabla` puts it at the current zoom.
QWidget* colocar(QWidget* control, Tabla tabla, std::string_view nombre);

// A push button whose accessible name is its caption; Enter does not press it by default.
QPushButton* boton(QWidget* ventana, Tabla tabla, std::string_view nombre, std::string_view texto);
QLabel* etiqueta(QWidget* ventana, Tabla tabla, std::string_view nombre,
                 std::string_view texto = {});
Imagen* imagen(QWidget* ventana, Tabla tabla, std::string_view nombre, bool estirar = false);

} // namespace controles
} // namespace brunzo
