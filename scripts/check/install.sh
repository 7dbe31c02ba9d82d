#!/usr/bin/env bash
# Installs the default build into a temporary prefix and uses it as a user's
# project would: the example configured with find_package and built and run
# against the installed package, the example's source built with the flags
# from brindle.pc, the installed viewer, a C program releasing and checking
# through libbrindle-c (pkg-config and find_package), and the installed
# debugger views in gdb and lldb.
set -eu
cd "$(dirname "$0")/../.."
. scripts/lib.sh
. scripts/clients.sh

pkg_config_missing=""
ensure_packages pkg-config pkgconf || pkg_config_missing=yes
ensure_packages valgrind valgrind || echo "valgrind missing: the C client is not run under memcheck"
ensure_packages python3 python3 || echo "python3 missing: the installed debugger views are not tried"
ensure_packages gdb gdb || echo "gdb missing: its installed views are not tried"
ensure_packages lldb lldb || echo "lldb missing: its installed views are not tried"

configure_and_build default
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
prefix=$work/prefix
cmake --install build/default --prefix "$prefix" >/dev/null
version=$(project_version build/default)

fail() { echo "install: $*"; exit 1; }
for file in "lib/libbrindle.so.$version" "lib/libbrindle.so.${version%%.*}" lib/libbrindle.so include/brindle.h \
  include/brindle/release.hpp include/brindle/check.hpp include/brindle/cxx17.hpp include/brindle/item_types.hpp \
  include/brindle/item_texts.hpp include/brindle/struct_kinds.hpp include/brindle/walk.hpp \
  include/brindle/color_list.hpp include/brindle/detail/check.hpp \
  bin/brindle share/brindle/Colors.txt share/man/man1/brindle.1.gz \
  lib/cmake/Brindle/BrindleConfig.cmake lib/cmake/Brindle/BrindleConfigVersion.cmake lib/pkgconfig/brindle.pc \
  lib/libbrindle-c.a include/brindle/release.h include/brindle/check.h lib/pkgconfig/brindle-c.pc \
  lib/cmake/Brindle/BrindleC.cmake "lib/libbrindle.so.$version-gdb.py" share/brindle/debugger/brindle_view.py \
  share/brindle/debugger/brindle_records.py share/brindle/debugger/brindle_gdb.py \
  share/brindle/debugger/brindle_lldb.py; do
  [ -e "$prefix/$file" ] || fail "$file is not installed"
done
readelf -d "$prefix/lib/libbrindle.so.$version" | grep -qF "Library soname: [libbrindle.so.${version%%.*}]" ||
  fail "the library's soname is not libbrindle.so.${version%%.*}"

echo "example: find_package(Brindle) against the installed package"
check_cmake_client "$prefix" "$work/example"

echo "C: a C99 project with find_package(Brindle) and Brindle::c"
check_c_cmake_client "$prefix" "$work/c-project"

echo "viewer: the installed brindle with the installed colour list"
mkdir "$work/run"
cp "$prefix/share/brindle/Colors.txt" "$work/run/"
(cd "$work/run" && "$prefix/bin/brindle" struct 5 9 20 --format json) >"$work/viewer.out" ||
  fail "the installed viewer failed: $(cat "$work/viewer.out")"
grep -q '"itemCount": 20' "$work/viewer.out" || fail "the installed viewer printed: $(head -5 "$work/viewer.out")"
if command -v dot >/dev/null 2>&1; then
  (cd "$work/run" && "$prefix/bin/brindle" struct 5 9 20 --format dot | dot -Tsvg) >"$work/viewer.svg" ||
    fail "the installed viewer's dot output does not render"
  grep -q '<svg' "$work/viewer.svg" || fail "dot -Tsvg wrote no picture"
fi

echo "viewer: without a Colors.txt at hand, the installed viewer takes the installed list and says so"
check_viewer_fallback "$prefix/bin/brindle" "$prefix/share/brindle/Colors.txt" "$work/empty"
(cd "$work/empty" && "$prefix/bin/brindle" colors) >"$work/colors.out" 2>/dev/null ||
  fail "brindle colors of the installed list failed: $(cat "$work/colors.out")"
grep -q 'largest structure it fills: 100 items' "$work/colors.out" || fail "brindle colors printed: $(head -3 "$work/colors.out")"

if [ -n "$pkg_config_missing" ]; then
  echo "pkg-config is missing: brindle.pc is not checked"
  exit "$SKIP"
fi
echo "pkg-config: the example's source built with the flags from brindle.pc"
check_pkg_config_client "$prefix/lib/pkgconfig" "$(project_version build/default)" "$work/pc"
export PKG_CONFIG_PATH=$prefix/lib/pkgconfig
colors_file=$(pkg-config --variable=colorsfile brindle)
cmp -s "$colors_file" "$prefix/share/brindle/Colors.txt" || fail "brindle.pc's colorsfile is \"$colors_file\""
(cd "$work/empty" && "$prefix/bin/brindle" item 9 --colors "$colors_file") >"$work/colorsfile.out" 2>&1 ||
  fail "the viewer with --colors from brindle.pc failed: $(cat "$work/colorsfile.out")"
echo "C: the C client built with the flags from brindle-c.pc, run plainly, under valgrind and with AddressSanitizer"
check_c_client "$prefix/lib/pkgconfig" "$work/c"
if command -v python3 >/dev/null 2>&1; then
  echo "debuggers: gdb auto-loads the installed views beside the library, lldb imports them"
  check_debugger_views "$work/c/c_client" "$prefix/lib" "$prefix/share/brindle/debugger/brindle_lldb.py"
fi
echo "install: passed"
