# What the Windows ZIP and installer owe to the licences: LICENSE.txt, the third-party notices
# and the full licence texts in licenses\, taken from the Debian packages that each shipped part
# comes from; and CPack's NSIS installer. Included by cmake/windows.cmake.

# The version of an installed Debian package, or of its source package ('${source:Version}').
function(_veltram_deb_version var package format)
    execute_process(COMMAND dpkg-query -W -f=${format} ${package}
                    OUTPUT_VARIABLE _version RESULT_VARIABLE _status ERROR_QUIET)
    if(NOT _status EQUAL 0 OR _version STREQUAL "")
        message(FATAL_ERROR "The Debian package ${package} is not installed: its version and "
                            "copyright file go into the Windows notices")
    endif()
    set(${var} "${_version}" PARENT_SCOPE)
endfunction()

# The Debian package that holds a file, for a DLL that is shipped as Debian built it.
function(_veltram_deb_owner var path)
    file(REAL_PATH "${path}" _real)
    execute_process(COMMAND dpkg-query -S "${_real}" OUTPUT_VARIABLE _owner
                    RESULT_VARIABLE _status ERROR_QUIET)
    if(NOT _status EQUAL 0)
        message(FATAL_ERROR "No Debian package holds ${_real}, so its licence is unknown")
    endif()
    string(REGEX REPLACE ":.*" "" _owner "${_owner}")
    set(${var} "${_owner}" PARENT_SCOPE)
endfunction()

# Writes the notices and copies the licence texts into <build>/windows-legal, and installs them
# beside the program.
function(veltram_windows_notices)
    set(_out ${CMAKE_BINARY_DIR}/windows-legal)
    file(REMOVE_RECURSE ${_out})

    # Windows' Qt is named after the Debian source version that scripts/setup-windows built.
    file(REAL_PATH "${VELTRAM_QT_BIN}/.." _qt_prefix)
    get_filename_component(_qt_prefix "${_qt_prefix}" NAME)
    if(NOT _qt_prefix MATCHES "^qt6-base-(.+)-mingw-gcc")
        message(FATAL_ERROR "Qt for Windows is not scripts/setup-windows' build of Debian's "
                            "qt6-base (${_qt_prefix}): its source cannot be named")
    endif()
    set(VELTRAM_QT_DEBIAN "${CMAKE_MATCH_1}")
    string(REGEX REPLACE "[+~-].*" "" VELTRAM_QT_UPSTREAM "${VELTRAM_QT_DEBIAN}")
    string(REPLACE "+" "%2B" VELTRAM_QT_DEBIAN_URL "${VELTRAM_QT_DEBIAN}")
    # The host's Qt comes from the same source package (scripts/setup-windows insists on it), so
    # its copyright file is that package's.
    _veltram_deb_version(_host_qt libqt6core6 [[${source:Version}]])
    if(NOT _host_qt STREQUAL VELTRAM_QT_DEBIAN)
        message(FATAL_ERROR "Qt for Windows is built from qt6-base ${VELTRAM_QT_DEBIAN} but the "
                            "host has ${_host_qt}: run scripts/setup-windows")
    endif()

    _veltram_deb_version(VELTRAM_PUGIXML_DEBIAN libpugixml-dev [[${source:Version}]])
    string(REGEX REPLACE "-[^-]*$" "" VELTRAM_PUGIXML_UPSTREAM "${VELTRAM_PUGIXML_DEBIAN}")

    # The MinGW runtime DLLs, from the Debian packages that hold them: libstdc++ and libgcc from
    # GCC's, winpthreads from MinGW-w64's.
    set(_gcc_dll ${VELTRAM_MINGW_DLLS})
    list(FILTER _gcc_dll INCLUDE REGEX "libstdc")
    _veltram_deb_owner(_gcc_package "${_gcc_dll}")
    _veltram_deb_version(VELTRAM_GCC_DEBIAN ${_gcc_package} [[${Version}]])
    _veltram_deb_version(VELTRAM_GCC_SOURCE ${_gcc_package} [[${source:Version}]])
    # GCC's own version, which the compiler's macros give only in part (12.0.0 for 12.2.0), and
    # that of Debian's GCC sources from which the package is built: 12.2.0-14+deb12u1+25.2+b1
    # is gcc-12 12.2.0-14+deb12u1 built by gcc-mingw-w64 25.2.
    string(REGEX MATCH "^[0-9.]+" VELTRAM_GCC_UPSTREAM "${VELTRAM_GCC_DEBIAN}")
    string(REGEX MATCH "^[0-9]+" _gcc_major "${VELTRAM_GCC_UPSTREAM}")
    set(VELTRAM_GCC_SOURCES "gcc-${_gcc_major}")
    string(FIND "${VELTRAM_GCC_DEBIAN}" "+${VELTRAM_GCC_SOURCE}" _at)
    string(SUBSTRING "${VELTRAM_GCC_DEBIAN}" 0 ${_at} VELTRAM_GCC_SOURCES_VERSION)
    set(_winpthread ${VELTRAM_MINGW_DLLS})
    list(FILTER _winpthread INCLUDE REGEX "libwinpthread")
    _veltram_deb_owner(_mingw_package "${_winpthread}")
    _veltram_deb_version(VELTRAM_MINGW_DEBIAN ${_mingw_package} [[${Version}]])
    _veltram_deb_version(VELTRAM_MINGW_SOURCE ${_mingw_package} [[${source:Version}]])
    string(REGEX REPLACE "-[^-]*$" "" VELTRAM_MINGW_UPSTREAM "${VELTRAM_MINGW_SOURCE}")

    _veltram_deb_version(VELTRAM_NSIS_DEBIAN nsis-common [[${Version}]])
    string(REGEX REPLACE "-[^-]*$" "" VELTRAM_NSIS_UPSTREAM "${VELTRAM_NSIS_DEBIAN}")

    # Each text as the package's copyright file has it; the GNU licences to which those files
    # refer from Debian's common licences.
    set(_texts
        qt6-base /usr/share/doc/libqt6core6/copyright
        pugixml /usr/share/doc/libpugixml-dev/copyright
        gcc-mingw-w64 /usr/share/doc/${_gcc_package}/copyright
        mingw-w64 /usr/share/doc/${_mingw_package}/copyright
        nsis /usr/share/doc/nsis-common/copyright
        LGPL-3 /usr/share/common-licenses/LGPL-3
        GPL-3 /usr/share/common-licenses/GPL-3
        GPL-2 /usr/share/common-licenses/GPL-2)

    # Qt's own translations, when the build ships them.
    set(VELTRAM_TRANSLATIONS_NOTICE "")
    set(_translations /usr/share/doc/qt6-translations-l10n/copyright)
    if(EXISTS ${_translations})
        _veltram_deb_version(_l10n qt6-translations-l10n [[${Version}]])
        _veltram_deb_version(_l10n_source qt6-translations-l10n [[${source:Version}]])
        string(REGEX REPLACE "-[^-]*$" "" _l10n_upstream "${_l10n_source}")
        set(VELTRAM_TRANSLATIONS_NOTICE "

Qt 6 translations (Qt Translations ${_l10n_upstream})
  Files: translations\\qtbase_*.qm
  Licence: GPL-3.0-only with The Qt Company GPL Exception 1.0
  Texts: licenses\\GPL-3.txt licenses\\qt6-translations.txt
  Copyright (C) The Qt Company Ltd. Qt's own translations of its standard buttons and dialogs,
  taken unchanged from Debian's package qt6-translations-l10n, version ${_l10n}, built from
  Debian's source package qt6-translations, version ${_l10n_source}.
")
        list(APPEND _texts qt6-translations ${_translations})
    endif()

    file(MAKE_DIRECTORY ${_out}/licenses)
    set(_licenses)
    while(_texts)
        list(POP_FRONT _texts _name _from)
        if(NOT EXISTS "${_from}")
            message(FATAL_ERROR "${_from} is missing: the licence text of ${_name}")
        endif()
        file(COPY_FILE "${_from}" "${_out}/licenses/${_name}.txt")
        list(APPEND _licenses "${_out}/licenses/${_name}.txt")
    endwhile()

    # The two texts that a player opens on Windows, with Windows' line ends.
    configure_file(${CMAKE_SOURCE_DIR}/packaging/windows/THIRD-PARTY-NOTICES.txt.in
                   ${_out}/THIRD-PARTY-NOTICES.txt @ONLY NEWLINE_STYLE CRLF)
    configure_file(${CMAKE_SOURCE_DIR}/LICENSE ${_out}/LICENSE.txt NEWLINE_STYLE CRLF)

    install(FILES ${_out}/LICENSE.txt ${_out}/THIRD-PARTY-NOTICES.txt DESTINATION .
            COMPONENT windows)
    install(FILES ${_licenses} DESTINATION licenses COMPONENT windows)
    set(VELTRAM_WINDOWS_LICENSE ${_out}/LICENSE.txt PARENT_SCOPE)
endfunction()

# CPack's settings for the installer, in the scope that includes CPack: our own NSIS script
# (packaging/windows/NSIS.template.in), per user, with the program's icon.
macro(veltram_windows_installer)
    list(APPEND CPACK_GENERATOR NSIS64)
    set(CMAKE_MODULE_PATH ${CMAKE_SOURCE_DIR}/packaging/windows ${CMAKE_MODULE_PATH})
    set(CPACK_NSIS_PACKAGE_NAME "Veltram Settings")
    set(CPACK_NSIS_DISPLAY_NAME "Veltram Settings")
    set(CPACK_PACKAGE_VENDOR "Veltram Sound Team")
    set(CPACK_PACKAGE_INSTALL_DIRECTORY "Veltram Settings")
    set(CPACK_PACKAGE_INSTALL_REGISTRY_KEY "VeltramSettings")
    set(CPACK_NSIS_URL_INFO_ABOUT "${VELTRAM_HOME_URL}")
    set(CPACK_NSIS_MUI_ICON "${CMAKE_SOURCE_DIR}/resources/veltram.ico")
    set(CPACK_NSIS_MUI_UNIICON "${CMAKE_SOURCE_DIR}/resources/veltram.ico")
    set(CPACK_NSIS_UNINSTALL_NAME "Uninstall")
    set(CPACK_RESOURCE_FILE_LICENSE "${VELTRAM_WINDOWS_LICENSE}")
    set(CPACK_POST_BUILD_SCRIPTS ${CMAKE_SOURCE_DIR}/packaging/sha256sums.cmake)
    # The installer's file name, and no top folder inside it, are settings of that generator.
    set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_BINARY_DIR}/windows-cpack-options.cmake)
    file(WRITE ${CPACK_PROJECT_CONFIG_FILE} "
if(CPACK_GENERATOR MATCHES \"NSIS\")
    set(CPACK_PACKAGE_FILE_NAME \"\${CPACK_PACKAGE_FILE_NAME}-setup\")
    set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY OFF)
endif()
")
endmacro()
