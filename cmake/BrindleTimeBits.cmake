# 32-bit glibc gives time_t and off_t 32 bits unless asked for 64: its clock
# then fails after 19 January 2038 (time() returns -1, so every process would
# seed the codes alike and the zone would no longer be looked at once a
# second), and stat() refuses a file whose size or inode number needs more
# (as on large or overlay file systems). brindle_time_bits(TARGET SCOPE)
# builds the target with the 64-bit ones, SCOPE PUBLIC for the library's
# objects so that the tests of its internals see them as it does. Neither
# type crosses the library's boundary (no public header and none of the six
# functions uses them), so a client builds the way it likes.
function(brindle_time_bits target scope)
  if(CMAKE_SYSTEM_NAME STREQUAL "Linux" AND NOT ANDROID AND CMAKE_SIZEOF_VOID_P EQUAL 4)
    target_compile_definitions(${target} ${scope} _TIME_BITS=64 _FILE_OFFSET_BITS=64)
  endif()
endfunction()

# Says so where the C library cannot do it (glibc before 2.34).
if(CMAKE_SYSTEM_NAME STREQUAL "Linux" AND NOT ANDROID AND CMAKE_SIZEOF_VOID_P EQUAL 4)
  include(CheckTypeSize)
  set(CMAKE_REQUIRED_DEFINITIONS -D_TIME_BITS=64 -D_FILE_OFFSET_BITS=64)
  set(CMAKE_EXTRA_INCLUDE_FILES time.h)
  check_type_size(time_t BRINDLE_TIME_T_SIZE LANGUAGE CXX)
  unset(CMAKE_EXTRA_INCLUDE_FILES)
  unset(CMAKE_REQUIRED_DEFINITIONS)
  if(NOT BRINDLE_TIME_T_SIZE EQUAL 8)
    message(WARNING "This C library's time_t has ${BRINDLE_TIME_T_SIZE} bytes even with _TIME_BITS=64 "
      "(glibc 2.34 or later has 8): the library's clock fails after 19 January 2038.")
  endif()
endif()
