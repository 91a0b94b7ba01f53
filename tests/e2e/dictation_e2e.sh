#!/bin/bash
# The real program, end to end, in Dictation: the pause between letters set
# to 0.5 s in the Options window, Dictation started from its button on the
# menu, an item of the built-in lists heard through the capture step by step,
# each step the pause after the one before it (twice that where the item has
# a space), their median within 10 ms of it; the item, as the steps spell
# it, typed into the answer box and judged with Enter, after which the first
# position of the spelled row plays what it shows; Shift+F5 spells it again
# at twice the pause; Exit twice ends the program.
#
# Usage: dictation_e2e.sh PATH/TO/korvanta
set -euo pipefail

binary=$(realpath "$1")
source "$(dirname "$(realpath "$0")")/harness.sh"

readonly PAUSE_MS=500
readonly TOLERANCE_MS=10

harness_control dictationButton DICTATION
harness_control exitButton EXIT
harness_control optionsButton OPTIONS
harness_control closeButton CLOSE_OPTIONS
harness_control "letterGapOptions(1)" HALF_SECOND # 0.5 s

# waits_for_play SECONDS N: play N comes within the time.
waits_for_play() {
    harness_wait "$1" harness_has_plays "$2"
}

# spelled_steps FIRST: the steps from play FIRST on (harness_spelled_steps)
# into STEPS, and when each began (ms) into ONSETS.
spelled_steps() {
    local i
    harness_spelled_steps "$1"
    STEPS=("${HARNESS_STEPS[@]}")
    ONSETS=()
    for i in "${!STEPS[@]}"; do
        ONSETS+=("$(harness_play_onset $(($1 + i)))")
    done
}

# check_gaps PAUSE: every gap between two steps is PAUSE, or twice it after a
# space, within a quarter of it, which no other pause offered comes near;
# and the median of the gaps of PAUSE lies within the tolerance of it. A
# single gap may come late on a busy machine; the program spelling at
# another pause would move them all. Sets PAUSES to the number of long ones
# and GAPS to every gap, in ms.
check_gaps() {
    local pause=$1 i gap short=()
    PAUSES=0
    GAPS=()
    for ((i = 1; i < ${#ONSETS[@]}; i++)); do
        gap=$(awk -v a="${ONSETS[$((i - 1))]}" -v b="${ONSETS[$i]}" 'BEGIN { printf "%.1f", b - a }')
        GAPS+=("$gap")
        if near "$gap" $((2 * pause)) $((pause / 2)); then
            PAUSES=$((PAUSES + 1))
        elif near "$gap" "$pause" $((pause / 4)); then
            short+=("$gap")
        else
            harness_fail "the gap before step $((i + 1)) (${STEPS[$i]}) was $gap ms, not $pause ms or twice it (gaps ${GAPS[*]})"
        fi
    done
    ((${#short[@]} > 0)) || return 0
    MEDIAN=$(printf '%s\n' "${short[@]}" | sort -n |
        awk '{ v[NR] = $1 } END { print (NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2) }')
    near "$MEDIAN" "$pause" "$TOLERANCE_MS" ||
        harness_fail "the gaps' median was $MEDIAN ms, not within $TOLERANCE_MS ms of $pause ms (gaps ${GAPS[*]})"
}

# near VALUE TARGET TOLERANCE: VALUE lies within TOLERANCE of TARGET.
near() {
    awk -v v="$1" -v t="$2" -v d="$3" 'BEGIN { exit !(v - t <= d && t - v <= d) }'
}

# harness_start, with the time of each play kept.
harness_init
harness_make_recordings
harness_redirect_sound_timed
harness_start_xvfb
harness_start_program "$binary"
harness_wait_main_window

harness_open_options "${OPTIONS[@]}"
harness_click_in "$HARNESS_OPTIONS" "${HALF_SECOND[@]}"
harness_click_in "$HARNESS_OPTIONS" "${CLOSE_OPTIONS[@]}"
harness_wait_options_closed

harness_click "${DICTATION[@]}"
spelled_steps 1
check_gaps "$PAUSE_MS"
item=$(harness_spelled_item)
harness_log "heard ${STEPS[*]} as $item, gaps ${GAPS[*]} ms, median ${MEDIAN:-none} ms ($PAUSES of twice the pause)"
((${#STEPS[@]} >= 2)) || harness_fail "an item of one step leaves no gap to measure"

# The answer box has the keyboard; the item typed in lower case is right.
harness_type "$(tr '[:upper:]' '[:lower:]' <<<"$item")"
harness_key Return
plays=$(harness_play_count)

# Judged: the spelled row stands in the middle of its first line, or fills
# lines from the left, and its first position plays the item's first
# character.
count=${#item}
first_slot=0
((count > 22)) || first_slot=$(((22 - count) / 2))
harness_control "spelledSlots($first_slot)" FIRST_POSITION
harness_click "${FIRST_POSITION[@]}"
waits_for_play 10 $((plays + 1)) || harness_fail "the first position played nothing"
first=$(harness_played $((plays + 1)))
case ${item:0:1} in
@) want="at" ;;
.) want="dot" ;;
-) want="dash" ;;
_) want="underscore" ;;
*) want=${item:0:1} ;;
esac
[[ $first == "$want" ]] || harness_fail "the first position played $first, not $want"
plays=$((plays + 1))

# Shift+F5: the same steps at twice the pause.
harness_key shift+F5
spelled_steps $((plays + 1))
slow_item=$(harness_spelled_item)
[[ $slow_item == "$item" ]] || harness_fail "Shift+F5 spelled $slow_item, not $item"
MEDIAN=
check_gaps $((2 * PAUSE_MS))
harness_log "Shift+F5: gaps ${GAPS[*]} ms, median ${MEDIAN:-none} ms"

harness_click "${EXIT[@]}"
harness_click "${EXIT[@]}"
harness_wait 5 harness_program_ended || harness_fail "the program did not end after Exit on the menu"
status=0
wait "$HARNESS_PROGRAM_PID" || status=$?
HARNESS_PROGRAM_PID=
((status == 0)) || harness_fail "the program ended with status $status"
echo "PASS"
