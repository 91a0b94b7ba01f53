#!/bin/bash
# Screenshots of the real program under a virtual X display, for a person to
# look at: the splash, the menu in Czech, English and Slovak, and in each
# language a Listening series half done and its check screen with the score
# and the grade, then a group of Listening: groups heard twice, being typed,
# and judged, with the line that the replay cost it its count, then a Reading
# letter judged Correct with the grade and the score, and an item of
# Dictation judged with a mistake; then, in
# English, a key in Learn spelling and a Reading letter to judge; in each
# language, the Options window with two problem groups chosen and the menu
# naming the letters that they leave, then the menu's notice when Letters
# is unticked and a mode button finds nothing to practise; in each language
# again, two series of Listening on letters and digits and the My letters
# window after them (opened by its button, and in Slovak by F2 from the
# practice screen), then "Practise these" and the menu naming what it took;
# then the Learner window in each language, with three learners made by
# keyboard, and the menu naming the one chosen, and the menu's notice of a
# learners' file from a newer version; and a run without any sound device,
# whose practice screen says so. The
# English check screen is also saved as the window alone, appstream-check-en.png: the
# screenshot that the software centres show (assets/desktop/).
# The program hears short synthetic tones instead of the recordings, and its
# sound goes to files, so no sound card is needed.
#
# Usage: tools/screenshots.sh OUTDIR [PROGRAM]
#   PROGRAM defaults to build/korvanta (what `make run` builds).
#   HARNESS_SCALE=2 (or 3) in the environment shoots a screen that scales the
#   windows by that much, as QT_SCALE_FACTOR does.
set -euo pipefail

if (($# < 1 || $# > 2)); then
    echo "usage: $0 OUTDIR [PROGRAM]" >&2
    exit 2
fi
repo=$(cd "$(dirname "$(realpath "$0")")/.." && pwd)
outdir=$1
binary=${2:-$repo/build/korvanta}
[[ -x $binary ]] || { echo "$0: no program at $binary; build it first (make run)" >&2; exit 1; }
binary=$(realpath "$binary")
mkdir -p "$outdir"
outdir=$(realpath "$outdir")

# The places of the controls, from the layout's tables of the same build.
export HARNESS_LAYOUT=${HARNESS_LAYOUT:-$(dirname "$binary")/tests/e2e/korvanta_layout_places}
source "$repo/tests/e2e/harness.sh"

harness_control listeningButton CMD_START
harness_control groupsButton CMD_GROUPS
harness_control exitButton EXIT
harness_control learnSpellingButton LEARN
harness_control readingButton READING
harness_control loudspeaker LOUDSPEAKER
harness_control dictationButton DICTATION
harness_control optionsButton OPTIONS
harness_indicator lettersBox LETTERS
harness_control myLettersButton MY_LETTERS
harness_control learnerButton LEARNER
harness_indicator numbersBox NUMBERS
harness_control nextButton NEXT
harness_control practiseTheseButton PRACTISE_THESE
harness_indicator problemLettersBox PROBLEM_LETTERS
harness_indicator ghjGroupBox GHJ_GROUP
harness_indicator yvwuqGroupBox YVWUQ_GROUP
declare -A FLAG=([en]=englishFlag [cs]=czechFlag [sk]=slovakFlag)

# Screenshots carry no condition to wait for; a moment lets the paint finish.
shoot() {
    sleep 0.4
    harness_screenshot "$outdir/$1.png"
    harness_log "saved $1.png"
}

click_flag() {
    local flag
    harness_control "${FLAG[$1]}" flag
    harness_click "${flag[@]}"
}

# answer N: waits for the N-th play and answers it, right unless N is a
# multiple of 3, so that both colours show.
answer() {
    local n=$1 letter
    harness_wait_plays "$n"
    letter=$(harness_played "$n")
    if ((n % 3 == 0)); then
        [[ $letter == Q ]] && letter=x || letter=q
    fi
    harness_key "$(tr '[:upper:]' '[:lower:]' <<<"$letter")"
}

# group N: the group of three letters that starts with the N-th play, once
# it has been spelled and, by the loudspeaker, spelled again, which costs it
# its count; typed two letters of it, shot, the last one typed wrong, judged
# by Enter, shot again. Six plays in all.
group() {
    local n=$1 language=$2 letters=() i
    harness_wait_plays $((n + 2))
    for i in 0 1 2; do
        letters+=("$(harness_played $((n + i)))")
    done
    harness_click "${LOUDSPEAKER[@]}"
    harness_wait_plays $((n + 5))
    harness_key "$(tr '[:upper:]' '[:lower:]' <<<"${letters[0]}")"
    harness_key "${letters[1]}"
    shoot "$(printf '%02d' $step)-groups-typing-$language"
    step=$((step + 1))
    if [[ ${letters[2]} == Q ]]; then harness_key x; else harness_key q; fi
    harness_key Return
    shoot "$(printf '%02d' $step)-groups-judged-$language"
    step=$((step + 1))
}

# dictation N LANGUAGE: Dictation from its button, the item heard from the
# N-th play on, typed with its last character wrong and judged by Enter:
# the spelled row with its correction, shot.
dictation() {
    local n=$1 language=$2 item last
    harness_click "${DICTATION[@]}"
    harness_spelled_steps "$n"
    item=$(harness_spelled_item)
    last=${item: -1}
    [[ $last == Q ]] && last=x || last=q
    harness_type "$(tr '[:upper:]' '[:lower:]' <<<"${item%?}")$last"
    harness_key Return
    shoot "$(printf '%02d' $step)-dictation-judged-$language"
    step=$((step + 1))
}

harness_init
harness_make_recordings
harness_redirect_sound
harness_start_xvfb
harness_start_program "$binary"

# The splash lasts one second: catch it while it is shown.
harness_wait 10 harness_find_window '' "$HARNESS_SPLASH_WIDTH" "$HARNESS_SPLASH_HEIGHT" ||
    harness_fail "the splash did not appear"
harness_screenshot "$outdir/01-splash.png"
harness_log "saved 01-splash.png"
harness_wait_main_window
shoot 02-menu-cs

# Each language gets a series of its own; after the first, the menu keeps
# the grade of the last series beside it.
plays=0
step=3
for language in cs en sk; do
    if [[ $language != cs ]]; then
        click_flag "$language"
        shoot "$(printf '%02d' $step)-menu-$language"
        step=$((step + 1))
    fi
    harness_click "${CMD_START[@]}"
    for item in {1..11}; do
        answer $((plays + item))
        if ((item == 5)); then
            harness_wait_plays $((plays + 6))
            shoot "$(printf '%02d' $step)-listening-$language"
            step=$((step + 1))
        fi
    done
    plays=$((plays + 11))
    shoot "$(printf '%02d' $step)-check-$language"
    step=$((step + 1))
    if [[ $language == en ]]; then
        harness_screenshot "$outdir/appstream-check-en.png" "$HARNESS_WINDOW"
        harness_log "saved appstream-check-en.png"
    fi
    harness_click "${EXIT[@]}"

    harness_click "${CMD_GROUPS[@]}"
    group $((plays + 1)) "$language"
    plays=$((plays + 6))
    harness_click "${EXIT[@]}"

    # Reading: the letter heard, judged Correct by Enter, as Correct has the
    # keyboard: the grade and the score of the readings judged. The letter
    # shown after the verdict is still heard beneath the menu, and then the
    # mode waits.
    harness_click "${READING[@]}"
    harness_wait_plays $((plays + 1))
    harness_key Return
    shoot "$(printf '%02d' $step)-reading-judged-$language"
    step=$((step + 1))
    harness_click "${EXIT[@]}"
    harness_wait_plays $((plays + 2))
    plays=$((plays + 2))
    dictation $((plays + 1)) "$language"
    plays=$((plays + ${#HARNESS_STEPS[@]}))
    harness_click "${EXIT[@]}"
done

click_flag en
harness_click "${LEARN[@]}"
harness_key k
harness_wait_plays $((plays + 1))
shoot "$(printf '%02d' $step)-learn-spelling-en"
step=$((step + 1))
harness_click "${EXIT[@]}"
harness_click "${READING[@]}"
# The letter is heard when its buttons show, below it; Correct has the
# keyboard, and its focus mark shows.
harness_wait_plays $((plays + 2))
shoot "$(printf '%02d' $step)-reading-en"
step=$((step + 1))
harness_click "${EXIT[@]}"

# The Options window in each language; the first time, the problem letters
# are turned on with "A - E - I" and "C - S" left, which the window keeps.
for language in cs en sk; do
    click_flag "$language"
    harness_open_options "${OPTIONS[@]}"
    if [[ $language == cs ]]; then
        harness_click_in "$HARNESS_OPTIONS" "${PROBLEM_LETTERS[@]}"
        harness_click_in "$HARNESS_OPTIONS" "${GHJ_GROUP[@]}"
        harness_click_in "$HARNESS_OPTIONS" "${YVWUQ_GROUP[@]}"
    fi
    shoot "$(printf '%02d' $step)-options-$language"
    step=$((step + 1))
    harness_key Escape
    harness_wait_options_closed
    shoot "$(printf '%02d' $step)-menu-practising-$language"
    step=$((step + 1))
done

# Letters unticked leaves nothing to practise: Listening says what to do.
harness_click "${LETTERS[@]}"
for language in cs en sk; do
    click_flag "$language"
    harness_click "${CMD_START[@]}"
    shoot "$(printf '%02d' $step)-menu-nothing-$language"
    step=$((step + 1))
done
harness_click "${LETTERS[@]}"

# My letters after real series: the problem letters off again, letters and
# digits on, and in each language two series of Listening, every third
# answer wrong; the confusions gather over the whole run.
harness_open_options "${OPTIONS[@]}"
harness_click_in "$HARNESS_OPTIONS" "${PROBLEM_LETTERS[@]}"
harness_key Escape
harness_wait_options_closed
harness_click "${NUMBERS[@]}"
for language in cs en sk; do
    click_flag "$language"
    harness_click "${CMD_START[@]}"
    for series in 1 2; do
        for item in {1..11}; do
            answer $((plays + item))
        done
        plays=$((plays + 11))
        if ((series == 1)); then
            harness_click "${NEXT[@]}"
        fi
    done
    if [[ $language == sk ]]; then
        harness_key F2
    else
        harness_click "${EXIT[@]}"
        harness_click "${MY_LETTERS[@]}"
    fi
    harness_wait_my_letters
    shoot "$(printf '%02d' $step)-my-letters-$language"
    harness_screenshot "$outdir/my-letters-window-$language.png" "$HARNESS_MY_LETTERS"
    step=$((step + 1))
    if [[ $language != sk ]]; then
        harness_key Escape
        harness_wait_my_letters_closed
    fi
done
# A letter heard again from its tile: the first tile has the keyboard.
harness_key Return
harness_wait_plays $((plays + 1))
plays=$((plays + 1))
harness_click_in "$HARNESS_MY_LETTERS" "${PRACTISE_THESE[@]}"
harness_wait_my_letters_closed
harness_click "${EXIT[@]}"
shoot "$(printf '%02d' $step)-menu-practise-these-sk"
step=$((step + 1))

harness_click "${EXIT[@]}"
harness_wait 5 harness_program_ended || harness_fail "the program did not end after Exit"

# The learners, in a run of their own: the Learner window before anyone is
# made, three learners made by keyboard, one chosen; then in each language
# the window and the menu naming the learner with what is due today.
harness_start_program "$binary"
harness_wait_main_window
harness_key Tab
harness_key Return
harness_wait_learners
shoot "$(printf '%02d' $step)-learners-none-cs"
step=$((step + 1))
for name in "Šárka Nováková" "Ľubomír Čermák" "Cibulka"; do
    harness_type "$name"
    harness_key Return
    harness_key Tab # from the list back round to the name box
    harness_key Tab
    harness_key Tab
done
harness_key Escape
harness_wait_learners_closed
for language in cs en sk; do
    click_flag "$language"
    harness_click "${LEARNER[@]}"
    harness_wait_learners
    shoot "$(printf '%02d' $step)-learners-$language"
    harness_screenshot "$outdir/learner-window-$language.png" "$HARNESS_LEARNERS"
    step=$((step + 1))
    if [[ $language == cs ]]; then
        harness_type "sar"
        harness_key Return
    else
        harness_key Escape
    fi
    harness_wait_learners_closed
    shoot "$(printf '%02d' $step)-menu-learner-$language"
    step=$((step + 1))
done
harness_click "${EXIT[@]}"
harness_wait 5 harness_program_ended || harness_fail "the program did not end after Exit"

# A learners' file from a newer version: the menu says it is left alone.
sqlite3 "$XDG_DATA_HOME/korvanta/progress.sqlite" "PRAGMA user_version = 999"
harness_start_program "$binary"
harness_wait_main_window
shoot "$(printf '%02d' $step)-menu-newer-file-cs"
step=$((step + 1))
harness_click "${EXIT[@]}"
harness_wait 5 harness_program_ended || harness_fail "the program did not end after Exit"

# Once more with no sound device at all: the practice screen says so.
cat >"$HARNESS_DIR/asound.conf" <<EOF
pcm.!default {
    type hw
    card 99
}
EOF
harness_start_program "$binary"
harness_wait_main_window
harness_click "${CMD_START[@]}"
shoot "$(printf '%02d' $step)-no-sound-cs"
harness_click "${EXIT[@]}"
harness_click "${EXIT[@]}"
harness_wait 5 harness_program_ended || harness_fail "the program did not end after Exit"
harness_log "screenshots in $outdir"
