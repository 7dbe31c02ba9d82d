#!/usr/bin/env bash
# Cuts a release, in one run, on a clean checkout of a branch whose tree is a
# pre-release (x.y.z~dev):
#
#   bash scripts/release.sh [VERSION]
#
# VERSION (x.y.z, newer than the newest release) defaults to project()'s.
# 1. Commits "Release VERSION": the version in CMakeLists.txt without its
#    pre-release, CHANGELOG.md's "Unreleased" dated today (UTC) as VERSION's
#    section, and the pages that name the newest release's files naming
#    VERSION's.
# 2. Runs every stage of scripts/test.sh on that commit, with its date as
#    SOURCE_DATE_EPOCH; a stage failed or skipped undoes the commit, and
#    nothing is released.
# 3. Puts every artifact in dist/, with their checksums:
#      brindle-<version>.tar.gz                 the source, from git
#      brindle-<version>-linux-x86_64.tar.gz    the Linux archive
#      brindle-<version>-linux-aarch64.tar.gz   the Linux archive for arm64
#      libbrindle1_, libbrindle1-dbgsym_, libbrindle-dev_,
#      brindle_<version>_amd64.deb
#      brindle-<version>-win32.zip              (preset windows-x86)
#      brindle-<version>-win64.zip              (preset windows-x64)
#      SHA256SUMS
#    The Linux packages are the ones the package stage made and tested, the
#    arm64 archive the one the linux-targets stage made and tested, the zips
#    the ones the windows stage built in /usr/src/brindle-<version>
#    (scripts/windows-zip.sh) and checked. Building them there takes root,
#    and so does this.
# 4. Tags the release commit vVERSION.
# 5. Commits the tree's next pre-release: x.(y+1).0~dev (after a patch
#    release x.y.(z+1)~dev).
#
# Run on a release's own commit (a checkout of its tag), it only tests it
# and makes dist/ again, the same bytes. A failed run leaves the last dist/
# as it was.
set -eu
cd "$(dirname "$0")/.."
. scripts/lib.sh
. scripts/release-steps.sh

die() {
  echo "release: $*" >&2
  exit 1
}

# The windows stage builds the zips in a folder under /usr/src, and as
# anyone else it would leave them out.
[ "$(id -u)" = 0 ] || die "run this as root: the Windows zips are built in a folder under /usr/src"

# Everything shipped must come from the commit: no changed or untracked file
# may slip into a build (install rules take whole directories).
[ -z "$(git status --porcelain)" ] || die "the work tree is not clean: commit or remove $(git status --porcelain | head -3)"

version=${1:-$(tree_version)}
cutting=""
if [ -n "$(tree_prerelease)" ]; then
  cutting=yes
  previous=$(newest_release)
  valid_version "$version" || die "\"$version\" is no version x.y.z"
  [ "$(printf '%s\n' "$previous" "$version" | sort -V | tail -1)" = "$version" ] && [ "$version" != "$previous" ] ||
    die "$version is not newer than the newest release, $previous"
  [ -z "$(git tag --list "v$version")" ] || die "the tag v$version exists already"
  [ -n "$(unreleased_changes)" ] || die "CHANGELOG.md lists no change under \"Unreleased\""
  git symbolic-ref -q HEAD >/dev/null || die "HEAD is no branch: check out the branch to release from"
  start=$(git rev-parse HEAD)

  set_tree_version "$version" "" || die "CMakeLists.txt has no project(... VERSION x.y.z) and set(BRINDLE_PRERELEASE ...)"
  date_changelog "$version" "$(date -u +%F)" || die "CHANGELOG.md has no \"## [Unreleased]\" heading"
  name_release_in_pages "$previous" "$version" || die "the pages still name $previous"
  git commit -q -am "Release $version" || die "the release commit failed"
elif [ "$version" != "$(tree_version)" ]; then
  die "this tree is release $(tree_version) already, not $version"
fi
commit=$(git rev-parse --short HEAD)

# undo: takes the release commit back where this run made it.
undo() {
  if [ -n "$cutting" ]; then
    git reset -q --keep "$start" && echo "release: the release commit is undone" >&2
  fi
}

# File dates in the packages are the commit's.
SOURCE_DATE_EPOCH=$(git log -1 --format=%ct)
export SOURCE_DATE_EPOCH

BRINDLE_NO_SKIPS=1 bash scripts/test.sh || { undo; die "the tests did not all pass: nothing is released"; }

[ "$(package_version build/package-deb)" = "$version" ] ||
  { undo; die "the packages were made as $(package_version build/package-deb), not $version"; }
arch=$(dpkg-architecture -qDEB_HOST_ARCH)
staging=build/dist.new
rm -rf "$staging"
mkdir "$staging"
trap 'rm -rf "$staging"' EXIT

make_dist() {
  git archive --format=tar --prefix="brindle-$version/" HEAD | gzip -9n >"$staging/brindle-$version.tar.gz"
  # Every package the stages made and tested, whatever their number.
  local preset file
  for preset in package-deb package-linux package-linux-arm64; do
    find "build/$preset/packages" -maxdepth 1 -type f -exec cp -t "$staging/" {} +
  done
  for file in "libbrindle${version%%.*}_${version}_$arch.deb" "libbrindle${version%%.*}-dbgsym_${version}_$arch.deb" \
    "libbrindle-dev_${version}_$arch.deb" "brindle_${version}_$arch.deb" "brindle-$version-linux-$(uname -m).tar.gz" \
    "brindle-$version-linux-aarch64.tar.gz"; do
    [ -f "$staging/$file" ] || { echo "the stages made no $file"; return 1; }
  done

  # The Windows zips, as the windows stage built them from the commit in
  # their fixed folder and checked them.
  for file in "brindle-$version-win32.zip" "brindle-$version-win64.zip"; do
    [ -f "build/windows-zips/here/$file" ] || { echo "the windows stage made no $file"; return 1; }
    cp "build/windows-zips/here/$file" "$staging/"
  done

  (cd "$staging" && sha256sum -- * >SHA256SUMS && sha256sum --check --quiet SHA256SUMS) ||
    { echo "the checksums do not hold"; return 1; }
}
make_dist >&2 || { undo; die "the artifacts could not all be made: nothing is released"; }
rm -rf dist
mv "$staging" dist

echo "release $version from commit $commit, in dist/:"
(cd dist && for file in *; do printf '  %-44s %9d bytes\n' "$file" "$(stat -c %s "$file")"; done)
[ -n "$cutting" ] || exit 0

git tag -a "v$version" -m "Brindle $version" HEAD || die "tagging v$version failed"
next=$(next_version "$version")
set_tree_version "$next" dev || die "CMakeLists.txt could not take the next version $next"
git commit -q -am "Version $next~dev: the changes after $version" || die "the next version's commit failed"
echo "tagged v$version; the branch goes on as $next~dev ($(git rev-parse --short HEAD))"
