"""A real window on a virtual display, resized by the window system and then ended by a signal,
as a logout or a closed terminal ends it: its size is kept once it rests, and each signal ends
the run through the normal close. Run inside a display of its own (xvfb-run).
usage: leaving_keeps_the_view.py BREVASK_BINARY"""

import json
import os
import signal
import subprocess
import sys

from process_support import check, finished, run, wait_until

BINARY = sys.argv[1]
SETTINGS = '{"Decks": {"version": 2, "deck_list": ["lantern"], "active_deck": "lantern"}}\n'


def view_window(scratch):
    try:
        with open(os.path.join(scratch.data, "brevask_view.cfg")) as f:
            window = json.load(f)["View"]["window"]
        return window["width"], window["height"]
    except (OSError, ValueError, KeyError, TypeError):
        return None


def the_window(process):
    found = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(process.pid),
                            "--name", "^Brevask$"], capture_output=True, text=True)
    return found.stdout.split()[0] if found.returncode == 0 and found.stdout.split() else None


def resize(window, width, height):
    subprocess.run(["xdotool", "windowsize", "--sync", window, str(width), str(height)],
                   check=True, timeout=60)


def leaving_by(signal_number, width, height):
    def test(scratch):
        scratch.write("brevask.cfg", SETTINGS)
        process = scratch.start(BINARY)
        window = wait_until(lambda: the_window(process), "the window on the display")
        resize(window, width, height)
        # Written once the size rests, with no close at all.
        wait_until(lambda: view_window(scratch) == (width, height), "the new size kept")
        # A size the window does not have: only the close puts the real one back.
        path = os.path.join(scratch.data, "brevask_view.cfg")
        with open(path) as f:
            view = json.load(f)
        view["View"]["window"]["width"] = 700
        with open(path, "w") as f:
            json.dump(view, f)
        process.send_signal(signal_number)
        status, _, err = finished(process)
        check(status == 0, "the run ended by %s exits %d: %s" % (signal_number.name, status, err))
        check(view_window(scratch) == (width, height),
              "the close did not keep the size: %s" % (view_window(scratch),))
        check(not os.path.exists(os.path.join(scratch.data, "brevask.lock")),
              "the lock is left after a normal close")
    test.__name__ = "leaving_by_" + signal_number.name
    return test


if __name__ == "__main__":
    sys.exit(run([leaving_by(signal.SIGTERM, 1000, 700), leaving_by(signal.SIGHUP, 900, 650),
                  leaving_by(signal.SIGINT, 1100, 720)]))
