# The Linux tests need GoogleTest and the benchmarks Google Benchmark. Without
# them the library and the viewer still build: BRINDLE_BUILD_TESTS and
# BRINDLE_BUILD_BENCHMARKS are turned off for this configure run, and what is
# left out is said in one message.
set(missing_libraries "")
set(left_out "")
set(missing_packages "")
set(off_options "")
if(BRINDLE_BUILD_TESTS AND NOT WIN32)
  find_package(GTest QUIET)
  if(NOT GTest_FOUND)
    set(BRINDLE_BUILD_TESTS OFF)
    list(APPEND missing_libraries GoogleTest)
    list(APPEND left_out "the tests")
    list(APPEND missing_packages libgtest-dev libgmock-dev)
    list(APPEND off_options -DBRINDLE_BUILD_TESTS=OFF)
  endif()
endif()
if(BRINDLE_BUILD_BENCHMARKS)
  find_package(benchmark QUIET)
  if(NOT benchmark_FOUND)
    set(BRINDLE_BUILD_BENCHMARKS OFF)
    list(APPEND missing_libraries "Google Benchmark")
    list(APPEND left_out "the benchmarks")
    list(APPEND missing_packages libbenchmark-dev)
    list(APPEND off_options -DBRINDLE_BUILD_BENCHMARKS=OFF)
  endif()
endif()
if(missing_libraries)
  list(JOIN missing_libraries " and " missing_libraries)
  list(JOIN left_out " and " left_out)
  list(JOIN missing_packages " " missing_packages)
  list(JOIN off_options " " off_options)
  message(WARNING "${missing_libraries} not found: ${left_out} are left out; the library and the viewer "
    "are built all the same. To build ${left_out}, install ${missing_libraries} (on Debian: apt-get install "
    "${missing_packages}) and configure again; to build without them and without this message, configure "
    "with ${off_options}.")
endif()
