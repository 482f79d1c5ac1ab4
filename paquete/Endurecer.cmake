# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 Brunzo Producciones
#
# Hardening, as Debian builds its packages: the flags dpkg-buildflags gives with every hardening
# feature on (fortified functions, the stack protector, format checks, full RELRO with immediate
# binding), and a position-independent executable. Only the hardening flags are taken: the
# optimisation and debug flags stay the build type's. Included before any target is made, so
# every object of the game, its tests and its tools is built the same way.

# What Debian 12's dpkg-buildflags gives with hardening=+all, for a system without dpkg-dev.
set(BRUNZO_ENDURECER_CPPFLAGS "-D_FORTIFY_SOURCE=2")
set(BRUNZO_ENDURECER_CXXFLAGS "-fstack-protector-strong -Wformat -Werror=format-security")
set(BRUNZO_ENDURECER_LDFLAGS "-Wl,-z,relro -Wl,-z,now")
find_program(BRUNZO_DPKG_BUILDFLAGS dpkg-buildflags)
if(BRUNZO_DPKG_BUILDFLAGS)
  foreach(variable CPPFLAGS CXXFLAGS LDFLAGS)
    execute_process(
      COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
              ${BRUNZO_DPKG_BUILDFLAGS} --get ${variable}
      OUTPUT_VARIABLE BRUNZO_ENDURECER_${variable}
      OUTPUT_STRIP_TRAILING_WHITESPACE
      COMMAND_ERROR_IS_FATAL ANY)
  endforeach()
endif()

# Keeps the flags of `texto` that match `patron`, as a list.
function(brunzo_flags_que salida texto patron)
  separate_arguments(todas UNIX_COMMAND "${texto}")
  list(FILTER todas INCLUDE REGEX "${patron}")
  set(${salida} ${todas} PARENT_SCOPE)
endfunction()

brunzo_flags_que(fortificar "${BRUNZO_ENDURECER_CPPFLAGS}" "^-D_FORTIFY_SOURCE=")
brunzo_flags_que(proteger "${BRUNZO_ENDURECER_CXXFLAGS}"
  "^-(fstack-protector.*|fstack-clash-protection|fcf-protection.*|mbranch-protection=.*|Wformat.*|Werror=format-security)$")
brunzo_flags_que(enlazar "${BRUNZO_ENDURECER_LDFLAGS}" "^-Wl,-z,(relro|now)$")

# Fortified functions need the optimiser, and glibc warns about them without it (a Debug build,
# the sanitizers' one): only where the build optimises.
foreach(flag ${fortificar})
  add_compile_options($<$<NOT:$<CONFIG:Debug>>:${flag}>)
endforeach()
add_compile_options(${proteger})
add_link_options(${enlazar})

# A position-independent executable, even with a compiler that does not make one by default.
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
include(CheckPIESupported)
check_pie_supported()
