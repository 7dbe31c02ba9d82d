#!/usr/bin/env bash
# Runs a command while other processes read RDSEED without pause, as the
# performance page's figures under load were taken:
#
#   scripts/rdseed-load.sh 15 build/bench/bin/brindle_bench --previous="$previous"
#
# The readers (15 unless another count is given first) run at the lowest
# priority, so that they take only what the machine leaves over, and end
# with the command, whose exit status is the script's. x86 with RDSEED only.
set -eu
readers=15
if [[ "${1:-}" =~ ^[0-9]+$ ]]; then
  readers=$1
  shift
fi
[ $# -gt 0 ] || { echo "usage: $0 [READERS] COMMAND [ARGUMENT...]" >&2; exit 2; }
grep -qw rdseed /proc/cpuinfo || { echo "this processor has no RDSEED" >&2; exit 2; }

scratch=$(mktemp -d)
pids=()
cleanup() {
  if [ ${#pids[@]} -gt 0 ]; then
    kill "${pids[@]}" 2>/dev/null || true
    wait "${pids[@]}" 2>/dev/null || true
  fi
  rm -rf "$scratch"
} 2>/dev/null
trap cleanup EXIT
cat >"$scratch/reader.c" <<'EOF'
#include <immintrin.h>
__attribute__((target("rdseed"))) int main(void) {
    unsigned long long value = 0;
    volatile unsigned long long sink = 0;
    for (;;) {
        if (_rdseed64_step(&value)) sink = value;
    }
}
EOF
"${CC:-cc}" -O2 -o "$scratch/reader" "$scratch/reader.c"
for _ in $(seq "$readers"); do
  nice -n 19 "$scratch/reader" &
  pids+=($!)
done
"$@"
