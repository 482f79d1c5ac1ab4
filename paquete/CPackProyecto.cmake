# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 Brunzo Producciones
#
# Read by cpack before it makes a package. Without dpkg-shlibdeps CPack would make the .deb all
# the same, with no Depends at all, and say nothing: the package would install and not start.
if(CPACK_GENERATOR STREQUAL "DEB")
  # Looked for on PATH only, where it finds the dpkg it runs; CPack then takes this one.
  find_program(SHLIBDEPS_EXECUTABLE dpkg-shlibdeps NO_CMAKE_PATH NO_CMAKE_SYSTEM_PATH)
  if(NOT SHLIBDEPS_EXECUTABLE)
    message(FATAL_ERROR
      "dpkg-shlibdeps is missing, so the package's dependencies cannot be read from the "
      "program: install the Debian package dpkg-dev and run cpack again.")
  endif()
endif()
