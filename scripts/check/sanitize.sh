#!/usr/bin/env bash
# The whole test suite under AddressSanitizer and UndefinedBehaviorSanitizer.
set -eu
cd "$(dirname "$0")/../.."
. scripts/lib.sh
ensure_googletest || { echo "GoogleTest missing: the tests cannot be built"; exit $SKIP; }
ensure_packages python3 python3 || echo "python3 missing: the viewer checks report themselves skipped"
ensure_packages gdb gdb || echo "gdb missing: the debugger views' gdb test reports itself skipped"
ensure_packages lldb lldb || echo "lldb missing: the debugger views' lldb test reports itself skipped"
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:strict_string_checks=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
configure_and_build sanitize
ensure_ide_adapters build/sanitize || echo "the IDE adapters are missing: their tests report themselves skipped"
ctest --preset sanitize -j "$(jobs)"
