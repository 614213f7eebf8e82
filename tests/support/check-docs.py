"""The documents name only what exists. Reads README.md and docs/*.md and
checks what they name:

- every link and picture ([text](target), ![alt](target)) that is not a web
  address leads to a file or folder of the tree, relative to the document;
- every repository path in backticks (inline or in a code block) exists:
  a word whose first part is a top-level file or folder of the tree, or
  that starts with ./ (a placeholder such as <window> or a * matches any
  name; {a,b} stands for each of a and b); a bare file name of a source,
  script or picture (Platform.h, atspi_play.py) exists somewhere in it;
- every `./zemlok.sh <verb>` is a verb the script takes;
- every script named exists and can be run as written: a script given as
  the command itself is executable, one given to sh starts with a shell's
  #! line, one given to python3 compiles;
- given the build folder, every CTest test named (a word in backticks that
  starts as the tests of a tier do: desktop_, wayland_, layout_audit_,
  contrast_audit_, high_contrast, screen_fit, startup_, debian_package,
  setup_clean_root, orca_speech, atspi_play, docs_, commands_list,
  test_main_, layering.)
  is a test of that build (where it has tests of that kind), and every *_test program named has its source
  in tests/;
- every script of the tree (*.sh, *.py, .ci/*, debian/rules, debian/tests/*)
  is named by its path in one of the documents, so that none goes
  undescribed;
- every CTest label named (`-L`, `-LE`, `--label-regex`, `--label-exclude`,
  "label `x`", and the `x` of a "### `x`: ..." heading of docs/TESTING.md)
  is a label that some test of tests/ carries.

    python3 tests/support/check-docs.py <source tree> [build folder]

Prints what it checked and every name that does not exist, with its file
and line; exits 1 when there is one. Python's standard library only."""
import glob
import os
import re
import sys

root = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else ".")
documents = [os.path.join(root, "README.md")] + sorted(glob.glob(os.path.join(root, "docs", "*.md")))
problems = []
checked = {"links": 0, "paths": 0, "verbs": 0, "scripts": 0, "labels": 0, "pictures": 0}

# The tree's top level, without what builds make inside it.
BUILD_FOLDER = re.compile(r"^(build.*|obj-.*|\.git)$")
top_level = {name for name in os.listdir(root) if not BUILD_FOLDER.match(name)}
SOURCE_NAME = re.compile(r"^[\w.@+-]+\.(h|cpp|py|sh|cmake|png|supp|HLP|ts|po|pot|txt|in)$")
basenames = set()
for folder, subfolders, files in os.walk(root):
    if folder == root:
        subfolders[:] = [name for name in subfolders if not BUILD_FOLDER.match(name)]
    basenames.update(files)


def problem(where, text):
    problems.append(f"{where}: {text}")


def zemlok_verbs():
    """The verbs of zemlok.sh: the arms of its top-level case, at the margin."""
    verbs = set()
    with open(os.path.join(root, "zemlok.sh"), encoding="utf-8") as script:
        for line in script:
            arm = re.match(r"^([a-z][a-z|-]*)\)\s*$", line)
            if arm:
                verbs.update(arm.group(1).split("|"))
    return verbs


def test_labels():
    """Every label some test carries, as the CMake files of tests/ give them."""
    labels = set()
    files = glob.glob(os.path.join(root, "tests", "**", "CMakeLists.txt"), recursive=True)
    files += glob.glob(os.path.join(root, "tests", "**", "*.cmake"), recursive=True)
    for name in files:
        with open(name, encoding="utf-8") as cmake:
            for match in re.finditer(r"\bLABELS\s+(\"[^\"]*\"|[\w;]+)", cmake.read()):
                labels.update(label for label in match.group(1).strip('"').split(";") if label)
    return labels


def test_names(build):
    """Every CTest test of the build, from its CTest files."""
    names = set()
    for folder, _, files in os.walk(build):
        for name in files:
            if name.endswith(".cmake") and ("CTestTestfile" in name or name.endswith("_tests.cmake")):
                with open(os.path.join(folder, name), encoding="utf-8", errors="replace") as cmake:
                    names.update(re.findall(r"^add_test\(\[=\[(.*?)\]=\]", cmake.read(), re.M))
    return names


VERBS = zemlok_verbs()
LABELS = test_labels()
TESTS = test_names(sys.argv[2]) if len(sys.argv) > 2 else None
TEST_NAME = re.compile(r"^(desktop_|wayland_|layout_audit_|contrast_audit_|high_contrast|screen_fit|startup_"
                       r"|debian_package|setup_clean_root|orca_speech|atspi_play|docs_|commands_list|test_main_"
                       r"|layering\.)[\w.<>-]*$")
PROGRAM_SOURCES = {os.path.splitext(name)[0] for name in basenames if name.endswith("_test.cpp")}
checked["tests"] = 0


def expand_braces(word):
    match = re.search(r"\{([^{}]*)\}", word)
    if not match:
        return [word]
    return [expanded for choice in match.group(1).split(",")
            for expanded in expand_braces(word[:match.start()] + choice + word[match.end():])]


def path_exists(path):
    """A path of the tree; placeholders (<x>) and * match any name."""
    pattern = re.sub(r"<[^<>/]*>", "*", path)
    full = os.path.join(root, pattern)
    if "*" in pattern or "?" in pattern:
        return bool(glob.glob(full))
    return os.path.exists(full)


def check_path(where, word):
    for path in expand_braces(word):
        checked["paths"] += 1
        if not path_exists(path):
            problem(where, f"no such file or folder: {path}")


def check_script_use(where, words):
    """A command line, or a script's name alone: the script must be there, and
    runnable as written: given to sh, a shell script; given to python3, one
    that compiles; run as the command with its arguments, executable; named
    alone, either."""
    if not words:
        return
    runner = None
    if words[0] in ("sh", "python3") and len(words) > 1:
        runner, words = words[0], words[1:]
    written = words[0]
    script = written[2:] if written.startswith("./") else written
    if not re.search(r"\.(sh|py)$", script) and script != ".ci/run":
        return
    if not re.match(r"^[\w.][\w./-]*$", script) or script.split("/")[0] not in top_level:
        return
    checked["scripts"] += 1
    full = os.path.join(root, script)
    if not os.path.isfile(full):
        problem(where, f"no such script: {script}")
        return
    with open(full, encoding="utf-8") as text:
        source = text.read()
    # A shell script: one whose #! line names a shell, or a .sh with no #!
    # line at all (one that other scripts read with ".").
    as_shell = bool(re.match(r"#!\s*/bin/(ba|da)?sh\b", source)) or (
        script.endswith(".sh") and not source.startswith("#!"))
    try:
        compile(source, full, "exec")
        as_python = script.endswith(".py")
    except SyntaxError:
        as_python = False
    executable = os.access(full, os.X_OK)
    if runner == "sh" and not as_shell:
        problem(where, f"{script} is given to sh but is no shell script")
    elif runner == "python3" and not as_python:
        problem(where, f"{script} is given to python3 but does not compile")
    elif runner is None and len(words) > 1 and not executable:
        problem(where, f"{script} is run as a command but is not executable")
    elif runner is None and not (executable or as_shell or as_python):
        problem(where, f"{script} can be run neither as a command nor with sh or python3")
    if written == "./zemlok.sh" and len(words) > 1:
        check_verb(where, words[1:])


def check_verb(where, arguments):
    checked["verbs"] += 1
    verb = arguments[0] if arguments else ""
    if verb not in VERBS:
        problem(where, f"./zemlok.sh takes no verb '{verb}' (it takes {', '.join(sorted(VERBS))})")
    elif verb == "setup":
        # setup <command>: the set-up of one of the other commands.
        checked["verbs"] += 1
        what = arguments[1] if len(arguments) > 1 else ""
        for each in what.split("|"):
            if each not in VERBS - {"setup"}:
                problem(where, f"./zemlok.sh setup takes no '{each}'")


def check_label(where, label):
    for each in label.strip("'\"^$()").split("|"):
        each = each.strip("^$()")
        if not each or each.startswith("<"):
            continue
        checked["labels"] += 1
        if each not in LABELS:
            problem(where, f"no test carries the label '{each}' (the labels: {', '.join(sorted(LABELS))})")


def check_test_name(where, word):
    if re.search(r"\.(cmake|py|sh|cpp|h|txt)$", word) and not word.startswith("layering."):
        return
    if re.match(r"^[a-z_]+_test$", word) and not word.startswith(("zemlok_", "dh_")):
        checked["tests"] += 1
        if word not in PROGRAM_SOURCES:
            problem(where, f"no test program {word}: no {word}.cpp in the tree")
    elif TESTS is not None and TEST_NAME.match(word):
        # A build that leaves a tier out (no window tests) cannot say.
        prefix = TEST_NAME.match(word).group(1)
        if not any(name.startswith(prefix) for name in TESTS):
            return
        checked["tests"] += 1
        pattern = re.compile("^" + re.sub(r"<[^<>]*>", ".+", re.escape(word).replace(r"\<", "<").replace(r"\>", ">"))
                             + "$")
        if not any(pattern.match(name) for name in TESTS):
            problem(where, f"no test of the build is named {word}")


def check_code(where, code):
    """A span or line of code: paths, labels, tests, and the command it runs."""
    words = code.split()
    if len(words) == 1:
        check_test_name(where, words[0].strip("`'\",;:()[]"))
    for i, word in enumerate(words):
        if word in ("-L", "-LE", "--label-regex", "--label-exclude") and i + 1 < len(words):
            check_label(where, words[i + 1])
        word = word.strip("`'\",;:()[]")
        if word.startswith("./"):
            word = word[2:]
        if not word or word.startswith(("-", "$", "/", "~", "http")) or "=" in word:
            continue
        first = word.split("/")[0]
        if "/" in word and first in top_level:
            check_path(where, word.rstrip("."))
        elif word in top_level and ("." in word or word.isupper()):
            check_path(where, word)
        elif SOURCE_NAME.match(word) and "/" not in word and "<" not in word and not TEST_NAME.match(word):
            checked["paths"] += 1
            if word not in basenames:
                problem(where, f"no file of that name in the tree: {word}")
    # The command a line runs, and every command after && or a pipe.
    for command in re.split(r"&&|\|\||;|\|(?!\w)", code):
        parts = command.split()
        while parts and (parts[0] in ("sudo", "env", "time") or re.match(r"^\w+=", parts[0])):
            parts = parts[1:]
        check_script_use(where, parts)


def check_document(name):
    with open(name, encoding="utf-8") as text:
        lines = text.read().split("\n")
    relative = os.path.relpath(name, root)
    folder = os.path.dirname(name)
    fenced = False
    for number, line in enumerate(lines, 1):
        where = f"{relative}:{number}"
        if line.startswith("```"):
            fenced = not fenced
            continue
        if fenced:
            check_code(where, line.split("#")[0] if not line.startswith("#") else "")
            continue
        for picture, target in re.findall(r"(!?)\[[^\]]*\]\(([^)\s]+)\)", line):
            if re.match(r"^(https?:|mailto:|#)", target):
                continue
            target = target.split("#")[0]
            checked["pictures" if picture else "links"] += 1
            full = os.path.normpath(os.path.join(folder, target))
            if not os.path.exists(full):
                problem(where, f"{'picture' if picture else 'link'} to nothing: {target}")
            elif picture and not os.path.isfile(full):
                problem(where, f"picture that is no file: {target}")
        for span in re.findall(r"`([^`]+)`", line):
            check_code(where, span)
        for match in re.finditer(r"\blabels?\s+((?:`[^`]+`(?:,\s*|\s+and\s+|\s+or\s+)?)+)", line):
            for label in re.findall(r"`([^`]+)`", match.group(1)):
                check_label(where, label)
        heading = re.match(r"^###\s+`([^`]+)`(?:\s+and\s+`([^`]+)`)?:", line)
        if heading and relative == os.path.join("docs", "TESTING.md"):
            for label in heading.groups():
                if label:
                    check_label(where, label)


def scripts_in_tree():
    """The tree's scripts, as the documents must name them."""
    found = []
    for folder, subfolders, files in os.walk(root):
        relative = os.path.relpath(folder, root)
        if folder == root:
            subfolders[:] = [name for name in subfolders if not BUILD_FOLDER.match(name)]
        elif relative == "debian":
            # debhelper's own folders of a package build are none of the tree's.
            subfolders[:] = [name for name in subfolders if name in ("source", "tests")]
        for name in files:
            path = os.path.normpath(os.path.join(relative, name))
            if (name.endswith((".sh", ".py")) or relative == ".ci" or path == os.path.join("debian", "rules")
                    or (relative == os.path.join("debian", "tests") and name != "control")):
                found.append(path)
    return sorted(found)


texts = []
for document in documents:
    if os.path.isfile(document):
        check_document(document)
        with open(document, encoding="utf-8") as text:
            texts.append(text.read())
    else:
        problem(os.path.relpath(document, root), "missing")
for script in scripts_in_tree():
    checked["scripts"] += 1
    if not any(re.search(r"(?<![\w/.-])" + re.escape(script) + r"(?![\w/-])", text) for text in texts):
        problem(script, "a script that no document names (docs/DEVELOPING.md lists every script)")

print("checked " + ", ".join(f"{count} {kind}" for kind, count in checked.items())
      + f" in {len(documents)} documents")
if not checked["paths"] or not checked["verbs"]:
    problem("documents", "nothing was found to check: the checker no longer reads them")
for line in problems:
    print(line)
sys.exit(1 if problems else 0)
