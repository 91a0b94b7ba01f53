#!/bin/bash
# Screenshots of the zoomed window, for a person to look at for sharpness:
# on a 1920 x 1080 screen the menu and a Listening item answered at 100 %
# and in full screen (F11); on a 2560 x 1440 screen the same at 200 %
# (Ctrl+Plus three times: 125, 150, 200 %), which a 1080-line screen cannot
# hold. Each is saved as the window alone.
#
# Usage: tools/zoom_screenshots.sh OUTDIR [PATH/TO/korvanta]
set -euo pipefail

repo=$(cd "$(dirname "$0")/.." && pwd)
outdir=${1:?usage: $0 OUTDIR [PATH/TO/korvanta]}
binary=${2:-$repo/build/korvanta}
[[ -x $binary ]] || { echo "$0: no program at $binary; build it first (make run)" >&2; exit 1; }
binary=$(realpath "$binary")
mkdir -p "$outdir"
outdir=$(realpath "$outdir")

# The places of the controls, from the layout's tables of the same build.
export HARNESS_LAYOUT=${HARNESS_LAYOUT:-$(dirname "$binary")/tests/e2e/korvanta_layout_places}

# shoot_run SCREEN NAME ZOOM-KEYS FULL-SCREEN: one run of the program.
shoot_run() {
    (
        HARNESS_SCREEN=$1
        source "$repo/tests/e2e/harness.sh"
        harness_start "$binary"
        local presses=$3
        if [[ $4 == full ]]; then
            harness_full_screen
        elif ((presses > 0)); then
            for ((i = 0; i < presses; i++)); do
                harness_key ctrl+plus
            done
            local width=$((HARNESS_MAIN_WIDTH * 2)) height=$((HARNESS_MAIN_HEIGHT * 2))
            harness_wait 10 harness_find_window '^Korvanta$' "$width" "$height" ||
                harness_fail "the window did not reach 200 %"
            HARNESS_WINDOW=$HARNESS_FOUND
            HARNESS_ZOOM=2
        fi
        sleep 0.5
        harness_screenshot "$outdir/$2-menu.png" "$HARNESS_WINDOW"
        harness_control listeningButton listening
        harness_click "${listening[@]}"
        harness_wait 15 harness_has_plays 1 || harness_fail "no play"
        harness_key "$(tr '[:upper:]' '[:lower:]' <<<"$(harness_played 1)")"
        harness_wait 15 harness_has_plays 2 || harness_fail "no second play"
        sleep 0.3
        harness_screenshot "$outdir/$2-listening.png" "$HARNESS_WINDOW"
        harness_key Escape
        harness_key Escape
        harness_wait 5 harness_program_ended || harness_fail "Esc on the menu did not end the program"
    )
}

shoot_run 1920x1080 100pct-1920x1080 0 window
shoot_run 1920x1080 fullscreen-1920x1080 0 full
shoot_run 2560x1440 200pct-2560x1440 3 window
ls -1 "$outdir"
