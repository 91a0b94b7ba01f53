#!/usr/bin/env bash
# Makes the letter and digit recordings the trainer plays, and the words said
# between them when something real is spelled ("double", "at", "dot", "dash",
# "underscore"), in two voices of Debian's flite, 16 kHz mono 16-bit PCM:
#   OUTDIR/male/A.wav ... OUTDIR/male/9.wav      spoken by awb (British English)
#   OUTDIR/female/A.wav ... OUTDIR/female/9.wav  spoken by slt
#   OUTDIR/A.wav ... OUTDIR/9.wav                the female set once more, for
#                                                the lookup of a single file
#   OUTDIR/male/double.wav ... underscore.wav    the words, beside the letters,
#   and the same in female/ and OUTDIR/          in each of the three places
#
#   tools/make_recordings.sh OUTDIR
#
# Each character must be spoken as its English name ("A" as "ay", not the
# article), and each word as the word, so the phones flite chooses are
# checked against the table below, for each voice, and the script stops on
# any difference. Z is spoken "zed", as in British English.
#
# flite's raw output carries about 0.4 s of near-silence at both ends; that
# would add to every key-to-sound delay, so it is trimmed to 10 ms before and
# 40 ms after the voice. The trimming cuts where the voice passes the
# threshold of silence, which leaves a step there that is heard as a faint
# click; a 10 ms half-sine fade at both ends of the voice smooths it, so that
# the first and the last millisecond of the voice stay below -40 dB.
#
# flite's voices differ in level: awb comes out about 5 dB quieter than slt,
# so a learner who hears both would hear the level jump from letter to
# letter. Each set, a voice's letters, digits and words together, is
# therefore given one gain, so that the mean RMS level of its recordings is
# the same target for both; one gain a set keeps each voice's own balance
# between its recordings (a letter with a long hiss, as F or S, has a low RMS
# level without sounding quiet), so a word sits among the letters as the
# voice says it. The target is lowered for both if it would take a peak above
# the ceiling, which leaves half a decibel below the -1 dB that the
# recordings' test allows.
set -euo pipefail

if [[ $# -ne 1 ]]; then
  echo "usage: $0 OUTDIR" >&2
  exit 2
fi
outdir=$1

for tool in flite sox; do
  command -v "$tool" >/dev/null || { echo "$0: $tool is not installed" >&2; exit 1; }
done

# Folder, then the flite voice that speaks it.
voices=("male:awb" "female:slt")

# Recording, then its phones: the letters and digits by their names, then
# the words. Both voices share flite's English lexicon and say each with the
# same phones; each voice is checked against this one table all the same.
names=(
  "A:ey" "B:b iy" "C:s iy" "D:d iy" "E:iy" "F:eh f" "G:jh iy" "H:ey ch"
  "I:ay" "J:jh ey" "K:k ey" "L:eh l" "M:eh m" "N:eh n" "O:ow" "P:p iy"
  "Q:k y uw" "R:aa r" "S:eh s" "T:t iy" "U:y uw" "V:v iy"
  "W:d ah b ax l y uw" "X:eh k s" "Y:w ay" "Z:z eh d"
  "0:z ih r ow" "1:w ah n" "2:t uw" "3:th r iy" "4:f ao r" "5:f ay v"
  "6:s ih k s" "7:s eh v ax n" "8:ey t" "9:n ay n"
  "double:d ah b ax l" "at:ae t" "dot:d aa t" "dash:d ae sh"
  "underscore:ah n d er s k ao r"
)
# The text flite reads where it is not the recording's name: flite's lexicon
# says "zee".
declare -A spoken=([Z]=zed)

# Anything quieter than this (about -50 dB) counts as silence: it lies above
# the synthesizer's noise floor and below the soft ends of F, S and X. The
# recordings' test reads this line.
threshold=0.3%
lead=0.010
tail=0.040
fade=0.010
# The mean RMS level of each set, and the highest a peak may reach, in dB of
# full scale.
target_rms=-20.5
peak_ceiling=-1.5

mkdir -p "$outdir"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The level of a recording as sox measures it: "PEAK RMS", in dB.
levels() {
  sox "$1" -n stats 2>&1 | awk '/^Pk lev dB/ { peak = $4 } /^RMS lev dB/ { rms = $4 }
    END { print peak, rms }'
}

# Each voice's mean RMS level and highest peak, as "MEAN PEAK", by folder.
declare -A set_levels
for entry in "${voices[@]}"; do
  folder=${entry%%:*}
  voice=${entry#*:}
  mkdir -p "$work/$folder"
  : >"$work/$folder.levels"
  for name in "${names[@]}"; do
    stem=${name%%:*}
    text=${spoken[$stem]:-$stem}
    expected="pau ${name#*:} pau"

    phones=$(flite -voice "$voice" -ps -t "$text" -o none | xargs)
    if [[ "$phones" != "$expected" ]]; then
      echo "$0: flite's $voice says '$text' as '$phones', expected '$expected'" >&2
      exit 1
    fi

    flite -voice "$voice" -t "$text" -o "$work/raw.wav"
    # Trim the front, then the back through a reversal; fade each end in
    # while it stands at the front, as sox cannot fade out a stream whose
    # length it does not know yet; and pad both ends with a short stretch of
    # true silence.
    sox -D "$work/raw.wav" -r 16000 -c 1 -b 16 -e signed-integer "$work/$folder/$stem.wav" \
      silence 1 0.005t "$threshold" reverse \
      silence 1 0.005t "$threshold" fade h "$fade" reverse \
      fade h "$fade" pad "$lead" "$tail"
    levels "$work/$folder/$stem.wav" >>"$work/$folder.levels"
  done
  set_levels[$folder]=$(awk '{ rms += $2; if (NR == 1 || $1 > peak) peak = $1 }
    END { printf "%.2f %.2f\n", rms / NR, peak }' "$work/$folder.levels")
done

# The one target both sets reach, lowered where a set's peak would pass the
# ceiling.
target=$target_rms
for folder in "${!set_levels[@]}"; do
  target=$(awk -v t="$target" -v c="$peak_ceiling" -v l="${set_levels[$folder]}" 'BEGIN {
    split(l, m, " "); room = c - m[2] + m[1]; printf "%.2f\n", (room < t ? room : t) }')
done

for entry in "${voices[@]}"; do
  folder=${entry%%:*}
  mkdir -p "$outdir/$folder"
  gain=$(awk -v t="$target" -v l="${set_levels[$folder]}" 'BEGIN {
    split(l, m, " "); printf "%.2f\n", t - m[1] }')
  for name in "${names[@]}"; do
    stem=${name%%:*}
    # No dither: the padded silence stays true silence, and a second run
    # writes the same bytes.
    sox -D "$work/$folder/$stem.wav" "$work/out.wav" gain "$gain"
    mv "$work/out.wav" "$outdir/$folder/$stem.wav"
  done
  echo "$folder: mean RMS ${set_levels[$folder]% *} dB, peak ${set_levels[$folder]#* } dB, gain $gain dB"
done

for name in "${names[@]}"; do
  stem=${name%%:*}
  cp "$outdir/female/$stem.wav" "$outdir/$stem.wav"
done

echo "Made ${#names[@]} recordings in each of ${voices[*]} in $outdir, mean RMS $target dB"
