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
for tool in desktop-file-validate appstreamcli man; do
    if ! command -v "$tool" >/dev/null; then
        echo "SKIPPED: $tool is not installed (Debian packages desktop-file-utils, appstream and man-db)"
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
# Each translation where the desktop and the help engine look: the manual
# page of every po/man/<code>.po, the help file of every data/help/<code>.
src=$(cd "$(dirname "$0")/.." && pwd)
man_languages=$(for po in "$src"/po/man/*.po; do if [ -f "$po" ]; then basename "$po" .po; fi; done)
help_languages=$(for help in "$src"/data/help/*/ZEMLOK.HLP; do if [ -f "$help" ]; then basename "$(dirname "$help")"; fi; done)
for code in $man_languages; do
    page=$prefix/share/man/$code/man6/zemlok.6
    [ -f "$page" ] || { echo "not installed: share/man/$code/man6/zemlok.6"; status=1; continue; }
    warnings=$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=120 man --warnings -E UTF-8 -l -Tutf8 -Z "$page" 2>&1 >/dev/null)
    [ -z "$warnings" ] || { echo "man warns of the $code manual page: $warnings"; status=1; }
    # It names its own language's help file where there is one.
    help=$prefix/share/zemlok/ZEMLOK.HLP
    echo "$help_languages" | grep -qx "$code" && help=$prefix/share/zemlok/help/$code/ZEMLOK.HLP
    grep -qxF -e ".I $help" -e "\\fI$help\\fP" "$page" || { echo "the $code manual page does not name $help"; status=1; }
done
for code in $help_languages; do
    [ -f "$prefix/share/zemlok/help/$code/ZEMLOK.HLP" ] || { echo "not installed: share/zemlok/help/$code/ZEMLOK.HLP"; status=1; }
done
echo "translations installed: manual page $(echo $man_languages), help $(echo $help_languages)"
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
# In a translated desktop the program opens that language's installed help
# file (marked likewise); in English, and in a language without one, the
# English file.
probed() { # probed <environment...>
    # A sanitized build loads its runtime after the probe; that is fine here.
    (cd / && timeout 60 env QT_QPA_PLATFORM=offscreen LD_PRELOAD="$probe" \
        ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0" LANGUAGE= LC_ALL= LC_MESSAGES= "$@" \
        "$prefix/bin/zemlok" 2>/dev/null) || true
}
if [ -n "$probe" ] && [ -f "$prefix/share/zemlok/ZEMLOK.HLP" ]; then
    sed -i 's/^@title .*/@title Installed Help/' "$prefix/share/zemlok/ZEMLOK.HLP"
    seen=$(probed LANG=C.UTF-8)
    [ "$seen" = "help window: Installed Help" ] || { echo "the installed program's help: $seen"; status=1; }
    seen=$(probed LANG=C.UTF-8 LANGUAGE=xx_YY:en)
    [ "$seen" = "help window: Installed Help" ] || { echo "with no help in the desktop's language, the help: $seen"; status=1; }
    for code in $help_languages; do
        sed -i "s/^@title .*/@title Installed Help $code/" "$prefix/share/zemlok/help/$code/ZEMLOK.HLP"
        seen=$(probed LANG=$code.UTF-8)
        [ "$seen" = "help window: Installed Help $code" ] || { echo "with LANG=$code.UTF-8, the help: $seen"; status=1; }
    done
fi
exit $status
