# Cross build for 64-bit x86 Windows (x64) with Debian's MinGW-w64 (packages
# g++-mingw-w64-x86-64 and binutils-mingw-w64-x86-64).
set(CMAKE_SYSTEM_PROCESSOR AMD64)
set(BRINDLE_MINGW_TRIPLE x86_64-w64-mingw32)

# The target as the rest of the build knows it (see mingw-w64-i686.cmake).
set(BRINDLE_DLLTOOL_MACHINE i386:x86-64)
set(BRINDLE_MSVC_TARGET x86_64-pc-windows-msvc)
set(BRINDLE_PACKAGE_PLATFORM win64)
set(BRINDLE_MSBUILD_PLATFORM x64)
set(BRINDLE_IMAGE_FORMAT pei-x86-64)
set(BRINDLE_C_SYMBOL_PREFIX "")
set(BRINDLE_WINE_ARCH win64)

include(${CMAKE_CURRENT_LIST_DIR}/mingw-w64-common.cmake)
