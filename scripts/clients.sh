# shellcheck shell=bash
# Shared by the stages that check an installed Brindle (install, package,
# linux-targets): using it as a user's program does. Each check ends the
# stage through the caller's fail function.

# A Brindle built for another target: the toolchain file its clients are
# built with and the command its programs run under (split into words).
# Both empty for this machine's own.
client_toolchain=${client_toolchain:-}
client_emulator=${client_emulator:-}

# check_cmake_client PREFIX WORK: examples/ configured with find_package
# against the Brindle under PREFIX, built in WORK and run there.
check_cmake_client() {
  local prefix=$1 work=$2
  cmake -S examples -B "$work" -G Ninja -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_CXX_FLAGS="-Wall -Wextra -Werror" \
    ${client_toolchain:+"-DCMAKE_TOOLCHAIN_FILE=$client_toolchain"} \
    >"$work.log" 2>&1 || fail "the example does not configure against $prefix: $(cat "$work.log")"
  grep -q "^Brindle_DIR:PATH=$prefix/" "$work/CMakeCache.txt" ||
    fail "find_package took $(grep '^Brindle_DIR' "$work/CMakeCache.txt"), not the package under $prefix"
  cmake --build "$work" >"$work.log" 2>&1 || fail "the example does not build against $prefix: $(cat "$work.log")"
  # shellcheck disable=SC2086 # the emulator's command splits into words
  (cd "$work" && $client_emulator ./walk_structure) >"$work/walk.out" || fail "the example failed: $(cat "$work/walk.out")"
  grep -qx '10 items' "$work/walk.out" || fail "the example printed: $(cat "$work/walk.out")"
  # shellcheck disable=SC2086
  (cd "$work" && $client_emulator ./remove_item) >"$work/remove.out" || fail "the checked removal failed: $(cat "$work/remove.out")"
  grep -q ': the structure is sound$' "$work/remove.out" || fail "the checked removal printed: $(cat "$work/remove.out")"
  # shellcheck disable=SC2086
  (cd "$work" && $client_emulator ./shrink_failure) >"$work/shrink.out" || fail "the kept failure failed: $(cat "$work/shrink.out")"
  grep -q '^the smallest failing structure: 2 items: "\(.\)[^ ]* \(.\)[^"]*" "\1[^ ]* \2[^"]*"$' "$work/shrink.out" ||
    fail "the kept failure printed: $(cat "$work/shrink.out")"
}

# check_pkg_config_client PCDIR VERSION WORK: the example's source built in
# WORK with the flags of PCDIR/brindle.pc, which must give VERSION, and run
# next to the list its colorsfile names.
check_pkg_config_client() {
  local pcdir=$1 version=$2 work=$3 found colors_file
  found=$(PKG_CONFIG_PATH=$pcdir pkg-config --modversion brindle) || fail "pkg-config finds no brindle.pc in $pcdir"
  [ "$found" = "$version" ] || fail "brindle.pc gives version $found, not $version"
  mkdir -p "$work"
  colors_file=$(PKG_CONFIG_PATH=$pcdir pkg-config --variable=colorsfile brindle)
  cp "$colors_file" "$work/" || fail "brindle.pc's colorsfile \"$colors_file\" cannot be copied"
  # shellcheck disable=SC2046 # the flags are meant to split into words
  c++ -std=c++17 -Wall -Wextra -Werror examples/walk_structure.cpp -o "$work/pc_client" \
    $(PKG_CONFIG_PATH=$pcdir pkg-config --cflags --libs brindle) \
    -Wl,-rpath,"$(PKG_CONFIG_PATH=$pcdir pkg-config --variable=libdir brindle)" ||
    fail "the example does not build with the flags from $pcdir/brindle.pc"
  (cd "$work" && ./pc_client) >"$work/pc.out" || fail "the pkg-config client failed: $(cat "$work/pc.out")"
  grep -qx '10 items' "$work/pc.out" || fail "the pkg-config client printed: $(cat "$work/pc.out")"
}

# check_viewer_fallback VIEWER LIST WORK: the viewer, run in the empty
# directory WORK, takes the installed list LIST, says so and leaves nothing.
check_viewer_fallback() {
  local viewer=$1 list=$2 work=$3
  mkdir -p "$work"
  # shellcheck disable=SC2086
  (cd "$work" && $client_emulator "$viewer" struct 1 3 12) >"$work.out" 2>"$work.err" ||
    fail "$viewer without a Colors.txt failed: $(cat "$work.out" "$work.err")"
  grep -q '^Structure 1 of 12 Item3 ' "$work.out" || fail "$viewer printed: $(head -3 "$work.out")"
  grep -qF "using the installed list \"$list\"" "$work.err" || fail "$viewer said: $(cat "$work.err")"
  [ -z "$(ls -A "$work")" ] || fail "$viewer left $(ls -A "$work") behind"
}

# check_c_client PCDIR WORK: tests/c/c_client.c built as C99 (-pedantic,
# every warning an error) with the flags of PCDIR/brindle-c.pc, run in WORK
# next to the list brindle.pc names; then, where valgrind is there, under
# memcheck with full leak checking, and built with AddressSanitizer, which
# catches a release by the wrong form: nothing may be reported.
check_c_client() {
  local pcdir=$1 work=$2 flags libdir colors_file
  mkdir -p "$work"
  flags=$(PKG_CONFIG_PATH=$pcdir pkg-config --cflags --libs brindle-c) || fail "pkg-config finds no brindle-c.pc in $pcdir"
  libdir=$(PKG_CONFIG_PATH=$pcdir pkg-config --variable=libdir brindle)
  colors_file=$(PKG_CONFIG_PATH=$pcdir pkg-config --variable=colorsfile brindle)
  cp "$colors_file" "$work/" || fail "brindle.pc's colorsfile \"$colors_file\" cannot be copied"
  # shellcheck disable=SC2086 # the flags are meant to split into words
  cc -std=c99 -pedantic -Wall -Wextra -Werror -g tests/c/c_client.c -o "$work/c_client" $flags -Wl,-rpath,"$libdir" ||
    fail "the C client does not build with the flags from $pcdir/brindle-c.pc"
  (cd "$work" && ./c_client) >"$work/c.out" || fail "the C client failed: $(cat "$work/c.out")"
  grep -q '^C client: released and checked' "$work/c.out" || fail "the C client printed: $(cat "$work/c.out")"
  if command -v valgrind >/dev/null 2>&1; then
    (cd "$work" && valgrind -q --leak-check=full --show-leak-kinds=all --errors-for-leak-kinds=all \
      --error-exitcode=99 ./c_client) >"$work/c-memcheck.out" 2>&1 ||
      fail "the C client under valgrind: $(cat "$work/c-memcheck.out")"
  fi
  # shellcheck disable=SC2086
  cc -std=c99 -pedantic -Wall -Wextra -Werror -g -fsanitize=address -fno-omit-frame-pointer tests/c/c_client.c \
    -o "$work/c_client_asan" $flags -Wl,-rpath,"$libdir" || fail "the C client does not build with AddressSanitizer"
  (cd "$work" && ASAN_OPTIONS=detect_leaks=1:alloc_dealloc_mismatch=1 ./c_client_asan) >"$work/c-asan.out" 2>&1 ||
    fail "the C client under AddressSanitizer: $(cat "$work/c-asan.out")"
}

# check_c_cmake_client PREFIX WORK: the C client as a C project of its own
# (tests/c/project), found with find_package(Brindle) and linked with
# Brindle::c, built in WORK and run there.
check_c_cmake_client() {
  local prefix=$1 work=$2
  cmake -S tests/c/project -B "$work" -G Ninja -DCMAKE_PREFIX_PATH="$prefix" >"$work.log" 2>&1 ||
    fail "the C project does not configure against $prefix: $(cat "$work.log")"
  cmake --build "$work" >"$work.log" 2>&1 || fail "the C project does not build against $prefix: $(cat "$work.log")"
  cp data/Colors.txt "$work/"
  (cd "$work" && ./c_client) >"$work/c.out" || fail "the C project's client failed: $(cat "$work/c.out")"
}

# check_debugger_views CLIENT GDB_LOAD LLDB_SCRIPT: gdb and lldb, where they
# are installed, stop the C client CLIENT where it releases its first
# structure and show it with the installed views: gdb loading them from
# GDB_LOAD (the directory it may auto-load from, or the script to source),
# lldb by importing LLDB_SCRIPT.
check_debugger_views() {
  local client=$1 gdb_load=$2 lldb_script=$3 debugger load status
  [ "$(uname -m)" = x86_64 ] || return 0
  for debugger in gdb lldb; do
    load=$gdb_load
    [ "$debugger" = lldb ] && load=$lldb_script
    status=0
    python3 -B tests/debugger/debugger_check.py --client "$debugger" "$client" "$load" >"$client.$debugger.out" ||
      status=$?
    case $status in
      0) ;;
      77) echo "$debugger is missing: its installed views are not tried" ;;
      *) fail "$(cat "$client.$debugger.out")" ;;
    esac
  done
}

# check_debug_symbols CLIENT VERSION VIEWS_DIR [DEBUG_DIR]: gdb and lldb,
# where they are installed, stopped in the C client CLIENT built against a
# stripped library, know every record, node and table (as the packaged views
# in VIEWS_DIR name them) from the library's debug file and place its code
# under /usr/src/brindle-VERSION: found by build ID in DEBUG_DIR, or through
# the debug link beside the library without one.
check_debug_symbols() {
  local client=$1 version=$2 views=$3 debug_dir=${4:-} debugger status
  [ "$(uname -m)" = x86_64 ] || return 0
  for debugger in gdb lldb; do
    status=0
    python3 -B tests/debugger/symbols_check.py "$debugger" "$client" "$version" "$views" $debug_dir \
      >"$client.$debugger-symbols.out" || status=$?
    case $status in
      0) ;;
      77) echo "$debugger is missing: the debug file is not tried in it" ;;
      *) fail "$(cat "$client.$debugger-symbols.out")" ;;
    esac
  done
}
