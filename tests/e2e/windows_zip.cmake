# Makes the ZIP as scripts/package-windows does, unpacks it and checks that it holds everything
# the program loads at run time and that the program in it starts with only its own DLLs. Run
# with -DBUILD=<build folder> -DCPACK=<cpack> -DSCRATCH=<folder> -DVERSION=<version>
# [-DWINE=<wine> -DWINEPREFIX=<the build's prefix>]; the unpacked program stays in
# <folder>/unpacked for the real-window test.
file(REMOVE_RECURSE "${SCRATCH}")
execute_process(COMMAND "${CPACK}" -G ZIP -B "${SCRATCH}/package"
                        --config "${BUILD}/CPackConfig.cmake"
                RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
file(GLOB zip "${SCRATCH}/package/veltram-settings-*-windows-x64.zip")
if(NOT status EQUAL 0 OR NOT zip)
    message(FATAL_ERROR "cpack made no ZIP (${status}):\n${output}")
endif()
file(ARCHIVE_EXTRACT INPUT "${zip}" DESTINATION "${SCRATCH}/zip")
file(GLOB folder LIST_DIRECTORIES true "${SCRATCH}/zip/*")
list(LENGTH folder count)
if(NOT count EQUAL 1 OR NOT IS_DIRECTORY "${folder}")
    message(FATAL_ERROR "The ZIP does not hold one folder: ${folder}")
endif()
file(RENAME "${folder}" "${SCRATCH}/unpacked")

set(missing)
foreach(file veltram-settings.exe Qt6Core.dll Qt6Gui.dll Qt6Widgets.dll libstdc++-6.dll
             libgcc_s_seh-1.dll libssp-0.dll libwinpthread-1.dll platforms/qwindows.dll
             styles/qwindowsvistastyle.dll imageformats/qgif.dll imageformats/qjpeg.dll)
    if(NOT EXISTS "${SCRATCH}/unpacked/${file}")
        list(APPEND missing ${file})
    endif()
endforeach()
if(missing)
    message(FATAL_ERROR "The ZIP lacks: ${missing}")
endif()

# Without the build's DLL folders on Wine's path: a DLL missing from the ZIP stops the start.
if(WINE)
    # Wine as wine-run sets it up: the prefix of scripts/test-windows or else the build's, and no
    # menus or file types written into the home.
    if(NOT DEFINED ENV{WINEPREFIX} AND WINEPREFIX)
        set(ENV{WINEPREFIX} "${WINEPREFIX}")
    endif()
    if(NOT DEFINED ENV{WINEDLLOVERRIDES})
        set(ENV{WINEDLLOVERRIDES} "mscoree,mshtml=;winemenubuilder.exe=d")
    endif()
    execute_process(COMMAND "${CMAKE_COMMAND}" -E env --unset=WINEPATH "${WINE}"
                            veltram-settings.exe --version
                    WORKING_DIRECTORY "${SCRATCH}/unpacked" TIMEOUT 300
                    RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE errors)
    string(REPLACE "." "\\." version "${VERSION}")
    if(NOT status EQUAL 0 OR NOT output MATCHES "^Veltram Settings ${version}\r?\n$")
        message(FATAL_ERROR
                "The program from the ZIP did not start (${status}):\n${output}${errors}")
    endif()
endif()
message(STATUS "ZIP ${zip} unpacked and checked")
