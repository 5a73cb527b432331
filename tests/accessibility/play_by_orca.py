"""Plays a round of Brevask with the keyboard while Orca listens, and checks what Orca said.

Orca is the screen reader Debian's desktops ship; what it says is what a blind player hears, so
the checks are on its words, read back from its log, not on the events the application sends
(Orca drops many of those). A window manager runs, as on a desktop, so that the window takes the
focus and the keys reach it. Every wait is for Orca to say something, with a deadline generous
enough for a busy machine and the sanitizer build.

usage: play_by_orca.py BREVASK_BINARY DATA_FOLDER SCRATCH_FOLDER
"""

import json
import os
import re
import subprocess
import sys
import time

from play_by_screen_reader import prepare_data_folder

DEADLINE_SECONDS = 180.0
POLL_SECONDS = 0.05
# A log entry starts with its time; a spoken line that runs over several lines of the log is
# indented by the width of that time.
ENTRY_START = re.compile(r"^\d\d:\d\d:\d\d\.\d{6} - ", re.MULTILINE)
SPOKEN = re.compile(r"^SPEECH OUTPUT: '(.*)'(?: voice=\w+)?\s?(\{.*\}|None)?\s*$", re.DOTALL)
CONTINUATION = "\n" + " " * 18
# Tab stops tried on the way to a control before giving up.
MOST_TABS = 40
# Enter and Escape do nothing for this long after a screen shows (the application's guard
# against a key meant for the screen before): a rule of the application, not a guess at the
# machine's speed. Counted from when Orca said the screen, which is after it showed.
KEY_SETTLE_SECONDS = 0.3 + 0.1


class Failure(Exception):
    pass


class Listener:
    """Orca, the window manager and the application, and what Orca has said so far."""

    def __init__(self, binary, data_folder, scratch):
        self.log_path = os.path.join(scratch, "orca.log")
        self.processes = []
        self.said = []
        self.heard_at = time.monotonic()
        here = os.path.dirname(os.path.abspath(__file__))
        self.start(["openbox", "--sm-disable"], "openbox")
        self.wait_for("the window manager", self.window_manager_runs)
        open(self.log_path, "w").close()
        self.orca = self.start(["/usr/bin/python3", os.path.join(here, "orca_speaking_to_file.py"),
                                self.log_path], "orca")
        self.hear("Orca starting", "Screen reader on.")
        env = dict(os.environ, BREVASK_DATA_DIR=data_folder, QT_ACCESSIBILITY="1",
                   QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
        env.pop("QT_QPA_PLATFORM", None)
        self.app = self.start([binary], "brevask", env=env)

    def start(self, command, name, env=None):
        out = open(os.path.join(os.path.dirname(self.log_path), name + ".out"), "w")
        process = subprocess.Popen(command, env=env, stdout=out, stderr=subprocess.STDOUT)
        self.processes.append((name, process))
        return process

    def close(self):
        for _, process in reversed(self.processes):
            process.terminate()
            try:
                process.wait(timeout=30)
            except subprocess.TimeoutExpired:
                process.kill()

    @staticmethod
    def window_manager_runs():
        found = subprocess.run(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"],
                               capture_output=True, text=True).stdout
        return "window id" in found

    def read_speech(self):
        with open(self.log_path, encoding="utf-8", errors="replace") as log:
            text = log.read()
        starts = [match.start() for match in ENTRY_START.finditer(text)]
        said = []
        for begin, end in zip(starts, starts[1:] + [len(text)]):
            entry = text[begin:end]
            entry = entry[ENTRY_START.match(entry).end():].replace(CONTINUATION, "\n")
            spoken = SPOKEN.match(entry)
            if spoken:
                said.append(spoken.group(1).strip())
        self.said = said

    def wait_for(self, what, probe):
        deadline = time.monotonic() + DEADLINE_SECONDS
        while time.monotonic() < deadline:
            for name, process in self.processes:
                if process.poll() is not None:
                    raise Failure(f"{name} ended (code {process.returncode}) "
                                  f"while waiting for {what}")
            found = probe()
            if found:
                return found
            time.sleep(POLL_SECONDS)
        raise Failure(f"gave up waiting for {what}")

    def hear(self, what, pattern, since=0):
        """Waits until Orca has said a line matching pattern, after the first `since` lines."""
        expression = re.compile(pattern)

        def probe():
            self.read_speech()
            for line in self.said[since:]:
                found = expression.search(line)
                if found:
                    self.heard_at = time.monotonic()
                    return found
            return None
        try:
            return self.wait_for(what, probe)
        except Failure as failure:
            heard = "\n  ".join(self.said[since:]) or "(nothing)"
            raise Failure(f"{failure}; Orca said, after the key:\n  {heard}") from None

    def press(self, key, what, pattern):
        """Presses `key` and waits until Orca says what matches pattern."""
        self.read_speech()
        since = len(self.said)
        self.key(key)
        return self.hear(what, pattern, since)

    def key(self, key):
        """Presses `key`, without waiting for anything to be said."""
        if key in ("Return", "Escape"):
            time.sleep(max(0.0, self.heard_at + KEY_SETTLE_SECONDS - time.monotonic()))
        subprocess.run(["xdotool", "key", key], check=True)

    def tab_to(self, name):
        """Presses Tab until Orca says the control `name` has the focus."""
        spoken = re.compile("^" + re.escape(name) + " (push button|toggle button|check box)")
        for _ in range(MOST_TABS):
            self.read_speech()
            since = len(self.said)
            subprocess.run(["xdotool", "key", "Tab"], check=True)
            # Orca echoes the key, then says where the focus went.
            self.hear("the focus to move on Tab", r"^(?!tab\s*$).+", since + 1)
            if any(spoken.search(line) for line in self.said[since:]):
                return
        raise Failure(f"Tab never reached {name!r}")


def deck_file(data_folder, name):
    with open(os.path.join(data_folder, name + ".cfg"), encoding="utf-8") as settings:
        return json.load(settings)["DeckInfo"]


def cards_left(deck):
    return sum(deck["remaining"]) + len(deck["tops"]) + len(deck["bottoms"])


def play(orca, data_folder):
    orca.hear("the table's first control", r"^Draw pile, 19 cards")

    drawn = orca.press("space", "the drawn card and the count",
                       r"^notification Drew (.+)\. 18 cards left\.$").group(1)
    orca.press("Left", "the older discard", r"Discard 2 of 3: null")
    orca.press("Right", "the newer discard", rf"Discard 3 of 3: {re.escape(drawn)}")
    orca.press("2", "the deck taken", r"^notification Wave, active")
    orca.press("1", "the deck taken back", r"^notification Wing, active")

    # Advantage by key: the mode is said where the focus stays, then both attacks and the one
    # the rule marks. Enter is the attacks' Done: it puts them away and draws nothing.
    orca.press("shift+space", "the next draw's mode", r"^notification Next draw: Advantage\.?$")
    orca.press("space", "both attacks and the one the rule marks",
               r"^notification Advantage\. First attack: .+; total .+\. "
               r"Second attack: .+; total .+\. "
               r"(The (first|second) attack is better|The choice is yours)\.$")
    wing = deck_file(data_folder, "wing")
    orca.key("Return")

    # The curse's question comes after the Enter was handled.
    orca.press("c", "the curse dialog's question",
               r"^notification Add a curse\? For the Wing deck\.")
    # Enter is the dialog's default, Shuffle In; the focus goes back to the draw pile.
    with_curse = rf"^Draw pile, {cards_left(wing) + 1} cards"
    orca.press("Return", "the draw pile with the curse in it", with_curse)
    cursed = deck_file(data_folder, "wing")
    if cursed["discards"] != wing["discards"]:
        raise Failure("Enter on the two attacks drew a card")
    if cursed["remaining"][0] != wing["remaining"][0] + 1:
        raise Failure("Enter in the curse dialog did not shuffle a curse in")

    orca.press("F1", "the help's first key", r"Space.*Draw a card")
    orca.press("Escape", "the focus back on the draw pile", with_curse)

    orca.press("m", "the menu", r"^Choose Decks push button")
    orca.tab_to("End of Round")
    orca.press("space", "the end-of-round question naming the deck",
               r"^notification End of round\. These decks .*\bWing\b")
    orca.press("Escape", "the menu again", r"push button")

    orca.press("m", "the menu", r"^Choose Decks push button")
    orca.tab_to("Edit Deck")
    orca.press("space", "the deck editor", r"push button")
    orca.tab_to("One copy more of plus 1")
    orca.press("space", "the editor row and its new count", r"^notification plus 1, 6 copies")


def main():
    binary, data_folder, scratch = sys.argv[1], sys.argv[2], sys.argv[3]
    prepare_data_folder(data_folder)
    orca = None
    try:
        orca = Listener(binary, data_folder, scratch)
        play(orca, data_folder)
    except Failure as failure:
        print(f"play_by_orca: {failure}", file=sys.stderr)
        return 1
    finally:
        if orca is not None:
            orca.close()
            print("play_by_orca: Orca said, in this round:")
            for line in orca.said:
                print(f"  {line}")
    print("play_by_orca: Orca spoke the whole round")
    return 0


if __name__ == "__main__":
    sys.exit(main())
