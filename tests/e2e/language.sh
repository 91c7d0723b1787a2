#!/usr/bin/env bash
# The real program in the system's language, on Xvfb with xdotool. LANG alone chooses German:
# Qt reads it without a locale that the C library has generated.
#  1. with no game found, the folder dialog and the error box carry German titles;
#  2. the same steps in English and in German (the About window, then with the keyboard a switch,
#     a choice and "Save and Close") write byte-identical settings files, which differ from the
#     one they started with.
set -euo pipefail
exe="$1"
demo="$2"

if [ -z "${INSIDE_XVFB:-}" ]; then
    INSIDE_XVFB=1 exec xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" bash "$0" "$@"
fi

work="$(mktemp -d)"
trap 'stop_editor; rm -rf "$work"' EXIT
unset QT_QPA_PLATFORM LANGUAGE LC_ALL LC_MESSAGES
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
mkdir "$work/empty" "$work/nohome"

wait_seconds=30
source "$(dirname "$0")/common.sh"

# --- 1. German titles ------------------------------------------------------------------------
(cd "$work/empty" && HOME="$work/nohome" LANG=de_DE.UTF-8 exec "$exe" 2>>"$work/editor.log") &
editor=$!
# "Wähle deinen World-of-Tanks-Ordner!"; xdotool's patterns are safest in ASCII.
dialog_id="$(window_named '^W.+hle deinen World-of-Tanks-Ordner!$')" ||
    fail "no folder dialog with a German title"
cancel_dialog "$dialog_id" '^W.+hle deinen World-of-Tanks-Ordner!$'
box_id="$(window_named '^Fehler$')" || fail "no error box with a German title"
sleep 0.5
focus "$box_id"
xdo key Return
expect_exit 1 "after the German error box"
echo "ok: German titles of the folder dialog and the error box"

# --- 2. the same steps, the same file --------------------------------------------------------
# Presses a key the given number of times, where the keyboard focus is.
press() {
    local keys=() i
    for ((i = 0; i < $1; i++)); do keys+=("$2"); done
    xdo key --delay 50 "${keys[@]}"
}

# Runs the steps in a fresh copy of the sample installation with the given LANG; prints the
# saved file's path.
edit_in() {
    local lang="$1" game="$work/game-$1" main_id about_id geometry X Y WIDTH HEIGHT SCREEN WINDOW
    cp -r "$demo" "$game"
    local settings="$game/res_mods/1.13.0.1/scripts/client/gui/mods/VELTRAM/VELTRAM.xml"
    touch -d '2001-01-01 00:00' "$settings"
    (cd "$game" && LANG="$lang" exec "$exe" 2>>"$work/editor.log") &
    editor=$!
    main_id="$(window_named "$main_title")" || fail "no main window in $lang"
    # The window takes no input until start-up has finished: the help button, in the middle of
    # the closing buttons, answers then with "About" or "Über".
    about_id=""
    for _ in $(seq 1 60); do
        eval "$(xdo getwindowgeometry --shell "$main_id")"
        xdo mousemove 0 0 mousemove --sync $((X + (WIDTH - 9) / 2)) $((Y + 140 + 20)) click 1 || true
        about_id="$(wait_seconds=1 window_named '^(About|.+ber)$')" && break
    done
    [ -n "$about_id" ] || fail "the About window never opened in $lang"
    [ "$lang" = C.UTF-8 ] || [ "$(xdo getwindowname "$about_id")" = "Über" ] ||
        fail "the About window is not German"
    xdo windowunmap --sync "$about_id"
    # The rest goes by the keyboard, which finds the controls wherever a language's longer
    # captions have moved them. The click left the focus on the help button; Shift+Tab walks
    # back round the start of the reading order to "Ribbon Panel Sound", then on to the
    # battle timer, whose second item Down chooses; Tab walks on to "Save and Close".
    focus "$main_id"
    sleep 0.3
    press 7 shift+Tab
    press 1 space
    press 3 shift+Tab
    press 1 Down
    sleep 0.3
    press 11 Tab
    press 1 space
    expect_exit 0 "after Save and Close in $lang"
    expect_saved "$settings"
    echo "$settings"
}
english="$(edit_in C.UTF-8)"
german="$(edit_in de_DE.UTF-8)"
original="$demo/res_mods/1.13.0.1/scripts/client/gui/mods/VELTRAM/VELTRAM.xml"
cmp -s "$english" "$original" && fail "the steps changed nothing"
grep -q '<RIBBON_PANEL_SOUND>False</RIBBON_PANEL_SOUND>' "$english" ||
    fail "the ribbon panel's switch was not saved"
grep -q '<t5mins>battle_timer_en_5mins</t5mins>' "$english" ||
    fail "the battle timer's choice was not saved"
diff -u "$english" "$german" >&2 || fail "German saved another file than English"
echo "ok: the same steps in English and German save byte-identical files"
