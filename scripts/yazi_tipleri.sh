#!/usr/bin/env bash
# Puts the two handwriting fonts and their licences into a fonts folder
# (the build passes build/bin/data/assets/fonts). Without an argument it only
# fills the npm cache, which the set-up script does ahead of the build.
set -euo pipefail
cd "$(dirname "$0")"

patrick="$(bash npm_paketi.sh @expo-google-fonts/patrick-hand 0.4.1 \
  94b76c78752c8c11c36802eeac282c4c467599150800065e426f94e37212b0c5)"
caveat="$(bash npm_paketi.sh @expo-google-fonts/caveat 0.4.2 \
  83d530c10d893c03c5d2e2c1a7c52532ffb4de7eb8d8cfcf81bad0dfedfc959f)"

[ $# -ge 1 ] || exit 0
hedef="$1"
mkdir -p "$hedef"
cp -f "$patrick/400Regular/PatrickHand_400Regular.ttf" "$hedef/PatrickHand-Regular.ttf"
cp -f "$patrick/LICENSE_FONT" "$hedef/OFL-PatrickHand.txt"
cp -f "$caveat/400Regular/Caveat_400Regular.ttf" "$hedef/Caveat-Regular.ttf"
cp -f "$caveat/700Bold/Caveat_700Bold.ttf" "$hedef/Caveat-Bold.ttf"
cp -f "$caveat/LICENSE_FONT" "$hedef/OFL-Caveat.txt"
