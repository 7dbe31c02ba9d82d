# What the Windows install and zip of Brindle's own build hold beyond the
# common install: a README.txt for Windows users, the licence, a property
# sheet for Visual Studio projects with the debugger view it adds, and a
# stripped brindle.dll (the build folder's keeps its symbols and debug
# information); and in the zip the manual.

# The names README.txt and brindle.props use: the package's folder, the
# platform Visual Studio builds for (as MSBuild names it:
# BRINDLE_MSBUILD_PLATFORM of the toolchain file), and the MinGW-w64
# compiler.
set(BRINDLE_PACKAGE_FOLDER brindle-${PROJECT_VERSION}-${BRINDLE_PACKAGE_PLATFORM})
if(CMAKE_SIZEOF_VOID_P EQUAL 8)
  set(BRINDLE_VS_PLATFORM x64)
else()
  set(BRINDLE_VS_PLATFORM "Win32 (x86)")
endif()
get_filename_component(BRINDLE_MINGW_COMPILER ${CMAKE_CXX_COMPILER} NAME)
string(REGEX REPLACE "-(win32|posix)$" "" BRINDLE_MINGW_COMPILER ${BRINDLE_MINGW_COMPILER})
configure_file(${PROJECT_SOURCE_DIR}/docs/windows/README.txt.in ${PROJECT_BINARY_DIR}/README.txt @ONLY NEWLINE_STYLE CRLF)
install(FILES ${PROJECT_BINARY_DIR}/README.txt DESTINATION .)
install(FILES ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION .)
configure_file(${CMAKE_CURRENT_LIST_DIR}/brindle.props.in ${PROJECT_BINARY_DIR}/brindle.props @ONLY NEWLINE_STYLE CRLF)
install(FILES ${PROJECT_BINARY_DIR}/brindle.props ${PROJECT_SOURCE_DIR}/tools/debugger/brindle.natvis DESTINATION .)
include(BrindleArchiveManual)

set(CPACK_STRIP_FILES ON)
