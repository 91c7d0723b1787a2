# Linux: what `cmake --install` puts where (the program, its desktop entry, icons and AppStream
# metainfo), and the DEB and TGZ packages that CPack makes from that.
include(GNUInstallDirs)

# The release date of this version, the About window's "Last Change".
set(VELTRAM_RELEASE_DATE 2021-06-23)
set(VELTRAM_SCREENSHOT_URL "${VELTRAM_HOME_URL}screenshots/veltram-settings.png"
    CACHE STRING "The screenshot that software centres show (AppStream metainfo)")
set(VELTRAM_PACKAGE_CONTACT "Veltram Sound Team <packages@veltram.example.org>"
    CACHE STRING "The packages' maintainer")

# The addresses are build settings: escape them for the XML file.
foreach(url VELTRAM_HOME_URL VELTRAM_DONATE_URL VELTRAM_SCREENSHOT_URL)
    string(REPLACE "&" "&amp;" ${url}_XML "${${url}}")
    string(REPLACE "<" "&lt;" ${url}_XML "${${url}_XML}")
endforeach()

set(veltram_packaging ${CMAKE_BINARY_DIR}/packaging)
configure_file(${CMAKE_SOURCE_DIR}/packaging/linux/app.desktop.in
               ${veltram_packaging}/${VELTRAM_APP_ID}.desktop @ONLY)
configure_file(${CMAKE_SOURCE_DIR}/packaging/linux/app.metainfo.xml.in
               ${veltram_packaging}/${VELTRAM_APP_ID}.metainfo.xml @ONLY)

install(TARGETS veltram-settings RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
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
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "settings editor of the Veltram sound mod for World of Tanks")
set(CPACK_PACKAGE_DESCRIPTION
    "Veltram Settings shows every option of Veltram, a sound modification for World of Tanks, \
in one window and writes them back into the mod's settings file below the game's res_mods \
folder. It finds a game that runs under Wine, Lutris, Bottles or Steam through the launchers' \
own records, or starts with --game-dir and the game's folder.")
set(CPACK_PACKAGE_FILE_NAME
    "${CPACK_PACKAGE_NAME}-${PROJECT_VERSION}-linux-${CMAKE_SYSTEM_PROCESSOR}")
set(CPACK_GENERATOR DEB TGZ)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
# The libraries are what dpkg-shlibdeps finds in the program, not a list kept by hand; CPack
# adds them to this. The fixed window is laid out for Arial's metrics: without Liberation Sans,
# fontconfig gives a minimal system the wider DejaVu and the captions are cut off.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation")
# Qt's own translations: the standard buttons and the folder dialog in the player's language.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

include(CPack)
