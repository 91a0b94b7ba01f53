#!/usr/bin/env bash
# Installs the Debian packages the project needs, and only those missing, so a
# second run costs one dpkg-query.
set -euo pipefail

packages=(
  # build and recordings
  qt6-base-dev libsndfile1-dev libasound2-dev cmake ninja-build g++ pkg-config flite sox
  # run time: default sound, browser hand-off, fonts for the substituted families,
  # and Qt SQL's SQLite driver for the learners' file
  sound-theme-freedesktop xdg-utils fonts-liberation2 fonts-dejavu-core libqt6sql6-sqlite
  # tests and tools that need a real window; a window manager that reserves
  # a strip of the screen, and xprop to read what it publishes; the time
  # zones the store's tests count local days in; the command line that reads
  # the learners' file in the end-to-end test
  xvfb xauth xdotool imagemagick openbox x11-utils tzdata sqlite3
  # the screen reader test: a private session bus, the AT-SPI bus and
  # registry, and the listener's bindings
  dbus-bin dbus-daemon at-spi2-core python3-pyatspi
  # writing the icon and cursor files (tools/make_assets.sh)
  icoutils
  # the desktop sound path: a private PulseAudio server, ALSA's pulse plugin,
  # and the sink latency benchmark
  pulseaudio pulseaudio-utils libasound2-plugins libpulse-dev
  # the desktop files' validators and the Debian package (dpkg-shlibdeps)
  desktop-file-utils appstream dpkg-dev
  # the fuzz target (make fuzz): clang with libFuzzer and the sanitizer runtimes
  clang libclang-rt-14-dev
  # make lint: clang-tidy with its run-clang-tidy driver
  clang-tidy
  # the window benchmark (make bench): its X helper watches maps and paints
  # (DAMAGE) and types (XTEST); its preload counts the images Qt sends (MIT-SHM)
  libxcb-damage0-dev libxcb-xtest0-dev libxcb-shm0-dev
)

missing=()
for p in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
  [[ "$status" == "install ok installed" ]] || missing+=("$p")
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

echo "Installing Debian packages: ${missing[*]}"
sudo=()
[[ $(id -u) -eq 0 ]] || sudo=(sudo)
export DEBIAN_FRONTEND=noninteractive
# A fresh machine may have no package lists yet; fetch them only when needed.
if ! "${sudo[@]}" apt-get install -y --no-install-recommends "${missing[@]}"; then
  "${sudo[@]}" apt-get update
  "${sudo[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
fi
