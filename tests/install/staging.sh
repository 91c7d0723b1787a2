#!/usr/bin/env bash
# `cmake --install` into a staging folder: every file in its place, a working program with the
# build's protections, a desktop entry and a metainfo file that their validators accept, icons of the named sizes, a
# manual page that says what --help says, the licence and Debian's copyright and changelog.
source "$(dirname "$0")/common.sh"
prefix="$work/prefix"

cmake --install "$build" --prefix "$prefix" >"$work/install.log" ||
    { cat "$work/install.log" >&2; fail "cmake --install failed"; }
(cd "$prefix" && find . -type f -printf '%P\n') | same_files "" "the staging folder"
echo "ok: every file in its place"

[ -x "$prefix/bin/veltram-settings" ] || fail "the program is not executable"
prints_version "$prefix/bin/veltram-settings"
echo "ok: the installed program prints its version"
hardened "$prefix/bin/veltram-settings"

for size in 16 22 24 32 48 64 128 256; do
    icon="$prefix/share/icons/hicolor/${size}x$size/apps/$app_id.png"
    file -b "$icon" | grep -q "^PNG image data, $size x $size," ||
        fail "the ${size} px icon is $(file -b "$icon")"
done
echo "ok: icons drawn at each size"

desktop="$prefix/share/applications/$app_id.desktop"
# Not even a hint: two main categories would show the program twice in some menus.
desktop-file-validate "$desktop" >"$work/desktop.log" 2>&1 || { cat "$work/desktop.log" >&2; fail "desktop-file-validate"; }
[ ! -s "$work/desktop.log" ] || { cat "$work/desktop.log" >&2; fail "desktop-file-validate complains"; }
grep -qx "Icon=$app_id" "$desktop" || fail "the desktop entry names another icon"
grep -qx "Exec=veltram-settings" "$desktop" || fail "the desktop entry starts another program"
grep -qx "Categories=Game;" "$desktop" || fail "the desktop entry's categories: not the Games menu alone"
echo "ok: desktop-file-validate prints nothing"

metainfo="$prefix/share/metainfo/$app_id.metainfo.xml"
appstreamcli validate --pedantic --no-net "$metainfo" >"$work/metainfo.log" 2>&1 ||
    { cat "$work/metainfo.log" >&2; fail "appstreamcli validate --pedantic"; }
grep -q "<project_license>MIT</project_license>" "$metainfo" || fail "the metainfo names no MIT licence"
grep -q "<launchable type=\"desktop-id\">$app_id.desktop</launchable>" "$metainfo" ||
    fail "the metainfo launches another desktop entry"
grep -q "<release version=\"$version\" date=\"[0-9-]*\"" "$metainfo" ||
    fail "the metainfo lacks the $version release"
grep -q "<screenshot type=\"default\">" "$metainfo" || fail "the metainfo lacks a screenshot"
echo "ok: appstreamcli validate --pedantic --no-net"

# The manual page names every option that --help lists, and groff shows it without a warning.
man="$prefix/share/man/man1/veltram-settings.1.gz"
env -u DISPLAY -u WAYLAND_DISPLAY "$prefix/bin/veltram-settings" --help >"$work/help" ||
    fail "--help failed"
MANWIDTH=200 man --warnings -E UTF-8 -l "$man" >"$work/man.txt" 2>"$work/man.warnings" ||
    fail "man cannot show the manual page"
[ ! -s "$work/man.warnings" ] || { cat "$work/man.warnings" >&2; fail "groff warns about the manual page"; }
for option in $(grep -oE -- '(^|[ ,])--?[a-z-]+' "$work/help" | tr -d ' ,' | sort -u); do
    grep -qF -- "$option" "$work/man.txt" || fail "the manual page lacks $option"
done
grep -qF "$(sed -n 2p "$work/help")" "$work/man.txt" || fail "the manual page lacks --help's description"
echo "ok: the manual page says what --help says"

doc="$prefix/share/doc/veltram-settings"
cmp -s "$doc/LICENSE" "$(dirname "$0")/../../LICENSE" || fail "the installed LICENSE differs"
grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' "$doc/copyright" ||
    fail "the copyright file is not machine-readable"
grep -qx 'License: Expat' "$doc/copyright" || fail "the copyright file names no Expat licence"
gzip -dc "$doc/changelog.gz" >"$work/changelog"
[ "$(dpkg-parsechangelog -l "$work/changelog" -S Version)" = "$version" ] ||
    fail "the changelog's newest entry is not $version"
echo "ok: LICENSE, copyright and changelog"
