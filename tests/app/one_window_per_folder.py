"""Two real processes on one data folder: a second start brings the first window forward and
changes no byte, a run that would change the decks refuses the folder, and a lock left by a
killed window is taken over. usage: one_window_per_folder.py BREVASK_BINARY"""

import glob
import os
import signal
import socket
import sys

from process_support import (Failure, check, finished, lock_holder, run, snapshot,
                             wait_until)

BINARY = sys.argv[1]
SETTINGS = '{"Decks": {"version": 2, "deck_list": ["lantern", "web"], "active_deck": "web"}}\n'
IN_USE = "Brevask is already open for the folder "


def start_first(scratch):
    scratch.write("brevask.cfg", SETTINGS)
    first = scratch.start(BINARY)
    wait_until(lambda: lock_holder(scratch.data) == first.pid, "the first window's lock")
    # It answers once its start-up is over, so nothing it writes itself comes later.
    status, _, err = finished(scratch.start(BINARY))
    check(status == 0, "the start that waits for the first window exits %d: %s" % (status, err))
    check(os.path.exists(os.path.join(scratch.data, "web.cfg")), "the first window dealt web")
    return first


def test_a_second_start_brings_the_first_forward_and_changes_no_byte(scratch):
    first = start_first(scratch)
    before = snapshot(scratch.data)
    status, out, err = finished(scratch.start(BINARY))
    check(status == 0, "a second start exits %d: %s" % (status, err))
    check(IN_USE not in err and out == "", "a second start says the folder is in use: " + err)
    status, _, err = finished(scratch.start(BINARY, "--exercise", "50", "--seed", "3"))
    check(status != 0, "the soak ran in a folder in use")
    check(IN_USE + scratch.data in err, "the soak does not say why it refused: " + err)
    status, out, _ = finished(scratch.start(BINARY, "--odds", "lantern"))
    check(status == 0 and "expected_damage" in out, "the odds report beside a window failed")
    check(snapshot(scratch.data) == before, "a later start changed the data folder")
    check(first.poll() is None, "the first window ended")


def test_a_lock_left_by_a_killed_window_is_taken_over(scratch):
    first = start_first(scratch)
    first.send_signal(signal.SIGKILL)
    first.wait()
    check(lock_holder(scratch.data) == first.pid, "the killed window's lock is gone")
    taker = scratch.start(BINARY)
    wait_until(lambda: lock_holder(scratch.data) == taker.pid, "the lock taken over")
    status, _, err = finished(scratch.start(BINARY))
    check(status == 0, "the window that took the folder over does not answer: %s" % err)
    check(not glob.glob(os.path.join(scratch.data, "*.bad*")), "a file was set aside")
    check(taker.poll() is None, "the window that took over ended")


def test_a_lock_no_process_holds_is_taken_over_whatever_it_names(scratch):
    # Process numbers are reused: a lock may name a live process that is not ours, or be
    # empty when its maker was killed before it wrote it.
    me = "%d\n%s\n%s\n" % (os.getpid(), os.path.basename(os.readlink("/proc/self/exe")),
                              socket.gethostname())
    for content in (me, ""):
        scratch.write("brevask.lock", content)
        taker = scratch.start(BINARY)
        wait_until(lambda: lock_holder(scratch.data) == taker.pid, "the lock taken over")
        status, _, err = finished(scratch.start(BINARY))
        check(status == 0, "the window that took the lock over does not answer: %s" % err)
        taker.kill()
        taker.wait()
        os.remove(os.path.join(scratch.data, "brevask.lock"))


def test_a_window_that_does_not_answer_is_named_and_its_folder_left_alone(scratch):
    first = start_first(scratch)
    first.send_signal(signal.SIGSTOP)
    try:
        before = snapshot(scratch.data)
        said = os.path.join(scratch.root, "second.err")
        with open(said, "w") as err:
            second = scratch.start(BINARY, stderr_file=err)
        message = lambda: open(said).read()
        wait_until(lambda: IN_USE + scratch.data in message(), "the second start's message")
        check(snapshot(scratch.data) == before, "the second start changed the data folder")
        # The same words are in a window of their own, which waits for the player.
        check(second.poll() is None, "the second start left before the player saw why")
    finally:
        first.send_signal(signal.SIGCONT)
    status, _, err = finished(scratch.start(BINARY))
    check(status == 0, "the first window no longer answers: %s" % err)


if __name__ == "__main__":
    sys.exit(run([test_a_second_start_brings_the_first_forward_and_changes_no_byte,
                  test_a_lock_left_by_a_killed_window_is_taken_over,
                  test_a_lock_no_process_holds_is_taken_over_whatever_it_names,
                  test_a_window_that_does_not_answer_is_named_and_its_folder_left_alone]))
