// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Brunzo Producciones
#pragma once
// The words of the command line: the help, the version and the mistakes it answers.
#include "idioma/Marca.h"

#include <string_view>

namespace brunzo::textos::ayuda {

// The first line says what the manual page's NAME line says.
inline constexpr std::string_view descripcion = N_("El Tío Brunzo, una aventura gráfica gamberra.\n"
                                                   "Sin opciones, empieza el juego.");
inline constexpr std::string_view uso = N_("Uso: %1 [OPCIÓN]...\n"); // %1: the program
inline constexpr std::string_view opciones = N_("\nOpciones:\n");
// Each option's line, as GNU programs write them: what it does, lower case, no full stop.
inline constexpr std::string_view muestraAyuda = N_("muestra esta ayuda y sale");
inline constexpr std::string_view muestraVersion = N_("muestra la versión y sale");
inline constexpr std::string_view escala =
    N_("dibuja el juego N veces más grande, de 1 a 4, con punto o coma decimal (1.5 o 1,5: al 150 %)");
inline constexpr std::string_view pantallaCompleta = N_("juega a pantalla completa");
inline constexpr std::string_view idioma =
    N_("juega en castellano o en inglés (predeterminado: el idioma del escritorio)");
inline constexpr std::string_view silencio = N_("empieza sin sonido (la tecla S lo enciende)");
inline constexpr std::string_view volumen = N_("pone el volumen en N, de 0 a 100 (predeterminado: 80)");
// The title of the box that F1 opens in every window; the keys themselves are in Teclas.h.
inline constexpr std::string_view tituloTeclas = N_("Teclas");
inline constexpr std::string_view otrasOpciones =
    N_("\nTambién valen las opciones de Qt, como -platform o -style;\n"
       "las explica la página de manual brunzo(6).\n");
inline constexpr std::string_view licencia =
    N_("\nCopyright (C) 2026 Brunzo Producciones\n"
       "Licencia GPLv3+: GNU GPL versión 3 o posterior <https://gnu.org/licenses/gpl.html>.\n"
       "Esto es software libre: puedes cambiarlo y redistribuirlo.\n"
       "No hay NINGUNA GARANTÍA, hasta donde permite la ley.\n");

// Mistakes, in the words of getopt's messages: %1 is the program, %2 what is wrong.
inline constexpr std::string_view prueba = N_("%1: %2. Prueba «%1 --help» para más información.\n");
inline constexpr std::string_view noConozco = N_("opción no reconocida «%1»");
inline constexpr std::string_view faltaValor = N_("la opción «%1» necesita un argumento");
inline constexpr std::string_view sinValor = N_("la opción «%1» no admite ningún argumento");
inline constexpr std::string_view sobra = N_("operando extra «%1»");
// A value the option does not take: %1 the value, %2 the option.
inline constexpr std::string_view noVale =
    N_("argumento «%1» no válido para «%2»: tiene que ser un número del 1 al 4");
inline constexpr std::string_view noValeIdioma =
    N_("argumento «%1» no válido para «%2»: tiene que ser es o en");
// The one line of a game that plays on without sound; the device's own words follow in brackets.
inline constexpr std::string_view sinSonido = N_("sin sonido");
inline constexpr std::string_view sinDispositivo = N_("no hay dispositivo");
inline constexpr std::string_view noValeVolumen =
    N_("argumento «%1» no válido para «%2»: tiene que ser un número entero del 0 al 100");
// No window can be opened (the program ends with status 1): %1 the platform or the display.
inline constexpr std::string_view sinPlataforma =
    N_("no se puede abrir ninguna ventana: falta la plataforma «%1» de Qt");
inline constexpr std::string_view sinPantalla = N_("no se puede abrir la pantalla «%1»");
inline constexpr std::string_view sinDisplay =
    N_("no se puede abrir ninguna ventana: DISPLAY no tiene valor");

} // namespace brunzo::textos::ayuda
