#!/bin/sh
# The two builds of build-packages.sh must give the same packages, bit for
# bit: the program, its debug symbols and the source package.
#   tests/package/check-reproducible.sh <work folder>
set -eu
work=$1
[ -f "$work/a.list" ] && [ -f "$work/b.list" ] || { echo "SKIPPED: no packages were built"; exit 77; }
status=0
for a in $(cat "$work/a.list"); do
    case $a in *.buildinfo | *.changes) continue ;; esac # they name the build's own time
    b=$(grep "/$(basename "$a")\$" "$work/b.list")
    if cmp -s "$a" "$b"; then
        echo "same: $(basename "$a") $(sha256sum <"$a" | cut -c1-16)"
    else
        echo "FAIL: $(basename "$a") differs between $(dirname "$a") and $(dirname "$b")"
        status=1
    fi
done
exit $status
