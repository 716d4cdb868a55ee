#!/bin/sh
# Makes the game's four sound effects with sox into assets/sounds/ (22050 Hz, mono,
# 16-bit WAV, each under a second). Run from anywhere; needs sox. The output is
# repeatable (sox -R), so remaking the files changes nothing unless this script changed.
set -eu

out="$(cd "$(dirname "$0")/.." && pwd)/assets/sounds"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir -p "$out"

fmt="-r 22050 -c 1 -b 16"
# sox with the output format; every sound starts from silence (-n) or from the work files.
make() { sox -R "$@"; }

# sound_mh2: a soft click. A short, muffled tick: a high blip over a breath of noise.
make -n $fmt "$work/tick.wav" synth 0.035 sine 2200 fade q 0.001 0.035 0.03
make -n $fmt "$work/air.wav" synth 0.035 pinknoise fade q 0.001 0.035 0.03 lowpass 3000
make -m -v 0.7 "$work/tick.wav" -v 0.3 "$work/air.wav" $fmt "$out/sound_mh2.wav" lowpass 4000 gain -n -9

# sound_buka_level: a button pop. A quick upward sweep with a fast decay.
make -n $fmt "$out/sound_buka_level.wav" synth 0.12 sine 280:1100 fade h 0.004 0.12 0.09 gain -n -4

# sound_go_back: a short descending swoosh. Noise that thins out, under a falling tone.
make -n $fmt "$work/whoosh.wav" synth 0.32 pinknoise lowpass 2500 highpass 300 fade h 0.05 0.32 0.22
make -n $fmt "$work/fall.wav" synth 0.32 sine 900:260 fade h 0.02 0.32 0.2
make -m -v 0.6 "$work/whoosh.wav" -v 0.4 "$work/fall.wav" $fmt "$out/sound_go_back.wav" gain -n -5

# sound_terbuka_cerita: a cheerful rising chime. C-E-G-C, each note a bell-like tone
# (fundamental plus a soft octave) that rings under the next one.
note() {  # name, frequency, its octave, start, silence after (start + 0.45 + after = 0.8 s)
  make -n $fmt "$work/$1.wav" synth 0.45 sine "$2" synth 0.45 sine mix "$3" fade q 0.004 0.45 0.42 pad "$4" "$5"
}
note c5 523.25 1046.50 0 0.35
note e5 659.25 1318.51 0.09 0.26
note g5 783.99 1567.98 0.18 0.17
note c6 1046.50 2093.00 0.27 0.08
make -m "$work/c5.wav" "$work/e5.wav" "$work/g5.wav" "$work/c6.wav" $fmt "$out/sound_terbuka_cerita.wav" \
  trim 0 0.8 gain -n -3

for f in "$out"/sound_*.wav; do
  printf '%s: %s s\n' "$(basename "$f")" "$(soxi -D "$f")"
done
