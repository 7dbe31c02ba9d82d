#!/usr/bin/env bash
# Line and branch coverage of the library's code (src/) and the public
# headers (include/) by the whole test suite: the coverage preset (GCC with
# gcov) built, every test run once, and gcovr's report. A figure to read, not
# a gate: it never fails for a low figure. Writes the summary to standard
# output, build/coverage/coverage.txt (file by file) and
# build/coverage/coverage/index.html (line by line). Branches the compiler
# adds for exceptions and branches it can prove never taken are left out.
set -eu
cd "$(dirname "$0")/.."
. scripts/lib.sh
ensure_googletest || { echo "GoogleTest missing: the tests cannot be built"; exit $SKIP; }
ensure_packages gcovr gcovr || exit $SKIP
configure_and_build coverage
# Counts of this run only, from the objects this build has: an object that
# no longer belongs to the build (its source moved to another target) is
# removed, and so are the notes it leaves, which gcovr would read.
ninja -C build/coverage -t cleandead >/dev/null
find build/coverage -name '*.gcno' | while IFS= read -r notes; do
  [ -e "${notes%.gcno}.o" ] || rm -f "$notes"
done
find build/coverage -name '*.gcda' -delete
ctest --preset coverage -j "$(job_count)"
mkdir -p build/coverage/coverage
gcovr --root . --filter 'src/' --filter 'include/' --exclude-unreachable-branches --exclude-throw-branches \
  --txt build/coverage/coverage.txt --html-details build/coverage/coverage/index.html --print-summary \
  build/coverage | grep -E '^(lines|branches):'
