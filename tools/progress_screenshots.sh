#!/bin/bash
# Pictures of the Progress page of My letters for a person to look at: a
# learner with 60 days of history, the last 30 days shown, at 100 % and
# 200 % in Czech, English and Slovak (progress-cs-100.png and so on). The
# page is drawn offscreen, with the fonts the program finds on this machine.
#
# Usage: tools/progress_screenshots.sh OUTDIR [PROGRAM]
#   PROGRAM defaults to build/tests/app/korvanta_progress_shots (built with
#   the tests).
set -euo pipefail

if (($# < 1 || $# > 2)); then
    echo "usage: $0 OUTDIR [PROGRAM]" >&2
    exit 2
fi
repo=$(cd "$(dirname "$(realpath "$0")")/.." && pwd)
binary=${2:-$repo/build/tests/app/korvanta_progress_shots}
[[ -x $binary ]] || { echo "$0: no program at $binary; build the tests first (make test)" >&2; exit 1; }
mkdir -p "$1"
XDG_RUNTIME_DIR=$(mktemp -d) QT_QPA_PLATFORM=offscreen "$binary" "$1" 1 2
