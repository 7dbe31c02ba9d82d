#!/usr/bin/env bash
# Builds the shared library of an earlier commit (default: the newest release
# before this commit, its tag vX.Y.Z; where no release is tagged, 3d25d1d,
# the code of release 1.1.0 with its later tests and documents) in a scratch
# directory, optimised as the bench preset builds, and prints the path that
# brindle_bench --previous= takes:
#
#   build/bench/bin/brindle_bench --previous="$(scripts/bench-previous.sh)"
set -eu
cd "$(dirname "$0")/.."
. scripts/lib.sh

# The newest release tag among the commits before HEAD: on a release's own
# commit, the release before it.
newest_release_tag() {
  git describe --tags --abbrev=0 --match 'v[0-9]*' HEAD^ 2>/dev/null
}
commit=$(git rev-parse --verify "${1:-$(newest_release_tag || echo 3d25d1d)}^{commit}")
scratch="${TMPDIR:-/tmp}/brindle-previous-$commit"
if [ ! -f "$scratch/build/bin/libbrindle.so" ]; then
  rm -rf "$scratch"
  mkdir -p "$scratch/source"
  git archive "$commit" | tar -x -C "$scratch/source"
  cmake -S "$scratch/source" -B "$scratch/build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DBRINDLE_BUILD_TESTS=OFF -DBRINDLE_BUILD_BENCHMARKS=OFF -DBRINDLE_BUILD_TOOLS=OFF >&2
  cmake --build "$scratch/build" --target brindle -j "$(job_count)" >&2
fi
echo "$scratch/build/bin/libbrindle.so"
