# Sourced by the tests that run between two network namespaces joined by a
# veth pair on 10.x addresses: "ev" and "karsi", the addresses $ev_ip and
# $karsi_ip on the ends $ve and $vk. ad_alani_adlari names them (before the
# caller's EXIT trap, which calls ad_alani_kaldir); ad_alani_kur makes them.
# Exit 77 (skipped) when they can't be made.

atla() {
  echo "ATLANDI: $*"
  exit 77
}

# ad_alani_adlari ONEK AG: names from the prefix, addresses in 10.AG.x.0/24.
ad_alani_adlari() {
  [ "$(id -u)" -eq 0 ] || atla "ağ ad alanı için root gerekir"
  command -v ip >/dev/null || atla "ip (iproute2) yok"
  ek=$$
  ev="kv${1}${ek}e"
  karsi="kv${1}${ek}k"
  ve="kv${1:0:1}e${ek}"
  vk="kv${1:0:1}k${ek}"
  local alt=$((ek % 200 + 20))
  ev_ip="10.${2}.${alt}.1"
  karsi_ip="10.${2}.${alt}.2"
}

# ad_alani_kur ROTA: both namespaces up, ROTA routed out through the link.
ad_alani_kur() {
  ip netns add "$ev" 2>/dev/null || atla "ip netns add olmadı"
  ip netns add "$karsi" || atla "ip netns add olmadı"
  ip link add "$ve" type veth peer name "$vk" || atla "veth çifti kurulamadı"
  ip link set "$ve" netns "$ev"
  ip link set "$vk" netns "$karsi"
  ip -n "$ev" addr add "$ev_ip/24" dev "$ve"
  ip -n "$karsi" addr add "$karsi_ip/24" dev "$vk"
  local ns_arayuz ns arayuz
  for ns_arayuz in "$ev:$ve" "$karsi:$vk"; do
    ns=${ns_arayuz%%:*}
    arayuz=${ns_arayuz#*:}
    ip -n "$ns" link set lo up
    ip -n "$ns" link set "$arayuz" up
    ip -n "$ns" route add "$1" dev "$arayuz"
  done
}

ad_alani_kaldir() {
  ip netns del "$ev" 2>/dev/null
  ip netns del "$karsi" 2>/dev/null
}
