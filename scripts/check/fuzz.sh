#!/usr/bin/env bash
# Builds the libFuzzer targets and runs each for a bounded time from its seed
# corpus. Any crash, leak, sanitizer report or input slower than a second
# fails the stage; the input that did it is kept in build/fuzz/artifacts/.
set -eu
cd "$(dirname "$0")/../.."
. scripts/lib.sh
ensure_packages clang clang libclang-rt-14-dev || exit $SKIP
configure_and_build fuzz >/dev/null

seconds=${BRINDLE_FUZZ_SECONDS:-60}
targets=(client_id_fuzzer colors_fuzzer)
root=$PWD/build/fuzz
rm -rf "$root/fuzz-runs" "$root/artifacts"
mkdir -p "$root/artifacts"
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

# The targets work in a directory of their own, so every path is absolute.
# libFuzzer's own exit codes for errors and timeouts (77, 70) are mapped to 1
# so that no failure reads as a skipped stage.
run_target() {
  local target=$1
  local corpus=$root/fuzz-runs/$target
  mkdir -p "$corpus"
  "$root/bin/$target" "$corpus" "$PWD/fuzz/corpus/$target" \
    -max_total_time="$seconds" -timeout=1 -rss_limit_mb=2048 -max_len=4096 \
    -error_exitcode=1 -timeout_exitcode=1 -print_final_stats=1 \
    -artifact_prefix="$root/artifacts/$target-" >"$root/fuzz-runs/$target.log" 2>&1
}

pids=()
for target in "${targets[@]}"; do
  run_target "$target" &
  pids+=($!)
done
failed=0
for k in "${!targets[@]}"; do
  target=${targets[$k]}
  if wait "${pids[$k]}"; then
    inputs=$(awk '/^stat::number_of_executed_units/ { print $2 }' "$root/fuzz-runs/$target.log")
    echo "$target: $inputs inputs, no failure"
  else
    failed=1
    echo "$target FAILED:"
    tail -n 60 "$root/fuzz-runs/$target.log"
  fi
done
exit $failed
