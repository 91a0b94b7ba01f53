# Helpers for driving the real program under a virtual X display: synthetic
# recordings, a capture of every play through ALSA, the program's window, and
# clicks placed by the layout's twips. Sourced by the end-to-end test and by
# tools/screenshots.sh; both call harness_init first.
#
# Every wait polls for its condition against a deadline, so a broken program
# makes a step fail with a message instead of hanging, and harness_cleanup
# (run by the EXIT trap) ends whatever was started.

# The characters that have recordings, and the words said between them when
# an item is spelled; each has a recording of its own.
HARNESS_CHARS=(A B C D E F G H I J K L M N O P Q R S T U V W X Y Z 0 1 2 3 4 5 6 7 8 9)
HARNESS_WORDS=(double at dot dash underscore)

# A whole number of screen pixels for each of the layout's, as a screen that
# scales the windows gives (QT_SCALE_FACTOR); the program, the screen, the
# windows' sizes and the clicks all follow it.
HARNESS_SCALE=${HARNESS_SCALE:-1}
[[ $HARNESS_SCALE =~ ^[1-9]$ ]] || {
    echo "HARNESS_SCALE must be a whole number from 1 to 9" >&2
    exit 2
}

# The main window's client area in pixels (11820 x 8325 twips at 15 twips a
# pixel); it tells the main window from the splash.
HARNESS_MAIN_WIDTH=$((788 * HARNESS_SCALE))
HARNESS_MAIN_HEIGHT=$((555 * HARNESS_SCALE))

# The Options window's client area in pixels, which grows with its rows: the
# layout's tables give it (harness_options_size); no other window of the
# program has this size.
HARNESS_OPTIONS_WIDTH=
HARNESS_OPTIONS_HEIGHT=

# The splash window's size in pixels.
HARNESS_SPLASH_WIDTH=$((302 * HARNESS_SCALE))
HARNESS_SPLASH_HEIGHT=$((145 * HARNESS_SCALE))

# The My letters window's client area in pixels (11280 x 7560 twips).
HARNESS_MY_LETTERS_WIDTH=752
HARNESS_MY_LETTERS_HEIGHT=504

# The Learner window's client area in pixels (7500 x 6090 twips).
HARNESS_LEARNERS_WIDTH=$((500 * HARNESS_SCALE))
HARNESS_LEARNERS_HEIGHT=$((406 * HARNESS_SCALE))
# The size of the virtual screen, WIDTH x HEIGHT pixels; by default one that
# holds the main window at the scale above.
HARNESS_SCREEN=${HARNESS_SCREEN:-$((1024 * HARNESS_SCALE))x$((768 * HARNESS_SCALE))}

# The zoom of the main window's layout, and where the layout's top left
# corner lies in the window ("X Y" pixels), as the zoom keys or full screen
# (F11) have set them; clicks in the main window follow them.
HARNESS_ZOOM=1
HARNESS_OFFSET="0 0"

# The places of the program's controls, as the layout's tables of its build
# give them: HARNESS_LAYOUT names the program that prints them
# (tests/e2e/layout_places.cpp), read once, at the first harness_control.
HARNESS_LAYOUT=${HARNESS_LAYOUT:-}
HARNESS_PLACES=

harness_fail() {
    echo "FAIL: $*" >&2
    exit 1
}

harness_log() {
    echo "[$(date +%T.%3N)] $*"
}

# harness_init: makes the scratch folder and arms the cleanup.
harness_init() {
    local tool
    for tool in Xvfb xdotool sox flock mcookie; do
        command -v "$tool" >/dev/null || harness_fail "$tool is not installed (tools/install-deps.sh)"
    done
    HARNESS_DIR=$(mktemp -d "${TMPDIR:-/tmp}/korvanta-x.XXXXXX")
    HARNESS_WORK=$HARNESS_DIR/work # the program's working directory
    HARNESS_RAW=$HARNESS_DIR/raw   # the samples of each recording
    HARNESS_CAPTURE=$HARNESS_DIR/capture
    mkdir -p "$HARNESS_WORK/Files" "$HARNESS_RAW" "$HARNESS_CAPTURE"
    # Qt wants a private runtime folder; ours goes away with the rest.
    export XDG_RUNTIME_DIR=$HARNESS_DIR/runtime
    mkdir -m 700 "$XDG_RUNTIME_DIR"
    # The learners' file, if a run makes one, goes there too and never into
    # the user's data folder.
    export XDG_DATA_HOME=$HARNESS_DIR/data
    mkdir "$XDG_DATA_HOME"
    HARNESS_XVFB_PID=
    HARNESS_PROGRAM_PID=
    HARNESS_CAPTURE_PID=
    trap harness_cleanup EXIT
    trap 'exit 130' INT TERM
}

harness_stop_pid() {
    local pid=$1 i
    [[ -n $pid ]] || return 0
    if kill -0 "$pid" 2>/dev/null; then
        kill -TERM "$pid" 2>/dev/null || true
        for ((i = 0; i < 40; i++)); do
            kill -0 "$pid" 2>/dev/null || break
            sleep 0.05
        done
        kill -KILL "$pid" 2>/dev/null || true
    fi
    wait "$pid" 2>/dev/null || true
}

harness_cleanup() {
    local status=$?
    if ((status != 0)) && [[ -s ${HARNESS_DIR:-}/program.log ]]; then
        echo "--- program output ---" >&2
        tail -n 40 "$HARNESS_DIR/program.log" >&2 || true
    fi
    harness_stop_pid "${HARNESS_PROGRAM_PID:-}"
    harness_stop_pid "${HARNESS_XVFB_PID:-}"
    harness_stop_pid "${HARNESS_CAPTURE_PID:-}"
    [[ -z ${HARNESS_DIR:-} ]] || rm -rf "$HARNESS_DIR"
    return "$status"
}

# harness_wait SECONDS COMMAND...: polls COMMAND until it succeeds; status 1
# when the deadline passes first.
harness_wait() {
    local deadline=$((SECONDS + $1))
    shift
    until "$@"; do
        ((SECONDS < deadline)) || return 1
        sleep 0.05
    done
}

# harness_make_recordings: one short tone a character, each at its own
# pitch, so that the samples of a play name the recording that made them:
# Files/X.wav, and a male voice Files/male/X.wav 20 Hz above it (between two
# characters' pitches). With no female folder, the female voice is the
# single recording.
harness_make_recordings() {
    local i ch names=("${HARNESS_CHARS[@]}" "${HARNESS_WORDS[@]}")
    mkdir -p "$HARNESS_WORK/Files/male" "$HARNESS_RAW/male"
    for i in "${!names[@]}"; do
        ch=${names[$i]}
        # -D: no dither, so the samples are the same on every run.
        sox -D -n -r 16000 -c 1 -b 16 "$HARNESS_WORK/Files/$ch.wav" \
            synth 0.06 sine $((400 + 45 * i)) vol 0.5
        sox -D -n -r 16000 -c 1 -b 16 "$HARNESS_WORK/Files/male/$ch.wav" \
            synth 0.06 sine $((420 + 45 * i)) vol 0.5
        sox -D "$HARNESS_WORK/Files/$ch.wav" -t raw "$HARNESS_RAW/$ch.raw"
        sox -D "$HARNESS_WORK/Files/male/$ch.wav" -t raw "$HARNESS_RAW/male/$ch.raw"
    done
}

# harness_redirect_sound: ALSA's "default" becomes a file PCM that pipes each
# opened stream into its own numbered file in the capture folder, and the
# time its first byte came (seconds since 1970) into a file of the same
# number ending in .first. The file replaces the whole ALSA configuration,
# so it defines the null PCM it writes through as well.
harness_redirect_sound() {
    local recorder=$HARNESS_DIR/record-play.sh
    cat >"$recorder" <<'EOF'
#!/bin/bash
# Stores one play in the next numbered file. The program plays one recording
# at a time; the lock keeps the numbering right all the same.
set -euo pipefail
dir=$1
exec 9>"$dir/.lock"
flock 9
count=$(find "$dir" -maxdepth 1 \( -name '*.raw' -o -name '*.part' \) | wc -l)
part=$dir/$(printf '%03d' $((count + 1))).part
: >"$part"
flock -u 9
# One byte read alone, so that its time is taken as it comes.
dd bs=1 count=1 status=none >"$part"
date +%s.%N >"${part%.part}.first"
cat >>"$part"
mv "$part" "${part%.part}.raw"
EOF
    chmod +x "$recorder"
    cat >"$HARNESS_DIR/asound.conf" <<EOF
pcm.!default {
    type file
    slave.pcm "null"
    file "|$recorder $HARNESS_CAPTURE"
    format "raw"
}
pcm.null {
    type null
}
EOF
    export ALSA_CONFIG_PATH=$HARNESS_DIR/asound.conf
}

# harness_redirect_sound_timed: as harness_redirect_sound, and the time each
# play began beside it (NNN.start, in seconds). The file PCM writes into a
# FIFO that one reader, started once, opens again for the next play: it takes
# the time as the program opens the device, without the start of a process
# that would blur it by milliseconds on a busy machine.
harness_redirect_sound_timed() {
    local fifo=$HARNESS_DIR/device.fifo
    mkfifo "$fifo"
    python3 - "$fifo" "$HARNESS_CAPTURE" <<'PY' &
import os, sys, time
fifo, folder = sys.argv[1], sys.argv[2]
count = 0
while True:
    device = os.open(fifo, os.O_RDONLY)  # waits for the program to open its device
    began = time.time()
    chunks = []
    while True:
        chunk = os.read(device, 65536)
        if not chunk:
            break
        chunks.append(chunk)
    os.close(device)
    count += 1
    path = os.path.join(folder, "%03d" % count)
    with open(path + ".start", "w") as f:
        f.write("%.6f\n" % began)
    with open(path + ".part", "wb") as f:
        f.write(b"".join(chunks))
    os.rename(path + ".part", path + ".raw")
PY
    HARNESS_CAPTURE_PID=$!
    cat >"$HARNESS_DIR/asound.conf" <<EOF
pcm.!default {
    type file
    slave.pcm "null"
    file "$fifo"
    format "raw"
}
pcm.null {
    type null
}
EOF
    export ALSA_CONFIG_PATH=$HARNESS_DIR/asound.conf
}

# harness_start_xvfb: a display of our own on the first free number, with a
# fresh cookie so that only our clients can connect (when xauth is installed;
# without it the display is open to every local user for the run).
harness_start_xvfb() {
    local cookie= displayfile=$HARNESS_DIR/display auth=()
    if command -v xauth >/dev/null; then
        # The server takes every cookie in its file whatever display it names;
        # clients look theirs up by the display number, known once it runs.
        export XAUTHORITY=$HARNESS_DIR/Xauthority
        cookie=$(mcookie)
        : >"$XAUTHORITY"
        xauth -q -f "$XAUTHORITY" add :0 . "$cookie"
        auth=(-auth "$XAUTHORITY")
    fi
    : >"$displayfile"
    # -noreset: a server that resets when its last client leaves (an xdotool
    # query) can refuse the program that connects at that moment.
    Xvfb -displayfd 3 -screen 0 "${HARNESS_SCREEN}x24" \
        -nolisten tcp -noreset "${auth[@]}" \
        3>"$displayfile" 2>"$HARNESS_DIR/xvfb.log" &
    HARNESS_XVFB_PID=$!
    harness_wait 15 grep -q . "$displayfile" || harness_fail "Xvfb did not start"
    export DISPLAY=:$(head -n 1 "$displayfile")
    [[ -z $cookie ]] || xauth -q -f "$XAUTHORITY" add "$DISPLAY" . "$cookie"
    harness_log "Xvfb on $DISPLAY"
}

# harness_start BINARY: the usual beginning of a run: the harness, the
# recordings, the sound caught in files, Xvfb, and the program up to its
# main window, which has the keyboard.
harness_start() {
    harness_init
    harness_make_recordings
    harness_redirect_sound
    harness_start_xvfb
    harness_start_program "$1"
    harness_wait_main_window
}

# harness_start_program BINARY: starts it in the work folder, its output in
# program.log.
harness_start_program() {
    local binary=$1
    [[ -x $binary ]] || harness_fail "no program at $binary"
    local scale=()
    ((HARNESS_SCALE == 1)) || scale=(QT_SCALE_FACTOR="$HARNESS_SCALE")
    (cd "$HARNESS_WORK" && exec env QT_QPA_PLATFORM=xcb "${scale[@]}" "$binary") \
        >"$HARNESS_DIR/program.log" 2>&1 &
    HARNESS_PROGRAM_PID=$!
}

# Running: alive and not a zombie waiting to be reaped.
harness_program_running() {
    local stat
    [[ -n $HARNESS_PROGRAM_PID ]] || return 1
    stat=$(cat "/proc/$HARNESS_PROGRAM_PID/stat" 2>/dev/null) || return 1
    stat=${stat##*) }
    [[ ${stat:0:1} != Z ]]
}

harness_program_ended() {
    ! harness_program_running
}

# harness_find_window NAME WIDTH HEIGHT: the shown window of that title and
# size, in HARNESS_FOUND.
harness_find_window() {
    local id geometry
    HARNESS_FOUND=
    for id in $(xdotool search --onlyvisible --name "$1" 2>/dev/null); do
        geometry=$(xdotool getwindowgeometry --shell "$id" 2>/dev/null) || continue
        if grep -qx "WIDTH=$2" <<<"$geometry" && grep -qx "HEIGHT=$3" <<<"$geometry"; then
            HARNESS_FOUND=$id
            return 0
        fi
    done
    return 1
}

# harness_wait_main_window: waits out the splash; sets HARNESS_WINDOW and
# gives it the keyboard.
harness_wait_main_window() {
    harness_wait 20 harness_find_window '^Korvanta$' "$HARNESS_MAIN_WIDTH" "$HARNESS_MAIN_HEIGHT" ||
        harness_fail "the main window did not appear"
    HARNESS_WINDOW=$HARNESS_FOUND
    # There is no window manager to give it the focus, so keys would go nowhere.
    harness_focus_main_window
    harness_log "main window $HARNESS_WINDOW"
}

# harness_control NAME ARRAY: sets ARRAY to the place of the control of that
# object name, as harness_click takes it: ORIGIN LEFT TOP WIDTH HEIGHT.
harness_control() {
    local -n harness_place=$2
    local line origin_x origin_y left top width height
    if [[ -z $HARNESS_PLACES ]]; then
        [[ -x $HARNESS_LAYOUT ]] ||
            harness_fail "no program that prints the layout's places at '$HARNESS_LAYOUT' (HARNESS_LAYOUT)"
        HARNESS_PLACES=$(QT_QPA_PLATFORM=offscreen "$HARNESS_LAYOUT" 2>/dev/null) ||
            harness_fail "$HARNESS_LAYOUT printed no places"
    fi
    line=$(awk -v name="$1" '$1 == name { print; exit }' <<<"$HARNESS_PLACES")
    [[ -n $line ]] || harness_fail "the layout has no control $1"
    read -r _ origin_x origin_y left top width height <<<"$line"
    # shellcheck disable=SC2034 # the caller's array
    harness_place=("$origin_x $origin_y" "$left" "$top" "$width" "$height")
}

# harness_indicator NAME ARRAY: the same for the indicator of a check box or
# an option button, at the left end of the control.
harness_indicator() {
    harness_control "$1" "$2"
    local -n harness_box=$2
    # shellcheck disable=SC2034 # the caller's array
    harness_box[3]=300
}

# harness_click ORIGIN LEFT TOP WIDTH HEIGHT: a left click at the centre of a
# control of the main window given in twips within its container, whose
# ORIGIN is "LEFT TOP".
harness_click() {
    harness_click_in "$HARNESS_WINDOW" "$@"
}

# harness_click_in WINDOW ORIGIN LEFT TOP WIDTH HEIGHT: the same in another
# window of the program, such as a dialog.
harness_click_in() {
    local window=$1 origin_x=${2% *} origin_y=${2#* }
    local x=$(((origin_x + $3 + $5 / 2) * HARNESS_SCALE / 15))
    local y=$(((origin_y + $4 + $6 / 2) * HARNESS_SCALE / 15))
    if [[ $window == "$HARNESS_WINDOW" && $HARNESS_ZOOM != 1 ]]; then
        read -r x y < <(harness_zoomed "$x" "$y")
    fi
    timeout 10 xdotool mousemove --window "$window" "$x" "$y" click 1 ||
        harness_fail "click at $x,$y in window $window failed"
}

# harness_zoomed X Y: a point of the 1x layout in the zoomed window.
harness_zoomed() {
    awk -v x="$1" -v y="$2" -v zoom="$HARNESS_ZOOM" -v offset="$HARNESS_OFFSET" \
        'BEGIN { split(offset, o, " "); printf "%d %d\n", o[1] + x * zoom + 0.5, o[2] + y * zoom + 0.5 }'
}

# harness_full_screen: F11, then waits for the main window to cover the
# screen; the clicks then follow the layout as it is fitted to the screen.
harness_full_screen() {
    local width=${HARNESS_SCREEN%x*} height=${HARNESS_SCREEN#*x}
    harness_key F11
    harness_wait 10 harness_find_window '^Korvanta$' "$width" "$height" ||
        harness_fail "the main window did not go full screen"
    HARNESS_WINDOW=$HARNESS_FOUND
    # As large as the screen holds the layout, in the middle.
    read -r HARNESS_ZOOM HARNESS_OFFSET < <(awk -v w="$width" -v h="$height" \
        -v bw="$HARNESS_MAIN_WIDTH" -v bh="$HARNESS_MAIN_HEIGHT" 'BEGIN {
            z = w / bw < h / bh ? w / bw : h / bh
            sw = int(bw * z + 0.5); sh = int(bh * z + 0.5)
            printf "%.6f %d %d\n", z, int((w - sw) / 2), int((h - sh) / 2) }')
    harness_log "full screen: zoom $HARNESS_ZOOM, layout at $HARNESS_OFFSET"
}

# harness_focus_main_window: gives the keyboard back to the main window, as
# after a dialog has closed (there is no window manager to do it).
harness_focus_main_window() {
    timeout 10 xdotool windowfocus --sync "$HARNESS_WINDOW" ||
        harness_fail "could not focus the main window"
}

# harness_open_options ORIGIN LEFT TOP WIDTH HEIGHT: clicks the menu's Options
# button at that place and waits for the Options window; sets HARNESS_OPTIONS.
# harness_options_size: the Options window's size, from the layout's tables.
harness_options_size() {
    [[ -z $HARNESS_OPTIONS_WIDTH ]] || return 0
    local place
    harness_control optionsWindow place
    HARNESS_OPTIONS_WIDTH=$((place[3] * HARNESS_SCALE / 15))
    HARNESS_OPTIONS_HEIGHT=$((place[4] * HARNESS_SCALE / 15))
}

harness_open_options() {
    harness_options_size
    harness_click "$@"
    harness_wait 10 harness_find_window '' "$HARNESS_OPTIONS_WIDTH" "$HARNESS_OPTIONS_HEIGHT" ||
        harness_fail "the Options window did not appear"
    HARNESS_OPTIONS=$HARNESS_FOUND
    timeout 10 xdotool windowfocus --sync "$HARNESS_OPTIONS" ||
        harness_fail "could not focus the Options window"
    harness_log "Options window $HARNESS_OPTIONS"
}

harness_options_closed() {
    ! harness_find_window '' "$HARNESS_OPTIONS_WIDTH" "$HARNESS_OPTIONS_HEIGHT"
}

# harness_wait_options_closed: the Options window has gone, and the keyboard
# is the main window's again.
harness_wait_options_closed() {
    harness_wait 10 harness_options_closed || harness_fail "the Options window did not close"
    harness_focus_main_window
}

# harness_wait_my_letters: waits for the My letters window, opened by a click
# or by F2, and gives it the keyboard; sets HARNESS_MY_LETTERS.
harness_wait_my_letters() {
    harness_wait 10 harness_find_window '' "$HARNESS_MY_LETTERS_WIDTH" \
        "$HARNESS_MY_LETTERS_HEIGHT" || harness_fail "the My letters window did not appear"
    HARNESS_MY_LETTERS=$HARNESS_FOUND
    timeout 10 xdotool windowfocus --sync "$HARNESS_MY_LETTERS" ||
        harness_fail "could not focus the My letters window"
    harness_log "My letters window $HARNESS_MY_LETTERS"
}

harness_my_letters_closed() {
    ! harness_find_window '' "$HARNESS_MY_LETTERS_WIDTH" "$HARNESS_MY_LETTERS_HEIGHT"
}

# harness_wait_my_letters_closed: the window has gone, and the keyboard is
# the main window's again.
harness_wait_my_letters_closed() {
    harness_wait 10 harness_my_letters_closed || harness_fail "the My letters window did not close"
    harness_focus_main_window
}

# harness_wait_learners: waits for the Learner window, opened by a click or
# by a key, and gives it the keyboard; sets HARNESS_LEARNERS.
harness_wait_learners() {
    harness_wait 10 harness_find_window '' "$HARNESS_LEARNERS_WIDTH" "$HARNESS_LEARNERS_HEIGHT" ||
        harness_fail "the Learner window did not appear"
    HARNESS_LEARNERS=$HARNESS_FOUND
    timeout 10 xdotool windowfocus --sync "$HARNESS_LEARNERS" ||
        harness_fail "could not focus the Learner window"
    harness_log "Learner window $HARNESS_LEARNERS"
}

harness_learners_closed() {
    ! harness_find_window '' "$HARNESS_LEARNERS_WIDTH" "$HARNESS_LEARNERS_HEIGHT"
}

# harness_wait_learners_closed: the window has gone, and the keyboard is the
# main window's again.
harness_wait_learners_closed() {
    harness_wait 10 harness_learners_closed || harness_fail "the Learner window did not close"
    harness_focus_main_window
}

# harness_type TEXT: typed into the focused window, any Unicode letters too.
harness_type() {
    timeout 20 xdotool type --delay 30 -- "$1" || harness_fail "typing $1 failed"
}

# harness_key KEYSYM: one key press to the focused window.
harness_key() {
    timeout 10 xdotool key "$1" || harness_fail "key $1 failed"
}

# The number of plays that have ended (their capture is complete).
harness_play_count() {
    find "$HARNESS_CAPTURE" -maxdepth 1 -name '*.raw' | wc -l
}

# harness_play_started N: when the first byte of the N-th play came, in
# seconds since 1970.
harness_play_started() {
    cat "$HARNESS_CAPTURE/$(printf '%03d' "$1").first"
}

harness_has_plays() {
    (($(harness_play_count) >= $1))
}

# harness_wait_plays N: waits until N plays in all have ended.
harness_wait_plays() {
    harness_wait 15 harness_has_plays "$1" ||
        harness_fail "expected $1 plays by now, have $(harness_play_count)"
}

# harness_play_onset N: when the N-th play began, in ms since the epoch: the
# moment the sound device was opened for it (harness_redirect_sound_timed).
harness_play_onset() {
    awk '{ printf "%.3f\n", $1 * 1000 }' "$HARNESS_CAPTURE/$(printf '%03d' "$1").start"
}

# harness_played N: the character (or the word) whose recording the N-th play sounded, or
# "?" when its samples match none. A device may pad the last period with
# silence, so the recording must open the capture and only zeros follow it.
harness_played() {
    harness_played_as "$1" char
}

# harness_played_voice N: whose recording the N-th play sounded: "male" for
# one of the male folder, "single" for Files/X.wav, "?" for neither.
harness_played_voice() {
    harness_played_as "$1" voice
}

harness_played_as() {
    # One reader for all the candidates: a shell loop of stat and cmp over
    # every recording costs a hundred processes a play, which a busy machine
    # makes seconds.
    python3 - "$HARNESS_CAPTURE/$(printf '%03d' "$1").raw" "$HARNESS_RAW" "$2" \
        "${HARNESS_CHARS[@]}" "${HARNESS_WORDS[@]}" <<'PY'
import os, sys
capture = open(sys.argv[1], "rb").read()
raw, what = sys.argv[2], sys.argv[3]
for voice in ("single", "male"):
    for ch in sys.argv[4:]:
        path = os.path.join(raw, ch + ".raw") if voice == "single" else \
            os.path.join(raw, voice, ch + ".raw")
        try:
            with open(path, "rb") as f:
                expected = f.read()
        except OSError:
            continue
        # The recording, then nothing but silence.
        if capture.startswith(expected) and not capture[len(expected):].strip(b"\0"):
            print(ch if what == "char" else voice)
            sys.exit()
print("?")
PY
}

# harness_spelled_steps FIRST: what the plays from FIRST on sounded, until
# none follows for three seconds (longer than any pause of a spelling), into
# HARNESS_STEPS.
harness_spelled_steps() {
    local n=$1
    HARNESS_STEPS=()
    harness_wait 15 harness_has_plays "$n" || harness_fail "play $n did not come"
    while :; do
        HARNESS_STEPS+=("$(harness_played "$n")")
        n=$((n + 1))
        harness_wait 3 harness_has_plays "$n" || break
    done
}

# harness_spelled_item: the item as HARNESS_STEPS spell it: a letter or digit
# as it is, "double" and the one after it twice, and the words as their
# characters; the pauses of its spaces are not heard as steps.
harness_spelled_item() {
    local i step item=
    for ((i = 0; i < ${#HARNESS_STEPS[@]}; i++)); do
        step=${HARNESS_STEPS[$i]}
        case $step in
        double)
            i=$((i + 1))
            item+=${HARNESS_STEPS[$i]}${HARNESS_STEPS[$i]}
            ;;
        at) item+=@ ;;
        dot) item+=. ;;
        dash) item+=- ;;
        underscore) item+=_ ;;
        [A-Z0-9]) item+=$step ;;
        *) harness_fail "step $((i + 1)) sounded no recording of ours ($step)" ;;
        esac
    done
    echo "$item"
}

# harness_screenshot FILE [WINDOW]: the whole virtual screen as PNG, or only
# the window given, without the empty screen around it.
harness_screenshot() {
    timeout 20 /usr/bin/import -window "${2:-root}" "$1" || harness_fail "screenshot $1 failed"
}
