# Run at install time (see BrindleDebugFile.cmake), only by an install that
# strips. Set by the caller: brindle_library (the built library),
# brindle_debug_file (where its debug file is made in the build folder),
# brindle_objcopy, brindle_readelf, brindle_libdir (the install's library
# directory), brindle_debug_layout (build-id or beside) and
# brindle_split_step: "link" gives the installed library its debug link,
# "install" installs the debug file.
if(NOT CMAKE_INSTALL_DO_STRIP)
  return()
endif()

# Made afresh whenever the library is newer: both steps must see the same
# file, as the debug link holds its checksum.
if(NOT EXISTS "${brindle_debug_file}" OR "${brindle_library}" IS_NEWER_THAN "${brindle_debug_file}")
  get_filename_component(debug_dir "${brindle_debug_file}" DIRECTORY)
  file(MAKE_DIRECTORY "${debug_dir}")
  execute_process(COMMAND "${brindle_objcopy}" --only-keep-debug --compress-debug-sections=zlib
                          "${brindle_library}" "${brindle_debug_file}"
    RESULT_VARIABLE failed ERROR_VARIABLE said)
  if(failed)
    message(FATAL_ERROR "objcopy cannot take the debug information of ${brindle_library}: ${said}")
  endif()
endif()

get_filename_component(library_name "${brindle_library}" NAME)
if(IS_ABSOLUTE "${brindle_libdir}")
  set(libdir "$ENV{DESTDIR}${brindle_libdir}")
else()
  set(libdir "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/${brindle_libdir}")
endif()

if(brindle_split_step STREQUAL "link")
  execute_process(COMMAND "${brindle_objcopy}" "--add-gnu-debuglink=${brindle_debug_file}" "${libdir}/${library_name}"
    RESULT_VARIABLE failed ERROR_VARIABLE said)
  if(failed)
    message(FATAL_ERROR "objcopy cannot link ${libdir}/${library_name} to its debug file: ${said}")
  endif()
  return()
endif()

if(brindle_debug_layout STREQUAL "build-id")
  execute_process(COMMAND "${brindle_readelf}" -n "${brindle_library}" OUTPUT_VARIABLE notes)
  if(NOT notes MATCHES "Build ID: ([0-9a-f][0-9a-f])([0-9a-f]+)")
    message(FATAL_ERROR "${brindle_library} has no build ID")
  endif()
  # The library's directory lies below the prefix; the debug tree beside it
  # at the prefix's lib/debug.
  set(destination "${CMAKE_INSTALL_PREFIX}/lib/debug/.build-id/${CMAKE_MATCH_1}")
  set(rename "${CMAKE_MATCH_2}.debug")
else()
  set(destination "${CMAKE_INSTALL_PREFIX}/${brindle_libdir}/.debug")
  set(rename "${library_name}.debug")
endif()
# file(INSTALL) puts DESTDIR before the destination itself.
file(INSTALL "${brindle_debug_file}" DESTINATION "${destination}" RENAME "${rename}"
  PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
