#!/usr/bin/env bash
# The Windows program under Wine in a German locale, with no --language: started from an empty
# folder with no game, the folder dialog and then one "Fehler" box appear, and the program ends
# with 1. Wine gives Windows programs the locale that the C library sets from LANG, as on a
# German desktop, which works only where that locale exists: it is built into the test's own
# folder and found through LOCPATH, so that the system needs no generated locales. (LC_ALL would
# pass even without it: Wine falls back to that variable's bare name.)
# Runs in the Wine prefix that wine-run names (scripts/test-windows prepares it); any further
# arguments go to the program.
set -euo pipefail
wine_run="$1"
exe="$2"

if [ -z "${DISPLAY:-}" ]; then
    exec xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" bash "$0" "$@"
fi
shift 2

unset QT_QPA_PLATFORM LANGUAGE LC_ALL LC_MESSAGES
work="$(mktemp -d)"
trap 'stop_editor; rm -rf "$work"' EXIT
wait_seconds=180
source "$(dirname "$0")/common.sh"

mkdir "$work/locale"
localedef -i de_DE -f UTF-8 "$work/locale/de_DE.UTF-8" >"$work/localedef.log" 2>&1 ||
    fail "cannot build the German locale: $(cat "$work/localedef.log")"

# Wine's folder picker takes the program's title, then puts its own "Ordner auswählen" in its
# place when the program asks for folders only: the program's title is seen in the calls that
# Wine traces. xdotool's patterns are safest in ASCII.
dialog='^(W.+hle deinen World-of-Tanks-Ordner!|Ordner ausw.+hlen)$'
mkdir "$work/empty"
# env, so that the shell itself never looks for the locale before LOCPATH is set.
(cd "$work/empty" && exec env LOCPATH="$work/locale" LANG=de_DE.UTF-8 \
    WINEDEBUG=-all,trace+commdlg "$wine_run" "$exe" "$@" 2>>"$work/editor.log") &
editor=$!
dialog_id="$(window_named "$dialog")" || fail "no folder dialog with a German title"
grep -q 'SetTitle .*(L"W\\00e4hle deinen World-of-Tanks-Ordner!")' "$work/editor.log" ||
    fail "the folder dialog was not given its German title"
sleep 1
[ "$(count_named "$dialog")" -eq 1 ] || fail "more than one folder dialog"
cancel_dialog "$dialog_id" "$dialog"
box_id="$(window_named '^Fehler$')" || fail "no error box with a German title"
sleep 1
[ "$(count_named '^Fehler$')" -eq 1 ] || fail "more than one error box"
focus "$box_id"
xdo key Return
expect_exit 1 "after the German error box"
echo "ok: in a German locale, the folder dialog and the error box carry German titles"
