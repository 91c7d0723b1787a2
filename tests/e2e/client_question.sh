#!/usr/bin/env bash
# The question over the clients that the launchers record, as a player meets it in a real X
# window on Xvfb. One Wine prefix (PortProton's, for Lesta's launcher) holds two clients, one per
# launcher: Мир танков (Tanki.exe), which Lesta's launcher has selected, and World of Tanks EU,
# which Wargaming's game centre records. Started from an empty folder:
#  1. the question lists both, the launcher's choice first, each read by a screen reader (AT-SPI)
#     with its name, region, version, whether Veltram is there, and its folder; the arrow key
#     and Return open the second, and "Save and Close" writes that client's file;
#  2. Escape ends as the folder dialog's Cancel always did: one error box, exit code 1.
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

wait_seconds=30
source "$(dirname "$0")/common.sh"

/usr/libexec/at-spi-bus-launcher --launch-immediately >>"$work/a11y.log" 2>&1 &
launcher=$!
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1

prefix="$HOME/.local/share/PortWINE/PortProton/data/prefixes/LGC"
games="$prefix/drive_c/Games"
mkdir -p "$games" "$prefix/dosdevices"
ln -s ../drive_c "$prefix/dosdevices/c:"
cp -r "$demo" "$games/Tanki"
mv "$games/Tanki/worldoftanks.exe" "$games/Tanki/Tanki.exe"
printf '<version.xml><version> v.1.32.0.0 #55</version><meta><realm>RU</realm></meta></version.xml>' \
    >"$games/Tanki/version.xml"
cp -r "$demo" "$games/World_of_Tanks_EU"
mv "$games/World_of_Tanks_EU/worldoftanks.exe" "$games/World_of_Tanks_EU/WorldOfTanks.exe"
printf '<version.xml><version> v.1.24.1.0 #702</version><meta><realm>EU</realm></meta></version.xml>' \
    >"$games/World_of_Tanks_EU/version.xml"
wot_settings="$games/World_of_Tanks_EU/res_mods/1.13.0.1/scripts/client/gui/mods/VELTRAM/VELTRAM.xml"
touch -d '2001-01-01 00:00' "$wot_settings"
cp "$games/Tanki/res_mods/1.13.0.1/scripts/client/gui/mods/VELTRAM/VELTRAM.xml" "$work/tanki.xml"

lgc="$prefix/drive_c/Program Files (x86)/Lesta/GameCenter"
mkdir -p "$lgc" "$prefix/drive_c/ProgramData/Lesta/GameCenter/data"
: >"$lgc/lgc.exe"
# UTF-16 with its byte-order mark, as the launcher may write it.
printf 'C:\\Program Files (x86)\\Lesta\\GameCenter\\lgc.exe\r\n' | iconv -t UTF-16 \
    >"$prefix/drive_c/ProgramData/Lesta/GameCenter/data/lgc_path.dat"
cat >"$lgc/preferences.xml" <<'XML'
<?xml version="1.0" encoding="utf-8"?>
<protocol name="lgc_preferences">
  <application>
    <games_manager>
      <selectedGames><WOT>C:\Games\Tanki</WOT></selectedGames>
      <games><game><working_dir>C:\Games\Tanki</working_dir></game></games>
    </games_manager>
  </application>
</protocol>
XML
wgc="$prefix/drive_c/ProgramData/Wargaming.net/GameCenter/apps/wot"
mkdir -p "$wgc"
printf 'C:\\Games\\World_of_Tanks_EU' >"$wgc/wot.eu"

title='^Select your World of Tanks directory!$'
mkdir "$work/empty"

# --- 1. both listed and read aloud; the second opened ------------------------------------------
(cd "$work/empty" && exec "$exe" 2>>"$work/editor.log") &
editor=$!
question_id="$(window_named "$title")" || fail "no question"
tanki="list item: Мир танков · RU · 1.32.0.0 · Veltram installed, in $games/Tanki"
wot="list item: World of Tanks · EU · 1.24.1.0 · Veltram installed, in $games/World_of_Tanks_EU"
deadline=$(($(date +%s) + wait_seconds))
until /usr/bin/python3 "$(dirname "$0")/accessible_names.py" 2>>"$work/a11y.log" >"$work/names.txt" &&
    grep -A1 -xF "$tanki" "$work/names.txt" | tail -n 1 | grep -qxF "$wot"; do
    [ "$(date +%s)" -lt "$deadline" ] ||
        fail "the question does not read both clients in order; it reads: $(grep '^list item' "$work/names.txt")"
    sleep 0.5
done
sleep 0.5
focus "$question_id"
xdo key Down Return
click_save_and_close
expect_exit 0 "after Save and Close in the second client"
expect_saved "$wot_settings"
cmp -s "$work/tanki.xml" "$games/Tanki/res_mods/1.13.0.1/scripts/client/gui/mods/VELTRAM/VELTRAM.xml" ||
    fail "the first client's file changed"
echo "ok: the question lists both clients, read aloud in order; Down and Return open the second"

# --- 2. Escape: the error, as today -----------------------------------------------------------
(cd "$work/empty" && exec "$exe" 2>>"$work/editor.log") &
editor=$!
question_id="$(window_named "$title")" || fail "no question the second time"
cancel_dialog "$question_id" "$title"
answer_one_error_box "after Escape in the question"
expect_exit 1 "after the error box"
echo "ok: Escape in the question ends with the error box and exit code 1"
