#!/bin/bash
# The installed program, started as the desktop menu starts it: from a
# working directory without a folder Files. It must play the recordings
# installed with it, not the default sound. The build is installed into a
# scratch prefix; the program runs under a virtual X display and its sound is
# captured through an ALSA file device, as in listening_e2e.sh.
#
# Usage: installed_e2e.sh BUILD_DIR
set -euo pipefail

build=$(realpath "$1")
source "$(dirname "$(realpath "$0")")/harness.sh"

harness_control learnSpellingButton LEARN
harness_control exitButton EXIT

harness_init
# The working directory stays, but without its folder Files.
rmdir "$HARNESS_WORK/Files"

prefix=$HARNESS_DIR/prefix
cmake --install "$build" --prefix "$prefix" >"$HARNESS_DIR/install.log" 2>&1 ||
    harness_fail "cmake --install failed: $(tail -n 5 "$HARNESS_DIR/install.log")"
# What each installed recording sounds like, in either voice, to tell them
# from the bell. The single recordings are the female voice's.
installed=$prefix/share/korvanta/Files
mkdir -p "$HARNESS_RAW/male"
for ch in "${HARNESS_CHARS[@]}"; do
    sox -D "$installed/female/$ch.wav" -t raw "$HARNESS_RAW/$ch.raw"
    sox -D "$installed/male/$ch.wav" -t raw "$HARNESS_RAW/male/$ch.raw"
    cmp -s "$installed/$ch.wav" "$installed/female/$ch.wav" ||
        harness_fail "the installed $ch.wav is not the female voice's"
done

harness_redirect_sound
harness_start_xvfb
harness_start_program "$prefix/bin/korvanta"
harness_wait_main_window

# The launcher's StartupWMClass names the window's class.
wm_class=$(grep -m1 '^StartupWMClass=' "$prefix"/share/applications/*.desktop)
wm_class=${wm_class#StartupWMClass=}
timeout 10 xdotool search --class "^$wm_class\$" >/dev/null ||
    harness_fail "no window of class $wm_class, which the launcher names"

# Learn spelling plays the key it is given: a letter, then a digit.
harness_click "${LEARN[@]}"
for key in k 7; do
    harness_key "$key"
done
harness_wait_plays 2
for n in 1 2; do
    heard=$(harness_played "$n")
    want=$([[ $n == 1 ]] && echo K || echo 7)
    [[ $heard == "$want" ]] ||
        harness_fail "play $n: expected the installed recording of $want, heard '$heard'"
    harness_log "play $n: the installed recording of $heard"
done

harness_click "${EXIT[@]}"
harness_click "${EXIT[@]}"
harness_wait 5 harness_program_ended || harness_fail "the program did not end after Exit"
harness_log "the installed program played its own recordings from $HARNESS_WORK"
