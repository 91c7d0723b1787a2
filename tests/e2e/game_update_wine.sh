#!/usr/bin/env bash
# The Windows program after a game update, in a real window under Wine on Xvfb, driven with
# xdotool: the steps of game_update.sh. In a copy of the sample installation the game was updated
# from 1.13.0.0 to 1.14.0.0, and the player's choices stay in the 1.13.0.0 folder.
#  1. the question appears once and names both versions (its text copied with Ctrl+C, as Windows
#     boxes allow, and read by veltram-hold-file); Escape keeps the new file's values, "Cancel and
#     Close" writes nothing, and a second start asks nothing;
#  2. in another copy, Return ("Bring my choices") brings the choices, writing nothing yet;
#     "Save and Close" writes them into the 1.14.0.0 file; the 1.13.0.0 file stays
#     byte-identical; a second start asks nothing;
#  3. with no settings file in 1.14.0.0: one error box, whose text names 1.13.0.0; exit code 1,
#     nothing written.
# Runs in the Wine prefix that wine-run names (scripts/test-windows prepares it, and throws it
# away with the answers that the program keeps in it).
set -euo pipefail
wine_run="$1"
exe="$2"
demo="$3"
helper="$4"

if [ -z "${DISPLAY:-}" ]; then
    exec xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" bash "$0" "$@"
fi

unset QT_QPA_PLATFORM
work="$(mktemp -d)"
trap 'stop_editor; rm -rf "$work"' EXIT

# Wine starts each program slowly, the more so beside other builds.
wait_seconds=180
source "$(dirname "$0")/common.sh"

windows_path() { echo "Z:$(echo "$1" | tr / '\\')"; }

# Presses Ctrl+C in the box until the clipboard holds a text with the given line, as Windows
# boxes copy their title and text; the text is then in $work/copied.txt.
expect_copied() {
    local box_id="$1" line="$2" deadline=$(($(date +%s) + wait_seconds))
    rm -f "$work/copied.txt"
    until tr -d '\r' 2>/dev/null <"$work/copied.txt" | grep -qxF "$line"; do
        [ "$(date +%s)" -lt "$deadline" ] ||
            fail "the box's copied text has no line \"$line\": $(cat "$work/copied.txt" 2>/dev/null)"
        focus "$box_id"
        xdo key ctrl+c || true
        sleep 1
        timeout 120 "$wine_run" "$helper" clipboard "$(windows_path "$work/copied.txt")" \
            >>"$work/helper.log" 2>&1 || true
    done
}

pause=1
settle=5
start_in() {
    (cd "$1" && exec "$wine_run" "$exe" 2>>"$work/editor.log") &
    editor=$!
}
source "$(dirname "$0")/game_update_steps.sh"

# --- 1. Escape keeps the new values -----------------------------------------------------------
updated_game "$work/kept"
new="$work/kept/res_mods/1.14.0.0/$below_version"
cp "$new" "$work/new.xml"
start_in "$work/kept"
box_id="$(window_named '^Veltram$')" || fail "no question after the update"
expect_copied "$box_id" 'The game was updated from version 1.13.0.0 to version 1.14.0.0, and the settings for 1.14.0.0 differ from your choices in 1.13.0.0.'
grep -qF 'Bring my choices' "$work/copied.txt" || fail "the question lacks Bring my choices"
grep -qF 'Keep these' "$work/copied.txt" || fail "the question lacks Keep these"
answer_question Escape
cancel_and_close
cmp -s "$new" "$work/new.xml" || fail "the new file changed after Escape and Cancel"
cmp -s "$work/kept/res_mods/1.13.0.0/$below_version" "$work/earlier.xml" ||
    fail "the earlier file changed"
echo "ok: the question after the update, Escape keeps the new file's values, nothing written"

start_without_question "$work/kept"
cancel_and_close
cmp -s "$new" "$work/new.xml" || fail "the new file changed on the second start"
echo "ok: a second start asks nothing"

# --- 2. Bring my choices ----------------------------------------------------------------------
updated_game "$work/brought"
new="$work/brought/res_mods/1.14.0.0/$below_version"
cp "$new" "$work/new.xml"
start_in "$work/brought"
# "Bring my choices" is the default button.
answer_question Return
save_brought_choices
echo "ok: Bring my choices, Save and Close writes them into 1.14.0.0, 1.13.0.0 byte-identical"

start_without_question "$work/brought"
cancel_and_close
echo "ok: a second start asks nothing"

# --- 3. no settings file in the new folder ----------------------------------------------------
updated_game "$work/missing"
rm "$work/missing/res_mods/1.14.0.0/$below_version"
start_in "$work/missing"
box_id="$(window_named '^Error$')" || fail "no error box without a settings file in 1.14.0.0"
sleep 1
[ "$(count_named '^Error$')" -eq 1 ] || fail "more than one error box"
expect_copied "$box_id" "Couldn't load: res_mods/1.14.0.0/$below_version"
grep -qF 'Execution stopped!' "$work/copied.txt" || fail "the error box lost its second line"
grep -qF 'Your settings were found in the folder of version 1.13.0.0. Install Veltram for the new version 1.14.0.0 first.' \
    "$work/copied.txt" || fail "the error does not name 1.13.0.0: $(cat "$work/copied.txt")"
focus "$box_id"
xdo key Return
expect_exit 1 "after the error box"
[ ! -e "$work/missing/res_mods/1.14.0.0/$below_version" ] || fail "a settings file was written"
cmp -s "$work/missing/res_mods/1.13.0.0/$below_version" "$work/earlier.xml" ||
    fail "the earlier file changed"
echo "ok: without a settings file in 1.14.0.0, the error names 1.13.0.0, exit code 1"
