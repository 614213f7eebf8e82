#!/bin/sh
# Start-up time of Zemlok to its main window shown, against the smallest Qt
# Widgets program that shows one empty window (bench/startup_times.py), and
# the peak resident memory of a running match (Deep Thought, four turns
# played, waiting for the fifth guess).
#   bench/startup.sh [build folder] [runs]      (default: build 30)
# Runs on the offscreen platform, on a bare virtual X display when xvfb-run
# is installed (no window manager, no session bus: both programs' first
# window then waits for libdbus to look for a bus through dbus-launch), and
# on a virtual desktop with openbox and a session bus
# (tests/desktop/xsession.sh), as a player's desktop has.
set -eu
cd "$(dirname "$0")/.."
build=${1:-build}
runs=${2:-30}
driver="$build/tests/ui/zemlok_driver"
[ -x "$driver" ] || { echo "build $driver first" >&2; exit 2; }

# On the offscreen platform the comparison is shown only; an X display, the
# platform players use, decides the 1.3 limit when xvfb-run is there.
status=0
QT_QPA_PLATFORM=offscreen python3 bench/startup_times.py "$driver" "$runs" || status=$?
if command -v xvfb-run >/dev/null; then
    status=0
    xvfb-run -a -s "-screen 0 1024x768x24" env QT_QPA_PLATFORM=xcb \
        python3 bench/startup_times.py "$driver" "$runs" 2>/dev/null || status=$?
fi
# Shown only, as offscreen.
ZEMLOK_BENCH_LABEL="xcb+desktop" sh tests/desktop/xsession.sh -- \
    python3 bench/startup_times.py "$driver" "$runs" 2>/dev/null || true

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
