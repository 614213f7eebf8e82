#!/bin/sh
# Builds the Debian package from a clean build of its own and checks what a
# user gets: its files, its control fields, lintian's verdict, the desktop
# files, and the program unpacked into a scratch root finding its own help
# file (and never one in the current folder).
#   tests/package/check-package.sh <source> <work folder> <version> <help probe library>
# Exits 77 (skipped) where dpkg-deb is missing, as off Debian.
set -eu
src=$1
work=$2
version=$3
command -v dpkg-deb >/dev/null || { echo "SKIPPED: dpkg-deb is missing (not a Debian system)"; exit 77; }
probe=$(realpath "$4")
for tool in lintian desktop-file-validate appstreamcli; do
    command -v "$tool" >/dev/null || { echo "$tool is missing (./zemlok.sh test installs it)"; exit 1; }
done
mkdir -p "$work"
jobs=$(nproc)
[ "$jobs" -gt 4 ] && jobs=4
deb=$(sh "$src/packaging/build-deb.sh" "$work/build" "$jobs")
status=0
fail() { echo "FAIL: $*"; status=1; }

# Exactly these files, nothing of the build or the tests.
id=org.zemlok.Zemlok
{
    echo usr/games/zemlok
    echo usr/share/games/zemlok/ZEMLOK.HLP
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
# A plain install pulls in these two fields as well.
for extra in Pre-Depends Recommends; do
    [ -z "$(field $extra)" ] || fail "$extra: $(field $extra)"
done
if echo "$depends" | grep -Eq -- '-dev\b|cmake|gtest|benchmark|xvfb|openbox|lintian|appstream|desktop-file'; then
    fail "Depends names a build or test tool"
fi

lintian --fail-on error,warning "$deb" || fail "lintian"

root=$work/root
rm -rf "$root"
dpkg -x "$deb" "$root"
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
for section in NAME SYNOPSIS DESCRIPTION FILES 'EXIT STATUS'; do
    grep -Eqx "\.SH \"?$section\"?" "$page" || fail "the manual page has no section $section"
done
grep -qx '\.I /usr/share/games/zemlok/ZEMLOK\.HLP' "$page" || fail "the manual page does not name /usr/share/games/zemlok/ZEMLOK.HLP"

# The unpacked program opens its own help file: the one in the scratch root
# is marked so that no other copy can pass for it. Then, with that file
# gone, a help file in the current folder must not be read.
help=$root/usr/share/games/zemlok/ZEMLOK.HLP
sed -i 's/^@title .*/@title Scratch Root Help/' "$help"
elsewhere=$work/elsewhere
rm -rf "$elsewhere" && mkdir -p "$elsewhere"
probed() {
    (cd "$elsewhere" && timeout 60 env QT_QPA_PLATFORM=offscreen LD_PRELOAD="$probe" "$root/usr/games/zemlok" 2>/dev/null) || true
}
seen=$(probed)
[ "$seen" = "help window: Scratch Root Help" ] || fail "the installed program's help: $seen"
sed 's/^@title .*/@title Current Folder Help/' "$help" >"$elsewhere/ZEMLOK.HLP"
rm "$help"
seen=$(probed)
case $seen in
"help box: "*) ;;
*) fail "with the help file only in the current folder, the program showed: $seen" ;;
esac
exit $status
