#!/bin/sh
# The package in a fresh, minimal Debian 12 root made from Debian's own
# archive (mmdebstrap --variant=apt), installed with apt as a user installs
# it, so that a dependency the package forgets is missing there:
#  1. piuparts installs and purges it and checks what is left;
#  2. in a second such root the installed program is started on the
#     host's Xvfb display with openbox and played through the accessibility
#     bus (tests/desktop/atspi_play.py: a solo game to its end message,
#     a turn of a match, Exit); then the package and all it pulled in are
#     purged, and the root must hold exactly the files it held before;
#  3. in a third such root autopkgtest runs the package's own tests
#     (debian/tests) on it, through its chroot server: the program installed
#     with the tests' dependencies and played to its end on a display of its
#     own there.
#   tests/package/clean-root.sh <.deb, or the list of build-packages.sh> <work folder> <atspi_play.py>
# Exits 77 (skipped) when Debian's archive cannot be reached, when not
# root, or when a tool is missing.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
skip() { echo "SKIPPED: $*"; exit 77; }
dsc=""
case $1 in
*.deb) deb=$(realpath "$1") ;;
*)
    [ -f "$1" ] || skip "no packages were built"
    deb=$(grep '/zemlok_[^/]*\.deb$' "$1")
    dsc=$(grep '/zemlok_[^/]*\.dsc$' "$1")
    ;;
esac
player=$(realpath "$3")
. "$here/debian-root.sh"

[ "$(id -u)" -eq 0 ] || skip "making a Debian root needs root"
for tool in mmdebstrap piuparts autopkgtest dpkg-source Xvfb openbox dbus-run-session; do
    command -v "$tool" >/dev/null || skip "$tool is missing (./zemlok.sh test installs it)"
done
/usr/bin/python3 -c 'import gi; gi.require_version("Atspi", "2.0")' 2>/dev/null ||
    skip "the AT-SPI bindings are missing (python3-gi, gir1.2-atspi-2.0)"

fresh_work "$2"
started=$(date +%s)

echo "== piuparts: install and purge in a clean $suite root"
TMPDIR=$work mmdebstrap $root_options "$suite" "$work/base.tar.gz" "$mirror"
if ! piuparts --basetgz="$work/base.tar.gz" --distribution="$suite" --mirror="$mirror" \
    --no-upgrade-test --tmpdir="$work" "$deb" >"$work/piuparts.log" 2>&1; then
    tail -n 80 "$work/piuparts.log"
    echo "FAIL: piuparts"
    exit 1
fi
grep -E 'PASS:' "$work/piuparts.log"
rm -f "$work/base.tar.gz"

echo "== installed with apt, played, purged"
# The session's buses live in a folder under /tmp, which the root shares
# while the program runs there.
run=$(mktemp -d /tmp/zemlok-root-run.XXXXXX)
trap 'rm -rf "$run"' EXIT
status=0
XDG_RUNTIME_DIR=$run TMPDIR=$work sh "$here/../desktop/xsession.sh" --a11y -- \
    mmdebstrap $root_options \
    --customize-hook="sh '$here/clean-root-play.sh' \"\$1\" '$deb' '$player' '$work'" \
    "$suite" /dev/null "$mirror" || status=$?
[ $status -eq 0 ] || echo "FAIL: the package in a clean root (status $status)"

if [ -n "$dsc" ]; then
    echo "== autopkgtest: debian/tests on the package in a clean $suite root"
    rm -rf "$work/source"
    dpkg-source -x "$dsc" "$work/source" >"$work/dpkg-source.log" 2>&1 ||
        { cat "$work/dpkg-source.log"; echo "FAIL: dpkg-source -x"; exit 1; }
    # The root's /dev, /proc and /sys are mounted while the hook runs.
    if ! TMPDIR=$work mmdebstrap $root_options \
        --customize-hook="autopkgtest '$deb' '$work/source/' -- chroot \"\$1\"" \
        "$suite" /dev/null "$mirror" >"$work/autopkgtest.log" 2>&1; then
        tail -n 80 "$work/autopkgtest.log"
        echo "FAIL: autopkgtest"
        status=1
    fi
    sed -n '/@@@@ summary/,/^autopkgtest \[/p' "$work/autopkgtest.log" | grep -v '^autopkgtest \['
fi
echo "clean-root test took $(($(date +%s) - started)) s"
exit $status
