# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 Brunzo Producciones
# The English catalogue goes inside the rules: msgfmt compiles po/en.po at build time and its
# bytes become a C++ source of the core library, which links no Qt and reads no files. The
# translators' template is made from the sources by xgettext, from the texts marked N_("...").

find_program(BRUNZO_MSGFMT msgfmt REQUIRED) # Debian: gettext
find_program(BRUNZO_XGETTEXT xgettext REQUIRED)
find_program(BRUNZO_MSGEN msgen REQUIRED)

# Adds to `target` a source that defines std::span<const unsigned char> brunzo::idioma::funcion()
# over the bytes of the compiled catalogue `mo`.
function(brunzo_incrustar target funcion mo)
  get_filename_component(nombre ${mo} NAME)
  set(cpp ${CMAKE_CURRENT_BINARY_DIR}/idioma/${funcion}.cpp)
  add_custom_command(
    OUTPUT ${cpp}
    COMMAND ${CMAKE_COMMAND} -DENTRADA=${mo} -DSALIDA=${cpp} -DFUNCION=${funcion}
            -P ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/Incrustar.cmake
    DEPENDS ${mo} ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/Incrustar.cmake
    COMMENT "Building the catalogue ${nombre} into ${target}"
    VERBATIM)
  target_sources(${target} PRIVATE ${cpp})
endfunction()

# brunzo_catalogo(target funcion po [msgfmt options...]): compiles `po` and builds it into
# `target` as funcion().
function(brunzo_catalogo target funcion po)
  get_filename_component(nombre ${po} NAME)
  set(dir ${CMAKE_CURRENT_BINARY_DIR}/idioma)
  set(mo ${dir}/${funcion}.mo)
  add_custom_command(
    OUTPUT ${mo}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${dir}
    COMMAND ${BRUNZO_MSGFMT} --check ${ARGN} -o ${mo} ${po}
    DEPENDS ${po}
    COMMENT "Compiling the catalogue ${nombre}"
    VERBATIM)
  brunzo_incrustar(${target} ${funcion} ${mo})
endfunction()

# brunzo_plantilla(pot fuentes...): the template `pot`, every text marked N_("...") in the
# sources (paths from the source folder, as its references name them), with Qt's %1 markers
# flagged. A comment that starts "Translators:" just before a mark goes in with it.
function(brunzo_plantilla pot)
  get_filename_component(dir ${pot} DIRECTORY)
  list(TRANSFORM ARGN PREPEND ${CMAKE_CURRENT_SOURCE_DIR}/ OUTPUT_VARIABLE fuentes)
  add_custom_command(
    OUTPUT ${pot}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${dir}
    COMMAND ${BRUNZO_XGETTEXT} --language=C++ --from-code=UTF-8 --keyword --keyword=N_ --qt
            --add-comments=Translators: --package-name=${PROJECT_NAME}
            --package-version=${PROJECT_VERSION} "--copyright-holder=Brunzo Producciones"
            --output=${pot} ${ARGN}
    WORKING_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}
    DEPENDS ${fuentes}
    COMMENT "Making the translators' template from the sources"
    VERBATIM)
endfunction()

# brunzo_catalogo_plantilla(target funcion pot): the template built into `target` as a catalogue
# whose every text is its own translation, so a test can ask which texts are marked.
function(brunzo_catalogo_plantilla target funcion pot)
  set(dir ${CMAKE_CURRENT_BINARY_DIR}/idioma)
  set(po ${dir}/${funcion}.po)
  set(mo ${dir}/${funcion}.mo)
  add_custom_command(
    OUTPUT ${mo}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${dir}
    COMMAND ${BRUNZO_MSGEN} --output-file=${po} ${pot}
    COMMAND ${BRUNZO_MSGFMT} --check-format -o ${mo} ${po}
    DEPENDS ${pot}
    COMMENT "Compiling the translators' template for the tests"
    VERBATIM)
  brunzo_incrustar(${target} ${funcion} ${mo})
endfunction()
