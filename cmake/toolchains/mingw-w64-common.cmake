# What every MinGW-w64 cross build shares; included by the toolchain file of
# each target (mingw-w64-i686.cmake, mingw-w64-x86_64.cmake) after it has
# named the target, and not a toolchain file of its own.
#
# Two compilers build for the same MinGW-w64 headers, libraries and C++
# runtime (libstdc++ and libgcc of Debian's MinGW-w64 GCC):
#   clang (the default): Clang and lld of LLVM 14, with CodeView debug
#     information, so that the library's build gives brindle.pdb, the
#     symbols Visual Studio's debugger reads;
#   gcc: the MinGW-w64 GCC itself, as a MinGW-w64 user's program is built.
# -DBRINDLE_MINGW_COMPILER=gcc picks GCC.
#
# The GCC compilers are named with their threading variant so that the build
# does not depend on which one the system's alternatives select; Clang takes
# the same variant's libraries. The library creates no threads, so the win32
# variant serves and brings no threading runtime along;
# -DBRINDLE_MINGW_THREADS=posix picks the other one.
set(CMAKE_SYSTEM_NAME Windows)

set(BRINDLE_MINGW_COMPILER clang CACHE STRING "Compiler of the MinGW-w64 cross build (clang or gcc)")
set(BRINDLE_MINGW_THREADS win32 CACHE STRING "Threading variant of the MinGW-w64 compilers (win32 or posix)")
# The test projects CMake builds to probe the compiler read this file again.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES BRINDLE_MINGW_COMPILER BRINDLE_MINGW_THREADS BRINDLE_MINGW_SYSROOT)

# The MinGW-w64 GCC, which the build takes its C++ runtime from whichever
# compiler builds it, and which builds the tests' GCC clients.
set(BRINDLE_MINGW_GXX ${BRINDLE_MINGW_TRIPLE}-g++-${BRINDLE_MINGW_THREADS})
set(CMAKE_RC_COMPILER ${BRINDLE_MINGW_TRIPLE}-windres)
# The tests read images with GNU objdump, whichever compiler made them.
set(CMAKE_OBJDUMP ${BRINDLE_MINGW_TRIPLE}-objdump)

if(BRINDLE_MINGW_COMPILER STREQUAL "gcc")
  set(CMAKE_C_COMPILER ${BRINDLE_MINGW_TRIPLE}-gcc-${BRINDLE_MINGW_THREADS})
  set(CMAKE_CXX_COMPILER ${BRINDLE_MINGW_GXX})
elseif(BRINDLE_MINGW_COMPILER STREQUAL "clang")
  set(CMAKE_C_COMPILER clang-14)
  set(CMAKE_CXX_COMPILER clang++-14)
  set(CMAKE_C_COMPILER_TARGET ${BRINDLE_MINGW_TRIPLE})
  set(CMAKE_CXX_COMPILER_TARGET ${BRINDLE_MINGW_TRIPLE})
  set(CMAKE_AR llvm-ar-14)
  set(CMAKE_RANLIB llvm-ranlib-14)
  set(CMAKE_STRIP llvm-strip-14)
  foreach(kind EXE SHARED MODULE)
    set(CMAKE_${kind}_LINKER_FLAGS_INIT -fuse-ld=lld)
  endforeach()

  # Clang looks for the GCC it takes crtbegin.o, libgcc and libstdc++ from in
  # <root>/lib/gcc/<triple>/<version>, and takes a folder for a version
  # only when its name is a version number: Debian's is named after the
  # threading variant as well (12-win32). Without GCC's crtbegin.o (Clang
  # would take MinGW-w64's own) a 32-bit DLL registers no unwind tables and
  # every throw in it ends the process. So the build gets a root of its own
  # made of links: the GCC folder under its plain version number, and the
  # MinGW-w64 headers and libraries as they are.
  if(NOT BRINDLE_MINGW_SYSROOT)
    set(BRINDLE_MINGW_SYSROOT ${CMAKE_BINARY_DIR}/mingw-sysroot)
  endif()
  file(GLOB gcc_folders LIST_DIRECTORIES true /usr/lib/gcc/${BRINDLE_MINGW_TRIPLE}/*-${BRINDLE_MINGW_THREADS})
  if(NOT gcc_folders)
    message(FATAL_ERROR "No MinGW-w64 GCC (${BRINDLE_MINGW_THREADS} threads) in /usr/lib/gcc/${BRINDLE_MINGW_TRIPLE}:"
      " Clang takes its C++ runtime from there")
  endif()
  list(SORT gcc_folders COMPARE NATURAL ORDER DESCENDING)
  list(GET gcc_folders 0 gcc_folder)
  get_filename_component(gcc_version ${gcc_folder} NAME)
  string(REGEX REPLACE "-${BRINDLE_MINGW_THREADS}$" "" gcc_version ${gcc_version})
  file(MAKE_DIRECTORY ${BRINDLE_MINGW_SYSROOT}/lib/gcc/${BRINDLE_MINGW_TRIPLE})
  file(CREATE_LINK ${gcc_folder} ${BRINDLE_MINGW_SYSROOT}/lib/gcc/${BRINDLE_MINGW_TRIPLE}/${gcc_version} SYMBOLIC)
  file(CREATE_LINK /usr/${BRINDLE_MINGW_TRIPLE} ${BRINDLE_MINGW_SYSROOT}/${BRINDLE_MINGW_TRIPLE} SYMBOLIC)
  set(CMAKE_SYSROOT ${BRINDLE_MINGW_SYSROOT})
else()
  message(FATAL_ERROR "BRINDLE_MINGW_COMPILER is '${BRINDLE_MINGW_COMPILER}': clang or gcc")
endif()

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
