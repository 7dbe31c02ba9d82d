#!/usr/bin/env bash
# Makes every artifact of a release from the commit checked out, after every
# stage of scripts/test.sh has passed on it (a skipped stage stops the
# release), and puts them in dist/ with their checksums:
#   brindle-<version>.tar.gz                 the source, from git
#   brindle-<version>-linux-x86_64.tar.gz    the Linux archive
#   brindle-<version>-linux-aarch64.tar.gz   the Linux archive for arm64
#   libbrindle1_, libbrindle-dev_, brindle_<version>_amd64.deb
#   brindle-<version>-win32.zip              (preset windows-x86)
#   brindle-<version>-win64.zip              (preset windows-x64)
#   SHA256SUMS
# The Linux packages are the ones the package stage made and tested, the
# arm64 archive the one the linux-targets stage made and tested. Run it
# again and dist/ is made anew, the same; a failed run leaves the last dist/
# as it was.
set -eu
cd "$(dirname "$0")/.."
. scripts/lib.sh

die() {
  echo "release: $*" >&2
  exit 1
}

# Everything shipped must come from the commit: no changed or untracked file
# may slip into a build (install rules take whole directories).
[ -z "$(git status --porcelain)" ] || die "the work tree is not clean: commit or remove $(git status --porcelain | head -3)"
commit=$(git rev-parse --short HEAD)
# File dates in the packages are the commit's.
SOURCE_DATE_EPOCH=$(git log -1 --format=%ct)
export SOURCE_DATE_EPOCH

BRINDLE_NO_SKIPS=1 bash scripts/test.sh || die "the tests did not all pass: nothing is released"

version=$(project_version build/package-deb)
arch=$(dpkg-architecture -qDEB_HOST_ARCH)
staging=build/dist.new
rm -rf "$staging"
mkdir "$staging"
trap 'rm -rf "$staging"' EXIT

git archive --format=tar --prefix="brindle-$version/" HEAD | gzip -9n >"$staging/brindle-$version.tar.gz"
for package in "libbrindle${version%%.*}" libbrindle-dev brindle; do
  cp "build/package-deb/packages/${package}_${version}_${arch}.deb" "$staging/"
done
cp "build/package-linux/packages/brindle-$version-linux-$(uname -m).tar.gz" "$staging/"
cp "build/package-linux-arm64/packages/brindle-$version-linux-aarch64.tar.gz" "$staging/"

# The Windows zips, from the builds the windows stage tested.
for target in windows-x86:win32 windows-x64:win64; do
  preset=${target%%:*}
  zip=brindle-$version-${target#*:}.zip
  configure_and_build "$preset" >/dev/null
  rm -rf "build/$preset/packages"
  cpack --config "build/$preset/CPackConfig.cmake" -B "build/$preset/packages" >/dev/null ||
    die "cpack could not make $zip"
  cp "build/$preset/packages/$zip" "$staging/" || die "cpack in build/$preset made no $zip"
done

(cd "$staging" && sha256sum -- * >SHA256SUMS && sha256sum --check --quiet SHA256SUMS) ||
  die "the checksums do not hold"
rm -rf dist
mv "$staging" dist

echo "release $version from commit $commit, in dist/:"
(cd dist && for file in *; do printf '  %-44s %9d bytes\n' "$file" "$(stat -c %s "$file")"; done)
