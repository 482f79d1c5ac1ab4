#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 Brunzo Producciones
# Installs the Debian packages the game needs, and only those missing: to build and play it, or
# with --pruebas also to test it and its package, or with --sonido also to render its music and
# effects again (tools/sonido.py). Says which and why before it asks for sudo.
set -euo pipefail

declare -A para=(
    [cmake]="build: the build system"
    [ninja-build]="build: runs the build"
    [g++]="build: the C++ compiler"
    [qt6-base-dev]="build: Qt, the windows"
    [qt6-svg-dev]="build: Qt SVG, the pictures"
    [libgl-dev]="build: needed by Qt's CMake files"
    [fontconfig]="build: finds the fonts (fc-match)"
    [fonts-liberation2]="build: Liberation Sans, embedded in the game"
    [fonts-inter]="build: Inter, embedded in the game"
    [gettext]="build: msgfmt, compiles the English catalogue into the game"
    [libxkbcommon-x11-0]="play: the keyboard under X11"
    [pkg-config]="build: finds SDL and Vorbis"
    [libsdl2-dev]="build: SDL, the sound device (PulseAudio, PipeWire or ALSA)"
    [libvorbis-dev]="build: libvorbisfile, decodes the music and effects"
)
paquetes=(cmake ninja-build g++ qt6-base-dev qt6-svg-dev libgl-dev fontconfig fonts-liberation2
          fonts-inter gettext libxkbcommon-x11-0 pkg-config libsdl2-dev libvorbis-dev)
if [ "${1:-}" = --pruebas ]; then
    para+=(
        [libgtest-dev]="tests: GoogleTest, the tests of the rules"
        [dpkg-dev]="tests: dpkg-shlibdeps, the dependencies of the Debian package"
        [file]="tests: tells cpack which files of the package are programs"
        [lintian]="tests: checks the Debian package as Debian checks its own"
        [x11-utils]="tests: xprop and xwininfo, read the real window's class and icon"
        [locales]="tests: the Spanish and English locales' sources, where man looks for each page"
        [desktop-file-utils]="tests: desktop-file-validate, checks the menu entry"
        [appstream]="tests: appstreamcli, checks the software-centre entry"
        [man-db]="tests: man, checks the manual page"
        [at-spi2-core]="tests: the accessibility bus a screen reader talks to"
        [dbus]="tests: the message bus under it"
        [dbus-x11]="tests: dbus-launch, starts that bus for the test"
        [xvfb]="tests: a screen without a monitor, for the screen-reader test"
        [python3-pyatspi]="tests: the screen-reader side, which plays the whole game"
        [orca]="tests: the real screen reader, whose speech the Orca test checks"
        [speech-dispatcher]="tests: the speech server Orca speaks through"
        [speech-dispatcher-espeak-ng]="tests: the voice it speaks with (into a null sound device)"
        [pulseaudio]="tests: a sound server of the tests' own, to stop, kill and start again"
        [pulseaudio-utils]="tests: pactl, which gives that server its null sink"
    )
    paquetes+=(libgtest-dev dpkg-dev file lintian desktop-file-utils appstream man-db locales
               x11-utils at-spi2-core dbus dbus-x11 xvfb python3-pyatspi orca speech-dispatcher
               speech-dispatcher-espeak-ng pulseaudio pulseaudio-utils)
fi
if [ "${1:-}" = --sonido ]; then
    para+=(
        [fluidsynth]="sound: renders the scores"
        [fluid-soundfont-gm]="sound: the instruments it plays them with (FluidR3 GM, MIT)"
        [vorbis-tools]="sound: oggenc, encodes the renders"
        [python3-numpy]="sound: cuts the loops and levels them"
        [python3-scipy]="sound: the loudness filters and the effects' synthesis"
    )
    paquetes+=(fluidsynth fluid-soundfont-gm vorbis-tools python3-numpy python3-scipy)
fi

faltan=()
for p in "${paquetes[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || faltan+=("$p")
done
((${#faltan[@]})) || exit 0

echo "These Debian packages are missing and will be installed with apt-get:"
for p in "${faltan[@]}"; do
    printf '  %-20s %s\n' "$p" "${para[$p]}"
done
sudo=""
if [ "$(id -u)" -ne 0 ]; then
    sudo="sudo"
    echo "apt-get needs root: sudo may ask for your password."
fi
$sudo apt-get update
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "${faltan[@]}"
