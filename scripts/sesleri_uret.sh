#!/usr/bin/env bash
# Generates every sound of the program into the folder given as the only
# argument (the build passes data/assets/ses). Needs sox with its mp3 format
# and espeak-ng, both installed by scripts/kur.sh. The output is the same on
# every run: sox runs in repeatable mode and the applause draws its clappers
# from a seeded bash RANDOM.
set -euo pipefail

hedef=${1:?kullanım: sesleri_uret.sh HEDEF_KLASOR}
gecici=$(mktemp -d)
trap 'rm -rf "$gecici"' EXIT
cikti=$gecici/cikti
mkdir -p "$cikti/cihaz"

HIZ=44100
# -R: repeatable noise and dither; -V1: only errors (clipping warnings of the
# intermediate mixes are expected, every result is normalised at the end).
sx() { sox -R -V1 "$@"; }
# A silent-input synth call producing one 16-bit mono channel.
sentez() {
    local dosya=$1
    shift
    sx -r "$HIZ" -n -c 1 -b 16 "$dosya" "$@"
}
# Normalises to the peak given in dB and writes the final file; mp3 at 128
# kbit/s. An mp3 (what the TV page plays) also gets a 16-bit WAV copy in
# cihaz/, which the device itself plays: Qt 6.4's GStreamer media player can
# lock the UI thread for good while it loads a compressed file.
bitir() {
    local kaynak=$1 ad=$2 tepe=${3:--1}
    case "$ad" in
        *.mp3)
            sx "$kaynak" -C 128 "$cikti/$ad" gain -n "$tepe"
            sx "$kaynak" -b 16 "$cikti/cihaz/${ad%.mp3}.wav" gain -n "$tepe"
            ;;
        *) sx "$kaynak" -b 16 "$cikti/$ad" gain -n "$tepe" ;;
    esac
}
kesir() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.4f", a * b }'; }

# One note or chord: DOSYA SURE DALGA PERDELER, pitches in semitones from A4
# separated by commas; a chord is synthesised on one channel per pitch and mixed.
nota() {
    local dosya=$1 sure=$2 dalga=$3 perdeler=$4
    local -a liste parcalar=()
    IFS=, read -ra liste <<<"$perdeler"
    for p in "${liste[@]}"; do parcalar+=("$dalga" "%$p"); done
    sx -r "$HIZ" -c "${#liste[@]}" -n -c 1 -b 16 "$dosya" \
        synth "$sure" "${parcalar[@]}" fade q 0.004 "$sure" "$(kesir "$sure" 0.5)"
}

# A melody: AD DALGA "SURE:PERDELER ..." [extra sox effects]; the notes follow
# each other and the whole gets a little room.
ezgi() {
    local ad=$1 dalga=$2 notalar=$3
    shift 3
    local -a parcalar=()
    local i=0
    for n in $notalar; do
        nota "$gecici/$ad.$i.wav" "${n%%:*}" "$dalga" "${n#*:}"
        parcalar+=("$gecici/$ad.$i.wav")
        i=$((i + 1))
    done
    sx "${parcalar[@]}" "$gecici/$ad.ham.wav" "$@" reverb 25 50 60 pad 0 0.3
    bitir "$gecici/$ad.ham.wav" "$ad" -2
}

# --- interface clicks -----------------------------------------------------
# tik: a dry 12 ms click of filtered noise over a high blip.
sentez "$gecici/tik_a.wav" synth 0.012 whitenoise highpass 1500 fade q 0.0005 0.012 0.011
sentez "$gecici/tik_b.wav" synth 0.012 sine 3200 fade q 0.0005 0.012 0.011
sx -m "$gecici/tik_a.wav" "$gecici/tik_b.wav" "$gecici/tik.wav"
bitir "$gecici/tik.wav" tik.wav -3

# bip: a clean 1 kHz beep.
sentez "$gecici/bip.wav" synth 0.14 sine 1000 fade q 0.006 0.14 0.03
bitir "$gecici/bip.wav" bip.wav -4

# damla: a water drop, a fast upward sweep that dies away.
sentez "$gecici/damla.wav" synth 0.16 sine 500/1900 fade q 0.002 0.16 0.14 reverb 20 pad 0 0.1
bitir "$gecici/damla.wav" damla.mp3 -3

# sira: a rising three-note bell chime.
ezgi sira.mp3 pluck "0.18:3 0.18:7 0.9:10,15"

# --- applause -------------------------------------------------------------
# Forty clappers, each a train of short noise bursts at its own tempo and
# pitch, over a soft bed of noise, compressed into one dense crowd that fades
# in and out over five seconds.
RANDOM=1907
alkiscilar=()
for i in $(seq 1 40); do
    r=$RANDOM  # drawn here: a command substitution would reseed it
    tempo=$(awk -v r="$r" 'BEGIN { printf "%.2f", 3.4 + (r % 180) / 100 }')
    faz=$((RANDOM % 100))
    merkez=$((900 + RANDOM % 1800))
    sentez "$gecici/alkisci$i.wav" synth 5 whitenoise synth square amod "$tempo" 0 "$faz" 5 \
        bandpass "$merkez" 1.1q vol 0.6
    alkiscilar+=("$gecici/alkisci$i.wav")
done
sentez "$gecici/alkis_zemin.wav" synth 5 pinknoise bandpass 1400 0.8q vol 0.08
sx -m "${alkiscilar[@]}" "$gecici/alkis_zemin.wav" "$gecici/alkis.wav" \
    compand 0.005,0.08 -70,-70,-40,-18,0,-6 reverb 30 fade q 0.3 5 1.2
bitir "$gecici/alkis.wav" alkis.mp3 -2

# --- fireworks ------------------------------------------------------------
# A rocket: a rising whistle, a low bang, then crackling sparks.
roket() {
    local ad=$1 basla=$2 bitis=$3
    sentez "$gecici/$ad.islik.wav" synth 0.7 sine "$basla/$bitis" tremolo 18 30 fade q 0.05 0.7 0.1 vol 0.35
    sentez "$gecici/$ad.patla.wav" synth 1.2 brownnoise lowpass 900 fade q 0.002 1.2 1.15 vol 1.8 pad 0.7
    sentez "$gecici/$ad.cit.wav" synth 1.4 whitenoise synth square amod 31 0 0 4 highpass 2500 \
        tremolo 7 80 fade q 0.1 1.4 1.0 vol 0.5 pad 0.85
    sx -m "$gecici/$ad.islik.wav" "$gecici/$ad.patla.wav" "$gecici/$ad.cit.wav" "$gecici/$ad.wav"
}
roket r1 700 2400
roket r2 900 2900
roket r3 600 2100
sx "$gecici/r2.wav" "$gecici/r2p.wav" pad 1.6
sx "$gecici/r3.wav" "$gecici/r3p.wav" pad 3.1
sx -m "$gecici/r1.wav" "$gecici/r2p.wav" "$gecici/r3p.wav" "$gecici/fisek.wav" reverb 40 pad 0 0.4
bitir "$gecici/fisek.wav" havai_fisek.mp3 -2

# --- laughs ---------------------------------------------------------------
# Each laugh is a run of syllables whose pitch falls, in its own voice.
kahkaha() {
    local no=$1 ses=$2 hece=$3 hiz=$4
    shift 4
    local metin="<speak>"
    for perde in "$@"; do
        metin+="<prosody pitch=\"$perde\" rate=\"$hiz\">$hece</prosody> "
    done
    metin+="</speak>"
    espeak-ng -m -v "$ses" -w "$gecici/kahkaha$no.wav" "$metin"
    sx "$gecici/kahkaha$no.wav" "$gecici/kahkaha$no.oda.wav" reverb 20 pad 0 0.15
    bitir "$gecici/kahkaha$no.oda.wav" "kahkaha$no.mp3" -2
}
kahkaha 1 tr+m3 ha 150% 95 85 75 65 55 45
kahkaha 2 tr+f2 hi 170% 99 92 85 78 70 62 55
kahkaha 3 en+m3 ho 120% 40 34 28 22 16
kahkaha 4 en+f2 he 180% 99 95 90 85 80 75 70 65
kahkaha 5 tr+m1 hah 140% 80 95 70 60 50
kahkaha 6 tr+f4 haa 130% 90 99 80 70 60 50

# --- event jingles ----------------------------------------------------------
# Pitches: 0 = A4, 3 = C5, 7 = E5, 10 = G5, 15 = C6.
ezgi olay1.mp3 pluck "0.12:3 0.12:7 0.12:10 0.12:15 0.7:3,7,10,15"
ezgi olay2.mp3 sawtooth "0.14:10 0.1:10 0.7:15,19,22" lowpass 2600
ezgi olay3.mp3 triangle "0.11:15 0.11:10 0.11:7 0.11:10 0.11:15 0.11:19 0.6:22,15"
ezgi olay4.mp3 pluck "0.07:3 0.07:5 0.07:7 0.07:8 0.07:10 0.07:12 0.07:14 0.07:15 0.6:15,19"
ezgi olay5.mp3 square "0.1:14 0.55:19,26" lowpass 3000 vol 0.5
ezgi olay6.mp3 triangle "0.15:3 0.15:7 0.15:10 0.3:7 0.15:10 0.8:15,7,10"

# The sad one: a falling four-note trombone whose last note wobbles down.
nota "$gecici/kotu0.wav" 0.42 sawtooth -14
nota "$gecici/kotu1.wav" 0.42 sawtooth -15
nota "$gecici/kotu2.wav" 0.42 sawtooth -16
sentez "$gecici/kotu3.wav" synth 1.4 sawtooth %-17:%-18.5 tremolo 5.5 60 fade q 0.01 1.4 0.5
sx "$gecici/kotu0.wav" "$gecici/kotu1.wav" "$gecici/kotu2.wav" "$gecici/kotu3.wav" \
    "$gecici/olay_kotu.wav" lowpass 1400 reverb 20 pad 0 0.3
bitir "$gecici/olay_kotu.wav" olay_kotu.mp3 -2

# --- door knock -------------------------------------------------------------
# Three dull knocks on wood: a low thump with a short woody resonance.
sentez "$gecici/vurus_a.wav" synth 0.09 brownnoise lowpass 700 fade q 0.001 0.09 0.085
sentez "$gecici/vurus_b.wav" synth 0.09 sine 180/120 fade q 0.001 0.09 0.08
sx -m "$gecici/vurus_a.wav" "$gecici/vurus_b.wav" "$gecici/vurus.wav" pad 0 0.11
sx "$gecici/vurus.wav" "$gecici/vurus.wav" "$gecici/vurus.wav" "$gecici/kapi.wav" reverb 15 pad 0 0.25
bitir "$gecici/kapi.wav" kapi_vur.wav -1

# --- voice lines ------------------------------------------------------------
declare -A SOZ=(
    [tr_selam]="Merhaba!" [tr_sevinc]="Yaşasın!" [tr_alkis]="Bravo, bravo!"
    [tr_uzgun]="Çok üzüldüm." [tr_kazandi]="Kazandım!"
    [en_selam]="Hello there!" [en_sevinc]="Hooray!" [en_alkis]="Bravo, bravo!"
    [en_uzgun]="Oh no, I'm so sad." [en_kazandi]="I won!"
)
declare -A SES=([erkek]=m3 [kadin]=f2)
for dil in tr en; do
    for cins in erkek kadin; do
        for anahtar in selam sevinc alkis uzgun kazandi; do
            ad=konus_${dil}_${cins}_${anahtar}
            espeak-ng -v "$dil+${SES[$cins]}" -s 150 -w "$gecici/$ad.wav" "${SOZ[${dil}_$anahtar]}"
            bitir "$gecici/$ad.wav" "$ad.wav" -1
        done
    done
done

mkdir -p "$hedef/cihaz"
mv -f "$cikti"/cihaz/* "$hedef"/cihaz/
rmdir "$cikti"/cihaz
mv -f "$cikti"/* "$hedef"/
