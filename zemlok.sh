#!/bin/sh
# Sets up what is missing, builds, and then plays or tests.
#   ./zemlok.sh play       build and start the game
#   ./zemlok.sh test       build and run every test
#   ./zemlok.sh sanitize   the same tests under AddressSanitizer and UBSan
#   ./zemlok.sh package    the Debian packages, ./zemlok_<version>_<arch>.deb and its source
#   ./zemlok.sh setup play|test|sanitize|package
#                          only what that command sets up: the packages it
#                          installs, and for the tests the check that every
#                          command of tests/commands.list is there
set -eu
cd "$(dirname "$0")"

# What building and playing need (debian/control's Build-Depends); gettext
# and po4a translate the desktop entry, the AppStream file and the manual page.
PLAY_PACKAGES="cmake g++ make qt6-base-dev libgl-dev libxcb1-dev gettext po4a"
# lupdate, lrelease and CMake's support for them compile the translations;
# Qt's own translations give its texts (a context menu's) in the same language.
PLAY_PACKAGES="$PLAY_PACKAGES qt6-tools-dev qt6-l10n-tools qt6-translations-l10n"
# What making the Debian packages needs besides; their build runs the
# headless tests (debian/control's <!nocheck> Build-Depends).
PACKAGE_PACKAGES="build-essential dpkg-dev debhelper lintian"
PACKAGE_PACKAGES="$PACKAGE_PACKAGES libgtest-dev python3"
# What the tests need besides those, one group a line.
TEST_PACKAGES="libgtest-dev libbenchmark-dev"
TEST_PACKAGES="$TEST_PACKAGES xvfb xauth x11-utils openbox xdotool wmctrl dbus-x11"
TEST_PACKAGES="$TEST_PACKAGES at-spi2-core python3-gi gir1.2-atspi-2.0"
# The validators of the desktop entry, the AppStream file and the manual
# pages (man --warnings, as lintian reads them), and Python for the check of
# the program's translations.
TEST_PACKAGES="$TEST_PACKAGES desktop-file-utils appstream man-db python3"
TEST_PACKAGES="$TEST_PACKAGES mmdebstrap piuparts"
# The desktop's GTK theme, light, dark and high contrast, and qt6ct's colour
# schemes, for the contrast audit and the high-contrast tier.
TEST_PACKAGES="$TEST_PACKAGES qt6-gtk-platformtheme gnome-themes-extra qt6ct"
# weston (its headless backend), Qt's Wayland platform and XWayland, for the
# Wayland tier and the test of the start-up's fatal messages.
TEST_PACKAGES="$TEST_PACKAGES weston qt6-wayland xwayland"
# gdb, for the stacks of a window test that does not end after its last check.
TEST_PACKAGES="$TEST_PACKAGES gdb"
# The Orca screen reader and its speech server (its dummy output), for the
# screen-reader tier.
TEST_PACKAGES="$TEST_PACKAGES orca speech-dispatcher"
# git for the package tests' copies of a checkout (a release tarball needs
# none), and Debian's harness that runs debian/tests on the built package.
TEST_PACKAGES="$TEST_PACKAGES git autopkgtest"
# ImageMagick, for the pictures of scripts/screenshot.sh; valgrind, for the
# start-up bench's count of instructions (bench/startup.sh).
TEST_PACKAGES="$TEST_PACKAGES imagemagick valgrind"

setup() { # setup <packages...>
    missing=""
    for p in "$@"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "ok installed" || missing="$missing $p"
    done
    [ -z "$missing" ] && return 0
    echo "Installing:$missing"
    if [ "$(id -u)" -eq 0 ]; then sudo=""; else sudo="sudo"; fi
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq $missing
}

check_commands() { # every command the tests and scripts call is there
    missing=""
    while read -r command package; do
        case $command in "#"* | "") continue ;; esac
        case $command in
        /*) [ -x "$command" ] ;;
        *) command -v "$command" >/dev/null ;;
        esac || missing="$missing $command ($package)"
    done <tests/commands.list
    [ -z "$missing" ] || { echo "The set-up left out commands the tests call:$missing" >&2; exit 1; }
}

setup_for() { # setup_for play|test|sanitize|package
    case $1 in
    play) setup $PLAY_PACKAGES ;;
    test | sanitize)
        setup $PLAY_PACKAGES $PACKAGE_PACKAGES $TEST_PACKAGES
        check_commands
        ;;
    package) setup $PLAY_PACKAGES $PACKAGE_PACKAGES ;;
    *) echo "usage: $0 setup play|test|sanitize|package" >&2; exit 2 ;;
    esac
}

build() { # build <dir> [cmake options...]
    dir=$1; shift
    cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZEMLOK_WERROR=ON "$@" >/dev/null
    cmake --build "$dir" -j "$(nproc)"
}

run_tests() { # run_tests <dir> [ctest options...]
    dir=$1; shift
    QT_QPA_PLATFORM=offscreen ctest --test-dir "$dir" --output-on-failure -j "$(nproc)" --timeout 600 "$@"
}

case "${1:-}" in
setup)
    setup_for "${2:-}"
    ;;
play)
    setup_for play
    # The program alone: no test framework is needed to play.
    build build -DBUILD_TESTING=OFF -DZEMLOK_BUILD_BENCH=OFF
    exec ./build/ui/zemlok
    ;;
test)
    setup_for test
    build build -DBUILD_TESTING=ON -DZEMLOK_BUILD_BENCH=ON
    run_tests build
    ;;
sanitize)
    setup_for sanitize
    build build-sanitize -DZEMLOK_SANITIZE=ON -DZEMLOK_BUILD_BENCH=OFF
    # The package tests build the package with dpkg-buildpackage, from the
    # source, as ./zemlok.sh test has already done: nothing of the
    # sanitizers' build is in them.
    export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
    run_tests build-sanitize --label-exclude package
    ;;
package)
    setup_for package
    # Built in a copy of the tree in build-deb/; lintian at its most
    # demanding must find nothing to say of the source, the changes or the
    # package.
    made=$(sh packaging/build-deb.sh build-deb)
    deb=$(echo "$made" | grep '/zemlok_[^/]*\.deb$')
    lintian --pedantic -I -E --fail-on error,warning,info,pedantic,experimental \
        $(echo "$made" | grep -E '\.(dsc|changes)$') "$deb"
    for file in $made; do cp "$file" .; done
    echo "Made $(echo "$made" | sed 's|.*/||' | tr '\n' ' ')"
    echo "Install it with: sudo apt-get install ./$(basename "$deb")"
    ;;
*)
    echo "usage: $0 play|test|sanitize|package|setup" >&2
    exit 2
    ;;
esac
