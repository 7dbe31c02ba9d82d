#!/usr/bin/env bash
# The whole test suite in the default build.
set -eu
cd "$(dirname "$0")/../.."
. scripts/lib.sh
ensure_googletest || { echo "GoogleTest missing: the tests cannot be built"; exit $SKIP; }
ensure_zic
ensure_packages dot graphviz || echo "graphviz missing: the rendering check reports itself skipped"
ensure_packages python3 python3 || echo "python3 missing: the viewer checks report themselves skipped"
ensure_packages gdb gdb || echo "gdb missing: the debugger views' gdb test reports itself skipped"
ensure_packages lldb lldb || echo "lldb missing: the debugger views' lldb test reports itself skipped"
test_preset default ide
