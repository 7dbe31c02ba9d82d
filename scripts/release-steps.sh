# shellcheck shell=bash
# The edits a release makes to the tree, shared by scripts/release.sh and
# the test of them. Each works on the files of the current directory.

# The pages that name the newest release's files (its packages, archives,
# zips and library file names): a release names its own there.
release_pages=(README.md docs/installing.md docs/windows.md docs/debugging.md docs/viewer.md)

# tree_version: x.y.z, from project() in CMakeLists.txt.
tree_version() {
  sed -n 's/^  VERSION \([0-9][0-9]*\.[0-9][0-9]*\.[0-9][0-9]*\)$/\1/p' CMakeLists.txt | head -1
}

# tree_prerelease: BRINDLE_PRERELEASE of CMakeLists.txt ("dev", or empty in
# a release's commit).
tree_prerelease() {
  sed -n 's/^set(BRINDLE_PRERELEASE "\(.*\)")$/\1/p' CMakeLists.txt
}

# newest_release: the version of CHANGELOG.md's newest dated section.
newest_release() {
  sed -n 's/^## \[\([0-9][0-9.]*\)\] - [0-9-]*$/\1/p' CHANGELOG.md | head -1
}

# unreleased_changes: the lines of CHANGELOG.md's "Unreleased" section that
# say something.
unreleased_changes() {
  sed -n '/^## \[Unreleased\]$/,/^## \[[0-9]/p' CHANGELOG.md | sed -e '1d' -e '/^## /d' -e '/^$/d'
}

# valid_version VERSION: whether it is x.y.z in plain numbers.
valid_version() {
  [[ $1 =~ ^(0|[1-9][0-9]*)\.(0|[1-9][0-9]*)\.(0|[1-9][0-9]*)$ ]]
}

# next_version VERSION: the release the tree goes on to after VERSION:
# x.(y+1).0, or after a patch release (on a branch of fixes) x.y.(z+1).
next_version() {
  local major minor patch
  IFS=. read -r major minor patch <<<"$1"
  if [ "$patch" = 0 ]; then
    echo "$major.$((minor + 1)).0"
  else
    echo "$major.$minor.$((patch + 1))"
  fi
}

# set_tree_version VERSION PRERELEASE: project()'s version and
# BRINDLE_PRERELEASE in CMakeLists.txt.
set_tree_version() {
  sed -i -e "s/^  VERSION [0-9][0-9]*\.[0-9][0-9]*\.[0-9][0-9]*$/  VERSION $1/" \
    -e "s/^set(BRINDLE_PRERELEASE \".*\")$/set(BRINDLE_PRERELEASE \"$2\")/" CMakeLists.txt
  [ "$(tree_version)" = "$1" ] && [ "$(tree_prerelease)" = "$2" ]
}

# date_changelog VERSION DATE: CHANGELOG.md's "Unreleased" section becomes
# "## [VERSION] - DATE", under a new, empty "Unreleased".
date_changelog() {
  sed -i "s/^## \[Unreleased\]$/## [Unreleased]\n\n## [$1] - $2/" CHANGELOG.md
  [ "$(newest_release)" = "$1" ] && [ -z "$(unreleased_changes)" ]
}

# name_release_in_pages PREVIOUS VERSION: the release pages name VERSION's
# files where they named PREVIOUS's (as a whole number, never inside a
# longer one).
name_release_in_pages() {
  local number='(?<![0-9])(?<![0-9]\.)'"${1//./\\.}"'(?![0-9]|\.[0-9])'
  perl -pi -e "s/$number/$2/g" "${release_pages[@]}"
  ! grep -qP "$number" "${release_pages[@]}"
}
