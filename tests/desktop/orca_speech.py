#!/usr/bin/python3
"""Plays Zemlok with the keyboard alone while the Orca screen reader runs,
and checks what Orca says at each step, as a blind player hears it.

Orca runs with speech-dispatcher's dummy output (no sound card needed) and
writes every utterance to its debug log as "SPEECH OUTPUT: '...'"; each step
presses keys with xdotool and waits in that log for what must be spoken,
in order. One solo game is played to its end (solved from the ratings Orca
speaks), then one turn of a match; Statistics, About and Help are opened and
Exit is confirmed.

    orca_speech.py <program>      (run by tests/desktop/xsession.sh --a11y)
    orca_speech.py --language de <program>
                                  the program in German (Orca itself in
                                  English): one match, its turn, the guess so
                                  far, a refusal, a rating and its ending,
                                  spelled from translations/zemlok_de.ts

Prints what Orca said at each step. Exit code 0 when every step was heard
as it must be, 1 on the first that was not, 77 (skipped) when Orca,
speech-dispatcher or xdotool is missing or another Orca of this user runs.
"""
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

TIMEOUT = 20.0  # seconds for one utterance; Orca answers in well under one
POLL = 0.02


class Failure(Exception):
    pass


def skip(reason):
    print(f"orca_speech: {reason}, skipped", file=sys.stderr)
    sys.exit(77)


# Orca writes its debug log through a buffer of its own, flushed only now
# and then; this runs Orca with that one file written line by line.
LINE_BY_LINE = '''
import builtins, sys
orca, log = sys.argv[1], sys.argv[2]
plain_open = builtins.open
def line_by_line(file, mode="r", *args, **kwargs):
    if file == log and "w" in mode:
        kwargs["buffering"] = 1
    return plain_open(file, mode, *args, **kwargs)
builtins.open = line_by_line
sys.argv = [orca, "--debug-file", log]
with plain_open(orca) as source:
    code = compile(source.read(), orca, "exec")
exec(code, {"__name__": "__main__", "__file__": orca})
'''


class Orca:
    """Orca with a home, a runtime folder and a speech-dispatcher of its
    own; reads its log as it is written."""

    def __init__(self, work):
        self.env = dict(os.environ)
        home = os.path.join(work, "home")
        runtime = os.path.join(work, "run")
        os.makedirs(os.path.join(home, ".config", "speech-dispatcher"))
        os.makedirs(runtime, mode=0o700)
        self.env.update(HOME=home, XDG_RUNTIME_DIR=runtime, XDG_CONFIG_HOME=os.path.join(home, ".config"),
                        XDG_DATA_HOME=os.path.join(home, ".local", "share"),
                        XDG_CACHE_HOME=os.path.join(home, ".cache"))
        with open(os.path.join(home, ".config", "speech-dispatcher", "speechd.conf"), "w") as conf:
            conf.write('AddModule "dummy" "sd_dummy" ""\nDefaultModule dummy\nAudioOutputMethod "libao"\n')
        self.log = os.path.join(work, "orca.log")
        self.out = open(os.path.join(work, "orca.out"), "w")
        self.process = subprocess.Popen([sys.executable, "-c", LINE_BY_LINE, shutil.which("orca"), self.log],
                                        env=self.env, stdout=self.out, stderr=subprocess.STDOUT)
        self.spoken = []  # every utterance so far
        self.quiet_focus = []  # objects Orca took for the focus without a word
        self._offset = 0
        self._partial = ""
        self.heard_from = 0
        self.wait_for(["Screen reader on."], timeout=90)
        self.settle(quiet=0.5)

    def _read(self):
        try:
            with open(self.log, encoding="utf-8", errors="replace") as log:
                log.seek(self._offset)
                chunk = log.read()
                self._offset = log.tell()
        except FileNotFoundError:
            return
        text = self._partial + chunk
        lines = text.split("\n")
        self._partial = lines.pop()
        for line in lines:
            match = re.search(r"SPEECH OUTPUT: '(.*)'\s*\{[^{}]*\}\s*$", line) or re.search(
                r"SPEECH OUTPUT: '(.*)'", line)
            if match:
                self.spoken.append(match.group(1).strip())
            quiet = re.search(r"ORCA: Changing locusOfFocus from .* to \[(.*)\]\. Notify: False", line)
            if quiet:
                self.quiet_focus.append((len(self.spoken), quiet.group(1)))

    def settle(self, quiet=0.15, timeout=5.0):
        """Waits until Orca has written nothing for a moment: a key pressed
        while it is still busy is answered late, Qt then hands the key to
        the program before Orca has looked at it, and Orca takes the control
        the key focused for its focus without a word."""
        deadline = time.monotonic() + timeout
        size, since = -1, time.monotonic()
        while time.monotonic() < deadline:
            try:
                now = os.path.getsize(self.log)
            except OSError:
                now = -1
            if now != size:
                size, since = now, time.monotonic()
            elif time.monotonic() - since >= quiet:
                return
            time.sleep(POLL)

    def recent(self, count=40):
        """The last events, keys and utterances of the log, for a failure."""
        wanted = re.compile(r"OBJECT EVENT: |PROCESS ATSPI_KEY|SPEECH OUTPUT|locusOfFocus|Skipping|ERROR")
        try:
            with open(self.log, encoding="utf-8", errors="replace") as log:
                lines = [line.rstrip() for line in log if wanted.search(line)]
        except OSError:
            return []
        return lines[-count:]

    def mark(self):
        self._read()
        self.heard_from = len(self.spoken)

    def wait_for(self, wanted, timeout=TIMEOUT):
        """Waits until each wanted text has been part of an utterance since
        the mark, in this order; returns the utterances heard."""
        deadline = time.monotonic() + timeout
        while True:
            self._read()
            heard = self.spoken[self.heard_from:]
            position = 0
            for want in wanted:
                while position < len(heard) and want not in heard[position]:
                    position += 1
                if position == len(heard):
                    break
                position += 1
            else:
                return heard
            if time.monotonic() > deadline:
                raise Failure(f"Orca did not say {wanted!r}; it said {heard!r}")
            if self.process.poll() is not None:
                raise Failure(f"Orca ended with code {self.process.returncode}")
            time.sleep(POLL)

    def stop(self, work):
        if self.process.poll() is None:
            self.process.terminate()
            try:
                self.process.wait(timeout=10)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()
        self.out.close()
        # The speech-dispatcher Orca started, known by its socket in this
        # test's own folder.
        for pid in os.listdir("/proc"):
            try:
                with open(f"/proc/{pid}/cmdline", "rb") as cmdline:
                    if work.encode() in cmdline.read() and int(pid) != os.getpid():
                        os.kill(int(pid), 15)
            except (OSError, ValueError):
                pass


class Player:
    def __init__(self, orca, program, language=None):
        self.orca = orca
        orca.mark()
        env = dict(orca.env)
        if language:
            for name in ("LC_ALL", "LC_MESSAGES"):
                env.pop(name, None)
            env.update(LANGUAGE=language, LANG=f"{language}_DE.UTF-8" if language == "de" else f"{language}.UTF-8")
        suppressions = os.path.join(os.path.dirname(os.path.abspath(__file__)), "orca_lsan.supp")
        env["LSAN_OPTIONS"] = ":".join(filter(None, [env.get("LSAN_OPTIONS"), f"suppressions={suppressions}"]))
        self.process = subprocess.Popen([program], env=env)
        self.missed = 0  # steps Orca took in silence
        orca.wait_for(["Zemlok frame."], timeout=60)

    def step(self, what, keys, *wanted, timeout=TIMEOUT):
        """Presses the keys and waits for what Orca must say."""
        self.orca.settle()
        self.orca.mark()
        for key in keys:
            subprocess.run(["xdotool", "key", key], check=True)
        try:
            heard = self.orca.wait_for(list(wanted), timeout)
        except Failure:
            # On a busy machine Orca may answer a key after Qt has stopped
            # waiting for it: it then finds the focus already moved and takes
            # the new control for its focus without a word. That is Orca's
            # race, not what the program gives it; a few are let pass.
            quiet = [what for at, what in self.orca.quiet_focus if at >= self.orca.heard_from]
            taken = [q for q in quiet if " | " in q and "{1} {0}".format(*q.split(" | ", 1)) in wanted[0]]
            if not taken or self.missed >= 3:
                raise
            self.missed += 1
            print(f"{what}: Orca took [{taken[-1]}] for its focus without a word (it handled the key late)",
                  flush=True)
            return self.orca.spoken[self.orca.heard_from:]
        print(f"{what}: {' | '.join(heard)}", flush=True)
        return heard

    def finish(self):
        try:
            return self.process.wait(timeout=30)
        except subprocess.TimeoutExpired:
            raise Failure("the program did not end")


def step_either(player, what, keys, *choices):
    """Presses the keys and waits until Orca says one of the choices;
    returns its index."""
    orca = player.orca
    orca.settle()
    orca.mark()
    for key in keys:
        subprocess.run(["xdotool", "key", key], check=True)
    deadline = time.monotonic() + TIMEOUT
    while True:
        orca._read()
        heard = orca.spoken[orca.heard_from:]
        for index, choice in enumerate(choices):
            if any(choice in line for line in heard):
                print(f"{what}: {' | '.join(heard)}", flush=True)
                return index
        if time.monotonic() > deadline:
            raise Failure(f"Orca said none of {choices!r}; it said {heard!r}")
        time.sleep(POLL)


def score(guess, number):
    bulls = sum(g == n for g, n in zip(guess, number))
    hits = sum(g in number for g in guess) - bulls
    return bulls, hits


ALL_NUMBERS = [str(n) for n in range(1023, 9877) if len(set(str(n))) == 4]
RATING = re.compile(r"(\d{4}) Hits:(\d) Bulls:(\d)")


def type_guess(player, guess):
    for position in range(1, 5):
        shown = guess[:position] + "X" * (4 - position)
        player.step(f"digit {guess[position - 1]}", [guess[position - 1]], f"Your Guess:{shown}")


def rate(player, guess):
    """Enter in the dialog; returns the rating Orca read from the box."""
    heard = player.step("Enter", ["Return"], "alert zemlok.", "Hits:", "OK push button.")
    for line in heard:
        match = RATING.search(line)
        if match and match.group(1) == guess:
            return int(match.group(3)), int(match.group(2))
    raise Failure(f"no rating of {guess} in {heard!r}")


def play(player):
    # The first Alt+G after start-up opens the Game menu and it stays open
    # (O then opens Options). When Orca handles the Alt key only once the
    # menu is open, it takes the item for its focus without a word.
    orca = player.orca
    orca.settle()
    orca.mark()
    subprocess.run(["xdotool", "key", "alt+g"], check=True)
    deadline = time.monotonic() + TIMEOUT
    while not any("Start Game." in line for line in orca.spoken[orca.heard_from:]) and not any(
            at >= orca.heard_from and what == "menu item | Start Game" for at, what in orca.quiet_focus):
        if time.monotonic() > deadline:
            raise Failure(f"the Game menu was not heard; Orca said {orca.spoken[orca.heard_from:]!r}")
        time.sleep(POLL)
        orca._read()
    print(f"Alt+G: {' | '.join(orca.spoken[orca.heard_from:])}", flush=True)
    player.step("Options", ["o"], "Options dialog.", "OK push button.")
    player.step("Tab", ["Tab"], "Cancel push button.")
    player.step("Tab", ["Tab"], "Computer Opponent check box checked.")
    # Each group is one stop, entered at its selected item.
    player.step("Tab", ["Tab"], "Computer Type panel.", "Master.", "selected radio button")
    player.step("Tab", ["Tab"], "Order panel.", "Alternating.", "selected radio button")
    player.step("Shift+Tab", ["shift+Tab"], "Computer Type panel.", "Master.", "selected radio button")
    player.step("Shift+Tab", ["shift+Tab"], "Computer Opponent check box checked.")
    player.step("Space", ["space"], "not checked")
    player.step("Enter", ["Return"], "Zemlok frame.")

    # A solo game, solved from the ratings Orca reads out.
    player.step("Start Game", ["alt+g", "s"], "Enter Guess push button.", "Turn Number:1.")
    player.step("Enter Guess", ["Return"], "Your Guess:XXXX dialog.", "OK push button.")
    player.step("digit 1", ["1"], "Your Guess:1XXX")
    player.step("digit 1 again", ["1"], "Refused: 1 is in the guess already. Your Guess:1XXX")
    player.step("digit 0", ["0"], "Your Guess:10XX")
    player.step("Enter with two digits", ["Return"], "Enter Guess push button.",
                "Your Guess:10XX is not complete: no guess was made. Turn Number:1.")
    # With Cancel focused, the note on each digit says that Enter cancels.
    player.step("Enter Guess", ["Return"], "Your Guess:XXXX dialog.", "OK push button.")
    player.step("Tab", ["Tab"], "Cancel push button.")
    player.step("digit 5 on Cancel", ["5"], "Your Guess:5XXX Cancel has the focus: Enter cancels the guess.")
    player.step("Enter on Cancel", ["Return"], "Enter Guess push button.")
    candidates = list(ALL_NUMBERS)
    turn = 1
    made = []
    while True:
        guess = candidates[0]
        made.append(guess)
        player.step("Enter Guess", ["Return"], "Your Guess:XXXX dialog.")
        type_guess(player, guess)
        bulls, hits = rate(player, guess)
        candidates = [n for n in candidates if score(guess, n) == (bulls, hits)]
        if bulls == 4:
            break
        turn += 1
        player.step("OK", ["Return"], "Enter Guess push button.", f"Turn Number:{turn}.")
        if turn == 3:
            # The history, line by line, the caret on the newest.
            player.step("Tab to the history", ["Tab"], "Guess history read only text.", "Bulls:")
            player.step("Up", ["Up"], f"{ALL_NUMBERS[0]} Hits:")
            player.step("Down", ["Down"], "Hits:")
            # Left on an earlier line, the history is heard again when Tab
            # comes back, the caret on the newest line.
            player.step("Up", ["Up"], f"{ALL_NUMBERS[0]} Hits:")
            player.step("Shift+Tab", ["shift+Tab"], "Enter Guess push button.", f"Turn Number:{turn}.")
            player.step("Tab back to the history", ["Tab"], "Guess history read only text.", f"{made[-1]} Hits:")
            player.step("Shift+Tab", ["shift+Tab"], "Enter Guess push button.", f"Turn Number:{turn}.")
        if not candidates:
            raise Failure("no number fits the ratings Orca read")
    player.step("OK", ["Return"], f"That's It! You Won in {turn} Turns!")
    # After the game the focus stands on the history, which Tab leaves for
    # the picture.
    player.step("OK", ["Return"], "Zemlok frame.", "Guess history read only text.")
    player.step("Tab after the game", ["Tab"], "Bull's-eye image.")
    player.step("Tab", ["Tab"], "Guess history read only text.")
    player.step("Statistics", ["alt+g", "t"], "Statistics dialog Games:1 Average:", "OK push button.")
    player.step("OK", ["Return"], "Zemlok frame.")

    # One turn of a match, the player first, rating the computer's guess
    # against a number kept in mind.
    mine = "5079"
    player.step("Options", ["alt+g", "o"], "Options dialog.")
    player.step("Tab Tab", ["Tab", "Tab"], "Computer Opponent check box not checked.")
    player.step("Space", ["space"], "checked")
    player.step("Tab Tab", ["Tab", "Tab"], "Order panel.", "Alternating.")
    player.step("Up Up Up", ["Up", "Up", "Up"], "Player Starts.")
    player.step("Enter", ["Return"], "Zemlok frame.")
    player.step("Start Game", ["alt+g", "s"], "Enter Guess push button.", "Turn Number:1.")
    player.step("Enter Guess", ["Return"], "Your Guess:XXXX dialog.")
    type_guess(player, "1234")
    rate(player, "1234")
    heard = player.step("OK", ["Return"], "alert zemlok.", "Computer Guess Is:")
    computer = next(m.group(1) for m in map(re.compile(r"Computer Guess Is:(\d{4})").search, heard) if m)
    player.step("OK", ["Return"], f"Comp Guess:{computer} dialog.", "OK push button.")
    bulls, hits = score(computer, mine)
    # OK with the Bulls alone: the dialog comes back and says why.
    player.step(f"Bulls {bulls}", [str(bulls)], f"Bulls:{bulls}")
    player.step("Enter with the Bulls alone", ["Return"], f"Comp Guess:{computer} dialog", "OK push button.",
                f"Bulls:{bulls} alone is no answer: choose the Hits too.")
    player.step(f"Bulls {bulls}", [str(bulls)], "Bulls panel.", f"{bulls}.", f"Bulls:{bulls}")
    player.step(f"Hits {hits}", [str(hits)], "Hits panel.", f"{hits}.", f"Bulls:{bulls} Hits:{hits}")
    # The focus is still on OK: Tab enters the Bulls row at the value chosen.
    player.step("Tab to the Bulls row", ["Tab"], "Bulls panel.", f"{bulls}.", "selected radio button")
    player.step("Shift+Tab", ["shift+Tab"], "OK push button.")
    player.step("Enter", ["Return"], "Enter Guess push button.", "Turn Number:2.")
    player.step("Statistics", ["alt+g", "t"], "Statistics dialog Wins:0 Losses:0 Ties:0.", "OK push button.")
    # Keys that do nothing in a box say so.
    player.step("Esc in Statistics", ["Escape"], "Esc does not close this box: OK closes it.")
    player.step("Alt+H in Statistics", ["alt+h"], "The menu waits until this box is closed.")
    player.step("OK", ["Return"], "Enter Guess push button.")

    player.step("About", ["alt+h", "a"], "Zemlok Ver 2.71828 dialog", "Zemlok: Bulls and Hits on the Linux desktop.",
                "OK push button.")
    player.step("Tab in About", ["Tab"], "OK is the only control here.")
    player.step("OK", ["Return"], "Enter Guess push button.")
    player.step("Help", ["alt+h", "h"], "Zemlok Help frame.", "Zemlok Help read only text.", "Zemlok Help.")
    player.step("Down", ["Down"], "Zemlok is the number game of Bulls and Hits.")
    player.step("Tab", ["Tab"], "The rules of Bulls and Hits link.")
    player.step("Enter", ["Return"], "The Rules of Bulls and Hits read only text.")
    # Back and Contents are heard with the topic they open.
    player.step("Back", ["alt+b"], "Zemlok Help")
    player.step("Tab", ["Tab"], "The rules of Bulls and Hits link.")
    player.step("Enter", ["Return"], "The Rules of Bulls and Hits read only text.")
    player.step("Contents", ["alt+c"], "Zemlok Help")
    player.step("Contents again", ["alt+c"], "Zemlok Help")
    player.step("Esc", ["Escape"], "Zemlok frame.", "Enter Guess push button.")

    # The match to its end, rating every guess of the computer "0 Bulls, 0
    # Hits" after the first: the ratings contradict each other and the
    # match ends with "Liar!!!!!!". The focus then stands on the picture.
    guesses = iter(["5678", "6789", "7890", "8901", "9012", "2345", "3456", "4567"])
    while True:
        player.step("Enter Guess", ["Return"], "Your Guess:XXXX dialog.")
        guess = next(guesses)
        type_guess(player, guess)
        rate(player, guess)
        heard = player.step("OK", ["Return"], "alert zemlok.", "Computer Guess Is:")
        computer = next(m.group(1) for m in map(re.compile(r"Computer Guess Is:(\d{4})").search, heard) if m)
        player.step("OK", ["Return"], f"Comp Guess:{computer} dialog.", "OK push button.")
        player.step("Bulls 0", ["0"], "Bulls:0")
        player.step("Hits 0", ["0"], "Bulls:0 Hits:0")
        if step_either(player, "Enter", ["Return"], "Liar!!!!!!", "Enter Guess push button.") == 0:
            break
    player.step("OK", ["Return"], "Anyway,My Number was:")
    player.step("OK", ["Return"], "Zemlok frame.", "Bull's-eye image.")

    player.step("Exit", ["alt+g", "x"], "alert Confirm.", "Really Quit?", "Yes push button.")
    player.orca.mark()
    subprocess.run(["xdotool", "key", "Return"], check=True)
    code = player.finish()
    print(f"exit {code}")
    if code != 0:
        raise Failure(f"the program ended with code {code}")


def open_menu(player, keys, item):
    """Alt and a menu's letter; waits until Orca has the menu's first item."""
    orca = player.orca
    orca.settle()
    orca.mark()
    subprocess.run(["xdotool", "key", keys], check=True)
    deadline = time.monotonic() + TIMEOUT
    while not any(f"{item}." in line for line in orca.spoken[orca.heard_from:]) and not any(
            at >= orca.heard_from and what == f"menu item | {item}" for at, what in orca.quiet_focus):
        if time.monotonic() > deadline:
            raise Failure(f"the menu was not heard; Orca said {orca.spoken[orca.heard_from:]!r}")
        time.sleep(POLL)
        orca._read()
    print(f"{keys}: {' | '.join(orca.spoken[orca.heard_from:])}", flush=True)


class Catalogue:
    """The program's texts in one language, from its translations/zemlok_<code>.ts:
    what Orca must say is spelled from the translation the program uses, so
    the checks hold whatever the translator's wording."""

    def __init__(self, language):
        import xml.etree.ElementTree as ElementTree
        path = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "translations",
                            f"zemlok_{language}.ts")
        self.texts = {}
        for context in ElementTree.parse(path).getroot().iter("context"):
            name = context.findtext("name")
            for message in context.iter("message"):
                translation = message.find("translation")
                forms = [form.text or "" for form in translation.iter("numerusform")]
                text = forms[-1] if forms else (translation.text or "")
                if translation.get("type") in ("unfinished", "obsolete", "vanished") or not text:
                    continue
                self.texts[(name, message.findtext("source"), message.findtext("comment") or "")] = text

    def __call__(self, context, source, *arguments, comment=None):
        """The translation of a message, its arguments filled in, & taken out."""
        found = [text for (c, s, note), text in self.texts.items()
                 if c == context and s == source and (comment is None or note == comment)]
        if len(found) != 1:
            raise Failure(f"no one translation of {context} \"{source}\" ({len(found)} found)")
        text = found[0]
        for number, argument in enumerate(arguments, 1):
            text = text.replace(f"%{number}", argument)
        return text.replace("&", "")

    def key(self, context, source):
        """The accelerator's letter of a menu or item."""
        found = [text for (c, s, _), text in self.texts.items() if c == context and s == source]
        if len(found) != 1 or "&" not in found[0]:
            raise Failure(f"no accelerator in the translation of {context} \"{source}\"")
        return found[0][found[0].index("&") + 1].lower()

    def pattern(self, context, source, *groups, comment=None):
        """A regular expression for a message, each parameter a group."""
        text = re.escape(self(context, source, *[f"@{n}@" for n in range(1, len(groups) + 1)], comment=comment))
        for number, group in enumerate(groups, 1):
            text = text.replace(f"@{number}@", f"({group})")
        return re.compile(text)


def play_translated(player, language):
    """One match in a translated language: the player starts; the computer's
    first guess is rated four Bulls, so the player has lost."""
    tr = Catalogue(language)
    if tr("Game", "Turn Number:%1", "1") == "Turn Number:1":
        raise Failure(f"the {language} translation leaves the turn in English")
    open_menu(player, f"alt+{tr.key('MainWindow', '&Game')}", tr("MainWindow", "&Start Game"))
    player.step("Start Game", [tr.key("MainWindow", "&Start Game")], f"{tr('MainWindow', 'Enter Guess')} push button.",
                f"{tr('Game', 'Turn Number:%1', '1')}.")
    guess = lambda shown: tr("GuessDialog", "Your Guess:%1", shown)
    ok = f"{tr('Buttons', 'OK')} push button."
    box_ok = f"{tr('MessageBox', '&OK')} push button."
    player.step("Enter Guess", ["Return"], f"{guess('XXXX')} dialog.", ok)
    player.step("digit 1", ["1"], guess("1XXX"))
    refusal = tr("GuessDialog", "Refused: %1 is in the guess already.", "1")
    player.step("digit 1 again", ["1"], tr("GuessDialog", "%1 %2", refusal, guess("1XXX"),
                                                      comment="Screen reader: %1 a refusal, %2 the guess so far."))
    for position in range(2, 5):
        key = "1234"[position - 1]
        player.step(f"digit {key}", [key], guess("1234"[:position] + "X" * (4 - position)))
    heard = player.step("Enter", ["Return"], "alert zemlok.", box_ok)
    rating = tr.pattern("Game", "%1 Hits:%2 Bulls:%3", r"\d{4}", r"\d", r"\d")
    if not any(m and m.group(1) == "1234" for m in map(rating.search, heard)):
        raise Failure(f"no rating of 1234 in {heard!r}")
    heard = player.step("OK", ["Return"], "alert zemlok.", tr("Game", "Computer Guess Is:%1", ""))
    computer = next(m.group(1) for m in map(tr.pattern("Game", "Computer Guess Is:%1", r"\d{4}").search, heard) if m)
    player.step("OK", ["Return"], f"{tr('AnswerDialog', 'Comp Guess:%1', computer)} dialog.", ok)
    bulls = tr("AnswerDialog", "Bulls:%1", "4")
    player.step("Bulls 4", ["4"], f"{tr('AnswerDialog', 'Bulls')} panel.", "4.", bulls)
    both = tr("AnswerDialog", "%1 %2", bulls, tr("AnswerDialog", "Hits:%1", "0"),
              comment="Screen reader: %1 the Bulls, %2 the Hits chosen.")
    player.step("Hits 0", ["0"], f"{tr('AnswerDialog', 'Hits')} panel.", "0.", both)
    player.step("Enter", ["Return"], "alert zemlok.", tr("Game", "You LOST!"))
    player.step("OK", ["Return"], "alert zemlok.", tr("Game", "My Number Was:%1", ""))
    player.step("OK", ["Return"], "Zemlok frame.")
    open_menu(player, f"alt+{tr.key('MainWindow', '&Game')}", tr("MainWindow", "&Start Game"))
    player.step("Exit", [tr.key("MainWindow", "E&xit")], f"alert {tr('MessageBox', 'Confirm')}.",
                tr("MessageBox", "Really Quit?"), f"{tr('MessageBox', '&Yes')} push button.")
    player.orca.mark()
    subprocess.run(["xdotool", "key", "Return"], check=True)
    code = player.finish()
    print(f"exit {code}")
    if code != 0:
        raise Failure(f"the program ended with code {code}")


def main():
    language = None
    if len(sys.argv) == 4 and sys.argv[1] == "--language":
        language = sys.argv[2]
        del sys.argv[1:3]
    if len(sys.argv) != 2:
        print("usage: orca_speech.py [--language <code>] <program>", file=sys.stderr)
        return 2
    for tool in ("orca", "xdotool"):
        if not shutil.which(tool):
            skip(f"{tool} is missing")
    if not os.path.exists("/usr/lib/speech-dispatcher-modules/sd_dummy"):
        skip("speech-dispatcher's dummy output is missing")
    # Orca refuses to start while another Orca of this user runs.
    others = subprocess.run(["pgrep", "-u", str(os.getuid()), "-x", "orca"], capture_output=True, text=True)
    if others.stdout.strip():
        skip(f"another Orca of this user runs (pid {' '.join(others.stdout.split())})")
    work = tempfile.mkdtemp(prefix="zemlok-orca-")
    orca = player = None
    started = time.monotonic()
    try:
        orca = Orca(work)
        player = Player(orca, sys.argv[1], language)
        if language:
            play_translated(player, language)
        else:
            play(player)
        print(f"orca_speech: every step heard in {time.monotonic() - started:.1f}s")
        return 0
    except Failure as failure:
        print(f"orca_speech: {failure}", file=sys.stderr)
        if orca:
            print("orca_speech: the end of Orca's log:", file=sys.stderr)
            for line in orca.recent():
                print(f"    {line}", file=sys.stderr)
        return 1
    finally:
        if player and player.process.poll() is None:
            player.process.kill()
            player.process.wait()
        if orca:
            orca.stop(work)
        # speech-dispatcher, started by Orca, ends with the session's bus;
        # its sockets live in the folder removed here.
        if os.environ.get("ZEMLOK_ORCA_KEEP"):
            print(f"orca_speech: kept {work}", file=sys.stderr)
        else:
            shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
