#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 Brunzo Producciones
# Builds everything and runs every test headless, then again under the sanitizers.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/deps.sh --pruebas
export QT_QPA_PLATFORM=offscreen
# Testing is turned on here, as tools/play.sh turns it off in the same build folder.
cmake --preset default -DBUILD_TESTING=ON >/dev/null
cmake --build --preset default
ctest --preset default
cmake --preset asan -DBUILD_TESTING=ON >/dev/null
cmake --build --preset asan
ctest --preset asan
