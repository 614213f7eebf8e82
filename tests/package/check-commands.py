#!/usr/bin/python3
"""Checks the list of commands that the set-up promises (tests/commands.list)
against what the project's scripts really call: every external command
started by a shell script, a Python script or a CMake test of the tree must
be on the list, so that ./zemlok.sh's set-up, which installs the packages
the list names and then checks that each command is there, leaves nothing
out. Where a listed command is installed here, the package that holds it
must be the one the list names.

    check-commands.py <source tree>

Prints what is missing or wrong, one line each, and exits 1 if anything is;
exit 0 with a count otherwise.
"""
import ast
import os
import re
import shlex
import shutil
import subprocess
import sys

# The shell's own words: builtins, keywords, and the special builtins.
SHELL_WORDS = {
    "!", "{", "}", "[", "[[", "]]", ".", ":", "alias", "break", "case", "cd", "command", "continue", "do",
    "done", "echo", "elif", "else", "esac", "eval", "exec", "exit", "export", "false", "fi", "for", "function",
    "getopts", "if", "in", "kill", "local", "printf", "pwd", "read", "readonly", "return", "set", "shift",
    "test", "then", "times", "trap", "true", "type", "ulimit", "umask", "unalias", "unset", "until", "wait",
    "while",
}
# Commands that run the command after their own options and arguments:
# name -> how many arguments of their own come before it.
WRAPPERS = {"env": 0, "exec": 0, "timeout": 1, "chroot": 1, "nice": 0, "xargs": 0, "sudo": 0, "setsid": 0}
# Their options that take the next word as argument.
OPTION_ARGUMENTS = {"env": ("-u", "-C"), "timeout": ("-s", "-k"), "nice": ("-n",),
                    "xargs": ("-I", "-n", "-P", "-d", "-a", "-s", "-L", "-E")}
SEPARATORS = {";", "&", "&&", "||", "|", "(", ")", "`", ";;", "\n"}


def shell_tokens(text, subs):
    """Splits a shell script into words and operators. A word keeps its
    quotes; comments are dropped; a quoted text is one word. The scripts of
    command substitutions inside words go to subs."""
    tokens = []
    heredocs = []
    i, n = 0, len(text)
    while i < n:
        c = text[i]
        if c == "\\" and i + 1 < n and text[i + 1] == "\n":
            i += 2
        elif c in " \t":
            i += 1
        elif c == "\n":
            tokens.append("\n")
            i += 1
            for delimiter in heredocs:
                while i < n:
                    end = text.find("\n", i)
                    end = n if end < 0 else end
                    line, i = text[i:end], end + 1
                    if line.strip() == delimiter:
                        break
            heredocs = []
        elif c == "#":
            while i < n and text[i] != "\n":
                i += 1
        elif text.startswith("$(", i) and not text.startswith("$((", i):
            i, inner = substitution(text, i + 2, subs)
            subs.append(inner)
            tokens.append("$SUBST")
        elif text[i:i + 2] in ("&&", "||", ";;"):
            tokens.append(text[i:i + 2])
            i += 2
        elif c in ";&|()`":
            tokens.append(c)
            i += 1
        elif text.startswith("<<", i):
            # A here-document: its lines, to the delimiter, are text.
            i += 2
            while text[i] in "-~ \t":
                i += 1
            start = i
            i = skip_word(text, i, [])
            heredocs.append(unquoted(text[start:i]))
        elif c in "<>":
            # A redirection and its target are no command.
            i += 1
            while i < n and text[i] in "<>&0123456789-":
                i += 1
            while i < n and text[i] in " \t":
                i += 1
            i = skip_word(text, i, subs)
        else:
            start = i
            i = skip_word(text, i, subs)
            word = text[start:i]
            if re.fullmatch(r"[0-9]+", word) and i < n and text[i] in "<>":
                continue  # a redirection's file descriptor
            tokens.append(word)
    return tokens


def substitution(text, i, subs):
    """From just after "$(" to just after its ")": (the index, the script)."""
    start, depth = i, 1
    while True:
        c = text[i]
        if c == "'":
            i = text.index("'", i + 1) + 1
        elif c == '"':
            i = double_quoted(text, i + 1, subs)
        elif c == "\\":
            i += 2
        elif text.startswith("$(", i) and not text.startswith("$((", i):
            i, inner = substitution(text, i + 2, subs)
            subs.append(inner)
        elif c == "(":
            depth += 1
            i += 1
        elif c == ")":
            depth -= 1
            i += 1
            if depth == 0:
                return i, text[start:i - 1]
        else:
            i += 1


def expansion(text, i, subs):
    """Past a $((...)), $(...) or ${...} that starts at i (the script of a
    command substitution to subs), or None where none starts there."""
    if text.startswith("$((", i):
        return text.index("))", i) + 2
    if text.startswith("$(", i):
        i, inner = substitution(text, i + 2, subs)
        subs.append(inner)
        return i
    if text.startswith("${", i):
        return text.index("}", i) + 1
    return None


def double_quoted(text, i, subs):
    """From just after an opening quote to just after its closing one."""
    while text[i] != '"':
        past = expansion(text, i, subs)
        i = past if past is not None else i + (2 if text[i] == "\\" else 1)
    return i + 1


def skip_word(text, i, subs):
    n = len(text)
    while i < n and text[i] not in " \t\n;&|()`<>":
        c = text[i]
        past = expansion(text, i, subs)
        if past is not None:
            i = past
        elif c == "\\":
            i += 2
        elif c == "'":
            i = text.index("'", i + 1) + 1
        elif c == '"':
            i = double_quoted(text, i + 1, subs)
        else:
            i += 1
    return i


def unquoted(word):
    if len(word) >= 2 and word[0] == word[-1] and word[0] in "'\"":
        return word[1:-1]
    return word


def shell_commands(text, functions=frozenset()):
    """The names of the commands a shell script starts, with the scripts
    inside `sh -c '...'`, `trap '...'` and substitutions inside words."""
    subs = []
    tokens = shell_tokens(text, subs)
    functions = set(functions) | {tokens[k] for k in range(len(tokens) - 2) if tokens[k + 1] == "(" and tokens[k + 2] == ")"}
    found = set()
    at_start = True
    in_case = 0
    expect_pattern = False
    k = 0
    while k < len(tokens):
        tok = tokens[k]
        if tok in SEPARATORS:
            if tok == ";;":
                expect_pattern = True
            at_start = True
            k += 1
            continue
        if expect_pattern:
            # A case pattern runs to its ")"; "esac" ends the patterns.
            if tok == "esac":
                in_case -= 1
                expect_pattern = False
                at_start = False
                k += 1
                continue
            while k < len(tokens) and tokens[k] != ")":
                k += 1
            expect_pattern = False
            at_start = True
            k += 1
            continue
        if not at_start:
            k += 1
            continue
        if tok == "case":
            in_case += 1
            while tokens[k] != "in":
                k += 1
            k += 1
            while k < len(tokens) and tokens[k] == "\n":
                k += 1
            expect_pattern = True
            continue
        if tok == "esac":
            in_case -= 1
            k += 1
            continue
        if tok in ("then", "do", "else", "elif", "if", "while", "until", "!", "{", "}", "time"):
            k += 1
            continue
        if tok == "for":
            while k < len(tokens) and tokens[k] not in (";", "\n"):
                k += 1
            continue
        if re.match(r"^[A-Za-z_][A-Za-z_0-9]*=", tok):
            k += 1  # an assignment before the command
            continue
        name = unquoted(tok)
        args = []
        j = k + 1
        while j < len(tokens) and tokens[j] not in SEPARATORS:
            args.append(tokens[j])
            j += 1
        at_start = False
        k += 1
        if name == "trap" and len(args) >= 2 and unquoted(args[0]) != "-":
            found |= shell_commands(unquoted(args[0]), functions)
            continue
        # A shell given a script to run, as the command or as the command
        # that another one runs (a session script's "-- sh -c '...'").
        words = [name] + args
        for w in range(len(words) - 2):
            if unquoted(words[w]) in ("sh", "bash", "dash") and words[w + 1] == "-c":
                found.add(unquoted(words[w]))
                found |= shell_commands(unquoted(words[w + 2]), functions)
        if name in ("sh", "bash", "dash") and args and args[0] == "-c":
            continue
        # mmdebstrap's hooks are shell commands too.
        for arg in args:
            hook = re.match(r"^--[a-z]+-hook=(.*)$", arg, re.S)
            if hook:
                found |= shell_commands(unquoted(hook.group(1)), functions)
        if name in WRAPPERS:
            if name not in SHELL_WORDS:
                found.add(name)
            rest, skip_next = [], False
            for a in args:
                if skip_next:
                    skip_next = False
                elif a in OPTION_ARGUMENTS.get(name, ()):
                    skip_next = True  # an option and its argument
                elif not a.startswith("-") and not re.match(r"^[A-Za-z_][A-Za-z_0-9]*=", a):
                    rest.append(a)
            rest = rest[WRAPPERS[name]:]
            if rest:
                name = unquoted(rest[0])
            else:
                continue
        if name in SHELL_WORDS or name in functions or not name:
            continue
        if "$" in name or name.startswith("./") or "`" in name:
            continue  # a program named by a variable, or the project's own
        if "/" in name and not name.startswith("/"):
            continue
        found.add(name)
    for inner in subs:
        found |= shell_commands(inner, functions)
    return found


def python_commands(text):
    """The commands a Python script starts: the first item of a literal
    argument list given to subprocess or os.exec*, and the names it looks up
    with shutil.which."""
    tree = ast.parse(text)
    found = set()
    starters = {"run", "Popen", "call", "check_call", "check_output", "execvp", "execv", "execlp"}
    for node in ast.walk(tree):
        if isinstance(node, ast.Call):
            func = node.func
            fname = func.attr if isinstance(func, ast.Attribute) else getattr(func, "id", "")
            if fname in starters and node.args and isinstance(node.args[0], (ast.List, ast.Tuple)):
                first = node.args[0].elts[0] if node.args[0].elts else None
                if isinstance(first, ast.Constant) and isinstance(first.value, str):
                    found.add(first.value)
            if fname == "which" and node.args and isinstance(node.args[0], ast.Constant):
                found.add(node.args[0].value)
        if isinstance(node, ast.For) and isinstance(node.iter, (ast.List, ast.Tuple)):
            body = ast.dump(ast.Module(body=node.body, type_ignores=[]))
            if isinstance(node.target, ast.Name) and f"attr='which'" in body and \
                    f"Name(id='{node.target.id}'" in body:
                found |= {e.value for e in node.iter.elts if isinstance(e, ast.Constant)}
    return found


def cmake_commands(text):
    """The programs that CMake runs: the first word after COMMAND when it is
    a plain name (env and sh followed through), and the names given to
    find_program; a Python interpreter looked for is python3."""
    text = re.sub(r"#[^\n]*", "", text)
    found = set()
    for match in re.finditer(r"\bCOMMAND\s+((?:[^\s)]+\s*)+?)(?:\)|$)", text, re.M):
        try:  # a quoted argument is one word, as CMake takes it
            words = shlex.split(match.group(1))
        except ValueError:
            words = match.group(1).split()
        while words:
            word = words.pop(0)
            if re.match(r"^[A-Za-z_][A-Za-z_0-9]*=", word):
                continue
            if word.startswith("${") or word.startswith("$<") or word.startswith("<"):
                break
            if word.isupper():
                break  # a keyword of the CMake command, not a program
            found.add(word)
            if word not in WRAPPERS:
                break
    for match in re.finditer(r"find_program\s*\(\s*\S+\s+(?:NAMES\s+)?([^)]*)\)", text):
        for word in match.group(1).split():
            if word.isupper():
                break
            found.add(word)
    if re.search(r"find_package\s*\(\s*Python3\b[^)]*Interpreter", text):
        found.add("python3")
    return found


def script_files(root):
    for folder, dirs, files in os.walk(root):
        top = os.path.samefile(folder, root)
        dirs[:] = [d for d in dirs if (d == ".ci" or not d.startswith("."))
                   and not (top and (d.startswith("build") or d.startswith("obj-")))]
        in_debian_tests = os.path.relpath(folder, root) == os.path.join("debian", "tests")
        for name in files:
            path = os.path.join(folder, name)
            if name.endswith(".sh") or os.path.relpath(path, root) == os.path.join(".ci", "run"):
                yield path, "sh"
            elif in_debian_tests and name != "control":
                yield path, "sh"
            elif name.endswith(".py"):
                yield path, "py"
            elif name == "CMakeLists.txt" or name.endswith(".cmake"):
                yield path, "cmake"
            elif name.endswith(".cpp"):
                yield path, "cpp"


def read_list(path):
    listed = {}
    with open(path, encoding="utf-8") as lines:
        for number, line in enumerate(lines, 1):
            line = line.split("#", 1)[0].split()
            if not line:
                continue
            if len(line) != 2:
                raise SystemExit(f"{path}:{number}: a line is a command and its package")
            listed[line[0]] = line[1]
    return listed


def main():
    if len(sys.argv) != 2:
        print("usage: check-commands.py <source tree>", file=sys.stderr)
        return 2
    root = sys.argv[1]
    listed = read_list(os.path.join(root, "tests", "commands.list"))
    called = {}
    scripts = []
    for path, kind in script_files(root):
        if kind == "cpp":
            scripts.append((path, kind, ""))
            continue
        with open(path, encoding="utf-8") as source:
            scripts.append((path, kind, source.read()))
    # CMake puts the path of a program it builds in place of its name.
    targets = set()
    for path, kind, text in scripts:
        if kind == "cmake":
            targets |= set(re.findall(r"\badd_executable\s*\(\s*([A-Za-z0-9_.+-]+)", text))
        elif path.endswith(".cpp"):
            targets.add(os.path.basename(path)[:-4])  # one program a source file
    # A function may come from a file that the script reads with ".".
    functions = set()
    for path, kind, text in scripts:
        if kind == "sh":
            functions |= set(re.findall(r"^\s*([A-Za-z_][A-Za-z_0-9]*)\s*\(\)", text, re.M))
    for path, kind, text in scripts:
        if kind == "sh":
            names = shell_commands(text, functions)
        elif kind == "py":
            names = python_commands(text)
        elif kind == "cmake":
            names = cmake_commands(text) - targets
        else:
            continue
        for name in names:
            called.setdefault(name, []).append(os.path.relpath(path, root))
    problems = 0
    for name in sorted(called):
        if name not in listed:
            print(f"not in tests/commands.list: {name} (called by {', '.join(sorted(called[name]))})")
            problems += 1
    # Where the command is here, the list must name the package that has it
    # (one look-up for all: dpkg-query reads every package's file list).
    paths = {}
    for name in listed:
        path = name if name.startswith("/") else shutil.which(name)
        if path and path.startswith(("/usr/", "/bin/", "/sbin/")):
            paths[name] = {path, re.sub(r"^/usr/", "/", path), "/usr" + path}
    every = sorted(set().union(*paths.values())) if paths else []
    result = subprocess.run(["dpkg-query", "-S", *every], capture_output=True, text=True) if every else None
    owners_of = {}
    for line in result.stdout.splitlines() if result else []:
        if line.startswith("diversion ") or ": " not in line:
            continue
        packages, path = line.rsplit(": ", 1)
        owners_of.setdefault(path, set()).update(p.strip().split(":")[0] for p in packages.split(","))
    for name, candidates in sorted(paths.items()):
        owners = set().union(*(owners_of.get(c, set()) for c in candidates))
        if owners and listed[name] not in owners:
            print(f"tests/commands.list says {name} is in {listed[name]}; here it is in {', '.join(sorted(owners))}")
            problems += 1
    unused = sorted(set(listed) - set(called))
    if unused:
        print(f"listed but called by no script: {' '.join(unused)}")
        problems += 1
    if problems:
        return 1
    print(f"{len(called)} commands called by the scripts, all in tests/commands.list")
    return 0


if __name__ == "__main__":
    sys.exit(main())
