#!/usr/bin/env bash
# `cmake --install` into a staging folder: every file in its place, a working program, a
# desktop entry and a metainfo file that their validators accept, and icons of the named sizes.
source "$(dirname "$0")/common.sh"
prefix="$work/prefix"

cmake --install "$build" --prefix "$prefix" >"$work/install.log" ||
    { cat "$work/install.log" >&2; fail "cmake --install failed"; }
(cd "$prefix" && find . -type f -printf '%P\n') | same_files "" "the staging folder"
echo "ok: every file in its place"

[ -x "$prefix/bin/veltram-settings" ] || fail "the program is not executable"
prints_version "$prefix/bin/veltram-settings"
echo "ok: the installed program prints its version"

for size in 16 22 24 32 48 64 128 256; do
    icon="$prefix/share/icons/hicolor/${size}x$size/apps/$app_id.png"
    file -b "$icon" | grep -q "^PNG image data, $size x $size," ||
        fail "the ${size} px icon is $(file -b "$icon")"
done
echo "ok: icons drawn at each size"

desktop="$prefix/share/applications/$app_id.desktop"
# Hints are advice (two main categories are wanted here); warnings and errors fail.
desktop-file-validate "$desktop" >"$work/desktop.log" 2>&1 || { cat "$work/desktop.log" >&2; fail "desktop-file-validate"; }
if grep -v ': hint: ' "$work/desktop.log" | grep -q .; then
    cat "$work/desktop.log" >&2
    fail "desktop-file-validate complains"
fi
grep -qx "Icon=$app_id" "$desktop" || fail "the desktop entry names another icon"
grep -qx "Exec=veltram-settings" "$desktop" || fail "the desktop entry starts another program"
grep -qx "Categories=Game;Settings;" "$desktop" || fail "the desktop entry's categories"
echo "ok: desktop-file-validate"

metainfo="$prefix/share/metainfo/$app_id.metainfo.xml"
appstreamcli validate --no-net "$metainfo" >"$work/metainfo.log" 2>&1 ||
    { cat "$work/metainfo.log" >&2; fail "appstreamcli validate"; }
grep -q "<launchable type=\"desktop-id\">$app_id.desktop</launchable>" "$metainfo" ||
    fail "the metainfo launches another desktop entry"
grep -q "<release version=\"$version\" date=\"[0-9-]*\"" "$metainfo" ||
    fail "the metainfo lacks the $version release"
grep -q "<screenshot type=\"default\">" "$metainfo" || fail "the metainfo lacks a screenshot"
echo "ok: appstreamcli validate --no-net"
