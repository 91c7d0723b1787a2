#!/usr/bin/env bash
# The Windows installer under Wine, in a Wine prefix of its own made for this test:
#  1. it installs silently (/S), for this user, the same files as the ZIP and its uninstaller;
#  2. the Start-menu shortcut points at the program and its icon, and the Uninstall key holds
#     DisplayName, DisplayVersion, Publisher, DisplayIcon and EstimatedSize;
#  3. the installed program finds a game and saves, as in the ZIP's real-window test;
#  4. the uninstaller runs silently;
#  5. no file, shortcut or key of the program remains, and everything that was there before the
#     install still is.
# Arguments: the installer, the unpacked ZIP's folder, the sample game folder, the program that
# holds a file as another program may (veltram-hold-file).
set -euo pipefail
export LC_ALL=C
installer="$1"
zip_folder="$2"
demo="$3"
hold="$4"
here="$(cd "$(dirname "$0")" && pwd)"

# A display of its own, so that no other real-window test's windows meet these.
if [ -z "${VELTRAM_INSTALLER_DISPLAY:-}" ]; then
    VELTRAM_INSTALLER_DISPLAY=1 exec xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" bash "$0" "$@"
fi

work="$(mktemp -d "${TMPDIR:-/tmp}/veltram-installer.XXXXXX")"
export WINEPREFIX="$work/prefix"
export WINEDEBUG=-all
# No Mono or Gecko dialogs, and no menu entries on the host for the shortcut that Wine sees.
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
unset WINEPATH
cleanup() {
    timeout 60 wineserver -k 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
fail() {
    echo "FAIL: $*" >&2
    exit 1
}
# Waits until every program of the prefix has ended; Wine then writes the registry files.
settle() {
    timeout 300 wineserver -w || fail "Wine's programs did not end within 5 minutes ($1)"
}
seconds() { echo "$(($(date +%s) - started)) s"; }

started=$(date +%s)
timeout 300 wineboot --init >/dev/null 2>&1 || fail "wineboot"
settle "wineboot"
# Wine has no Arial: Liberation Sans has its metrics, as in scripts/test-windows.
cat >"$work/fonts.reg" <<'REG'
Windows Registry Editor Version 5.00

[HKEY_CURRENT_USER\Software\Wine\Fonts\Replacements]
"Arial"="Liberation Sans"

[HKEY_LOCAL_MACHINE\Software\Microsoft\Windows NT\CurrentVersion\FontSubstitutes]
"Arial"="Liberation Sans"
REG
timeout 120 wine regedit /S "$work/fonts.reg" >/dev/null 2>&1 || fail "regedit"
settle "regedit"
echo "ok: a fresh Wine prefix in $(seconds)"

drive_c="$WINEPREFIX/drive_c"
# The files of the prefix, and every registry value as "[key] value" without Wine's time stamps:
# the user's keys, and the machine's software keys (the rest is the hardware that Wine finds
# anew at each start).
snapshot() {
    (cd "$drive_c" && find . -mindepth 1 -printf '%y %P\n') | sort >"$work/$1.files"
    for hive in system user userdef; do
        awk -v hive="$hive" '/^\[/ { sub(/\] [0-9]+$/, "]"); key = hive " " $0
                                     skip = hive == "system" && $0 !~ /^\[Software\\/
                                     if (!skip) print key; next }
            skip || /^#time=|^$/ { next } { print key " " $0 }' "$WINEPREFIX/$hive.reg"
    done | sort >"$work/$1.registry"
}
snapshot before

start_installer=$(date +%s)
timeout 300 wine "$installer" /S >"$work/install.log" 2>&1 || fail "the installer ended with $?"
settle "the installer"
echo "ok: installed silently in $(($(date +%s) - start_installer)) s"

user_dir="$(find "$drive_c/users" -mindepth 1 -maxdepth 1 -type d ! -name Public | head -n 1)"
folder="$user_dir/AppData/Local/Programs/Veltram Settings"
[ -d "$folder" ] || fail "nothing in the user's programs folder: $(ls "$user_dir/AppData/Local")"
# The same files as the ZIP, byte for byte, and the uninstaller.
(cd "$zip_folder" && find . -type f -printf '%P\n'; echo Uninstall.exe) | LC_ALL=C sort >"$work/expected"
(cd "$folder" && find . -type f -printf '%P\n') | LC_ALL=C sort >"$work/installed"
diff -u "$work/expected" "$work/installed" >&2 || fail "the installed files differ from the ZIP's"
while read -r file; do
    [ "$file" = Uninstall.exe ] || cmp -s "$zip_folder/$file" "$folder/$file" ||
        fail "$file differs from the ZIP's"
done <"$work/installed"
echo "ok: the ZIP's $(($(wc -l <"$work/installed") - 1)) files and Uninstall.exe"

shortcut="$user_dir/AppData/Roaming/Microsoft/Windows/Start Menu/Programs/Veltram Settings.lnk"
[ -f "$shortcut" ] || fail "no Start-menu shortcut"
# A shortcut keeps its target as a list of path items and its icon as a Windows path, in UTF-16.
strings -el "$shortcut" >"$work/shortcut"
grep -qx 'veltram-settings\.exe' "$work/shortcut" && grep -q 'Veltram Settings\\veltram-settings\.exe$' "$work/shortcut" ||
    fail "the shortcut does not name the program as its target and its icon: $(cat "$work/shortcut")"
echo "ok: Start-menu shortcut to the program, with its icon"

key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\VeltramSettings'
# A registry tool that starts while Wine's server shuts down may find no server; it is asked
# again then.
for attempt in 1 2 3; do
    timeout 120 wine reg query "$key" >"$work/key" 2>"$work/key.err" && break
    settle "reg query"
    [ "$attempt" -lt 3 ] || { cat "$work/key" "$work/key.err" >&2; fail "no Uninstall key $key"; }
done
settle "reg query"
tr -d '\r' <"$work/key" >"$work/key.txt"
value() { sed -n "s/^ *$1 *REG_[A-Z_]* *//p" "$work/key.txt"; }
[ "$(value DisplayName)" = "Veltram Settings" ] || fail "DisplayName '$(value DisplayName)'"
[ "$(value DisplayVersion)" = "$(basename "$installer" | sed 's/^veltram-settings-\([0-9.]*\)-.*/\1/')" ] ||
    fail "DisplayVersion '$(value DisplayVersion)'"
[ -n "$(value Publisher)" ] || fail "no Publisher"
value DisplayIcon | grep -q 'Veltram Settings\\veltram-settings\.exe,0$' ||
    fail "DisplayIcon '$(value DisplayIcon)'"
value UninstallString | grep -q 'Veltram Settings\\Uninstall\.exe"$' ||
    fail "UninstallString '$(value UninstallString)'"
# Windows shows the size in KiB: within 5% of what the folder holds.
size=$(($(value EstimatedSize)))
actual=$(($(du -sk --apparent-size "$folder" | cut -f1)))
[ $((size * 100)) -ge $((actual * 95)) ] && [ $((size * 100)) -le $((actual * 105)) ] ||
    fail "EstimatedSize $size KiB, the folder $actual KiB"
echo "ok: Uninstall key: $(value DisplayName) $(value DisplayVersion), $(value Publisher), $size KiB"

snapshot installed

# The installed program with only its own DLLs, in this prefix, as the ZIP's program is run.
cat >"$work/wine-run" <<EOF
#!/bin/sh
export WINEPREFIX="$WINEPREFIX" WINEDEBUG="\${WINEDEBUG:--all}" WINEDLLOVERRIDES="$WINEDLLOVERRIDES"
unset WINEPATH
for name in \$(env | sed -n 's/^\(QT_[A-Za-z0-9_]*\)=.*/\1/p'); do
    eval "export WINE\${name}=\"\\\${\${name}}\""
done
export WINEQT_FORCE_STDERR_LOGGING=1
exec wine "\$@"
EOF
chmod +x "$work/wine-run"
bash "$here/real_window_wine.sh" "$work/wine-run" "$folder/veltram-settings.exe" "$demo" "$hold" ||
    fail "the installed program in a real window"
settle "the real-window test"
echo "ok: the installed program found the game and saved"

# What running the program left in the prefix is Windows' and the test's doing (the MuiCache
# entry, the folder dialog's history), not the installer's: the checks below leave it out.
snapshot ran
comm -13 "$work/installed.files" "$work/ran.files" >"$work/run.files"
comm -13 "$work/installed.registry" "$work/ran.registry" >"$work/run.registry"

start_uninstall=$(date +%s)
timeout 300 wine "$folder/Uninstall.exe" /S >"$work/uninstall.log" 2>&1 || fail "the uninstaller ended with $?"
# It copies itself to the temporary folder and runs from there; settle waits for that copy,
# which Windows deletes at the next start: so does Wine's restart.
settle "the uninstaller"
timeout 300 wineboot --restart >/dev/null 2>&1 || fail "wineboot --restart"
settle "the restart"
echo "ok: uninstalled silently, and Windows restarted, in $(($(date +%s) - start_uninstall)) s"

snapshot after
[ ! -e "$folder" ] || fail "the program's folder remains: $(ls -R "$folder")"
[ ! -e "$shortcut" ] || fail "the shortcut remains"
for kind in files registry; do
    # Nothing that was there before the install is gone.
    comm -23 "$work/before.$kind" "$work/after.$kind" >"$work/gone.$kind"
    [ ! -s "$work/gone.$kind" ] || { cat "$work/gone.$kind" >&2; fail "the uninstall removed these $kind, which the installer had not made"; }
    # Nothing that the install added remains. One exception: the uninstaller runs from a copy in
    # an empty folder ~nsuN.tmp in the user's temporary folder; Windows' restart deletes the
    # copy but, in Wine, not that folder.
    comm -13 "$work/before.$kind" "$work/after.$kind" | comm -23 - "$work/run.$kind" |
        grep -Ev '^d users/[^/]+/Temp/~nsu[0-9]+\.tmp$' >"$work/left.$kind" || true
    [ ! -s "$work/left.$kind" ] || { cat "$work/left.$kind" >&2; fail "these $kind remain after the uninstall"; }
    # The uninstall changes nothing but what the install added.
    comm -13 "$work/before.$kind" "$work/installed.$kind" >"$work/install.$kind"
    comm -3 "$work/ran.$kind" "$work/after.$kind" | tr -d '\t' | sort | comm -23 - "$work/install.$kind" |
        grep -Ev '^d users/[^/]+/Temp/~nsu[0-9]+\.tmp$' >"$work/changed.$kind" || true
    [ ! -s "$work/changed.$kind" ] || { cat "$work/changed.$kind" >&2; fail "the uninstall changed these $kind"; }
done
grep -i 'veltram' "$work/after.files" "$work/after.registry" | grep -vFf "$work/run.registry" |
    grep -vFf "$work/run.files" >"$work/named" || true
[ ! -s "$work/named" ] || { cat "$work/named" >&2; fail "these name the program and remain"; }
echo "ok: no file, shortcut or key of the program remains; nothing else was removed ($(seconds) in all)"
