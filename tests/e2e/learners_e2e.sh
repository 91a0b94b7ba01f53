#!/bin/bash
# Learners who come back, with the real program, its data folder in the
# test's own (XDG_DATA_HOME):
#  1. Nobody chosen: a whole Listening series, and the end of the program,
#     leave the data folder empty.
#  2. A learner created by keyboard and chosen, the interface switched to
#     Slovak, a Listening series of 11 begun and the program killed
#     (SIGKILL) after the 7th answer.
#  3. The program started again: the learner is current and the interface is
#     in their language (the Learner window's title, "Žiak: <name>"), the
#     file holds the 7 answers with the boxes they give, and the next answer
#     moves its letter on from the box it was left in.
# The file is read with the sqlite3 command line.
#
# Usage: learners_e2e.sh PATH/TO/korvanta
set -euo pipefail

binary=$(realpath "$1")
source "$(dirname "$(realpath "$0")")/harness.sh"
command -v sqlite3 >/dev/null || harness_fail "sqlite3 is not installed (tools/install-deps.sh)"

harness_control listeningButton CMD_START
harness_control exitButton EXIT
harness_control slovakFlag SLOVAK

NAME="Šárka Nováková"
LETTERS=ABCDEFGHIJKLMNOPQRSTUVWXYZ

lower() { tr '[:upper:]' '[:lower:]' <<<"$1"; }

# A letter other than the given one.
other_letter() {
    local i=${LETTERS%%"$1"*}
    echo "${LETTERS:$(((${#i} + 1) % 26)):1}"
}

sql() {
    sqlite3 -batch -noheader "$XDG_DATA_HOME/korvanta/progress.sqlite" "$1"
}

# --- 1. Nobody chosen ------------------------------------------------------
harness_start "$binary"
harness_click "${CMD_START[@]}"
for item in {1..11}; do
    harness_wait_plays "$item"
    harness_key "$(lower "$(harness_played "$item")")"
done
harness_click "${EXIT[@]}"
harness_click "${EXIT[@]}"
harness_wait 5 harness_program_ended || harness_fail "the program did not end after Exit"
wait "$HARNESS_PROGRAM_PID" || harness_fail "the program ended with an error"
HARNESS_PROGRAM_PID=
left=$(find "$XDG_DATA_HOME" -mindepth 1)
[[ -z $left ]] || harness_fail "practice without saving left this in the data folder: $left"
harness_log "nobody chosen: the data folder is empty"
rm -f "$HARNESS_CAPTURE"/*.raw

# --- 2. A learner created by keyboard; killed after the 7th answer ---------
harness_start_program "$binary"
harness_wait_main_window
# Exit has the keyboard at the start; the Learner control is the next stop.
harness_key Tab
harness_key Return
harness_wait_learners
harness_type "$NAME"
harness_key Return # Create: the new learner stands chosen in the list
harness_key Return # and Enter on the list chooses them
harness_wait_learners_closed
[[ $(sql "SELECT name FROM learner") == "$NAME" ]] || harness_fail "no learner $NAME in the file"
harness_log "learner created by keyboard: $NAME"

harness_click "${SLOVAK[@]}"
harness_click "${CMD_START[@]}"
asked=()
given=()
voices=() # "male", or "single" for the female voice's recordings
for item in {1..7}; do
    harness_wait_plays "$item"
    letter=$(harness_played "$item")
    [[ $letter =~ ^[A-Z]$ ]] || harness_fail "play $item: heard '$letter'"
    asked+=("$letter")
    # Right, except the 3rd and 6th: another letter, which moves too.
    if ((item == 3 || item == 6)); then
        answer=$(other_letter "$letter")
    else
        answer=$letter
    fi
    given+=("$answer")
    voices+=("$(harness_played_voice "$item")")
    harness_key "$(lower "$answer")"
done
# The 8th item's recording comes once the 7th answer is judged; each answer
# is committed within 100 ms of being given.
harness_wait_plays 8
sleep 0.3
kill -KILL "$HARNESS_PROGRAM_PID"
wait "$HARNESS_PROGRAM_PID" 2>/dev/null || true
HARNESS_PROGRAM_PID=
harness_log "killed after 7 answers: asked ${asked[*]}, given ${given[*]}"

# What the 7 answers give, by the boxes' rule: a new item goes to box 3 when
# right and box 2 when wrong; a judged one climbs one box or drops two, in
# boxes 1 to 5; a wrong letter given moves down with the letter asked.
expected_boxes=$(python3 - "${asked[*]}" "${given[*]}" <<'PY'
import sys
asked, given = sys.argv[1].split(), sys.argv[2].split()
boxes = {}
def move(letter, right):
    box = boxes.get(letter, 0)
    if box == 0:
        target = 3 if right else 2
    else:
        target = box + 1 if right else box - 2
    boxes[letter] = min(5, max(1, target))
for a, g in zip(asked, given):
    move(a, a == g)
    if a != g:
        move(g, False)
print(" ".join(f"{k}{v}" for k, v in sorted(boxes.items())))
PY
)
kept_boxes=$(sql "SELECT item || box FROM item ORDER BY item" | tr '\n' ' ' | sed 's/ $//')
[[ $kept_boxes == "$expected_boxes" ]] ||
    harness_fail "boxes kept: $kept_boxes; the answers give: $expected_boxes"
[[ $(sql "SELECT count(*) FROM answer") == 7 ]] ||
    harness_fail "$(sql "SELECT count(*) FROM answer") answers kept, not 7"
kept_answers=$(sql "SELECT asked || given || correct FROM answer ORDER BY id" | tr '\n' ' ')
expected_answers=
for i in {0..6}; do
    right=0
    [[ ${asked[$i]} == "${given[$i]}" ]] && right=1
    expected_answers+="${asked[$i]}${given[$i]}$right "
done
[[ $kept_answers == "$expected_answers" ]] ||
    harness_fail "answers kept: $kept_answers; given: $expected_answers"
kept_voices=$(sql "SELECT voice FROM answer WHERE response_ms >= 0 ORDER BY id" | tr '\n' ' ')
heard_voices=
for voice in "${voices[@]}"; do
    [[ $voice == male ]] && heard_voices+="1 " || heard_voices+="2 "
done
[[ $kept_voices == "$heard_voices" ]] ||
    harness_fail "voices kept with a response time: $kept_voices; heard: $heard_voices"
harness_log "after the kill: 7 answers, boxes $kept_boxes"

# --- 3. The restart ----------------------------------------------------------
rm -f "$HARNESS_CAPTURE"/*.raw
harness_start_program "$binary"
harness_wait_main_window
harness_key Tab
harness_key Return
harness_wait_learners
title=$(xdotool getwindowname "$HARNESS_LEARNERS")
[[ $title == "Žiak: $NAME" ]] ||
    harness_fail "the Learner window says '$title', not that $NAME practises, in Slovak"
harness_key Escape
harness_wait_learners_closed
harness_log "restarted as $NAME, in Slovak"

# The next answer moves its letter on from the box the file left it in: it
# was answered today, so it is not due and starts in that box.
harness_click "${CMD_START[@]}"
harness_wait_plays 1
letter=$(harness_played 1)
before=$(sql "SELECT box FROM item WHERE item = '$letter'")
before=${before:-0}
harness_key "$(lower "$letter")"
harness_wait_plays 2
harness_click "${EXIT[@]}"
harness_click "${EXIT[@]}"
harness_wait 5 harness_program_ended || harness_fail "the program did not end after Exit"
status=0
wait "$HARNESS_PROGRAM_PID" || status=$?
HARNESS_PROGRAM_PID=
((status == 0)) || harness_fail "the program ended with status $status"
after=$(sql "SELECT box FROM item WHERE item = '$letter'")
if ((before == 0)); then want=3; else want=$((before < 5 ? before + 1 : 5)); fi
((after == want)) || harness_fail "$letter went from box $before to $after, not $want"
[[ $(sql "SELECT count(*) FROM answer") == 8 ]] || harness_fail "the 8th answer was not kept"
harness_log "$letter answered right: box $before to $after"
echo "PASS"
