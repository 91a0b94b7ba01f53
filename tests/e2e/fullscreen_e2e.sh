#!/bin/bash
# The real program in full screen on a 1920 x 1080 screen: F11 fits the
# layout to the screen, a click on the enlarged Listening button starts a
# series, the item is heard and answered by its key, and the first answer
# slot shows the answer, green and enlarged with the layout, while the next
# item plays. Esc on the practice screen brings the menu back, still full
# screen; Esc on the menu leaves full screen first, as other programs do,
# and the next Esc ends the program.
#
# Usage: fullscreen_e2e.sh PATH/TO/korvanta
set -euo pipefail

binary=$(realpath "$1")
HARNESS_SCREEN=1920x1080
source "$(dirname "$(realpath "$0")")/harness.sh"

harness_control listeningButton CMD_START
harness_control answerSlots\(0\) SLOT
# answerSlots(0): its frame's origin, then left, top, width and height
FIRST_SLOT=(${SLOT[0]} "${SLOT[@]:1}")
RIGHT=0,138,0 # the colour of a right answer

play_or_end() {
    harness_has_plays "$1" || ! harness_program_running
}

# expect_play N: the N-th play comes and sounds a letter; prints it.
expect_play() {
    harness_wait 15 play_or_end "$1" || harness_fail "play $1 did not come"
    harness_program_running || harness_fail "the program ended while play $1 was awaited"
    local heard
    heard=$(harness_played "$1")
    [[ $heard =~ ^[A-Z]$ ]] || harness_fail "play $1: expected a letter, heard '$heard'"
    echo "$heard"
}

harness_start "$binary"
harness_full_screen

harness_click "${CMD_START[@]}"
asked=$(expect_play 1)
harness_log "asked $asked"
harness_key "$(tr '[:upper:]' '[:lower:]' <<<"$asked")"
next=$(expect_play 2)
harness_log "answered; next item $next"

# The first answer slot, where the zoomed layout puts it: the ink of the
# right answer's colour in it, as tall as a capital of its font enlarged by
# the zoom (at 1x a capital of Georgia 32 is about 31 pixels high).
shot=$HARNESS_DIR/answered.png
harness_screenshot "$shot" "$HARNESS_WINDOW"
read -r left top < <(harness_zoomed $(((FIRST_SLOT[0] + FIRST_SLOT[2]) * HARNESS_SCALE / 15)) \
    $(((FIRST_SLOT[1] + FIRST_SLOT[3]) * HARNESS_SCALE / 15)))
read -r right bottom < <(harness_zoomed \
    $(((FIRST_SLOT[0] + FIRST_SLOT[2] + FIRST_SLOT[4]) * HARNESS_SCALE / 15)) \
    $(((FIRST_SLOT[1] + FIRST_SLOT[3] + FIRST_SLOT[5]) * HARNESS_SCALE / 15)))
slot="$((right - left))x$((bottom - top))+$left+$top"
# The right colour's pixels black, every other white; then their count and
# the box around them.
read -r count ink < <(/usr/bin/convert "$shot" -crop "$slot" +repage \
    -fill black -opaque "rgb($RIGHT)" -fill white +opaque black \
    -format '%[fx:int((1-mean)*w*h+0.5)] %@\n' info:)
harness_log "slot $slot: $count pixels of the right answer's colour, ink $ink"
((count > 300)) || harness_fail "the first slot shows no right answer ($count pixels)"
ink_height=${ink#*x}
ink_height=${ink_height%%+*}
awk -v h="$ink_height" -v z="$HARNESS_ZOOM" -v s="$HARNESS_SCALE" \
    'BEGIN { exit !(h >= 31 * s * z * 0.75 && h <= 31 * s * z * 1.35) }' ||
    harness_fail "the answer is $ink_height pixels high at zoom $HARNESS_ZOOM"

# Esc: the menu, still full screen; Esc on the menu leaves full screen, and
# the next one ends the program.
harness_key Escape
sleep 0.3
harness_program_running || harness_fail "Esc on the practice screen ended the program"
harness_find_window '^Korvanta$' "${HARNESS_SCREEN%x*}" "${HARNESS_SCREEN#*x}" ||
    harness_fail "Esc on the practice screen left full screen"
harness_key Escape
harness_wait 5 harness_find_window '^Korvanta$' "$HARNESS_MAIN_WIDTH" "$HARNESS_MAIN_HEIGHT" ||
    harness_fail "Esc on the menu did not leave full screen"
harness_program_running || harness_fail "Esc on the menu in full screen ended the program"
HARNESS_WINDOW=$HARNESS_FOUND
harness_focus_main_window
harness_key Escape
harness_wait 5 harness_program_ended || harness_fail "Esc on the menu did not end the program"
status=0
wait "$HARNESS_PROGRAM_PID" || status=$?
HARNESS_PROGRAM_PID=
((status == 0)) || harness_fail "the program ended with status $status"
echo "PASS"
