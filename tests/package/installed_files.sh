# What the checks of the install tree and of the Debian package share; both
# source this file.

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# The files an installation must hold, relative to its prefix.
#   installed_files APP_ID: prints one path a line
installed_files() {
    local app_id=$1 ch size
    echo bin/korvanta
    for ch in {A..Z} {0..9}; do
        echo "share/korvanta/Files/$ch.wav"
        echo "share/korvanta/Files/male/$ch.wav"
        echo "share/korvanta/Files/female/$ch.wav"
    done
    echo "share/applications/$app_id.desktop"
    echo "share/metainfo/$app_id.metainfo.xml"
    for size in 16 32 48 64 128 256; do
        echo "share/icons/hicolor/${size}x${size}/apps/korvanta.png"
    done
}
