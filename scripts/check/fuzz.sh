#!/usr/bin/env bash
# Builds the libFuzzer targets and runs each for a bounded time from its seed
# corpus (and its dictionary, fuzz/TARGET.dict, where there is one), all at
# once. Any crash, leak, sanitizer report, broken rule or hang fails the
# stage, and the report names the input and why in a few lines; the input is
# kept in build/fuzz/artifacts/. A slow input is no finding: the limit per
# input is far beyond what any input needs, even on a busy machine, so that
# only a hang reaches it. Last, the targets' temporary directories are shown
# to go however a run ends.
set -eu
cd "$(dirname "$0")/../.."
. scripts/lib.sh
ensure_packages clang clang libclang-rt-14-dev || exit $SKIP
mkdir -p build
configure_and_build fuzz >build/fuzz-build.log 2>&1 || { tail -n 40 build/fuzz-build.log; exit 1; }

seconds=${BRINDLE_FUZZ_SECONDS:-60}
per_input=60
targets=(client_id_fuzzer colors_fuzzer replay_fuzzer)
root=$PWD/build/fuzz
runs=$root/fuzz-runs
rm -rf "$runs" "$root/artifacts"
mkdir -p "$root/artifacts" "$runs/tmp"
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
# The targets' own temporary directories go here, to be checked at the end.
export TMPDIR=$runs/tmp

# The targets work in a directory of their own, so every path is absolute.
# New inputs go to a scratch corpus, never into the tracked seed corpus.
# libFuzzer's own exit codes for errors and time-outs (77, 70) are mapped to
# 1 so that no failure reads as a skipped stage. A run that outlives its
# time by far is stopped: a hang outside any one input.
run_target() {
  local target=$1 dictionary=()
  mkdir -p "$runs/$target"
  if [ -f "fuzz/$target.dict" ]; then dictionary=(-dict="$PWD/fuzz/$target.dict"); fi
  timeout --kill-after=30 $((seconds + per_input + 300)) \
    "$root/bin/$target" "$runs/$target" "$PWD/fuzz/corpus/$target" "${dictionary[@]}" \
    -max_total_time="$seconds" -timeout="$per_input" -rss_limit_mb=2048 -max_len=4096 \
    -error_exitcode=1 -timeout_exitcode=1 -print_final_stats=1 \
    -artifact_prefix="$root/artifacts/$target-" >"$runs/$target.log" 2>&1
}

# A failed run in a few lines: why, the input that did it, and how to replay it.
report_failure() {
  local target=$1 status=$2
  local log=$runs/$target.log why input summary
  why=$(grep -m1 -E '^broken rule:|ERROR: libFuzzer:|ERROR: [A-Za-z]+Sanitizer|runtime error:' "$log" |
    sed -E 's/^==[0-9]+== ?//' || true)
  case $why in
    *"libFuzzer: timeout"*) why="a hang: one input ran over $per_input s ($why)" ;;
    "") [ "$status" -ge 124 ] && why="the run did not end: stopped after $((seconds + per_input + 300)) s" ;;
  esac
  input=$(sed -n 's/.*Test unit written to \(.*\)$/\1/p' "$log" | head -n 1)
  summary=$(grep -m1 '^SUMMARY:' "$log" || true)
  echo "$target FAILED: ${why:-exit status $status}"
  if [ -n "$summary" ]; then echo "  $summary"; fi
  if [ -n "$input" ]; then echo "  input: $input (replay: $root/bin/$target $input)"; fi
  echo "  full log: $log"
}

pids=()
for target in "${targets[@]}"; do
  run_target "$target" &
  pids+=($!)
done
failed=0
for k in "${!targets[@]}"; do
  target=${targets[$k]}
  status=0
  wait "${pids[$k]}" || status=$?
  if [ "$status" -eq 0 ]; then
    inputs=$(awk '/^stat::number_of_executed_units/ { print $2 }' "$runs/$target.log")
    echo "$target: $inputs inputs, no failure"
  else
    failed=1
    report_failure "$target" "$status"
  fi
done

# The names in a directory, on one line.
listing() { ls -A "$1" | tr '\n' ' '; }

# Waits until a directory is empty, as the targets' clean-up leaves TMPDIR
# right after a run ends; the limit is for a busy machine.
emptied() {
  local waited=0
  while [ -n "$(ls -A "$1")" ]; do
    [ "$waited" -lt 600 ] || return 1
    sleep 0.1
    waited=$((waited + 1))
  done
}

if ! emptied "$TMPDIR"; then
  echo "the runs left $(listing "$TMPDIR")in TMPDIR"
  failed=1
fi

# A run ended by a signal, by libFuzzer's handling of SIGINT and SIGTERM, or
# by SIGKILL, which nothing in the process can handle, leaves nothing either.
for signal in INT TERM KILL; do
  mkdir -p "$runs/signal-$signal/corpus" "$runs/signal-$signal/tmp"
  TMPDIR=$runs/signal-$signal/tmp "$root/bin/colors_fuzzer" -runs=100000000 "$runs/signal-$signal/corpus" \
    "$PWD/fuzz/corpus/colors_fuzzer" >"$runs/signal-$signal.log" 2>&1 &
  pid=$!
  waited=0
  while [ -z "$(ls -A "$runs/signal-$signal/tmp")" ] && [ "$waited" -lt 1200 ]; do
    sleep 0.1
    waited=$((waited + 1))
  done
  kill -s "$signal" "$pid" 2>/dev/null || true
  { wait "$pid"; } 2>/dev/null || true
  if ! emptied "$runs/signal-$signal/tmp"; then
    echo "colors_fuzzer ended by SIG$signal left $(listing "$runs/signal-$signal/tmp")in TMPDIR"
    failed=1
  fi
done
[ "$failed" -ne 0 ] || echo "the targets' temporary directories are gone after every run, also on a signal"
exit $failed
