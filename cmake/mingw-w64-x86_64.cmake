# Cross-compiles for 64-bit Windows with Debian's MinGW-w64 (POSIX threads, for std::thread).
# Qt and pugixml for Windows come from scripts/setup-windows, found in its cache folder
# (or VELTRAM_WINDOWS_DEPS); the host's Qt serves as moc, rcc and uic.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(_triple x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${_triple}-gcc-posix)
set(CMAKE_CXX_COMPILER ${_triple}-g++-posix)
set(CMAKE_RC_COMPILER ${_triple}-windres)

if(DEFINED ENV{VELTRAM_WINDOWS_DEPS})
    set(_deps "$ENV{VELTRAM_WINDOWS_DEPS}")
elseif(DEFINED ENV{XDG_CACHE_HOME})
    set(_deps "$ENV{XDG_CACHE_HOME}/veltram/windows")
else()
    set(_deps "$ENV{HOME}/.cache/veltram/windows")
endif()

list(APPEND CMAKE_FIND_ROOT_PATH /usr/${_triple})
foreach(_prefix qt pugixml-hardened)
    if(EXISTS "${_deps}/${_prefix}")
        file(REAL_PATH "${_deps}/${_prefix}" _real)
        list(APPEND CMAKE_FIND_ROOT_PATH "${_real}")
        list(APPEND CMAKE_PREFIX_PATH "${_real}")
    endif()
endforeach()
if(NOT DEFINED QT_HOST_PATH)
    set(QT_HOST_PATH /usr)
    set(QT_HOST_PATH_CMAKE_DIR /usr/lib/x86_64-linux-gnu/cmake)
endif()

# Libraries and packages only from the Windows prefixes, never the host's; programs from the host.
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
