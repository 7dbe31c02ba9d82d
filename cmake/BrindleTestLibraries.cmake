# The Linux tests need GoogleTest and the benchmarks Google Benchmark. Without
# them the library and the viewer still build: BRINDLE_BUILD_TESTS and
# BRINDLE_BUILD_BENCHMARKS are turned off for this configure run, and what is
# left out is said in one message.
set(missing_libraries "")
set(left_out "")
set(missing_packages "")
set(off_options "")

# A cross build finds no GoogleTest built for its target: BRINDLE_GOOGLETEST_SOURCE
# names GoogleTest's source (Debian's package googletest puts it in
# /usr/src/googletest), which is then built with the tests, for the target.
set(BRINDLE_GOOGLETEST_SOURCE "" CACHE PATH
  "GoogleTest's source folder, built with the tests in place of an installed GoogleTest (for cross builds)")
if(BRINDLE_BUILD_TESTS AND NOT WIN32 AND BRINDLE_GOOGLETEST_SOURCE)
  if(NOT EXISTS ${BRINDLE_GOOGLETEST_SOURCE}/CMakeLists.txt)
    message(FATAL_ERROR "BRINDLE_GOOGLETEST_SOURCE: ${BRINDLE_GOOGLETEST_SOURCE} holds no GoogleTest source "
      "(on Debian: apt-get install googletest, which puts it in /usr/src/googletest)")
  endif()
  set(BUILD_GMOCK OFF CACHE BOOL "GoogleTest's mocks, which Brindle's tests do not use")
  set(INSTALL_GTEST OFF CACHE BOOL "Installs GoogleTest with Brindle")
  add_subdirectory(${BRINDLE_GOOGLETEST_SOURCE} ${PROJECT_BINARY_DIR}/googletest EXCLUDE_FROM_ALL SYSTEM)
elseif(BRINDLE_BUILD_TESTS AND NOT WIN32)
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
