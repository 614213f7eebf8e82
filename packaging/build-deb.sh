#!/bin/sh
# Makes the Debian package from a clean build of the program alone (no
# tests, no benchmarks) and prints the path of the .deb.
#   packaging/build-deb.sh <build folder> [jobs]
set -eu
src=$(cd "$(dirname "$0")/.." && pwd)
build=$1
jobs=${2:-$(nproc)}
# A clean build: only ever remove a folder that is a build folder.
if [ -e "$build" ]; then
    [ -f "$build/CMakeCache.txt" ] || { echo "build-deb.sh: $build is not a build folder" >&2; exit 2; }
    rm -rf "$build"
fi
cmake -S "$src" -B "$build" --no-warn-unused-cli -DCMAKE_BUILD_TYPE=Release \
    -DZEMLOK_DEBIAN_PACKAGE=ON -DZEMLOK_BUILD_BENCH=OFF -DBUILD_TESTING=OFF >/dev/null
cmake --build "$build" --target zemlok -j "$jobs" >&2
(cd "$build" && cpack >&2)
ls "$build"/zemlok_*.deb
