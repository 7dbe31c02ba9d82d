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

# The library's own code.
function(brindle_strict_warnings target)
  if(MSVC)
    brindle_add_warnings(${target})
  else()
    brindle_add_warnings(${target} -Wshadow -Wconversion -Wsign-conversion -Wnon-virtual-dtor -Wold-style-cast
      -Wcast-align)
  endif()
endfunction()

# Test and tool code: the common warnings.
function(brindle_warnings target)
  brindle_add_warnings(${target})
endfunction()
