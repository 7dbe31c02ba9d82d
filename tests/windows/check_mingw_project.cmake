# Builds the example project (examples/) against the unpacked Windows
# package as a MinGW-w64 user does: with this project's own toolchain file
# and CMAKE_PREFIX_PATH set to the unpacked folder, linked with -static as
# the Windows page advises. Fails unless find_package took the package's
# CMake files and each program runs under Wine beside the package's DLL,
# in the folder holding the Colors.txt the example copies there.
#   cmake -DSOURCE=<examples> -DBINARY=<dir> -DPACKAGE=<unpacked package folder>
#         -DTOOLCHAIN=<toolchain file> -DMAKE_PROGRAM=<ninja> [-DWINE=<wine>] -P check_mingw_project.cmake
cmake_minimum_required(VERSION 3.25)

file(REMOVE_RECURSE ${BINARY})
execute_process(
  COMMAND ${CMAKE_COMMAND} -S ${SOURCE} -B ${BINARY} -G Ninja -DCMAKE_MAKE_PROGRAM=${MAKE_PROGRAM}
          --toolchain ${TOOLCHAIN} -DCMAKE_PREFIX_PATH=${PACKAGE} -DCMAKE_EXE_LINKER_FLAGS=-static
  OUTPUT_VARIABLE log ERROR_VARIABLE log RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "configuring the example project with ${TOOLCHAIN} failed:\n${log}")
endif()
file(STRINGS ${BINARY}/CMakeCache.txt found REGEX "^Brindle_DIR:")
if(NOT found STREQUAL "Brindle_DIR:PATH=${PACKAGE}/lib/cmake/Brindle")
  message(FATAL_ERROR "find_package(Brindle) did not take the package's CMake files: ${found}")
endif()

execute_process(COMMAND ${CMAKE_COMMAND} --build ${BINARY} OUTPUT_VARIABLE log ERROR_VARIABLE log RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "building the example project failed:\n${log}")
endif()

file(COPY ${PACKAGE}/bin/brindle.dll DESTINATION ${BINARY})
set(problems "")
foreach(program walk_structure remove_item)
  execute_process(COMMAND ${WINE} ${BINARY}/${program}.exe WORKING_DIRECTORY ${BINARY}
    OUTPUT_VARIABLE output ERROR_VARIABLE output RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    list(APPEND problems "${program} ended with ${status}: ${output}")
  endif()
endforeach()
if(problems)
  list(JOIN problems "\n  " text)
  message(FATAL_ERROR "the example project on the package:\n  ${text}")
endif()
message(STATUS "the example project found the package with ${TOOLCHAIN} and ran")
