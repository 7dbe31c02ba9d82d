# Cross build for 64-bit Arm Linux (arm64, aarch64) with Debian's cross
# compiler (package g++-aarch64-linux-gnu), whose programs run under QEMU's
# user-mode emulator (package qemu-user-static) with the target's C and C++
# libraries from /usr/aarch64-linux-gnu; without QEMU the build works and
# its tests cannot run.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)

set(CMAKE_C_COMPILER aarch64-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)

find_program(BRINDLE_QEMU_AARCH64 NAMES qemu-aarch64-static qemu-aarch64)
if(BRINDLE_QEMU_AARCH64)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${BRINDLE_QEMU_AARCH64} -L /usr/aarch64-linux-gnu)
endif()

# Headers, libraries and CMake packages from the target's root and from the
# folders of a CMAKE_PREFIX_PATH given on the command line; programs from the
# host.
set(CMAKE_FIND_ROOT_PATH /usr/aarch64-linux-gnu ${CMAKE_PREFIX_PATH})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
