// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Brunzo Producciones
#pragma once
// Every word the player reads that is not a line of a scene: the verbs and the sentence line, the
// refusals, the first item, the windows' captions, names and descriptions, the premise and the
// ending. The scene lines live in the Guion*.cpp tables, the names of the hotspots in
// Escenas.cpp and of the characters in Personajes.cpp.
#include "estado/Estado.h"
#include "guion/Nombres.h"
#include "idioma/Marca.h"

#include <array>
#include <string>
#include <string_view>

namespace brunzo::textos {

// What each verb writes into the sentence line, and its button's caption.
inline constexpr std::array<std::string_view, 5> prefijos{N_("Mirar "), N_("Coger "), N_("Usar "),
                                                          N_("Ir a "), N_("Hablar con ")};
inline constexpr std::array<std::string_view, 5> botonesDeVerbo{
    N_("Mirar"), N_("Coger"), N_("Usar"), N_("Ir a"), N_("Hablar")};
// What the verbs' buttons are to an assistive tool.
inline constexpr std::array<std::string_view, 5> verbosAccesibles{
    N_("Mirar"), N_("Coger"), N_("Usar"), N_("Ir a"), N_("Hablar con")};
inline constexpr std::string_view con = N_(" con ");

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
    N_("Eso no vale."),
    N_("Vaya idea más tonta."),
    N_("Esa clase de chorradas no sirven"),
    N_("No pienso hacer esa clase de chorradas."),
    N_("Esas ideas no conducen a ningún sitio."),
};

// What the protagonist carries when the game starts.
inline constexpr std::string_view primerObjeto = N_("5 Centimos");

// Taking an item that is already carried.
inline constexpr std::string_view yaLoTengo = N_("Mejor no.");

// What the dog does while it shows its second pose, for those who cannot see it.
inline constexpr std::string_view perroMeando = N_("Está meando");

// --- the title window ---
inline constexpr std::string_view tituloPrimero = N_("El Tío Brunzo");
inline constexpr std::string_view rotuloPrimero = N_("\" EL TÍO BRUNZO \"");
inline constexpr std::string_view portada = N_("Portada");
inline constexpr std::string_view jugar = N_("Jugar");
inline constexpr std::string_view historia = N_("Historia");
inline constexpr std::string_view salir = N_("Salir");
inline constexpr std::string_view textoHistoria =
    N_("Eres un vagabundo sin un céntimo en el bolsillo y te acabas de cagar encima. Ahora el culo "
       "te pica como si te hubieras sentado en un hormiguero. Para acabar con este sufrimiento "
       "tendrás que reunir, como sea, el dinero para unos calzoncillos nuevos. ¿Estás preparado "
       "para la aventura?.");

// --- the game window ---
inline constexpr std::string_view tituloJuego = N_("El tío Brunzo");
inline constexpr std::string_view escena = N_("Escena"); // the scene area before it shows a place
inline constexpr std::string_view bajoElRaton = N_("Lo que hay bajo el ratón");
inline constexpr std::string_view frase = N_("Frase");
inline constexpr std::string_view creditos =
    N_("Guion, dibujos y pedos: Brunzo Producciones, con muy poca higiene.");
inline constexpr std::string_view web = N_("www.tiobrunzo.example");
inline constexpr std::string_view rotuloJuego = N_("El tío Brunzo");
inline constexpr std::string_view protagonista = N_("Tío Brunzo");
inline constexpr std::string_view inventario = N_("Inventario");
inline constexpr std::string_view respuestas = N_("Respuestas");
inline constexpr std::string_view limpiarBoton = N_("Limpiar");
inline constexpr std::string_view menu = N_("Menú");
// What a key does, told to an assistive tool; %1 is the key.
inline constexpr std::string_view tecla = N_("Tecla %1");
inline constexpr std::string_view teclasLimpiar = N_("Tecla Retroceso o Supr");
// Told for each item that enters the inventory; %1 is its name.
inline constexpr std::string_view nuevoEnInventario = N_("Nuevo en el inventario: %1");
// Told when the sound is turned off or on, in any window.
inline constexpr std::string_view sonidoApagado = N_("Sonido apagado");
inline constexpr std::string_view sonidoEncendido = N_("Sonido encendido");
inline constexpr std::string_view volumen = N_("Volumen: %1"); // %1: 0 to 100
// On stderr, when the windows cannot do what they should; what went wrong follows in brackets.
inline constexpr std::string_view dibujoSinMemoria =
    N_("un dibujo no cabe en la memoria; su sitio se queda liso");
inline constexpr std::string_view letraSinCargar = N_("una letra del juego no se ha cargado");
// The hidden status bar whose notices a screen reader speaks as they come.
inline constexpr std::string_view avisos = N_("Avisos");

// --- what a screen reader is told beyond what the windows show ---
// Arriving somewhere: the place, then its things left to right; %1 the place, %2 the things.
inline constexpr std::string_view lugarYCosas = N_("%1: %2");
inline constexpr std::string_view salidaA = N_("salida %1");        // a thing that leads away
inline constexpr std::string_view personajeLlamado = N_("personaje %1"); // a person (or the dog)
// A thing that does something: %1 the thing, %2 what it does.
inline constexpr std::string_view cosaHaciendo = N_("%1, %2");
// The dog stops peeing while the keyboard cursor is on it.
inline constexpr std::string_view perroYaNoMea = N_("ya no mea");
// Where the keyboard cursor stands among the scene's things: "2 de 4".
inline constexpr std::string_view posicion = N_("%1 de %2");
inline constexpr std::string_view nadaMasIzquierda = N_("No hay nada más a la izquierda");
inline constexpr std::string_view nadaMasDerecha = N_("No hay nada más a la derecha");
// A thing pressed with no sentence open: he only walks there.
inline constexpr std::string_view vaHacia = N_("El Tío Brunzo va hacia %1");
inline constexpr std::string_view fraseBorrada = N_("Frase borrada");
// Told for each item that leaves the inventory; %1 is its name.
inline constexpr std::string_view fueraDelInventario = N_("Ya no lo tienes: %1");
// The key that says it all again: what he carries and the sentence pending.
inline constexpr std::string_view lleva = N_("Lleva: %1");
inline constexpr std::string_view noLlevaNada = N_("No lleva nada");
inline constexpr std::string_view fraseAhora = N_("Frase: %1");
inline constexpr std::string_view sinFrase = N_("Sin frase");
// The key that says the last reply again, when there is none.
inline constexpr std::string_view sinRespuesta = N_("Todavía no ha dicho nada");

// --- the end window ---
inline constexpr std::string_view tituloFin = N_("Fin del Juego");
inline constexpr std::string_view figuraFin = N_("El Tío Brunzo");
inline constexpr std::string_view enhorabuena = N_("¡Enhorabuena!. Te has pasado el juego");
inline constexpr std::string_view rotuloFin = N_("FIN");
inline constexpr std::string_view fin = N_("Fin");
inline constexpr std::string_view finAccesible = N_("Fin del juego");
// The ending; %1 is the brand of the underpants.
inline constexpr std::string_view finalDelJuego =
    N_("Has reunido los 30 euros y te has comprado unos calzoncillos de peluche marca %1. Ahora el "
       "Tío Brunzo puede tirarse pedos en paz sin que su culo sufra con los viejos calzoncillos "
       "cagados (vaya chorrada de final, ¿no?).");
inline std::string textoFinal() {
    constexpr std::size_t marca = finalDelJuego.find("%1");
    return std::string(finalDelJuego.substr(0, marca)) + nombres::calzoncillosPeluche +
           std::string(finalDelJuego.substr(marca + 2));
}

} // namespace brunzo::textos
