#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 Brunzo Producciones
#
# The Debian package: made from the build, unpacked, and checked that lintian finds nothing to
# say, that the game is built with the hardening flags dpkg-buildflags gives and shows it, that it
# holds the game, its menu entry, its icons, its software-centre entry, its manuals, changelog
# and copyright, that it depends on the libraries the executable links, that it is not made at
# all when those cannot be read, and that the unpacked game answers its command line, with or
# without a display, and says in one line that it has none to open its windows on.
#   paquete.sh <build folder> <version> <id>
set -euo pipefail
build=$1 version=$2 id=$3
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fallo() { echo "FAIL: $*" >&2; exit 1; }
# Without it Qt warns on standard error, where the game's own messages are checked.
export XDG_RUNTIME_DIR=$tmp/xdg
mkdir -m 700 "$XDG_RUNTIME_DIR"

# Without dpkg-shlibdeps on PATH the package would have no Depends at all: cpack must refuse,
# naming the tool and the Debian package that has it.
mkdir "$tmp/sin"
if env PATH="$tmp/sin" "${CPACK:-cpack}" --config "$build/CPackConfig.cmake" -G DEB -B "$tmp/sin" \
        >"$tmp/sin.log" 2>&1; then
    fallo "cpack made a package without dpkg-shlibdeps: $(ls "$tmp/sin")"
fi
grep -q "dpkg-shlibdeps is missing" "$tmp/sin.log" && grep -q "dpkg-dev" "$tmp/sin.log" \
    || fallo "cpack without dpkg-shlibdeps said: $(cat "$tmp/sin.log")"
[ -z "$(find "$tmp/sin" -name '*.deb')" ] || fallo "a .deb was left without dpkg-shlibdeps"

if ! "${CPACK:-cpack}" --config "$build/CPackConfig.cmake" -G DEB -B "$tmp/cpack" >"$tmp/cpack.log" 2>&1; then
    cat "$tmp/cpack.log" >&2
    fallo "cpack -G DEB"
fi
deb=$tmp/cpack/brunzo_${version}_$(dpkg --print-architecture).deb
[ -f "$deb" ] || fallo "no $(basename "$deb"); cpack made: $(ls "$tmp/cpack")"

# Every tag lintian knows: experimental (-E), informational (-I), down to the pedantic ones; an
# override that is not used any more is a tag too. What the package means to be so is in its
# overrides, each with its reason. (As root lintian warns on stderr.)
lintian -E -I -L +pedantic "$deb" >"$tmp/lintian.log" 2>"$tmp/lintian.err" \
    || fallo "lintian failed: $(cat "$tmp/lintian.log" "$tmp/lintian.err")"
# Fortified functions need the optimiser: the sanitizers' build, which is not optimised and is
# never shipped, goes without them, and there (only there) that tag is expected.
sinFortificar=${BRUNZO_SIN_FORTIFICAR:-0}
if [ "$sinFortificar" = 1 ]; then
    grep -v ": hardening-no-fortify-functions " "$tmp/lintian.log" >"$tmp/lintian.resto" || true
    mv "$tmp/lintian.resto" "$tmp/lintian.log"
fi
[ ! -s "$tmp/lintian.log" ] || fallo "lintian: $(cat "$tmp/lintian.log")"

# Built with the hardening flags Debian's own packages get (lintian above checks them too): each
# one dpkg-buildflags gives with every hardening feature on is in the game's compile and link
# lines, and the program shows them: a position-independent executable, RELRO with immediate
# binding, the stack protector and fortified functions.
if [ -f "$build/build.ninja" ]; then
    ninja -C "$build" -t commands brunzo >"$tmp/ordenes" || fallo "ninja -t commands brunzo"
    for variable in CPPFLAGS CXXFLAGS LDFLAGS; do
        for flag in $(DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --get $variable); do
            case $flag in
                -D_FORTIFY_SOURCE=*)
                    [ "$sinFortificar" = 1 ] || grep -qF -- "$flag" "$tmp/ordenes" \
                        || fallo "the game is built without $flag" ;;
                -fstack-protector*|-fstack-clash-protection|-fcf-protection*|\
                -Wformat*|-Werror=format-security|-Wl,-z,relro|-Wl,-z,now)
                    grep -qF -- "$flag" "$tmp/ordenes" || fallo "the game is built without $flag" ;;
            esac
        done
    done
fi

campo() { dpkg-deb --field "$deb" "$1"; }
[ "$(campo Package)" = brunzo ] || fallo "Package: $(campo Package)"
[ "$(campo Version)" = "$version" ] || fallo "Version: $(campo Version)"
[ "$(campo Section)" = games ] || fallo "Section: $(campo Section)"
[ -n "$(campo Maintainer)" ] || fallo "no Maintainer"
[ "$(campo Description | wc -l)" -gt 4 ] || fallo "a short Description: $(campo Description)"
[ -n "$(campo Depends)" ] || fallo "Depends is empty"
# Read from the executable by dpkg-shlibdeps, not written by hand.
for biblioteca in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6 libqt6svg6 libvorbisfile3; do
    campo Depends | grep -qE "(^|, )${biblioteca//+/\\+}( |,|$)" || fallo "Depends lacks $biblioteca: $(campo Depends)"
done

# SDL, loaded only once a window shows, is what makes the sound: recommended, not required.
[ "$(campo Recommends)" = libsdl2-2.0-0 ] || fallo "Recommends: $(campo Recommends)"

dpkg-deb -x "$deb" "$tmp/raiz"
[ "$(ls "$tmp/raiz")" = usr ] || fallo "files outside /usr: $(ls "$tmp/raiz")"
usr=$tmp/raiz/usr
for archivo in games/brunzo \
               share/applications/$id.desktop \
               share/metainfo/$id.metainfo.xml \
               share/icons/hicolor/scalable/apps/$id.svg \
               share/man/man6/brunzo.6.gz \
               share/man/es/man6/brunzo.6.gz \
               share/doc/brunzo/changelog.gz \
               share/doc/brunzo/copyright \
               share/lintian/overrides/brunzo; do
    [ -f "$usr/$archivo" ] || fallo "missing /usr/$archivo"
done
[ -x "$usr/games/brunzo" ] || fallo "/usr/games/brunzo is not executable"
programa=$usr/games/brunzo
readelf -hW "$programa" | grep -q "Type: *DYN" || fallo "the game is not a position-independent executable"
readelf -dW "$programa" | grep -q "(FLAGS_1).*NOW.*PIE\|(FLAGS_1).*PIE.*NOW" \
    || fallo "the game is not bound at start: $(readelf -dW "$programa" | grep FLAGS)"
readelf -lW "$programa" | grep -q "GNU_RELRO" || fallo "the game has no RELRO segment"
readelf --dyn-syms -W "$programa" >"$tmp/simbolos"
grep -q " __stack_chk_fail" "$tmp/simbolos" || fallo "the game has no stack protector"
[ "$sinFortificar" = 1 ] || grep -qE " __[a-z0-9_]+_chk(@|$)" "$tmp/simbolos" \
    || fallo "the game calls no fortified function"

# The PNG icons, each of the size its folder says (width and height are bytes 16 to 23).
for lado in 32 48 64 128 256; do
    png=$usr/share/icons/hicolor/${lado}x$lado/apps/$id.png
    [ -f "$png" ] || fallo "missing icon ${lado}x$lado"
    read -r -a b < <(od -An -tu1 -j16 -N8 "$png")
    ancho=$(( (b[0] << 24) | (b[1] << 16) | (b[2] << 8) | b[3] ))
    alto=$(( (b[4] << 24) | (b[5] << 16) | (b[6] << 8) | b[7] ))
    [ "$ancho" -eq "$lado" ] && [ "$alto" -eq "$lado" ] || fallo "icon ${lado}x$lado is ${ancho}x$alto"
done

# The copyright file in Debian's machine-readable form: the game under the GPL, and each embedded
# font with its copyright and the full text of its licence, the SIL Open Font License.
copyright=$usr/share/doc/brunzo/copyright
head -n 1 "$copyright" | grep -q "^Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/" \
    || fallo "the copyright file is not in Debian's format"
for texto in "^License: GPL-3+$" "^License: OFL-1.1$" "Liberation Sans" "Red Hat" "Inter Black Italic" \
             "The Inter Project Authors" "SIL OPEN FONT LICENSE Version 1.1" "common-licenses/GPL-3"; do
    grep -q "$texto" "$copyright" || fallo "the copyright file lacks \"$texto\""
done
# The changelog of the package names this version.
zcat "$usr/share/doc/brunzo/changelog.gz" | head -n 1 | grep -q "^brunzo ($version) " \
    || fallo "changelog: $(zcat "$usr/share/doc/brunzo/changelog.gz" | head -n 1)"

# The unpacked game answers --version and stops; `timeout` catches a game that starts instead.
# The GNU form: name and version, then the copyright, licence and warranty lines.
juego=$usr/games/brunzo
salida=$(QT_QPA_PLATFORM=offscreen timeout 30 "$juego" --version) || fallo "--version failed"
[ "$(head -n 1 <<<"$salida")" = "brunzo $version" ] || fallo "--version printed: $salida"
[ "$(wc -l <<<"$salida")" -eq 5 ] && grep -q "^Copyright (C) 20[0-9][0-9] " <<<"$salida" \
    && grep -q "GPLv3+" <<<"$salida" && grep -q "GARANTÍA" <<<"$salida" \
    || fallo "--version is not in the GNU form: $salida"
version_entera=$salida
# Where there is no display at all, as in a text console.
salida=$(env -u QT_QPA_PLATFORM -u DISPLAY -u WAYLAND_DISPLAY timeout 30 "$juego" --version) \
    || fallo "--version without a display failed"
[ "$salida" = "$version_entera" ] || fallo "without a display, --version printed: $salida"
# Qt's own options are taken out before the game reads the rest.
salida=$(env -u QT_QPA_PLATFORM timeout 30 "$juego" -platform offscreen -style fusion --version) \
    || fallo "-platform offscreen -style fusion --version failed"
[ "$salida" = "$version_entera" ] || fallo "with Qt options, --version printed: $salida"
# A wrong line: one line on standard error naming what is wrong as typed, nothing else, status 2,
# no game; with a display and without one, where it must not even look for one.
for linea in "--nada|«--nada»" "-x|«-x»" "--escala 9|«9»" "--escala|«--escala»"; do
    opciones=${linea%%|*} nombrada=${linea#*|}
    for pantalla in offscreen ninguna; do
        estado=0
        if [ $pantalla = offscreen ]; then
            # shellcheck disable=SC2086 # the options are words
            QT_QPA_PLATFORM=offscreen timeout 30 "$juego" $opciones >"$tmp/salida" 2>"$tmp/errores" || estado=$?
        else
            # shellcheck disable=SC2086
            env -u QT_QPA_PLATFORM -u DISPLAY -u WAYLAND_DISPLAY timeout 30 "$juego" $opciones \
                >"$tmp/salida" 2>"$tmp/errores" || estado=$?
        fi
        cuando="$opciones ($pantalla)"
        [ "$estado" -eq 2 ] || fallo "$cuando ended with status $estado: $(cat "$tmp/errores")"
        [ ! -s "$tmp/salida" ] || fallo "$cuando printed on standard output: $(cat "$tmp/salida")"
        [ "$(wc -l <"$tmp/errores")" -eq 1 ] || fallo "$cuando did not print one line: $(cat "$tmp/errores")"
        grep -qF -- "$nombrada" "$tmp/errores" && grep -q -- "--help" "$tmp/errores" \
            || fallo "$cuando printed: $(cat "$tmp/errores")"
    done
done
# Nowhere to open a window (no display, or a platform whose plugin is not installed): one line
# on standard error, nothing else, status 1, and no abort.
for caso in "DISPLAY=|DISPLAY" "QT_QPA_PLATFORM=ningunaparte|ningunaparte"; do
    variable=${caso%%|*} nombrada=${caso#*|}
    estado=0
    env -u QT_QPA_PLATFORM -u DISPLAY -u WAYLAND_DISPLAY -u XDG_SESSION_TYPE "$variable" \
        timeout 30 "$juego" >"$tmp/salida" 2>"$tmp/errores" || estado=$?
    [ "$estado" -eq 1 ] || fallo "with $variable the game ended with status $estado: $(cat "$tmp/errores")"
    [ ! -s "$tmp/salida" ] || fallo "with $variable the game printed: $(cat "$tmp/salida")"
    [ "$(wc -l <"$tmp/errores")" -eq 1 ] && grep -qF -- "$nombrada" "$tmp/errores" \
        || fallo "with $variable the game said: $(cat "$tmp/errores")"
done
echo "$(basename "$deb"): $(campo Depends)"
