# The steps that the game update's real-window tests share, on Linux and under Wine. Sourced
# after common.sh by a script that sets demo, work and wait_seconds, the seconds to wait between
# two keys (pause) and before a question would have shown (settle), and defines start_in FOLDER,
# which starts the program there in the background as $editor.
below_version="scripts/client/gui/mods/VELTRAM/VELTRAM.xml"

# A copy of the sample installation after the update; the player had chosen winter camouflage,
# the decal remover (the clan-logo remover left off, as only a hand-edited file has it) and
# other hangar music.
updated_game() {
    local game="$1"
    cp -r "$demo" "$game"
    mv "$game/res_mods/1.13.0.1" "$game/res_mods/1.13.0.0"
    sed -i -e 's|<TankCamo>default</TankCamo>|<TankCamo>winter</TankCamo>|' \
        -e 's|<DecalRemover>False</DecalRemover>|<DecalRemover>True</DecalRemover>|' \
        -e 's|<wwlobby>veltram_historical_music_all</wwlobby>|<wwlobby>veltram_Tron</wwlobby>|' \
        "$game/res_mods/1.13.0.0/$below_version"
    grep -q '<TankCamo>winter</TankCamo>' "$game/res_mods/1.13.0.0/$below_version" ||
        fail "the earlier file was not edited"
    mkdir -p "$game/res_mods/1.14.0.0/$(dirname "$below_version")"
    cp -r "$demo/res_mods/1.13.0.1/audioww" "$game/res_mods/1.14.0.0/"
    cp "$demo/res_mods/1.13.0.1/$below_version" "$game/res_mods/1.14.0.0/$below_version"
    sed -i 's|res_mods/1.13.0.1|res_mods/1.14.0.0|' "$game/paths.xml"
    touch -d '2001-01-01 00:00' "$game/res_mods/1.14.0.0/$below_version"
    cp "$game/res_mods/1.13.0.0/$below_version" "$work/earlier.xml"
}

# Presses the key in the question until it is gone; fails when it does not come or stays. A key
# is pressed again only while the same box is still shown, after a wait long enough that a slow
# close is not taken for a lost key: a second key must never reach the main window.
answer_question() {
    local key="$1" box_id deadline gone
    box_id="$(window_named '^Veltram$')" || fail "no question after the update"
    sleep 1
    [ "$(count_named '^Veltram$')" -eq 1 ] || fail "more than one question"
    deadline=$(($(date +%s) + wait_seconds))
    while xdo search --onlyvisible --name '^Veltram$' 2>/dev/null | grep -qx "$box_id"; do
        [ "$(date +%s)" -lt "$deadline" ] || fail "the question stayed after $key"
        focus "$box_id"
        xdo key "$key" || true
        gone=$(($(date +%s) + 5))
        while [ "$(date +%s)" -lt "$gone" ] &&
            xdo search --onlyvisible --name '^Veltram$' 2>/dev/null | grep -qx "$box_id"; do
            sleep 0.2
        done
    done
}

# Escape in the main window is "Cancel and Close": pressed until the program ends with 0.
cancel_and_close() {
    local main_id deadline
    main_id="$(window_named "$main_title")" || fail "the main window never appeared"
    deadline=$(($(date +%s) + wait_seconds))
    while kill -0 "$editor" 2>/dev/null && [ "$(date +%s)" -lt "$deadline" ]; do
        focus "$main_id"
        xdo key Escape || true
        sleep "$pause"
    done
    expect_exit 0 "after Escape in the main window"
}

# Starts the program in the game folder and checks that it asks nothing once it has read the
# new settings file.
start_without_question() {
    local game="$1"
    watch_read "$game/res_mods/1.14.0.0/$below_version"
    start_in "$game"
    wait_read "$game/res_mods/1.14.0.0/$below_version"
    window_named "$main_title" >/dev/null || fail "the main window never appeared"
    sleep "$settle"
    [ "$(count_named '^Veltram$')" -eq 0 ] || fail "asked again about the same update"
}

# Nothing is written before "Save and Close"; then the 1.14.0.0 file ($new) holds the brought
# choices, with the clan-logo remover that the decal remover forces, and the 1.13.0.0 file is
# as it was.
save_brought_choices() {
    sleep 1
    cmp -s "$new" "$work/new.xml" || fail "the new file was written before Save and Close"
    click_save_and_close
    expect_exit 0 "after Save and Close"
    expect_saved "$new"
    for element in '<TankCamo>winter</TankCamo>' '<DecalRemover>True</DecalRemover>' \
        '<ClanLogoRemover>True</ClanLogoRemover>' '<wwlobby>veltram_Tron</wwlobby>'; do
        grep -q "$element" "$new" || fail "the saved file lacks $element"
    done
    cmp -s "$work/brought/res_mods/1.13.0.0/$below_version" "$work/earlier.xml" ||
        fail "the earlier file changed"
}
