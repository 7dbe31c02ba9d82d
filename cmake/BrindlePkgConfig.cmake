# brindle_pc_prefix(OUT): the prefix line's value for Brindle's .pc files.
# Installed into /usr (the Debian packages), the plain /usr, so that
# pkg-config prints -I/usr/include (which it leaves out) and -L/usr/lib/...;
# anywhere else the prefix found from the file's own place, so that the
# installed tree (the Linux archive) may be moved and still be found.
include(GNUInstallDirs)
function(brindle_pc_prefix out)
  if(CMAKE_INSTALL_PREFIX STREQUAL "/usr")
    set(${out} /usr PARENT_SCOPE)
  else()
    file(RELATIVE_PATH pc_to_prefix /${CMAKE_INSTALL_LIBDIR}/pkgconfig /)
    string(REGEX REPLACE "/$" "" prefix "\${pcfiledir}/${pc_to_prefix}")
    set(${out} "${prefix}" PARENT_SCOPE)
  endif()
endfunction()
