#!/usr/bin/env bash
# The real program in a real X window on Xvfb, driven with xdotool:
#  1. in a copy of the sample installation its window becomes enabled, a click on
#     "Save and Close" rewrites the settings file and the program exits with 0;
#  2. in a folder without the game the folder dialog and the error box each appear once,
#     however often the window is repainted, and the program ends;
#  3. started elsewhere with --game-dir, it edits the named installation, whose program is
#     named "WorldOfTanks.exe";
#  4. with --game-dir naming a folder without the game, no folder dialog appears: the one
#     error box does, and the program ends with 1;
#  5. with a Wine prefix in HOME whose game centre lists a client (its program named
#     "WorldOfTanks.exe", as today's clients name it), started from an empty folder: the dialog
#     appears, Enter with nothing typed opens the editor on that client, and "Save and Close"
#     writes its file;
#  6. the same with the client in a Steam library;
#  7. another program changes the settings file while the window is open: "Save and Close"
#     asks, Escape keeps the other program's file and the window, "Overwrite" saves and ends
#     with 0; a file that was only touched saves with no question.
set -euo pipefail
exe="$1"
demo="$2"

if [ -z "${INSIDE_XVFB:-}" ]; then
    INSIDE_XVFB=1 exec xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" bash "$0" "$@"
fi

work="$(mktemp -d)"
trap 'stop_editor; rm -rf "$work"' EXIT
unset QT_QPA_PLATFORM
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"

wait_seconds=30
source "$(dirname "$0")/common.sh"

# Clicks "Save and Close", then checks that the program ended with 0 and rewrote the file.
save_and_close() {
    click_save_and_close
    expect_exit 0 "after clicks on Save and Close"
    expect_saved "$1"
}

# --- 1. start-up, Save and Close ------------------------------------------------------------
cp -r "$demo" "$work/game"
settings="$work/game/res_mods/1.13.0.1/scripts/client/gui/mods/VELTRAM/VELTRAM.xml"
touch -d '2001-01-01 00:00' "$settings"
(cd "$work/game" && exec "$exe" 2>>"$work/editor.log") &
editor=$!

save_and_close "$settings"
echo "ok: start-up, enabled window, Save and Close"

# --- 2. no game: one dialog, one error box ----------------------------------------------------
mkdir "$work/empty" "$work/nohome"
# A home without any launcher's records: the dialog opens where it always did.
(cd "$work/empty" && HOME="$work/nohome" exec "$exe" 2>>"$work/editor.log") &
editor=$!
window_named '^Select your World of Tanks directory!$' >/dev/null || fail "no folder dialog"
# Repaints while the dialog is open must not start the sequence again.
main_id="$(window_named "$main_title")" || fail "no main window"
for _ in 1 2 3; do
    xdo windowminimize --sync "$main_id" 2>/dev/null || true
    xdo windowmap --sync "$main_id" 2>/dev/null || true
    sleep 0.3
done
[ "$(count_named '^Select your World of Tanks directory!$')" -eq 1 ] || fail "more than one folder dialog"
dialog_id="$(window_named '^Select your World of Tanks directory!$')" || fail "the dialog went away"
cancel_dialog "$dialog_id" '^Select your World of Tanks directory!$'
window_named '^Error$' >/dev/null || fail "no error box after cancelling the dialog"
[ "$(count_named '^Select your World of Tanks directory!$')" -eq 0 ] || fail "the dialog came back"
answer_one_error_box "after cancelling the dialog"
expect_exit 1 "after the error box"
echo "ok: no game, one dialog, one error box, the program ended"

# --- 3. --game-dir names the installation ----------------------------------------------------
cp -r "$demo" "$work/named game"
# Named as today's clients name it: Linux keeps the case of names, Windows does not.
mv "$work/named game/worldoftanks.exe" "$work/named game/WorldOfTanks.exe"
settings="$work/named game/res_mods/1.13.0.1/scripts/client/gui/mods/VELTRAM/VELTRAM.xml"
touch -d '2001-01-01 00:00' "$settings"
(cd "$work/empty" && exec "$exe" --game-dir "$work/named game" 2>>"$work/editor.log") &
editor=$!
save_and_close "$settings"
echo "ok: --game-dir, Save and Close in the named installation"

# --- 4. --game-dir without the game: no dialog, one error box ---------------------------------
(cd "$work/game" && exec "$exe" --game-dir "$work/empty" 2>>"$work/editor.log") &
editor=$!
window_named '^Error$' >/dev/null || fail "no error box for a --game-dir without the game"
[ "$(count_named '^Select your World of Tanks directory!$')" -eq 0 ] ||
    fail "a folder dialog for a --game-dir without the game"
answer_one_error_box "for a --game-dir without the game"
expect_exit 1 "after the error box for --game-dir"
echo "ok: --game-dir without the game, no dialog, one error box, exit code 1"

# --- 5. and 6. the dialog opens at an installation that a launcher records -------------------
# A copy of the sample installation as a real client names its program.
client_at() {
    mkdir -p "$(dirname "$1")"
    cp -r "$demo" "$1"
    mv "$1/worldoftanks.exe" "$1/WorldOfTanks.exe"
    touch -d '2001-01-01 00:00' "$1/res_mods/1.13.0.1/scripts/client/gui/mods/VELTRAM/VELTRAM.xml"
}

# Starts the program from an empty folder with the given home, answers the folder dialog with
# Enter alone, and checks that "Save and Close" writes the client's settings file.
enter_opens_detected() {
    local home="$1" client="$2" why="$3" dialog_id
    (cd "$work/empty" && HOME="$home" exec "$exe" 2>>"$work/editor.log") &
    editor=$!
    dialog_id="$(window_named '^Select your World of Tanks directory!$')" ||
        fail "no folder dialog $why"
    sleep 0.5
    focus "$dialog_id"
    xdo key Return
    save_and_close "$client/res_mods/1.13.0.1/scripts/client/gui/mods/VELTRAM/VELTRAM.xml"
}

wine="$work/home-wine/.wine"
client_at "$wine/drive_c/Games/World_of_Tanks_EU"
mkdir -p "$wine/dosdevices"
ln -s ../drive_c "$wine/dosdevices/c:"
centre="$wine/drive_c/ProgramData/Wargaming.net/GameCenter"
mkdir -p "$centre/data"
printf 'C:\\ProgramData\\Wargaming.net\\GameCenter\r\n' >"$centre/data/wgc_path.dat"
cat >"$centre/preferences.xml" <<'XML'
<?xml version="1.0" encoding="utf-8"?>
<protocol name="wgc_preferences">
  <application>
    <games_manager>
      <selectedGames><WOT>C:\Games\World_of_Tanks_EU</WOT></selectedGames>
      <games><game><working_dir>C:\Games\World_of_Tanks_EU</working_dir></game></games>
    </games_manager>
  </application>
</protocol>
XML
enter_opens_detected "$work/home-wine" "$wine/drive_c/Games/World_of_Tanks_EU" "for a Wine prefix"
echo "ok: Wine prefix, the dialog confirmed at once opens its client, Save and Close"

steam="$work/home-steam/.local/share/Steam"
client_at "$steam/steamapps/common/World of Tanks"
cat >"$steam/steamapps/libraryfolders.vdf" <<VDF
"libraryfolders"
{
	"0"
	{
		"path"		"$steam"
		"apps"
		{
			"1407200"		"53687091200"
		}
	}
}
VDF
enter_opens_detected "$work/home-steam" "$steam/steamapps/common/World of Tanks" "for a Steam library"
echo "ok: Steam library, the dialog confirmed at once opens its client, Save and Close"

# --- 7. a change made elsewhere while the window is open -------------------------------------
cp -r "$demo" "$work/changed"
settings="$work/changed/res_mods/1.13.0.1/scripts/client/gui/mods/VELTRAM/VELTRAM.xml"
watch_read "$settings"
(cd "$work/changed" && exec "$exe" 2>>"$work/editor.log") &
editor=$!
wait_read "$settings"
# Another program, such as the mod's installer, writes the file after the window loaded it.
printf '<!-- written by another program -->\n' >>"$settings"
cp "$settings" "$work/theirs.xml"
box_id="$(click_save_until_box '^Veltram$')"
sleep 0.5
focus "$box_id"
xdo key Escape
sleep 1
[ "$(count_named '^Veltram$')" -eq 0 ] || fail "the question stayed after Escape"
kill -0 "$editor" 2>/dev/null || fail "the editor ended after Cancel"
cmp -s "$settings" "$work/theirs.xml" || fail "Cancel changed the other program's file"
window_named "$main_title" >/dev/null || fail "the main window went away after Cancel"
echo "ok: a change made elsewhere, the question, Escape keeps the file and the window"

box_id="$(click_save_until_box '^Veltram$')"
sleep 0.5
focus "$box_id"
# Cancel has the focus: Tab reaches "Overwrite".
xdo key Tab Return
expect_exit 0 "after Overwrite"
expect_saved "$settings"
grep -q 'written by another program' "$settings" && fail "Overwrite kept the other program's change"
echo "ok: Overwrite saves what the window shows and ends with 0"

cp -r "$demo" "$work/touched"
settings="$work/touched/res_mods/1.13.0.1/scripts/client/gui/mods/VELTRAM/VELTRAM.xml"
touch -d '2001-01-01 00:00' "$settings"
watch_read "$settings"
(cd "$work/touched" && exec "$exe" 2>>"$work/editor.log") &
editor=$!
wait_read "$settings"
touch -d '2001-01-01 12:00' "$settings"
# A question would keep the program from ending.
save_and_close "$settings"
echo "ok: a file only touched saves with no question"
