#!/bin/sh
# Takes pictures of every window as a player sees it, frame and title bar
# included: the main window during a match (four turns played), the guess
# dialog with two digits picked, the answer dialog, Options, Statistics,
# About and a message box, at scale 1 and 2, on a virtual X display with
# the openbox window manager (tests/desktop/xsession.sh). Saves them as
# docs/<window>.png and docs/<window>@2x.png.
#   scripts/screenshot.sh [--theme GTK-THEME] [--out FOLDER] [build folder]
# --theme runs the game under the desktop's GTK theme (Qt's GTK platform
# theme), e.g. Adwaita:dark, and saves in docs/dark for a dark theme, else
# in docs/<theme>; --out names another folder. (default build folder: build)
# The windows are in the desktop's language (LANGUAGE, LC_ALL, LC_MESSAGES,
# LANG). Needs Xvfb, openbox and ImageMagick's import; a theme needs
# qt6-gtk-platformtheme and gnome-themes-extra.
#
# With --wayland, the pictures a Wayland player sees instead: the same match
# on weston (tests/desktop/waylandsession.sh), the program on Wayland itself,
# at the output's scale 1 and 2, taken with weston-screenshooter; the main
# window and the guess dialog, as docs/wayland/<window>.png and @2x. With
# --wayland --xwayland, the program on X through weston's XWayland, as the
# program chooses on a Wayland session that has both, as
# docs/wayland/xwayland-<window>.png and @2x.
#   scripts/screenshot.sh --wayland [--xwayland] [build folder]
# Needs weston and ImageMagick's convert.
set -eu
cd "$(dirname "$0")/.."
theme=""
out=""
wayland=0
xwayland=""
while [ $# -gt 0 ]; do
    case "$1" in
    --theme) theme=$2; shift 2 ;;
    --out) out=$2; shift 2 ;;
    --wayland) wayland=1; shift ;;
    --xwayland) xwayland=--xwayland; shift ;;
    --) shift; break ;;
    -*) echo "usage: $0 [--theme GTK-THEME] [--out FOLDER] [build folder] | --wayland [--xwayland] [build folder]" >&2; exit 2 ;;
    *) break ;;
    esac
done
build=${1:-build}
if [ -z "$out" ]; then
    case "$theme" in
    "") out=docs ;;
    *:dark | *-dark) out=docs/dark ;;
    *) out=docs/$(echo "$theme" | tr 'A-Z' 'a-z' | tr -c 'a-z0-9\n' '-') ;;
    esac
fi
driver="$build/tests/ui/zemlok_driver"
if [ ! -x "$driver" ]; then
    cmake -S . -B "$build" >/dev/null
    cmake --build "$build" -j4 --target zemlok_driver
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# Message boxes are titled with the program file's name: the driver runs
# under the program's own name, as a player sees it.
cp "$driver" "$work/zemlok"
# ... with its translations beside it, so that LANGUAGE=de scripts/screenshot.sh
# --out docs/de takes the German windows.
cp -r "$build/tests/ui/translations" "$work/translations"
export DRIVER="$work/zemlok" WORK="$work"

if [ $wayland -eq 1 ]; then
    export DOCS="$PWD/docs"
    command -v convert >/dev/null || { echo "screenshot.sh: ImageMagick's convert is missing" >&2; exit 1; }
    mkdir -p docs/wayland
    prefix=""
    [ -z "$xwayland" ] || prefix=xwayland-
    for scale in 1 2; do
        suffix=""
        [ "$scale" = 1 ] || suffix="@${scale}x"
        SUFFIX="$suffix" PREFIX="$prefix" tests/desktop/waylandsession.sh --scale "$scale" $xwayland -- sh -c '
            set -eu
            cd "$WORK"
            # The whole output, as weston-screenshooter saves it in the
            # current folder.
            shoot() {
                rm -f wayland-screenshot-*.png
                weston-screenshooter
                mv wayland-screenshot-*.png "$1"
            }
            shoot desktop.png
            rm -f in out
            mkfifo in
            "$DRIVER" play <in >out 2>err &
            pid=$!
            exec 3>in
            await() {
                tries=0
                until grep -q "^$1" out; do
                    tries=$((tries + 1))
                    [ $tries -le 600 ] || { echo "never saw \"$1\":" >&2; cat out err >&2; exit 1; }
                    sleep 0.1
                done
            }
            await ready
            # Each window is what changed on the output when it opened: the
            # main window against the empty desktop, a dialog against the
            # main window alone.
            before=desktop.png
            for window in main-window guess-dialog; do
                echo "show $window" >&3
                await "picture $window"
                shoot "$window.png"
                box=$(convert "$before" "$window.png" -compose difference -composite -fuzz 1% -format "%@" info:)
                convert "$window.png" -crop "$box" +repage "$DOCS/wayland/$PREFIX$window$SUFFIX.png"
                echo "saved docs/wayland/$PREFIX$window$SUFFIX.png (${box%%+*} at +${box#*+})"
                before="$window.png"
            done
            echo hide >&3
            echo close >&3
            wait $pid
        '
    done
    exit 0
fi

command -v import >/dev/null || { echo "screenshot.sh: ImageMagick's import is missing" >&2; exit 1; }
if [ -n "$theme" ]; then
    export QT_QPA_PLATFORMTHEME=gtk3 GTK_THEME="$theme"
fi
mkdir -p "$out"
export DOCS="$(cd "$out" && pwd)" OUT="$out"
for scale in 1 2; do
    suffix=""
    [ "$scale" = 1 ] || suffix="@${scale}x"
    SUFFIX="$suffix" tests/desktop/xsession.sh --scale "$scale" -- sh -c '
        set -eu
        rm -f "$WORK/in" "$WORK/out"
        mkfifo "$WORK/in"
        "$DRIVER" play <"$WORK/in" >"$WORK/out" 2>"$WORK/err" &
        pid=$!
        exec 3>"$WORK/in"
        await() { # await <line prefix>: the line, once the driver has said it
            tries=0
            until grep -q "^$1" "$WORK/out"; do
                tries=$((tries + 1))
                [ $tries -le 600 ] || { echo "never saw \"$1\":" >&2; cat "$WORK/out" "$WORK/err" >&2; exit 1; }
                sleep 0.1
            done
            grep "^$1" "$WORK/out" | tail -n 1
        }
        number() { sed -n "s/^ *$1: *\(-*[0-9]*\).*/\1/p"; }
        await ready >/dev/null
        for window in main-window guess-dialog answer-dialog options statistics about message-box; do
            echo "show $window" >&3
            set -- $(await "picture $window")
            id=$3
            # The outer window: the client area grown by the frame extents.
            info=$(xwininfo -id "$id")
            set -- $(xprop -id "$id" _NET_FRAME_EXTENTS | sed "s/.*= *//; s/,/ /g")
            x=$(($(echo "$info" | number "Absolute upper-left X") - $1))
            y=$(($(echo "$info" | number "Absolute upper-left Y") - $3))
            w=$(($(echo "$info" | number Width) + $1 + $2))
            h=$(($(echo "$info" | number Height) + $3 + $4))
            import -window root -crop "${w}x${h}+${x}+${y}" +repage "$DOCS/$window$SUFFIX.png"
            echo "saved $OUT/$window$SUFFIX.png (${w}x${h})"
            [ "$window" = main-window ] || echo hide >&3
        done
        echo close >&3
        wait $pid
    '
done
