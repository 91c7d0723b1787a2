# Windows only: the real registry, and the real program in a real window under Wine.
veltram_add_test(tst_windowsregistry game/tst_windowsregistry.cpp LIBS veltram_core)

if(VELTRAM_WINE)
    find_program(XDOTOOL xdotool REQUIRED)
    add_test(NAME e2e_real_window_wine
        COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/e2e/real_window_wine.sh ${CMAKE_BINARY_DIR}/wine-run
                $<TARGET_FILE:veltram-settings> ${CMAKE_SOURCE_DIR}/demo/game)
    # Both write the shell's MuiCache key of the one Wine prefix.
    set_tests_properties(tst_windowsregistry e2e_real_window_wine
                         PROPERTIES RESOURCE_LOCK wine_muicache)

    # Wine starts each program slowly, the more so beside other builds.
    get_property(_tests DIRECTORY PROPERTY TESTS)
    set_tests_properties(${_tests} PROPERTIES TIMEOUT 600)
endif()

# The folder that the ZIP holds: the program and every DLL and plugin it loads.
add_test(NAME windows_folder
    COMMAND ${CMAKE_COMMAND} -DBUILD=${CMAKE_BINARY_DIR}
            -DSCRATCH=${CMAKE_CURRENT_BINARY_DIR}/windows_folder_scratch
            -P ${CMAKE_CURRENT_SOURCE_DIR}/e2e/windows_folder.cmake)
