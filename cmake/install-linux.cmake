# Linux: what `cmake --install` puts where (the program, its desktop entry, icons, AppStream
# metainfo, manual page, licence and changelogs), and the DEB and TGZ packages that CPack makes
# from that.
include(GNUInstallDirs)

# This version's release date is the one that CHANGELOG.md gives it.
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
             ${CMAKE_SOURCE_DIR}/CHANGELOG.md ${CMAKE_SOURCE_DIR}/LICENSE)
file(STRINGS ${CMAKE_SOURCE_DIR}/CHANGELOG.md _release REGEX "^## " LIMIT_COUNT 1)
if(NOT _release MATCHES "^## ${PROJECT_VERSION} - ([0-9]+-[0-9]+-[0-9]+)$")
    message(FATAL_ERROR "CHANGELOG.md's newest entry is not ${PROJECT_VERSION}: ${_release}")
endif()
set(VELTRAM_RELEASE_DATE ${CMAKE_MATCH_1})
execute_process(COMMAND date -u -d ${VELTRAM_RELEASE_DATE} +%s
                OUTPUT_VARIABLE VELTRAM_RELEASE_EPOCH OUTPUT_STRIP_TRAILING_WHITESPACE
                COMMAND_ERROR_IS_FATAL ANY)
set(VELTRAM_SCREENSHOT_URL "${VELTRAM_HOME_URL}screenshots/veltram-settings.png"
    CACHE STRING "The screenshot that software centres show (AppStream metainfo)")
set(VELTRAM_PACKAGE_CONTACT "Veltram Sound Team <packages@veltram.example.org>"
    CACHE STRING "The packages' maintainer")

# The addresses are build settings: escape them for the XML file.
foreach(url VELTRAM_HOME_URL VELTRAM_DONATE_URL VELTRAM_SCREENSHOT_URL)
    string(REPLACE "&" "&amp;" ${url}_XML "${${url}}")
    string(REPLACE "<" "&lt;" ${url}_XML "${${url}_XML}")
endforeach()

set(VELTRAM_SUMMARY "settings editor of the Veltram sound mod for World of Tanks")
set(veltram_packaging ${CMAKE_BINARY_DIR}/packaging)
configure_file(${CMAKE_SOURCE_DIR}/packaging/linux/app.desktop.in
               ${veltram_packaging}/${VELTRAM_APP_ID}.desktop @ONLY)
configure_file(${CMAKE_SOURCE_DIR}/packaging/linux/app.metainfo.xml.in
               ${veltram_packaging}/${VELTRAM_APP_ID}.metainfo.xml @ONLY)

# Debian's copyright file in its machine-readable form, made from LICENSE: the holder from its
# copyright line, the text below it as the licence's paragraph (MIT is "Expat" to Debian).
file(READ ${CMAKE_SOURCE_DIR}/LICENSE _license)
if(NOT _license MATCHES "Copyright \\(c\\) ([0-9]+) ([^\n]+)\n\n(.*[^\n])\n*$")
    message(FATAL_ERROR "LICENSE has no copyright line followed by the licence's text")
endif()
set(_copyright "${CMAKE_MATCH_1} ${CMAKE_MATCH_2}")
string(REGEX REPLACE "\n\n" "\n.\n" _text "${CMAKE_MATCH_3}")
string(REPLACE "\n" "\n " _text " ${_text}")
file(CONFIGURE OUTPUT ${veltram_packaging}/copyright CONTENT
"Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/
Upstream-Name: Veltram Settings
Upstream-Contact: ${VELTRAM_PACKAGE_CONTACT}
Source: ${VELTRAM_HOME_URL}

Files: *
Copyright: ${_copyright}
License: Expat

License: Expat
${_text}
")

# Debian's changelog from CHANGELOG.md, and the manual page from what --help prints, both
# compressed as Debian wants them (best compression, no name or time stamp). In a build with
# AddressSanitizer a leak report at exit would fail help2man; the help is the same without it.
set(_doc ${CMAKE_INSTALL_DATADIR}/doc/veltram-settings)
add_custom_command(OUTPUT ${veltram_packaging}/changelog.gz
    COMMAND sh ${CMAKE_SOURCE_DIR}/packaging/linux/debian-changelog.sh
            ${CMAKE_SOURCE_DIR}/CHANGELOG.md veltram-settings "${VELTRAM_PACKAGE_CONTACT}"
            ${veltram_packaging}/changelog
    COMMAND gzip -9nf ${veltram_packaging}/changelog
    DEPENDS ${CMAKE_SOURCE_DIR}/CHANGELOG.md ${CMAKE_SOURCE_DIR}/packaging/linux/debian-changelog.sh
    COMMENT "Debian changelog from CHANGELOG.md" VERBATIM)
find_program(VELTRAM_HELP2MAN help2man REQUIRED)
add_custom_command(OUTPUT ${veltram_packaging}/veltram-settings.1.gz
    COMMAND ${CMAKE_COMMAND} -E env SOURCE_DATE_EPOCH=${VELTRAM_RELEASE_EPOCH}
            ASAN_OPTIONS=detect_leaks=0 --unset=DISPLAY --unset=WAYLAND_DISPLAY
            ${VELTRAM_HELP2MAN} --no-info --section=1 --version-string=${PROJECT_VERSION}
            "--source=Veltram Settings ${PROJECT_VERSION}"
            "--name=${VELTRAM_SUMMARY}"
            --output=${veltram_packaging}/veltram-settings.1 $<TARGET_FILE:veltram-settings>
    COMMAND gzip -9nkf ${veltram_packaging}/veltram-settings.1
    DEPENDS veltram-settings
    COMMENT "Manual page from veltram-settings --help" VERBATIM)
add_custom_target(veltram-linux-docs ALL
    DEPENDS ${veltram_packaging}/changelog.gz ${veltram_packaging}/veltram-settings.1.gz)

install(TARGETS veltram-settings RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${veltram_packaging}/veltram-settings.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${CMAKE_SOURCE_DIR}/LICENSE ${veltram_packaging}/copyright
              ${veltram_packaging}/changelog.gz
        DESTINATION ${_doc})
install(FILES ${veltram_packaging}/${VELTRAM_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${veltram_packaging}/${VELTRAM_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(DIRECTORY ${CMAKE_SOURCE_DIR}/resources/icons/hicolor
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)

set(CPACK_PACKAGE_NAME veltram-settings)
set(CPACK_PACKAGE_VENDOR "Veltram Sound Team")
set(CPACK_PACKAGE_CONTACT "${VELTRAM_PACKAGE_CONTACT}")
set(CPACK_PACKAGE_HOMEPAGE_URL "${VELTRAM_HOME_URL}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${VELTRAM_SUMMARY}")
# Wrapped as Debian's control files want it, within 80 columns.
set(CPACK_PACKAGE_DESCRIPTION [[
Veltram Settings shows every option of Veltram, a sound modification for
World of Tanks, in one window and writes them back into the mod's settings
file below the game's res_mods folder. It finds a game that runs under Wine,
Lutris, Bottles or Steam through the launchers' own records, or starts with
--game-dir and the game's folder.]])
set(CPACK_PACKAGE_FILE_NAME
    "${CPACK_PACKAGE_NAME}-${PROJECT_VERSION}-linux-${CMAKE_SYSTEM_PROCESSOR}")
set(CPACK_GENERATOR DEB TGZ)
set(CPACK_STRIP_FILES ON)
set(CPACK_POST_BUILD_SCRIPTS ${CMAKE_SOURCE_DIR}/packaging/sha256sums.cmake)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# The program changes a game's files but is no game itself; its desktop entry puts it in the
# Games menu.
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
# The libraries are what dpkg-shlibdeps finds in the program, not a list kept by hand; CPack
# adds them to this. The fixed window is laid out for Arial's metrics: without Liberation Sans,
# fontconfig gives a minimal system the wider DejaVu and the captions are cut off.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation")
# Qt's own translations: the standard buttons and the folder dialog in the player's language.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

include(CPack)
