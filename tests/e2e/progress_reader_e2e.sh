#!/bin/bash
# The Progress page as a screen reader meets it through AT-SPI, on a private
# session bus with at-spi2-core's registry, under a virtual X display: the
# page of a learner with 60 days of history (korvanta_progress_shots --show),
# Tab from the choice of days to the chart, and the chart's focus carries the
# one-sentence summary of the days ("Last 30 days: … answers on … days, … %
# right…"); the table of each letter and the report's controls are in the
# tree by their names.
#
# Skipped (status 77), with the reason, where no private bus, AT-SPI registry
# or pyatspi is at hand (tools/install-deps.sh installs them).
#
# Usage: progress_reader_e2e.sh PATH/TO/korvanta_progress_shots
set -euo pipefail

here=$(dirname "$(realpath "$0")")
binary=$(realpath "$1")
probe=$here/atspi_probe.py
python=/usr/bin/python3 # Debian's, which python3-pyatspi installs into

skip() {
    echo "SKIP: $*"
    exit 77
}

if [[ -z ${KORVANTA_PRIVATE_BUS:-} ]]; then
    command -v dbus-run-session >/dev/null || skip "dbus-run-session is not installed (dbus-bin)"
    [[ -x /usr/libexec/at-spi-bus-launcher && -x /usr/libexec/at-spi2-registryd ]] ||
        skip "at-spi2-core is not installed"
    "$python" -c 'import pyatspi' 2>/dev/null || skip "python3-pyatspi is not installed"
    dbus-run-session -- true 2>/dev/null || skip "no private session bus can be started"
    export KORVANTA_PRIVATE_BUS=1
    exec timeout 120 dbus-run-session -- bash "$0" "$@"
fi

source "$here/harness.sh"

harness_init
EVENTS=$HARNESS_DIR/events
harness_start_xvfb

"$python" "$probe" listen "$EVENTS" >"$HARNESS_DIR/listener.log" 2>&1 &
LISTENER_PID=$!
finish() {
    local status=$?
    kill "$LISTENER_PID" 2>/dev/null || true
    wait "$LISTENER_PID" 2>/dev/null || true
    (exit "$status")
    harness_cleanup
}
trap finish EXIT
harness_wait 30 grep -q ready "$HARNESS_DIR/listener.log" ||
    skip "the AT-SPI registry did not start: $(tail -n 3 "$HARNESS_DIR/listener.log")"

export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
(cd "$HARNESS_WORK" && exec env QT_QPA_PLATFORM=xcb "$binary" --show) \
    >"$HARNESS_DIR/program.log" 2>&1 &
HARNESS_PROGRAM_PID=$!
# The program prints the summary once the page shows.
harness_wait 30 grep -q '^Last 30 days: ' "$HARNESS_DIR/program.log" ||
    harness_fail "the page did not show: $(tail -n 3 "$HARNESS_DIR/program.log")"
summary=$(grep -m 1 '^Last 30 days: ' "$HARNESS_DIR/program.log")
grep -qP '^Last 30 days: [\d,]+ answers on \d+ days, \d+ % right(, (up|down) from \d+ % in the 30 days before|, the same as in the 30 days before)?\.$' <<<"$summary" ||
    harness_fail "not a summary: $summary"
harness_log "summary: $summary"

harness_wait 20 harness_find_window '^Progress$' 752 504 || harness_fail "no Progress window"
window=$HARNESS_FOUND
# No window manager gives it the keyboard.
xdotool windowfocus --sync "$window"

tree() {
    timeout 30 "$python" "$probe" tree korvanta_progress_shots >"$HARNESS_DIR/tree" 2>&1
}
harness_wait 20 tree || harness_fail "no accessible tree: $(tail -n 3 "$HARNESS_DIR/tree")"
# The choice of days is named by its label, which it is the buddy of.
for name in "$summary" "Days shown:" "Each letter" "All learners" "Export"; do
    grep -qF "	$name	" "$HARNESS_DIR/tree" ||
        harness_fail "nothing named '$name' in the tree: $(cut -f 2,3 "$HARNESS_DIR/tree" | tail -n 20)"
done

# Tab from the choice of days: the chart takes the focus, and with it the
# screen reader says the summary.
xdotool key --window "$window" Tab
harness_wait 15 grep -qF "focus:	0	" "$EVENTS" ||
    harness_fail "no focus was reported: $(tail -n 5 "$EVENTS")"
harness_wait 15 bash -c 'grep "^focus:" "$1" | cut -f 4 | grep -qxF -- "$2"' _ "$EVENTS" "$summary" ||
    harness_fail "the chart's focus did not carry the summary: $(grep '^focus' "$EVENTS" | tail -n 3)"
echo "the chart's focus said: $summary"
