# Reads brindle.dll's headers with the toolchain's objdump and fails unless
# it is a 32-bit x86 DLL that exports exactly the six entry points under
# their plain names and imports nothing but the system's DLLs: no runtime
# DLL of the toolchain, and msvcrt.dll as the C runtime it keeps its own state on.
# The entry points must be cdecl: each returns with a plain "ret", leaving
# the arguments to the caller, where stdcall would return with "ret $0x8".
# Each is a short wrapper, so its first return instruction is its own; the
# code is found through the DLL's symbol table, which the build keeps.
#   cmake -DOBJDUMP=<objdump> -DLIBRARY=<brindle.dll> -P check_exports.cmake
set(expected_exports GetItem GetStruct1 GetStruct2 GetStruct3 GetStruct4 GetStruct5)
set(expected_imports kernel32.dll msvcrt.dll)

execute_process(COMMAND ${OBJDUMP} -p ${LIBRARY} OUTPUT_VARIABLE headers RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${OBJDUMP} -p ${LIBRARY} failed (${status})")
endif()

set(problems "")
if(NOT headers MATCHES "file format pei-i386")
  list(APPEND problems "not a PE image for Intel 80386")
endif()
if(NOT headers MATCHES "Magic[\t ]+010b[\t ]+\\(PE32\\)")
  list(APPEND problems "not PE32")
endif()
if(NOT headers MATCHES "Characteristics[^\n]*\n([\t ]+[^\n]+\n)*[\t ]+DLL\n")
  list(APPEND problems "not marked as a DLL")
endif()

# The name table: lines "[   0] GetItem" after "[Ordinal/Name Pointer] Table".
set(exports "")
string(FIND "${headers}" "[Ordinal/Name Pointer] Table" at)
if(at LESS 0)
  list(APPEND problems "no export name table")
else()
  string(SUBSTRING "${headers}" ${at} -1 table)
  string(FIND "${table}" "\n\n" end)
  string(SUBSTRING "${table}" 0 ${end} table)
  string(REGEX MATCHALL "\n[\t ]*\\[ *[0-9]+\\] [^\n]*" entries "${table}")
  foreach(entry IN LISTS entries)
    string(REGEX REPLACE "^\n[\t ]*\\[ *[0-9]+\\] " "" name "${entry}")
    list(APPEND exports "${name}")
  endforeach()
endif()
list(SORT exports)
if(NOT exports STREQUAL expected_exports)
  list(APPEND problems "exports [${exports}], not [${expected_exports}]")
endif()

string(REGEX MATCHALL "DLL Name: [^\n]+" import_lines "${headers}")
set(imports "")
foreach(line IN LISTS import_lines)
  string(REPLACE "DLL Name: " "" name "${line}")
  string(TOLOWER "${name}" name)
  list(APPEND imports "${name}")
endforeach()
list(SORT imports)
if(NOT imports STREQUAL expected_imports)
  list(APPEND problems "imports [${imports}], not [${expected_imports}]")
endif()

foreach(name IN LISTS expected_exports)
  execute_process(COMMAND ${OBJDUMP} -d --disassemble=_${name} ${LIBRARY} OUTPUT_VARIABLE code)
  string(REGEX MATCH "\tret[^\n]*" first_return "${code}")
  string(STRIP "${first_return}" first_return)
  if(NOT first_return STREQUAL "ret")
    list(APPEND problems "${name} does not return as a cdecl function (first return: '${first_return}')")
  endif()
endforeach()

if(problems)
  list(JOIN problems "\n  " text)
  message(FATAL_ERROR "${LIBRARY}:\n  ${text}")
endif()
message(STATUS "${LIBRARY}: PE32 DLL for Intel 80386; exports ${exports}; imports ${imports}")
