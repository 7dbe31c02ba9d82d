#!/usr/bin/env bash
# The default and the sanitize builds with Clang (presets clang and
# clang-sanitize: the library, the viewer, the tests and the benchmarks, the
# project's warnings errors, as the unit and sanitize stages build them with
# GCC), and the whole test suite in each. Installs Clang, GoogleTest and
# Google Benchmark when they are missing and this runs as root; otherwise
# the stage is skipped with the reason.
set -eu
cd "$(dirname "$0")/../.."
. scripts/lib.sh
ensure_packages clang++ clang || { echo "skipped: clang (package clang) is missing and cannot be installed"; exit $SKIP; }
ensure_googletest || { echo "skipped: GoogleTest missing: the tests cannot be built"; exit $SKIP; }
ensure_zic
ensure_benchmark || { echo "skipped: Google Benchmark missing: the benchmarks cannot be built"; exit $SKIP; }
ensure_packages python3 python3 || echo "python3 missing: the viewer checks report themselves skipped"
ensure_packages gdb gdb || echo "gdb missing: the debugger views' gdb test reports itself skipped"
ensure_packages lldb lldb || echo "lldb missing: the debugger views' lldb test reports itself skipped"

echo "Clang: the default build"
test_preset clang ide

echo "Clang: the sanitize build"
export_sanitizer_options
test_preset clang-sanitize ide
