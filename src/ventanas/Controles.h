// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Brunzo Producciones
#pragma once
// The one way the three windows make their controls: named and placed from the window's layout
// table, with their words from the text tables.
#include "ventanas/Disposicion.h"

#include <QString>

#include <span>
#include <string_view>

class QLabel;
class QPushButton;
class QWidget;

namespace brunzo {

class Imagen;

namespace controles {

// A text of the tables (UTF-8) as Qt shows it.
inline QString texto(std::string_view s) {
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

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
