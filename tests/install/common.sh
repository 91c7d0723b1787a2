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

# The protections that cmake/hardening.cmake asks for, read from an installed program: full
# RELRO (a GNU_RELRO segment and BIND_NOW), PIE, the stack protector (__stack_chk_fail), and
# FORTIFY_SOURCE (some __*_chk function). A build with sanitizers has no FORTIFY_SOURCE, on
# purpose. The dynamic symbols stay in a stripped program, so nm -D reads the DEB's too.
hardened() {
    local program="$1"
    readelf -lW "$program" >"$work/segments" || fail "readelf -l $program"
    readelf -dW "$program" >"$work/dynamic" || fail "readelf -d $program"
    nm -D --undefined-only "$program" >"$work/imports" || fail "nm -D $program"
    grep -q '^ *GNU_RELRO ' "$work/segments" || fail "$program has no GNU_RELRO segment"
    grep -Eq '\(FLAGS\) +.*BIND_NOW' "$work/dynamic" || fail "$program has no BIND_NOW"
    grep -q '^Elf file type is DYN ' "$work/segments" &&
        grep -Eq '\(FLAGS_1\) +Flags:.* PIE( |$)' "$work/dynamic" || fail "$program is no PIE"
    grep -Eq ' U __stack_chk_fail(@|$)' "$work/imports" ||
        fail "$program does not call __stack_chk_fail: no stack protector"
    if grep -Eq 'NEEDED.*lib(a|t|ub)san' "$work/dynamic"; then
        echo "ok: $program: RELRO, BIND_NOW, PIE, stack protector (sanitizers: no FORTIFY_SOURCE)"
        return
    fi
    local checked
    checked="$(awk '$1 == "U" && $2 ~ /^__[a-z0-9_]+_chk(@|$)/ { sub(/@.*/, "", $2); print $2 }' \
        "$work/imports" | sort -u | tr '\n' ' ')"
    [ -n "$checked" ] || fail "$program uses no __*_chk function: no FORTIFY_SOURCE"
    echo "ok: $program: RELRO, BIND_NOW, PIE, stack protector, FORTIFY_SOURCE (${checked% })"
}
