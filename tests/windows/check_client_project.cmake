# Builds a client project (msvc_project/ with the stand-ins for Visual
# Studio's tools, mingw_project/ with MinGW-w64) against the unpacked
# Windows package, in every configuration, and runs each program in its
# output folder, where the project's own build put brindle.dll (through
# $<TARGET_RUNTIME_DLLS>) and Colors.txt. Fails unless find_package gave the
# import library expected and the package's brindle.dll in every
# configuration, the program imports brindle.dll, and it released
# everything it got and left nothing behind; and unless the program, run
# without brindle.dll, ends as one whose DLL is missing.
#   cmake -DSOURCE=<project> -DBINARY=<dir> -DPACKAGE=<unpacked package folder>
#         -DTOOLCHAIN=<toolchain file> -DIMPORT_LIBRARY=<brindle.lib|libbrindle.dll.a> -DPROGRAM=<exe name>
#         [-DMSVC_TARGET=<clang target> "-DSYSTEM_LIBRARIES=<kernel32.lib;...>"]
#         [-DMINGW_COMPILER=<gcc|clang>: the compiler of this project's MinGW-w64 toolchain files]
#         -DMAKE_PROGRAM=<ninja> -DOBJDUMP=<objdump> [-DWINE=<wine>] -P check_client_project.cmake
cmake_minimum_required(VERSION 3.25)
set(configurations Release Debug RelWithDebInfo MinSizeRel)

# RelWithDebInfo mapped onto a configuration of its own, as a consumer may
# map it: the package has none such, and must still serve it.
file(REMOVE_RECURSE ${BINARY})
set(compiler_choice "")
if(MINGW_COMPILER)
  set(compiler_choice -DBRINDLE_MINGW_COMPILER=${MINGW_COMPILER})
endif()
execute_process(
  COMMAND ${CMAKE_COMMAND} -S ${SOURCE} -B ${BINARY} -G "Ninja Multi-Config" -DCMAKE_MAKE_PROGRAM=${MAKE_PROGRAM}
          "-DCMAKE_CONFIGURATION_TYPES=${configurations}" --toolchain ${TOOLCHAIN}
          -DCMAKE_MAP_IMPORTED_CONFIG_RELWITHDEBINFO=RelWithDebInfo -DCMAKE_PREFIX_PATH=${PACKAGE}
          -DBRINDLE_MSVC_TARGET=${MSVC_TARGET} "-DSYSTEM_LIBRARIES=${SYSTEM_LIBRARIES}" ${compiler_choice}
          --no-warn-unused-cli
  OUTPUT_VARIABLE log ERROR_VARIABLE log RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "configuring ${SOURCE} failed:\n${log}")
endif()

set(problems "")
foreach(configuration IN LISTS configurations)
  execute_process(COMMAND ${CMAKE_COMMAND} --build ${BINARY} --config ${configuration}
    OUTPUT_VARIABLE log ERROR_VARIABLE log RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    list(APPEND problems "${configuration}: the build failed:\n${log}")
    continue()
  endif()

  file(READ ${BINARY}/import-library-${configuration}.txt import_library)
  if(NOT import_library STREQUAL "${PACKAGE}/lib/${IMPORT_LIBRARY}")
    list(APPEND problems "${configuration}: Brindle::brindle linked ${import_library}, not the package's ${IMPORT_LIBRARY}")
  endif()

  set(folder ${BINARY}/${configuration})
  execute_process(COMMAND ${OBJDUMP} -p ${folder}/${PROGRAM}.exe OUTPUT_VARIABLE headers)
  if(NOT headers MATCHES "DLL Name: brindle.dll")
    list(APPEND problems "${configuration}: the program does not import brindle.dll")
  endif()

  file(STRINGS ${BINARY}/runtime-dlls-${configuration}.txt runtime)
  if(NOT runtime STREQUAL "${PACKAGE}/bin/brindle.dll;${PACKAGE}/bin/brindle.dll")
    list(APPEND problems "${configuration}: the target's file and the program's runtime DLLs are [${runtime}], "
      "not the package's brindle.dll")
  endif()
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${PACKAGE}/bin/brindle.dll ${folder}/brindle.dll
    RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    list(APPEND problems "${configuration}: the build did not put the package's brindle.dll beside the program")
  endif()
  execute_process(COMMAND ${WINE} ${folder}/${PROGRAM}.exe WORKING_DIRECTORY ${folder}
    OUTPUT_VARIABLE output ERROR_VARIABLE output RESULT_VARIABLE status)
  string(STRIP "${output}" output)
  if(NOT status EQUAL 0)
    list(APPEND problems "${configuration}: the program ended with ${status}: ${output}")
  else()
    message(STATUS "${configuration}: ${output}")
  endif()
endforeach()

# Without brindle.dll beside it the program does not start: Windows ends it
# with STATUS_DLL_NOT_FOUND, 0xC0000135, of which a POSIX exit status keeps
# the low byte, 53 (as README.txt says).
set(alone ${BINARY}/without-dll)
file(MAKE_DIRECTORY ${alone})
file(COPY ${BINARY}/Release/${PROGRAM}.exe ${BINARY}/Release/Colors.txt DESTINATION ${alone})
execute_process(COMMAND ${WINE} ${alone}/${PROGRAM}.exe WORKING_DIRECTORY ${alone}
  OUTPUT_QUIET ERROR_QUIET RESULT_VARIABLE status)
if(NOT status EQUAL 53)
  list(APPEND problems "without brindle.dll the program ended with ${status}, not 53 (0xC0000135)")
endif()

if(problems)
  list(JOIN problems "\n  " text)
  message(FATAL_ERROR "${SOURCE} on the package:\n  ${text}")
endif()
