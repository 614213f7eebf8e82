#!/bin/sh
# What the player sees of Zemlok's start-up: the main window mapped and its
# first frame painted, against a window built like it from Qt's widgets
# alone and an empty QMainWindow (bench/startup_frame.py), the instructions
# each runs to it (bench/startup_work.py, under valgrind), and the peak
# resident memory of a running match (Deep Thought, four turns played,
# waiting for the fifth guess).
#   bench/startup.sh [build folder] [runs]      (default: build 30)
# Runs on a virtual desktop with openbox and a session bus
# (tests/desktop/xsession.sh), as a player's desktop has, which decides;
# then, shown only, on a bare virtual X display (no window manager, no
# session bus: libdbus then looks for a bus through dbus-launch) when
# xvfb-run is installed.
set -eu
cd "$(dirname "$0")/.."
build=${1:-build}
runs=${2:-30}
frame="$build/bench/zemlok_startup_frame"
driver="$build/tests/ui/zemlok_driver"
[ -x "$frame" ] && [ -x "$driver" ] || { echo "build $frame and $driver first" >&2; exit 2; }

status=0
sh tests/desktop/xsession.sh -- env ZEMLOK_BENCH_LABEL="X, openbox, session bus" \
    python3 bench/startup_frame.py "$frame" "$runs" 2>/dev/null || status=$?
# The same starts' work, in instructions, where valgrind is installed.
if command -v valgrind >/dev/null; then
    sh tests/desktop/xsession.sh -- env ZEMLOK_BENCH_LABEL="X, openbox, session bus" \
        python3 bench/startup_work.py "$frame" 2>/dev/null || status=1
fi
if command -v xvfb-run >/dev/null; then
    env -u DBUS_SESSION_BUS_ADDRESS xvfb-run -a -s "-screen 0 1280x1024x24" \
        env QT_QPA_PLATFORM=xcb ZEMLOK_BENCH_LABEL="bare X, no session bus" \
        python3 bench/startup_frame.py "$frame" "$runs" 2>/dev/null || true
fi

fifo=$(mktemp -u)
mkfifo "$fifo"
QT_QPA_PLATFORM=offscreen "$driver" play <"$fifo" 2>/dev/null | while read -r line; do
    case "$line" in
    ready*)
        echo "peak resident memory of a running match: ${line##*peak-kib } KiB"
        echo close >"$fifo"
        ;;
    esac
done &
exec 3>"$fifo"
wait
exec 3>&-
rm -f "$fifo"
exit $status
