#!/usr/bin/env bash
# The Linux packages of a release, made and used as their users would:
# - the four Debian packages (preset package-deb): what each holds, its
#   control data and lintian (no error or warning may remain); then unpacked into a
#   scratch root, never the machine's /usr, and used there by the example
#   built with find_package and with pkg-config and by the unpacked viewer;
#   the debug symbols found by build ID by gdb and lldb;
# - the archive (preset package-linux), unpacked and moved elsewhere, and
#   used the same way, its viewer finding its library by itself; its manual
#   is the repository's, and its links lead to what the archive holds; its
#   library is the Debian package's, and so is its debug file, which gdb
#   and lldb find beside it;
# - both made again from a copy of the source in another folder, with the
#   commit's date as SOURCE_DATE_EPOCH: every file the same, byte for byte;
# - the versions scripts/release.sh's edits give a copy of the tree.
# Both also by the C client of libbrindle-c (through pkg-config and
# find_package, under valgrind and AddressSanitizer) and, where gdb and lldb
# are installed, by the debugger views they ship.
# As root it installs what it needs when missing (dpkg-dev, file, lintian,
# pkgconf, python3; valgrind, gdb and lldb where it can); otherwise the stage
# is skipped with the reason.
set -eu
cd "$(dirname "$0")/../.."
. scripts/lib.sh
. scripts/clients.sh

skip() {
  echo "skipped: $*"
  exit "$SKIP"
}
fail() {
  echo "package: $*"
  exit 1
}

# dpkg-shlibdeps and dpkg-architecture come with dpkg-dev, file tells cpack
# which files are binaries.
# python3 checks the links of the archive's manual.
for tool in dpkg-shlibdeps:dpkg-dev dpkg-architecture:dpkg-dev file:file lintian:lintian pkg-config:pkgconf python3:python3; do
  command -v "${tool%%:*}" >/dev/null 2>&1 && continue
  if [ "$(id -u)" != 0 ] || ! command -v apt-get >/dev/null 2>&1; then
    skip "${tool%%:*} (package ${tool#*:}) is missing; installing it needs root and apt-get"
  fi
  ensure_packages "${tool%%:*}" "${tool#*:}" || fail "installing ${tool#*:} failed"
done
# Optional: without them the C client is not run under memcheck and the
# debugger views are not tried.
ensure_packages valgrind valgrind || echo "valgrind missing: the C client is not run under memcheck"
ensure_packages gdb gdb || echo "gdb missing: its packaged views are not tried"
ensure_packages lldb lldb || echo "lldb missing: its packaged views are not tried"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# The packages' file dates: the commit's, for every build of it.
export_source_date

# make_packages PRESET: builds the preset and makes its packages afresh.
make_packages() {
  configure_and_build "$1" >"$work/$1.log" 2>&1 || fail "building $1 failed: $(cat "$work/$1.log")"
  rm -rf "build/$1/packages"
  (umask "$package_umask" && cpack --preset "$1") >"$work/$1.log" 2>&1 || fail "cpack --preset $1 failed: $(cat "$work/$1.log")"
}
make_packages package-deb
make_packages package-linux

version=$(package_version build/package-deb)
library_version=$(project_version build/package-deb)
major=${version%%.*}
arch=$(dpkg-architecture -qDEB_HOST_ARCH)
multiarch=$(dpkg-architecture -qDEB_HOST_MULTIARCH)
libdir=usr/lib/$multiarch
runtime=libbrindle$major
dbgsym=$runtime-dbgsym
# The packaged library's build ID: the name of its debug file.
build_id=$(readelf -n "build/package-deb/bin/libbrindle.so.$library_version" | sed -n 's/^ *Build ID: //p')
[ -n "$build_id" ] || fail "the library has no build ID"
# check_man_page PAGE VIEWER: the page renders without a warning and
# shows the viewer's own usage lines as its synopsis.
check_man_page() {
  MANWIDTH=80 man --warnings -l "$1" 2>"$work/man-warnings" >"$work/man-page" || fail "man cannot show $1"
  [ ! -s "$work/man-warnings" ] || fail "man warns about $1: $(cat "$work/man-warnings")"
  local usage line
  usage=$("$2" --help | sed -n '1,/^$/p' | sed -e 's/^usage: //' -e 's/^ *//' -e '/^$/d')
  while IFS= read -r line; do
    grep -qxF "       $line" "$work/man-page" || fail "$1 lacks the usage line \"$line\""
  done <<<"$usage"
}
deb_of() { echo "build/package-deb/packages/${1}_${version}_${arch}.deb"; }

echo "Debian packages: what each holds"
headers=$(cd include && find . -type f | sed 's|^\./|usr/include/|')
c_headers=$(cd src/c/include && find . -type f | sed 's|^\./|usr/include/|')
debugger_views=$( (cd tools/debugger && ls ./*.py; echo ./brindle_tables.py) | sed 's|^\./|usr/share/brindle/debugger/|')
docs() { printf 'usr/share/doc/%s/changelog.gz\nusr/share/doc/%s/copyright\n' "$1" "$1"; }
expected_runtime="$libdir/libbrindle.so.$library_version
$libdir/libbrindle.so.$major
usr/share/lintian/overrides/$runtime
$(docs "$runtime")"
expected_dev="$headers
$c_headers
$debugger_views
usr/share/gdb/auto-load/$libdir/libbrindle.so.$library_version-gdb.py
$libdir/libbrindle.so
$libdir/libbrindle-c.a
$libdir/pkgconfig/brindle-c.pc
$libdir/cmake/Brindle/BrindleC.cmake
$libdir/cmake/Brindle/BrindleConfig.cmake
$libdir/cmake/Brindle/BrindleConfigVersion.cmake
$libdir/cmake/Brindle/BrindleTargets.cmake
$libdir/cmake/Brindle/BrindleTargets-relwithdebinfo.cmake
$libdir/pkgconfig/brindle.pc
$(docs libbrindle-dev)"
expected_viewer="usr/bin/brindle
usr/share/brindle/Colors.txt
usr/share/man/man1/brindle.1.gz
$(docs brindle)"
expected_dbgsym="usr/lib/debug/.build-id/${build_id:0:2}/${build_id:2}.debug
$(docs "$dbgsym")"
packages=("$runtime" libbrindle-dev brindle "$dbgsym")
for package in "${packages[@]}"; do
  case $package in
    "$runtime") expected=$expected_runtime ;;
    libbrindle-dev) expected=$expected_dev ;;
    brindle) expected=$expected_viewer ;;
    "$dbgsym") expected=$expected_dbgsym ;;
  esac
  # Files and links, without the directories.
  dpkg-deb --fsys-tarfile "$(deb_of "$package")" | tar -t | grep -v '/$' | sed 's|^\./||' | sort >"$work/has"
  sort <<<"$expected" >"$work/expected"
  diff -u "$work/expected" "$work/has" >"$work/diff" || fail "$package does not hold what it should: $(cat "$work/diff")"
done

echo "Debian packages: control data"
field() { dpkg-deb --field "$(deb_of "$1")" "$2"; }
control_file() { dpkg-deb --ctrl-tarfile "$(deb_of "$1")" | tar -xO "./$2"; }
for package in "${packages[@]}"; do
  [ "$(field "$package" Version)" = "$version" ] || fail "$package has version $(field "$package" Version)"
  [ "$(field "$package" Source)" = brindle ] || fail "$package comes from source \"$(field "$package" Source)\""
done
# Dependencies of the binaries, as dpkg-shlibdeps found them.
for package in "$runtime" brindle; do
  field "$package" Depends | grep -q 'libc6 (>= ' || fail "$package depends on \"$(field "$package" Depends)\""
done
for package in libbrindle-dev brindle "$dbgsym"; do
  field "$package" Depends | grep -qF "$runtime (= $version)" ||
    fail "$package does not depend on $runtime $version: \"$(field "$package" Depends)\""
done
[ "$(control_file "$runtime" shlibs)" = "libbrindle $major $runtime (>= $version)" ] ||
  fail "$runtime's shlibs file is \"$(control_file "$runtime" shlibs)\""
[ "$(control_file "$runtime" triggers)" = "activate-noawait ldconfig" ] ||
  fail "$runtime's triggers file is \"$(control_file "$runtime" triggers)\""
[ "$(field "$dbgsym" Section)" = debug ] || fail "$dbgsym is in section \"$(field "$dbgsym" Section)\""

echo "Debian packages: lintian"
status=0
# lintian leaves a scratch file of its own in TMPDIR: keep it in ours.
mkdir -p "$work/lintian-tmp"
TMPDIR="$work/lintian-tmp" lintian --fail-on error --display-level '>=warning' --show-overrides \
  "$(deb_of "$runtime")" "$(deb_of libbrindle-dev)" "$(deb_of brindle)" "$(deb_of "$dbgsym")" >"$work/lintian.out" 2>&1 ||
  status=$?
grep -v '^running with root privileges' "$work/lintian.out" || true
[ "$status" = 0 ] || fail "lintian found errors (status $status)"
# A warning fails too, unless overridden with its reason (shown as O:): a
# release's packages have none. The Debian changelog's lines, made from
# CHANGELOG.md's, are the likeliest to bring one.
grep -q '^W: ' "$work/lintian.out" && fail "lintian warns about the packages"

echo "Debian packages: unpacked into a scratch root and used there"
root=$work/root
for deb in "$(deb_of "$runtime")" "$(deb_of libbrindle-dev)"; do dpkg-deb -x "$deb" "$root"; done
# Without the package brindle the CMake package is found all the same; it
# has no default list to name.
cmake -S examples -B "$work/dev-only" -G Ninja -DCMAKE_PREFIX_PATH="$root/usr" >"$work/dev-only.log" 2>&1 ||
  fail "find_package fails without the package brindle: $(cat "$work/dev-only.log")"
grep -q 'The default Colors.txt is not installed' "$work/dev-only.log" ||
  fail "without the package brindle the example said: $(cat "$work/dev-only.log")"
dpkg-deb -x "$(deb_of brindle)" "$root"
dpkg-deb -x "$(deb_of "$dbgsym")" "$root"
# Every package carries the licence, line for line, and its changelog.
sed -n '/^Copyright (c)/,$p' LICENSE | tail -n +2 | grep -v '^$' | sed 's/^/ /' >"$work/licence-lines"
for package in "${packages[@]}"; do
  doc=$root/usr/share/doc/$package
  grep -vxF -f "$doc/copyright" "$work/licence-lines" >"$work/missing" &&
    fail "$package's copyright lacks these lines of LICENSE: $(cat "$work/missing")"
  gzip -dc "$doc/changelog.gz" >"$work/changelog"
  [ "$(dpkg-parsechangelog -l "$work/changelog" -S Version)" = "$version" ] ||
    fail "$package's changelog does not start with version $version"
done
# Stripped, and hardened as Debian builds: relocations resolved at load and
# then read-only, the C library's checked memcpy called.
for binary in "$root/usr/bin/brindle" "$root/$libdir/libbrindle.so.$library_version"; do
  file -L "$binary" | grep -q ', stripped' || fail "${binary#"$root"} is not stripped"
  readelf -d "$binary" | grep -q '(FLAGS).*BIND_NOW' || fail "${binary#"$root"} is not linked with -z now"
  readelf -lW "$binary" | grep -q GNU_RELRO || fail "${binary#"$root"} has no read-only relocations"
  nm -D "$binary" | grep -q ' U __memcpy_chk' || fail "${binary#"$root"} calls no checked memcpy"
done
objdump -h "$root/$libdir/libbrindle-c.a" | grep -E '\.debug_|\.comment' >"$work/sections" &&
  fail "libbrindle-c.a is not stripped: $(sort -u "$work/sections" | head -3)"
readelf -d "$root/usr/bin/brindle" | grep -qE '\((RPATH|RUNPATH)\)' && fail "the viewer in /usr/bin has a library path of its own"
check_cmake_client "$root/usr" "$work/deb-example"
# The .pc files name /usr plainly: pkg-config leaves out -I/usr/include and
# prints no path made of "..". In the scratch root pkg-config finds them
# through its sysroot, as for any staged system.
flags=$(PKG_CONFIG_PATH=$root/$libdir/pkgconfig pkg-config --cflags --libs brindle-c)
[ "${flags% }" = "-lbrindle-c -lstdc++ -lbrindle" ] || fail "brindle-c.pc and brindle.pc give \"$flags\""
PKG_CONFIG_SYSROOT_DIR=$root check_pkg_config_client "$root/$libdir/pkgconfig" "$version" "$work/deb-pc"
PKG_CONFIG_SYSROOT_DIR=$root check_c_client "$root/$libdir/pkgconfig" "$work/deb-c"
check_c_cmake_client "$root/usr" "$work/deb-c-project"
# gdb finds the script by itself only under the real /usr: here it is sourced.
check_debugger_views "$work/deb-c/c_client" "$root/usr/share/gdb/auto-load/$libdir/libbrindle.so.$library_version-gdb.py" \
  "$root/usr/share/brindle/debugger/brindle_lldb.py"
readelf --string-dump=.gnu_debuglink "$root/$libdir/libbrindle.so.$library_version" | grep -qF "libbrindle.so.$library_version.debug" ||
  fail "the packaged library has no debug link"
check_debug_symbols "$work/deb-c/c_client" "$library_version" "$root/usr/share/brindle/debugger" "$root/usr/lib/debug"
(
  export LD_LIBRARY_PATH=$root/$libdir
  check_man_page "$root/usr/share/man/man1/brindle.1.gz" "$root/usr/bin/brindle"
  check_viewer_fallback "$root/usr/bin/brindle" "$root/usr/share/brindle/Colors.txt" "$work/deb-viewer"
)

echo "Linux archive: unpacked, moved elsewhere and used there"
archive=build/package-linux/packages/brindle-$version-linux-$(uname -m).tar.gz
tar --numeric-owner -tvzf "$archive" | grep -v ' 0/0 ' >"$work/owners" && fail "$archive holds files not owned by root: $(head -3 "$work/owners")"
# Sorted by name within each folder, a folder's members right after it.
tar -tzf "$archive" | tr / '\001' | LC_ALL=C sort -c 2>"$work/order" ||
  fail "$archive's members are not sorted: $(tr '\001' / <"$work/order")"
top=brindle-$version-linux-$(uname -m)
tar -tzf "$archive" | grep -v "^$top/" >"$work/stray" && fail "$archive holds more than $top/: $(cat "$work/stray")"
mkdir "$work/unpacked" "$work/moved"
tar -xzf "$archive" -C "$work/unpacked"
mv "$work/unpacked/$top" "$work/moved/"
tree=$work/moved/$top
for file in LICENSE README.md CHANGELOG.md docs/*.md docs/*.svg; do
  cmp -s "$file" "$tree/$file" || fail "the archive's $file is not the repository's"
done
[ "$(cd "$tree/docs" && ls)" = "$(cd docs && ls ./*.md ./*.svg | sed 's|^\./||')" ] ||
  fail "the archive's docs/ holds other files than the manual's pages and picture: $(cd "$tree/docs" && ls)"
python3 -B tests/tools/manual_links_check.py --links-only "$tree" >"$work/links" ||
  fail "links of the archive's manual lead nowhere: $(cat "$work/links")"
for dir in bin include lib share; do
  [ -d "$tree/$dir" ] || fail "the archive has no $dir/"
done
check_man_page "$tree/share/man/man1/brindle.1.gz" "$tree/bin/brindle"
file -L "$tree/bin/brindle" | grep -q ', stripped' || fail "the archive's viewer is not stripped"
readelf -d "$tree/bin/brindle" | grep -qF "[\$ORIGIN/../lib]" || fail "the archive's viewer does not find lib/ from its place"
check_cmake_client "$tree" "$work/tgz-example"
check_pkg_config_client "$tree/lib/pkgconfig" "$version" "$work/tgz-pc"
check_c_client "$tree/lib/pkgconfig" "$work/tgz-c"
check_c_cmake_client "$tree" "$work/tgz-c-project"
check_debugger_views "$work/tgz-c/c_client" "$tree/lib" "$tree/share/brindle/debugger/brindle_lldb.py"
# The archive's library is the Debian package's, built alike, and carries
# the same debug file, beside it, where its debug link leads.
cmp -s "$tree/lib/libbrindle.so.$library_version" "$root/$libdir/libbrindle.so.$library_version" ||
  fail "the archive's library is not the Debian package's"
cmp -s "$tree/lib/.debug/libbrindle.so.$library_version.debug" "$root/usr/lib/debug/.build-id/${build_id:0:2}/${build_id:2}.debug" ||
  fail "the archive's debug file is not the Debian package's"
check_debug_symbols "$work/tgz-c/c_client" "$library_version" "$tree/share/brindle/debugger"
(
  unset LD_LIBRARY_PATH
  check_viewer_fallback "$tree/bin/brindle" "$tree/share/brindle/Colors.txt" "$work/tgz-viewer"
)
echo "versions: the release's edits and the next pre-release's, on a copy of the tree"
bash tests/release/release_steps_check.sh "$work" || fail "the release's edits do not give the versions they should"

echo "packages: made again from a copy of the source in another folder"
check_packages_reproduced "$work" package-deb package-linux || fail "the packages are not reproducible"
echo "package: passed"
