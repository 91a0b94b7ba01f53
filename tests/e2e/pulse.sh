# A private PulseAudio server with one null sink, and ALSA's default device
# routed to it, for tests and benchmarks of the desktop sound path. Sourced;
# nothing here touches a server of the user's.
#
#   pulse_start DIR   starts the server with its files under DIR; status 1,
#                     with the reason in PULSE_WHY_NOT, when it cannot
#   pulse_stop        ends it (also when stopped with SIGSTOP)
#
# After pulse_start: PULSE_SERVER names its socket, ALSA_CONFIG_PATH makes
# ALSA's "default" the pulse plugin, PULSE_SINK is the sink whose monitor
# (PULSE_SINK.monitor) hears everything played, and PULSE_PID is the server.

PULSE_SINK=korvanta_sink
PULSE_PID=

pulse_start() {
    local dir=$1 tool i
    PULSE_WHY_NOT=
    for tool in pulseaudio pactl parec; do
        if ! command -v "$tool" >/dev/null; then
            PULSE_WHY_NOT="$tool is not installed (tools/install-deps.sh)"
            return 1
        fi
    done
    if ! compgen -G '/usr/lib/*/alsa-lib/libasound_module_pcm_pulse.so' >/dev/null; then
        PULSE_WHY_NOT="ALSA's pulse plugin is not installed (libasound2-plugins)"
        return 1
    fi
    mkdir -p "$dir/runtime" "$dir/state" "$dir/home"
    chmod 700 "$dir/runtime"
    # Every path the server and its clients use lies under dir: a private
    # socket, runtime and state folders, and a home of its own for the cookie.
    export PULSE_RUNTIME_PATH=$dir/runtime
    export PULSE_STATE_PATH=$dir/state
    export PULSE_SERVER=unix:$dir/native
    export PULSE_COOKIE=$dir/home/cookie
    # As root the server warns that it is meant for a user session and runs
    # all the same; --system would bring the system-wide setup instead.
    HOME=$dir/home pulseaudio -n --daemonize=no --exit-idle-time=-1 --use-pid-file=no \
        --disallow-exit --disable-shm=yes --log-target=file:"$dir/pulse.log" \
        -L "module-null-sink sink_name=$PULSE_SINK rate=48000 channels=2" \
        -L "module-native-protocol-unix auth-anonymous=1 socket=$dir/native" \
        </dev/null >/dev/null 2>"$dir/pulse.err" &
    PULSE_PID=$!
    for ((i = 0; i < 100; i++)); do
        if timeout 5 pactl info >/dev/null 2>&1; then
            cat >"$dir/asound.conf" <<EOF
<${ALSA_CONFIG_DIR:-/usr/share/alsa}/alsa.conf>
pcm.!default { type pulse }
ctl.!default { type pulse }
EOF
            export ALSA_CONFIG_PATH=$dir/asound.conf
            return 0
        fi
        kill -0 "$PULSE_PID" 2>/dev/null || break
        sleep 0.1
    done
    PULSE_WHY_NOT="the server did not start: $(cat "$dir/pulse.err" "$dir/pulse.log" 2>/dev/null |
        grep -v '^W:' | tail -n 3 | tr '\n' ' ')"
    pulse_stop
    return 1
}

pulse_stop() {
    local i
    [[ -n $PULSE_PID ]] || return 0
    kill -CONT "$PULSE_PID" 2>/dev/null || true
    kill -TERM "$PULSE_PID" 2>/dev/null || true
    for ((i = 0; i < 40; i++)); do
        kill -0 "$PULSE_PID" 2>/dev/null || break
        sleep 0.05
    done
    kill -KILL "$PULSE_PID" 2>/dev/null || true
    wait "$PULSE_PID" 2>/dev/null || true
    PULSE_PID=
}
