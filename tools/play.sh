#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 Brunzo Producciones
# Builds the game and starts it. Playing needs neither the tests nor GoogleTest.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/deps.sh
cmake --preset default -DBUILD_TESTING=OFF >/dev/null
cmake --build --preset default --target brunzo
exec ./build/brunzo "$@"
