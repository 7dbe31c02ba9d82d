#!/usr/bin/env bash
# Installs the default build into a temporary prefix and uses it as a user's
# project would: the example configured with find_package and built and run
# against the installed package, the example's source built with the flags
# from brindle.pc, the installed viewer, a C program releasing and checking
# through libbrindle-c (pkg-config and find_package), and the installed
# debugger views in gdb and lldb. Then the README's quick start in a build
# folder of its own, which installs all it built, complete; and
# Brindle taken into an outside project with add_subdirectory (built with
# GCC and with Clang) and with FetchContent (from a local archive), under
# that project's strict warnings, all errors.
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
  include/brindle/replay.hpp lib/libbrindle-c.a include/brindle/release.h include/brindle/check.h \
  include/brindle/replay.h lib/pkgconfig/brindle-c.pc \
  lib/cmake/Brindle/BrindleC.cmake "lib/libbrindle.so.$version-gdb.py" share/brindle/debugger/brindle_view.py \
  share/brindle/debugger/brindle_records.py share/brindle/debugger/brindle_gdb.py \
  share/brindle/debugger/brindle_lldb.py share/brindle/debugger/brindle_tables.py; do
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
check_pkg_config_client "$prefix/lib/pkgconfig" "$(package_version build/default)" "$work/pc"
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

echo "quick start: a build of the library alone installs the library; with the viewer, all the whole build does but the C library"
listing_of() { (cd "$1" && find . | sort); }
quick=$work/quick
cmake --preset default -B "$quick" >"$work/quick.log" 2>&1 || fail "the quick start does not configure: $(cat "$work/quick.log")"
cmake --build "$quick" --target brindle -j "$(job_count)" >"$work/quick.log" 2>&1 ||
  fail "the library alone does not build: $(cat "$work/quick.log")"
cmake --install "$quick" --prefix "$work/library-only" >"$work/quick.log" 2>&1 ||
  fail "the library alone does not install: $(cat "$work/quick.log")"
[ -e "$work/library-only/lib/libbrindle.so.$version" ] && [ -z "$(find "$work/library-only" -type f -path '*/bin/*')" ] &&
  [ -z "$(find "$work/library-only" -type f -path '*/man/*')" ] ||
  fail "the library alone installed: $(listing_of "$work/library-only")"
cmake --build "$quick" --target brindle brindle_viewer -j "$(job_count)" >"$work/quick.log" 2>&1 ||
  fail "the quick start does not build: $(cat "$work/quick.log")"
cmake --install "$quick" --prefix "$work/quick-prefix" >"$work/quick.log" 2>&1 ||
  fail "the quick start's build does not install: $(cat "$work/quick.log")"
# All of the whole build's install but the C library, which the quick start
# does not build, and which is installed with its headers, brindle-c.pc and
# BrindleC.cmake or not at all.
c_library_files=$(printf './%s\n' include/brindle/check.h include/brindle/release.h include/brindle/replay.h \
  lib/cmake/Brindle/BrindleC.cmake \
  lib/libbrindle-c.a lib/pkgconfig/brindle-c.pc)
diff -u <(listing_of "$prefix" | grep -vxF "$c_library_files") <(listing_of "$work/quick-prefix") >"$work/quick.diff" ||
  fail "the quick start's install differs from the whole build's: $(cat "$work/quick.diff")"

# check_subproject WAY BUILD [OPTIONS...]: tests/subproject built with Brindle
# taken in WAY. The outside project's strict warnings, errors all, reach
# Brindle's code, which builds without one of them, its own -Wno-error last;
# it defines no tests, benchmarks or fuzz targets; the outside program, with
# the colour list Brindle names beside it, runs.
check_subproject() {
  local way=$1 build=$2
  shift 2
  cmake -S tests/subproject -B "$build" -G Ninja -DBRINDLE_WAY="$way" "$@" >"$build.log" 2>&1 ||
    fail "the outside project ($way) does not configure: $(cat "$build.log")"
  cmake --build "$build" -j "$(job_count)" >"$build.log" 2>&1 ||
    fail "the outside project ($way) does not build: $(cat "$build.log")"
  grep -q 'warning:' "$build.log" && fail "Brindle's code warns under the outside project's flags ($way): $(grep -A3 'warning:' "$build.log" | head -20)"
  local commands=$build/compile_commands.json brindle_commands
  brindle_commands=$(grep '"command"' "$commands" | grep -v -- "-c $PWD/tests/subproject/\|-c $PWD/examples/")
  [ -n "$brindle_commands" ] || fail "the outside project ($way) compiled nothing of Brindle"
  grep -v -q -- -Wconversion <<<"$brindle_commands" && fail "Brindle's code lacks the outside project's warnings ($way)"
  # Of -Werror and -Wno-error, the last one given holds.
  local command
  while IFS= read -r command; do
    [ "$(grep -o -- '-W\(no-\)\?error\b' <<<"$command" | tail -1)" = -Wno-error ] ||
      fail "Brindle's code is compiled with -Werror as a subproject ($way): $command"
  done <<<"$brindle_commands"
  grep '"command"' "$commands" | grep -- "-c $PWD/examples/walk_structure.cpp" | grep -- -Werror | grep -qv -- -Wno-error ||
    fail "the outside project's own code lost its -Werror ($way)"
  [ "$(ctest --test-dir "$build" -N | sed -n 's/^Total Tests: //p')" = 0 ] ||
    fail "Brindle defines tests as a subproject ($way): $(ctest --test-dir "$build" -N)"
  cmake --build "$build" --target help | grep -E '_tests|bench|fuzz|_client' >"$build.targets" &&
    fail "Brindle defines these targets as a subproject ($way): $(cat "$build.targets")"
  cmp -s data/Colors.txt "$build/Colors.txt" || fail "the outside project ($way) did not copy the list BRINDLE_COLORS_FILE names"
  (cd "$build" && ./walk_structure) >"$build.out" || fail "the outside program ($way) failed: $(cat "$build.out")"
  grep -qx '10 items' "$build.out" || fail "the outside program ($way) printed: $(cat "$build.out")"
}

echo "subproject: add_subdirectory into an outside project with strict warnings, installing nothing of Brindle"
check_subproject subdirectory "$work/outside" -DBRINDLE_SOURCE="$PWD"
clang_missing=""
if ensure_packages clang++ clang; then
  echo "subproject: the same with Clang"
  check_subproject subdirectory "$work/outside-clang" -DBRINDLE_SOURCE="$PWD" -DCMAKE_CXX_COMPILER=clang++
else
  clang_missing=yes
  echo "clang missing: the outside project is not built with Clang"
fi
cmake --install "$work/outside" --prefix "$work/outside-prefix" >/dev/null
[ "$(listing_of "$work/outside-prefix")" = "$(printf '.\n./bin\n./bin/walk_structure')" ] ||
  fail "the outside project installed Brindle's files: $(listing_of "$work/outside-prefix")"

echo "subproject: FetchContent from a local archive, the library alone, installed as the outside project asks"
# The working tree as it stands, without build folders.
tar -czf "$work/brindle.tar.gz" --exclude=./build --exclude=./.git --exclude=./out --exclude=./dist .
check_subproject fetch "$work/fetched" -DBRINDLE_URL="file://$work/brindle.tar.gz" \
  -DBRINDLE_URL_HASH="SHA256=$(sha256sum "$work/brindle.tar.gz" | cut -d' ' -f1)" \
  -DBRINDLE_BUILD_TOOLS=OFF -DBRINDLE_INSTALL=ON
cmake --install "$work/fetched" --prefix "$work/fetched-prefix" >/dev/null
[ -e "$work/fetched-prefix/bin/brindle" ] && fail "the outside project installed the viewer it did not build"
check_cmake_client "$work/fetched-prefix" "$work/fetched-example"
[ -z "$clang_missing" ] || exit "$SKIP"
echo "install: passed"
