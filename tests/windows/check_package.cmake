# Builds the Windows package with cpack and fails unless it holds what a
# Visual Studio or MinGW-w64 user needs, under its one top folder.
#   cmake -DCPACK=<cpack> -DCONFIG=<CPackConfig.cmake> -DOUTPUT=<dir>
#         -DNAME=brindle-<version>-<platform> -P check_package.cmake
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

set(missing "")
foreach(path bin/brindle.dll lib/brindle.lib lib/libbrindle.dll.a include/brindle.h include/brindle/items.h
             include/brindle/nodes.h include/brindle/export.h include/brindle/release.hpp share/brindle/Colors.txt
             lib/cmake/Brindle/BrindleConfig.cmake)
  if(NOT "${NAME}/${path}" IN_LIST entries)
    list(APPEND missing ${path})
  endif()
endforeach()
if(missing)
  message(FATAL_ERROR "${package} lacks ${missing}; it holds:\n${listing}")
endif()
message(STATUS "${package} holds everything a client needs")
