#!/usr/bin/env bash
# Sets up the machine, builds the program and runs it.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/kur.sh
cmake -S . -B build-calistir -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKOVIRTA_TESTS=OFF -DKOVIRTA_BENCH=OFF
cmake --build build-calistir -j"$(nproc)"
exec build-calistir/bin/kovirta "$@"
