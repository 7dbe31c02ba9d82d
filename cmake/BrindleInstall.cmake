# Installing: the shared library with its versioned soname, the public
# headers, the viewer, the default colour list, a CMake package
# (find_package(Brindle CONFIG) giving Brindle::brindle) and brindle.pc.
# Three components, as a C library is split into packages: Runtime (the
# shared library), Development (headers, the .so link, import libraries, the
# CMake package, brindle.pc) and Viewer (the viewer, its manual page and the
# default list).
include(GNUInstallDirs)
include(CMakePackageConfigHelpers)

set(BRINDLE_CMAKE_DIR ${CMAKE_INSTALL_LIBDIR}/cmake/Brindle)
set(BRINDLE_DATA_DIR ${CMAKE_INSTALL_DATADIR}/brindle)

install(TARGETS brindle EXPORT BrindleTargets
  RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT Runtime
  LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT Runtime NAMELINK_COMPONENT Development
  ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT Development
  FILE_SET HEADERS DESTINATION ${CMAKE_INSTALL_INCLUDEDIR} COMPONENT Development)
if(NOT WIN32 AND NOT APPLE)
  # The debug file of a stripping install, and the stripped library's link to it.
  include(BrindleDebugFile)
endif()
if(BRINDLE_IMPORT_LIBRARY)
  install(FILES ${BRINDLE_IMPORT_LIBRARY} DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT Development)
  # The package config's choice of brindle.lib for toolchains of the MSVC ABI.
  install(FILES ${CMAKE_CURRENT_LIST_DIR}/BrindleConfigWindows.cmake DESTINATION ${BRINDLE_CMAKE_DIR}
    COMPONENT Development)
endif()
install(FILES ${PROJECT_SOURCE_DIR}/data/Colors.txt DESTINATION ${BRINDLE_DATA_DIR} COMPONENT Viewer)

if(TARGET brindle_viewer)
  # The installed viewer finds the installed library through a path relative
  # to its own place, so that the installed tree can be moved; a library
  # directory the loader searches anyway (as /usr/lib/<multiarch>) needs no
  # such path, and Debian forbids one there.
  set(system_library_dirs ${CMAKE_PLATFORM_IMPLICIT_LINK_DIRECTORIES} ${CMAKE_CXX_IMPLICIT_LINK_DIRECTORIES})
  if(NOT CMAKE_INSTALL_FULL_LIBDIR IN_LIST system_library_dirs)
    file(RELATIVE_PATH viewer_to_lib /${CMAKE_INSTALL_BINDIR} /${CMAKE_INSTALL_LIBDIR})
    set_target_properties(brindle_viewer PROPERTIES INSTALL_RPATH "$ORIGIN/${viewer_to_lib}")
  endif()
  # The viewer and its manual page, made together, are installed together
  # where the viewer was built: a build of the library alone (cmake --build
  # --target brindle) installs the library alone.
  install(TARGETS brindle_viewer RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT Viewer OPTIONAL)
  get_target_property(viewer_man_page brindle_viewer BRINDLE_MAN_PAGE)
  if(viewer_man_page)
    install(FILES ${viewer_man_page} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1 COMPONENT Viewer OPTIONAL)
  endif()
endif()

install(EXPORT BrindleTargets
  NAMESPACE Brindle::
  FILE BrindleTargets.cmake
  DESTINATION ${BRINDLE_CMAKE_DIR}
  COMPONENT Development)
configure_package_config_file(${CMAKE_CURRENT_LIST_DIR}/BrindleConfig.cmake.in
  ${PROJECT_BINARY_DIR}/BrindleConfig.cmake
  INSTALL_DESTINATION ${BRINDLE_CMAKE_DIR}
  PATH_VARS BRINDLE_DATA_DIR)
write_basic_package_version_file(${PROJECT_BINARY_DIR}/BrindleConfigVersion.cmake
  COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/BrindleConfig.cmake ${PROJECT_BINARY_DIR}/BrindleConfigVersion.cmake
  DESTINATION ${BRINDLE_CMAKE_DIR}
  COMPONENT Development)

include(BrindlePkgConfig)
brindle_pc_prefix(BRINDLE_PC_PREFIX)
configure_file(${CMAKE_CURRENT_LIST_DIR}/brindle.pc.in ${PROJECT_BINARY_DIR}/brindle.pc @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/brindle.pc
  DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig
  COMPONENT Development)

# The packages are made only by Brindle's own build: a project that installs
# Brindle with its own keeps its own CPack set-up and its own top folder.
if(PROJECT_IS_TOP_LEVEL AND WIN32)
  include(BrindleWindowsPackage)
  include(BrindlePackage)
elseif(PROJECT_IS_TOP_LEVEL AND CMAKE_SYSTEM_NAME STREQUAL "Linux")
  include(BrindleLinuxPackages)
endif()
