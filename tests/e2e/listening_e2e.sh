#!/bin/bash
# The real program, end to end: a whole Listening series answered through the
# keyboard, the check screen's slots clicked, NEXT, one group of Listening:
# groups typed and judged, a key in Learn spelling, a Reading verdict given
# with Return, a Listening series on the problem letters "C - S" chosen in
# the Options window, an item heard in the male voice chosen there, and the
# Exits that bring back the menu and then end the program. What is checked is
# what the learner hears (the recordings played, in order, and whose) and
# that the program ends cleanly; nothing is read from the screen.
#
# Usage: listening_e2e.sh PATH/TO/korvanta
set -euo pipefail

binary=$(realpath "$1")
source "$(dirname "$(realpath "$0")")/harness.sh"

# The controls clicked, at their places in the layout.
harness_control listeningButton CMD_START
harness_control exitButton EXIT
harness_control loudspeaker SPEAKER
harness_control nextButton NEXT
harness_control learnSpellingButton LEARN
harness_control readingButton READING
harness_control groupsButton CMD_GROUPS
harness_control optionsButton OPTIONS
harness_indicator problemLettersBox PROBLEM_LETTERS
harness_control closeButton CLOSE_OPTIONS

# Slot k of the answer row: 0..10 answers, 11..21 the corrections beneath.
click_slot() {
    local slot
    harness_control "answerSlots($1)" slot
    harness_click "${slot[@]}"
}

expected=() # what should have been played so far, in order

# expect_play WHAT: the next play must come, and sound WHAT; "letter" takes
# any letter (the program draws it) and prints the one heard.
expect_play() {
    local want=$1 n=$((${#expected[@]} + 1)) heard
    harness_wait 15 play_or_end "$n" || harness_fail "play $n did not come (after: ${expected[*]})"
    harness_program_running || harness_fail "the program ended while play $n was awaited"
    heard=$(harness_played "$n")
    if [[ $want == letter ]]; then
        [[ $heard =~ ^[A-Z]$ ]] || harness_fail "play $n: expected a letter of the set, heard '$heard'"
    else
        [[ $heard == "$want" ]] || harness_fail "play $n: expected $want, heard '$heard'"
    fi
    expected+=("$heard")
    PLAYED=$heard
}

play_or_end() {
    harness_has_plays "$1" || ! harness_program_running
}

lower() { tr '[:upper:]' '[:lower:]' <<<"$1"; }

# A letter other than the given one.
other_letter() {
    local letters=ABCDEFGHIJKLMNOPQRSTUVWXYZ
    local i=${letters%%"$1"*}
    echo "${letters:$(((${#i} + 1) % 26)):1}"
}

# Learn spelling: the window itself holds the keys, so a small letter is
# played as typed and found whatever its case. Reading: a letter, heard a
# second later; Correct brings the next one, heard a second after it shows.
run_learn_and_reading_section() {
    harness_click "${LEARN[@]}"
    harness_key k
    expect_play K
    harness_key 7
    expect_play 7
    harness_click "${EXIT[@]}"

    # Correct takes the focus when it is offered, so Return judges.
    harness_click "${READING[@]}"
    expect_play letter
    harness_key Return
    expect_play letter
    harness_click "${EXIT[@]}"
}

harness_start "$binary"

harness_click "${CMD_START[@]}"
expect_play letter
asked=("$PLAYED") # the letter of each item of the series
typed=()          # what each answer slot shows

# The answers of the series, one per item: right in either case, wrong with
# another letter in either case, wrong with a digit outside the set. Before
# the third answer the loudspeaker replays the item.
for item in {1..11}; do
    letter=${asked[$((item - 1))]}
    case $item in
    2) answer=$(lower "$(other_letter "$letter")") ;;
    5) answer=7 ;;
    9) answer=$(other_letter "$letter") ;;
    3 | 6 | 10) answer=$letter ;;
    *) answer=$(lower "$letter") ;;
    esac
    if ((item == 3)); then
        harness_click "${SPEAKER[@]}"
        expect_play "$letter"
    fi
    harness_key "$answer"
    typed+=("$(tr '[:lower:]' '[:upper:]' <<<"$answer")")
    if ((item < 11)); then
        expect_play letter
        asked+=("$PLAYED")
    fi
done
harness_log "series asked ${asked[*]}, answered ${typed[*]}"

# The check screen: every shown slot plays what it shows. A wrong answer
# shows the typed character and the right letter beneath it.
click_slot 1
expect_play "${typed[1]}"
click_slot 12
expect_play "${asked[1]}"
click_slot 4
expect_play 7
click_slot 0
expect_play "${asked[0]}"

# NEXT starts the next series at once.
harness_click "${NEXT[@]}"
expect_play letter
awaited=$PLAYED

# Exit brings the menu back; a key there is no answer, even the right one.
harness_click "${EXIT[@]}"
harness_key "$(lower "$awaited")"
# A routed key would queue its recording at once; give it time to show.
sleep 0.5

# --- Listening: groups -------------------------------------------------
# From the menu: one group of three letters is spelled, typed into the answer
# box (which has the focus) and judged by Enter; its slots then play what they
# show, and NEXT spells the next group. Exit leaves for the menu once that
# group has been heard, so that nothing is still spelling at the end.
run_groups_section() {
    local group=() i

    harness_click "${CMD_GROUPS[@]}"
    for i in 0 1 2; do
        expect_play letter
        group+=("$PLAYED")
    done
    harness_log "group spelled: ${group[*]}"

    # The first letter typed in lower case, the others as heard.
    harness_key "$(lower "${group[0]}")"
    harness_key "${group[1]}"
    harness_key "${group[2]}"
    harness_key Return

    # Judged: the group's slots, 4 to 6, now play the letters they show.
    for i in 0 1 2; do
        click_slot $((4 + i))
        expect_play "${group[$i]}"
    done

    harness_click "${NEXT[@]}"
    for i in 0 1 2; do
        expect_play letter
    done
    harness_click "${EXIT[@]}"
}
# --- end of Listening: groups -------------------------------------------

# --- Options -------------------------------------------------------------
# In the Options window: "Practise only problematic letters" with only "C - S"
# left checked, then Close. Listening then asks C and S alone: eight items
# of its series are heard, and the first seven answered.
# Check boxes are clicked on their indicators, at the left of each.
run_options_section() {
    local item box group

    harness_open_options "${OPTIONS[@]}"
    harness_click_in "$HARNESS_OPTIONS" "${PROBLEM_LETTERS[@]}"
    for group in aeiGroupBox ghjGroupBox yvwuqGroupBox; do
        harness_indicator "$group" box
        harness_click_in "$HARNESS_OPTIONS" "${box[@]}"
    done
    harness_click_in "$HARNESS_OPTIONS" "${CLOSE_OPTIONS[@]}"
    harness_wait_options_closed

    harness_click "${CMD_START[@]}"
    for item in {1..8}; do
        expect_play letter
        [[ $PLAYED == C || $PLAYED == S ]] ||
            harness_fail "Listening on C - S alone asked $PLAYED (item $item)"
        ((item == 8)) || harness_key "$(lower "$PLAYED")"
    done
    harness_log "C - S series asked ${expected[*]: -8}"
    harness_click "${EXIT[@]}"
}
# --- end of Options -------------------------------------------------------

# --- The male voice ---------------------------------------------------------
# "male" in the Options window: the item of a Listening series is heard in
# the male recording (the problem letters of the section before still hold).
run_male_voice_section() {
    local male
    harness_indicator maleVoiceOption male
    harness_open_options "${OPTIONS[@]}"
    harness_click_in "$HARNESS_OPTIONS" "${male[@]}"
    harness_click_in "$HARNESS_OPTIONS" "${CLOSE_OPTIONS[@]}"
    harness_wait_options_closed

    harness_click "${CMD_START[@]}"
    expect_play letter
    local voice
    voice=$(harness_played_voice "${#expected[@]}")
    [[ $voice == male ]] || harness_fail "with male chosen, $PLAYED was heard in the $voice recording"
    harness_log "male voice: $PLAYED heard from Files/male"
    harness_click "${EXIT[@]}"
}
# --- end of the male voice --------------------------------------------------

run_groups_section
run_learn_and_reading_section
run_options_section
run_male_voice_section

# Exit on the menu ends the program.
harness_click "${EXIT[@]}"
harness_wait 5 harness_program_ended || harness_fail "the program did not end after Exit on the menu"
status=0
wait "$HARNESS_PROGRAM_PID" || status=$?
HARNESS_PROGRAM_PID=
((status == 0)) || harness_fail "the program ended with status $status"

heard=()
for ((n = 1; n <= $(harness_play_count); n++)); do
    heard+=("$(harness_played "$n")")
done
[[ "${heard[*]}" == "${expected[*]}" ]] ||
    harness_fail "recordings played: ${heard[*]}; expected: ${expected[*]}"
harness_log "played in order: ${heard[*]}"
echo "PASS"
