#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 Brunzo Producciones
# Builds everything and runs every test headless, then again under the sanitizers. The second
# pass runs even when the first fails; both summaries are printed at the end, and the script
# fails when either pass did.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/deps.sh --pruebas
export QT_QPA_PLATFORM=offscreen

# One pass: configure, build and test a preset; its summary goes to the file `resumen`. A
# failed build or test fails the pass, not the script.
pasada() {
    local preset=$1 resumen=$2
    # Testing is turned on here, as tools/play.sh turns it off in the same build folder.
    if ! cmake --preset "$preset" -DBUILD_TESTING=ON >/dev/null; then
        echo "$preset: configuring failed" >"$resumen"
        return 1
    fi
    if ! cmake --build --preset "$preset"; then
        echo "$preset: the build failed" >"$resumen"
        return 1
    fi
    local estado=0
    ctest --preset "$preset" | tee "$resumen.log" || estado=$?
    {
        echo "$preset:"
        # ctest's summary: the share that passed and the tests that failed, if any.
        sed -n '/tests passed, /,$p' "$resumen.log"
        [ "$estado" -eq 0 ] || echo "ctest exited with $estado"
    } >"$resumen"
    return "$estado"
}

resumenes=$(mktemp -d)
trap 'rm -rf "$resumenes"' EXIT
fallos=0
for preset in default asan; do
    pasada "$preset" "$resumenes/$preset" || fallos=$((fallos + 1))
done

echo
echo "=== Summary ==="
for preset in default asan; do
    cat "$resumenes/$preset"
    echo
done
if [ "$fallos" -ne 0 ]; then
    echo "FAILED: $fallos of 2 passes"
    exit 1
fi
echo "Both passes passed."
