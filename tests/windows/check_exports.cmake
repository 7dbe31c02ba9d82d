# Reads brindle.dll's headers with the toolchain's objdump and fails unless
# it is a DLL of the target's image format (PE32 for 32-bit x86, PE32+ for
# x64) that exports exactly the six entry points under their plain names and
# imports nothing but the system's DLLs: no runtime DLL of the toolchain, and
# msvcrt.dll as the C runtime it keeps its own state on.
# The entry points must be cdecl: each returns with a plain "ret", leaving
# the arguments to the caller, where stdcall would return with "ret $0x8"
# (x64 has the one convention, which returns the same way). Each is a short
# wrapper, so its first return instruction is its own; the code is found
# through the DLL's symbol table, which the build keeps, under the name the
# target gives C symbols (with a leading underscore on 32-bit x86 only).
#   cmake -DOBJDUMP=<objdump> -DLIBRARY=<brindle.dll> -DFORMAT=<pei-i386|pei-x86-64>
#         -DSYMBOL_PREFIX=<_|> -P check_exports.cmake
set(expected_exports GetItem GetStruct1 GetStruct2 GetStruct3 GetStruct4 GetStruct5)
set(expected_imports kernel32.dll msvcrt.dll)

execute_process(COMMAND ${OBJDUMP} -p ${LIBRARY} OUTPUT_VARIABLE headers RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${OBJDUMP} -p ${LIBRARY} failed (${status})")
endif()

set(problems "")
# objdump's names of the format and of the optional header's magic.
if(FORMAT STREQUAL "pei-i386")
  set(magic "010b[\t ]+\\(PE32\\)")
  set(form PE32)
elseif(FORMAT STREQUAL "pei-x86-64")
  set(magic "020b[\t ]+\\(PE32\\+\\)")
  set(form PE32+)
else()
  message(FATAL_ERROR "unknown image format '${FORMAT}'")
endif()
if(NOT headers MATCHES "file format ${FORMAT}\n")
  list(APPEND problems "not of the format ${FORMAT}")
endif()
if(NOT headers MATCHES "Magic[\t ]+${magic}")
  list(APPEND problems "not ${form}")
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
  execute_process(COMMAND ${OBJDUMP} -d --disassemble=${SYMBOL_PREFIX}${name} ${LIBRARY} OUTPUT_VARIABLE code)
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
message(STATUS "${LIBRARY}: ${form} DLL (${FORMAT}); exports ${exports}; imports ${imports}")
