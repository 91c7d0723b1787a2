#!/usr/bin/env bash
# The Windows program in a real window under Wine on Xvfb, driven with xdotool:
#  1. started from an empty folder, it finds the game through the shell's MuiCache in a folder
#     with a Cyrillic name, copies the missing res files, and "Save and Close" rewrites the
#     settings file and ends the program with 0;
#  2. started from an empty folder with no MuiCache entry, the folder dialog and then one
#     "Error" box appear, and the program ends with 1;
#  3. another program (veltram-hold-file) takes the settings file after the window loaded it:
#     held open with no sharing, then marked read-only. Each time "Save and Close" shows one
#     box, the program and the file stay as they were, and once the helper has let go the
#     save works and the program ends with 0;
#  4. started in a Mir Tankov folder, whose program is Tanki.exe, it opens that client, and
#     "Save and Close" rewrites its settings file.
# Runs in the Wine prefix that wine-run names (scripts/test-windows prepares it).
set -euo pipefail
wine_run="$1"
exe="$2"
demo="$3"
hold="$4"

if [ -z "${DISPLAY:-}" ]; then
    exec xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" bash "$0" "$@"
fi

# Wine turns the arguments into Windows text through the locale: Cyrillic needs UTF-8.
export LC_ALL=C.UTF-8
unset QT_QPA_PLATFORM
work="$(mktemp -d)"
muicache='HKCU\Software\Classes\Local Settings\Software\Microsoft\Windows\Shell\MuiCache'
entry=""
# The registry tool, bounded like every other wait.
reg() { timeout 120 "$wine_run" reg "$@" >/dev/null 2>&1; }
cleanup() {
    stop_editor
    [ -n "$entry" ] && reg delete "$muicache" /v "$entry" /f || true
    rm -rf "$work"
}
trap cleanup EXIT

# Wine starts each program slowly, the more so beside other builds.
wait_seconds=180
source "$(dirname "$0")/common.sh"

# --- 1. MuiCache, a Cyrillic folder, Save and Close -----------------------------------------
game="$work/Игры/World_of_Tanks_EU"
mkdir -p "$work/Игры" "$work/start"
cp -r "$demo" "$game"
settings="$game/res_mods/1.13.0.1/scripts/client/gui/mods/VELTRAM/VELTRAM.xml"
touch -d '2001-01-01 00:00' "$settings"
# The shell records programs under their Windows path; Wine's drive Z: is the host's root.
entry="Z:$(echo "$game" | tr / '\\')\\WorldOfTanks.exe"
reg add "$muicache" /v "$entry" /t REG_SZ /d "World of Tanks" /f ||
    fail "cannot write the MuiCache entry"

(cd "$work/start" && exec "$wine_run" "$exe" 2>>"$work/editor.log") &
editor=$!

click_save_and_close
expect_exit 0 "after clicks on Save and Close"
expect_saved "$settings"
for file in "$demo"/res/audio_test/*; do
    cmp -s "$file" "$game/res_mods/1.13.0.1/audio_test/$(basename "$file")" ||
        fail "$(basename "$file") was not copied into res_mods"
done
[ -z "$(ls "$work/start")" ] || fail "the program wrote into the folder it was started from"
reg delete "$muicache" /v "$entry" /f || fail "cannot remove the MuiCache entry"
entry=""
echo "ok: MuiCache, Cyrillic folder, res files copied, Save and Close"

# --- 2. no game: one dialog, one error box ----------------------------------------------------
# Wine's folder picker takes the program's title, then puts its own "Select Folder" in its place
# when the program asks for folders only; Windows keeps the title. The title is seen in the
# calls that Wine traces.
dialog='^(Select your World of Tanks directory!|Select Folder)$'
mkdir "$work/empty"
(cd "$work/empty" && WINEDEBUG=-all,trace+commdlg exec "$wine_run" "$exe" 2>>"$work/editor.log") &
editor=$!
dialog_id="$(window_named "$dialog")" || fail "no folder dialog"
grep -q 'SetTitle .*(L"Select your World of Tanks directory!")' "$work/editor.log" ||
    fail "the folder dialog was not given its title"
sleep 1
[ "$(count_named "$dialog")" -eq 1 ] || fail "more than one folder dialog"
cancel_dialog "$dialog_id" "$dialog"
window_named '^Error$' >/dev/null || fail "no error box after cancelling the dialog"
[ "$(count_named "$dialog")" -eq 0 ] || fail "the dialog came back"
answer_one_error_box "after cancelling the dialog"
expect_exit 1 "after the error box"
echo "ok: no game, one dialog, one error box, exit code 1"

# --- 3. the settings file taken by another program -------------------------------------------
game="$work/held"
cp -r "$demo" "$game"
settings="$game/res_mods/1.13.0.1/scripts/client/gui/mods/VELTRAM/VELTRAM.xml"
touch -d '2001-01-01 00:00' "$settings"
cp "$settings" "$work/before.xml"
windows_path() { echo "Z:$(echo "$1" | tr / '\\')"; }
watch_read "$settings"
(cd "$game" && exec "$wine_run" "$exe" 2>>"$work/editor.log") &
editor=$!
wait_read "$settings"

# Answers the one box that "Save and Close" shows, and checks that nothing changed.
refused_save() {
    local box_id
    box_id="$(click_save_until_box '^Veltram$')"
    sleep 1
    [ "$(count_named '^Veltram$')" -eq 1 ] || fail "more than one box $1"
    focus "$box_id"
    xdo key Return
    # Wine beside other jobs may take a while to close it.
    local deadline=$(($(date +%s) + wait_seconds))
    while [ "$(count_named '^Veltram$')" -ne 0 ]; do
        [ "$(date +%s)" -lt "$deadline" ] || fail "the box stayed $1"
        sleep 0.5
    done
    kill -0 "$editor" 2>/dev/null || fail "the editor ended $1"
    cmp -s "$settings" "$work/before.xml" || fail "the settings file changed $1"
}

# As a virus scanner or the game may hold it: open, and shared with no one. A helper that ends,
# or waits half the time, before it holds the file is started once more (in CI, Wine beside a
# busy program once left it without a word for three minutes); its exit code is told.
start_hold() {
    local n="$1"
    ("$wine_run" "$hold" hold "$(windows_path "$settings")" "$(windows_path "$work/held.ready")" \
        "$(windows_path "$work/held.release")" >>"$work/hold.log" 2>&1
        echo $? >"$work/held.status.$n"; touch "$work/held.done.$n") &
    attempt_deadline=$(($(date +%s) + wait_seconds / 2))
}
attempts=1
start_hold "$attempts"
until [ -e "$work/held.ready" ]; do
    stuck=""
    [ "$(date +%s)" -lt "$attempt_deadline" ] || stuck="waited $((wait_seconds / 2)) s"
    [ ! -e "$work/held.done.$attempts" ] || stuck="ended with $(cat "$work/held.status.$attempts")"
    if [ -n "$stuck" ]; then
        echo "veltram-hold-file $stuck before it held the file" >&2
        [ "$attempts" -lt 2 ] ||
            fail "veltram-hold-file never held the file: $(cat "$work/hold.log"); running: $(pgrep -af 'veltram-hold-file' || true)"
        # This test's helper only: another test may be holding a file of its own.
        pkill -f "veltram-hold-file.exe hold .*$(basename "$work")" || true
        attempts=$((attempts + 1))
        start_hold "$attempts"
    fi
    sleep 0.1
done
refused_save "while another program holds the file"
touch "$work/held.release"
deadline=$(($(date +%s) + wait_seconds))
until [ -e "$work/held.done.$attempts" ]; do
    [ "$(date +%s)" -lt "$deadline" ] || fail "veltram-hold-file did not let go"
    sleep 0.1
done
echo "ok: a file held with no sharing, one box, the file and the window kept"

timeout 120 "$wine_run" "$hold" read-only "$(windows_path "$settings")" >>"$work/hold.log" 2>&1 ||
    fail "cannot mark the file read-only: $(cat "$work/hold.log")"
refused_save "for a read-only file"
timeout 120 "$wine_run" "$hold" writable "$(windows_path "$settings")" >>"$work/hold.log" 2>&1 ||
    fail "cannot clear the read-only mark: $(cat "$work/hold.log")"
echo "ok: a read-only file, one box, the file and the window kept"

click_save_and_close
expect_exit 0 "after Save and Close with the file free again"
expect_saved "$settings"
echo "ok: once the other program let go, Save and Close saves and ends with 0"

# --- 4. Mir Tankov: a client folder with Tanki.exe --------------------------------------------
game="$work/Tanki"
cp -r "$demo" "$game"
mv "$game/worldoftanks.exe" "$game/Tanki.exe"
settings="$game/res_mods/1.13.0.1/scripts/client/gui/mods/VELTRAM/VELTRAM.xml"
touch -d '2001-01-01 00:00' "$settings"
(cd "$game" && exec "$wine_run" "$exe" 2>>"$work/editor.log") &
editor=$!
click_save_and_close
expect_exit 0 "after Save and Close in a Mir Tankov folder"
expect_saved "$settings"
echo "ok: started in a Mir Tankov folder (Tanki.exe), Save and Close"
