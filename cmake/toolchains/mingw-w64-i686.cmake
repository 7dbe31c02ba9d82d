# Cross build for 32-bit x86 Windows with Debian's MinGW-w64 (packages
# g++-mingw-w64-i686 and binutils-mingw-w64-i686).
#
# The compiler is named with its threading variant so that the build does not
# depend on which one the system's alternatives select. The library creates no
# threads, so the win32 variant serves and brings no threading runtime along;
# -DBRINDLE_MINGW_THREADS=posix picks the other one.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86)

set(BRINDLE_MINGW_TRIPLE i686-w64-mingw32)
# What the rest of the build needs to know of the target, kept here so that
# another Windows target is one more toolchain file: the machine name of
# llvm-dlltool, the clang target of an MSVC-ABI client and the platform name
# of the package.
set(BRINDLE_DLLTOOL_MACHINE i386)
set(BRINDLE_MSVC_TARGET i686-pc-windows-msvc)
set(BRINDLE_PACKAGE_PLATFORM win32)

set(BRINDLE_MINGW_THREADS win32 CACHE STRING "Threading variant of the MinGW-w64 compilers (win32 or posix)")

set(CMAKE_C_COMPILER ${BRINDLE_MINGW_TRIPLE}-gcc-${BRINDLE_MINGW_THREADS})
set(CMAKE_CXX_COMPILER ${BRINDLE_MINGW_TRIPLE}-g++-${BRINDLE_MINGW_THREADS})
set(CMAKE_RC_COMPILER ${BRINDLE_MINGW_TRIPLE}-windres)

# Headers and libraries come from the target's root only; programs from the host.
set(CMAKE_FIND_ROOT_PATH /usr/${BRINDLE_MINGW_TRIPLE})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
