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
# some font, so a missing font shows as another file name. Their licences and copyright lines
# are in paquete/copyright.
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
endfunction()

# The tool that copies a font under a family name of the game's own (renombrar_fuente.cpp).
add_executable(renombrar_fuente ${CMAKE_CURRENT_LIST_DIR}/renombrar_fuente.cpp)
set_target_properties(renombrar_fuente PROPERTIES AUTOMOC OFF AUTOUIC OFF AUTORCC OFF)

# brunzo_fuente_propia(<var> <font file> <family> <file name>)
# Sets <var> to a copy of <font file>, named <file name> in the build folder, whose family is
# <family>. The game asks only for these families, which no system has, so what it draws is
# always the embedded faces. The build checks with fontconfig that the copy reads as <family>.
function(brunzo_fuente_propia var fuente familia archivo)
  set(copia ${CMAKE_BINARY_DIR}/fuentes/${archivo})
  add_custom_command(OUTPUT ${copia}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/fuentes
    COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0
      $<TARGET_FILE:renombrar_fuente> ${fuente} ${copia}.tmp ${familia}
    COMMAND ${CMAKE_COMMAND} -DFUENTE=${copia}.tmp -DFAMILIA=${familia} -DFC_SCAN=${BRUNZO_FC_SCAN}
      -P ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/ComprobarFuente.cmake
    COMMAND ${CMAKE_COMMAND} -E rename ${copia}.tmp ${copia}
    DEPENDS renombrar_fuente ${fuente} ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/ComprobarFuente.cmake
    COMMENT "Embedding ${archivo} as the family ${familia}"
    VERBATIM)
  set(${var} ${copia} PARENT_SCOPE)
endfunction()

find_program(BRUNZO_FC_SCAN fc-scan)
if(NOT BRUNZO_FC_SCAN)
  message(FATAL_ERROR "fc-scan is missing: install the Debian package fontconfig.")
endif()
