# Makes every test's home afresh (tests/CMakeLists.txt): cmake -DHOMES=<folder>
# -DTESTS=<name>,<name>... -P homes.cmake
if(NOT HOMES OR NOT TESTS)
    message(FATAL_ERROR "usage: cmake -DHOMES=<folder> -DTESTS=<name>,<name>... -P homes.cmake")
endif()
file(REMOVE_RECURSE "${HOMES}")
string(REPLACE "," ";" TESTS "${TESTS}")
foreach(test IN LISTS TESTS)
    file(MAKE_DIRECTORY "${HOMES}/${test}/.config" "${HOMES}/${test}/.cache"
                        "${HOMES}/${test}/.local/share" "${HOMES}/${test}/.local/state")
endforeach()
