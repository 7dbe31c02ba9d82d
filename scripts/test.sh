#!/usr/bin/env bash
# Builds and runs every test. Each stage is a script in scripts/check/; a
# stage that needs a tool this machine lacks installs it when it may (as
# root, with apt-get) and otherwise reports itself skipped with the reason.
# With BRINDLE_NO_SKIPS=1 (as scripts/release.sh runs it) a skipped stage
# counts as failed.
set -u
cd "$(dirname "$0")/.."

stages=(unit clang-tidy sanitize clang memcheck fuzz windows linux-targets bench-smoke install package)
passed=0 failed=0 skipped=0
failures=()
for stage in "${stages[@]}"; do
  echo "==> stage $stage"
  start=$SECONDS
  bash "scripts/check/$stage.sh"
  status=$?
  case $status in
    0) passed=$((passed + 1)); echo "==> stage $stage passed ($((SECONDS - start)) s)" ;;
    77) if [ -n "${BRINDLE_NO_SKIPS:-}" ]; then
      failed=$((failed + 1)); failures+=("$stage"); echo "==> stage $stage skipped, which counts as FAILED here"
    else
      skipped=$((skipped + 1)); echo "==> stage $stage skipped"
    fi ;;
    *) failed=$((failed + 1)); failures+=("$stage"); echo "==> stage $stage FAILED ($((SECONDS - start)) s)" ;;
  esac
done

[ ${#failures[@]} -eq 0 ] || echo "failed stages: ${failures[*]}"
echo "stages: $passed passed, $failed failed, $skipped skipped"
[ "$failed" -eq 0 ]
