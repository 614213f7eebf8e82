#!/usr/bin/python3
"""Plays Zemlok as a screen-reader user does: through the accessibility bus
alone. It presses menu items, buttons and radio items with their AT-SPI
actions and reads captions, box texts and the history from the tree, never
touching a window or a key. One solo game is played to "That's It! You Won
in ", then one turn of a match, then Exit is confirmed.

On the way it checks what a reader relies on: an action returns at once,
before the box it opens is closed; while a box is open the menu items are
not sensitive and pressing them does nothing; the digit items are heard
with their group.

    atspi_play.py <program>      (run by tests/desktop/xsession.sh --a11y)

Prints what it hears, one line each. Exit code 0 when every step went as a
player expects, 1 on the first step that did not, 77 when the accessibility
bindings are missing.
"""
import subprocess
import sys
import time
import warnings

# The bindings warn about calls that libatspi itself still offers.
warnings.filterwarnings("ignore", category=DeprecationWarning)

try:
    import gi

    gi.require_version("Atspi", "2.0")
    from gi.repository import Atspi
except (ImportError, ValueError) as error:
    print(f"atspi_play: no AT-SPI bindings ({error}), skipped", file=sys.stderr)
    sys.exit(77)

TIMEOUT = 60.0  # seconds for anything to appear; a slow machine is fine
POLL = 0.05


class Failure(Exception):
    pass


def say(line):
    print(line, flush=True)


def wait_for(what, probe, timeout=TIMEOUT):
    deadline = time.monotonic() + timeout
    while True:
        found = probe()
        if found:
            return found
        if time.monotonic() > deadline:
            raise Failure(f"timed out waiting for {what}")
        time.sleep(POLL)


def states(node):
    try:
        return {s.value_nick for s in node.get_state_set().get_states()}
    except Exception:  # the object is gone
        return set()


def children(node):
    try:
        count = node.get_child_count()
    except Exception:
        return []
    result = []
    for i in range(count):
        try:
            child = node.get_child_at_index(i)
        except Exception:
            child = None
        if child is not None:
            result.append(child)
    return result


def walk(node):
    yield node
    for child in children(node):
        yield from walk(child)


def role(node):
    try:
        return node.get_role_name()
    except Exception:
        return ""


def name(node):
    try:
        return node.get_name() or ""
    except Exception:
        return ""


def find(root, role_name, wanted=None, showing=True):
    """The first node of this role whose name is `wanted` (or passes it, when
    it is a function), among the nodes on the screen."""
    for node in walk(root):
        if role(node) != role_name:
            continue
        if showing and "showing" not in states(node):
            continue
        label = name(node)
        if wanted is None or (wanted(label) if callable(wanted) else label == wanted):
            return node
    return None


def window(app, role_name, wanted):
    """A top-level window of the program that is on the screen."""
    for node in children(app):
        if role(node) == role_name and "showing" in states(node):
            label = name(node)
            if wanted(label) if callable(wanted) else label == wanted:
                return node
    return None


def act(node, *names):
    """Runs the first of the named actions the node offers; returns at once
    or the program held the reply."""
    count = node.get_n_actions()
    offered = [node.get_action_name(i) for i in range(count)]
    for wanted in names:
        for i, action in enumerate(offered):
            if action.lower() == wanted.lower():
                started = time.monotonic()
                try:
                    done = node.do_action(i)
                except Exception as error:  # no reply within the bus's timeout
                    raise Failure(f"{action} on {name(node)!r} got no reply: {error}")
                if not done:
                    raise Failure(f"{action} on {name(node)!r} was refused")
                return time.monotonic() - started
    raise Failure(f"{name(node)!r} offers none of {names}, only {offered}")


def press(node):
    return act(node, "Press", "Click")


def text_of(node):
    text = node.get_text_iface()
    if text is None:
        return name(node)
    return Atspi.Text.get_text(text, 0, Atspi.Text.get_character_count(text))


class Player:
    def __init__(self, program):
        self.process = subprocess.Popen([program])
        desktop = Atspi.get_desktop(0)
        # Read the program afresh every time: nothing is kept from an
        # earlier look.
        desktop.set_cache_mask(Atspi.Cache.NONE)
        self.app = wait_for("the program on the bus", self._find_app)
        self.app.set_cache_mask(Atspi.Cache.NONE)
        self.main = wait_for("the main window", lambda: window(self.app, "frame", "Zemlok"))
        say(f"window {name(self.main)!r}")

    def _find_app(self):
        for app in children(Atspi.get_desktop(0)):
            try:
                if app.get_process_id() == self.process.pid:
                    return app
            except Exception:
                pass
        return None

    # --- The menu ------------------------------------------------------
    def menu_item(self, caption):
        """An item of the Game or Help menu (not a menu's title)."""

        def probe():
            for menu in walk(self.main):
                if role(menu) == "popup menu":
                    item = find(menu, "menu item", caption, showing=False)
                    if item:
                        return item
            return None

        return wait_for(f"menu item {caption!r}", probe)

    def choose(self, caption):
        seconds = press(self.menu_item(caption))
        say(f"menu {caption!r} returned in {seconds:.2f}s")
        return seconds

    def sensitive(self, caption):
        return "sensitive" in states(self.menu_item(caption))

    # --- Boxes and dialogs -----------------------------------------------
    def dialog(self, wanted):
        return wait_for(f"dialog {wanted}", lambda: window(self.app, "dialog", wanted))

    def gone(self, node, what):
        wait_for(f"{what} to close", lambda: "showing" not in states(node))

    def message(self):
        """The open message box and its text."""
        box = wait_for("a message box", lambda: window(self.app, "alert", lambda label: True))
        label = wait_for("the message text", lambda: find(box, "label", lambda text: bool(text)))
        return box, name(label)

    def answer(self, box, button):
        press(wait_for(f"button {button}", lambda: find(box, "push button", button)))
        self.gone(box, "the message box")

    def read_message(self):
        box, text = self.message()
        say(f"message {name(box)!r}: {text!r}")
        return box, text

    def check_box_blocks_the_menu(self, box):
        """While a box is open the menu items are not sensitive and pressing
        them opens nothing; afterwards they are sensitive again."""
        for caption in ("Start Game", "Statistics", "Options...", "Exit", "Help", "About Zemlok"):
            if self.sensitive(caption):
                raise Failure(f"{caption!r} is sensitive while a box is open")
        press(self.menu_item("Statistics"))
        press(self.menu_item("Start Game"))
        time.sleep(0.5)
        if window(self.app, "dialog", "Statistics"):
            raise Failure("Statistics opened on top of a message box")
        say("menu insensitive under the box; pressing it opened nothing")

    # --- The options --------------------------------------------------------
    def set_options(self, opponent, order=None):
        self.choose("Options...")
        dialog = self.dialog("Options")
        box = wait_for("Computer Opponent", lambda: find(dialog, "check box", "Computer Opponent"))
        if ("checked" in states(box)) != opponent:
            act(box, "Toggle", "Press")
            wait_for("the box to change", lambda: ("checked" in states(box)) == opponent)
        if order:
            group = find(dialog, "panel", "Order") or find(dialog, "grouping", "Order")
            if group is None:
                raise Failure("no group 'Order' in the Options dialog")
            item = find(group, "radio button", order)
            act(item, "Toggle", "Press")
            wait_for(f"{order} chosen", lambda: "checked" in states(item))
        press(find(dialog, "push button", "OK"))
        self.gone(dialog, "the Options dialog")
        say(f"options: opponent {'on' if opponent else 'off'}" + (f", {order}" if order else ""))

    # --- The player's turn ----------------------------------------------------
    def enter_guess_button(self):
        return wait_for(
            "Enter Guess",
            lambda: (lambda b: b if b is not None and "sensitive" in states(b) else None)(
                find(self.main, "push button", "Enter Guess")
            ),
        )

    def choose_item(self, dialog, group_name, item_name):
        group = wait_for(f"group {group_name}", lambda: find(dialog, "panel", group_name) or find(dialog, "grouping", group_name))
        item = find(group, "radio button", item_name)
        if item is None:
            raise Failure(f"no item {item_name!r} in {group_name!r}")
        # What a reader says on reaching the item: its group, then the item.
        heard = f"{name(item.get_parent())}, {name(item)}"
        if heard != f"{group_name}, {item_name}":
            raise Failure(f"the item is heard as {heard!r}")
        act(item, "Toggle", "Press")
        wait_for(f"{item_name} in {group_name}", lambda: "checked" in states(item))

    def guess(self, digits):
        press(self.enter_guess_button())
        dialog = self.dialog(lambda label: label.startswith("Your Guess:"))
        if name(dialog) != "Your Guess:XXXX":
            raise Failure(f"the guess dialog opened as {name(dialog)!r}")
        for group, digit in zip(("First Number", "Second Number", "Third Number", "Fourth Number"), digits):
            self.choose_item(dialog, group, digit)
        wait_for("the caption to show the guess", lambda: name(dialog) == "Your Guess:" + digits)
        press(find(dialog, "push button", "OK"))
        self.gone(dialog, "the guess dialog")
        say(f"guess {digits}")

    def history(self):
        return text_of(find(self.main, "text", "Guess history")).splitlines()

    def finish(self):
        try:
            return self.process.wait(timeout=TIMEOUT)
        except subprocess.TimeoutExpired:
            raise Failure("the program did not end")


def score(guess, number):
    bulls = sum(g == n for g, n in zip(guess, number))
    hits = sum(g in number for g in guess) - bulls
    return bulls, hits


ALL_NUMBERS = [str(n) for n in range(1023, 9877) if len(set(str(n))) == 4]


def play(player):
    # About returns at once; the box is then open until we close it.
    seconds = player.choose("About Zemlok")
    about = player.dialog("Zemlok Ver 2.71828")
    memo = wait_for("the About text", lambda: find(about, "text", "About Zemlok"))
    picture = find(about, "image")
    say(f"dialog {name(about)!r}: picture {name(picture)!r}, text {text_of(memo).splitlines()[0]!r}")
    press(find(about, "push button", "OK"))
    player.gone(about, "the About box")
    if seconds > 5:
        raise Failure("About held its reply")

    # One solo game, solved from the ratings read in the message boxes.
    player.set_options(opponent=False)
    player.choose("Start Game")
    candidates = list(ALL_NUMBERS)
    turns = 0
    while True:
        guess = candidates[0]
        player.guess(guess)
        turns += 1
        box, text = player.read_message()
        if turns == 1:
            player.check_box_blocks_the_menu(box)
        rating = text.split()
        if rating[0] != guess or not rating[1].startswith("Hits:") or not rating[2].startswith("Bulls:"):
            raise Failure(f"unexpected rating {text!r}")
        hits, bulls = int(rating[1][5:]), int(rating[2][6:])
        player.answer(box, "OK")
        if turns == 1:
            wait_for("the menu sensitive again", lambda: player.sensitive("Start Game"))
            say("menu sensitive again")
        wait_for("the rating in the history", lambda: player.history()[-1:] == [text])
        candidates = [n for n in candidates if score(guess, n) == (bulls, hits)]
        if bulls == 4:
            break
        if not candidates:
            raise Failure("no number fits the ratings")
    box, text = player.read_message()
    if not text.startswith("That's It! You Won in "):
        raise Failure(f"the game ended with {text!r}")
    player.answer(box, "OK")

    # One turn of a match: the player starts, the computer guesses, and the
    # player rates it against a number kept in mind.
    mine = "5079"
    player.set_options(opponent=True, order="Player Starts")
    player.choose("Start Game")
    player.guess("1234")
    box, text = player.read_message()
    player.answer(box, "OK")
    box, text = player.read_message()
    if not text.startswith("Computer Guess Is:"):
        raise Failure(f"expected the computer's guess, heard {text!r}")
    computer = text[len("Computer Guess Is:"):]
    player.answer(box, "OK")
    dialog = player.dialog("Comp Guess:" + computer)
    bulls, hits = score(computer, mine)
    player.choose_item(dialog, "Bulls", str(bulls))
    player.choose_item(dialog, "Hits", str(hits))
    press(find(dialog, "push button", "OK"))
    player.gone(dialog, "the answer dialog")
    say(f"dialog 'Comp Guess:{computer}': rated Bulls {bulls}, Hits {hits}")
    player.enter_guess_button()
    turn = wait_for("turn 2", lambda: find(player.main, "label", "Turn Number:2"))
    say(f"label {name(turn)!r}")

    # Exit, confirmed: the match ends the program.
    player.choose("Exit")
    box, text = player.read_message()
    if name(box) != "Confirm" or text != "Really Quit?":
        raise Failure(f"expected the Exit confirmation, heard {name(box)!r}: {text!r}")
    icon = find(box, "image")
    say(f"icon {name(icon)!r}")
    press(find(box, "push button", "Yes"))
    code = player.finish()
    say(f"exit {code}")
    if code != 0:
        raise Failure(f"the program ended with code {code}")


def main():
    if len(sys.argv) != 2:
        print("usage: atspi_play.py <program>", file=sys.stderr)
        return 2
    player = None
    try:
        player = Player(sys.argv[1])
        play(player)
        return 0
    except Failure as failure:
        print(f"atspi_play: {failure}", file=sys.stderr)
        return 1
    finally:
        if player and player.process.poll() is None:
            player.process.kill()
            player.process.wait()


if __name__ == "__main__":
    sys.exit(main())
