#!/bin/sh
# A release of Zemlok, as a maintainer makes one. The version is the one in
# CMakeLists.txt; debian/changelog's newest entry, the AppStream file's
# newest release and the manual page carry it and the release's date.
#   packaging/release.sh check             the version and the date agree everywhere
#   packaging/release.sh stamp             dates the release now in all three files
#   packaging/release.sh tag               tags HEAD v<version> once the tree is clean and checked
#   packaging/release.sh tarball [REF] [DIR]
#                                          zemlok-<version>.tar.gz of REF (default: the tag),
#                                          made with git archive, so the same for the same REF
# A new version: raise it in CMakeLists.txt, add its entry to
# debian/changelog (dch -v VERSION) and its <release> to
# data/org.zemlok.zemlok.metainfo.xml.in, then stamp, commit, tag.
set -eu
src=$(cd "$(dirname "$0")/.." && pwd)
cd "$src"
changelog=debian/changelog
metainfo=data/org.zemlok.zemlok.metainfo.xml.in
page=data/zemlok.6.in

version=$(sed -n 's/^project(Zemlok VERSION \([0-9.]*\) .*/\1/p' CMakeLists.txt)
[ -n "$version" ] || { echo "release.sh: no version in CMakeLists.txt" >&2; exit 1; }

check() {
    status=0
    logged=$(dpkg-parsechangelog -l "$changelog" -S Version)
    [ "$logged" = "$version" ] || { echo "debian/changelog's newest entry is $logged, CMakeLists.txt says $version" >&2; status=1; }
    day=$(date -u -d "@$(dpkg-parsechangelog -l "$changelog" -S Timestamp)" +%F)
    newest=$(grep -m1 -o '<release version="[^"]*" date="[^"]*"' "$metainfo" || true)
    [ "$newest" = "<release version=\"$version\" date=\"$day\"" ] ||
        { echo "the AppStream file's newest release is ${newest:-none}, not $version of $day" >&2; status=1; }
    grep -q "^\.TH ZEMLOK 6 $day " "$page" || { echo "the manual page is not dated $day" >&2; status=1; }
    return $status
}

case "${1:-}" in
check)
    check && echo "Zemlok $version, released $(dpkg-parsechangelog -l "$changelog" -S Date)"
    ;;
stamp)
    now=$(date -u -R)
    day=$(date -u +%F)
    [ "$(dpkg-parsechangelog -l "$changelog" -S Version)" = "$version" ] ||
        { echo "release.sh: add debian/changelog's entry for $version first (dch -v $version)" >&2; exit 1; }
    # The newest entry is the first: its trailer line is the first one.
    sed -i "0,/^ -- .*>  .*/s//$(sed -n '0,/^ -- /s/^\( -- .*>\)  .*/\1/p' "$changelog" | sed 's/[\/&]/\\&/g')  $now/" "$changelog"
    sed -i "0,/<release version=\"$version\" date=\"[^\"]*\"/s//<release version=\"$version\" date=\"$day\"/" "$metainfo"
    sed -i "s/^\(\.TH ZEMLOK 6 \)[0-9-]* /\1$day /" "$page"
    check
    echo "Dated $version $now; commit, then: $0 tag"
    ;;
tag)
    check
    [ -z "$(git status --porcelain)" ] || { echo "release.sh: commit everything first" >&2; exit 1; }
    git tag -a "v$version" -m "Zemlok $version"
    echo "Tagged v$version on $(git rev-parse --short HEAD); the tarball: $0 tarball"
    ;;
tarball)
    ref=${2:-v$version}
    dir=${3:-.}
    git rev-parse --verify -q "$ref^{commit}" >/dev/null || { echo "release.sh: no $ref (tag the release first)" >&2; exit 1; }
    # The tarball's version is the one the tagged tree says.
    tagged=$(git show "$ref:CMakeLists.txt" | sed -n 's/^project(Zemlok VERSION \([0-9.]*\) .*/\1/p')
    out=$dir/zemlok-$tagged.tar.gz
    # git archive dates every file by the commit; gzip -n leaves out the
    # name and time of its own.
    git archive --format=tar --prefix="zemlok-$tagged/" "$ref" | gzip -9n >"$out"
    echo "$out"
    ;;
*)
    echo "usage: $0 check|stamp|tag|tarball [REF] [DIR]" >&2
    exit 2
    ;;
esac
