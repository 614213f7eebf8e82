#!/bin/sh
# Installs a built tree into a scratch prefix and checks that the desktop
# finds everything where it looks, that the desktop entry and the AppStream
# file pass their validators, and (given the help probe library of
# tests/package) that the installed program opens its own help file.
#   scripts/check-desktop-files.sh <build folder> [help probe library]
# Exits 77 (skipped) when a validator is not installed.
set -eu
build=$1
probe=${2:-}
[ -z "$probe" ] || probe=$(realpath "$probe")
for tool in desktop-file-validate appstreamcli; do
    if ! command -v "$tool" >/dev/null; then
        echo "SKIPPED: $tool is not installed (Debian packages desktop-file-utils and appstream)"
        exit 77
    fi
done
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null

id=org.zemlok.zemlok
status=0
for file in bin/zemlok share/zemlok/ZEMLOK.HLP share/applications/$id.desktop share/metainfo/$id.metainfo.xml \
    share/icons/hicolor/scalable/apps/$id.svg share/man/man6/zemlok.6; do
    [ -f "$prefix/$file" ] || { echo "not installed: $file"; status=1; }
done
for size in 16 32 48 64 128 256; do
    file=share/icons/hicolor/${size}x${size}/apps/$id.png
    [ -f "$prefix/$file" ] || { echo "not installed: $file"; status=1; }
done
desktop-file-validate "$prefix/share/applications/$id.desktop" || status=1
appstreamcli validate --pedantic --no-net "$prefix/share/metainfo/$id.metainfo.xml" || status=1
# The program tells the desktop the name of its menu entry's file (Qt's
# desktop file name), which must be the installed one's.
strings -e l "$prefix/bin/zemlok" | grep -qx "$id" || { echo "the program does not name its desktop file $id"; status=1; }
# The manual page names the help file under the prefix the install was
# given, not the one configured.
if [ -f "$prefix/share/man/man6/zemlok.6" ]; then
    grep -qx "\.I $prefix/share/zemlok/ZEMLOK\.HLP" "$prefix/share/man/man6/zemlok.6" ||
        { echo "the manual page does not name $prefix/share/zemlok/ZEMLOK.HLP"; status=1; }
fi

# The help file found is the installed one, marked so that the copy in the
# build tree cannot pass for it; the program runs from another folder.
if [ -n "$probe" ] && [ -f "$prefix/share/zemlok/ZEMLOK.HLP" ]; then
    sed -i 's/^@title .*/@title Installed Help/' "$prefix/share/zemlok/ZEMLOK.HLP"
    # A sanitized build loads its runtime after the probe; that is fine here.
    seen=$(cd / && timeout 60 env QT_QPA_PLATFORM=offscreen LD_PRELOAD="$probe" \
        ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0" \
        "$prefix/bin/zemlok" 2>/dev/null) || true
    [ "$seen" = "help window: Installed Help" ] || { echo "the installed program's help: $seen"; status=1; }
fi
exit $status
