#!/bin/bash
# Runs the sink latency benchmark against a private PulseAudio server, with
# ALSA's default device routed to it, and ends the server afterwards.
#   bench/pulse_bench.sh [BUILD_DIR] [runs]
set -euo pipefail
here=$(dirname "$(realpath "$0")")
build=$(realpath "${1:-build}")
source "$here/../tests/e2e/pulse.sh"

work=$(mktemp -d "${TMPDIR:-/tmp}/korvanta-bench.XXXXXX")
trap 'pulse_stop; rm -rf "$work"' EXIT
pulse_start "$work" || { echo "no PulseAudio server: $PULSE_WHY_NOT" >&2; exit 1; }
"$build/bench/korvanta_bench_pulse" "$PULSE_SINK" "${2:-50}"
