#!/usr/bin/env bash
# The edits scripts/release.sh makes, tried on a copy of the tree in WORK
# (the first argument), each followed by a configure of the package-deb
# preset there: on a pre-release tree, the release's edits give a build
# carrying x.y.z whose Debian changelog starts with x.y.z's dated entry and
# pages that name x.y.z's files; then (as on a release's tree) the next
# pre-release's edit gives x.(y+1).0~dev with an UNRELEASED entry on top.
# Neither configure may warn.
set -eu
cd "$(dirname "$0")/../.."
. scripts/lib.sh
. scripts/release-steps.sh
work=$1

fail() {
  echo "release steps: $*"
  exit 1
}

copy=$work/release-tree
rm -rf "$copy"
mkdir -p "$copy"
tar -c --exclude=./build --exclude=./.git --exclude=./out --exclude=./dist . | tar -x -C "$copy"
cd "$copy"

# configured VERSION ENTRY: the copy configures without a warning, carries
# VERSION and its Debian changelog starts with ENTRY.
configured() {
  cmake --preset package-deb >"$work/release-configure.log" 2>&1 ||
    fail "the tree does not configure: $(cat "$work/release-configure.log")"
  grep -q -i 'warning' "$work/release-configure.log" && fail "configuring warns: $(cat "$work/release-configure.log")"
  [ "$(package_version build/package-deb)" = "$1" ] || fail "the build carries $(package_version build/package-deb), not $1"
  [ "$(head -1 build/package-deb/debian/changelog)" = "$2" ] ||
    fail "the Debian changelog starts \"$(head -1 build/package-deb/debian/changelog)\", not \"$2\""
}

version=$(tree_version)
if [ -n "$(tree_prerelease)" ]; then
  previous=$(newest_release)
  configured "$version~$(tree_prerelease)" "brindle ($version~$(tree_prerelease)) UNRELEASED; urgency=medium"
  set_tree_version "$version" "" || fail "set_tree_version did not take $version"
  date_changelog "$version" 2031-08-09 || fail "date_changelog did not date $version's section"
  grep -qx "## \[Unreleased\]" CHANGELOG.md || fail "CHANGELOG.md lost its \"Unreleased\" heading"
  name_release_in_pages "$previous" "$version" || fail "the pages still name $previous"
  grep -q "libbrindle1_${version}_amd64.deb" README.md || fail "README.md does not name ${version}'s packages"
  configured "$version" "brindle ($version) unstable; urgency=medium"
  grep -qxF " -- The Brindle developers <brindle@example.org>  Sat, 09 Aug 2031 23:59:00 +0000" \
    build/package-deb/debian/changelog || fail "the release's entry is not dated 9 August 2031"
else
  [ "$(newest_release)" = "$version" ] || fail "this release's tree has no CHANGELOG section for $version"
  [ -z "$(unreleased_changes)" ] || fail "this release's tree lists unreleased changes: $(unreleased_changes | head -3)"
fi

next=$(next_version "$version")
set_tree_version "$next" dev || fail "set_tree_version did not take $next~dev"
configured "$next~dev" "brindle ($next~dev) UNRELEASED; urgency=medium"
grep -qxF "  * Nothing changed yet." build/package-deb/debian/changelog ||
  fail "the next pre-release's entry is not the empty one: $(head -5 build/package-deb/debian/changelog)"
dpkg --compare-versions "$version" lt "$next~dev" && dpkg --compare-versions "$next~dev" lt "$next" ||
  fail "dpkg does not sort $version < $next~dev < $next"
cd - >/dev/null
rm -rf "$copy"
echo "release steps: $version, then $next~dev"
