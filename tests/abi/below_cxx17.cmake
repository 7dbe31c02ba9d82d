# Compiles a client that includes brindle/${HEADER} as C++14 and expects it
# to fail with exactly one error: the header's own, saying C++17 is needed.
file(MAKE_DIRECTORY ${WORK})
file(WRITE ${WORK}/${HEADER}.cpp "#include <brindle/${HEADER}>\nint main() { return 0; }\n")
execute_process(
  COMMAND ${CXX} -std=c++14 -fsyntax-only -I${INCLUDE} ${WORK}/${HEADER}.cpp
  RESULT_VARIABLE result
  OUTPUT_VARIABLE output
  ERROR_VARIABLE output)
if(result EQUAL 0)
  message(FATAL_ERROR "brindle/${HEADER} compiled as C++14")
endif()
string(FIND "${output}" "need C++17 or later" at)
if(at EQUAL -1)
  message(FATAL_ERROR "no message that C++17 is needed:\n${output}")
endif()
string(REGEX MATCHALL "error:" errors "${output}")
list(LENGTH errors count)
if(NOT count EQUAL 1)
  message(FATAL_ERROR "more errors than the one that C++17 is needed:\n${output}")
endif()
