#!/bin/sh
# Makes the Debian source and binary packages with dpkg-buildpackage, in a
# copy of the source tree inside <work folder>, so that the tree itself gets
# no build files. Prints the paths of what it made, one a line: the .deb,
# the -dbgsym .deb, the .dsc, the source tarball, the .changes files and the
# .buildinfo files they name.
#   packaging/build-deb.sh <work folder> [jobs]
# The copy holds what git has (tracked files and new ones it does not
# ignore, as they are in the tree now), or the whole tree but build
# folders when it is no git checkout of its own (a release tarball), as
# packaging/copy-tree.sh copies it. Its files take the date of the last
# debian/changelog entry, so the source package does not depend on when the
# tree was checked out.
set -eu
src=$(cd "$(dirname "$0")/.." && pwd)
work=$1
jobs=${2:-$(nproc)}
version=$(dpkg-parsechangelog -l "$src/debian/changelog" -S Version)
epoch=$(dpkg-parsechangelog -l "$src/debian/changelog" -S Timestamp)

# Only ever empty a folder this script made.
if [ -e "$work" ]; then
    [ -f "$work/.zemlok-build-deb" ] || { echo "build-deb.sh: $work is not a package build folder" >&2; exit 2; }
    rm -rf "$work"
fi
mkdir -p "$work"
: >"$work/.zemlok-build-deb"
work=$(cd "$work" && pwd)
tree=$work/zemlok-$version
mkdir "$tree"
sh "$src/packaging/copy-tree.sh" "$src" "$tree"
find "$tree" -exec touch -h -d "@$epoch" {} +

# The packages are built as a maintainer does: -us -uc, nothing signed.
(cd "$tree" && DEB_BUILD_OPTIONS="${DEB_BUILD_OPTIONS:+$DEB_BUILD_OPTIONS }parallel=$jobs" dpkg-buildpackage -us -uc -S -d >"$work/source.log" 2>&1) ||
    { cat "$work/source.log" >&2; exit 1; }
(cd "$tree" && DEB_BUILD_OPTIONS="${DEB_BUILD_OPTIONS:+$DEB_BUILD_OPTIONS }parallel=$jobs" dpkg-buildpackage -us -uc -b >"$work/binary.log" 2>&1) ||
    { tail -n 60 "$work/binary.log" >&2; exit 1; }
arch=$(dpkg --print-architecture)
for file in "zemlok_${version}_$arch.deb" "zemlok-dbgsym_${version}_$arch.deb" "zemlok_$version.dsc" \
    "zemlok_$version.tar.xz" "zemlok_${version}_source.changes" "zemlok_${version}_source.buildinfo" \
    "zemlok_${version}_$arch.changes" "zemlok_${version}_$arch.buildinfo"; do
    [ -f "$work/$file" ] || { echo "build-deb.sh: dpkg-buildpackage made no $file" >&2; exit 1; }
    echo "$work/$file"
done
