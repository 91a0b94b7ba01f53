#!/usr/bin/env bash
# Makes the fuzzer's seed inputs from the letter recordings: a few recordings
# as they are, one of them in every WAV encoding the trainer may meet, and in
# other containers named .wav, which the player must refuse.
#
#   fuzz/make_seeds.sh RECORDINGS_DIR OUTDIR
set -euo pipefail

if [[ $# -ne 2 ]]; then
  echo "usage: $0 RECORDINGS_DIR OUTDIR" >&2
  exit 2
fi
recordings=$1
out=$2
command -v sox >/dev/null || { echo "$0: sox is not installed" >&2; exit 1; }

rm -rf "$out"
mkdir -p "$out"
for ch in A W 7; do
  cp "$recordings/$ch.wav" "$out/recording-$ch.wav"
done

source=$recordings/A.wav
# name, then sox's output options (sox -D: no dither added).
variants=(
  "u8:-t wav -e unsigned-integer -b 8"
  "s24:-t wav -b 24"
  "s32:-t wav -b 32"
  "float:-t wav -e floating-point -b 32"
  "ima-adpcm:-t wav -e ima-adpcm"
  "ms-adpcm:-t wav -e ms-adpcm"
  "u-law:-t wav -e u-law"
  "a-law:-t wav -e a-law"
  "gsm:-t wav -e gsm-full-rate -r 8000"
  "44k-stereo:-t wav -r 44100 -c 2"
  "extensible-4ch:-t wav -c 4"
  "rifx:-t wav -B"
  "w64:-t w64"
  "ogg:-t ogg"
  "flac:-t flac"
  "aiff:-t aiff"
  "au:-t au"
  "caf:-t caf"
)
for variant in "${variants[@]}"; do
  name=${variant%%:*}
  # Word splitting of the options is meant.
  # shellcheck disable=SC2086
  sox -D "$source" ${variant#*:} "$out/$name.wav"
done
