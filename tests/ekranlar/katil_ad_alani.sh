#!/usr/bin/env bash
# The join screen finds a room by the program's real discovery and joins it,
# between two network namespaces joined by a veth pair on 10.x addresses: the
# room test peer hosts in one (advertising on its real interface), the screen
# test runs in the other. Broadcasts and multicasts stay between the two;
# both namespaces go at the end. Exit 77 (skipped) when they can't be made.
# Usage: katil_ad_alani.sh ODA_ESI EKRAN_TESTLERI
set -uo pipefail

esi=${1:?kullanım: katil_ad_alani.sh ODA_ESI EKRAN_TESTLERI}
testler=${2:?kullanım: katil_ad_alani.sh ODA_ESI EKRAN_TESTLERI}

# shellcheck source=../ag/ad_alani_cifti.sh
. "$(dirname "${BASH_SOURCE[0]}")/../ag/ad_alani_cifti.sh"
ad_alani_adlari katil 232   # ev: the host's namespace; karsi: the joining screen's
gecici=$(mktemp -d)
es_pid=""

temizle() {
  if [ -n "$es_pid" ] && kill -0 "$es_pid" 2>/dev/null; then
    echo kapat >&3
    for _ in $(seq 1 50); do kill -0 "$es_pid" 2>/dev/null || break; sleep 0.1; done
    kill "$es_pid" 2>/dev/null
    wait "$es_pid" 2>/dev/null
  fi
  ad_alani_kaldir
  rm -rf "$gecici"
}
trap temizle EXIT

# As on a LAN: broadcasts and multicasts leave through the link.
ad_alani_kur default

# The host, its input on a pipe so that it can be stopped cleanly.
mkfifo "$gecici/girdi"
ip netns exec "$ev" "$esi" sunucu --ad Ev --dinle "$ev_ip" --kesif-gercek \
  <"$gecici/girdi" >"$gecici/es.json" 2>"$gecici/es.log" &
es_pid=$!
exec 3>"$gecici/girdi"

for _ in $(seq 1 100); do
  grep -q '"olay":"acildi"' "$gecici/es.json" && break
  kill -0 "$es_pid" 2>/dev/null || { cat "$gecici/es.log"; echo "oda_esi başlamadı"; exit 1; }
  sleep 0.1
done
grep -q '"olay":"acildi"' "$gecici/es.json" || { cat "$gecici/es.log"; echo "oda açılmadı"; exit 1; }

# The room link, with the joining side's own address first: nothing listens
# there on the room's port, so that address refuses and the next one is tried.
baglanti=$(grep -m1 '"olay":"acildi"' "$gecici/es.json" | sed 's/.*"baglanti":"\([^"]*\)".*/\1/' \
  | sed "s/h=[^&]*/h=${karsi_ip}%2C${ev_ip}/")
ip netns exec "$karsi" env KOVIRTA_KATIL_ODA_IP="$ev_ip" KOVIRTA_KATIL_BAGLANTI="$baglanti" QT_QPA_PLATFORM=offscreen \
  "$testler" --gtest_filter='KatilAdAlaniTest.*'
sonuc=$?
if [ "$sonuc" -eq 0 ] && [ "$(grep -c 'Katıldı: Deniz' "$gecici/es.log")" -ne 3 ]; then
  echo "oda_esi üç katılımı da görmedi"
  sonuc=1
fi
if [ "$sonuc" -ne 0 ]; then
  echo "--- oda_esi"
  tail -n 30 "$gecici/es.json" "$gecici/es.log"
fi
exit "$sonuc"
