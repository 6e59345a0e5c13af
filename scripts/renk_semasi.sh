#!/usr/bin/env bash
# Regenerates src/tema/stil/renk_semasi.h, the theme's colour scheme, from the seed
# colour with the published Material Design 3 colour utilities. The result is
# committed, so the build needs no node.
set -euo pipefail
cd "$(dirname "$0")/.."

SURUM=0.3.0
paket="$(bash scripts/npm_paketi.sh @material/material-color-utilities "$SURUM" \
  438fc5b3ae9beef804bf7cee8ce2c235dcf596c98f45490b77d97a20e0276b14)"
MCU_SURUM="$SURUM" node scripts/renk_semasi.mjs "$paket" FFF0A21B src/tema/stil/renk_semasi.h
