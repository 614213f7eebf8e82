#!/bin/sh
# Runs one command on a display of its own: a fresh Xvfb server with the
# openbox window manager and a session bus, as a player's desktop has, and
# optionally the accessibility bus, as a screen reader needs.
#   tests/desktop/xsession.sh [--scale F] [--a11y] [--size WxH] -- command [args...]
# The command runs with DISPLAY set and QT_QPA_PLATFORM=xcb; its exit code
# is the script's. Exit 77 (a skipped test) when Xvfb, openbox or
# dbus-run-session is missing.
set -eu
scale=""
a11y=0
size=1280x1024
while [ $# -gt 0 ]; do
    case "$1" in
    --scale) scale=$2; shift 2 ;;
    --a11y) a11y=1; shift ;;
    --size) size=$2; shift 2 ;;
    --) shift; break ;;
    *) break ;;
    esac
done
[ $# -gt 0 ] || { echo "usage: $0 [--scale F] [--a11y] [--size WxH] -- command..." >&2; exit 2; }
for tool in Xvfb openbox xprop; do
    command -v "$tool" >/dev/null || { echo "xsession.sh: $tool is missing, skipped" >&2; exit 77; }
done

work=$(mktemp -d)
xpid=""; wmpid=""; sessionpid=""
cleanup() {
    end_session
    [ -n "$wmpid" ] && kill "$wmpid" 2>/dev/null || true
    [ -n "$xpid" ] && kill "$xpid" 2>/dev/null || true
    wait 2>/dev/null || true
    rm -rf "$work"
}
# The session's end: its whole process group goes (session-group.sh).
. "$(dirname "$0")/session-group.sh"
trap cleanup EXIT
trap 'exit 143' TERM INT HUP

# The server picks a free display number and writes it once it accepts
# connections, so parallel tests never share or race for one.
mkfifo "$work/displayfd"
Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp -noreset 3>"$work/displayfd" >"$work/xvfb.log" 2>&1 &
xpid=$!
read -r number <"$work/displayfd" || { echo "xsession.sh: Xvfb did not start:" >&2; cat "$work/xvfb.log" >&2; exit 1; }
export DISPLAY=":$number"
unset WAYLAND_DISPLAY

# openbox is ready once it has claimed the root window's supporting-WM check.
openbox --sm-disable >"$work/openbox.log" 2>&1 &
wmpid=$!
tries=0
until xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; do
    tries=$((tries + 1))
    [ $tries -le 100 ] || { echo "xsession.sh: openbox did not start:" >&2; cat "$work/openbox.log" >&2; exit 1; }
    sleep 0.05
done

# A desktop session has its session bus. Without one, the first program to
# ask for it would have libdbus start one itself, forking from a threaded
# process (which deadlocks the forked child under AddressSanitizer, and
# leaves the bus running after the test). dbus-run-session keeps the bus its
# child, where ctest's time limit, which ends the test's whole process tree,
# finds it (dbus-launch's bus leaves the tree).
command -v dbus-run-session >/dev/null || { echo "xsession.sh: dbus-run-session is missing, skipped" >&2; exit 77; }
if [ $a11y -eq 1 ]; then
    export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 NO_AT_BRIDGE=0
fi

export QT_QPA_PLATFORM=xcb
if [ -n "$scale" ]; then export QT_SCALE_FACTOR="$scale"; fi
# The command runs in the background, and the script waits for it: a signal
# to the script (ctest's, a terminal's) runs the trap at once and ends the
# session. A background job of a shell without job control is never a group
# leader, so setsid makes the session's own group without a fork: its id is
# $!.
# A desktop with its accessibility on runs the accessibility bus before any
# program starts (Qt's bridge finds it there, and does not wait for it): it
# is started on the session's own bus, inside the session, first.
status=0
if [ $a11y -eq 1 ] && command -v dbus-send >/dev/null; then
    setsid dbus-run-session -- sh -c 'dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
        org.a11y.Bus.GetAddress >/dev/null 2>&1; exec "$@"' sh "$@" &
else
    setsid dbus-run-session -- "$@" &
fi
sessionpid=$!
wait "$sessionpid" || status=$?
exit $status
