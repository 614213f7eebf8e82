#!/bin/sh
# Installs a built tree into a scratch prefix and checks that the desktop
# finds everything where it looks, and that the desktop entry and the
# AppStream file pass their validators.
#   scripts/check-desktop-files.sh <build folder>
# Exits 77 (skipped) when a validator is not installed.
set -eu
build=$1
for tool in desktop-file-validate appstreamcli; do
    if ! command -v "$tool" >/dev/null; then
        echo "SKIPPED: $tool is not installed (Debian packages desktop-file-utils and appstream)"
        exit 77
    fi
done
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null

id=org.zemlok.Zemlok
status=0
for file in bin/zemlok share/zemlok/ZEMLOK.HLP share/applications/$id.desktop share/metainfo/$id.metainfo.xml \
    share/icons/hicolor/scalable/apps/$id.svg; do
    [ -f "$prefix/$file" ] || { echo "not installed: $file"; status=1; }
done
for size in 16 32 48 64 128 256; do
    file=share/icons/hicolor/${size}x${size}/apps/$id.png
    [ -f "$prefix/$file" ] || { echo "not installed: $file"; status=1; }
done
desktop-file-validate "$prefix/share/applications/$id.desktop" || status=1
appstreamcli validate --no-net "$prefix/share/metainfo/$id.metainfo.xml" || status=1
exit $status
