#!/usr/bin/env bash
# Makes the letter and digit recordings the trainer plays: OUTDIR/A.wav ...
# OUTDIR/Z.wav and OUTDIR/0.wav ... OUTDIR/9.wav, spoken by flite's slt voice,
# 16 kHz mono 16-bit PCM.
#
#   tools/make_recordings.sh OUTDIR
#
# Each character must be spoken as its English name ("A" as "ay", not the
# article), so the phones flite chooses are checked against the table below
# and the script stops on any difference. flite's raw output carries about
# 0.4 s of near-silence at both ends; that would add to every key-to-sound
# delay, so it is trimmed to 10 ms before and 40 ms after the voice.
set -euo pipefail

if [[ $# -ne 1 ]]; then
  echo "usage: $0 OUTDIR" >&2
  exit 2
fi
outdir=$1

for tool in flite sox; do
  command -v "$tool" >/dev/null || { echo "$0: $tool is not installed" >&2; exit 1; }
done

# Character, then the phones of its name as flite's slt voice says them.
names=(
  "A:ey" "B:b iy" "C:s iy" "D:d iy" "E:iy" "F:eh f" "G:jh iy" "H:ey ch"
  "I:ay" "J:jh ey" "K:k ey" "L:eh l" "M:eh m" "N:eh n" "O:ow" "P:p iy"
  "Q:k y uw" "R:aa r" "S:eh s" "T:t iy" "U:y uw" "V:v iy"
  "W:d ah b ax l y uw" "X:eh k s" "Y:w ay" "Z:z iy"
  "0:z ih r ow" "1:w ah n" "2:t uw" "3:th r iy" "4:f ao r" "5:f ay v"
  "6:s ih k s" "7:s eh v ax n" "8:ey t" "9:n ay n"
)

# Anything quieter than this (about -50 dB) counts as silence: it lies above
# the synthesizer's noise floor and below the soft ends of F, S and X.
threshold=0.3%
lead=0.010
tail=0.040

mkdir -p "$outdir"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

for entry in "${names[@]}"; do
  char=${entry%%:*}
  expected="pau ${entry#*:} pau"

  phones=$(flite -voice slt -ps -t "$char" -o none | xargs)
  if [[ "$phones" != "$expected" ]]; then
    echo "$0: flite says '$char' as '$phones', expected '$expected'" >&2
    exit 1
  fi

  flite -voice slt -t "$char" -o "$work/raw.wav"
  # Trim the front, then the back through a reversal, and pad both ends with
  # a short stretch of true silence so the voice never starts on a click.
  sox "$work/raw.wav" -r 16000 -c 1 -b 16 -e signed-integer "$work/out.wav" \
    silence 1 0.005t "$threshold" reverse \
    silence 1 0.005t "$threshold" reverse \
    pad "$lead" "$tail"
  mv "$work/out.wav" "$outdir/$char.wav"
done

echo "Made ${#names[@]} recordings in $outdir"
