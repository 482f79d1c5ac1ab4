// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Brunzo Producciones
#include "frase/Frase.h"

#include "frase/Texto.h"
#include "frase/Zonas.h"

#include <array>
#include <string_view>

namespace brunzo {

namespace {

// The script's own words for the verbs: the keys of its tables, whatever the screen shows.
constexpr std::array<std::string_view, 5> verbosDelGuion{"MIRAR ", "COGER ", "USAR ", "IR A ",
                                                         "HABLAR CON "};

} // namespace

void elegirVerbo(Estado& e, Verbo v) {
    e.frase = {v, {}, false};
    e.verbo = objetosDeVerbo(v);
    e.resultado.clear();
}

void limpiar(Estado& e) {
    e.frase = {};
    e.resultado.clear();
}

bool completarFrase(Estado& e, const std::function<std::string()>& nombre) {
    if (!fraseAbierta(e))
        return false;
    std::string n = nombre();
    if (n.empty())
        return false;
    e.verbo = sumar(e.verbo, -1);
    e.frase.cosas.push_back(std::move(n));
    agregarCon(e);
    return e.verbo < 1;
}

// "con" joins the two things of "Usar" once the first is chosen, unless the thing just chosen
// ended the sentence by itself.
void agregarCon(Estado& e) {
    if (e.frase.verbo == Verbo::Usar && e.permitirCon != 0 && !e.frase.con)
        e.frase.con = true;
    e.permitirCon = Verdadero;
}

void terminarFrase(Estado& e) {
    e.permitirCon = Falso;
    e.verbo = 0;
}

std::string claveDeFrase(const Frase& f) {
    if (!f.verbo)
        return {};
    std::string clave(verbosDelGuion[static_cast<std::size_t>(*f.verbo)]);
    for (std::size_t i = 0; i < f.cosas.size(); ++i) {
        clave += mayusculas(f.cosas[i]);
        if (i == 0 && f.con)
            clave += " CON ";
    }
    return clave;
}

std::string buscarZona(Estado& e, std::span<const Zona> zonas, float x, float y, bool alPulsar) {
    const Zona* z = zonaEn(zonas, x, y);
    if (z && alPulsar) {
        // Every hotspot under the point that ends the sentence does so, not only the one named.
        for (const Zona& o : zonas)
            if (o.terminaFrase && o.contiene(x, y))
                terminarFrase(e);
    }
    return z ? std::string(z->nombre) : std::string();
}

} // namespace brunzo
