#!/bin/sh
# Runs one command on a Wayland display of its own: a fresh weston on its
# headless backend (pixman, so the windows are really drawn), with the
# desktop shell, a runtime folder and socket of its own and a session bus,
# as a player's Wayland desktop has, and optionally the accessibility bus
# and XWayland.
#   tests/desktop/waylandsession.sh [--scale N] [--a11y] [--size WxH] [--xwayland] -- command [args...]
# The command runs with XDG_RUNTIME_DIR, WAYLAND_DISPLAY and
# XDG_SESSION_TYPE=wayland set and QT_QPA_PLATFORM=wayland; with --xwayland
# also DISPLAY (weston's XWayland) and no QT_QPA_PLATFORM at all, so the
# program chooses its platform itself as on a player's desktop. --scale is
# the output's own (whole) scale, as a desktop's display settings set it.
# WESTON_DEBUG_LOG names a file for weston's log. Its exit code is the
# command's; 77 (a skipped test) when weston or dbus-run-session
# is missing, or Xwayland for --xwayland.
set -eu
scale=1
a11y=0
size=1280x1024
xwayland=0
while [ $# -gt 0 ]; do
    case "$1" in
    --scale) scale=$2; shift 2 ;;
    --a11y) a11y=1; shift ;;
    --size) size=$2; shift 2 ;;
    --xwayland) xwayland=1; shift ;;
    --) shift; break ;;
    *) break ;;
    esac
done
[ $# -gt 0 ] || { echo "usage: $0 [--scale N] [--a11y] [--size WxH] [--xwayland] -- command..." >&2; exit 2; }
skip() { echo "waylandsession.sh: $1, skipped" >&2; exit 77; }
for tool in weston dbus-run-session; do
    command -v "$tool" >/dev/null || skip "$tool is missing"
done
[ $xwayland -eq 0 ] || command -v Xwayland >/dev/null || skip "Xwayland is missing"

# The runtime folder is the session's own (Wayland clients refuse one that
# others can read), and the socket is named for this session alone.
work=$(mktemp -d)
chmod 0700 "$work"
socket="zemlok-wayland-$$"
westonpid=""
sessionpid=""
cleanup() {
    end_session
    [ -n "$westonpid" ] && kill "$westonpid" 2>/dev/null || true
    wait 2>/dev/null || true
    [ -z "${WESTON_DEBUG_LOG:-}" ] || cp "$work/weston.log" "$WESTON_DEBUG_LOG" 2>/dev/null || true
    rm -rf "$work"
}
# The session's end: its whole process group goes (session-group.sh).
. "$(dirname "$0")/session-group.sh"
trap cleanup EXIT
trap 'exit 143' TERM INT HUP

# A quiet desktop: no panel, no on-screen keyboard, no animations, never
# idle; a plain background that the pictures show around each window.
cat >"$work/weston.ini" <<EOF
[core]
idle-time=0
[shell]
panel-position=none
background-color=0xff3a6ea5
background-image=
animation=none
close-animation=none
startup-animation=none
focus-animation=none
[input-method]
path=
EOF

width=${size%x*}
height=${size#*x}
options="--xwayland"
[ $xwayland -eq 1 ] || options=""
# --debug offers the screenshooter (and the debug protocol) to every client:
# the pictures of the windows are taken through it.
XDG_RUNTIME_DIR="$work" weston --backend=headless-backend.so --use-pixman --socket="$socket" \
    --config="$work/weston.ini" --width="$width" --height="$height" --scale="$scale" --debug \
    $options --log="$work/weston.log" >/dev/null 2>&1 &
westonpid=$!

# weston is ready once its socket is there (it takes connections from then
# on, and serves them once the shell is loaded); XWayland once weston says
# which display it listens on (it starts the server at the first client).
tries=0
until [ -S "$work/$socket" ] && { [ $xwayland -eq 0 ] || grep -q 'xserver listening on display' "$work/weston.log"; }; do
    tries=$((tries + 1))
    if [ $tries -gt 1000 ] || ! kill -0 "$westonpid" 2>/dev/null; then
        echo "waylandsession.sh: weston did not start:" >&2
        cat "$work/weston.log" >&2 2>/dev/null || true
        exit 1
    fi
    sleep 0.005
done

export XDG_RUNTIME_DIR="$work" WAYLAND_DISPLAY="$socket" XDG_SESSION_TYPE=wayland
unset DISPLAY QT_SCALE_FACTOR QT_QPA_PLATFORM
if [ $xwayland -eq 1 ]; then
    DISPLAY=$(sed -n 's/.*xserver listening on display \(:[0-9]*\).*/\1/p' "$work/weston.log" | head -n 1)
    export DISPLAY
else
    export QT_QPA_PLATFORM=wayland
fi
if [ $a11y -eq 1 ]; then
    export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 NO_AT_BRIDGE=0
fi

# Under LeakSanitizer the Wayland libraries' own leaks are let pass; they
# are told apart by the whole call stack, which Mesa's frames hide from the
# fast unwinder.
LSAN_OPTIONS="suppressions=$(cd "$(dirname "$0")" && pwd)/wayland-leaks.supp:fast_unwind_on_malloc=0:print_suppressions=0${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
export LSAN_OPTIONS

# A desktop session has its session bus, ended with the command. It runs
# in the background, and the script waits for it: a signal to the script
# (ctest's, a terminal's) runs the trap at once and ends the session. A
# background job of a shell without job control is never a group leader, so
# setsid makes the session's own group without a fork: its id is $!.
status=0
setsid dbus-run-session -- "$@" &
sessionpid=$!
wait "$sessionpid" || status=$?
if [ $status -ne 0 ] && [ $status -ne 77 ]; then
    echo "waylandsession.sh: the command ended with $status; weston's log ends:" >&2
    tail -n 15 "$work/weston.log" >&2 || true
fi
exit $status
