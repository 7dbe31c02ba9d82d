# What the Windows install and zip of Brindle's own build hold beyond the
# common install: a README.txt for Windows users, the licence, a property
# sheet for Visual Studio projects with the debugger view it adds, and
# brindle.dll's symbols, brindle.pdb, beside it (Clang's build; GCC's DLL is
# stripped instead, the build folder's keeping its symbols and debug
# information); and in the zip the manual.

# The names README.txt and brindle.props use: the package's folder, the
# platform Visual Studio builds for (as MSBuild names it:
# BRINDLE_MSBUILD_PLATFORM of the toolchain file), and the MinGW-w64
# compiler (its GCC, also where Clang built the DLL).
set(BRINDLE_PACKAGE_FOLDER brindle-${BRINDLE_VERSION}-${BRINDLE_PACKAGE_PLATFORM})
if(CMAKE_SIZEOF_VOID_P EQUAL 8)
  set(BRINDLE_VS_PLATFORM x64)
else()
  set(BRINDLE_VS_PLATFORM "Win32 (x86)")
endif()
if(BRINDLE_MINGW_TRIPLE)
  set(BRINDLE_MINGW_COMPILER ${BRINDLE_MINGW_TRIPLE}-g++)
else()
  get_filename_component(BRINDLE_MINGW_COMPILER ${CMAKE_CXX_COMPILER} NAME)
  string(REGEX REPLACE "-(win32|posix)$" "" BRINDLE_MINGW_COMPILER ${BRINDLE_MINGW_COMPILER})
endif()
include(BrindlePropertySheet)
brindle_other_platform(${BRINDLE_PACKAGE_PLATFORM} other_platform)
set(BRINDLE_OTHER_PACKAGE_FOLDER brindle-${BRINDLE_VERSION}-${other_platform})
if(BRINDLE_PDB)
  set(BRINDLE_README_PDB_LINE "\n  bin\\brindle.pdb            its symbols, for Visual Studio's debugger")
else()
  set(BRINDLE_README_PDB_LINE "")
endif()
configure_file(${PROJECT_SOURCE_DIR}/docs/windows/README.txt.in ${PROJECT_BINARY_DIR}/README.txt @ONLY NEWLINE_STYLE CRLF)
install(FILES ${PROJECT_BINARY_DIR}/README.txt DESTINATION .)
install(FILES ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION .)
brindle_property_sheet(${PROJECT_BINARY_DIR}/brindle.props ${BRINDLE_PACKAGE_PLATFORM})
install(FILES ${PROJECT_BINARY_DIR}/brindle.props ${BRINDLE_VIEWS_DIR}/brindle.natvis DESTINATION .)
include(BrindleArchiveManual)

# The DLL beside its PDB is the build's own, which the PDB was made for; it
# has no symbol table or debug sections to strip.
if(BRINDLE_PDB)
  install(FILES ${BRINDLE_PDB} DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT Runtime)
  set(CPACK_STRIP_FILES OFF)
else()
  set(CPACK_STRIP_FILES ON)
endif()
