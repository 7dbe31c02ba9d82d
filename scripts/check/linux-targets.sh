#!/usr/bin/env bash
# The library, the viewer and the tests on two more Linux targets, each with
# GoogleTest built for it from Debian's source (package googletest):
# - 32-bit x86 (preset linux-i686): built here with gcc -m32 and run here,
#   the whole suite;
# - 64-bit Arm (preset linux-arm64): cross-built with Debian's cross
#   compiler and run under QEMU's user-mode emulator, where the debugger
#   tests report themselves skipped and the every-second zone test converts
#   a sample; then the Linux archive for arm64 (preset package-linux-arm64),
#   unpacked, moved elsewhere and used there by its viewer and by the
#   example cross-built against it, and made again from a copy of the source
#   in another folder: the same bytes.
# As root it installs what a target needs when missing. A target whose
# packages cannot be had is left out with the reason, and the stage then
# reports itself skipped (once the other target has passed).
set -eu
cd "$(dirname "$0")/../.."
. scripts/lib.sh
. scripts/clients.sh

fail() {
  echo "linux-targets: $*"
  exit 1
}
left_out=()

# all_installed PACKAGE...: whether dpkg has every one of them installed.
all_installed() {
  local package
  for package; do
    [ "$(dpkg-query -W -f='${db:Status-Abbrev}' "$package" 2>/dev/null)" = "ii " ] || return 1
  done
}

ensure_installed "[ -f /usr/src/googletest/CMakeLists.txt ]" googletest ||
  { echo "skipped: GoogleTest's source (package googletest) is missing and cannot be installed"; exit "$SKIP"; }
ensure_packages python3 python3 || echo "python3 missing: the viewer checks report themselves skipped"
ensure_zic
ensure_packages file file || fail "file (package file), which tells the archive's binaries apart, cannot be installed"
ensure_packages gdb gdb || echo "gdb missing: the 32-bit debugger views' gdb test reports itself skipped"
ensure_packages lldb lldb || echo "lldb missing: the 32-bit debugger views' lldb test reports itself skipped"

echo "32-bit x86 Linux"
gcc_major=$(g++ -dumpversion | cut -d. -f1)
i686_packages=(libc6-dev-i386 "lib32stdc++-$gcc_major-dev" "lib32gcc-$gcc_major-dev")
if ensure_installed "all_installed ${i686_packages[*]}" "${i686_packages[@]}"; then
  test_preset linux-i686 ide
else
  left_out+=("32-bit x86: ${i686_packages[*]} cannot be installed")
fi

echo "64-bit Arm Linux, under QEMU"
if ensure_packages aarch64-linux-gnu-g++ g++-aarch64-linux-gnu &&
  ensure_packages qemu-aarch64-static qemu-user-static; then
  test_preset linux-arm64

  echo "64-bit Arm Linux: the archive, unpacked, moved elsewhere and used there"
  work=$(mktemp -d)
  trap 'rm -rf "$work"' EXIT
  export_source_date
  configure_and_build package-linux-arm64 >"$work/build.log" 2>&1 || fail "building package-linux-arm64 failed: $(cat "$work/build.log")"
  rm -rf build/package-linux-arm64/packages
  (umask "$package_umask" && cpack --preset package-linux-arm64) >"$work/cpack.log" 2>&1 || fail "cpack failed: $(cat "$work/cpack.log")"
  top=brindle-$(package_version build/package-linux-arm64)-linux-aarch64
  archive=build/package-linux-arm64/packages/$top.tar.gz
  tar -tzf "$archive" | grep -v "^$top/" >"$work/stray" && fail "$archive holds more than $top/: $(cat "$work/stray")"
  mkdir "$work/unpacked" "$work/moved"
  tar -xzf "$archive" -C "$work/unpacked"
  mv "$work/unpacked/$top" "$work/moved/"
  tree=$work/moved/$top
  for binary in "$tree/bin/brindle" "$tree/lib/libbrindle.so.$(project_version build/package-linux-arm64)"; do
    file -L "$binary" | grep -q 'ARM aarch64.*, stripped' || fail "${binary#"$tree/"} is not a stripped arm64 binary"
  done
  [ -f "$tree/share/man/man1/brindle.1.gz" ] || fail "the archive has no manual page"
  client_toolchain=$PWD/cmake/toolchains/aarch64-linux-gnu.cmake
  client_emulator="qemu-aarch64-static -L /usr/aarch64-linux-gnu"
  check_viewer_fallback "$tree/bin/brindle" "$tree/share/brindle/Colors.txt" "$work/viewer"
  check_cmake_client "$tree" "$work/example"
  check_packages_reproduced "$work" package-linux-arm64 || fail "the arm64 archive is not reproducible"
else
  left_out+=("64-bit Arm: g++-aarch64-linux-gnu and qemu-user-static cannot be installed")
fi

if [ ${#left_out[@]} -gt 0 ]; then
  printf 'skipped: %s\n' "${left_out[@]}"
  exit "$SKIP"
fi
