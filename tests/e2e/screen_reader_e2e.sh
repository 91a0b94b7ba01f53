#!/bin/bash
# The real program as a screen reader meets it through AT-SPI, on a private
# session bus with at-spi2-core's registry, under a virtual X display: the
# menu's flags are offered as check boxes, the one of the language in use
# checked, and the web link with a press action; a flag toggled through AT-SPI
# switches the language; each answer of a Listening series, and the check
# screen with the series' score and its grade in words, reach the screen
# reader as a notification that becomes showing, carrying the verdict in the
# interface language (Czech at start), after NEXT has taken the focus; each
# verdict comes at least a second before the first byte of the letter after
# it, and the keyboard's move at the start before the first letter; Esc
# leaves the focus on the Listening button; and beneath the menu nothing of
# the series is reported as showing.
#
# Skipped (status 77), with the reason, where no private bus, AT-SPI registry
# or pyatspi is at hand (tools/install-deps.sh installs them).
#
# Usage: screen_reader_e2e.sh PATH/TO/korvanta
set -euo pipefail

here=$(dirname "$(realpath "$0")")
binary=$(realpath "$1")
probe=$here/atspi_probe.py
python=/usr/bin/python3 # Debian's, which python3-pyatspi installs into

skip() {
    echo "SKIP: $*"
    exit 77
}

# First run: check what is needed, then run again inside a bus of our own.
if [[ -z ${KORVANTA_PRIVATE_BUS:-} ]]; then
    command -v dbus-run-session >/dev/null || skip "dbus-run-session is not installed (dbus-bin)"
    [[ -x /usr/libexec/at-spi-bus-launcher && -x /usr/libexec/at-spi2-registryd ]] ||
        skip "at-spi2-core is not installed"
    "$python" -c 'import pyatspi' 2>/dev/null || skip "python3-pyatspi is not installed"
    dbus-run-session -- true 2>/dev/null || skip "no private session bus can be started"
    export KORVANTA_PRIVATE_BUS=1
    exec timeout 150 dbus-run-session -- bash "$0" "$@"
fi

source "$here/harness.sh"

harness_control listeningButton LISTENING

harness_init
EVENTS=$HARNESS_DIR/events
harness_make_recordings
harness_redirect_sound
harness_start_xvfb

# The listener asks the session bus for the accessibility bus, which starts
# it and the registry.
"$python" "$probe" listen "$EVENTS" >"$HARNESS_DIR/listener.log" 2>&1 &
LISTENER_PID=$!
finish() {
    local status=$?
    kill "$LISTENER_PID" 2>/dev/null || true
    wait "$LISTENER_PID" 2>/dev/null || true
    (exit "$status") # the status the harness's cleanup reports
    harness_cleanup
}
trap finish EXIT
harness_wait 30 grep -q ready "$HARNESS_DIR/listener.log" ||
    skip "the AT-SPI registry did not start: $(tail -n 3 "$HARNESS_DIR/listener.log")"

# Without a desktop's accessibility setting Qt would not talk to the bus.
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
harness_start_program "$binary"
harness_wait_main_window

tree() {
    timeout 30 "$python" "$probe" tree korvanta >"$HARNESS_DIR/tree" 2>&1
}
# tree_has ROLE NAME STATE ACTIONS: a line of the tree, exactly so.
tree_has() {
    grep -qxP "\d+\t$1\t$2\t$3\t$4" "$HARNESS_DIR/tree"
}
tree_with() {
    tree && tree_has "$@"
}
notifications() {
    grep -P '^object:state-changed:showing\t1\tnotification\t' "$EVENTS" | cut -f 4 || true
}
notification_count() {
    notifications | wc -l
}
has_notifications() {
    (($(notification_count) >= $1))
}

harness_wait 20 tree_with 'push button' 'Poslech' showing 'Press,SetFocus' ||
    harness_fail "the menu is not in the accessible tree: $(head -c 2000 "$HARNESS_DIR/tree")"
for flag in English Čeština Slovenčina; do
    tree_has 'check box' "$flag" showing 'Toggle,SetFocus' ||
        harness_fail "the flag $flag is no check box with a toggle action"
done
# The language in use: Czech, checked.
timeout 30 "$python" "$probe" states korvanta Čeština | grep -qw checked ||
    harness_fail "the Czech flag is not checked"
timeout 30 "$python" "$probe" states korvanta English | grep -qw checked &&
    harness_fail "the English flag is checked while the menu speaks Czech"
tree_has link 'korvanta\.example' showing 'Press,SetFocus' || harness_fail "the web link is no link"
# The hot spot that acts, beside the Exit button that the keyboard reaches.
tree_has 'push button' Exit showing Press || harness_fail "the top-right hot spot is not named Exit"
tree_has 'push button' Exit showing 'Press,SetFocus' || harness_fail "the Exit button is missing"
harness_log "the menu's controls are offered with their press actions"

# A Listening series answered "1", which the letters never are.
harness_click "${LISTENING[@]}"
for answer in $(seq 1 11); do
    harness_wait_plays "$answer"
    harness_key 1
    harness_wait 15 has_notifications "$answer" ||
        harness_fail "answer $answer was not announced; events: $(tail -n 5 "$EVENTS")"
done
mapfile -t said < <(notifications)
harness_log "notifications: ${said[*]}"
for answer in $(seq 0 9); do
    [[ ${said[$answer]} =~ ^1,\ špatně,\ správná\ odpověď\ [A-Z]$ ]] ||
        harness_fail "answer $((answer + 1)) was announced as '${said[$answer]}'"
done
check='^1, špatně, správná odpověď [A-Z]\. Zkontrolujte si odpovědi a stiskněte DALŠÍ>>\. 0 z 11 správně\. Známka [1-5]( mínus| plus| s hvězdičkou)?$'
[[ ${said[10]} =~ $check ]] || harness_fail "the check screen was announced as '${said[10]}'"

# Each verdict is told before the next letter sounds, by the pause a screen
# reader is given (1.2 s at the start) less the way to the listener; the
# keyboard's move at the start comes before the first letter too.
mapfile -t told < <(grep -P '^\d+\.\d+\tobject:state-changed:showing\t1\tnotification\t' "$EVENTS.timed" |
    cut -f 1)
gaps=()
for answer in $(seq 1 10); do
    gap=$(awk -v said="${told[$((answer - 1))]}" -v played="$(harness_play_started $((answer + 1)))" \
        'BEGIN { printf "%.3f", played - said }')
    gaps+=("$gap")
    awk -v gap="$gap" 'BEGIN { exit !(gap >= 1.0) }' ||
        harness_fail "answer $answer was told only $gap s before the next letter's first byte"
done
harness_log "from each verdict told to the next letter's first byte: ${gaps[*]} s"
moved=$(grep -P '^\d+\.\d+\tfocus:\t0\tpush button\tExit$' "$EVENTS.timed" | head -n 1 | cut -f 1)
[[ -n $moved ]] || harness_fail "the keyboard did not move to Exit at the start"
first=$(awk -v moved="$moved" -v played="$(harness_play_started 1)" \
    'BEGIN { printf "%.3f", played - moved }')
awk -v gap="$first" 'BEGIN { exit !(gap > 0) }' ||
    harness_fail "the first letter sounded $first s after the keyboard's move to Exit"
harness_log "from the keyboard's move at the start to the first letter: $first s"
# NEXT took the focus first, so the announcement comes after it.
grep -P '^focus:\t0\tpush button\tDalší >>$|^object:state-changed:showing\t1\tnotification\t' "$EVENTS" |
    tail -n 2 | head -n 1 | grep -q '^focus:' ||
    harness_fail "the check screen was announced before NEXT took the focus"

# Esc: the menu, its focus on the Listening button, nothing of the series showing.
harness_key Escape
harness_wait 15 grep -qP '^focus:\t0\tpush button\tPoslech$' "$EVENTS" ||
    harness_fail "Esc did not leave the focus on the Listening button: $(grep '^focus' "$EVENTS" | tail -n 3)"
# A walk of the tree while the screen changes beneath it can end the probe;
# the next walk sees the menu as it stands.
harness_wait 20 tree || harness_fail "no accessible tree: $(tail -n 3 "$HARNESS_DIR/tree")"
if grep -P '\t(1, špatně|Zkontrolujte si odpovědi)[^\t]*\tshowing\t' "$HARNESS_DIR/tree"; then
    harness_fail "the practice screen beneath the menu is reported as showing"
fi
harness_log "beneath the menu nothing of the series is showing"

# A flag toggled as a screen reader's user would: the menu speaks English.
timeout 30 "$python" "$probe" press korvanta English || harness_fail "the English flag could not be toggled"
harness_wait 15 tree_with 'push button' 'Listening' showing 'Press,SetFocus' ||
    harness_fail "the English flag's toggle action did not switch the language"
timeout 30 "$python" "$probe" states korvanta English | grep -qw checked ||
    harness_fail "the English flag is not checked once chosen"
harness_log "the English flag was toggled through AT-SPI"

harness_key Escape
harness_wait 10 harness_program_ended || harness_fail "Esc on the menu did not end the program"
echo "AT-SPI events seen:"
grep -P '^(focus:|object:state-changed:showing)' "$EVENTS"
harness_log "passed"
