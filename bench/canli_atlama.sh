#!/usr/bin/env bash
# How often a live viewer that keeps up is skipped to the next key frame
# while the machine is busy: kodlayici_bench's BM_CanliIzleyiciAtlamasi
# (60 s each) for a curl reader on loopback, then for gmediarender in the
# network namespaces of tests/ag/dlna_ad_alani.sh, beside stress-ng --cpu 8.
# The load ends with the script. Run as root from the source folder:
#   bash bench/canli_atlama.sh build/bin/kodlayici_bench
set -uo pipefail

bench=${1:?kullanım: canli_atlama.sh KODLAYICI_BENCH}
kaynak=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
command -v stress-ng >/dev/null || { echo "stress-ng yok"; exit 1; }

stress-ng --cpu 8 --timeout 300s --quiet &
yuk=$!
trap 'kill "$yuk" 2>/dev/null; wait "$yuk" 2>/dev/null' EXIT
sleep 2
uptime
QT_QPA_PLATFORM=offscreen "$bench" --benchmark_filter='BM_CanliIzleyiciAtlamasi/0/'
uptime
bash "$kaynak/tests/ag/dlna_ad_alani.sh" "$bench" --benchmark_filter='BM_CanliIzleyiciAtlamasi/1/'
uptime
