# The Windows package: `cpack` in the windows-x86 build folder gives
# brindle-<version>-win32.zip with brindle.dll, both import libraries
# (brindle.lib for Visual Studio, libbrindle.dll.a for MinGW-w64), the
# headers, the CMake package and the default colour list.
set(CPACK_PACKAGE_NAME brindle)
set(CPACK_PACKAGE_VENDOR Brindle)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
set(CPACK_GENERATOR ZIP)
set(CPACK_PACKAGE_FILE_NAME brindle-${PROJECT_VERSION}-${BRINDLE_PACKAGE_PLATFORM})
include(CPack)
