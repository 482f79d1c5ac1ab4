#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 Brunzo Producciones
#
# `cmake --install` into a temporary root: the menu entry and the software-centre entry pass
# their validators, agree with each other, with the installed files and with the real window;
# the manual pages, English and Spanish, read cleanly, document every option of the program and
# are where man looks for them; no program the build makes looks for libraries in the current
# folder; and the game leaves no process behind when it starts without a session bus.
#   instalado.sh <build folder> <version> <id> <folder of the executable under the prefix>
set -euo pipefail
build=$1 version=$2 id=$3 carpeta=$4
tmp=$(mktemp -d)
xvfb=
trap '[ -z "$xvfb" ] || kill "$xvfb" 2>/dev/null; rm -rf "$tmp"' EXIT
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

# The manual pages, English and Spanish: no complaint from man or groff, the version, every
# option of --help and the usual sections (where to report a problem among them).
QT_QPA_PLATFORM=offscreen timeout 30 "$usr/$carpeta/$programa" --help >"$tmp/ayuda.txt"
opciones=$(grep -oE -- '(^|[ ,])--?[a-z][a-z-]*' "$tmp/ayuda.txt" | tr -d ' ,' | sort -u)
[ -n "$opciones" ] || fallo "--help lists no options"
for pagina in "$manual:BUGS:SEE ALSO" "$usr/share/man/es/man6/brunzo.6.gz:FALLOS:VÉASE TAMBIÉN"; do
    IFS=: read -r pagina fallos vease <<<"$pagina"
    LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$pagina" \
        >/dev/null 2>"$tmp/man.log" || fallo "man $pagina: $(cat "$tmp/man.log")"
    [ ! -s "$tmp/man.log" ] || fallo "man $pagina: $(cat "$tmp/man.log")"
    LC_ALL=C.UTF-8 MANWIDTH=200 man -E UTF-8 -l "$pagina" 2>/dev/null >"$tmp/manual.txt"
    grep -q "brunzo $version" "$tmp/manual.txt" || fallo "$pagina does not say version $version"
    for opcion in $opciones; do
        grep -qF -- "$opcion" "$tmp/manual.txt" || fallo "$pagina does not document $opcion"
    done
    for seccion in "$fallos" "$vease"; do
        grep -q "^$seccion" "$tmp/manual.txt" || fallo "$pagina has no section $seccion"
    done
done

# Every key of the game's key tables (the README's) is an entry of its own in the keys section
# of both pages: one of the items of a .TP tag, never a word run into the paragraph before.
teclas_de() { # <page> <section>: the items of the section's entry tags, one a line
    zcat "$1" | python3 -c '
import re, shlex, sys
seccion, dentro, etiqueta = sys.argv[1], False, False
for linea in sys.stdin.read().splitlines():
    if linea.startswith(".SH"):
        dentro = linea[3:].strip().strip("\"") == seccion
    elif dentro and etiqueta:
        etiqueta = False
        macro, _, resto = linea.partition(" ")
        # .B joins its words with blanks; .BR, .RB and the like alternate fonts with none.
        # (The apostrophe stays out of shlex, which would read it as a quote.)
        palabras = shlex.split(resto.replace("\\(aq", "@AQ@").replace("\\-", "-"), posix=True)
        texto = (" " if macro == ".B" else "").join(palabras) if macro.startswith(".") else linea
        texto = texto.replace("@AQ@", "\x27")
        print("\n".join(re.sub(r"\\f[BIRP]", "", texto).split(", ")))
    elif dentro and linea.startswith(".TP"):
        etiqueta = True
' "$2"
}
while IFS='|' read -r pagina seccion teclas; do
    teclas_de "$pagina" "$seccion" >"$tmp/etiquetas"
    IFS=';' read -r -a lista <<<"$teclas"
    for tecla in "${lista[@]}"; do
        grep -qxF -- "$tecla" "$tmp/etiquetas" \
            || fallo "$pagina: \"$tecla\" is not an entry of its own in $seccion: $(paste -sd'|' "$tmp/etiquetas")"
    done
done <<EOF
$manual|KEYS|L;P;U;W;T;Backspace;Delete;Tab;Shift+Tab;arrow keys;Home;End;Enter;Space;N;F1;F2;Ctrl+Q;Ctrl+'+';Ctrl+'=';Ctrl+'-';Ctrl+'0';F11;Alt+Enter;Esc;S;'+';'=';keypad '+';'-';keypad '-'
$usr/share/man/es/man6/brunzo.6.gz|TECLAS|M;C;U;I;H;Retroceso;Supr;Tab;Mayús+Tab;flechas;Inicio;Fin;Intro;Espacio;N;F1;F2;Ctrl+Q;Ctrl+'+';Ctrl+'=';Ctrl+'-';Ctrl+'0';F11;Alt+Intro;Esc;S;'+';'=';'+' del teclado numérico;'-';'-' del teclado numérico
EOF

# man finds the English page where it looks in the C locale and in an English one, the Spanish
# page in a Spanish one. The locales are compiled here, so the machine need not have them.
mkdir "$tmp/locales"
for idioma in es_ES en_US; do
    localedef -i $idioma -f UTF-8 "$tmp/locales/$idioma.UTF-8" >"$tmp/localedef.log" 2>&1 \
        || fallo "localedef $idioma.UTF-8: $(cat "$tmp/localedef.log")"
done
for idioma in C en_US.UTF-8 es_ES.UTF-8; do
    hallada=$(LOCPATH=$tmp/locales LC_ALL=$idioma MANPATH=$usr/share/man man -w brunzo 2>&1) \
        || fallo "man -w in $idioma: $hallada"
    case $idioma in
        es*) esperada=$usr/share/man/es/man6/brunzo.6.gz ;;
        *) esperada=$usr/share/man/man6/brunzo.6.gz ;;
    esac
    [ "$hallada" = "$esperada" ] || fallo "in $idioma man finds $hallada, not $esperada"
done

# Every program the build made, and the installed game: each folder they look for libraries in
# is an absolute one. An empty entry in RUNPATH means the current folder, a relative one a folder
# under it, $ORIGIN one beside the program; Qt comes from the system.
programas=("$usr/$carpeta/$programa")
while IFS= read -r -d '' archivo; do
    [ "$(head -c 4 "$archivo" | od -An -c | tr -d ' ')" = '177ELF' ] && programas+=("$archivo")
done < <(find "$build" -path "$build/CMakeFiles" -prune -o -type f -perm -u+x -print0)
printf '%s\n' "${programas[@]}" | grep -q "^$build/brunzo$" || fallo "no $build/brunzo among the programs"
for archivo in "${programas[@]}"; do
    rutas=$(readelf -d "$archivo" | sed -n 's/.*(\(RUNPATH\|RPATH\)).*\[\(.*\)\]$/\2/p')
    [ -z "$rutas" ] && continue
    IFS=: read -r -a entradas <<<"$rutas:"
    for entrada in "${entradas[@]}"; do
        [[ $entrada == /* ]] || fallo "$archivo looks for libraries in \"$entrada\" (RUNPATH $rutas)"
    done
done

# The installed game on a private X server, with no session bus at all: its window's class is
# the menu entry's StartupWMClass, it has the 32 x 32 icon, and once the game has ended no
# process it started is left (libdbus would start a bus of its own, which outlives the game).
# Whatever the game starts inherits its environment, so a mark in it finds them all.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$tmp/pantalla" 2>"$tmp/xvfb.log" &
xvfb=$!
for _ in $(seq 100); do [ -s "$tmp/pantalla" ] && break; sleep 0.1; done
[ -s "$tmp/pantalla" ] || fallo "Xvfb did not start: $(cat "$tmp/xvfb.log")"
export DISPLAY=:$(cat "$tmp/pantalla")
mkdir -m 700 "$tmp/xdg"
marca=BRUNZO_PRUEBA_$$_$RANDOM
env -u DBUS_SESSION_BUS_ADDRESS -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$tmp/xdg" \
    "$marca=1" "$usr/$carpeta/$programa" >"$tmp/juego.log" 2>&1 &
juego=$!
clase=
for _ in $(seq 300); do
    for ventana in $(xwininfo -root -children 2>/dev/null | sed -n 's/^ *\(0x[0-9a-f]*\) .*/\1/p'); do
        [[ $(xprop -id "$ventana" _NET_WM_PID 2>/dev/null || true) == *"= $juego" ]] || continue
        clase=$(xprop -id "$ventana" WM_CLASS | sed -n 's/^WM_CLASS(STRING) = "[^"]*", "\([^"]*\)"$/\1/p')
        [ -n "$clase" ] && break 2
    done
    kill -0 "$juego" 2>/dev/null || fallo "the game ended on the X server: $(cat "$tmp/juego.log")"
    sleep 0.1
done
[ -n "$clase" ] || fallo "no window of the game with a class on the X server"
esperada=$(sed -n 's/^StartupWMClass=//p' "$escritorio")
[ "$clase" = "$esperada" ] || fallo "the window's class is $clase, the menu entry's StartupWMClass $esperada"
# The icons may follow the window's class by a moment (longer under the sanitizers). xprop's
# output is read whole: grep -q leaving early would end xprop with SIGPIPE.
iconos=
for _ in $(seq 200); do
    iconos=$(xprop -id "$ventana" _NET_WM_ICON 2>/dev/null || true)
    [[ $iconos == *"Icon (32 x 32)"* ]] && break
    sleep 0.1
done
[[ $iconos == *"Icon (32 x 32)"* ]] || fallo "the window has no 32 x 32 icon"
kill -TERM "$juego"
wait "$juego" || true
quedan=()
for entorno in /proc/[0-9]*/environ; do
    grep -qz "^$marca=" "$entorno" 2>/dev/null || continue
    pid=${entorno#/proc/}; pid=${pid%/environ}
    quedan+=("$pid: $(tr '\0' ' ' <"/proc/$pid/cmdline" 2>/dev/null)")
    kill "$pid" 2>/dev/null || true
done
[ "${#quedan[@]}" -eq 0 ] || fallo "left running after the game: ${quedan[*]}"
