# Shared by the stage scripts: installing what a stage needs and skipping.

# Exit status that marks a stage as skipped.
SKIP=77

# The machine's job count, for parallel builds and test runs.
job_count() { nproc 2>/dev/null || echo 2; }

# ensure_installed CHECK PACKAGE...: installs the Debian packages unless the
# shell command CHECK already succeeds. Fails (status 1) when it may not or
# cannot.
ensure_installed() {
  local check=$1
  shift
  eval "$check" >/dev/null 2>&1 && return 0
  if [ "$(id -u)" != 0 ] || ! command -v apt-get >/dev/null 2>&1; then
    echo "cannot install $* (needs root and apt-get)"
    return 1
  fi
  if [ -z "${BRINDLE_APT_UPDATED:-}" ]; then
    apt-get update -qq >/dev/null 2>&1 || true
    export BRINDLE_APT_UPDATED=1
  fi
  echo "installing $*"
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "$@" >/dev/null 2>&1 &&
    eval "$check" >/dev/null 2>&1
}

# ensure_packages COMMAND PACKAGE...: the packages, unless COMMAND is already
# on the PATH.
ensure_packages() {
  local command=$1
  shift
  ensure_installed "command -v $command" "$@"
}

# A library's CMake package, as find_package(NAME CONFIG) sees it.
has_cmake_package() {
  local name=$1 dir
  for dir in /usr/lib/*/cmake /usr/lib/cmake /usr/local/lib/cmake /usr/local/lib/*/cmake /usr/share/cmake; do
    [ -e "$dir/$name" ] && return 0
  done
  return 1
}

# The libraries the tests and the benchmarks build against.
ensure_googletest() { ensure_installed "has_cmake_package GTest" libgtest-dev libgmock-dev; }
ensure_benchmark() { ensure_installed "has_cmake_package benchmark" libbenchmark-dev; }
# zic, which the calendar tests compile their zones with (Debian's libc-bin).
ensure_zic() {
  ensure_installed "command -v zic || [ -x /usr/sbin/zic ]" libc-bin ||
    echo "zic missing: the tests of compiled zones report themselves skipped"
}

# ensure_ide_adapters BUILD_DIR: what the IDE tests drive (Eclipse CDT's gdb
# adapter and VS Code's DAP test client), from the npm registry at the
# versions of tests/debugger/ide/package-lock.json, into BUILD_DIR/ide-adapters,
# never the source tree. Without install scripts: cdt-gdb-adapter's builds a
# serial-port module, which the tests do not use, with node-gyp and the network.
ensure_ide_adapters() {
  local dir=$1/ide-adapters lock=tests/debugger/ide/package-lock.json
  ensure_packages node nodejs && ensure_packages npm npm || return 1
  if [ -d "$dir/node_modules" ] && cmp -s "$lock" "$dir/package-lock.json"; then
    return 0
  fi
  rm -rf "$dir"
  mkdir -p "$dir"
  cp tests/debugger/ide/package.json "$lock" "$dir/"
  (cd "$dir" && npm ci --ignore-scripts --no-audit --no-fund --loglevel=error >npm.log 2>&1) ||
    { cat "$dir/npm.log"; rm -rf "$dir/node_modules"; return 1; }
}

# What the sanitizer builds run with: leaks found, and every report fatal.
export_sanitizer_options() {
  export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:strict_string_checks=1
  export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
}

# project_version BUILD_DIR: the version in project() of a configured build,
# x.y.z, which the library's file names carry (libbrindle.so.x.y.z).
project_version() {
  sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$1/CMakeCache.txt"
}

# package_version BUILD_DIR: the version the build carries in its packages,
# their names and brindle --version: x.y.z, or x.y.z~dev before x.y.z is
# released.
package_version() {
  sed -n 's/^BRINDLE_VERSION:INTERNAL=//p' "$1/CMakeCache.txt"
}

# source_date: the date the packages give their files, as seconds since
# 1970: the checked-out commit's (the newest file's outside git).
source_date() {
  git log -1 --format=%ct 2>/dev/null ||
    find . -path ./build -prune -o -type f -printf '%T@\n' | sort -n | tail -1 | cut -d. -f1
}

# export_source_date: SOURCE_DATE_EPOCH, unless it is set already, as
# source_date gives it, for every build of the packages this run makes.
export_source_date() {
  SOURCE_DATE_EPOCH=${SOURCE_DATE_EPOCH:-$(source_date)}
  export SOURCE_DATE_EPOCH
}

# configure_and_build PRESET: configures and builds a CMake preset.
configure_and_build() {
  cmake --preset "$1" >/dev/null && cmake --build --preset "$1" -j "$(job_count)"
}

# test_preset PRESET [ide]: builds PRESET and runs its tests; with ide, for a
# build whose programs run here, after installing the IDE tests' adapters.
test_preset() {
  configure_and_build "$1"
  if [ "${2:-}" = ide ]; then
    ensure_ide_adapters "build/$1" || echo "the IDE adapters are missing: their tests report themselves skipped"
  fi
  ctest --preset "$1" -j "$(job_count)"
}

# copy_source DEST UMASK: this tree's files, without the build, out and dist
# folders and git's, copied into the folder DEST, which must exist: written
# under UMASK and owned by whoever runs this.
copy_source() {
  tar -c --exclude=./build --exclude=./.git --exclude=./out --exclude=./dist . |
    (umask "$2" && tar -x --no-same-owner --no-same-permissions -C "$1")
}

# same_files HERE ELSEWHERE: fails, saying why, unless the folder ELSEWHERE
# holds the same files as the folder HERE, byte for byte, and HERE holds
# one at least. Files in their subfolders are not compared.
same_files() {
  local here=$1 elsewhere=$2 listing file
  listing=$(cd "$here" && find . -maxdepth 1 -type f | sort)
  [ -n "$listing" ] || { echo "$here holds no file"; return 1; }
  [ "$listing" = "$(cd "$elsewhere" && find . -maxdepth 1 -type f | sort)" ] || {
    echo "$elsewhere holds other files than $here: $(ls "$elsewhere")"
    return 1
  }
  while IFS= read -r file; do
    cmp -s "$here/$file" "$elsewhere/$file" || {
      echo "${file#./} differs when built in another folder"
      return 1
    }
  done <<<"$listing"
}

# CPack gives the folders it makes and the members of a .deb the modes the
# umask leaves, so the packages are made under Debian's default one.
package_umask=022

# check_packages_reproduced WORK PRESET...: makes the presets' packages again
# from a copy of the source in another folder (a path of another length,
# its files written and built under another umask; cpack under
# package_umask) and fails unless each packages folder holds the same files,
# byte for byte, as here. Both builds must run with the same
# SOURCE_DATE_EPOCH.
check_packages_reproduced() {
  local work=$1 copy=$1/elsewhere/brindle-source preset
  shift
  [ -n "${SOURCE_DATE_EPOCH:-}" ] || { echo "SOURCE_DATE_EPOCH is not set"; return 1; }
  rm -rf "$copy"
  mkdir -p "$copy"
  copy_source "$copy" 027
  for preset in "$@"; do
    (cd "$copy" && umask 027 && configure_and_build "$preset" && umask "$package_umask" && cpack --preset "$preset") \
      >"$work/elsewhere-$preset.log" 2>&1 || {
      echo "building $preset elsewhere failed: $(tail -20 "$work/elsewhere-$preset.log")"
      return 1
    }
    same_files "build/$preset/packages" "$copy/build/$preset/packages" || return 1
    echo "$preset: $(find "build/$preset/packages" -maxdepth 1 -type f | wc -l) packages, the same bytes when built in another folder"
  done
  rm -rf "$copy"
}
