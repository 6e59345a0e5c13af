#!/usr/bin/env bash
# Sets up the machine, builds and runs every test: once as the program is
# built, once under AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/kur.sh --test
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=detect_leaks=0:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
IS=$(nproc)
# Cached objects stay valid for a checkout in any folder.
export CCACHE_BASEDIR="$PWD"
export CCACHE_NOHASHDIR=1

# Every test program links the libraries statically: with full debug info
# the two builds took 15 GB, so they keep line tables only (enough for the
# sanitizers' and a crash's stack traces with file and line).
# Both link with lld, about four times as fast as GNU ld on these programs.
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKOVIRTA_TESTS=ON -DKOVIRTA_BENCH=ON \
  -DCMAKE_C_FLAGS_RELWITHDEBINFO="-O2 -g1 -DNDEBUG" -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -g1 -DNDEBUG" \
  -DCMAKE_EXE_LINKER_FLAGS=-fuse-ld=lld
cmake --build build -j"$IS"

if [ "${KOVIRTA_SANITIZE_ATLA:-0}" = "1" ]; then
  cd build && exec ctest --no-tests=error --output-on-failure -j"$((IS + 2))" --timeout 600
fi

# The shipped build's tests run while the sanitizer build compiles: their
# longest tests mostly wait on their processes and clocks, and the compiler
# takes the cores they leave. For that waiting they also run two more at a
# time than there are cores: on two cores, two slots were held by games on
# the clock for most of the run. Their report follows the sanitizer build's.
(cd build && exec ctest --no-tests=error --output-on-failure -j"$((IS + 2))" --timeout 600 > ctest.log 2>&1) &
gemi=$!
trap 'kill "$gemi" 2>/dev/null || true' EXIT
# clang, so that the fuzz targets build here from the same objects; -O1,
# as the sanitizers advise: at -O0 the same tests and fuzz runs took three
# to five times as long.
cmake -S . -B build-san -G Ninja -DCMAKE_BUILD_TYPE=Debug -DKOVIRTA_SANITIZE=ON -DKOVIRTA_TESTS=ON -DKOVIRTA_BENCH=OFF \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_C_FLAGS_DEBUG="-O1 -gline-tables-only" -DCMAKE_CXX_FLAGS_DEBUG="-O1 -gline-tables-only" \
  -DCMAKE_EXE_LINKER_FLAGS=-fuse-ld=lld
# At the same priority as the tests: at a lower one, four tests on two
# cores left the compiler little, and the sanitizer build, which the
# sanitizer tests wait for, took five minutes on a warm cache.
cmake --build build-san -j"$IS"
san=0
# One more than there are cores: a few of them wait on their processes.
(cd build-san && ctest --no-tests=error --output-on-failure -j"$((IS + 1))" --timeout 900) || san=$?
gemi_sonucu=0
wait "$gemi" || gemi_sonucu=$?
echo "=== The shipped build's tests"
cat build/ctest.log
[ "$san" = 0 ] && [ "$gemi_sonucu" = 0 ]
