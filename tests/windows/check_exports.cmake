# Reads brindle.dll's headers with the toolchain's objdump and fails unless
# it is a DLL of the target's image format (PE32 for 32-bit x86, PE32+ for
# x64) that exports exactly the six entry points under their plain names and
# imports nothing but the system's DLLs: no runtime DLL of the toolchain, and
# msvcrt.dll as the C runtime it keeps its own state on.
# The entry points must be cdecl: each returns with a plain "ret", leaving
# the arguments to the caller, where stdcall would return with "ret $0x8"
# (x64 has the one convention, which returns the same way). Each is a short
# wrapper, so its first return instruction (after any jumps to code it
# shares with the others) is its own; its code is found
# through the export directory, which every DLL has (a symbol table need
# not be there: lld writes none beside a PDB).
#   cmake -DOBJDUMP=<objdump> -DLIBRARY=<brindle.dll> -DFORMAT=<pei-i386|pei-x86-64>
#         -P check_exports.cmake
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

# The export address table, "[   1] +base[   2] 5fc0 Export RVA", and the
# name table, "[   1] GetItem", whose number is the entry of the address
# table the name stands for. An address table may hold unused entries,
# which objdump leaves out.
function(table_lines out heading)
  string(FIND "${headers}" "${heading}" at)
  set(lines "")
  if(at GREATER_EQUAL 0)
    string(SUBSTRING "${headers}" ${at} -1 table)
    string(FIND "${table}" "\n\n" end)
    string(SUBSTRING "${table}" 0 ${end} table)
    string(REGEX MATCHALL "\n[\t ]*\\[ *[0-9]+\\] [^\n]*" lines "${table}")
  endif()
  set(${out} "${lines}" PARENT_SCOPE)
endfunction()
table_lines(addresses "Export Address Table -- ")
table_lines(names "[Ordinal/Name Pointer] Table")
if(NOT names)
  list(APPEND problems "no export name table")
endif()
if(NOT headers MATCHES "\nImageBase[\t ]+([0-9a-fA-F]+)")
  list(APPEND problems "no image base")
endif()
set(image_base ${CMAKE_MATCH_1})
set(exports "")
foreach(line IN LISTS names)
  string(REGEX MATCH "\\[ *([0-9]+)\\] ([^\n]*)" _ "${line}")
  set(entry ${CMAKE_MATCH_1})
  set(name "${CMAKE_MATCH_2}")
  list(APPEND exports "${name}")
  set(address_of_${name} "")
  foreach(address IN LISTS addresses)
    if(address MATCHES "\\[ *${entry}\\] \\+base\\[ *[0-9]+\\] ([0-9a-fA-F]+) ")
      math(EXPR address_of_${name} "0x${image_base} + 0x${CMAKE_MATCH_1}" OUTPUT_FORMAT HEXADECIMAL)
    endif()
  endforeach()
endforeach()
list(LENGTH addresses address_count)
if(NOT address_count EQUAL 6)
  list(APPEND problems "${address_count} exported addresses, not 6")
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

# The first return of the code at address, following jumps to other code
# on the way: an entry point may be a few instructions that jump to code it
# shares with the others (as Clang makes of GetStruct1 ... GetStruct5).
function(first_return out address)
  foreach(hop RANGE 3)
    math(EXPR stop "${address} + 0x400" OUTPUT_FORMAT HEXADECIMAL)
    execute_process(COMMAND ${OBJDUMP} -d --start-address=${address} --stop-address=${stop} ${LIBRARY}
      OUTPUT_VARIABLE code)
    # objdump writes a jump's target as "0x22a171370" in a DLL without
    # symbols and as "22a171370 <name>" in one with them.
    string(REGEX MATCH "\t(ret[^\n]*|jmp +(0x)?[0-9a-f]+( <[^>]*>)?)\n" instruction "${code}")
    string(STRIP "${instruction}" instruction)
    if(NOT instruction MATCHES "^jmp +(0x)?([0-9a-f]+)( <[^>]*>)?$")
      break()
    endif()
    set(address 0x${CMAKE_MATCH_2})
  endforeach()
  set(${out} "${instruction}" PARENT_SCOPE)
endfunction()

foreach(name IN LISTS expected_exports)
  if(NOT address_of_${name})
    list(APPEND problems "${name} has no address in the export table")
    continue()
  endif()
  first_return(instruction ${address_of_${name}})
  if(NOT instruction STREQUAL "ret")
    list(APPEND problems "${name} does not return as a cdecl function (first return: '${instruction}')")
  endif()
endforeach()

if(problems)
  list(JOIN problems "\n  " text)
  message(FATAL_ERROR "${LIBRARY}:\n  ${text}")
endif()
message(STATUS "${LIBRARY}: ${form} DLL (${FORMAT}); exports ${exports}; imports ${imports}")
