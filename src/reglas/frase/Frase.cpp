// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Brunzo Producciones
#include "frase/Frase.h"

#include "frase/Texto.h"
#include "frase/Zonas.h"

namespace brunzo {

void elegirVerbo(Estado& e, const FichaVerbo& v) {
    e.acciones = v.prefijo;
    e.verbo = v.objetos;
    e.resultado.clear();
}

void limpiar(Estado& e) {
    e.acciones.clear();
    e.resultado.clear();
}

bool completarFrase(Estado& e, const std::function<std::string()>& nombre) {
    if (e.acciones.empty() || e.verbo <= 0)
        return false;
    const std::string n = nombre();
    if (n.empty())
        return false;
    e.verbo = sumar(e.verbo, -1);
    e.acciones += n;
    agregarCon(e);
    return e.verbo < 1;
}

void agregarCon(Estado& e) {
    const std::string frase = mayusculas(e.acciones);
    if (frase.compare(0, 4, "USAR") == 0 && e.permitirCon != 0 &&
        frase.find(" CON ") == std::string::npos)
        e.acciones += " con ";
    e.permitirCon = Verdadero;
}

void terminarFrase(Estado& e) {
    e.permitirCon = Falso;
    e.verbo = 0;
}

std::string buscarZona(Estado& e, std::span<const Zona> zonas, float x, float y, bool alPulsar) {
    std::string_view nombre;
    for (const Zona& z : zonas) {
        if (x >= z.x1 && x <= z.x2 && y >= z.y1 && y <= z.y2) {
            nombre = z.nombre;
            if (alPulsar && z.terminaFrase)
                terminarFrase(e);
        }
    }
    return std::string(nombre);
}

} // namespace brunzo
