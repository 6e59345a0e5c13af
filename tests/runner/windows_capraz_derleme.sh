#!/usr/bin/env bash
# Cross builds the Windows program (src/runner/win32) with mingw-w64, with
# warnings as errors, and checks the executable and its resources.
# Skipped (exit 77) only when the cross compiler is missing.
# Usage: windows_capraz_derleme.sh <project folder> <build folder>
set -euo pipefail
kaynak=$1
klasor=$2

for arac in x86_64-w64-mingw32-g++ x86_64-w64-mingw32-windres; do
  if ! command -v "$arac" >/dev/null 2>&1; then
    echo "ATLANDI: $arac yok; çapraz derleyiciyi scripts/kur.sh kurar (g++-mingw-w64-x86-64, mingw-w64)."
    exit 77
  fi
done

export CCACHE_BASEDIR=$kaynak CCACHE_NOHASHDIR=1
cmake -S "$kaynak/src/runner/win32" -B "$klasor" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_TOOLCHAIN_FILE="$kaynak/src/runner/win32/mingw-w64.cmake" >/dev/null
cmake --build "$klasor" -j2
python3 "$kaynak/tests/runner/windows_programi_denetle.py" "$klasor/kovirta.exe" \
  "$kaynak/src/runner/win32/kaynaklar/kovirta.exe.manifest"
