#!/bin/sh
# Sets up what is missing, builds, and then plays or tests.
#   ./zemlok.sh play       build and start the game
#   ./zemlok.sh test       build and run every test
#   ./zemlok.sh sanitize   the same tests under AddressSanitizer and UBSan
#   ./zemlok.sh package    the Debian package ./zemlok_<version>_<arch>.deb
set -eu
cd "$(dirname "$0")"

PACKAGES="cmake g++ make qt6-base-dev libgl-dev libgtest-dev libbenchmark-dev xvfb xauth x11-utils openbox desktop-file-utils appstream at-spi2-core dbus-x11 python3-gi gir1.2-atspi-2.0 dpkg-dev lintian libxcb1-dev libfontconfig-dev xdotool wmctrl"
PACKAGES="$PACKAGES orca speech-dispatcher"

setup() {
    missing=""
    for p in $PACKAGES; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "ok installed" || missing="$missing $p"
    done
    [ -z "$missing" ] && return 0
    echo "Installing:$missing"
    if [ "$(id -u)" -eq 0 ]; then sudo=""; else sudo="sudo"; fi
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq $missing
}

build() { # build <dir> [cmake options...]
    dir=$1; shift
    cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZEMLOK_WERROR=ON "$@" >/dev/null
    cmake --build "$dir" -j "$(nproc)"
}

run_tests() { # run_tests <dir>
    QT_QPA_PLATFORM=offscreen ctest --test-dir "$1" --output-on-failure -j "$(nproc)" --timeout 600
}

case "${1:-}" in
play)
    setup
    build build
    exec ./build/ui/zemlok
    ;;
test)
    setup
    build build
    run_tests build
    ;;
sanitize)
    setup
    build build-sanitize -DZEMLOK_SANITIZE=ON -DZEMLOK_BUILD_BENCH=OFF
    ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 run_tests build-sanitize
    ;;
package)
    setup
    deb=$(sh packaging/build-deb.sh build-deb)
    lintian --fail-on error,warning "$deb"
    cp "$deb" .
    echo "Made $(basename "$deb"); install it with: sudo apt-get install ./$(basename "$deb")"
    ;;
*)
    echo "usage: $0 play|test|sanitize|package" >&2
    exit 2
    ;;
esac
