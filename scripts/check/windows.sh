#!/usr/bin/env bash
# brindle.dll for 32-bit x86 Windows and for x64: both cross-built by Clang
# and lld for MinGW-w64 at the same time, their export tables checked, and the Windows
# client programs of both run under Wine in one throw-away 64-bit prefix,
# which runs 32-bit programs beside 64-bit ones as 64-bit Windows does.
# Installs MinGW-w64, LLVM 14 and Wine when they are missing and this runs
# as root; otherwise the stage is skipped with the reason.
set -eu
cd "$(dirname "$0")/../.."
. scripts/lib.sh

presets=(windows-x86 windows-x64)

skip() {
  echo "skipped: $*"
  exit "$SKIP"
}

can_install() { [ "$(id -u)" = 0 ] && command -v apt-get >/dev/null 2>&1; }

# need COMMAND PACKAGE...: installs the packages unless COMMAND is on the PATH.
need() {
  local command=$1
  shift
  command -v "$command" >/dev/null 2>&1 && return 0
  can_install || skip "$command (package $*) is missing; installing it needs root and apt-get"
  ensure_packages "$command" "$@" || { echo "installing $* failed"; exit 1; }
}

# MinGW-w64 for each target (its headers, libraries and GCC, whose C++
# runtime the DLL links and which builds the MinGW-w64 project on the zip);
# LLVM 14 builds the DLL (clang, lld, llvm-ar, llvm-strip), reads its PDB
# (llvm-pdbutil), makes brindle.lib (llvm-dlltool) and builds the MSVC-ABI
# clients (lld-link; and for the CMake project on the package clang-cl with
# llvm-lib, llvm-rc and llvm-mt, which come with llvm-dlltool).
need i686-w64-mingw32-g++-win32 g++-mingw-w64-i686 binutils-mingw-w64-i686
need x86_64-w64-mingw32-g++-win32 g++-mingw-w64-x86-64 binutils-mingw-w64-x86-64
need clang-14 clang-14
need clang-cl-14 clang-tools-14
need lld-link-14 lld-14
need llvm-dlltool-14 llvm-14
# python3 checks the zips' property sheet, debugger view, symbols and
# manual; without it those tests report themselves skipped. Mono's xbuild
# builds a project with the property sheet; without it that test is left out.
ensure_packages python3 python3 || echo "python3 missing: the zips' Visual Studio files are not checked"
ensure_packages xbuild mono-xbuild || echo "xbuild missing: the property sheet is not built by MSBuild"

# Wine's two loaders: the 32-bit one comes with the wine32:i386 package, the
# 64-bit one with wine64; the wine command (package wine) needs one of them
# and so may have come without the other.
wine32_loader=/usr/lib/wine/wine
wine64_loader=/usr/lib/wine/wine64
have_wine() { command -v wine >/dev/null 2>&1 && [ -x "$wine32_loader" ] && [ -x "$wine64_loader" ]; }

if ! have_wine; then
  can_install || skip "Wine (wine, wine32:i386, wine64) is missing; installing it needs root and apt-get"
  if ! dpkg --print-foreign-architectures | grep -qx i386; then
    dpkg --add-architecture i386
    unset BRINDLE_APT_UPDATED # the package lists must now include i386
  fi
  ensure_installed have_wine wine wine32:i386 wine64 || { echo "installing Wine failed"; exit 1; }
fi

# A prefix of its own for this run, and Wine's server socket beside it (Wine
# puts that under TMPDIR); no display, no debug output, and neither the
# .NET/HTML installers nor the desktop menu builder.
wine_run="$(mktemp -d "${TMPDIR:-/tmp}/brindle-wine.XXXXXX")"
mkdir "$wine_run/prefix" "$wine_run/tmp"
export WINEPREFIX="$wine_run/prefix" TMPDIR="$wine_run/tmp"
export WINEARCH=win64 WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
unset DISPLAY WAYLAND_DISPLAY

stop_wine() {
  wineserver -k >/dev/null 2>&1 || true
  wineserver -w >/dev/null 2>&1 || true
  rm -rf "$wine_run"
}
trap stop_wine EXIT

# One server for the whole run, started with its output detached: otherwise
# the first test's server and the prefix's helper processes would keep that
# test's output pipe open after it ended. The prefix is set up while the
# two builds run.
wineserver -p </dev/null >/dev/null 2>&1 || { echo "cannot start the Wine server"; exit 1; }
wineboot -i </dev/null >/dev/null 2>&1 &
wine_setup=$!

# Both builds at once, each with its output in a log of its own, shown when
# it failed.
mkdir -p build
builds=()
for preset in "${presets[@]}"; do
  configure_and_build "$preset" >"build/$preset.log" 2>&1 &
  builds+=($!)
done
built=yes
for i in "${!presets[@]}"; do
  if wait "${builds[$i]}"; then
    echo "built ${presets[$i]}"
  else
    echo "building ${presets[$i]} FAILED:"
    cat "build/${presets[$i]}.log"
    built=no
  fi
done
[ "$built" = yes ] || exit 1

wait "$wine_setup" || { echo "cannot set up the Wine prefix"; exit 1; }

# The test presets would point Wine at a prefix in each build folder; this
# run keeps its own throw-away one, so it takes the presets' settings by hand.
status=0
for preset in "${presets[@]}"; do
  echo "testing $preset"
  ctest --test-dir "build/$preset" --output-on-failure --no-tests=error -j "$(job_count)" || status=1
done

# The zips a release ships, twice: from this tree, and from a copy of it in
# another folder whose files were written under another umask; every byte
# the same. scripts/release.sh takes the first ones, from build/windows-zips/here/.
# They are built in a folder of a fixed path under /usr/src, which takes
# root.
if [ "$(id -u)" = 0 ]; then
  . scripts/release-steps.sh
  . scripts/windows-zip.sh
  export_source_date
  zips=$PWD/build/windows-zips
  rm -rf "$zips"
  mkdir -p "$zips/here" "$zips/elsewhere" "$zips/copy"
  copy_source "$zips/copy" 027
  for preset in "${presets[@]}"; do
    make_windows_zip "$preset" "$zips/here" && (cd "$zips/copy" && make_windows_zip "$preset" "$zips/elsewhere") ||
      status=1
  done
  if same_files "$zips/here" "$zips/elsewhere"; then
    echo "$(cd "$zips/here" && echo *.zip): the same bytes when built from another folder"
  else
    status=1
  fi
  rm -rf "$zips/copy"
else
  echo "the zips are not built twice: their build folder, under /usr/src, takes root"
fi
exit "$status"
