# Shared by the install and package tests: the files that an installation holds, and checks.
set -euo pipefail
build="$1"
version="$2"
app_id="$3"

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# Every file of an installation, relative to its prefix, sorted.
expected_files() {
    {
        echo bin/veltram-settings
        echo share/doc/veltram-settings/LICENSE
        echo share/doc/veltram-settings/changelog.gz
        echo share/doc/veltram-settings/copyright
        echo share/man/man1/veltram-settings.1.gz
        echo "share/applications/$app_id.desktop"
        echo "share/metainfo/$app_id.metainfo.xml"
        for size in 16 22 24 32 48 64 128 256; do
            echo "share/icons/hicolor/${size}x$size/apps/$app_id.png"
        done
    } | LC_ALL=C sort
}

# Fails unless the list on standard input equals the expected files below prefix.
same_files() {
    local prefix="$1" what="$2"
    expected_files | sed "s|^|$prefix|" >"$work/expected"
    LC_ALL=C sort >"$work/actual"
    diff -u "$work/expected" "$work/actual" >&2 || fail "$what: not the expected files"
}

# Runs an installed program with no display at all; it must print its version and end with 0.
prints_version() {
    local out
    out="$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$1" --version)" ||
        fail "$1 --version failed"
    [ "$out" = "Veltram Settings $version" ] || fail "$1 --version printed '$out'"
}
