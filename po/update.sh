#!/bin/sh
# Brings the translation templates and every language's po file up to date
# with the English sources, after a change to the manual page, the desktop
# entry or the AppStream file. Run from anywhere; changes only po/.
#   sh po/update.sh
# A new language <code>: add it to po/desktop/LINGUAS, then
#   msginit --no-translator -l <code> -i po/desktop/zemlok.pot -o po/desktop/<code>.po
#   msginit --no-translator -l <code> -i po/man/zemlok.6.pot -o po/man/<code>.po
# and translate both (the build takes every po/man/*.po and every language
# of po/desktop/LINGUAS).
set -eu
cd "$(dirname "$0")/.."
bugs=maintainers@users.noreply.c-seed-9e1aed7d.example

# The manual page, through po4a (po/man/po4a.cfg): the template and the po
# files only, the translated pages are the build's.
po4a --no-translations po/man/po4a.cfg

# The desktop entry and the AppStream file, one template for both. The
# AppStream file's messages are those of the project's own ITS rules.
header="--package-name=Zemlok --msgid-bugs-address=$bugs"
xgettext --from-code=UTF-8 --add-location=file $header --copyright-holder="The Zemlok developers" \
    -o po/desktop/zemlok.pot -L Desktop data/org.zemlok.zemlok.desktop
xgettext --from-code=UTF-8 --add-location=file $header --copyright-holder="The Zemlok developers" \
    -j -o po/desktop/zemlok.pot --its=po/desktop/its/zemlok-metainfo.its data/org.zemlok.zemlok.metainfo.xml.in
for po in po/desktop/*.po; do
    [ -f "$po" ] || continue
    msgmerge --quiet --update --backup=none "$po" po/desktop/zemlok.pot
done
