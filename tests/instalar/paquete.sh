#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 Brunzo Producciones
#
# The Debian package: made from the build, unpacked, and checked that it holds the game, its menu
# entry, its icons, its software-centre entry and its manual, that it depends on the libraries
# the executable links, and that the unpacked game answers its command line.
#   paquete.sh <build folder> <version> <id>
set -euo pipefail
build=$1 version=$2 id=$3
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fallo() { echo "FAIL: $*" >&2; exit 1; }
# Without it Qt warns on standard error, where the game's own messages are checked.
export XDG_RUNTIME_DIR=$tmp/xdg
mkdir -m 700 "$XDG_RUNTIME_DIR"

if ! "${CPACK:-cpack}" --config "$build/CPackConfig.cmake" -G DEB -B "$tmp/cpack" >"$tmp/cpack.log" 2>&1; then
    cat "$tmp/cpack.log" >&2
    fallo "cpack -G DEB"
fi
deb=$tmp/cpack/brunzo_${version}_$(dpkg --print-architecture).deb
[ -f "$deb" ] || fallo "no $(basename "$deb"); cpack made: $(ls "$tmp/cpack")"

campo() { dpkg-deb --field "$deb" "$1"; }
[ "$(campo Package)" = brunzo ] || fallo "Package: $(campo Package)"
[ "$(campo Version)" = "$version" ] || fallo "Version: $(campo Version)"
[ "$(campo Section)" = games ] || fallo "Section: $(campo Section)"
[ -n "$(campo Maintainer)" ] || fallo "no Maintainer"
[ "$(campo Description | wc -l)" -gt 1 ] || fallo "no long Description"
# Read from the executable by dpkg-shlibdeps, not written by hand.
for biblioteca in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6 libqt6svg6; do
    campo Depends | grep -qE "(^|, )${biblioteca//+/\\+}( |,|$)" || fallo "Depends lacks $biblioteca: $(campo Depends)"
done

dpkg-deb -x "$deb" "$tmp/raiz"
[ "$(ls "$tmp/raiz")" = usr ] || fallo "files outside /usr: $(ls "$tmp/raiz")"
usr=$tmp/raiz/usr
for archivo in games/brunzo \
               share/applications/$id.desktop \
               share/metainfo/$id.metainfo.xml \
               share/icons/hicolor/scalable/apps/$id.svg \
               share/man/man6/brunzo.6.gz \
               share/doc/brunzo/copyright \
               share/doc/brunzo/COPYING; do
    [ -f "$usr/$archivo" ] || fallo "missing /usr/$archivo"
done
[ -x "$usr/games/brunzo" ] || fallo "/usr/games/brunzo is not executable"

# The PNG icons, each of the size its folder says (width and height are bytes 16 to 23).
for lado in 32 48 64 128 256; do
    png=$usr/share/icons/hicolor/${lado}x$lado/apps/$id.png
    [ -f "$png" ] || fallo "missing icon ${lado}x$lado"
    read -r -a b < <(od -An -tu1 -j16 -N8 "$png")
    ancho=$(( (b[0] << 24) | (b[1] << 16) | (b[2] << 8) | b[3] ))
    alto=$(( (b[4] << 24) | (b[5] << 16) | (b[6] << 8) | b[7] ))
    [ "$ancho" -eq "$lado" ] && [ "$alto" -eq "$lado" ] || fallo "icon ${lado}x$lado is ${ancho}x$alto"
done

# The licence notes of the embedded fonts: Liberation's and Inter's, both under the OFL.
notas=("$usr"/share/doc/brunzo/fuentes/*.copyright)
[ "${#notas[@]}" -eq 2 ] && [ -f "${notas[0]}" ] || fallo "font licence notes: ${notas[*]}"
grep -l "Liberation" "${notas[@]}" >/dev/null || fallo "no licence note for Liberation"
grep -l "Inter" "${notas[@]}" >/dev/null || fallo "no licence note for Inter"
for nota in "${notas[@]}"; do
    grep -q "Open Font License" "$nota" || fallo "$(basename "$nota") names no Open Font License"
done

# The unpacked game answers --version and stops; `timeout` catches a game that starts instead.
juego=$usr/games/brunzo
salida=$(QT_QPA_PLATFORM=offscreen timeout 30 "$juego" --version) || fallo "--version failed"
[ "$salida" = "brunzo $version" ] || fallo "--version printed: $salida"
# Where there is no display at all, as in a text console.
salida=$(env -u QT_QPA_PLATFORM -u DISPLAY -u WAYLAND_DISPLAY timeout 30 "$juego" --version) \
    || fallo "--version without a display failed"
[ "$salida" = "brunzo $version" ] || fallo "without a display, --version printed: $salida"
# Qt's own options are taken out before the game reads the rest.
salida=$(env -u QT_QPA_PLATFORM timeout 30 "$juego" -platform offscreen -style fusion --version) \
    || fallo "-platform offscreen -style fusion --version failed"
[ "$salida" = "brunzo $version" ] || fallo "with Qt options, --version printed: $salida"
# An unknown option: one line on standard error, nothing else, a failure status, no game.
estado=0
QT_QPA_PLATFORM=offscreen timeout 30 "$juego" --nada >"$tmp/salida" 2>"$tmp/errores" || estado=$?
[ "$estado" -ne 0 ] && [ "$estado" -ne 124 ] || fallo "--nada ended with status $estado"
[ ! -s "$tmp/salida" ] || fallo "--nada printed on standard output: $(cat "$tmp/salida")"
[ "$(wc -l <"$tmp/errores")" -eq 1 ] || fallo "--nada did not print one line: $(cat "$tmp/errores")"
grep -q "nada" "$tmp/errores" && grep -q -- "--help" "$tmp/errores" \
    || fallo "--nada printed: $(cat "$tmp/errores")"
echo "$(basename "$deb"): $(campo Depends)"
