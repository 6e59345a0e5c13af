#!/usr/bin/env bash
# A pinned package that can't be fetched stops the set-up with its name and
# npm's own error, never silently: the registry here is a loopback port with
# nothing behind it (tried once, not retried), and both caches are empty.
# Usage: npm_paketi_test.sh <project folder>
set -uo pipefail
kaynak=$1
klasor=$(mktemp -d)
trap 'rm -rf "$klasor"' EXIT
port=$(python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')

npm_config_registry="http://127.0.0.1:$port/" npm_config_fetch_retries=0 npm_config_cache="$klasor/npm" KOVIRTA_NPM_ONBELLEK="$klasor/onbellek" \
  bash "$kaynak/scripts/npm_paketi.sh" is-number 7.0.0 0000 >"$klasor/cikti" 2>"$klasor/hata"
sonuc=$?
hata=0
if [ "$sonuc" = 0 ]; then echo "HATA: indirilemeyen paket başarı sayıldı"; hata=1; fi
if [ -s "$klasor/cikti" ]; then echo "HATA: başarısız indirme bir klasör yazdı: $(cat "$klasor/cikti")"; hata=1; fi
if ! grep -q "is-number@7.0.0" "$klasor/hata"; then echo "HATA: hata iletisi paketi söylemiyor"; hata=1; fi
if ! grep -q "ECONNREFUSED" "$klasor/hata"; then echo "HATA: hata iletisi npm'in hatasını söylemiyor"; hata=1; fi
[ "$hata" = 0 ] || { echo "--- stderr:"; cat "$klasor/hata"; }
exit "$hata"
