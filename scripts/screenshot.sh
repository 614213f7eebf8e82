#!/bin/sh
# Takes a screenshot of the main window during a match, on a virtual X
# display, and saves it as docs/screenshot.png.
#   scripts/screenshot.sh [build folder]     (default: build)
# Needs xvfb-run and ImageMagick's import; with openbox installed the window
# gets a title bar and frame, as on a desktop.
set -eu
cd "$(dirname "$0")/.."
build=${1:-build}
driver="$build/tests/ui/zemlok_driver"
if [ ! -x "$driver" ]; then
    cmake -S . -B "$build" >/dev/null
    cmake --build "$build" -j4 --target zemlok_driver
fi
for tool in xvfb-run import; do
    command -v "$tool" >/dev/null || { echo "screenshot.sh: $tool is missing" >&2; exit 1; }
done
mkdir -p docs

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export DRIVER="$driver" WORK="$work" OUT="$PWD/docs/screenshot.png"
xvfb-run -a -s "-screen 0 1024x768x24" sh -c '
    set -eu
    mkfifo "$WORK/in"
    if command -v openbox >/dev/null; then
        openbox >/dev/null 2>&1 &
        sleep 0.5
    fi
    QT_QPA_PLATFORM=xcb "$DRIVER" play <"$WORK/in" >"$WORK/out" 2>"$WORK/err" &
    pid=$!
    exec 3>"$WORK/in"
    tries=0
    until grep -q "^ready" "$WORK/out"; do
        tries=$((tries + 1))
        [ $tries -le 600 ] || { echo "the game never got ready:" >&2; cat "$WORK/out" "$WORK/err" >&2; exit 1; }
        sleep 0.1
    done
    set -- $(grep "^ready" "$WORK/out")
    # Let the window finish painting after the last box closed.
    sleep 0.5
    import -window root -crop "${4}x${5}+${2}+${3}" +repage "$OUT"
    echo close >&3
    wait $pid
'
echo "saved docs/screenshot.png"
