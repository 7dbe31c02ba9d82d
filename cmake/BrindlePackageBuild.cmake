# A build for the packages (BRINDLE_PACKAGE_BUILD, on in the package presets)
# gives every target of it:
# - no trace of the folders it is built in, so that one commit built in two
#   places with SOURCE_DATE_EPOCH set to its date makes the same bytes: the
#   source and build folders are "." in debug information and __FILE__; the
#   build tree's rpath is relative to $ORIGIN (the installed rpath is written
#   over it in place, so its length would show);
# - on Linux, Debian's hardening of compiled code: the C library's checked
#   buffer functions (_FORTIFY_SOURCE=2, which works in optimised builds only)
#   and relocations resolved at load time, then made read-only (-z relro
#   -z now).
if(NOT MSVC)
  add_compile_options(-ffile-prefix-map=${PROJECT_SOURCE_DIR}=.)
  cmake_path(IS_PREFIX PROJECT_SOURCE_DIR "${PROJECT_BINARY_DIR}" NORMALIZE binary_in_source)
  if(NOT binary_in_source)
    add_compile_options(-ffile-prefix-map=${PROJECT_BINARY_DIR}=.)
  endif()
endif()
set(CMAKE_BUILD_RPATH_USE_ORIGIN ON)

if(CMAKE_SYSTEM_NAME STREQUAL "Linux")
  # Undefined first, so that flags which already define it (dpkg-buildflags')
  # are no redefinition.
  add_compile_options("$<$<NOT:$<CONFIG:Debug>>:-U_FORTIFY_SOURCE;-D_FORTIFY_SOURCE=2>")
  add_link_options(LINKER:-z,relro LINKER:-z,now)
endif()
