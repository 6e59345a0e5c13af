#!/usr/bin/env bash
# Runs the real-renderer DLNA test inside two network namespaces joined by a
# veth pair on 10.x addresses: the program's side and a gmediarender (fake
# GStreamer sinks) as the TV. SSDP multicast stays between the two; both
# namespaces go at the end. Exit 77 (skipped) when they can't be made.
set -uo pipefail

test_programi=${1:?kullanım: dlna_ad_alani.sh TEST_PROGRAMI [gtest seçenekleri]}
shift

atla() {
  echo "ATLANDI: $*"
  exit 77
}

[ "$(id -u)" -eq 0 ] || atla "ağ ad alanı için root gerekir"
command -v ip >/dev/null || atla "ip (iproute2) yok"
command -v gmediarender >/dev/null || atla "gmediarender yok (scripts/kur.sh)"

ek=$$
ev="kvdlna${ek}e"      # the program's namespace
tv="kvdlna${ek}t"      # the renderer's
ve="kvde${ek}"
vt="kvdt${ek}"
alt=$((ek % 200 + 20))
ev_ip="10.231.${alt}.1"
tv_ip="10.231.${alt}.2"
gecici=$(mktemp -d)
tv_pid=""

temizle() {
  [ -n "$tv_pid" ] && kill "$tv_pid" 2>/dev/null && wait "$tv_pid" 2>/dev/null
  ip netns del "$ev" 2>/dev/null
  ip netns del "$tv" 2>/dev/null
  rm -rf "$gecici"
}
trap temizle EXIT

ip netns add "$ev" 2>/dev/null || atla "ip netns add olmadı"
ip netns add "$tv" || atla "ip netns add olmadı"
ip link add "$ve" type veth peer name "$vt" || atla "veth çifti kurulamadı"
ip link set "$ve" netns "$ev"
ip link set "$vt" netns "$tv"
ip -n "$ev" addr add "$ev_ip/24" dev "$ve"
ip -n "$tv" addr add "$tv_ip/24" dev "$vt"
for ns_arayuz in "$ev:$ve" "$tv:$vt"; do
  ns=${ns_arayuz%%:*}
  arayuz=${ns_arayuz#*:}
  ip -n "$ns" link set lo up
  ip -n "$ns" link set "$arayuz" up
  # Multicast goes out of the veth, the only way out of the namespace.
  ip -n "$ns" route add 224.0.0.0/4 dev "$arayuz"
done

# The renderer's source element logs what it fetches (address, content type).
ip netns exec "$tv" env GST_DEBUG=souphttpsrc:5 GST_DEBUG_NO_COLOR=1 \
  gmediarender -I "$vt" -f "Kovirta Test TV" -u "kovirta-test-tv-$ek" \
  --gstout-videopipe 'fakesink sync=true' --gstout-audiopipe 'fakesink sync=true' \
  --logfile "$gecici/gmediarender.log" >"$gecici/gstreamer.log" 2>&1 &
tv_pid=$!

# Until it serves its description.
for _ in $(seq 1 100); do
  if ip netns exec "$tv" ss -ltn 2>/dev/null | grep -q "$tv_ip:"; then break; fi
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
