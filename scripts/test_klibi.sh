#!/usr/bin/env bash
# Makes the test clip that a TV can be tried with before the live encoder
# runs: 20 s of a moving H.264 test pattern in MPEG-TS, the length at which
# the server's loop sends it in real time. Needs ffmpeg (scripts/kur.sh).
set -euo pipefail

hedef=${1:?kullanım: test_klibi.sh HEDEF_DOSYA}
mkdir -p "$(dirname "$hedef")"
gecici=$(mktemp "$hedef.XXXXXX")
trap 'rm -f "$gecici"' EXIT

# Key frames every half second and repeated tables, so a TV can start
# anywhere in the loop; a steady rate keeps the loop's pace even.
ffmpeg -nostdin -hide_banner -loglevel error -y \
    -f lavfi -i testsrc2=size=640x360:rate=25 -t 20 \
    -c:v libx264 -preset veryfast -profile:v main -pix_fmt yuv420p \
    -g 12 -b:v 400k -maxrate 400k -bufsize 800k \
    -bitexact -f mpegts -mpegts_flags +resend_headers "$gecici"
chmod 644 "$gecici"
mv "$gecici" "$hedef"
trap - EXIT
