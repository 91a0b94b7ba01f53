#!/bin/bash
# Makes the Debian package from the build, as `cpack -G DEB` does, into a
# scratch folder and checks it: its file name, that it holds every file of
# installed_files.sh under /usr, and that its dependencies name the libraries
# the program links and what it uses at run time.
#
# Usage: deb_package.sh BUILD_DIR APP_ID VERSION
set -euo pipefail

build=$1
app_id=$2
version=$3
source "$(dirname "$(realpath "$0")")/installed_files.sh"

out=$(mktemp -d "${TMPDIR:-/tmp}/korvanta-deb.XXXXXX")
trap 'rm -rf "$out"' EXIT
(cd "$build" && cpack -G DEB -B "$out") >"$out/cpack.log" 2>&1 || {
    cat "$out/cpack.log" >&2
    fail "cpack failed"
}
deb=$out/korvanta_${version}_$(dpkg --print-architecture).deb
[[ -f $deb ]] || fail "no $(basename "$deb"); cpack made: $(ls "$out")"

contents=$(dpkg-deb --contents "$deb" | awk '{print $NF}')
missing=0
while read -r file; do
    grep -qx "./usr/$file" <<<"$contents" || { echo "not in the package: /usr/$file" >&2; missing=1; }
done < <(installed_files "$app_id")
((missing == 0)) || fail "files missing from the package"

[[ $(dpkg-deb --field "$deb" Package) == korvanta ]] || fail "the package is not named korvanta"
[[ $(dpkg-deb --field "$deb" Version) == "$version" ]] || fail "the package version is not $version"
depends=$(dpkg-deb --field "$deb" Depends)
for dependency in libqt6widgets6 libqt6gui6 libqt6core6 libsndfile1 libasound2 libc6 \
    sound-theme-freedesktop xdg-utils libqt6sql6-sqlite libqt6charts6; do
    grep -Eq "(^|, )$dependency( |,|$)" <<<"$depends" ||
        fail "Depends lacks $dependency: $depends"
done
echo "package $(basename "$deb"): Depends: $depends"
