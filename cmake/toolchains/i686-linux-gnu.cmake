# 32-bit x86 Linux (i686) built on 64-bit x86 Linux: the machine's own GCC
# with -m32 and Debian's 32-bit libraries (packages libc6-dev-i386,
# lib32stdc++-12-dev and lib32gcc-12-dev). The machine runs the programs
# itself, so the build runs them as in a native one.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR i686)
set(CMAKE_CROSSCOMPILING FALSE)

set(CMAKE_C_COMPILER gcc)
set(CMAKE_CXX_COMPILER g++)

# The C library's headers include <asm/...>, which Debian keeps under
# /usr/include/x86_64-linux-gnu and, for -m32, links into /usr/include only
# with g++-multilib (which cannot be installed beside the arm64 cross
# compiler). A folder of the build holding that one link, searched last,
# serves the same.
set(brindle_asm_folder ${CMAKE_BINARY_DIR}/i686-include)
if(NOT EXISTS ${brindle_asm_folder}/asm AND EXISTS /usr/include/x86_64-linux-gnu/asm)
  file(MAKE_DIRECTORY ${brindle_asm_folder})
  file(CREATE_LINK /usr/include/x86_64-linux-gnu/asm ${brindle_asm_folder}/asm SYMBOLIC)
endif()

set(CMAKE_C_FLAGS_INIT "-m32 -idirafter ${brindle_asm_folder}")
set(CMAKE_CXX_FLAGS_INIT "-m32 -idirafter ${brindle_asm_folder}")

