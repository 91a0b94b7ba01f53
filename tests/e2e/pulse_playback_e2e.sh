#!/bin/bash
# The desktop sound path, end to end: the real player plays through ALSA's
# default device into a private PulseAudio server, and what reaches the
# server's sink is recorded from its monitor. Then the server is stopped with
# SIGSTOP in the middle of a play: the caller must be answering again within
# the recording's length plus 2 s, later plays must be silent at once while
# the server is stopped, and after SIGCONT plays must reach the sink again.
#
# Where no server can be started here, the test says why and is skipped
# (status 77).
#
# Usage: pulse_playback_e2e.sh PATH/TO/korvanta_play_driver
set -euo pipefail

driver=$(realpath "$1")
here=$(dirname "$(realpath "$0")")
source "$here/pulse.sh"

SKIP=77
work=$(mktemp -d "${TMPDIR:-/tmp}/korvanta-pulse.XXXXXX")
PAREC_PID=
driver_pid=
cleanup() {
    local status=$?
    if ((status != 0 && status != SKIP)) && [[ -s $work/pulse.log ]]; then
        echo "--- server log ---" >&2
        tail -n 20 "$work/pulse.log" >&2 || true
    fi
    [[ -z $driver_pid ]] || kill -KILL "$driver_pid" 2>/dev/null || true
    [[ -z $PAREC_PID ]] || kill -TERM "$PAREC_PID" 2>/dev/null || true
    pulse_stop
    rm -rf "$work"
    return "$status"
}
trap cleanup EXIT

fail() {
    echo "FAIL: $*" >&2
    exit 1
}
log() {
    echo "[$(date +%T.%3N)] $*"
}

if ! pulse_start "$work/pulse"; then
    echo "SKIPPED: no private PulseAudio server here: $PULSE_WHY_NOT"
    exit "$SKIP"
fi
log "PulseAudio $(pactl info | sed -n 's/^Server Version: //p') on $PULSE_SERVER, pid $PULSE_PID"

mkdir -p "$work/run/Files"
files=$work/run/Files
sox -D -n -r 16000 -c 1 -b 16 "$files/S.wav" synth 0.4 sine 660 vol 0.5
sox -D -n -r 16000 -c 1 -b 16 "$files/L.wav" synth 3 sine 440 vol 0.5
# A header claiming 400 MHz, more than the server takes: the default sound.
# Its own tone is too quiet to count as heard, so what the sink plays is the
# bell. The rate and the byte rate stand at offsets 24 and 28 of the header.
sox -D -n -r 16000 -c 1 -b 16 "$files/R.wav" synth 0.25 sine 550 vol 0.02
printf '\x00\x84\xd7\x17\x00\x08\xaf\x2f' |
    dd of="$files/R.wav" bs=1 seek=24 conv=notrunc status=none

# Everything the sink plays, as 16 kHz mono samples.
monitor=$work/monitor.raw
parec -d "$PULSE_SINK.monitor" --raw --format=s16le --rate=16000 --channels=1 \
    --latency-msec=20 >"$monitor" &
PAREC_PID=$!

# The driver reads paths on its stdin and answers each with
# "<ms play() took> <ms to the first frame, or -1>".
coproc DRIVER { exec "$driver" default "$work/run"; }
driver_pid=$DRIVER_PID

# play NAME SECONDS: plays the recording of NAME and reads the answer into
# TOOK and FIRST; fails when none comes within SECONDS.
play() {
    local answer
    echo "$1" >&"${DRIVER[1]}"
    read -r -t "$2" answer <&"${DRIVER[0]}" || fail "no answer to $1 within $2 s"
    TOOK=${answer% *}
    FIRST=${answer#* }
    log "$1: play() took $TOOK ms, first frame at $FIRST ms"
}

# The loudest sample the sink played after byte OFFSET of the monitor
# recording, as a fraction of full scale.
loudest_since() {
    tail -c +"$(($1 + 1))" "$monitor" >"$work/part.raw"
    [[ -s $work/part.raw ]] || { echo 0; return; }
    sox -t raw -r 16000 -e signed -b 16 -c 1 "$work/part.raw" -n stat 2>&1 |
        awk '/^Maximum amplitude/ { print $3 }'
}
heard_since() {
    awk -v peak="$(loudest_since "$1")" 'BEGIN { exit !(peak > 0.1) }'
}
monitor_size() { stat -c %s "$monitor"; }

# The monitor's own buffering delays what it records; give it a moment.
expect_heard_since() {
    local offset=$1 what=$2 i
    for ((i = 0; i < 40; i++)); do
        heard_since "$offset" && { log "$what reached the sink (peak $(loudest_since "$offset"))"; return; }
        sleep 0.05
    done
    fail "$what did not reach the sink (peak $(loudest_since "$offset"))"
}

# 1. A recording reaches the sink, and play() lasts about as long as it.
sleep 0.3
offset=$(monitor_size)
play S 10
((FIRST >= 0)) || fail "no frame reached ALSA"
((TOOK >= 400 && TOOK <= 400 + 2000 + 250)) || fail "play() took $TOOK ms for 400 ms of sound"
expect_heard_since "$offset" "the recording"

# 2. A recording the server refuses (400 MHz) gives the default sound.
offset=$(monitor_size)
play R 15
((FIRST >= 0)) || fail "the default sound was not played"
expect_heard_since "$offset" "the default sound"

# 3. The server stops in the middle of a 3 s play.
echo L >&"${DRIVER[1]}"
sleep 1
kill -STOP "$PULSE_PID"
log "server stopped"
read -r -t 15 answer <&"${DRIVER[0]}" || fail "play() did not return within 15 s"
TOOK=${answer% *}
log "L: play() took $TOOK ms with the server stopped after 1 s"
((TOOK <= 3000 + 2000 + 250)) || fail "play() took $TOOK ms, more than the length + 2 s"

# 4. While the server is stopped, plays are silent and return at once.
play S 5
((FIRST < 0)) || fail "a frame was handed to a stopped server"
((TOOK <= 250)) || fail "play() waited $TOOK ms behind the stuck device"

# 5. After SIGCONT, plays reach the sink again.
kill -CONT "$PULSE_PID"
log "server continued"
heard=
for ((i = 0; i < 20; i++)); do
    offset=$(monitor_size)
    play S 10
    if ((FIRST >= 0)); then
        expect_heard_since "$offset" "the recording after SIGCONT"
        heard=yes
        break
    fi
    sleep 0.25
done
[[ -n $heard ]] || fail "no play reached the device after SIGCONT"

# 6. The driver ends as soon as its input does.
exec {DRIVER[1]}>&-
for ((i = 0; i < 100; i++)); do
    stat=$(cat "/proc/$driver_pid/stat" 2>/dev/null) || break
    stat=${stat##*) }
    [[ ${stat:0:1} != Z ]] || break
    sleep 0.05
done
((i < 100)) || fail "the driver did not end within 5 s of its input"
status=0
wait "$driver_pid" || status=$?
driver_pid=
((status == 0)) || fail "the driver ended with status $status"
log "passed"
