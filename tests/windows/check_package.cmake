# Builds the Windows package with cpack and fails unless it holds what a
# Visual Studio or MinGW-w64 user needs, under its one top folder: the DLL
# without symbols or debug information, both import libraries, the headers,
# the CMake package with its choice of import library, the colour list,
# README.txt and the repository's licence. Where the build made a PDB, the
# zip's DLL and PDB are the build's own (the PDB describes that DLL alone);
# otherwise the DLL is stripped and the build's keeps its symbols.
# Leaves the package unpacked in <dir>/unpacked for the tests that use it.
#   cmake -DCPACK=<cpack> -DCONFIG=<CPackConfig.cmake> -DOUTPUT=<dir>
#         -DNAME=brindle-<version>-<platform> -DOBJDUMP=<objdump>
#         -DBUILT_LIBRARY=<the build's brindle.dll> -DBUILT_PDB=<the build's brindle.pdb, or empty>
#         -DSYMBOL_PREFIX=<_ on x86, none on x64> -DLICENSE=<LICENSE> -P check_package.cmake
cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE ${OUTPUT})
execute_process(COMMAND ${CPACK} -G ZIP --config ${CONFIG} -B ${OUTPUT} OUTPUT_VARIABLE log ERROR_VARIABLE log
  RESULT_VARIABLE status)
set(package ${OUTPUT}/${NAME}.zip)
if(NOT status EQUAL 0 OR NOT EXISTS ${package})
  message(FATAL_ERROR "cpack did not make ${package} (${status}):\n${log}")
endif()

execute_process(COMMAND ${CMAKE_COMMAND} -E tar tf ${package} OUTPUT_VARIABLE listing RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "cannot list ${package}")
endif()
string(REPLACE "\n" ";" entries "${listing}")

set(problems "")
set(missing "")
set(pdb_path "")
if(BUILT_PDB)
  set(pdb_path bin/brindle.pdb)
endif()
foreach(path bin/brindle.dll ${pdb_path} lib/brindle.lib lib/libbrindle.dll.a include/brindle.h include/brindle/items.h
             include/brindle/nodes.h include/brindle/export.h include/brindle/release.hpp share/brindle/Colors.txt
             lib/cmake/Brindle/BrindleConfig.cmake lib/cmake/Brindle/BrindleConfigWindows.cmake README.txt LICENSE)
  if(NOT "${NAME}/${path}" IN_LIST entries)
    list(APPEND missing ${path})
  endif()
endforeach()
if(missing)
  message(FATAL_ERROR "${package} lacks ${missing}; it holds:\n${listing}")
endif()

set(unpacked ${OUTPUT}/unpacked)
file(MAKE_DIRECTORY ${unpacked})
execute_process(COMMAND ${CMAKE_COMMAND} -E tar xf ${package} WORKING_DIRECTORY ${unpacked} RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "cannot unpack ${package}")
endif()
set(folder ${unpacked}/${NAME})

# The DLL: still exporting the entry points, without a symbol table or
# debug sections.
set(library ${folder}/bin/brindle.dll)
execute_process(COMMAND ${OBJDUMP} -p -h -t ${library} OUTPUT_VARIABLE headers RESULT_VARIABLE status)
if(NOT status EQUAL 0 OR NOT headers MATCHES "\\] GetItem\n")
  list(APPEND problems "its brindle.dll does not export GetItem")
endif()
if(headers MATCHES "\\.debug_")
  list(APPEND problems "its brindle.dll has debug sections")
endif()
if(headers MATCHES "\n\\[ *[0-9]+\\]\\(sec ")
  list(APPEND problems "its brindle.dll has a symbol table")
endif()
if(BUILT_PDB)
  foreach(pair "${BUILT_LIBRARY};brindle.dll" "${BUILT_PDB};brindle.pdb")
    list(GET pair 0 built)
    list(GET pair 1 file)
    execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${built} ${folder}/bin/${file} RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
      list(APPEND problems "its bin/${file} is not the build's")
    endif()
  endforeach()
else()
  execute_process(COMMAND ${OBJDUMP} -t ${BUILT_LIBRARY} OUTPUT_VARIABLE built_symbols)
  if(NOT built_symbols MATCHES " ${SYMBOL_PREFIX}GetItem\n")
    list(APPEND problems "the build's brindle.dll lost its symbols")
  endif()
endif()
file(SIZE ${library} packed_size)
file(SIZE ${BUILT_LIBRARY} built_size)

execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${LICENSE} ${folder}/LICENSE RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  list(APPEND problems "its LICENSE is not the repository's")
endif()
file(READ ${folder}/README.txt readme)
file(READ ${folder}/README.txt readme_bytes HEX)
if(readme MATCHES "@" OR NOT readme MATCHES "${NAME}\\\\include" OR NOT readme_bytes MATCHES "^([0-9a-f][0-9a-f])*0d0a")
  list(APPEND problems "its README.txt is not filled in for ${NAME} with Windows line ends")
endif()

if(problems)
  list(JOIN problems "\n  " text)
  message(FATAL_ERROR "${package}:\n  ${text}")
endif()
message(STATUS "${package} holds everything a client needs; brindle.dll ${packed_size} bytes (the build's ${built_size})")
