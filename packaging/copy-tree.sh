#!/bin/sh
# Copies the source tree as a release has it: what git has (tracked files,
# and new ones it does not ignore, as they are in the tree now), or, in a
# tree that is no git checkout of its own (an unpacked release tarball; a
# tree unpacked inside another checkout is not that checkout), all of it
# but build folders and made packages.
#   packaging/copy-tree.sh <source> <existing destination folder>
set -eu
src=$(cd "$1" && pwd)
dest=$2
if [ "$(git -C "$src" rev-parse --show-toplevel 2>/dev/null)" = "$src" ]; then
    (cd "$src" && git ls-files -z --cached --others --exclude-standard |
        tar --null -T - --ignore-failed-read -cf - 2>/dev/null) | tar -xf - -C "$dest"
else
    (cd "$src" && tar --exclude='./build' --exclude='./build-*' --exclude='./zemlok_*' -cf - .) | tar -xf - -C "$dest"
fi
