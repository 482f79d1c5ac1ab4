# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 Brunzo Producciones
# The English catalogue goes inside the rules: msgfmt compiles po/en.po at build time and its
# bytes become a C++ source of the core library, which links no Qt and reads no files.

find_program(BRUNZO_MSGFMT msgfmt REQUIRED) # Debian: gettext

# brunzo_catalogo(target funcion po [msgfmt options...]): compiles `po` and adds to `target` a
# source that defines std::span<const unsigned char> brunzo::idioma::funcion() over its bytes.
function(brunzo_catalogo target funcion po)
  get_filename_component(nombre ${po} NAME_WE)
  set(dir ${CMAKE_CURRENT_BINARY_DIR}/idioma)
  set(mo ${dir}/${funcion}.mo)
  set(cpp ${dir}/${funcion}.cpp)
  add_custom_command(
    OUTPUT ${mo}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${dir}
    COMMAND ${BRUNZO_MSGFMT} --check ${ARGN} -o ${mo} ${po}
    DEPENDS ${po}
    COMMENT "Compiling the catalogue ${nombre}.po"
    VERBATIM)
  add_custom_command(
    OUTPUT ${cpp}
    COMMAND ${CMAKE_COMMAND} -DENTRADA=${mo} -DSALIDA=${cpp} -DFUNCION=${funcion}
            -P ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/Incrustar.cmake
    DEPENDS ${mo} ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/Incrustar.cmake
    COMMENT "Building the catalogue ${nombre}.mo into the rules"
    VERBATIM)
  target_sources(${target} PRIVATE ${cpp})
endfunction()
