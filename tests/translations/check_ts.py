#!/usr/bin/env python3
"""The program's translations (translations/zemlok_<code>.ts), as a release
needs them: every message finished, nothing vanished or obsolete, every
%1..%99 and %n of the English kept in each translation and each plural
form, as many plural forms as the language has, the accelerator (&X) kept
where the English has one, and no two texts of one menu or box sharing an
accelerator where the English ones differ. The catalogue names the menu or
box of a text with an accelerator in its comment, before the first ';'
("Item of the Game menu; ...", "The confirmation's button; ..."): the texts
of one context whose comments begin alike are one menu or box. Every file holds
the same English texts. Prints what it checked; exits 77 (skipped) when
there is no .ts file at all, and says so.

    tests/translations/check_ts.py <translations folder>
"""
import pathlib
import re
import sys
import xml.etree.ElementTree as ET

# How many plural forms Qt's translator uses for each language (the forms
# lrelease and Qt Linguist ask for). A language not listed fails, so that
# its count is looked up rather than guessed.
PLURAL_FORMS = {
    "de": 2, "fr": 2, "es": 2, "it": 2, "pt": 2, "pl": 3, "ru": 3, "uk": 3, "zh": 1, "ar": 6,
}

PARAMETER = re.compile(r"%L?(?:n|[1-9][0-9]?)")


def parameters(text):
    return sorted(PARAMETER.findall(text))


def accelerator(text):
    """The accelerator letter of a text ('&&' is a plain '&'), lower case;
    None when it has none; '' when an '&' stands before nothing usable."""
    found = None
    i = 0
    while i < len(text):
        if text[i] == "&":
            if i + 1 < len(text) and text[i + 1] == "&":
                i += 2
                continue
            if i + 1 >= len(text) or text[i + 1].isspace():
                return ""
            if found is not None:
                return ""  # two accelerators in one text
            found = text[i + 1].lower()
        i += 1
    return found


def check(path, problems):
    tree = ET.parse(path)
    root = tree.getroot()
    language = root.get("language", "")
    where = path.name
    stem = path.stem
    if not stem.startswith("zemlok_") or stem[len("zemlok_"):] != language:
        problems.append(f"{where}: its language attribute is '{language}', its name says '{stem[7:]}'")
    forms = PLURAL_FORMS.get(language.split("_")[0])
    if forms is None:
        problems.append(f"{where}: no plural form count known for '{language}' (add it to PLURAL_FORMS)")
    sources = set()
    count = 0
    for context in root.iter("context"):
        name = context.findtext("name", "")
        keys = {}  # menu or box: [(source accelerator, translation accelerator, source, translation)]
        for message in context.iter("message"):
            count += 1
            source = message.findtext("source", "")
            comment = message.findtext("comment", "")
            sources.add((name, source, comment))
            group = comment.split(";")[0].strip()
            label = f"{where}: {name}: {source!r}"
            translation = message.find("translation")
            if translation is None:
                problems.append(f"{label} has no translation")
                continue
            kind = translation.get("type", "")
            if kind in ("unfinished", "vanished", "obsolete"):
                problems.append(f"{label} is {kind}")
                continue
            numerus = message.get("numerus") == "yes"
            if numerus:
                texts = [form.text or "" for form in translation.findall("numerusform")]
                if forms is not None and len(texts) != forms:
                    problems.append(f"{label} has {len(texts)} plural forms, {language} has {forms}")
            else:
                texts = [translation.text or ""]
            for text in texts:
                if not text.strip():
                    problems.append(f"{label} has an empty translation")
                elif parameters(text) != parameters(source):
                    problems.append(f"{label}: {text!r} has {parameters(text)}, the English {parameters(source)}")
            source_key = accelerator(source)
            for text in texts:
                key = accelerator(text)
                if key == "" and source_key != "":
                    problems.append(f"{label}: {text!r} has a stray or second '&'")
                elif (key is None) != (source_key is None):
                    problems.append(f"{label}: {text!r} " + ("lost its accelerator" if key is None else "has an accelerator the English has not"))
                elif key:
                    keys.setdefault(group, []).append((source_key, key, source, text))
        for group, members in keys.items():
            for i, (source_a, key_a, src_a, text_a) in enumerate(members):
                for source_b, key_b, src_b, text_b in members[i + 1:]:
                    if key_a == key_b and source_a != source_b:
                        problems.append(f"{where}: {name} ({group}): {text_a!r} and {text_b!r} share the accelerator "
                                        f"'{key_a}' (the English {src_a!r} and {src_b!r} do not)")
    return language, count, sources


def main():
    folder = pathlib.Path(sys.argv[1])
    files = sorted(folder.glob("*.ts"))
    if not files:
        print(f"SKIPPED: no .ts file in {folder}")
        return 77
    problems = []
    seen = {}
    for path in files:
        try:
            language, count, sources = check(path, problems)
        except ET.ParseError as error:
            problems.append(f"{path.name}: not a well-formed .ts file: {error}")
            continue
        seen[path.name] = sources
        print(f"{path.name}: {language}, {count} messages")
    # Every file holds the same English texts (lupdate was run for all).
    if seen:
        union = set().union(*seen.values())
        for name, sources in seen.items():
            for context, source, _ in sorted(union - sources)[:5]:
                problems.append(f"{name} lacks {context}: {source!r} (run lupdate for every language)")
    for problem in problems:
        print("FAIL:", problem)
    print(f"checked {len(files)} files, {len(problems)} problems")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
