# Helpers shared by the real-window tests; sourced after $work is made. The caller starts the
# program in the background and keeps its process id in $editor. Every wait ends after
# $wait_seconds (a Windows program under Wine starts far more slowly than a Linux one).
wait_seconds="${wait_seconds:-30}"
editor=""

# xdotool with a bound: its --sync waits for an event that a window may never send.
xdo() { timeout 20 xdotool "$@"; }

# Every visible top-level window with its title, for a failure message.
show_windows() {
    local id
    for id in $(xdo search --onlyvisible --name '.*' 2>/dev/null); do
        echo "window $id: \"$(xdo getwindowname "$id" 2>/dev/null || true)\""
    done
}

# Ends the program if it still runs: it would otherwise keep the test's output open, and CTest
# would wait for it until its own timeout.
stop_editor() {
    if [ -n "$editor" ] && kill -0 "$editor" 2>/dev/null; then
        kill "$editor" 2>/dev/null || true
        wait "$editor" 2>/dev/null || true
    fi
    editor=""
}

fail() {
    echo "FAIL: $*" >&2
    echo "visible windows:" >&2
    show_windows | sed 's/^/  /' >&2
    stop_editor
    [ -s "$work/editor.log" ] && sed 's/^/editor: /' "$work/editor.log" >&2
    exit 1
}

# The main window's title as a pattern: it carries the project's version, which CTest passes.
: "${VELTRAM_VERSION:?no VELTRAM_VERSION: run the test through CTest}"
main_title="^Veltram Settings v${VELTRAM_VERSION//./\\.}\$"

# Waits for a visible top-level window whose title matches; prints its id. Gives up early when
# the program has ended.
window_named() {
    local id deadline=$(($(date +%s) + wait_seconds))
    while [ "$(date +%s)" -lt "$deadline" ]; do
        id="$(xdo search --onlyvisible --name "$1" 2>/dev/null | head -n 1 || true)"
        [ -n "$id" ] && { echo "$id"; return 0; }
        [ -n "$editor" ] && ! kill -0 "$editor" 2>/dev/null && return 1
        sleep 0.1
    done
    return 1
}

count_named() { xdo search --onlyvisible --name "$1" 2>/dev/null | wc -l; }

# Xvfb has no window manager to activate a window: give it the keyboard directly.
focus() {
    xdo windowactivate --sync "$1" 2>/dev/null || xdo windowfocus --sync "$1" 2>/dev/null || true
}

# Presses Escape in the given dialog until that window is gone. Under load Wine's dialog may show
# before it takes keys, and a key it never saw leaves the test waiting for a box that never comes.
# Only the same window is tried again, so a dialog that comes back is still caught; each try
# waits long enough that a slow close is not taken for a lost key.
cancel_dialog() {
    local id="$1" pattern="$2" deadline=$(($(date +%s) + wait_seconds)) gone
    shown() { xdo search --onlyvisible --name "$pattern" 2>/dev/null | grep -qx "$id"; }
    while shown; do
        [ "$(date +%s)" -lt "$deadline" ] || fail "the folder dialog did not close on Escape"
        focus "$id"
        xdo key Escape || true
        gone=$(($(date +%s) + 5))
        while [ "$(date +%s)" -lt "$gone" ] && shown; do sleep 0.2; done
    done
}

# Waits for the program to end; fails unless it ended with the given status.
expect_exit() {
    local wanted="$1" why="$2" status=0 deadline=$(($(date +%s) + wait_seconds))
    while kill -0 "$editor" 2>/dev/null && [ "$(date +%s)" -lt "$deadline" ]; do
        sleep 0.1
    done
    kill -0 "$editor" 2>/dev/null && fail "the editor did not end $why"
    wait "$editor" || status=$?
    editor=""
    [ "$status" -eq "$wanted" ] || fail "the editor exited with $status $why, not $wanted"
}

# Where "Save and Close" is, for a main window whose geometry was read into X and WIDTH: right of
# the help button, which lies in the middle of the closing buttons, a few pixels left of the
# window's middle, however wide a translation makes the window.
save_x() { echo $((X + (WIDTH - 9) / 2 + 20 + 5 + 60)); }

# Clicks "Save and Close" in the main window until the program ends: the window takes no input
# until start-up has finished, so a click may have to be repeated.
click_save_and_close() {
    local main_id geometry X Y WIDTH HEIGHT SCREEN WINDOW deadline
    main_id="$(window_named "$main_title")" || fail "the main window never appeared"
    deadline=$(($(date +%s) + wait_seconds))
    while kill -0 "$editor" 2>/dev/null && [ "$(date +%s)" -lt "$deadline" ]; do
        geometry="$(xdo getwindowgeometry --shell "$main_id" 2>/dev/null)" || break
        eval "$geometry"
        # --sync waits for a motion: leave the spot first, or a second try waits for nothing.
        xdo mousemove 0 0 mousemove --sync $(save_x) $((Y + 140 + 20)) click 1 || true
        sleep 0.3
    done
}

# Clicks "Save and Close" until a box with the given title appears; prints its id. Fails when
# none comes or the program ends.
click_save_until_box() {
    local title="$1" main_id box_id geometry X Y WIDTH HEIGHT SCREEN WINDOW deadline
    main_id="$(window_named "$main_title")" || fail "the main window never appeared"
    deadline=$(($(date +%s) + wait_seconds))
    while kill -0 "$editor" 2>/dev/null && [ "$(date +%s)" -lt "$deadline" ]; do
        box_id="$(xdo search --onlyvisible --name "$title" 2>/dev/null | head -n 1 || true)"
        [ -n "$box_id" ] && { echo "$box_id"; return 0; }
        geometry="$(xdo getwindowgeometry --shell "$main_id" 2>/dev/null)" || break
        eval "$geometry"
        xdo mousemove 0 0 mousemove --sync $(save_x) $((Y + 140 + 20)) click 1 || true
        sleep 0.5
    done
    fail "no box titled $title after clicks on Save and Close"
}

# Starts watching for the next time a program reads the file and closes it again; wait_read
# then waits for it. Tells the test that the editor has loaded the settings file.
watch_read() {
    rm -f "$work/read.done" "$work/read.log"
    # Bounded, and with no output of the test's held open, so that it never keeps CTest waiting.
    (timeout "$wait_seconds" inotifywait -e close_nowrite "$1" 2>"$work/read.log" &&
        touch "$work/read.done") >/dev/null 2>&1 &
    local deadline=$(($(date +%s) + 20))
    until grep -q 'Watches established' "$work/read.log" 2>/dev/null; do
        [ "$(date +%s)" -lt "$deadline" ] || fail "inotifywait did not start watching $1"
        sleep 0.05
    done
}
wait_read() {
    local deadline=$(($(date +%s) + wait_seconds))
    until [ -e "$work/read.done" ]; do
        [ "$(date +%s)" -lt "$deadline" ] || fail "the program never read $1"
        sleep 0.1
    done
}

# Checks that the settings file was rewritten whole after "Save and Close".
expect_saved() {
    local settings="$1"
    [ "$(stat -c %Y "$settings")" -gt "$(date -d '2001-01-02' +%s)" ] ||
        fail "the settings file was not rewritten"
    head -c 38 "$settings" | grep -q '^<?xml version="1.0" encoding="UTF-8"?>' ||
        fail "the saved file does not start with the UTF-8 declaration"
    grep -q '<veltram_music_hangar>True</veltram_music_hangar>' "$settings" ||
        fail "the saved file lost a setting"
}

# Answers the one error box with Return; fails unless exactly one is shown.
answer_one_error_box() {
    local box_id
    box_id="$(window_named '^Error$')" || fail "no error box $1"
    sleep 1
    [ "$(count_named '^Error$')" -eq 1 ] || fail "more than one error box $1"
    focus "$box_id"
    xdo key Return
}
