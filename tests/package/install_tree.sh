#!/bin/bash
# Installs the build into a scratch prefix and checks what landed there: every
# file of installed_files.sh, the program runnable, the recordings real WAV
# files, each icon a PNG of the size its folder names, and the launcher
# pointing at the installed program and icon.
#
# Usage: install_tree.sh BUILD_DIR APP_ID
set -euo pipefail

build=$1
app_id=$2
source "$(dirname "$(realpath "$0")")/installed_files.sh"

prefix=$(mktemp -d "${TMPDIR:-/tmp}/korvanta-prefix.XXXXXX")
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >"$prefix.log" 2>&1 || {
    cat "$prefix.log" >&2
    rm -f "$prefix.log"
    fail "cmake --install failed"
}
rm -f "$prefix.log"

missing=0
while read -r file; do
    [[ -f $prefix/$file ]] || { echo "missing: $file" >&2; missing=1; }
done < <(installed_files "$app_id")
((missing == 0)) || fail "files missing from the install"

[[ -x $prefix/bin/korvanta ]] || fail "bin/korvanta is not executable"

for wav in "$prefix"/share/korvanta/Files/{,male/,female/}*.wav; do
    [[ $(head -c 4 "$wav") == RIFF && $(tail -c +9 "$wav" | head -c 4) == WAVE ]] ||
        fail "${wav#"$prefix"/} is not a WAV file"
done

# A PNG's width and height are the two big-endian words at bytes 16 to 23.
png_size() {
    local bytes
    bytes=$(od -An -tu1 -j16 -N8 "$1" | xargs)
    read -r a b c d e f g h <<<"$bytes"
    echo "$(((a << 24) | (b << 16) | (c << 8) | d))x$(((e << 24) | (f << 16) | (g << 8) | h))"
}
while read -r file; do
    icon=$prefix/$file
    size=${file#share/icons/hicolor/}
    size=${size%%/*} # such as 48x48
    [[ $(head -c 8 "$icon" | od -An -tx1 | xargs) == "89 50 4e 47 0d 0a 1a 0a" ]] ||
        fail "the $size icon is not a PNG"
    [[ $(png_size "$icon") == "$size" ]] || fail "the $size icon measures $(png_size "$icon")"
done < <(installed_files "$app_id" | grep '^share/icons/')

# The launcher starts the installed program by name and shows the installed
# icon; the metainfo names the launcher.
desktop=$prefix/share/applications/$app_id.desktop
exec_line=$(grep -m1 '^Exec=' "$desktop")
icon_line=$(grep -m1 '^Icon=' "$desktop")
[[ $exec_line == "Exec=korvanta" ]] || fail "the launcher runs '${exec_line#Exec=}', not korvanta"
[[ -f $prefix/share/icons/hicolor/48x48/apps/${icon_line#Icon=}.png ]] ||
    fail "the launcher's icon '${icon_line#Icon=}' is not installed"
grep -q "<launchable type=\"desktop-id\">$app_id.desktop</launchable>" \
    "$prefix/share/metainfo/$app_id.metainfo.xml" ||
    fail "the metainfo does not name the launcher $app_id.desktop"

echo "install tree complete: $(installed_files "$app_id" | wc -l) files"
