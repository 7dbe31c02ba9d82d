# The library's debug information in a file of its own, for installs that
# strip the library (cmake --install --strip, and cpack, which strips): the
# debug file is taken from the built library with objcopy, and the installed,
# stripped library gets a .gnu_debuglink naming it. Under the prefix /usr
# (Debian's layout) the file goes to /usr/lib/debug/.build-id/, where gdb
# and lldb look it up by the library's build ID, in the component
# DebugSymbols (the package libbrindle1-dbgsym); under any other prefix into
# lib/.debug/ beside the library, where both find it through the debug link
# wherever the tree is moved. An install that does not strip keeps the debug
# information in the library and installs no debug file.
#
# The debug information names its sources under /usr/src/brindle-<version>
# where BRINDLE_FIXED_SOURCE_PATHS is on (as in the package presets), not
# under the folders of the machine that built it.
if(NOT CMAKE_OBJCOPY OR NOT CMAKE_READELF)
  message(STATUS "objcopy or readelf missing: stripping installs leave no debug file")
  return()
endif()

# Every build-id: the debug file is found by it, whatever the toolchain's default.
target_link_options(brindle PRIVATE LINKER:--build-id)

set(debug_layout beside)
if(CMAKE_INSTALL_PREFIX STREQUAL "/usr")
  set(debug_layout build-id)
endif()
set(split_script ${CMAKE_CURRENT_LIST_DIR}/BrindleSplitDebug.cmake)
set(split_arguments "
  set(brindle_library \"$<TARGET_FILE:brindle>\")
  set(brindle_debug_file \"${PROJECT_BINARY_DIR}/debug/$<TARGET_FILE_NAME:brindle>.debug\")
  set(brindle_objcopy \"${CMAKE_OBJCOPY}\")
  set(brindle_readelf \"${CMAKE_READELF}\")
  set(brindle_libdir \"${CMAKE_INSTALL_LIBDIR}\")
  set(brindle_debug_layout ${debug_layout})")
install(CODE "${split_arguments}
  set(brindle_split_step link)
  include(\"${split_script}\")" COMPONENT Runtime)
install(CODE "${split_arguments}
  set(brindle_split_step install)
  include(\"${split_script}\")" COMPONENT DebugSymbols)
