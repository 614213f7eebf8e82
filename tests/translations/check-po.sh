#!/bin/sh
# The translations of the manual page, the desktop entry and the AppStream
# file, as a release needs them: every po file complete (nothing untranslated,
# fuzzy or obsolete), made from templates that match the English sources of
# today, keeping the manual page's @...@ words; every language of
# po/desktop/LINGUAS in the built desktop entry and AppStream file, which
# pass their validators; every translated manual page read by man without a
# warning.
#   tests/translations/check-po.sh <source> <build folder>
# Exits 77 (skipped) when a validator is not installed.
set -eu
src=$(realpath "$1")
build=$(realpath "$2")
for tool in msgfmt msgattrib msgcmp xgettext po4a desktop-file-validate appstreamcli man; do
    command -v "$tool" >/dev/null || { echo "SKIPPED: $tool is not installed (./zemlok.sh test installs it)"; exit 77; }
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0
fail() { echo "FAIL: $*"; status=1; }
cd "$src"

# The templates are those the English sources give now.
# (po4a with the project's own configuration, in a copy of what it reads.)
mkdir -p "$work/tree/data" "$work/tree/po"
cp data/zemlok.6.in "$work/tree/data/"
cp -r po/man "$work/tree/po/"
(cd "$work/tree" && po4a --no-translations po/man/po4a.cfg) >"$work/po4a.log" 2>&1 ||
    { cat "$work/po4a.log"; fail "po4a cannot read data/zemlok.6.in"; }
cp "$work/tree/po/man/zemlok.6.pot" "$work/man.pot"
xgettext --from-code=UTF-8 -o "$work/desktop.pot" -L Desktop data/org.zemlok.zemlok.desktop
xgettext --from-code=UTF-8 -j -o "$work/desktop.pot" --its=po/desktop/its/zemlok-metainfo.its data/org.zemlok.zemlok.metainfo.xml.in
for pair in "$work/man.pot po/man/zemlok.6.pot" "$work/desktop.pot po/desktop/zemlok.pot"; do
    set -- $pair
    { msgcmp --use-untranslated "$1" "$2" && msgcmp --use-untranslated "$2" "$1"; } >/dev/null 2>&1 ||
        fail "$2 does not hold the messages of the English sources of today (sh po/update.sh)"
done

checked=""
for po in po/man/*.po po/desktop/*.po; do
    [ -f "$po" ] || continue
    checked="$checked $po"
    case $po in po/man/*) pot=po/man/zemlok.6.pot ;; *) pot=po/desktop/zemlok.pot ;; esac
    stats=$(LC_ALL=C msgfmt -c --statistics -o /dev/null "$po" 2>&1) || fail "$po: msgfmt -c: $stats"
    echo "$stats" | grep -Eqx '[0-9]+ translated messages?\.' || fail "$po: $stats"
    for kind in only-fuzzy untranslated only-obsolete; do
        # msgattrib prints nothing when no entry is of the kind, else those
        # entries and the header.
        n=$(msgattrib --$kind --no-wrap "$po" | grep -c '^\(#~ \)\?msgid ' || true)
        [ "$n" -eq 0 ] || fail "$po: msgattrib --$kind finds $((n - 1)) entries"
    done
    msgcmp "$po" "$pot" >/dev/null 2>&1 || fail "$po lacks messages of $pot (sh po/update.sh)"
    # Every @WORD@ of the English stays in the translation.
    msgattrib --translated --no-wrap --no-obsolete "$po" | awk -v po="$po" '
        function words(s,   out, t) { out = ""; while (match(s, /@[A-Z_]+@/)) { t = substr(s, RSTART, RLENGTH);
            out = out " " t; s = substr(s, RSTART + RLENGTH) } return out }
        /^msgid "/ { id = $0 } /^msgstr "/ { if (words(id) != words($0)) { print "FAIL: " po ": " id " loses its @WORDS@"; bad = 1 } }
        END { exit bad }' || status=1
done
[ -n "$checked" ] || fail "no po file in po/man or po/desktop"
echo "checked:$checked"

# LINGUAS names exactly the po files of po/desktop.
linguas=$(grep -v '^#' po/desktop/LINGUAS | tr -s ' \t' '\n\n' | grep . | sort)
present=$(for po in po/desktop/*.po; do if [ -f "$po" ]; then basename "$po" .po; fi; done | sort)
[ "$linguas" = "$present" ] || fail "po/desktop/LINGUAS ($(echo $linguas)) is not the po files there ($(echo $present))"

# The built desktop entry and AppStream file carry every language.
desktop=$build/ui/org.zemlok.zemlok.desktop
meta=$build/ui/org.zemlok.zemlok.metainfo.xml
desktop-file-validate "$desktop" || fail "desktop-file-validate $desktop"
appstreamcli validate --pedantic --no-net "$meta" >"$work/as.log" 2>&1 || { cat "$work/as.log"; fail "appstreamcli validate $meta"; }
paragraphs=$(sed '/<releases>/,$d' "$src/data/org.zemlok.zemlok.metainfo.xml.in" | sed -n '/<description>/,/<\/description>/p' | grep -c '<p>')
for code in $linguas; do
    for key in Name GenericName Comment Keywords; do
        grep -q "^$key\[$code\]=" "$desktop" || fail "the desktop entry has no $key[$code]"
    done
    for element in name summary developer_name; do
        grep -q "<$element xml:lang=\"$code\">" "$meta" || fail "the AppStream file has no $element in $code"
    done
    n=$(grep -o "<p xml:lang=\"$code\">" "$meta" | wc -l)
    [ "$n" -eq "$paragraphs" ] || fail "the AppStream file's description has $n paragraphs in $code, $paragraphs in English"
done

# Each translated manual page, as lintian reads it: no warning from man.
pages=0
for po in po/man/*.po; do
    [ -f "$po" ] || continue
    code=$(basename "$po" .po)
    page=$build/po/man/$code/zemlok.6.in
    [ -f "$page" ] || { fail "no translated manual page $page"; continue; }
    pages=$((pages + 1))
    warnings=$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=120 man --warnings -E UTF-8 -l -Tutf8 -Z "$page" 2>&1 >/dev/null)
    [ -z "$warnings" ] || fail "man warns of the $code page: $warnings"
    grep -q '^\.TH ZEMLOK 6 ' "$page" || fail "the $code page lost its .TH line"
done
echo "manual pages read: $pages; desktop languages: $(echo $linguas)"
exit $status
