#!/usr/bin/env bash
# Unpacks one exact version of an npm package into the local cache (once) and
# prints the folder that holds its files. Nothing is installed and no package
# script runs: the data packages (fonts, colour tools) are only read. The
# tarball must match the SHA-256 given, so a changed upload is refused.
#   npm_paketi.sh @scope/ad 1.2.3 <sha256>
set -euo pipefail

ad="$1"
surum="$2"
ozet="$3"
onbellek="${KOVIRTA_NPM_ONBELLEK:-${XDG_CACHE_HOME:-$HOME/.cache}/kovirta/npm}"
hedef="$onbellek/${ad//\//+}@$surum"

if [ ! -f "$hedef/package/package.json" ]; then
  if ! command -v npm >/dev/null 2>&1; then
    echo "npm_paketi: npm yok ve $ad@$surum önbellekte değil ($onbellek); önce scripts/kur.sh çalıştırın." >&2
    exit 1
  fi
  mkdir -p "$onbellek"
  gecici="$(mktemp -d "$onbellek/.indir.XXXXXX")"
  trap 'rm -rf "$gecici"' EXIT
  # npm's own errors are kept to be printed under the package's name: a
  # set-up that fails must say what it could not fetch, and why.
  if ! hata="$(cd "$gecici" && npm pack --ignore-scripts --loglevel=error "$ad@$surum" 2>&1 >/dev/null)"; then
    echo "npm_paketi: $ad@$surum npm kayıt deposundan ($(npm config get registry 2>/dev/null || echo '?')) indirilemedi:" >&2
    printf '%s\n' "$hata" >&2
    exit 1
  fi
  paket=("$gecici"/*.tgz)
  if [ "$(sha256sum "${paket[0]}" | cut -d' ' -f1)" != "$ozet" ]; then
    echo "npm_paketi: $ad@$surum beklenen SHA-256 özetini tutmuyor." >&2
    exit 1
  fi
  mkdir -p "$gecici/acik"
  tar -xzf "${paket[0]}" -C "$gecici/acik"
  rm -rf "$hedef"
  mv "$gecici/acik" "$hedef"
fi
echo "$hedef/package"
