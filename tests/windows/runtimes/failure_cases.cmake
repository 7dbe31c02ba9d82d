# Clients for the ways a failing call could end the process or print its
# line out of place, instead of one line and a null result. Included by
# CMakeLists.txt of this folder, whose helpers they use.

# The toolchain's shared libgcc DLL held by the process before brindle.dll
# is loaded, or after: a program linked statically that loads it either way,
# and one linked to the toolchain's DLLs, as a MinGW-w64 C++ program built
# without -static is. They run from a folder of their own holding those
# DLLs and a copy of brindle.dll.
set(libgcc_order_dir ${CMAKE_CURRENT_BINARY_DIR}/libgcc-order)
if(CMAKE_SIZEOF_VOID_P EQUAL 4)
  set(shared_libgcc libgcc_s_dw2-1.dll)
else()
  set(shared_libgcc libgcc_s_seh-1.dll)
endif()
set(toolchain_dlls "")
foreach(dll ${shared_libgcc} libstdc++-6.dll libwinpthread-1.dll)
  execute_process(COMMAND ${target_driver} -print-file-name=${dll} OUTPUT_VARIABLE path
    OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(IS_ABSOLUTE "${path}" AND EXISTS "${path}")
    list(APPEND toolchain_dlls ${path})
  elseif(NOT dll STREQUAL libwinpthread-1.dll)
    message(FATAL_ERROR "${target_driver} does not have ${dll}")
  endif()
endforeach()

# Copied again whenever the library is built.
add_custom_command(OUTPUT ${libgcc_order_dir}/brindle.dll
  COMMAND ${CMAKE_COMMAND} -E make_directory ${libgcc_order_dir}
  COMMAND ${CMAKE_COMMAND} -E copy $<TARGET_FILE:brindle> ${toolchain_dlls} ${libgcc_order_dir}
  DEPENDS brindle ${toolchain_dlls}
  VERBATIM)
add_custom_target(brindle_libgcc_order_dlls ALL DEPENDS ${libgcc_order_dir}/brindle.dll)

foreach(linking static shared)
  set(target brindle_libgcc_order_${linking})
  add_executable(${target} libgcc_order_client.cpp)
  target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR}/include)
  target_link_libraries(${target} PRIVATE brindle_windows_client_support)
  set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${libgcc_order_dir})
  add_dependencies(${target} brindle_libgcc_order_dlls)
  brindle_warnings(${target})
endforeach()
target_link_options(brindle_libgcc_order_static PRIVATE -static)
target_compile_definitions(brindle_libgcc_order_static PRIVATE BRINDLE_TEST_CLIENT_NAME="MinGW-w64, static")
target_compile_definitions(brindle_libgcc_order_shared PRIVATE
  BRINDLE_TEST_CLIENT_NAME="MinGW-w64, the toolchain's DLLs")
if(BRINDLE_WINE OR NOT CMAKE_CROSSCOMPILING)
  foreach(order before after)
    add_test(NAME windows.shared-libgcc.${order} COMMAND ${BRINDLE_WINE} $<TARGET_FILE:brindle_libgcc_order_static> ${order})
  endforeach()
  add_test(NAME windows.shared-libgcc.program-linked-to-it
    COMMAND ${BRINDLE_WINE} $<TARGET_FILE:brindle_libgcc_order_shared> before)
endif()

# A new thread holding structures until memory runs out, its first failure.
# Its address space is bounded so that memory runs out after a few
# megabytes: a 32-bit process by its own, a 64-bit one under Wine by the
# host's limit of the process's address space, with room for what Wine
# reserves for itself (some 3 GB).
add_executable(brindle_out_of_memory_thread out_of_memory_thread.cpp heap_census.c)
target_compile_definitions(brindle_out_of_memory_thread PRIVATE BRINDLE_TEST_CLIENT_NAME="MinGW-w64 msvcrt")
target_include_directories(brindle_out_of_memory_thread PRIVATE ${PROJECT_SOURCE_DIR}/include)
target_link_libraries(brindle_out_of_memory_thread PRIVATE brindle brindle_windows_client_support)
target_link_options(brindle_out_of_memory_thread PRIVATE -static)
brindle_warnings(brindle_out_of_memory_thread)
set(address_space_limit "")
if(CMAKE_CROSSCOMPILING AND NOT CMAKE_SIZEOF_VOID_P EQUAL 4)
  find_program(BRINDLE_PRLIMIT NAMES prlimit)
  if(BRINDLE_PRLIMIT)
    set(address_space_limit ${BRINDLE_PRLIMIT} --as=8589934592 --)
  endif()
endif()
if(BRINDLE_WINE AND NOT CMAKE_SIZEOF_VOID_P EQUAL 4 AND NOT address_space_limit)
  message(STATUS "prlimit not found: the x64 out-of-memory tests are not run")
elseif(BRINDLE_WINE OR NOT CMAKE_CROSSCOMPILING)
  foreach(scenario first-failure after-a-failure-elsewhere)
    add_test(NAME windows.out-of-memory-thread.${scenario}
      COMMAND ${address_space_limit} ${BRINDLE_WINE} $<TARGET_FILE:brindle_out_of_memory_thread> ${scenario})
  endforeach()
endif()

# A process without a thread-local storage index left when the library
# first throws: a DLL that keeps the C++ runtime's exception state itself
# needs none; one that does not says so in its line.
add_executable(brindle_no_tls_index no_tls_index_client.cpp)
target_compile_definitions(brindle_no_tls_index PRIVATE BRINDLE_TEST_CLIENT_NAME="MinGW-w64 msvcrt")
target_include_directories(brindle_no_tls_index PRIVATE ${PROJECT_SOURCE_DIR}/include)
target_link_libraries(brindle_no_tls_index PRIVATE brindle brindle_windows_client_support)
target_link_options(brindle_no_tls_index PRIVATE -static)
if(BRINDLE_DLL_KEEPS_RUNTIME_STATE)
  target_compile_definitions(brindle_no_tls_index PRIVATE BRINDLE_TEST_DLL_KEEPS_RUNTIME_STATE)
endif()
brindle_warnings(brindle_no_tls_index)
if(BRINDLE_WINE OR NOT CMAKE_CROSSCOMPILING)
  add_test(NAME windows.no-tls-index-left COMMAND ${BRINDLE_WINE} $<TARGET_FILE:brindle_no_tls_index>)
endif()

# A program that prints through its C runtime's stdio but imports no free:
# its line goes through that runtime's stdout, on either runtime.
foreach(runtime msvcrt ucrt)
  set(target brindle_failure_line_stdio_${runtime})
  add_executable(${target} failure_line_stdio_only.c heap_census.c)
  target_link_libraries(${target} PRIVATE brindle)
  brindle_no_runtime(${target})
endforeach()
target_compile_definitions(brindle_failure_line_stdio_msvcrt PRIVATE
  BRINDLE_TEST_CLIENT_NAME="msvcrt" BRINDLE_TEST_RUNTIME_DLL="msvcrt.dll")
target_link_libraries(brindle_failure_line_stdio_msvcrt PRIVATE msvcrt)
target_compile_definitions(brindle_failure_line_stdio_ucrt PRIVATE
  BRINDLE_TEST_CLIENT_NAME="UCRT" BRINDLE_TEST_RUNTIME_DLL="ucrtbase.dll" _UCRT)
target_link_libraries(brindle_failure_line_stdio_ucrt PRIVATE ucrtbase)
foreach(runtime msvcrt ucrt)
  set(target brindle_failure_line_stdio_${runtime})
  brindle_runtime_test(stdio-without-free-${runtime}.failure-line ${target})
endforeach()
brindle_check_imports(stdio-without-free-msvcrt.failure-line $<TARGET_FILE:brindle_failure_line_stdio_msvcrt> none
  brindle.dll kernel32.dll msvcrt.dll)
brindle_check_imports(stdio-without-free-ucrt.failure-line $<TARGET_FILE:brindle_failure_line_stdio_ucrt> none
  brindle.dll kernel32.dll ucrtbase.dll)
