#!/usr/bin/env bash
# Runs the real-renderer DLNA test inside two network namespaces joined by a
# veth pair on 10.x addresses: the program's side and a gmediarender (fake
# GStreamer sinks) as the TV. SSDP multicast stays between the two; both
# namespaces go at the end. Exit 77 (skipped) when they can't be made.
set -uo pipefail

test_programi=${1:?kullanım: dlna_ad_alani.sh TEST_PROGRAMI [gtest seçenekleri]}
shift

# shellcheck source=ad_alani_cifti.sh
. "$(dirname "${BASH_SOURCE[0]}")/ad_alani_cifti.sh"
ad_alani_adlari dlna 231   # ev: the program's namespace; karsi: the renderer's
command -v gmediarender >/dev/null || atla "gmediarender yok (scripts/kur.sh)"
gecici=$(mktemp -d)
tv_pid=""

temizle() {
  [ -n "$tv_pid" ] && kill "$tv_pid" 2>/dev/null && wait "$tv_pid" 2>/dev/null
  ad_alani_kaldir
  rm -rf "$gecici"
}
trap temizle EXIT

# Multicast goes out of the veth, the only way out of the namespace.
ad_alani_kur 224.0.0.0/4

# The renderer's source element logs what it fetches (address, content type).
ip netns exec "$karsi" env GST_DEBUG=souphttpsrc:5 GST_DEBUG_NO_COLOR=1 \
  gmediarender -I "$vk" -f "Kovirta Test TV" -u "kovirta-test-tv-$ek" \
  --gstout-videopipe 'fakesink sync=true' --gstout-audiopipe 'fakesink sync=true' \
  --logfile "$gecici/gmediarender.log" >"$gecici/gstreamer.log" 2>&1 &
tv_pid=$!

# Until it serves its description.
for _ in $(seq 1 100); do
  if ip netns exec "$karsi" ss -ltn 2>/dev/null | grep -q "$karsi_ip:"; then break; fi
  kill -0 "$tv_pid" 2>/dev/null || { cat "$gecici/gstreamer.log"; echo "gmediarender başlamadı"; exit 1; }
  sleep 0.1
done

ip netns exec "$ev" env KOVIRTA_DLNA_AD_ALANI=1 KOVIRTA_TV_GST_GUNLUGU="$gecici/gstreamer.log" \
  QT_QPA_PLATFORM=offscreen "$test_programi" "$@"
sonuc=$?
if [ "$sonuc" -ne 0 ]; then
  echo "--- gmediarender günlüğü (son satırlar)"
  tail -n 40 "$gecici/gmediarender.log"
  grep -E "start\(|Content-Type|error" "$gecici/gstreamer.log" | tail -n 20
fi
exit "$sonuc"
