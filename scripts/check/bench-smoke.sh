#!/usr/bin/env bash
# Builds the benchmarks and runs each of them once, briefly: a check that the
# suite builds and runs, not a measurement. Nothing here looks at a timing,
# and the ratios it prints at the end mean nothing at this length. The list
# whose loading is measured for memory has 100,000 names here instead of
# 8,000,000, so that writing and loading it stays quick.
set -eu
cd "$(dirname "$0")/../.."
. scripts/lib.sh
ensure_benchmark || { echo "Google Benchmark missing: the benchmarks cannot be built"; exit $SKIP; }
configure_and_build default
build/default/bin/brindle_bench \
  --benchmark_repetitions=1 \
  --benchmark_min_time=0.001 \
  --benchmark_enable_random_interleaving=false \
  --benchmark_display_aggregates_only=false \
  --large_list_names=100000
echo "bench-smoke: every benchmark built and ran; at this length its ratios and targets are no measurement (the bench preset measures them)"
