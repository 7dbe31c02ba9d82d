# Reads a client program's import table with objdump and fails unless it
# imports exactly the DLLs expected and takes free (or the function named
# FREE_NAME) from the one named ("none": no DLL gives it that), so that a
# client linked against another C runtime than it stands for cannot pass its
# heap check by accident.
#   cmake -DOBJDUMP=<objdump> -DPROGRAM=<exe> "-DEXPECTED_IMPORTS=a.dll;b.dll"
#         -DFREE_FROM=<dll>|none [-DFREE_NAME=_free_dbg] -P check_imports.cmake
execute_process(COMMAND ${OBJDUMP} -p ${PROGRAM} OUTPUT_VARIABLE headers RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${OBJDUMP} -p ${PROGRAM} failed (${status})")
endif()

if(NOT DEFINED FREE_NAME)
  set(FREE_NAME free)
endif()

# Each "DLL Name: x" line is followed by one line per function imported from x.
set(imports "")
set(free_from "")
string(REGEX MATCHALL "DLL Name: [^\n]+(\n\t[^\n]*)*" tables "${headers}")
foreach(table IN LISTS tables)
  string(REGEX MATCH "^DLL Name: [^\n]+" name "${table}")
  string(REPLACE "DLL Name: " "" name "${name}")
  string(TOLOWER "${name}" name)
  list(APPEND imports "${name}")
  if(table MATCHES "\n\t[0-9a-f]+\t +[0-9]+ +${FREE_NAME}(\n|$)")
    list(APPEND free_from "${name}")
  endif()
endforeach()
list(SORT imports)
if(free_from STREQUAL "")
  set(free_from none)
endif()

set(expected ${EXPECTED_IMPORTS})
list(TRANSFORM expected TOLOWER)
list(SORT expected)
set(problems "")
if(NOT imports STREQUAL expected)
  list(APPEND problems "imports [${imports}], not [${expected}]")
endif()
if(NOT free_from STREQUAL FREE_FROM)
  list(APPEND problems "takes ${FREE_NAME} from [${free_from}], not [${FREE_FROM}]")
endif()
if(problems)
  list(JOIN problems "\n  " text)
  message(FATAL_ERROR "${PROGRAM}:\n  ${text}")
endif()
message(STATUS "${PROGRAM}: imports ${imports}; ${FREE_NAME} from ${free_from}")
