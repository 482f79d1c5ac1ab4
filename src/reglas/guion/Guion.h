// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Brunzo Producciones
#pragma once
// The story as data. Per scene, an ordered table of entries:
//
//   { key, condition, actions }
//
// - key: the sentence in capitals, exactly as the sentence line builds it ("USAR VASO CON
//   CHUCHO ASQUEROSO"); it starts with "MIRAR ", "COGER ", "USAR ", "IR A " or "HABLAR CON ".
// - condition: siempre() or a test of story flags, of ventas, or of the dog's picture. Entries
//   with a condition come before their unconditioned twin: the first whose condition holds runs.
// - actions, in order: limpiar(), linea(N_("...")), agregar(N_("Item")), quitar("Item"),
//   marcar(Bandera::X), venta(), cambiar(scene, left, top, standing frame), fin(). What the
//   player reads is marked N_ (idioma/Marca.h) and written whole, for the translators.
//
// Every entry starts with limpiar() before its first line, so the reply list only ever shows
// the last command's answer.
#include "estado/Dibujo.h"
#include "estado/Entero.h"

#include <string>
#include <vector>

namespace brunzo {

enum class Bandera : std::uint8_t {
    MuestraVendida,
    MarcaLeida,
    VasoCogido,
    TornilloSacado,
    NegroQuiereEntrada,
    PorteroDejaPasar,
};

struct Condicion {
    enum class Tipo : std::uint8_t { Siempre, Bandera, DosBanderas, Ventas, PerroMeando };
    Tipo tipo = Tipo::Siempre;
    Bandera a{};
    Bandera b{};
    Entero ventas = 0;
};

struct CambioEscena {
    Entero escena = 0;
    float left = 0;
    float top = 0;
    Dibujo marco = Dibujo::Prota1;
};

struct Accion {
    enum class Tipo : std::uint8_t { Limpiar, Linea, Agregar, Quitar, Marcar, Venta, Cambiar, Fin };
    Tipo tipo = Tipo::Limpiar;
    std::string texto;   // Linea, Agregar, Quitar
    Bandera bandera{};   // Marcar
    CambioEscena cambio; // Cambiar
};

struct Entrada {
    std::string clave;
    Condicion condicion;
    std::vector<Accion> acciones;
};

using Tabla = std::vector<Entrada>;

namespace guion {

inline Condicion siempre() { return {}; }
inline Condicion si(Bandera a) { return {Condicion::Tipo::Bandera, a, a, 0}; }
inline Condicion si(Bandera a, Bandera b) { return {Condicion::Tipo::DosBanderas, a, b, 0}; }
inline Condicion siVentas(Entero n) { return {Condicion::Tipo::Ventas, {}, {}, n}; }
// The dog image shows the very picture of Chucho2.
inline Condicion siPerroMeando() { return {Condicion::Tipo::PerroMeando, {}, {}, 0}; }

inline Accion limpiar() { return {Accion::Tipo::Limpiar, {}, {}, {}}; }
inline Accion linea(std::string s) { return {Accion::Tipo::Linea, std::move(s), {}, {}}; }
inline Accion agregar(std::string s) { return {Accion::Tipo::Agregar, std::move(s), {}, {}}; }
inline Accion quitar(std::string s) { return {Accion::Tipo::Quitar, std::move(s), {}, {}}; }
inline Accion marcar(Bandera b) { return {Accion::Tipo::Marcar, {}, b, {}}; }
inline Accion venta() { return {Accion::Tipo::Venta, {}, {}, {}}; }
inline Accion cambiar(Entero escena, float left, float top, Dibujo marco) {
    return {Accion::Tipo::Cambiar, {}, {}, {escena, left, top, marco}};
}
inline Accion fin() { return {Accion::Tipo::Fin, {}, {}, {}}; }

} // namespace guion

// The nine entries that answer in every scene, tried first. A scene's own entries are found
// through its row in Escenas.h.
const Tabla& guionTodas();

// One function per scene, each in the file of its scene pair.
const Tabla& guionUno();
const Tabla& guionDos();
const Tabla& guionTres();
const Tabla& guionCuatro();
const Tabla& guionCinco();
const Tabla& guionSeis();
const Tabla& guionSiete();
const Tabla& guionOcho();

} // namespace brunzo
