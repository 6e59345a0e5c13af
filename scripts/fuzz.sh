#!/usr/bin/env bash
# Longer random fuzzing than the fixed CI run: every target (or the ones named)
# for SANIYE seconds each, from its seeds, into a corpus kept in the build
# folder. Findings land in build-san/fuzz/bulgular/.
set -euo pipefail
cd "$(dirname "$0")/.."
SANIYE=${SANIYE:-300}
hedefler=build-san/fuzz/hedefler
[ -d "$hedefler" ] || { echo "Önce derleyin: bash scripts/test.sh" >&2; exit 1; }
mkdir -p build-san/fuzz/bulgular
for tohum in fuzz/tohumlar/*/; do
  ad=$(basename "$tohum")
  if [ $# -gt 0 ] && [[ ! " $* " == *" $ad "* ]]; then continue; fi
  mkdir -p "build-san/fuzz/uzun_derlem/$ad"
  "$hedefler/$ad" -max_total_time="$SANIYE" -max_len=24000 -rss_limit_mb=2048 \
    -artifact_prefix="build-san/fuzz/bulgular/$ad-" "build-san/fuzz/uzun_derlem/$ad" "$tohum"
done
