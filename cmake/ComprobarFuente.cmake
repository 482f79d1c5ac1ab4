# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 Brunzo Producciones
#
# cmake -DFUENTE=<file> -DFAMILIA=<family> -DFC_SCAN=<fc-scan> -P ComprobarFuente.cmake
# Fails unless fontconfig reads the font file as the one family FAMILIA.
execute_process(COMMAND ${FC_SCAN} --format "%{family}" ${FUENTE}
  OUTPUT_VARIABLE familias RESULT_VARIABLE resultado ERROR_VARIABLE errores)
if(NOT resultado EQUAL 0 OR NOT familias STREQUAL FAMILIA)
  message(FATAL_ERROR
    "${FUENTE}: fontconfig reads the family \"${familias}\" (${errores}), not \"${FAMILIA}\".")
endif()
