# The Windows package: `cpack` in a Windows build folder (windows-x86 or
# windows-x64) gives brindle-<version>-<platform>.zip, the platform win32 or
# win64 as the toolchain file names it, with brindle.dll, both import libraries
# (brindle.lib for Visual Studio, libbrindle.dll.a for MinGW-w64), the
# headers, the CMake package and the default colour list.
set(CPACK_PACKAGE_NAME brindle)
set(CPACK_PACKAGE_VENDOR Brindle)
set(CPACK_PACKAGE_VERSION ${BRINDLE_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
set(CPACK_GENERATOR ZIP)
set(CPACK_PACKAGE_FILE_NAME brindle-${BRINDLE_VERSION}-${BRINDLE_PACKAGE_PLATFORM})
include(CPack)
