"""Plays a round of Brevask through the desktop accessibility bus alone, as a screen reader does.

Runs the real application against a data folder of its own (three decks chosen), reads the
play screen's names, draws through the deck pile's "draw" action and hears the announcement,
walks the top menu with Tab, and visits all fifteen screens through their controls' actions,
checking on each that every control is named in words. Every wait is for a condition, with a
deadline generous enough for a busy machine and the sanitizer build.

usage: play_by_screen_reader.py BREVASK_BINARY DATA_FOLDER
"""

import json
import os
import re
import shutil
import subprocess
import sys
import time
import warnings

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

DEADLINE_SECONDS = 180.0
POLL_SECONDS = 0.05
OBJECT_REPLACEMENT = "\ufffc"

ROLE = Atspi.Role
INTERACTIVE_ROLES = {
    ROLE.PUSH_BUTTON, ROLE.TOGGLE_BUTTON, ROLE.CHECK_BOX, ROLE.RADIO_BUTTON, ROLE.COMBO_BOX,
    ROLE.SLIDER, ROLE.SPIN_BUTTON, ROLE.ENTRY, ROLE.LINK, ROLE.MENU_ITEM, ROLE.PAGE_TAB,
}

COMMON_ROWS = [[0, 0, -1, -1], [0, 1, -1, -1], [1, 2, -1, -1], [1, 3, -1, -1], [1, 4, -1, -1],
               [5, 5, -1, -1], [6, 6, -1, -1], [5, 7, -1, -1], [1, 8, -1, -1]]
# The wing deck's own kinds; the first is its active card, of which the player holds one.
WING_ROWS = [[1, 63, -1, -1], [0, 12, 8, -1], [0, 20, 7, -1], [0, 31, -1, 11], [0, 12, -1, 11]]


class Failure(Exception):
    pass


def write_json(path, content):
    with open(path, "w", encoding="utf-8") as out:
        json.dump(content, out, indent=2)


def prepare_data_folder(folder):
    """Wing, wave and lantern at the table; wing has drawn its active card, then a null."""
    shutil.rmtree(folder, ignore_errors=True)
    os.makedirs(folder)
    write_json(os.path.join(folder, "brevask.cfg"), {"Decks": {
        "version": 2, "deck_list": ["wing", "wave", "lantern"], "active_deck": "wing",
        "swap": False, "tap_to_draw": False, "qv_icons": False, "qv_perks": False}})
    remaining = [row[0] for row in COMMON_ROWS + WING_ROWS]
    remaining[2] = 0  # the null is discarded
    remaining[9] = 0  # and so is the active card
    write_json(os.path.join(folder, "wing.cfg"), {"DeckInfo": {
        "version": 2, "deck": COMMON_ROWS + WING_ROWS, "discards": [9, 2],
        "remaining": remaining, "tops": [], "bottoms": [], "actives": 1}})


class Reader:
    def __init__(self, binary, data_folder):
        # Only what a screen reader speaks counts as heard: a notification that shows. Orca drops
        # name changes and alerts of anything but the focused element, so those do not count.
        self.heard = []
        self.listener = Atspi.EventListener.new(self.hear)
        # Registered before the application starts, so that it knows from its first moment
        # that someone listens.
        self.listener.register("object:state-changed:showing")
        env = dict(os.environ, BREVASK_DATA_DIR=data_folder, QT_ACCESSIBILITY="1",
                   QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
        env.pop("QT_QPA_PLATFORM", None)
        self.process = subprocess.Popen([binary], env=env)
        self.app = self.wait_for("the application on the bus", self.find_application)
        self.window = self.wait_for("the window", lambda: self.child_named(self.app, "Brevask"))

    def close(self):
        self.process.terminate()
        try:
            self.process.wait(timeout=30)
        except subprocess.TimeoutExpired:
            self.process.kill()

    # Events and waiting ----------------------------------------------------------------------

    def hear(self, event):
        source = event.source
        if event.detail1 and source is not None and source.get_role() == ROLE.NOTIFICATION:
            self.heard.append(source.get_name())

    def pump(self):
        context = GLib.MainContext.default()
        while context.pending():
            context.iteration(False)

    def wait_for(self, what, probe):
        deadline = time.monotonic() + DEADLINE_SECONDS
        last_error = None
        while time.monotonic() < deadline:
            if self.process.poll() is not None:
                raise Failure(f"the application ended (code {self.process.returncode}) "
                              f"while waiting for {what}")
            self.pump()
            if getattr(self, "app", None) is not None:
                self.app.clear_cache()
            try:
                found = probe()
            except GLib.Error as error:  # an element went away while being read
                found, last_error = None, error
            if found:
                return found
            time.sleep(POLL_SECONDS)
        raise Failure(f"gave up waiting for {what}" + (f" ({last_error})" if last_error else ""))

    # The tree -------------------------------------------------------------------------------

    def find_application(self):
        desktop = Atspi.get_desktop(0)
        for i in range(desktop.get_child_count()):
            child = desktop.get_child_at_index(i)
            if child is not None and child.get_name() == "brevask":
                return child
        return None

    @staticmethod
    def showing(element):
        return element.get_state_set().contains(Atspi.StateType.SHOWING)

    @staticmethod
    def children(element):
        for i in range(element.get_child_count()):
            child = element.get_child_at_index(i)
            if child is not None:
                yield child

    def child_named(self, element, name):
        for child in self.children(element):
            if child.get_name() == name:
                return child
        return None

    def shown_elements(self, root):
        """Every showing element under root, root included, in tree order."""
        if not self.showing(root):
            return []
        found = [root]
        for child in self.children(root):
            found.extend(self.shown_elements(child))
        return found

    def find(self, root, name=None, role=None, starts=None):
        for element in self.shown_elements(root):
            if role is not None and element.get_role() != role:
                continue
            element_name = element.get_name()
            if name is not None and element_name != name:
                continue
            if starts is not None and not element_name.startswith(starts):
                continue
            return element
        return None

    def screen(self, name, described=None):
        """Waits until the screen of that name is the one shown."""
        def probe():
            for child in self.children(self.window):
                if child.get_name() != name or not self.showing(child):
                    continue
                if described is None or child.get_description().startswith(described):
                    return child
            return None
        return self.wait_for(f"the screen {name!r}", probe)

    def element(self, root, what, **match):
        return self.wait_for(what, lambda: self.find(root, **match))

    def wait_for_announcement(self, line, whole=True, since=0):
        def probe():
            return any(said == line if whole else said.startswith(line)
                       for said in self.heard[since:])
        self.wait_for(f"the announcement {line!r}", probe)

    # Acting -------------------------------------------------------------------------------

    @staticmethod
    def action_names(element):
        with warnings.catch_warnings():
            # The introspected name of the call is marked deprecated; it is the one there is.
            warnings.simplefilter("ignore", DeprecationWarning)
            return [element.get_action_name(i).lower() for i in range(element.get_n_actions())]

    def act(self, element, action):
        names = self.action_names(element)
        if action not in names:
            raise Failure(f"{element.get_name()!r} offers {names}, not {action!r}")
        element.do_action(names.index(action))

    def press(self, root, name):
        button = self.element(root, f"the control {name!r}", name=name)
        names = self.action_names(button)
        self.act(button, "press" if "press" in names else names[0])

    # Checks -------------------------------------------------------------------------------

    def expect_named(self, root, what, name, role=None):
        self.element(root, f"{what} named {name!r}", name=name, role=role)

    def check_every_control_named(self, screen, screen_name):
        for element in self.shown_elements(screen):
            name = element.get_name()
            role = element.get_role()
            if OBJECT_REPLACEMENT in name or OBJECT_REPLACEMENT in element.get_description():
                raise Failure(f"{screen_name}: {element.get_role_name()} {name!r} reads an image "
                              "as an object replacement character")
            interactive = role in INTERACTIVE_ROLES or element.get_n_actions() > 0
            if interactive and not name.strip():
                parent = element.get_parent()
                raise Failure(f"{screen_name}: an unnamed {element.get_role_name()} offering "
                              f"{self.action_names(element)}, in {parent.get_role_name()} "
                              f"{parent.get_name()!r}")


def open_from_menu(reader, command):
    reader.press(reader.screen("Table"), "Menu")
    reader.press(reader.screen("Menu"), command)


def check_play_screen(reader):
    table = reader.screen("Table")
    for name in ("Wing, active", "Wave", "Lantern"):
        reader.expect_named(table, "the deck button", name, ROLE.PUSH_BUTTON)
    reader.expect_named(table, "the deck pile", "Draw pile, 19 cards",
                        ROLE.PUSH_BUTTON)
    reader.expect_named(table, "the discard pile", "Discard 2 of 2: null", ROLE.PUSH_BUTTON)
    reader.expect_named(table, "the shown discard", "null")
    for name in ("Curses in the draw pile: 0", "Blesses in the draw pile: 0",
                 "Cards left to draw: 19", "Active cards in play: 1"):
        reader.expect_named(table, "a counter", name)
    for name in ("Curses in the draw pile: 0", "Blesses in the draw pile: 0",
                 "Active cards in play: 1"):
        counter = reader.find(table, name=name)
        if "press" not in reader.action_names(counter):
            raise Failure(f"the counter {name!r} cannot be pressed")
    reader.check_every_control_named(table, "play screen")
    return table


def draw_and_hear(reader, table):
    pile = reader.find(table, starts="Draw pile")
    heard_before = len(reader.heard)
    reader.act(pile, "draw")
    pattern = re.compile(r"^Drew (.+)\. 18 cards left\.$")
    line = reader.wait_for("the announcement of the draw", lambda: next(
        (said for said in reader.heard[heard_before:] if pattern.match(said)), None))
    words = pattern.match(line).group(1)
    reader.expect_named(table, "the discard pile after the draw", f"Discard 3 of 3: {words}")
    reader.expect_named(table, "the deck pile after the draw",
                        "Draw pile, 18 cards")
    return words


def browse_and_put_on_top(reader, table, drawn):
    discards = reader.find(table, starts="Discard 3 of 3")
    reader.act(discards, "older")
    reader.expect_named(table, "the older discard", "Discard 2 of 3: null")
    reader.act(reader.find(table, starts="Discard 2 of 3"), "newer")
    reader.expect_named(table, "the newer discard", f"Discard 3 of 3: {drawn}")
    reader.act(reader.find(table, starts="Discard 3 of 3"), "shuffle menu")
    menu = reader.screen("Shuffle menu")
    reader.check_every_control_named(menu, "shuffle menu")
    reader.press(menu, "Put on Top")
    table = reader.screen("Table")
    reader.expect_named(table, "the discard pile after putting back", "Discard 2 of 2: null")
    reader.expect_named(table, "the deck pile after putting back",
                        "Draw pile, 19 cards")


def tab_through_top_menu(reader, table):
    reader.press(table, "Menu")
    menu = reader.screen("Menu")
    reader.check_every_control_named(menu, "top menu")
    order = ["Choose Decks", "Edit Deck", "End of Round", "Preferences", "Back"]
    window_id = reader.wait_for("the X window", lambda: subprocess.run(
        ["xdotool", "search", "--onlyvisible", "--name", "^Brevask$"], capture_output=True,
        text=True).stdout.split())[0]
    subprocess.run(["xdotool", "windowfocus", "--sync", window_id], check=True)

    def focused():
        for element in reader.shown_elements(reader.window):
            if element.get_state_set().contains(Atspi.StateType.FOCUSED):
                return element.get_name()
        return None

    # Only the menu's own commands count: the order must hold whatever else of the window the
    # focus may visit on its way round.
    in_menu, previous = [], None
    for _ in range(3 * len(order)):
        if len(in_menu) > len(order):
            break
        subprocess.run(["xdotool", "key", "Tab"], check=True)
        previous = reader.wait_for("the focus to move on Tab", lambda: (
            lambda now: now if now and now != previous else None)(focused()))
        if previous in order:
            in_menu.append(previous)
    if len(in_menu) <= len(order):
        raise Failure(f"Tab reaches only {in_menu} of the top menu's commands")
    start = order.index(in_menu[0])
    expected = [order[(start + i) % len(order)] for i in range(len(in_menu))]
    if in_menu != expected:
        raise Failure(f"Tab walks the top menu as {in_menu}, not {expected}")
    return menu


def visit_menu_screens(reader, menu):
    reader.press(menu, "Preferences")
    prefs = reader.screen("Preferences")
    reader.check_every_control_named(prefs, "preferences")
    reader.press(prefs, "Done")
    open_from_menu(reader, "Choose Decks")
    chooser = reader.screen("Choose decks")
    reader.expect_named(chooser, "a roster button", "Monsters", ROLE.PUSH_BUTTON)
    reader.check_every_control_named(chooser, "deck chooser")
    # Chosen again, in the same order, by the roster's buttons alone.
    reader.press(chooser, "Clear All")
    reader.expect_named(chooser, "the empty choice", "No deck chosen yet")
    for name in ("Wing", "Wave", "Lantern"):
        reader.press(chooser, name)
    reader.wait_for_announcement("Lantern chosen, 3 of 10")
    reader.expect_named(chooser, "the count of chosen decks", "Chosen 3 of 10:")
    reader.press(chooser, "Done")
    table = reader.screen("Table")
    for name in ("Wing, active", "Wave", "Lantern"):
        reader.expect_named(table, "the deck button", name, ROLE.PUSH_BUTTON)


def curse_bless_active(reader):
    table = reader.screen("Table")
    reader.press(table, "Curses in the draw pile: 0")
    curse = reader.screen("Add a curse?")
    reader.wait_for_announcement("Add a curse?", whole=False)
    reader.check_every_control_named(curse, "curse dialog")
    reader.press(curse, "Sixth Card")
    table = reader.screen("Table")
    reader.expect_named(table, "the curse counter", "Curses in the draw pile: 1")
    reader.press(table, "Blesses in the draw pile: 0")
    bless = reader.screen("Add a bless?")
    reader.check_every_control_named(bless, "bless dialog")
    reader.press(bless, "Cancel")
    reader.press(reader.screen("Table"), "Active cards in play: 1")
    active = reader.screen("Active cards in play")
    reader.expect_named(active, "the active count", "Still in play: 1 of 1")
    reader.check_every_control_named(active, "active-card dialog")
    reader.press(active, "Done")


def visit_editor(reader):
    open_from_menu(reader, "Edit Deck")
    editor = reader.screen("Deck editor")
    reader.expect_named(editor, "an editor row", "plus 1, 5 copies")
    reader.press(editor, "One copy more of plus 1")
    reader.wait_for_announcement("plus 1, 6 copies")
    reader.press(editor, "One copy fewer of plus 1")
    reader.wait_for_announcement("plus 1, 5 copies")
    reader.check_every_control_named(editor, "deck editor")
    reader.press(editor, "Add Card")
    builder = reader.screen("Custom card")
    reader.expect_named(builder, "the card being built", "Card being built: plus 0")
    reader.check_every_control_named(builder, "custom card builder")
    reader.press(builder, "Cancel")
    editor = reader.screen("Deck editor")
    reader.press(editor, "Reset")
    reset = reader.screen("Reset this deck?")
    reader.expect_named(reset, "the deck to reset", "Wing")
    reader.check_every_control_named(reset, "reset dialog")
    reader.press(reset, "Keep")
    reader.press(reader.screen("Deck editor"), "Done")


def end_the_round(reader):
    open_from_menu(reader, "End of Round")
    end_round = reader.screen("End of round", described="These decks")
    reader.expect_named(end_round, "the deck to shuffle", "Wing")
    reader.check_every_control_named(end_round, "end-of-round dialog")
    reader.press(end_round, "Shuffle")
    # The wing's active card is still in play: the shuffle asks first.
    reader.press(reader.screen("Active cards in play"), "Done")
    open_from_menu(reader, "End of Round")
    none_end = reader.screen("End of round", described="No chosen deck")
    reader.check_every_control_named(none_end, "nothing-to-shuffle dialog")
    reader.press(none_end, "OK")


def fail_the_perks(reader):
    """Wave's perk that removes two cards it has none of yet cannot be applied alone."""
    table = reader.screen("Table")
    reader.press(table, "Wave")
    reader.expect_named(table, "the deck button", "Wave, active", ROLE.PUSH_BUTTON)
    open_from_menu(reader, "Edit Deck")
    reader.press(reader.screen("Deck editor"), "Perks")
    perks = reader.screen("Perks")
    sentence = "Remove two push 1 rolling cards and add two plus 1 push 2 cards"
    reader.expect_named(perks, "the perk row", sentence)
    reader.check_every_control_named(perks, "perk list")
    box = reader.wait_for("the perk's box", lambda: next(
        (element for element in reader.shown_elements(perks)
         if element.get_role() == ROLE.CHECK_BOX and element.get_description() == sentence),
        None))
    if box.get_name() != "box 1 of 1, not ticked":
        raise Failure(f"the perk's box reads {box.get_name()!r}")
    reader.act(box, reader.action_names(box)[0])
    reader.wait_for("the box to read as ticked", lambda: box.get_name() == "box 1 of 1, ticked")
    reader.press(perks, "Done")
    fail = reader.screen("These perks don't fit")
    reader.expect_named(fail, "the card that does not fit", "push 1, rolling")
    reader.check_every_control_named(fail, "perk failure dialog")
    reader.press(fail, "OK")
    reader.press(reader.screen("Perks"), "Cancel")
    reader.press(reader.screen("Deck editor"), "Done")
    reader.screen("Table")


def main():
    binary, data_folder = sys.argv[1], sys.argv[2]
    prepare_data_folder(data_folder)
    reader = Reader(binary, data_folder)
    try:
        table = check_play_screen(reader)
        drawn = draw_and_hear(reader, table)
        browse_and_put_on_top(reader, table, drawn)
        menu = tab_through_top_menu(reader, reader.screen("Table"))
        visit_menu_screens(reader, menu)
        curse_bless_active(reader)
        visit_editor(reader)
        end_the_round(reader)
        fail_the_perks(reader)
    except Failure as failure:
        print(f"play_by_screen_reader: {failure}", file=sys.stderr)
        return 1
    finally:
        reader.close()
    print("play_by_screen_reader: a whole round played through the accessibility bus")
    return 0


if __name__ == "__main__":
    sys.exit(main())
