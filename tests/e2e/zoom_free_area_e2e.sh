#!/bin/bash
# The real program under a window manager that reserves a strip of the
# screen, as a panel does: Openbox draws a frame around the window and keeps
# the bottom 360 pixels of a 1920 x 1200 screen free. Ctrl+Plus climbs to the
# largest step whose window, frame and all, fits the rest, and no further;
# the window, frame and all, stays out of the strip. The screen and the strip
# are chosen so that a step that forgot the strip, or the frame, is another
# step.
#
# Usage: zoom_free_area_e2e.sh PATH/TO/korvanta
set -euo pipefail

binary=$(realpath "$1")
HARNESS_SCREEN=1920x1200
source "$(dirname "$(realpath "$0")")/harness.sh"

STRIP=360
SCREEN_WIDTH=${HARNESS_SCREEN%x*}
SCREEN_HEIGHT=${HARNESS_SCREEN#*x}
STEPS=(1 1.25 1.5 2 2.5 3) # the zoom's steps

for tool in openbox xprop; do
    command -v "$tool" >/dev/null || harness_fail "$tool is not installed (tools/install-deps.sh)"
done

harness_init
WM_PID=
stop_window_manager() {
    local status=$?
    harness_stop_pid "$WM_PID"
    # The harness's cleanup reads the status from $?.
    set +e
    (exit "$status")
    harness_cleanup
}
trap stop_window_manager EXIT

harness_make_recordings
harness_redirect_sound
harness_start_xvfb

# Only the strip is configured; everything else is Openbox's default. Its
# cache and configuration folders are ours, so no one's own settings count.
cat >"$HARNESS_DIR/openbox.xml" <<EOF
<?xml version="1.0" encoding="UTF-8"?>
<openbox_config xmlns="http://openbox.org/3.4/rc">
  <margins><top>0</top><bottom>$STRIP</bottom><left>0</left><right>0</right></margins>
</openbox_config>
EOF
XDG_CONFIG_HOME=$HARNESS_DIR/config XDG_CACHE_HOME=$HARNESS_DIR/cache \
    openbox --config-file "$HARNESS_DIR/openbox.xml" >"$HARNESS_DIR/openbox.log" 2>&1 &
WM_PID=$!

# The free area as the window manager publishes it: left, top, width, height.
work_area() {
    xprop -root _NET_WORKAREA 2>/dev/null | sed -n 's/^_NET_WORKAREA(CARDINAL) = //p' |
        awk -F', *' 'NF >= 4 { print $1, $2, $3, $4 }'
}
free_area_published() {
    [[ $(work_area) == "0 0 $SCREEN_WIDTH $((SCREEN_HEIGHT - STRIP))" ]]
}
harness_wait 15 free_area_published ||
    harness_fail "the window manager did not reserve the strip (work area: '$(work_area)')"
read -r free_x free_y free_width free_height < <(work_area)
harness_log "free area ${free_width}x$free_height+$free_x+$free_y"

harness_start_program "$binary"
harness_wait_main_window

# The frame the window manager drew: left, right, top, bottom.
frame_extents() {
    xprop -id "$HARNESS_WINDOW" _NET_FRAME_EXTENTS 2>/dev/null |
        sed -n 's/^_NET_FRAME_EXTENTS(CARDINAL) = //p' | tr -d ',' | awk 'NF == 4'
}
has_frame() {
    local extents
    extents=$(frame_extents)
    [[ -n $extents && $extents != "0 0 0 0" ]]
}
harness_wait 10 has_frame || harness_fail "the window manager drew no frame"
read -r frame_left frame_right frame_top frame_bottom < <(frame_extents)
frame_width=$((frame_left + frame_right))
frame_height=$((frame_top + frame_bottom))
harness_log "frame $frame_left $frame_right $frame_top $frame_bottom"

# zoomed SIZE ZOOM: a size of the 1x layout at a zoom, rounded.
zoomed() {
    awk -v s="$1" -v z="$2" 'BEGIN { printf "%d\n", s * z + 0.5 }'
}
# largest_step WIDTH HEIGHT FRAME_WIDTH FRAME_HEIGHT: the largest step whose
# window and frame fit that room.
largest_step() {
    local step largest=1
    for step in "${STEPS[@]}"; do
        if (($(zoomed "$HARNESS_MAIN_WIDTH" "$step") + $3 <= $1 &&
            $(zoomed "$HARNESS_MAIN_HEIGHT" "$step") + $4 <= $2)); then
            largest=$step
        fi
    done
    echo "$largest"
}
expected=$(largest_step "$free_width" "$free_height" "$frame_width" "$frame_height")
without_strip=$(largest_step "$SCREEN_WIDTH" "$SCREEN_HEIGHT" "$frame_width" "$frame_height")
without_frame=$(largest_step "$free_width" "$free_height" 0 0)
harness_log "expected step $expected; without the strip $without_strip, without the frame $without_frame"
[[ $expected != 1 && $expected != "$without_strip" && $expected != "$without_frame" ]] ||
    harness_fail "this screen, strip and frame do not tell the steps apart"
want_width=$(zoomed "$HARNESS_MAIN_WIDTH" "$expected")
want_height=$(zoomed "$HARNESS_MAIN_HEIGHT" "$expected")

# The window's place and size: X Y WIDTH HEIGHT, X and Y on the screen.
window_geometry() {
    xdotool getwindowgeometry --shell "$HARNESS_WINDOW" 2>/dev/null |
        awk -F= '{ v[$1] = $2 } END { print v["X"], v["Y"], v["WIDTH"], v["HEIGHT"] }'
}
has_size() {
    local x y width height
    read -r x y width height < <(window_geometry)
    [[ $width == "$1" && $height == "$2" ]]
}

# More presses than there are steps: the keys must stop by themselves.
for _ in "${STEPS[@]}"; do
    harness_key ctrl+plus
    sleep 0.2
done
harness_wait 10 has_size "$want_width" "$want_height" ||
    harness_fail "Ctrl+Plus did not stop at step $expected: the window is $(window_geometry)"
# Any press still on its way has been handled by now.
sleep 1
read -r x y width height < <(window_geometry)
harness_log "window ${width}x$height+$x+$y"
[[ $width == "$want_width" && $height == "$want_height" ]] ||
    harness_fail "Ctrl+Plus went past step $expected: the window is ${width}x$height"
((x - frame_left >= free_x && y - frame_top >= free_y &&
    x + width + frame_right <= free_x + free_width &&
    y + height + frame_bottom <= free_y + free_height)) ||
    harness_fail "the window and its frame reach out of the free area"

# Esc on the menu ends the program.
harness_key Escape
harness_wait 5 harness_program_ended || harness_fail "Esc on the menu did not end the program"
status=0
wait "$HARNESS_PROGRAM_PID" || status=$?
HARNESS_PROGRAM_PID=
((status == 0)) || harness_fail "the program ended with status $status"
echo "PASS"
