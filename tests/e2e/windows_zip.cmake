# Installs the Windows folder into a scratch folder and checks that it holds everything the
# program loads at run time: run with -DBUILD=<build folder> -DSCRATCH=<empty folder>.
file(REMOVE_RECURSE "${SCRATCH}")
execute_process(COMMAND ${CMAKE_COMMAND} --install "${BUILD}" --prefix "${SCRATCH}"
                RESULT_VARIABLE status OUTPUT_QUIET)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "cmake --install failed: ${status}")
endif()
set(missing)
foreach(file veltram-settings.exe Qt6Core.dll Qt6Gui.dll Qt6Widgets.dll libstdc++-6.dll
             libgcc_s_seh-1.dll libwinpthread-1.dll platforms/qwindows.dll
             styles/qwindowsvistastyle.dll imageformats/qgif.dll imageformats/qjpeg.dll)
    if(NOT EXISTS "${SCRATCH}/${file}")
        list(APPEND missing ${file})
    endif()
endforeach()
file(REMOVE_RECURSE "${SCRATCH}")
if(missing)
    message(FATAL_ERROR "The Windows folder lacks: ${missing}")
endif()
