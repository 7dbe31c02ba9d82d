#!/usr/bin/env bash
# brindle.dll for 32-bit x86 Windows: cross-built with MinGW-w64, its export
# table checked, and the Windows client programs run under Wine in a
# throw-away prefix. Installs MinGW-w64 and Wine when they are missing and
# this runs as root; otherwise the stage is skipped with the reason.
set -eu
cd "$(dirname "$0")/../.."
. scripts/lib.sh

skip() {
  echo "skipped: $*"
  exit "$SKIP"
}

# The 32-bit Wine loader comes with the wine32:i386 package; the wine command
# alone (package wine) cannot run the 32-bit programs without it.
wine32_loader=/usr/lib/wine/wine
have_wine32() { command -v wine >/dev/null 2>&1 && [ -x "$wine32_loader" ]; }

can_install() { [ "$(id -u)" = 0 ] && command -v apt-get >/dev/null 2>&1; }

if ! command -v i686-w64-mingw32-g++-win32 >/dev/null 2>&1; then
  can_install || skip "MinGW-w64 (g++-mingw-w64-i686) is missing; installing it needs root and apt-get"
  ensure_packages i686-w64-mingw32-g++-win32 g++-mingw-w64-i686 binutils-mingw-w64-i686 ||
    { echo "installing MinGW-w64 failed"; exit 1; }
fi

# LLVM 14 makes brindle.lib (llvm-dlltool) and builds the MSVC-ABI clients
# (clang, lld-link; and for the CMake project on the package clang-cl with
# llvm-lib, llvm-rc and llvm-mt, which come with llvm-dlltool).
llvm_tools="clang-14:clang-14 clang-cl-14:clang-tools-14 lld-link-14:lld-14 llvm-dlltool-14:llvm-14"
for tool in $llvm_tools; do
  command -v "${tool%%:*}" >/dev/null 2>&1 && continue
  can_install || skip "${tool%%:*} (package ${tool#*:}) is missing; installing it needs root and apt-get"
  ensure_packages "${tool%%:*}" "${tool#*:}" || { echo "installing ${tool#*:} failed"; exit 1; }
done

if ! have_wine32; then
  can_install || skip "Wine (wine, wine32:i386) is missing; installing it needs root and apt-get"
  if ! dpkg --print-foreign-architectures | grep -qx i386; then
    dpkg --add-architecture i386
    unset BRINDLE_APT_UPDATED # the package lists must now include i386
  fi
  ensure_packages "$wine32_loader" wine wine32:i386 || { echo "installing Wine failed"; exit 1; }
  have_wine32 || { echo "Wine is still missing after installing it"; exit 1; }
fi

configure_and_build windows-x86

# A prefix of its own for this run, and Wine's server socket beside it (Wine
# puts that under TMPDIR); no display, no debug output, and neither the
# .NET/HTML installers nor the desktop menu builder.
wine_run="$(mktemp -d "${TMPDIR:-/tmp}/brindle-wine.XXXXXX")"
mkdir "$wine_run/prefix" "$wine_run/tmp"
export WINEPREFIX="$wine_run/prefix" TMPDIR="$wine_run/tmp"
export WINEARCH=win32 WINEDEBUG=-all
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
# test's output pipe open after it ended.
wineserver -p </dev/null >/dev/null 2>&1 || { echo "cannot start the Wine server"; exit 1; }
wineboot -i </dev/null >/dev/null 2>&1 || { echo "cannot set up the Wine prefix"; exit 1; }

# The test preset would point Wine at a prefix in the build folder; this run
# keeps its own throw-away one, so it takes the preset's settings by hand.
ctest --test-dir build/windows-x86 --output-on-failure --no-tests=error -j "$(jobs)"
