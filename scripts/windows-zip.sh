# shellcheck shell=bash
# The Windows zips as a release ships them, built by the windows stage, which
# checks that they come out the same twice and leaves the first ones in
# build/windows-zips/here/ for scripts/release.sh. Needs scripts/lib.sh and
# scripts/release-steps.sh, and root.
#
# A zip is built from this tree's files copied to a folder of a fixed path,
# /usr/src/brindle-x.y.z, the path the debug information names anyway:
# Clang 14 writes each object's compiler command line into brindle.pdb
# (leaving it out takes Clang 15's -gno-codeview-command-line), and that
# line names the source and build folders, which no prefix map rewrites.
# Built there, the zip is the same bytes from any checkout, given the same
# SOURCE_DATE_EPOCH.

# The folder holds this mark while a zip is built in it, so that a folder of
# that name which this did not make is never removed.
windows_zip_mark=.brindle-windows-zip-build

# make_windows_zip PRESET OUT: the zip of PRESET (windows-x86 or
# windows-x64), its tests and tools left out, copied into the folder OUT.
make_windows_zip() {
  local preset=$1 out=$2 folder zips
  folder=/usr/src/brindle-$(tree_version)
  if [ -e "$folder" ] && [ ! -e "$folder/$windows_zip_mark" ]; then
    echo "$folder exists and was not made by a build of the Windows zips: move it away first"
    return 1
  fi
  rm -rf "$folder"
  mkdir -p "$folder" || return 1
  : >"$folder/$windows_zip_mark"
  copy_source "$folder" "$package_umask" || return 1
  (
    cd "$folder" &&
      umask "$package_umask" &&
      cmake --preset "$preset" -DBRINDLE_BUILD_TESTS=OFF -DBRINDLE_FIXED_SOURCE_PATHS=ON >/dev/null &&
      cmake --build --preset "$preset" -j "$(job_count)" >/dev/null &&
      cpack --config "build/$preset/CPackConfig.cmake" -B "build/$preset/packages" >/dev/null
  ) || {
    echo "building the zip of $preset in $folder failed"
    return 1
  }
  zips=("$folder/build/$preset/packages/"*.zip)
  [ "${#zips[@]}" = 1 ] && [ -f "${zips[0]}" ] || {
    echo "cpack in $folder/build/$preset made no single zip"
    return 1
  }
  cp "${zips[0]}" "$out/" && rm -rf "$folder"
}
