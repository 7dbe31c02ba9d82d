# Cross build for 32-bit x86 Windows with Debian's MinGW-w64 (packages
# g++-mingw-w64-i686 and binutils-mingw-w64-i686).
set(CMAKE_SYSTEM_PROCESSOR x86)
set(BRINDLE_MINGW_TRIPLE i686-w64-mingw32)

# What the rest of the build needs to know of the target, kept here so that
# another Windows target is one more toolchain file: the machine name of
# llvm-dlltool, the clang target of an MSVC-ABI client, the platform name of
# the package and Visual Studio's (MSBuild's) name of the platform, objdump's
# name of the image format, the prefix C symbols get in object files and the
# Wine architecture the programs run on.
set(BRINDLE_DLLTOOL_MACHINE i386)
set(BRINDLE_MSVC_TARGET i686-pc-windows-msvc)
set(BRINDLE_PACKAGE_PLATFORM win32)
set(BRINDLE_MSBUILD_PLATFORM Win32)
set(BRINDLE_IMAGE_FORMAT pei-i386)
set(BRINDLE_C_SYMBOL_PREFIX _)
set(BRINDLE_WINE_ARCH win32)

include(${CMAKE_CURRENT_LIST_DIR}/mingw-w64-common.cmake)
