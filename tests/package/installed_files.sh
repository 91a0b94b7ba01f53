# What the checks of the install tree and of the Debian package share; both
# source this file.

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# The files an installation must hold, relative to its prefix.
#   installed_files APP_ID: prints one path a line
installed_files() {
    local app_id=$1 name size
    echo bin/korvanta
    for name in {A..Z} {0..9} double at dot dash underscore; do
        echo "share/korvanta/Files/$name.wav"
        echo "share/korvanta/Files/male/$name.wav"
        echo "share/korvanta/Files/female/$name.wav"
    done
    echo "share/applications/$app_id.desktop"
    echo "share/metainfo/$app_id.metainfo.xml"
    for size in 16 32 48 64 128 256; do
        echo "share/icons/hicolor/${size}x${size}/apps/korvanta.png"
    done
}
