#!/usr/bin/env bash
# The Windows program in a real window under Wine on Xvfb, driven with xdotool:
#  1. started from an empty folder, it finds the game through the shell's MuiCache in a folder
#     with a Cyrillic name, copies the missing res files, and "Save and Close" rewrites the
#     settings file and ends the program with 0;
#  2. started from an empty folder with no MuiCache entry, the folder dialog and then one
#     "Error" box appear, and the program ends with 1.
# Runs in the Wine prefix that wine-run names (scripts/test-windows prepares it).
set -euo pipefail
wine_run="$1"
exe="$2"
demo="$3"

if [ -z "${DISPLAY:-}" ]; then
    exec xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" bash "$0" "$@"
fi

# Wine turns the arguments into Windows text through the locale: Cyrillic needs UTF-8.
export LC_ALL=C.UTF-8
unset QT_QPA_PLATFORM
work="$(mktemp -d)"
muicache='HKCU\Software\Classes\Local Settings\Software\Microsoft\Windows\Shell\MuiCache'
entry=""
cleanup() {
    [ -n "$entry" ] && "$wine_run" reg delete "$muicache" /v "$entry" /f >/dev/null 2>&1 || true
    rm -rf "$work"
}
trap cleanup EXIT

fail() {
    echo "FAIL: $*" >&2
    [ -s "$work/editor.log" ] && sed 's/^/editor: /' "$work/editor.log" >&2
    if command -v import >/dev/null 2>&1; then
        import -window root "$work/../veltram-wine-failure.png" 2>/dev/null &&
            echo "screen: $work/../veltram-wine-failure.png" >&2
    fi
    exit 1
}

# Waits for a top-level window whose title matches; prints its id. Wine starts slowly.
window_named() {
    local id
    for _ in $(seq 1 1200); do
        id="$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1 || true)"
        [ -n "$id" ] && { echo "$id"; return 0; }
        kill -0 "$editor" 2>/dev/null || return 1
        sleep 0.1
    done
    return 1
}

# Xvfb has no window manager to activate a window: give it the keyboard directly.
focus() { xdotool windowactivate --sync "$1" 2>/dev/null || xdotool windowfocus --sync "$1" 2>/dev/null || true; }

count_named() { xdotool search --onlyvisible --name "$1" 2>/dev/null | wc -l; }

# Waits for the editor to end; fails unless it ended with the given status.
expect_exit() {
    local wanted="$1" why="$2" status=0
    for _ in $(seq 1 300); do
        kill -0 "$editor" 2>/dev/null || break
        sleep 0.1
    done
    if kill -0 "$editor" 2>/dev/null; then
        kill "$editor"
        fail "the editor did not end $why"
    fi
    wait "$editor" || status=$?
    [ "$status" -eq "$wanted" ] || fail "the editor exited with $status $why, not $wanted"
}

# --- 1. MuiCache, a Cyrillic folder, Save and Close -----------------------------------------
game="$work/Игры/World_of_Tanks_EU"
mkdir -p "$work/Игры" "$work/start"
cp -r "$demo" "$game"
settings="$game/res_mods/1.13.0.1/scripts/client/gui/mods/VELTRAM/VELTRAM.xml"
touch -d '2001-01-01 00:00' "$settings"
# The shell records programs under their Windows path; Wine's drive Z: is the host's root.
entry="Z:$(echo "$game" | tr / '\\')\\WorldOfTanks.exe"
"$wine_run" reg add "$muicache" /v "$entry" /t REG_SZ /d "World of Tanks" /f >/dev/null 2>&1 ||
    fail "cannot write the MuiCache entry"

(cd "$work/start" && exec "$wine_run" "$exe" 2>>"$work/editor.log") &
editor=$!

main_id="$(window_named '^Veltram Settings v6\.27$')" || fail "the main window never appeared"
# The window takes no input until start-up has finished: click until the click lands.
for _ in $(seq 1 300); do
    kill -0 "$editor" 2>/dev/null || break
    eval "$(xdotool getwindowgeometry --shell "$main_id")"
    # --sync waits for a motion: leave the spot first, or a second try waits for nothing.
    xdotool mousemove 0 0 mousemove --sync $((X + 438 + 90)) $((Y + 140 + 20)) click 1 || true
    sleep 0.3
done
expect_exit 0 "after clicks on Save and Close"
[ "$(stat -c %Y "$settings")" -gt "$(date -d '2001-01-02' +%s)" ] || fail "the settings file was not rewritten"
head -c 38 "$settings" | grep -q '^<?xml version="1.0" encoding="UTF-8"?>' ||
    fail "the saved file does not start with the UTF-8 declaration"
grep -q '<veltram_music_hangar>True</veltram_music_hangar>' "$settings" ||
    fail "the saved file lost a setting"
for file in "$demo"/res/audio_test/*; do
    cmp -s "$file" "$game/res_mods/1.13.0.1/audio_test/$(basename "$file")" ||
        fail "$(basename "$file") was not copied into res_mods"
done
[ -z "$(ls "$work/start")" ] || fail "the program wrote into the folder it was started from"
"$wine_run" reg delete "$muicache" /v "$entry" /f >/dev/null 2>&1 || fail "cannot remove the MuiCache entry"
entry=""
echo "ok: MuiCache, Cyrillic folder, res files copied, Save and Close"

# --- 2. no game: one dialog, one error box ----------------------------------------------------
mkdir "$work/empty"
(cd "$work/empty" && exec "$wine_run" "$exe" 2>>"$work/editor.log") &
editor=$!
dialog_id="$(window_named '^Select your World of Tanks directory!$')" || fail "no folder dialog"
sleep 1
[ "$(count_named '^Select your World of Tanks directory!$')" -eq 1 ] || fail "more than one folder dialog"
focus "$dialog_id"
xdotool key Escape
box_id="$(window_named '^Error$')" || fail "no error box after cancelling the dialog"
sleep 1
[ "$(count_named '^Error$')" -eq 1 ] || fail "more than one error box"
[ "$(count_named '^Select your World of Tanks directory!$')" -eq 0 ] || fail "the dialog came back"
focus "$box_id"
xdotool key Return
expect_exit 1 "after the error box"
echo "ok: no game, one dialog, one error box, exit code 1"
