#!/usr/bin/env bash
# Makes the letter and digit recordings the trainer plays, in two voices of
# Debian's flite, 16 kHz mono 16-bit PCM:
#   OUTDIR/male/A.wav ... OUTDIR/male/9.wav      spoken by awb (British English)
#   OUTDIR/female/A.wav ... OUTDIR/female/9.wav  spoken by slt
#   OUTDIR/A.wav ... OUTDIR/9.wav                the female set once more, for
#                                                the lookup of a single file
#
#   tools/make_recordings.sh OUTDIR
#
# Each character must be spoken as its English name ("A" as "ay", not the
# article), so the phones flite chooses are checked against the table below,
# for each voice, and the script stops on any difference. Z is spoken "zed",
# as in British English.
#
# flite's raw output carries about 0.4 s of near-silence at both ends; that
# would add to every key-to-sound delay, so it is trimmed to 10 ms before and
# 40 ms after the voice.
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

# Character, then the phones of its name. Both voices share flite's English
# lexicon and say every name with the same phones; each voice is checked
# against this one table all the same.
names=(
  "A:ey" "B:b iy" "C:s iy" "D:d iy" "E:iy" "F:eh f" "G:jh iy" "H:ey ch"
  "I:ay" "J:jh ey" "K:k ey" "L:eh l" "M:eh m" "N:eh n" "O:ow" "P:p iy"
  "Q:k y uw" "R:aa r" "S:eh s" "T:t iy" "U:y uw" "V:v iy"
  "W:d ah b ax l y uw" "X:eh k s" "Y:w ay" "Z:z eh d"
  "0:z ih r ow" "1:w ah n" "2:t uw" "3:th r iy" "4:f ao r" "5:f ay v"
  "6:s ih k s" "7:s eh v ax n" "8:ey t" "9:n ay n"
)
# The text flite reads where it is not the character itself: flite's lexicon
# says "zee".
declare -A spoken=([Z]=zed)

# Anything quieter than this (about -50 dB) counts as silence: it lies above
# the synthesizer's noise floor and below the soft ends of F, S and X. The
# recordings' test reads this line.
threshold=0.3%
lead=0.010
tail=0.040

mkdir -p "$outdir"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

for entry in "${voices[@]}"; do
  folder=${entry%%:*}
  voice=${entry#*:}
  mkdir -p "$outdir/$folder"
  for name in "${names[@]}"; do
    char=${name%%:*}
    text=${spoken[$char]:-$char}
    expected="pau ${name#*:} pau"

    phones=$(flite -voice "$voice" -ps -t "$text" -o none | xargs)
    if [[ "$phones" != "$expected" ]]; then
      echo "$0: flite's $voice says '$text' as '$phones', expected '$expected'" >&2
      exit 1
    fi

    flite -voice "$voice" -t "$text" -o "$work/raw.wav"
    # Trim the front, then the back through a reversal, and pad both ends
    # with a short stretch of true silence so the voice never starts on a
    # click.
    sox "$work/raw.wav" -r 16000 -c 1 -b 16 -e signed-integer "$work/out.wav" \
      silence 1 0.005t "$threshold" reverse \
      silence 1 0.005t "$threshold" reverse \
      pad "$lead" "$tail"
    mv "$work/out.wav" "$outdir/$folder/$char.wav"
  done
done

for name in "${names[@]}"; do
  char=${name%%:*}
  cp "$outdir/female/$char.wav" "$outdir/$char.wav"
done

echo "Made ${#names[@]} recordings in each of ${voices[*]} in $outdir"
