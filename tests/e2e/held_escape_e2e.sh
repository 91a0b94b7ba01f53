#!/bin/bash
# A held Esc on a busy machine: the real program in Listening, both cores kept
# busy by three endless loops, Esc held down for a second and a half through
# the X server's own key repeat. The first press goes back to the menu; the
# repeats must not go on to Exit there and end the program. Each round starts
# Listening again from the menu, which also shows that the menu is there.
#
# Usage: held_escape_e2e.sh PATH/TO/korvanta [ROUNDS]
set -euo pipefail

binary=$(realpath "$1")
rounds=${2:-3}
source "$(dirname "$(realpath "$0")")/harness.sh"

harness_control listeningButton CMD_START

BUSY_PIDS=()
stop_busy_loops() {
    local pid
    for pid in "${BUSY_PIDS[@]}"; do
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
    BUSY_PIDS=()
}
start_busy_loops() {
    local _
    for _ in 1 2 3; do
        sh -c 'while :; do :; done' &
        BUSY_PIDS+=($!)
    done
}

# The loops go with everything else the harness started, whatever ends the
# run; the harness's cleanup still sees how it ended.
cleanup() {
    local status=$?
    stop_busy_loops
    (exit "$status")
    harness_cleanup
}

harness_init
trap cleanup EXIT
harness_make_recordings
harness_redirect_sound
harness_start_xvfb
harness_start_program "$binary"
harness_wait_main_window

plays=0
for ((round = 1; round <= rounds; round++)); do
    harness_click "${CMD_START[@]}"
    plays=$((plays + 1))
    harness_wait_plays "$plays"

    start_busy_loops
    timeout 10 xdotool keydown Escape || harness_fail "keydown failed"
    sleep 1.5
    timeout 10 xdotool keyup Escape || harness_fail "keyup failed"
    # A loaded program may still be working through the repeats.
    sleep 2
    stop_busy_loops
    sleep 1
    harness_program_running || harness_fail "round $round: the held Esc ended the program"
    harness_log "round $round: still running after a held Esc"
done

# One press on the menu still ends it.
harness_key Escape
harness_wait 10 harness_program_ended || harness_fail "Esc on the menu did not end the program"
harness_log "passed: $rounds held Esc, the program kept running"
