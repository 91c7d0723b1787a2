# The compiler's and linker's protections, for every program of the build (the editor, the core
# library, the tests), whatever the way of building: CMake alone, the DEB, the TGZ, the Windows
# ZIP. They are the flags that Debian's dpkg-buildflags gives its packages, set here so that no
# Debian tool is needed:
# - Linux: a stack protector, FORTIFY_SOURCE in optimised builds, control-flow protection where
#   the compiler has it, PIE, and full RELRO (-z relro -z now);
# - Windows (MinGW): the stack protector with GCC's libssp (libssp-0.dll, shipped in the ZIP),
#   FORTIFY_SOURCE, whose checked functions are libssp's too, and ASLR with high entropy and DEP.
# tests/install/common.sh and tests/e2e/windows_hardening.sh check them in what is shipped.
if(NOT CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
    return()
endif()
include(CheckCXXCompilerFlag)
include(CheckCXXSourceCompiles)
include(CheckPIESupported)

# The flags that the builder gave already (CXXFLAGS, a preset, a distribution's build); a choice
# made there is kept.
string(TOUPPER "${CMAKE_BUILD_TYPE}" _config)
set(_given "${CMAKE_CXX_FLAGS} ${CMAKE_CXX_FLAGS_${_config}}")

if(NOT _given MATCHES "-f(no-)?stack-protector")
    add_compile_options("$<$<COMPILE_LANGUAGE:CXX>:-fstack-protector-strong>")
endif()
if(WIN32)
    # Given to the link too, GCC links libssp: the stack protector's and FORTIFY's functions.
    add_link_options(-fstack-protector-strong)
endif()

# The sanitizers and the fuzzers check those calls themselves, and FORTIFY's checked copies only
# get in their way: off there, even where the compiler turns it on by default.
if(VELTRAM_FUZZ OR _given MATCHES "-fsanitize=")
    add_compile_options("$<$<COMPILE_LANGUAGE:CXX>:-U_FORTIFY_SOURCE>")
elseif(NOT _given MATCHES "_FORTIFY_SOURCE")
    # Some compilers (Ubuntu's GCC) define it themselves when optimising; defined twice, it warns.
    set(CMAKE_REQUIRED_FLAGS -O2)
    check_cxx_source_compiles([[
#ifdef _FORTIFY_SOURCE
#error the compiler defines _FORTIFY_SOURCE itself
#endif
int main() { return 0; }]] VELTRAM_FORTIFY_NOT_PREDEFINED)
    unset(CMAKE_REQUIRED_FLAGS)
    if(VELTRAM_FORTIFY_NOT_PREDEFINED)
        # Only with optimisation: without it the C library's headers warn and do nothing.
        add_compile_definitions(
            "$<$<AND:$<COMPILE_LANGUAGE:CXX>,$<CONFIG:Release,RelWithDebInfo,MinSizeRel>>:_FORTIFY_SOURCE=2>")
    endif()
endif()

if(WIN32)
    # binutils 2.36 and later set these by default; said here so that no linker drops them.
    add_link_options(LINKER:--dynamicbase,--nxcompat,--high-entropy-va)
else()
    check_cxx_compiler_flag(-fcf-protection VELTRAM_HAS_CF_PROTECTION)
    if(VELTRAM_HAS_CF_PROTECTION)
        add_compile_options("$<$<COMPILE_LANGUAGE:CXX>:-fcf-protection>")
    endif()
    set(CMAKE_POSITION_INDEPENDENT_CODE ON)
    check_pie_supported(OUTPUT_VARIABLE _pie_output LANGUAGES CXX)
    if(NOT CMAKE_CXX_LINK_PIE_SUPPORTED)
        message(FATAL_ERROR "The linker cannot make a position-independent program: ${_pie_output}")
    endif()
    add_link_options(LINKER:-z,relro,-z,now)
endif()
