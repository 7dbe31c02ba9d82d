# Linux packages, made by `cpack` from the install rules:
#
# - configured with CMAKE_INSTALL_PREFIX=/usr (preset package-deb), four
#   Debian packages, split as Debian splits a C library: libbrindle1 (the
#   shared library), libbrindle-dev (headers, the .so link, the CMake
#   package, brindle.pc), brindle (the viewer and the default colour list)
#   and libbrindle1-dbgsym (the library's debug file, by build ID); each
#   with its copyright and changelog, its binaries stripped and its
#   dependencies computed from them;
# - configured for any other prefix (preset package-linux),
#   brindle-<version>-linux-<arch>.tar.gz: the installed tree with LICENSE
#   and the manual (README.md, CHANGELOG.md and the pages of docs/), the
#   stripped library's debug file in lib/.debug/, which works wherever it is
#   unpacked, its members sorted and owned by root.
set(BRINDLE_PACKAGE_CONTACT "The Brindle developers <brindle@example.org>"
  CACHE STRING "Maintainer of the Debian packages, as \"Name <address>\"")

set(CPACK_PACKAGE_NAME brindle)
set(CPACK_PACKAGE_VENDOR "The Brindle developers")
set(CPACK_PACKAGE_VERSION ${BRINDLE_VERSION})
set(CPACK_PACKAGE_CONTACT "${BRINDLE_PACKAGE_CONTACT}")
set(CPACK_STRIP_FILES ON)

set(BRINDLE_DEBIAN_LAYOUT OFF)
if(CMAKE_INSTALL_PREFIX STREQUAL "/usr")
  set(BRINDLE_DEBIAN_LAYOUT ON)
  include(BrindleDebianDocs)
  set(debian_docs ${PROJECT_BINARY_DIR}/debian)
  set_property(DIRECTORY ${PROJECT_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
    ${PROJECT_SOURCE_DIR}/LICENSE ${PROJECT_SOURCE_DIR}/CHANGELOG.md)
  brindle_debian_copyright(${PROJECT_SOURCE_DIR}/LICENSE ${debian_docs}/copyright "${BRINDLE_PACKAGE_CONTACT}")
  # Versions without a Debian revision: these are the project's own
  # packages, so their changelog is changelog.gz.
  brindle_debian_changelog(${PROJECT_SOURCE_DIR}/CHANGELOG.md ${debian_docs}/changelog brindle
    "${BRINDLE_PACKAGE_CONTACT}")

  set(CPACK_GENERATOR DEB)
  set(CPACK_DEB_COMPONENT_INSTALL ON)
  set(CPACK_COMPONENTS_ALL Runtime Development Viewer DebugSymbols)
  set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
  set(CPACK_DEBIAN_PACKAGE_SOURCE brindle)
  set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
  # dpkg-shlibdeps finds libbrindle.so.1, which the viewer needs, in the
  # build; the dependency on its package is the component's own below.
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS_PRIVATE_DIRS ${CMAKE_LIBRARY_OUTPUT_DIRECTORY})
  set(CPACK_DEBIAN_ENABLE_COMPONENT_DEPENDS ON)
  set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS ON)
  # The library keeps its interface within a major version.
  set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS_POLICY ">=")

  set(about "Brindle hands out test data for code that walks linked structures:
freshly allocated, randomly filled records, called items, and ready-made
linked structures of them. A program calls six C functions, walks what it
gets and releases it itself.")

  set(runtime_package libbrindle${PROJECT_VERSION_MAJOR})
  set(CPACK_DEBIAN_RUNTIME_PACKAGE_NAME ${runtime_package})
  set(CPACK_DEBIAN_RUNTIME_PACKAGE_SECTION libs)
  set(CPACK_DEBIAN_RUNTIME_PACKAGE_SUGGESTS brindle)
  # The loader's cache is updated by libc's ldconfig trigger.
  set(CPACK_DEBIAN_RUNTIME_PACKAGE_CONTROL_EXTRA ${CMAKE_CURRENT_LIST_DIR}/debian/triggers)
  # Control files with Debian's modes, not those of the checkout's files.
  set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
  set(CPACK_DEBIAN_RUNTIME_DESCRIPTION "randomly filled test records and linked structures - library
${about}

This package holds the shared library. It reads its colour list,
Colors.txt, from the program's current directory; the package brindle
holds the default list.")

  set(CPACK_COMPONENT_DEVELOPMENT_DEPENDS Runtime)
  set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_NAME libbrindle-dev)
  set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_SECTION libdevel)
  # The default colour list, which a program needs in its directory to run.
  set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_RECOMMENDS brindle)
  set(CPACK_DEBIAN_DEVELOPMENT_DESCRIPTION "randomly filled test records and linked structures - development files
${about}

This package holds the headers: the C declarations of the functions,
records and nodes, and the C++17 helpers that release and check what the
library hands out. It also holds the CMake package (find_package(Brindle))
and brindle.pc for pkg-config; libbrindle-c, with which C programs
release and check (brindle-c.pc, Brindle::c); and the views for gdb,
which loads them by itself, and lldb.")

  set(CPACK_COMPONENT_VIEWER_DEPENDS Runtime)
  set(CPACK_DEBIAN_VIEWER_PACKAGE_NAME brindle)
  set(CPACK_DEBIAN_VIEWER_PACKAGE_SECTION devel)
  set(CPACK_DEBIAN_VIEWER_DESCRIPTION "randomly filled test records and linked structures - viewer
${about}

This package holds the viewer, brindle, which prints any item or structure
as an indented tree, as JSON or as a Graphviz graph and checks colour
lists, and the default colour list in /usr/share/brindle.")

  # As Debian names the debug symbols of a package, and what they need.
  set(CPACK_COMPONENT_DEBUGSYMBOLS_DEPENDS Runtime)
  set(CPACK_DEBIAN_DEBUGSYMBOLS_PACKAGE_NAME ${runtime_package}-dbgsym)
  set(CPACK_DEBIAN_DEBUGSYMBOLS_PACKAGE_SECTION debug)
  # A debug file is no library to depend on, nor one others link with.
  set(CPACK_DEBIAN_DEBUGSYMBOLS_PACKAGE_SHLIBDEPS OFF)
  set(CPACK_DEBIAN_DEBUGSYMBOLS_DESCRIPTION "debug symbols for ${runtime_package}
${about}

This package holds the debug information of the shared library, which
gdb and lldb find by the library's build ID: the types of every record,
node and table (LetterTable and ItemTable included) for programs that do
not name them, and the library's source lines, named under
/usr/src/brindle-${PROJECT_VERSION}.")

  # Each package's copyright, changelog and lintian overrides, installed
  # only with that package's component, never by a plain install.
  set(package_names ${runtime_package} libbrindle-dev brindle ${runtime_package}-dbgsym)
  foreach(component package IN ZIP_LISTS CPACK_COMPONENTS_ALL package_names)
    install(FILES ${debian_docs}/copyright ${debian_docs}/changelog.gz
      DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/${package}
      COMPONENT ${component} EXCLUDE_FROM_ALL)
    set(overrides ${CMAKE_CURRENT_LIST_DIR}/debian/${package}.lintian-overrides)
    if(EXISTS ${overrides})
      install(FILES ${overrides} RENAME ${package}
        DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides
        COMPONENT ${component} EXCLUDE_FROM_ALL)
    endif()
  endforeach()
else()
  set(CPACK_GENERATOR TGZ)
  string(TOLOWER "${CMAKE_SYSTEM_NAME}-${CMAKE_SYSTEM_PROCESSOR}" platform)
  set(CPACK_PACKAGE_FILE_NAME brindle-${BRINDLE_VERSION}-${platform})
  set(CPACK_POST_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/BrindleSortedArchive.cmake)
  include(BrindleArchiveManual)
endif()
# Refuses, when cpack runs, a package this configuration cannot make right.
configure_file(${CMAKE_CURRENT_LIST_DIR}/BrindleCPackOptions.cmake.in
  ${PROJECT_BINARY_DIR}/BrindleCPackOptions.cmake @ONLY)
set(CPACK_PROJECT_CONFIG_FILE ${PROJECT_BINARY_DIR}/BrindleCPackOptions.cmake)
include(CPack)
