#!/bin/sh
# The set-up as a new user meets it: a fresh, minimal Debian 12 root from
# Debian's own archive (mmdebstrap --variant=apt), the project unpacked
# there from a release tarball (no .git), and in it:
#  1. ./zemlok.sh setup play, and the program built as ./zemlok.sh play
#     builds it; ./zemlok.sh setup package, and dpkg-checkbuilddeps finds
#     every Build-Depends; ./zemlok.sh setup test, the set-up of
#     ./zemlok.sh test alone;
#  2. every command of tests/commands.list is there afterwards;
#  3. the program built, and the package tests run from the unpacked
#     tarball (ctest -L package, less the tests that need Debian's archive
#     themselves): both package builds with their headless tests, lintian,
#     the package's checks and the two builds compared.
# The release tarball is made as packaging/release.sh makes one, of the tree
# as it is now: the files git has (tracked, and new ones it does not
# ignore), or, in a tree that is no git checkout, all but build folders.
#   tests/package/setup-root.sh <source> <work folder>
# Exits 77 (skipped) when Debian's archive cannot be reached, when not
# root, or when mmdebstrap is missing.
set -eu
skip() { echo "SKIPPED: $*"; exit 77; }

if [ "${1:-}" = --in-root ]; then
    # mmdebstrap's customize hook: the fresh root is $2, its /dev, /proc
    # and /sys mounted; the tarball $3, the work folder for the logs $4.
    root=$2
    tarball=$3
    logs=$4
    name=$(basename "$tarball" .tar.gz)
    tar -xzf "$tarball" -C "$root/root"
    # As a new user's shell has it: nothing of this machine's environment.
    in_root() {
        chroot "$root" env -i HOME=/root PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
            LANG=C.UTF-8 sh -c "cd /root/$name && $1"
    }
    [ ! -e "$root/root/$name/.git" ] || { echo "FAIL: the release tarball has a .git"; exit 1; }
    # Each command's set-up is enough for it: play's builds the program as
    # ./zemlok.sh play does, package's meets every Build-Depends.
    step=$(date +%s)
    in_root './zemlok.sh setup play' >"$logs/play.log" 2>&1 ||
        { tail -n 40 "$logs/play.log"; echo "FAIL: ./zemlok.sh setup play"; exit 1; }
    echo "./zemlok.sh setup play installed $(grep -c '^Setting up' "$logs/play.log") packages in $(($(date +%s) - step)) s"
    step=$(date +%s)
    in_root 'cmake -S . -B build-play -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZEMLOK_WERROR=ON -DBUILD_TESTING=OFF \
        -DZEMLOK_BUILD_BENCH=OFF && cmake --build build-play -j 4 && test -x build-play/ui/zemlok' \
        >"$logs/play-build.log" 2>&1 ||
        { tail -n 40 "$logs/play-build.log"; echo "FAIL: the program built as ./zemlok.sh play builds it"; exit 1; }
    echo "the program built as ./zemlok.sh play builds it in $(($(date +%s) - step)) s"
    step=$(date +%s)
    in_root './zemlok.sh setup package && dpkg-checkbuilddeps' >"$logs/package.log" 2>&1 ||
        { tail -n 40 "$logs/package.log"; echo "FAIL: ./zemlok.sh setup package, then dpkg-checkbuilddeps"; exit 1; }
    echo "./zemlok.sh setup package installed $(grep -c '^Setting up' "$logs/package.log") packages more, every Build-Depends met, in $(($(date +%s) - step)) s"
    step=$(date +%s)
    in_root './zemlok.sh setup test' >"$logs/setup.log" 2>&1 || { tail -n 40 "$logs/setup.log"; echo "FAIL: ./zemlok.sh setup test"; exit 1; }
    echo "./zemlok.sh setup test installed $(grep -c '^Setting up' "$logs/setup.log") packages more in $(($(date +%s) - step)) s"

    # Looked for again here, not by zemlok.sh's own check.
    missing=$(in_root 'grep -v "^#" tests/commands.list | while read -r command package; do
        [ -n "$command" ] || continue
        case $command in /*) [ -x "$command" ] ;; *) command -v "$command" >/dev/null ;; esac ||
            echo "$command ($package)"
    done')
    [ -z "$missing" ] || { echo "FAIL: missing after the set-up: $(echo "$missing" | tr '\n' ' ')"; exit 1; }
    echo "all $(grep -cv '^#' "$root/root/$name/tests/commands.list") commands of tests/commands.list are there"

    step=$(date +%s)
    in_root 'cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZEMLOK_WERROR=ON -DBUILD_TESTING=ON \
        -DZEMLOK_BUILD_BENCH=OFF && cmake --build build -j 4 --target zemlok zemlok_help_probe' >"$logs/build.log" 2>&1 ||
        { tail -n 40 "$logs/build.log"; echo "FAIL: the build"; exit 1; }
    echo "the program built in $(($(date +%s) - step)) s"
    step=$(date +%s)
    status=0
    in_root 'ctest --test-dir build -L package -LE archive --output-on-failure -j 3' >"$logs/ctest.log" 2>&1 || status=1
    sed -n '/tests passed\|tests failed/,$p' "$logs/ctest.log"
    if [ $status -ne 0 ] || grep -q 'Not Run\|\*\*\*Skipped\|Failed\|Timeout' "$logs/ctest.log"; then
        tail -n 80 "$logs/ctest.log"
        echo "FAIL: the package tests from the release tarball"
        exit 1
    fi
    echo "the package tests passed from the release tarball in $(($(date +%s) - step)) s"
    exit 0
fi

self=$(realpath "$0")
src=$(cd "$1" && pwd)
[ "$(id -u)" -eq 0 ] || skip "making a Debian root needs root"
command -v mmdebstrap >/dev/null || skip "mmdebstrap is missing (./zemlok.sh test installs it)"
. "$(dirname "$self")/debian-root.sh"
fresh_work "$2"
started=$(date +%s)

version=$(sed -n 's/^project(Zemlok VERSION \([0-9.]*\) .*/\1/p' "$src/CMakeLists.txt")
tree=$work/zemlok-$version
mkdir "$tree"
sh "$src/packaging/copy-tree.sh" "$src" "$tree"
tar -czf "$tree.tar.gz" -C "$work" "zemlok-$version"
rm -rf "$tree"

echo "== ./zemlok.sh setup test and the package tests in a clean $suite root, from zemlok-$version.tar.gz"
status=0
TMPDIR=$work mmdebstrap $root_options --customize-hook="sh '$self' --in-root \"\$1\" '$tree.tar.gz' '$work'" \
    "$suite" /dev/null "$mirror" || status=$?
echo "set-up root test took $(($(date +%s) - started)) s"
[ $status -eq 0 ] || echo "FAIL: the set-up in a clean root (status $status)"
exit $status
