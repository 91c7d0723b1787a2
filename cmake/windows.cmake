# The Windows build (cross-compiled with MinGW-w64, see cmake/mingw-w64-x86_64.cmake): the
# program's icon, version resource and manifest, the folder that install makes and CPack zips
# and makes an installer of (with the notices of cmake/windows-package.cmake), and Wine as the
# emulator that runs the tests.
enable_language(RC)

# Qt's and MinGW's DLLs, found where this build's Qt and compiler keep them.
get_target_property(_qt_core Qt6::Core IMPORTED_LOCATION_RELEASE)
if(NOT _qt_core)
    get_target_property(_qt_core Qt6::Core IMPORTED_LOCATION)
endif()
get_filename_component(VELTRAM_QT_BIN "${_qt_core}" DIRECTORY)
set(VELTRAM_MINGW_DLLS)
# libssp: the stack protector's and FORTIFY_SOURCE's functions (cmake/hardening.cmake).
foreach(_dll libstdc++-6.dll libgcc_s_seh-1.dll libssp-0.dll libwinpthread-1.dll)
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${_dll}
                    OUTPUT_VARIABLE _path OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(NOT IS_ABSOLUTE "${_path}" OR NOT EXISTS "${_path}")
        message(FATAL_ERROR "The MinGW runtime ${_dll} was not found")
    endif()
    list(APPEND VELTRAM_MINGW_DLLS "${_path}")
endforeach()

if(CMAKE_CROSSCOMPILING AND CMAKE_HOST_UNIX)
    find_program(VELTRAM_WINE wine REQUIRED)
    # Wine's drive Z: is the host's root: the DLLs' folders as Windows paths.
    set(_folders "${VELTRAM_QT_BIN}")
    foreach(_dll IN LISTS VELTRAM_MINGW_DLLS)
        get_filename_component(_folder "${_dll}" DIRECTORY)
        list(APPEND _folders "${_folder}")
    endforeach()
    list(REMOVE_DUPLICATES _folders)
    list(TRANSFORM _folders PREPEND "Z:")
    list(JOIN _folders ";" VELTRAM_WINEPATH)
    string(REPLACE "/" "\\" VELTRAM_WINEPATH "${VELTRAM_WINEPATH}")
    set(VELTRAM_WINEPREFIX "${CMAKE_BINARY_DIR}/wineprefix")
    configure_file(${CMAKE_CURRENT_LIST_DIR}/wine-run.in ${CMAKE_BINARY_DIR}/wine-run
                   FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ
                                    GROUP_EXECUTE WORLD_READ WORLD_EXECUTE @ONLY)
    set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_BINARY_DIR}/wine-run)
    # A host path compiled into a test, as the Windows program must name it.
    set(VELTRAM_HOST_ROOT "Z:")
endif()

set(VELTRAM_QT_TRANSLATIONS /usr/share/qt6/translations CACHE PATH
    "Where the host keeps Qt's own translations, qtbase_<language>.qm")

include(${CMAKE_CURRENT_LIST_DIR}/windows-package.cmake)

# Runs once src/ has made the program's target.
function(veltram_windows_package)
    set(VELTRAM_ICON "${CMAKE_SOURCE_DIR}/resources/veltram.ico")
    set(VELTRAM_MANIFEST "${CMAKE_SOURCE_DIR}/resources/veltram-settings.exe.manifest")
    configure_file(${CMAKE_SOURCE_DIR}/resources/veltram.rc.in
                   ${CMAKE_BINARY_DIR}/veltram.rc @ONLY)
    target_sources(veltram-settings PRIVATE ${CMAKE_BINARY_DIR}/veltram.rc)
    # windres names no dependencies: a changed manifest or icon still rebuilds the resource.
    set_source_files_properties(${CMAKE_BINARY_DIR}/veltram.rc TARGET_DIRECTORY veltram-settings
                                PROPERTIES OBJECT_DEPENDS "${VELTRAM_ICON};${VELTRAM_MANIFEST}")

    # Qt 6.4's deployment script does not run for Windows on a Linux host: the files by name.
    install(TARGETS veltram-settings RUNTIME DESTINATION . COMPONENT windows)
    install(FILES $<TARGET_FILE:Qt6::Core> $<TARGET_FILE:Qt6::Gui> $<TARGET_FILE:Qt6::Widgets>
                  ${VELTRAM_MINGW_DLLS}
            DESTINATION . COMPONENT windows)
    install(FILES $<TARGET_FILE:Qt6::QWindowsIntegrationPlugin>
            DESTINATION platforms COMPONENT windows)
    install(FILES $<TARGET_FILE:Qt6::QWindowsVistaStylePlugin>
            DESTINATION styles COMPONENT windows)
    # Add-on logos may be GIF or JPEG pictures, which Qt reads only through these plugins.
    install(FILES $<TARGET_FILE:Qt6::QGifPlugin> $<TARGET_FILE:Qt6::QJpegPlugin>
            DESTINATION imageformats COMPONENT windows)

    # Qt's own translations, for the standard buttons: platform-independent files, taken from
    # the host's Qt of the same version (qt6-translations-l10n). The program looks for them in
    # the folder "translations" beside it.
    foreach(_language IN LISTS VELTRAM_LANGUAGES)
        set(_qm "${VELTRAM_QT_TRANSLATIONS}/qtbase_${_language}.qm")
        if(NOT EXISTS "${_qm}")
            message(FATAL_ERROR "Qt's translation ${_qm} is missing: install qt6-translations-l10n")
        endif()
        install(FILES "${_qm}" DESTINATION translations COMPONENT windows)
    endforeach()

    # Qt and the MinGW runtime come with their symbols, which the players never need: without
    # them the ZIP is half as large. strip stamps a PE file with the time unless told a fixed
    # one: the ZIP and the installer then hold the very same files.
    set(_binaries $<TARGET_FILE_NAME:veltram-settings> $<TARGET_FILE_NAME:Qt6::Core>
                  $<TARGET_FILE_NAME:Qt6::Gui> $<TARGET_FILE_NAME:Qt6::Widgets>
                  platforms/$<TARGET_FILE_NAME:Qt6::QWindowsIntegrationPlugin>
                  styles/$<TARGET_FILE_NAME:Qt6::QWindowsVistaStylePlugin>
                  imageformats/$<TARGET_FILE_NAME:Qt6::QGifPlugin>
                  imageformats/$<TARGET_FILE_NAME:Qt6::QJpegPlugin>)
    foreach(_dll IN LISTS VELTRAM_MINGW_DLLS)
        get_filename_component(_name "${_dll}" NAME)
        list(APPEND _binaries ${_name})
    endforeach()
    install(CODE "
        foreach(_binary ${_binaries})
            set(_path \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/\${_binary}\")
            execute_process(COMMAND \"${CMAKE_COMMAND}\" -E env SOURCE_DATE_EPOCH=0
                                    \"${CMAKE_STRIP}\" --strip-unneeded \"\${_path}\"
                            RESULT_VARIABLE _status)
            if(NOT _status EQUAL 0)
                message(FATAL_ERROR \"Cannot strip \${_path}\")
            endif()
        endforeach()" COMPONENT windows)
    veltram_windows_notices()

    set(CPACK_GENERATOR ZIP)
    set(CPACK_PACKAGE_NAME "veltram-settings")
    set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
    set(CPACK_SYSTEM_NAME "windows-x64")
    set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY ON)
    set(CPACK_ARCHIVE_COMPONENT_INSTALL OFF)
    veltram_windows_installer()
    include(CPack)
endfunction()
cmake_language(DEFER DIRECTORY ${CMAKE_SOURCE_DIR} CALL veltram_windows_package)
