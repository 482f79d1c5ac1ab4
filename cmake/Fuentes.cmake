# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 Brunzo Producciones
#
# The fonts the game embeds, asked of fontconfig rather than looked for under Debian's paths.

find_program(BRUNZO_FC_MATCH fc-match)
if(NOT BRUNZO_FC_MATCH)
  message(FATAL_ERROR "fc-match is missing: install the Debian package fontconfig.")
endif()

# brunzo_fuente(<var> <fontconfig pattern> <file name> <Debian package>)
# Sets <var> to the file fontconfig picks for the pattern. fontconfig answers every pattern with
# some font, so a missing font shows as another file name. The copyright notice of the package
# that holds the file joins the global property BRUNZO_LICENCIAS_FUENTES as "package|notice", so
# the notice can be installed with the game.
function(brunzo_fuente var patron archivo paquete)
  execute_process(
    COMMAND ${BRUNZO_FC_MATCH} --format=%{file} "${patron}"
    OUTPUT_VARIABLE ruta
    RESULT_VARIABLE resultado
    ERROR_QUIET)
  get_filename_component(nombre "${ruta}" NAME)
  if(NOT resultado EQUAL 0 OR NOT nombre STREQUAL archivo OR NOT EXISTS "${ruta}")
    message(FATAL_ERROR
      "The font ${archivo} (fontconfig pattern \"${patron}\") is missing; fontconfig offers "
      "\"${ruta}\" instead. Install the Debian package ${paquete}.")
  endif()
  set(${var} "${ruta}" PARENT_SCOPE)

  # The package that really holds the file, when dpkg knows it; otherwise the expected one.
  set(dueno "${paquete}")
  execute_process(
    COMMAND dpkg-query -S "${ruta}"
    OUTPUT_VARIABLE linea
    RESULT_VARIABLE resultado
    ERROR_QUIET)
  if(resultado EQUAL 0 AND linea MATCHES "^([^:,]+)(:[^:]+)?: ")
    set(dueno "${CMAKE_MATCH_1}")
  endif()
  set(nota "/usr/share/doc/${dueno}/copyright")
  if(NOT EXISTS "${nota}")
    message(FATAL_ERROR
      "The licence note of the font ${archivo} (${nota}) is missing. Install the Debian package "
      "${dueno}.")
  endif()
  set_property(GLOBAL APPEND PROPERTY BRUNZO_LICENCIAS_FUENTES "${dueno}|${nota}")
endfunction()
