#!/usr/bin/env bash
# clang-tidy, with the checks of .clang-tidy, over every source file of src/
# and tools/ that the default build compiles (the Linux ones: the Windows
# platform files are in the Windows builds only), with the headers they
# include. Any finding fails the stage. Needs only the default build's
# compile commands, not the build itself. First, every C and C++ file the
# repository holds must be as clang-format writes it with .clang-format.
set -eu
cd "$(dirname "$0")/../.."
. scripts/lib.sh
ensure_packages clang-tidy clang-tidy || exit $SKIP
ensure_packages clang-format clang-format || exit $SKIP

# Formatting: the files git knows (in an unpacked source archive, those
# outside build/). Debian 12's clang-format is version 14, whose output
# .clang-format was tuned to.
sources() {
  if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    git ls-files -z -- '*.c' '*.h' '*.cpp' '*.hpp'
  else
    find . -path ./build -prune -o -type f \( -name '*.c' -o -name '*.h' -o -name '*.cpp' -o -name '*.hpp' \) -print0
  fi
}
sources | xargs -0 clang-format --dry-run -Werror ||
  { echo "clang-format: the files above differ from their formatted form (run clang-format -i on them)"; exit 1; }
echo "clang-format: every file formatted"
cmake --preset default >/dev/null
commands=build/default/compile_commands.json
[ -e "$commands" ] || { echo "$commands is missing: the default preset sets CMAKE_EXPORT_COMPILE_COMMANDS"; exit 1; }

# The files in the compile commands under src/ and tools/, one a line.
sed -n 's|^ *"file": "\(.*\)",\{0,1\}$|\1|p' "$commands" | grep -E "^$PWD/(src|tools)/" | sort -u >build/default/tidy-files
echo "clang-tidy over $(wc -l <build/default/tidy-files) files"
logs=build/default/tidy
rm -rf "$logs"
mkdir -p "$logs"
# One clang-tidy a file, its findings in a log of its own (named by its path:
# files of one name live in several folders), shown when it fails. The
# compile commands are GCC's, whose warnings Clang may not know.
tidy_file() {
  local relative=${1#"$PWD"/}
  local log=$2/${relative//\//_}.log
  clang-tidy -p build/default --quiet --extra-arg=-Wno-unknown-warning-option "$1" >"$log" 2>&1 || { echo "clang-tidy FAILED on ${1#"$PWD"/}:"; cat "$log"; return 1; }
}
export -f tidy_file
xargs -P "$(job_count)" -I{} bash -c 'tidy_file "$@"' _ {} "$logs" <build/default/tidy-files
echo "clang-tidy: no finding"
