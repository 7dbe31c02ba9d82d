# What every MinGW-w64 cross build shares; included by the toolchain file of
# each target (mingw-w64-i686.cmake, mingw-w64-x86_64.cmake) after it has
# named the target, and not a toolchain file of its own.
#
# The compiler is named with its threading variant so that the build does not
# depend on which one the system's alternatives select. The library creates no
# threads, so the win32 variant serves and brings no threading runtime along;
# -DBRINDLE_MINGW_THREADS=posix picks the other one.
set(CMAKE_SYSTEM_NAME Windows)

set(BRINDLE_MINGW_THREADS win32 CACHE STRING "Threading variant of the MinGW-w64 compilers (win32 or posix)")

set(CMAKE_C_COMPILER ${BRINDLE_MINGW_TRIPLE}-gcc-${BRINDLE_MINGW_THREADS})
set(CMAKE_CXX_COMPILER ${BRINDLE_MINGW_TRIPLE}-g++-${BRINDLE_MINGW_THREADS})
set(CMAKE_RC_COMPILER ${BRINDLE_MINGW_TRIPLE}-windres)

# Headers, libraries and CMake packages come from the target's roots only;
# programs from the host. Each folder of a CMAKE_PREFIX_PATH given on the
# command line (such as an unpacked Windows package of Brindle) is a root of
# its own, so that find_package finds what a consumer points it at, as
# without these files. One set in the environment is not: it often names
# the host's own folders, whose packages a cross build must not take.
set(CMAKE_FIND_ROOT_PATH /usr/${BRINDLE_MINGW_TRIPLE} ${CMAKE_PREFIX_PATH})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
