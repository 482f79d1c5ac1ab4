// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Brunzo Producciones
#pragma once
// The one list of the program's keys and of the mouse's steps, as the player reads them: --help
// prints it after the options, and the box that F1 opens in every window shows it. The README and
// the manual pages list the same keys, one entry each; a test holds them to this table.
#include "idioma/Marca.h"

#include <array>
#include <string>
#include <string_view>

namespace brunzo::textos::teclas {

struct Fila {
    std::string_view teclas; // as the keyboard names them, in the game's language
    std::string_view que;    // what they do
};

// clang-format off
inline constexpr std::array<Fila, 15> filas{{
    {N_("M, C, H, U, I"), N_("eligen el verbo: Mirar, Coger, Hablar, Usar, Ir a")},
    {N_("Retroceso, Supr"), N_("limpian la frase")},
    {N_("Tab, flechas, Inicio, Fin"), N_("van de cosa en cosa por la escena, o de objeto en objeto por el inventario sin elegirlo")},
    {N_("Intro, Espacio"), N_("usan la cosa de la escena, o eligen el objeto del inventario")},
    {N_("N (pulsada)"), N_("enseña los nombres de todo lo de la escena")},
    {N_("F2"), N_("da una pista; otra vez, una más clara, y luego la solución")},
    {N_("R"), N_("repite la última respuesta")},
    {N_("D"), N_("dice dónde está, qué hay, qué lleva y la frase a medias")},
    {N_("S"), N_("apaga o enciende el sonido")},
    {N_("'+', '-'"), N_("suben o bajan el volumen")},
    {N_("Ctrl + '+', Ctrl + '-', Ctrl + '0'"), N_("agrandan, achican o dejan en su tamaño el juego")},
    {N_("F11, Alt + Intro"), N_("pantalla completa, o vuelta a la ventana")},
    {N_("Esc"), N_("deja la pantalla completa")},
    {N_("F1"), N_("muestra estas teclas")},
    {N_("Ctrl + Q"), N_("sale del juego")},
}};

inline constexpr std::string_view tituloTeclas = N_("Teclas:");
inline constexpr std::string_view tituloRaton = N_("Con el ratón:");
inline constexpr std::array<std::string_view, 4> pasosDelRaton{
    N_("Pincha un verbo: Mirar, Coger, Hablar, Usar o Ir a."),
    N_("Pincha una cosa o una persona de la escena, o un objeto del inventario."),
    N_("Con Usar, pincha después con qué se usa: «Usar Vaso con Chucho Asqueroso»."),
    N_("Pinchar en la escena lleva allí al Tío Brunzo."),
};
// clang-format on

// The keys as lines of text for a terminal, each translated by `palabra` first, in two columns
// as GNU programs list their options: "  Ctrl + Q            sale del juego". Keys too wide for
// their column have what they do on the next line.
inline std::string lineas(std::string_view (*palabra)(std::string_view)) {
    constexpr std::size_t columna = 22;
    const auto largo = [](std::string_view s) { // in characters, not bytes
        std::size_t n = 0;
        for (unsigned char c : s)
            n += (c & 0xC0) != 0x80;
        return n;
    };
    std::string r;
    for (const Fila& f : filas) {
        const std::string_view t = palabra(f.teclas);
        r.append("  ").append(t);
        if (largo(t) + 2 + 2 > columna)
            r.append("\n").append(columna, ' ');
        else
            r.append(columna - 2 - largo(t), ' ');
        r.append(palabra(f.que)).append("\n");
    }
    return r;
}

} // namespace brunzo::textos::teclas
