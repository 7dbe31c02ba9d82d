#!/usr/bin/env bash
# Every test case of the default build's *_tests binaries, each in a
# valgrind memcheck process of its own (as ctest runs them): all but those of
# local_times_exhaustive, whose 32 million conversions a zone are too many
# for valgrind (the unit and sanitize stages run them); and the client that uses the shared
# library as a program would, with full leak checking: any memory error
# or leaked block, in the test process or in a child it forks, fails it.
# Test binaries that replace operator new to count or fail allocations keep
# their own (valgrind still sees the malloc beneath it).
set -eu
cd "$(dirname "$0")/../.."
. scripts/lib.sh
ensure_googletest || { echo "GoogleTest missing: the tests cannot be built"; exit $SKIP; }
ensure_zic
ensure_packages valgrind valgrind || exit $SKIP
configure_and_build default >/dev/null

bin=$PWD/build/default/bin
logs=$PWD/build/default/memcheck
rm -rf "$logs"
mkdir -p "$logs"
# A list by another name, which the viewer links from a temporary directory,
# and a structure and an item saved for the viewer to replay.
cp "$bin/Colors.txt" "$logs/list.txt"
if [ -x "$bin/brindle" ]; then
  (cd "$bin" && ./brindle struct 4 9 30 --format json >"$logs/saved-struct.json" &&
    ./brindle item 10 --format json >"$logs/saved-item.json")
fi

# One line per test case: the binary and its GoogleTest name, or a program,
# "--" and its arguments, run whole from the directory of the built library
# and colour list: the client that declares the records itself, and the
# viewer printing an item and a structure of every kind in each format,
# checking the colour list, handing the library lists from elsewhere and
# replaying what it saved, and the C client that releases, checks and
# replays through brindle/release.h, check.h and replay.h.
list_cases() {
  local exe kind format
  for exe in "$bin"/*_tests; do
    "$exe" --gtest_list_tests | awk -v exe="$exe" '
      /^[^ ]/ { suite = $1; next }
      /^  /   { print exe, suite $1 }'
  done
  if [ -x "$bin/own_declarations_client" ]; then echo "$bin/own_declarations_client --"; fi
  if [ -x "$bin/c_client" ]; then echo "$bin/c_client --"; fi
  if [ -x "$bin/brindle" ]; then
    for format in text dot json; do
      echo "$bin/brindle -- item 9 --format $format"
      for kind in 1 2 3 4 5; do echo "$bin/brindle -- struct $kind $((kind * 2)) 30 --format $format"; done
      echo "$bin/brindle -- replay $logs/saved-struct.json --format $format"
      echo "$bin/brindle -- replay $logs/saved-item.json --format $format"
    done
    echo "$bin/brindle -- colors"
    echo "$bin/brindle -- struct 3 4 30 --colors $bin/Colors.txt"
    echo "$bin/brindle -- struct 2 5 30 --colors $logs/list.txt"
    echo "$bin/brindle -- colors $logs/list.txt"
  fi
}

run_case() {
  local exe=$1
  shift
  local args=(--gtest_filter="$1")
  if [ "$1" = -- ]; then
    shift
    args=("$@")
    cd "$bin"
  fi
  local name="${args[*]}"
  local log=$logs/$(basename "$exe").${name//[^A-Za-z0-9_.-]/_}.log
  if ! valgrind -q --leak-check=full --show-leak-kinds=definite,indirect,possible \
      --errors-for-leak-kinds=definite,indirect,possible --error-exitcode=99 \
      --trace-children=no --num-callers=30 --soname-synonyms=somalloc=nouserintercepts \
      "$exe" "${args[@]}" >"$log" 2>&1; then
    echo "FAILED under memcheck: $(basename "$exe") ${args[*]}"
    cat "$log"
    return 1
  fi
}
export bin logs
export -f run_case

cases=$(list_cases)
echo "$(echo "$cases" | wc -l) cases under memcheck"
cd build/default/tests
echo "$cases" | xargs -P "$(job_count)" -L 1 bash -c 'run_case "$@"' _
echo "memcheck clean"
