# CPack runs this after each generator (CPACK_POST_BUILD_SCRIPTS), before it copies the packages
# that it made into the output folder: they get their lines in SHA256SUMS there, in sha256sum's
# format, so that `sha256sum -c SHA256SUMS` checks every package of a release. Lines of packages
# that the folder no longer holds are dropped.
set(_folder "${CPACK_PACKAGE_DIRECTORY}")
set(_sums "${_folder}/SHA256SUMS")
foreach(_package IN LISTS CPACK_PACKAGE_FILES)
    get_filename_component(_name "${_package}" NAME)
    set(_kept)
    if(EXISTS "${_sums}")
        file(STRINGS "${_sums}" _lines)
        foreach(_line IN LISTS _lines)
            if(_line MATCHES "^[0-9a-f]+  (.+)$" AND EXISTS "${_folder}/${CMAKE_MATCH_1}"
               AND NOT CMAKE_MATCH_1 STREQUAL _name)
                list(APPEND _kept "${_line}")
            endif()
        endforeach()
    endif()
    file(SHA256 "${_package}" _hash)
    list(APPEND _kept "${_hash}  ${_name}")
    list(SORT _kept)
    list(JOIN _kept "\n" _text)
    file(WRITE "${_sums}" "${_text}\n")
    message(STATUS "SHA256SUMS: ${_name}")
endforeach()
