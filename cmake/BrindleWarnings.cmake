# Brindle's warnings, errors where BRINDLE_WARNINGS_AS_ERRORS is on (the
# default where Brindle is the top-level project). Where it is off (as a
# subproject) they stay warnings even where the outside project makes every
# warning an error (add_compile_options(-Werror), CMAKE_CXX_FLAGS): the
# outside project's compiler or flags never break Brindle's build.
function(brindle_add_warnings target)
  if(MSVC)
    target_compile_options(${target} PRIVATE /W4 ${ARGN} $<IF:$<BOOL:${BRINDLE_WARNINGS_AS_ERRORS}>,/WX,/WX->)
  else()
    target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic ${ARGN}
      $<IF:$<BOOL:${BRINDLE_WARNINGS_AS_ERRORS}>,-Werror,-Wno-error>)
  endif()
endfunction()

# GCC's casts to the same type, on 64-bit targets, as an outside project may
# ask for them (on 32-bit ones types such as std::size_t and std::uint32_t
# coincide, and the casts 64-bit targets need would count as useless).
set(brindle_useless_cast "")
if(CMAKE_SIZEOF_VOID_P EQUAL 8)
  set(brindle_useless_cast $<$<CXX_COMPILER_ID:GNU>:-Wuseless-cast>)
endif()

# The library's own code.
function(brindle_strict_warnings target)
  if(MSVC)
    brindle_add_warnings(${target})
  else()
    brindle_add_warnings(${target} -Wshadow -Wconversion -Wsign-conversion -Wnon-virtual-dtor -Wold-style-cast
      -Wcast-align ${brindle_useless_cast})
  endif()
endfunction()

# The viewer's code: the common warnings and those of conversions, which an
# outside project taking Brindle in may well ask for.
function(brindle_tool_warnings target)
  if(MSVC)
    brindle_add_warnings(${target})
  else()
    brindle_add_warnings(${target} -Wconversion -Wsign-conversion ${brindle_useless_cast})
  endif()
endfunction()

# Test code: the common warnings.
function(brindle_warnings target)
  brindle_add_warnings(${target})
endfunction()
