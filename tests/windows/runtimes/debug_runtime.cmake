# Visual Studio's /MDd, the Debug configuration of a new project, whose C
# runtime is ucrtbased.dll. Wine has none, so a stand-in of that name,
# built here from ucrtbased.def, forwards every name the clients import to
# ucrtbase.dll; the clients import exactly what a /MDd program imports from
# it. Each must get its parts from that module and give them back to it:
# one releasing with its free, as C does, one with _free_dbg, as the debug
# delete does (and importing no free); and its failure line must go through
# that module's stdout. Included by CMakeLists.txt with msvc_dir, the MSVC
# import libraries and the functions of msvc_programs.cmake at hand.

set(stand_in_def ${CMAKE_CURRENT_SOURCE_DIR}/ucrtbased.def)
add_library(brindle_ucrtbased_stand_in SHARED stand_in_entry.c)
# Nothing of its own but an entry routine that does nothing: no runtime, no
# other code.
set_target_properties(brindle_ucrtbased_stand_in PROPERTIES OUTPUT_NAME ucrtbased PREFIX "")
target_link_options(brindle_ucrtbased_stand_in PRIVATE -nostdlib)
# Its forwarders: GNU ld takes them from the .def file. lld (Clang's build)
# takes them as exports given one by one, as its reader of .def files gives
# the target of a forwarder the C symbol prefix of 32-bit x86
# (_ucrtbase.free).
file(READ ${stand_in_def} exports)
if(CMAKE_C_COMPILER_ID STREQUAL "Clang")
  string(REGEX MATCHALL "[A-Za-z0-9_]+ = [A-Za-z0-9_.]+" forwarders "${exports}")
  foreach(forwarder IN LISTS forwarders)
    string(REGEX REPLACE "^([A-Za-z0-9_]+) = (.+)$" "-Wl,-Xlink=-export:\\1=\\2"
      option "${forwarder}")
    target_link_options(brindle_ucrtbased_stand_in PRIVATE ${option})
  endforeach()
else()
  target_sources(brindle_ucrtbased_stand_in PRIVATE ${stand_in_def})
endif()

# The clients' import library of it, from its names alone.
string(REGEX REPLACE " = [A-Za-z0-9_.]+" "" names "${exports}")
set(names_def ${CMAKE_CURRENT_BINARY_DIR}/ucrtbased-names/ucrtbased.def)
file(WRITE ${names_def} "${names}")
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${stand_in_def})
brindle_msvc_import_library(ucrtbased_import_library ${names_def} ${msvc_dir})

set(libraries ${BRINDLE_IMPORT_LIBRARY} ${kernel32_import_library} ${ucrtbased_import_library})
foreach(release free delete)
  brindle_msvc_program(brindle_runtime_msvc_debug_${release}
    SOURCES c_client.c release_debug_${release}.c heap_census.c
    LIBRARIES ${libraries} DEPENDS brindle_import_library brindle_ucrtbased_stand_in)
endforeach()
brindle_msvc_program(brindle_failure_line_msvc_debug SOURCES failure_line_debug_runtime.c heap_census.c
  LIBRARIES ${libraries} DEPENDS brindle_import_library brindle_ucrtbased_stand_in)

if(BRINDLE_WINE OR NOT CMAKE_CROSSCOMPILING)
  foreach(test msvc-debug-free:brindle_runtime_msvc_debug_free msvc-debug-delete:brindle_runtime_msvc_debug_delete
               msvc-debug.failure-line:brindle_failure_line_msvc_debug)
    string(REPLACE ":" ";" test ${test})
    list(GET test 0 name)
    list(GET test 1 program)
    add_test(NAME windows.runtime.${name} COMMAND ${BRINDLE_WINE} ${${program}_FILE}
      WORKING_DIRECTORY ${CMAKE_RUNTIME_OUTPUT_DIRECTORY})
  endforeach()
endif()
brindle_check_imports(msvc-debug-free ${brindle_runtime_msvc_debug_free_FILE} ucrtbased.dll
  brindle.dll kernel32.dll ucrtbased.dll)
# The debug delete's _free_dbg, and no free at all.
add_test(NAME windows.runtime.msvc-debug-delete.imports
  COMMAND ${CMAKE_COMMAND} -DOBJDUMP=${CMAKE_OBJDUMP} -DPROGRAM=${brindle_runtime_msvc_debug_delete_FILE}
          "-DEXPECTED_IMPORTS=brindle.dll;kernel32.dll;ucrtbased.dll" -DFREE_FROM=ucrtbased.dll -DFREE_NAME=_free_dbg
          -P ${CMAKE_CURRENT_SOURCE_DIR}/check_imports.cmake)
brindle_check_imports(msvc-debug-delete.takes-no-free ${brindle_runtime_msvc_debug_delete_FILE} none
  brindle.dll kernel32.dll ucrtbased.dll)
brindle_check_imports(msvc-debug.failure-line ${brindle_failure_line_msvc_debug_FILE} ucrtbased.dll
  brindle.dll kernel32.dll ucrtbased.dll)
