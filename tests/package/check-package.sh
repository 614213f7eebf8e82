#!/bin/sh
# Checks the Debian packages of build-packages.sh as a maintainer and a
# user get them: the release's version and date agree everywhere, lintian at
# its most demanding has nothing to say of the source package, the changes
# or the package, the package's files and control fields, the desktop
# files, the manual page, and the program unpacked into a scratch root
# finding its own help file (never one in the current folder) and showing
# its window under the class its menu entry names.
#   tests/package/check-package.sh <source> <work folder> <version> <help probe library>
# Exits 77 (skipped) where no packages were built (not a Debian system).
set -eu
src=$1
work=$2
version=$3
[ -f "$work/a.list" ] || { echo "SKIPPED: no packages were built"; exit 77; }
probe=$(realpath "$4")
for tool in lintian desktop-file-validate appstreamcli; do
    command -v "$tool" >/dev/null || { echo "$tool is missing (./zemlok.sh test installs it)"; exit 1; }
done
made=$(cat "$work/a.list")
deb=$(echo "$made" | grep '/zemlok_[^/]*\.deb$')
dbgsym=$(echo "$made" | grep '/zemlok-dbgsym_[^/]*\.deb$')
status=0
fail() { echo "FAIL: $*"; status=1; }

sh "$src/packaging/release.sh" check || fail "the release's version and date disagree"
[ "$(dpkg-parsechangelog -l "$src/debian/changelog" -S Version)" = "$version" ] ||
    fail "debian/changelog's version is not the project's $version"
# The release tarball is made from git alone: twice, a second apart, it is
# the same file.
if git -C "$src" rev-parse --verify -q HEAD >/dev/null 2>&1; then
    mkdir -p "$work/tarball1" "$work/tarball2"
    sh "$src/packaging/release.sh" tarball HEAD "$work/tarball1" >/dev/null
    sleep 1
    sh "$src/packaging/release.sh" tarball HEAD "$work/tarball2" >/dev/null
    cmp -s "$work/tarball1/zemlok-$version.tar.gz" "$work/tarball2/zemlok-$version.tar.gz" ||
        fail "two release tarballs of the same commit differ"
    tar -tzf "$work/tarball1/zemlok-$version.tar.gz" | grep -qx "zemlok-$version/debian/rules" ||
        fail "the release tarball has no zemlok-$version/debian/rules"
fi

echo "lintian --pedantic -I -E on the .dsc, the .changes and the .deb:"
lintian --pedantic -I -E --fail-on error,warning,info,pedantic,experimental \
    $(echo "$made" | grep -E '\.(dsc|changes)$') "$deb" || fail "lintian has something to say"
# The program is hardened as Debian's flags ask.
root=$work/root
rm -rf "$root"
dpkg -x "$deb" "$root"
symbols=$(nm -D "$root/usr/games/zemlok")
echo "$symbols" | grep -q '__stack_chk_fail' || fail "the program has no stack protector (dpkg-buildflags not used?)"
echo "$symbols" | grep -q '_chk@' || fail "the program calls no fortified function (_FORTIFY_SOURCE not used?)"
# Its debug symbols are in the -dbgsym package, found by the build id.
buildid=$(readelf -n "$root/usr/games/zemlok" | sed -n 's/.*Build ID: //p')
dpkg-deb -c "$dbgsym" >"$work/dbgsym-files"
grep -q "usr/lib/debug/.build-id/$(echo "$buildid" | cut -c1-2)/$(echo "$buildid" | cut -c3-).debug" "$work/dbgsym-files" ||
    fail "the -dbgsym package lacks the program's debug symbols (build id $buildid)"

# Exactly these files, nothing of the build or the tests: with the manual
# page of every po/man/<code>.po and the help file of every data/help/<code>.
id=org.zemlok.zemlok
man_languages=$(for po in "$src"/po/man/*.po; do if [ -f "$po" ]; then basename "$po" .po; fi; done)
help_languages=$(for help in "$src"/data/help/*/ZEMLOK.HLP; do if [ -f "$help" ]; then basename "$(dirname "$help")"; fi; done)
{
    for code in $man_languages; do echo usr/share/man/$code/man6/zemlok.6.gz; done
    for code in $help_languages; do echo usr/share/games/zemlok/help/$code/ZEMLOK.HLP; done
    echo usr/games/zemlok
    echo usr/share/games/zemlok/ZEMLOK.HLP
    for language in de fr es it pt_BR pl ru uk zh_CN ar; do echo usr/share/games/zemlok/translations/zemlok_$language.qm; done
    echo usr/share/man/man6/zemlok.6.gz
    echo usr/share/doc/zemlok/copyright
    echo usr/share/doc/zemlok/changelog.gz
    echo usr/share/applications/$id.desktop
    echo usr/share/metainfo/$id.metainfo.xml
    echo usr/share/icons/hicolor/scalable/apps/$id.svg
    for size in 16 32 48 64 128 256; do echo usr/share/icons/hicolor/${size}x${size}/apps/$id.png; done
} | sort >"$work/expected"
dpkg-deb -c "$deb" | awk '$1 !~ /^d/ { sub(/^\.\//, "", $6); print $6 }' | sort >"$work/files"
diff -u "$work/expected" "$work/files" || fail "the package's files differ from the list above"

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = zemlok ] || fail "Package: $(field Package)"
[ "$(field Version)" = "$version" ] || fail "Version: $(field Version), the project is $version"
[ "$(field Architecture)" = "$(dpkg --print-architecture)" ] || fail "Architecture: $(field Architecture)"
[ "$(field Section)" = games ] || fail "Section: $(field Section)"
[ -n "$(field Maintainer)" ] || fail "no Maintainer"
depends=$(field Depends)
echo "Depends: $depends"
for lib in libc6 libqt6widgets6; do
    echo "$depends" | grep -q "\\b$lib\\b" || fail "Depends lacks $lib"
done
# A plain install pulls in these two fields as well: nothing before the
# package, and only Qt's Wayland platform beside it (for a Wayland session
# without XWayland, or a player who asks for Wayland).
[ -z "$(field Pre-Depends)" ] || fail "Pre-Depends: $(field Pre-Depends)"
[ "$(field Recommends)" = "qt6-translations-l10n, qt6-wayland" ] || fail "Recommends: $(field Recommends)"
if echo "$depends" | grep -Eq -- '-dev\b|cmake|gtest|benchmark|xvfb|openbox|lintian|appstream|desktop-file'; then
    fail "Depends names a build or test tool"
fi

desktop-file-validate "$root/usr/share/applications/$id.desktop" || fail "desktop-file-validate"
meta=$root/usr/share/metainfo/$id.metainfo.xml
appstreamcli validate --no-net "$meta" >/dev/null || fail "appstreamcli validate"
# The validator lets these pass unnamed; software centres want them.
grep -q '<content_rating type="oars-1.1"' "$meta" || fail "the AppStream description has no OARS 1.1 content rating"
release="<release version=\"$(echo "$version" | sed 's/\./\\./g')\" date=\"[0-9]{4}-[0-9]{2}-[0-9]{2}\""
grep -Eq "$release" "$meta" || fail "the AppStream description has no release $version with its date"

# The manual page has its sections and names the help file where it is.
page=$work/zemlok.6
gzip -dc "$root/usr/share/man/man6/zemlok.6.gz" >"$page" || fail "no manual page zemlok(6)"
for section in NAME SYNOPSIS DESCRIPTION OPTIONS FILES 'EXIT STATUS'; do
    grep -Eqx "\.SH \"?$section\"?" "$page" || fail "the manual page has no section $section"
done
grep -qx '\.I /usr/share/games/zemlok/ZEMLOK\.HLP' "$page" || fail "the manual page does not name /usr/share/games/zemlok/ZEMLOK.HLP"
# As the program behaves: Qt's options are honoured, and it ends with 1
# when no display can be opened.
grep -q '^\.BI \\-platform ' "$page" || fail "the manual page's OPTIONS do not name Qt's -platform"
sed -n '/^\.SH EXIT STATUS/,/^\.SH /p' "$page" | grep -qx '\.B 1' || fail "the manual page's EXIT STATUS has no 1"
sed -n '/^\.SH EXIT STATUS/,/^\.SH /p' "$page" | grep -q 'no display could be opened' ||
    fail "the manual page's EXIT STATUS does not say what code 1 means"

# Each translated page names its own language's help file where the
# package puts it.
for code in $man_languages; do
    help=/usr/share/games/zemlok/ZEMLOK.HLP
    echo "$help_languages" | grep -qx "$code" && help=/usr/share/games/zemlok/help/$code/ZEMLOK.HLP
    gzip -dc "$root/usr/share/man/$code/man6/zemlok.6.gz" | grep -qxF -e ".I $help" -e "\\fI$help\\fP" ||
        fail "the $code manual page does not name $help"
done
# The desktop entry and the AppStream file carry every language of
# po/desktop/LINGUAS.
for code in $(grep -v '^#' "$src/po/desktop/LINGUAS"); do
    grep -q "^Comment\[$code\]=" "$root/usr/share/applications/$id.desktop" || fail "the menu entry has no Comment[$code]"
    grep -q "<summary xml:lang=\"$code\">" "$root/usr/share/metainfo/$id.metainfo.xml" ||
        fail "the AppStream description has no summary in $code"
done

# The menu entry asks for startup notification and names the class of the
# program's window (its WM_CLASS name, as the desktop entry format has it;
# docks match the name or the class), so that a dock on X matches the
# window to its launcher.
desktop=$root/usr/share/applications/$id.desktop
grep -qx 'StartupNotify=true' "$desktop" || fail "the menu entry has no StartupNotify=true"
wmclass=$(sed -n 's/^StartupWMClass=//p' "$desktop")
shown=$(sh "$src/tests/desktop/xsession.sh" -- sh -c '
    "$1" & pid=$!
    window=$(timeout 30 xdotool search --sync --onlyvisible --pid $pid --name "^Zemlok\$" | head -n 1)
    [ -n "$window" ] && xprop -id "$window" WM_CLASS
    kill $pid; wait $pid' sh "$root/usr/games/zemlok" 2>/dev/null) && true
case $shown in
*"= \"$wmclass\", "*) echo "the main window's $shown" ;;
*) fail "the menu entry says StartupWMClass=$wmclass, the main window shows ${shown:-nothing}" ;;
esac

# The unpacked program opens its own help file: the one in the scratch root
# is marked so that no other copy can pass for it. Then, with that file
# gone, a help file in the current folder must not be read.
help=$root/usr/share/games/zemlok/ZEMLOK.HLP
sed -i 's/^@title .*/@title Scratch Root Help/' "$help"
elsewhere=$work/elsewhere
rm -rf "$elsewhere" && mkdir -p "$elsewhere"
probed() { # probed [environment...]
    (cd "$elsewhere" && timeout 60 env QT_QPA_PLATFORM=offscreen LD_PRELOAD="$probe" LANGUAGE= LC_ALL= LC_MESSAGES= LANG=C.UTF-8 \
        "$@" "$root/usr/games/zemlok" 2>/dev/null) || true
}
seen=$(probed)
[ "$seen" = "help window: Scratch Root Help" ] || fail "the installed program's help: $seen"
# In a translated desktop, that language's help file, marked likewise.
for code in $help_languages; do
    sed -i "s/^@title .*/@title Scratch Root Help $code/" "$root/usr/share/games/zemlok/help/$code/ZEMLOK.HLP"
    seen=$(probed LANG=$code.UTF-8)
    [ "$seen" = "help window: Scratch Root Help $code" ] || fail "with LANG=$code.UTF-8, the installed program's help: $seen"
done
sed 's/^@title .*/@title Current Folder Help/' "$help" >"$elsewhere/ZEMLOK.HLP"
rm "$help"
seen=$(probed)
case $seen in
"help box: "*) ;;
*) fail "with the help file only in the current folder, the program showed: $seen" ;;
esac
exit $status
