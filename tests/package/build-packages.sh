#!/bin/sh
# Builds the Debian packages twice, as two maintainers would: the first
# from this tree, the second from a copy (as a release tarball unpacked
# elsewhere: no git, every file dated years before the release) started a
# few seconds later, so that the build paths, the files' dates and the
# times differ. The package tests then check the first and compare the two.
#   tests/package/build-packages.sh <source> <work folder> <jobs each>
# Exits 77 (skipped) where dpkg-buildpackage or debhelper is missing.
set -eu
src=$1
work=$2
jobs=$3
for tool in dpkg-buildpackage dh; do
    command -v "$tool" >/dev/null || { echo "SKIPPED: $tool is missing (not a Debian system, or no debhelper)"; exit 77; }
done
mkdir -p "$work"
rm -f "$work/a.list" "$work/b.list"
sh "$src/packaging/build-deb.sh" "$work/a" "$jobs" >"$work/a.out" &
first=$!
copy=$work/unpacked-elsewhere
rm -rf "$copy" && mkdir -p "$copy"
# What git has, as packaging/build-deb.sh copies it; from a tree that is no
# git checkout of its own (a release tarball), all of it but build folders.
if [ "$(git -C "$src" rev-parse --show-toplevel 2>/dev/null)" = "$(cd "$src" && pwd)" ]; then
    (cd "$src" && git ls-files -z --cached --others --exclude-standard |
        tar --null -T - --ignore-failed-read -cf - 2>/dev/null) | tar -xf - -C "$copy"
else
    (cd "$src" && tar --exclude='./build' --exclude='./build-*' --exclude='./zemlok_*' -cf - .) | tar -xf - -C "$copy"
fi
find "$copy" -exec touch -h -d 2001-01-01T00:00:00Z {} +
sleep 3
status=0
sh "$copy/packaging/build-deb.sh" "$work/second-build" "$jobs" >"$work/b.out" || status=1
wait $first || status=1
[ $status -eq 0 ] || { echo "FAIL: dpkg-buildpackage"; exit 1; }
mv "$work/a.out" "$work/a.list"
mv "$work/b.out" "$work/b.list"
cat "$work/a.list"
