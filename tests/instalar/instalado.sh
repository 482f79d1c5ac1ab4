#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 Brunzo Producciones
#
# `cmake --install` into a temporary root: the menu entry and the software-centre entry pass
# their validators, agree with each other and with the installed files, and the manual page
# reads cleanly and documents every option of the program.
#   instalado.sh <build folder> <version> <id> <folder of the executable under the prefix>
set -euo pipefail
build=$1 version=$2 id=$3 carpeta=$4
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fallo() { echo "FAIL: $*" >&2; exit 1; }

if ! DESTDIR=$tmp/raiz "${CMAKE:-cmake}" --install "$build" --prefix /usr >"$tmp/install.log" 2>&1; then
    cat "$tmp/install.log" >&2
    fallo "cmake --install"
fi
usr=$tmp/raiz/usr
escritorio=$usr/share/applications/$id.desktop
metainfo=$usr/share/metainfo/$id.metainfo.xml
manual=$usr/share/man/man6/brunzo.6.gz

# Warnings count as failures too: the menus and software centres read these files.
salida=$(desktop-file-validate "$escritorio" 2>&1) || fallo "desktop-file-validate: $salida"
[ -z "$salida" ] || fallo "desktop-file-validate: $salida"
appstreamcli validate --no-net --no-color "$metainfo" >"$tmp/as.log" 2>&1 \
    || { cat "$tmp/as.log" >&2; fallo "appstreamcli validate"; }
appstreamcli validate-tree --no-net --no-color "$tmp/raiz" >"$tmp/arbol.log" 2>&1 \
    || { cat "$tmp/arbol.log" >&2; fallo "appstreamcli validate-tree"; }

# The menu entry starts the installed program and shows the installed icon.
programa=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$escritorio")
[ -x "$usr/$carpeta/$programa" ] || fallo "Exec=$programa, not in /usr/$carpeta"
icono=$(sed -n 's/^Icon=//p' "$escritorio")
[ -f "$usr/share/icons/hicolor/scalable/apps/$icono.svg" ] || fallo "Icon=$icono has no SVG"
# The software-centre entry launches this menu entry and lists this version as its newest.
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" \
    || fallo "the metainfo does not launch $id.desktop"
ultima=$(grep -o '<release version="[^"]*"' "$metainfo" | head -n 1 | cut -d'"' -f2)
[ "$ultima" = "$version" ] || fallo "newest release in the metainfo is $ultima, the build is $version"

# The manual page: no complaint from man or groff, and every option of --help is in it.
LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$manual" \
    >/dev/null 2>"$tmp/man.log" || fallo "man: $(cat "$tmp/man.log")"
[ ! -s "$tmp/man.log" ] || fallo "man: $(cat "$tmp/man.log")"
LC_ALL=C.UTF-8 MANWIDTH=200 man -E UTF-8 -l "$manual" 2>/dev/null >"$tmp/manual.txt"
grep -q "brunzo $version" "$tmp/manual.txt" || fallo "the manual does not say version $version"
QT_QPA_PLATFORM=offscreen timeout 30 "$usr/$carpeta/$programa" --help >"$tmp/ayuda.txt"
opciones=$(grep -oE -- '(^|[ ,])--?[a-z][a-z-]*' "$tmp/ayuda.txt" | tr -d ' ,' | sort -u)
[ -n "$opciones" ] || fallo "--help lists no options"
for opcion in $opciones; do
    grep -qF -- "$opcion" "$tmp/manual.txt" || fallo "the manual does not document $opcion"
done
