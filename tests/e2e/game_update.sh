#!/usr/bin/env bash
# The real program after a game update, in a real X window on Xvfb, driven with xdotool. In a
# copy of the sample installation the game was updated from 1.13.0.0 to 1.14.0.0: paths.xml names
# the new folder, where the mod was installed again with its default settings, and the player's
# choices stay in the 1.13.0.0 folder.
#  1. the question appears once and names both versions; Escape keeps the new file's values,
#     "Cancel and Close" writes nothing, and a second start asks nothing;
#  2. in another copy, Return ("Bring my choices") brings the choices, which the window shows,
#     writing nothing yet;
#     "Save and Close" writes them into the 1.14.0.0 file, with the clan-logo remover that the
#     decal remover forces; the 1.13.0.0 file stays byte-identical; a second start asks nothing;
#  3. with no settings file in 1.14.0.0: one error box, whose text names 1.13.0.0; exit code 1,
#     nothing written.
# The boxes' texts are read as a screen reader reads them, through AT-SPI, on the accessibility
# bus of a D-Bus session of the test's own. The answers are kept in a configuration folder of the
# test's own.
set -euo pipefail
exe="$1"
demo="$2"

if [ -z "${INSIDE_XVFB:-}" ]; then
    INSIDE_XVFB=1 exec xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" \
        dbus-run-session -- bash "$0" "$@"
fi

work="$(mktemp -d)"
launcher=""
trap 'stop_editor; [ -n "$launcher" ] && kill "$launcher" 2>/dev/null; rm -rf "$work"' EXIT
unset QT_QPA_PLATFORM
export XDG_RUNTIME_DIR="$work/runtime" HOME="$work/home" XDG_CONFIG_HOME="$work/config"
mkdir -m 700 "$XDG_RUNTIME_DIR"
mkdir "$HOME"

wait_seconds=30
source "$(dirname "$0")/common.sh"

# The boxes' texts are read as a screen reader reads them, through AT-SPI.
/usr/libexec/at-spi-bus-launcher --launch-immediately >>"$work/a11y.log" 2>&1 &
launcher=$!
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1

# Waits until a line of the shown texts ("role: text", see accessible_names.py) reads exactly so,
# without a CR at its end; fails with the shown texts otherwise.
expect_shown_line() {
    local deadline=$(($(date +%s) + wait_seconds))
    until /usr/bin/python3 "$(dirname "$0")/accessible_names.py" 2>>"$work/a11y.log" |
        sed -e 's/\r$//' >"$work/names.txt" &&
        grep -qxF "$1" "$work/names.txt"; do
        [ "$(date +%s)" -lt "$deadline" ] ||
            fail "no text reads \"$1\" $2; the texts shown: $(cat "$work/names.txt")"
        sleep 0.5
    done
}

pause=0.5
settle=2
start_in() {
    (cd "$1" && exec "$exe" 2>>"$work/editor.log") &
    editor=$!
}
source "$(dirname "$0")/game_update_steps.sh"

# --- 1. Escape keeps the new values -----------------------------------------------------------
updated_game "$work/kept"
new="$work/kept/res_mods/1.14.0.0/$below_version"
cp "$new" "$work/new.xml"
start_in "$work/kept"
window_named '^Veltram$' >/dev/null || fail "no question after the update"
expect_shown_line 'label: The game was updated from version 1.13.0.0 to version 1.14.0.0, and the settings for 1.14.0.0 differ from your choices in 1.13.0.0.' \
    "in the question"
expect_shown_line 'push button: Bring my choices' "in the question"
expect_shown_line 'push button: Keep these' "in the question"
answer_question Escape
# The camouflage choice shows the new file's value.
expect_shown_line 'combo box: [Default] Last used' "after Escape"
grep -qxF 'combo box: Winter only' "$work/names.txt" && fail "Escape brought the choices"
cancel_and_close
cmp -s "$new" "$work/new.xml" || fail "the new file changed after Escape and Cancel"
cmp -s "$work/kept/res_mods/1.13.0.0/$below_version" "$work/earlier.xml" ||
    fail "the earlier file changed"
[ -f "$XDG_CONFIG_HOME/Veltram/veltram-settings.ini" ] || fail "the answer was not kept"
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
expect_shown_line 'combo box: Winter only' "after Bring my choices"
expect_shown_line 'combo box: [Music] Tron Legacy Movie OST' "after Bring my choices"
save_brought_choices
echo "ok: Bring my choices, Save and Close writes them into 1.14.0.0, 1.13.0.0 byte-identical"

start_without_question "$work/brought"
cancel_and_close
echo "ok: a second start asks nothing"

# --- 3. no settings file in the new folder ----------------------------------------------------
updated_game "$work/missing"
rm "$work/missing/res_mods/1.14.0.0/$below_version"
start_in "$work/missing"
window_named '^Error$' >/dev/null || fail "no error box without a settings file in 1.14.0.0"
expect_shown_line "label: Couldn't load: res_mods/1.14.0.0/$below_version" "in the error box"
expect_shown_line 'Execution stopped!' "in the error box"
expect_shown_line 'Your settings were found in the folder of version 1.13.0.0. Install Veltram for the new version 1.14.0.0 first.' \
    "in the error box"
answer_one_error_box "without a settings file in 1.14.0.0"
expect_exit 1 "after the error box"
[ ! -e "$work/missing/res_mods/1.14.0.0/$below_version" ] || fail "a settings file was written"
cmp -s "$work/missing/res_mods/1.13.0.0/$below_version" "$work/earlier.xml" ||
    fail "the earlier file changed"
grep -q missing "$XDG_CONFIG_HOME/Veltram/veltram-settings.ini" && fail "an answer was kept"
echo "ok: without a settings file in 1.14.0.0, the error box names 1.13.0.0, exit code 1, nothing written"
