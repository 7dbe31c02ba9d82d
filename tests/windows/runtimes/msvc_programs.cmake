# Programs of the MSVC ABI without any C runtime of their own: C sources of
# this folder compiled by clang for the MSVC target into msvc_dir (which the
# includer sets) and linked by lld-link with the import libraries given, as
# Visual Studio's compiler and linker would build them without their default
# libraries. Each source is compiled once, whichever programs take it.

# out is set to the object of source.
function(brindle_msvc_object out source)
  get_filename_component(stem ${source} NAME_WE)
  set(object ${msvc_dir}/${stem}.obj)
  get_property(made DIRECTORY PROPERTY BRINDLE_MSVC_OBJECTS)
  if(NOT object IN_LIST made)
    add_custom_command(OUTPUT ${object}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${msvc_dir}
      COMMAND ${BRINDLE_CLANG} --target=${BRINDLE_MSVC_TARGET} -ffreestanding -O2 -std=c99
              -Wall -Wextra -Werror -I${PROJECT_SOURCE_DIR}/include
              -c ${CMAKE_CURRENT_SOURCE_DIR}/${source} -o ${object}
      DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${source}
      IMPLICIT_DEPENDS C ${CMAKE_CURRENT_SOURCE_DIR}/${source}
      VERBATIM)
    set_property(DIRECTORY APPEND PROPERTY BRINDLE_MSVC_OBJECTS ${object})
  endif()
  set(${out} ${object} PARENT_SCOPE)
endfunction()

# brindle_msvc_program(name SOURCES source... LIBRARIES import-library...
#                      [DEPENDS target...]): name.exe beside the build's
# binaries, started at ClientStart, built by the target name; out is
# <name>_FILE, its path.
function(brindle_msvc_program name)
  cmake_parse_arguments(PARSE_ARGV 1 program "" "" "SOURCES;LIBRARIES;DEPENDS")
  set(objects "")
  foreach(source IN LISTS program_SOURCES)
    brindle_msvc_object(object ${source})
    list(APPEND objects ${object})
  endforeach()
  set(program ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/${name}.exe)
  add_custom_command(OUTPUT ${program}
    COMMAND ${BRINDLE_LLD_LINK} /nologo /nodefaultlib /subsystem:console /entry:ClientStart
            /out:${program} ${objects} ${program_LIBRARIES}
    DEPENDS ${objects} ${program_LIBRARIES} ${program_DEPENDS}
    VERBATIM)
  add_custom_target(${name} ALL DEPENDS ${program})
  set(${name}_FILE ${program} PARENT_SCOPE)
endfunction()
