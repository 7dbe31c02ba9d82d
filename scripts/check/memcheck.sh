#!/usr/bin/env bash
# Every test case of the default build, each in a valgrind memcheck process
# of its own (as ctest runs them), and the client that uses the shared
# library as a program would, with full leak checking: any memory error
# or leaked block, in the test process or in a child it forks, fails it.
# Test binaries that replace operator new to count or fail allocations keep
# their own (valgrind still sees the malloc beneath it).
set -eu
cd "$(dirname "$0")/../.."
. scripts/lib.sh
ensure_packages valgrind valgrind || exit $SKIP
configure_and_build default >/dev/null

bin=$PWD/build/default/bin
logs=$PWD/build/default/memcheck
rm -rf "$logs"
mkdir -p "$logs"

# One line per test case: the binary and its GoogleTest name ("-" for a
# program run whole, from the directory of the built library and list).
list_cases() {
  local exe
  for exe in "$bin"/*_tests; do
    "$exe" --gtest_list_tests | awk -v exe="$exe" '
      /^[^ ]/ { suite = $1; next }
      /^  /   { print exe, suite $1 }'
  done
  if [ -x "$bin/own_declarations_client" ]; then echo "$bin/own_declarations_client -"; fi
}

run_case() {
  local exe=$1 name=$2
  local log=$logs/$(basename "$exe").${name//\//_}.log
  local args=(--gtest_filter="$name")
  if [ "$name" = - ]; then
    args=()
    cd "$bin"
  fi
  if ! valgrind -q --leak-check=full --show-leak-kinds=definite,indirect,possible \
      --errors-for-leak-kinds=definite,indirect,possible --error-exitcode=99 \
      --trace-children=no --num-callers=30 --soname-synonyms=somalloc=nouserintercepts \
      "$exe" "${args[@]}" >"$log" 2>&1; then
    echo "FAILED under memcheck: $(basename "$exe") $name"
    cat "$log"
    return 1
  fi
}
export bin logs
export -f run_case

cases=$(list_cases)
echo "$(echo "$cases" | wc -l) test cases under memcheck"
cd build/default/tests
echo "$cases" | xargs -P "$(jobs)" -L 1 bash -c 'run_case "$@"' _
echo "memcheck clean"
