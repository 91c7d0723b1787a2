# Windows only: the real registry, the ZIP, and the real program in a real window under Wine.
veltram_add_test(tst_windowsregistry core/game/tst_windowsregistry.cpp LIBS veltram_core)

# The ZIP: everything the program loads, and under Wine the program in it starts.
set(_zip_scratch ${CMAKE_CURRENT_BINARY_DIR}/windows_zip_scratch)
add_test(NAME windows_zip
    COMMAND ${CMAKE_COMMAND} -DBUILD=${CMAKE_BINARY_DIR} -DCPACK=${CMAKE_CPACK_COMMAND}
            -DSCRATCH=${_zip_scratch} -DVERSION=${PROJECT_VERSION} -DWINE=${VELTRAM_WINE}
            -DWINEPREFIX=${VELTRAM_WINEPREFIX}
            -P ${CMAKE_CURRENT_SOURCE_DIR}/e2e/windows_zip.cmake)
set_tests_properties(windows_zip PROPERTIES FIXTURES_SETUP windows_zip)

# Takes the settings file from the program as another program may: held open with no sharing,
# or marked read-only. Plain Win32, linked statically, so that it runs without the ZIP's DLLs.
add_executable(veltram-hold-file e2e/holdfile.cpp)
target_link_options(veltram-hold-file PRIVATE -municode -static)
set_target_properties(veltram-hold-file PROPERTIES AUTOMOC OFF AUTOUIC OFF AUTORCC OFF)

# Every program, DLL and translation in the ZIP has its notice and its licence texts.
add_test(NAME windows_notices
    COMMAND ${CMAKE_COMMAND} -DFOLDER=${_zip_scratch}/unpacked
            -P ${CMAKE_CURRENT_SOURCE_DIR}/e2e/windows_notices.cmake)
set_tests_properties(windows_notices PROPERTIES FIXTURES_REQUIRED windows_zip)

# Every program and DLL in the ZIP with ASLR and DEP; the program with its stack protector, its
# manifest and its version resource.
add_test(NAME windows_hardening
    COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/e2e/windows_hardening.sh ${CMAKE_OBJDUMP}
            ${CMAKE_RC_COMPILER} ${_zip_scratch}/unpacked ${PROJECT_VERSION})
set_tests_properties(windows_hardening PROPERTIES FIXTURES_REQUIRED windows_zip)

if(VELTRAM_WINE)
    find_program(XDOTOOL xdotool REQUIRED)
    find_program(INOTIFYWAIT inotifywait REQUIRED)
    # The program as the ZIP holds it, so that its DLLs and plugins are found as on a player's
    # machine.
    add_test(NAME e2e_real_window_wine
        COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/e2e/real_window_wine.sh
                ${CMAKE_BINARY_DIR}/wine-run ${_zip_scratch}/unpacked/veltram-settings.exe ${CMAKE_SOURCE_DIR}/demo/game
                $<TARGET_FILE:veltram-hold-file>)
    set_tests_properties(e2e_real_window_wine PROPERTIES FIXTURES_REQUIRED windows_zip)
    # After a game update: the question, its two answers, the answer kept, the error's hint.
    add_test(NAME e2e_game_update_wine
        COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/e2e/game_update_wine.sh
                ${CMAKE_BINARY_DIR}/wine-run ${_zip_scratch}/unpacked/veltram-settings.exe ${CMAKE_SOURCE_DIR}/demo/game
                $<TARGET_FILE:veltram-hold-file>)
    set_tests_properties(e2e_game_update_wine PROPERTIES FIXTURES_REQUIRED windows_zip
        RESOURCE_LOCK wine_desktop)
    # The same program in a German locale, with no --language: German titles.
    find_program(LOCALEDEF localedef REQUIRED)
    add_test(NAME e2e_language_wine
        COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/e2e/language_wine.sh
                ${CMAKE_BINARY_DIR}/wine-run ${_zip_scratch}/unpacked/veltram-settings.exe)
    set_tests_properties(e2e_language_wine PROPERTIES FIXTURES_REQUIRED windows_zip)
    # Both write the shell's MuiCache key of the one Wine prefix.
    set_tests_properties(tst_windowsregistry PROPERTIES RESOURCE_LOCK wine_muicache)
    # The two windowed tests share the prefix's one wineserver, each with an X display of its
    # own. Run together, the later program went astray: in CI its dialog never took Escape,
    # here it ended at once without a window.
    set_tests_properties(e2e_real_window_wine PROPERTIES RESOURCE_LOCK "wine_muicache;wine_desktop")
    set_tests_properties(e2e_language_wine PROPERTIES RESOURCE_LOCK wine_desktop)

    # The installer as scripts/package-windows makes it, after the ZIP: both runs of cpack
    # build and install into the one build folder first. Under Wine, in a prefix and on a
    # display of its own, it installs, the program runs, and it uninstalls without a trace.
    set(_installer_scratch ${CMAKE_CURRENT_BINARY_DIR}/windows_installer_scratch)
    add_test(NAME windows_installer_package
        COMMAND ${CMAKE_CPACK_COMMAND} -G NSIS64 -B ${_installer_scratch}
                --config ${CMAKE_BINARY_DIR}/CPackConfig.cmake)
    set_tests_properties(windows_installer_package PROPERTIES
        FIXTURES_SETUP windows_installer FIXTURES_REQUIRED windows_zip)
    add_test(NAME windows_installer
        COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/e2e/windows_installer.sh
                ${_installer_scratch}/veltram-settings-${PROJECT_VERSION}-windows-x64-setup.exe
                ${_zip_scratch}/unpacked ${CMAKE_SOURCE_DIR}/demo/game
                $<TARGET_FILE:veltram-hold-file>)
    set_tests_properties(windows_installer PROPERTIES
        FIXTURES_REQUIRED "windows_zip;windows_installer")

    # Wine starts each program slowly, the more so beside other builds.
    get_property(_tests DIRECTORY PROPERTY TESTS)
    set_tests_properties(${_tests} PROPERTIES TIMEOUT 600)
endif()
