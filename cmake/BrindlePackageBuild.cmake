# A build for the packages (BRINDLE_PACKAGE_BUILD, on in the package presets)
# gives every target of it:
# - a build-tree rpath relative to $ORIGIN: the installed rpath is written
#   over it in place, so the build folder's length would otherwise show in
#   the packaged viewer (with BRINDLE_FIXED_SOURCE_PATHS, which keeps the
#   folders out of the debug information, one commit built in two places
#   with SOURCE_DATE_EPOCH set to its date makes the same bytes);
# - on Linux, Debian's hardening of compiled code: the C library's checked
#   buffer functions (_FORTIFY_SOURCE=2, which works in optimised builds only)
#   and relocations resolved at load time, then made read-only (-z relro
#   -z now).
set(CMAKE_BUILD_RPATH_USE_ORIGIN ON)

if(CMAKE_SYSTEM_NAME STREQUAL "Linux")
  # Undefined first, so that flags which already define it (dpkg-buildflags')
  # are no redefinition.
  add_compile_options("$<$<NOT:$<CONFIG:Debug>>:-U_FORTIFY_SOURCE;-D_FORTIFY_SOURCE=2>")
  add_link_options(LINKER:-z,relro LINKER:-z,now)
endif()
