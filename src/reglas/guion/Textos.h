// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Brunzo Producciones
#pragma once
// Every word the player reads that is not a line of a scene: the verbs and the sentence line, the
// refusals, the first item, the windows' captions, names and descriptions, the premise and the
// ending. The scene lines live in the Guion*.cpp tables, the names of the hotspots in
// Escenas.cpp and of the characters in Personajes.cpp.
#include "estado/Estado.h"
#include "guion/Nombres.h"

#include <array>
#include <string>
#include <string_view>

namespace brunzo::textos {

// What each verb writes into the sentence line, and its button's caption.
inline constexpr std::array<std::string_view, 5> prefijos{"Mirar ", "Coger ", "Usar ", "Ir a ",
                                                          "Hablar con "};
inline constexpr std::array<std::string_view, 5> botonesDeVerbo{"Mirar", "Coger", "Usar", "Ir a",
                                                                "Hablar"};
// What the verbs' buttons are to an assistive tool.
inline constexpr std::array<std::string_view, 5> verbosAccesibles{"Mirar", "Coger", "Usar", "Ir a",
                                                                  "Hablar con"};
inline constexpr std::string_view con = " con ";

inline std::string_view prefijo(Verbo v) { return prefijos[static_cast<std::size_t>(v)]; }

// The sentence line as it shows a sentence: "Usar Vaso con Chucho Asqueroso". Each of its words
// (the verb's, the names, " con ") goes through `palabra` first, to show it in another language.
inline std::string textoFrase(const Frase& f,
                              std::string_view (*palabra)(std::string_view) = nullptr) {
    if (!f.verbo)
        return {};
    const auto decir = [palabra](std::string_view p) { return palabra ? palabra(p) : p; };
    std::string r(decir(prefijo(*f.verbo)));
    for (std::size_t i = 0; i < f.cosas.size(); ++i) {
        r += decir(f.cosas[i]);
        if (i == 0 && f.con)
            r += decir(con);
    }
    return r;
}

// One of these answers a sentence that no entry of the script knows.
inline constexpr std::array<std::string_view, 5> negativas{
    "Eso no vale.",
    "Vaya idea más tonta.",
    "Esa clase de chorradas no sirven",
    "No pienso hacer esa clase de chorradas.",
    "Esas ideas no conducen a ningún sitio.",
};

// What the protagonist carries when the game starts.
inline constexpr std::string_view primerObjeto = "5 Centimos";

// Taking an item that is already carried.
inline constexpr std::string_view yaLoTengo = "Mejor no.";

// What the dog does while it shows its second pose, for those who cannot see it.
inline constexpr std::string_view perroMeando = "Está meando";

// --- the title window ---
inline constexpr std::string_view tituloPrimero = "El Tío Brunzo";
inline constexpr std::string_view rotuloPrimero = "\" EL TÍO BRUNZO \"";
inline constexpr std::string_view portada = "Portada";
inline constexpr std::string_view jugar = "Jugar";
inline constexpr std::string_view historia = "Historia";
inline constexpr std::string_view salir = "Salir";
inline constexpr std::string_view textoHistoria =
    "Eres un vagabundo sin un céntimo en el bolsillo y te acabas de cagar encima. Ahora el culo "
    "te pica como si te hubieras sentado en un hormiguero. Para acabar con este sufrimiento "
    "tendrás que reunir, como sea, el dinero para unos calzoncillos nuevos. ¿Estás preparado "
    "para la aventura?.";

// --- the game window ---
inline constexpr std::string_view tituloJuego = "El tío Brunzo";
inline constexpr std::string_view escena = "Escena"; // the scene area before it shows a place
inline constexpr std::string_view bajoElRaton = "Lo que hay bajo el ratón";
inline constexpr std::string_view frase = "Frase";
inline constexpr std::string_view creditos =
    "Guion, dibujos y pedos: Brunzo Producciones, con muy poca higiene.";
inline constexpr std::string_view web = "www.tiobrunzo.example";
inline constexpr std::string_view rotuloJuego = "El tío Brunzo";
inline constexpr std::string_view protagonista = "Tío Brunzo";
inline constexpr std::string_view inventario = "Inventario";
inline constexpr std::string_view respuestas = "Respuestas";
inline constexpr std::string_view limpiarBoton = "Limpiar";
inline constexpr std::string_view menu = "Menú";
// What a key does, told to an assistive tool; %1 is the key.
inline constexpr std::string_view tecla = "Tecla %1";
inline constexpr std::string_view teclasLimpiar = "Tecla Retroceso o Supr";
// Told for each item that enters the inventory; %1 is its name.
inline constexpr std::string_view nuevoEnInventario = "Nuevo en el inventario: %1";
// Told when the sound is turned off or on, in any window.
inline constexpr std::string_view sonidoApagado = "Sonido apagado";
inline constexpr std::string_view sonidoEncendido = "Sonido encendido";
// The hidden status bar whose notices a screen reader speaks as they come.
inline constexpr std::string_view avisos = "Avisos";

// --- the end window ---
inline constexpr std::string_view tituloFin = "Fin del Juego";
inline constexpr std::string_view figuraFin = "El Tío Brunzo";
inline constexpr std::string_view enhorabuena = "¡Enhorabuena!. Te has pasado el juego";
inline constexpr std::string_view rotuloFin = "FIN";
inline constexpr std::string_view fin = "Fin";
inline constexpr std::string_view finAccesible = "Fin del juego";
// The ending; %1 is the brand of the underpants.
inline constexpr std::string_view finalDelJuego =
    "Has reunido los 30 euros y te has comprado unos calzoncillos de peluche marca %1. Ahora el "
    "Tío Brunzo puede tirarse pedos en paz sin que su culo sufra con los viejos calzoncillos "
    "cagados (vaya chorrada de final, ¿no?).";
inline std::string textoFinal() {
    constexpr std::size_t marca = finalDelJuego.find("%1");
    return std::string(finalDelJuego.substr(0, marca)) + nombres::calzoncillosPeluche +
           std::string(finalDelJuego.substr(marca + 2));
}

} // namespace brunzo::textos
