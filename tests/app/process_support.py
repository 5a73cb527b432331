"""Real Brevask processes for the tests that need more than one, or a signal: each runs in a
scratch home of its own, and every wait is a condition with a deadline."""

import os
import shutil
import subprocess
import tempfile
import time

DEADLINE_SECONDS = 120


class Failure(Exception):
    pass


def wait_until(condition, what, seconds=DEADLINE_SECONDS):
    """Polls `condition` until it holds; fails naming `what` when the deadline passes."""
    deadline = time.monotonic() + seconds
    while True:
        value = condition()
        if value:
            return value
        if time.monotonic() > deadline:
            raise Failure("gave up waiting for " + what)
        time.sleep(0.05)


def snapshot(folder):
    """Every file of the folder with its bytes and its modification time."""
    files = {}
    for name in sorted(os.listdir(folder)):
        path = os.path.join(folder, name)
        with open(path, "rb") as f:
            files[name] = (f.read(), os.stat(path).st_mtime_ns)
    return files


def lock_holder(data):
    """The process id written in the data folder's lock, or None."""
    try:
        with open(os.path.join(data, "brevask.lock")) as f:
            return int(f.readline())
    except (OSError, ValueError):
        return None


class Scratch:
    """A home, a runtime folder and a data folder that exist for one test only."""

    def __init__(self):
        self.root = tempfile.mkdtemp(prefix="brevask-process-")
        self.data = os.path.join(self.root, "data")
        self.runtime = os.path.join(self.root, "runtime")
        os.mkdir(self.data)
        os.mkdir(self.runtime, 0o700)
        self.env = dict(os.environ)
        self.env.update(HOME=self.root, XDG_RUNTIME_DIR=self.runtime,
                        XDG_CONFIG_HOME=os.path.join(self.root, "config"),
                        XDG_CACHE_HOME=os.path.join(self.root, "cache"),
                        BREVASK_DATA_DIR=self.data)
        self.processes = []

    def start(self, binary, *args, stderr_file=None, **env):
        environment = dict(self.env, **env)
        process = subprocess.Popen([binary, *args], env=environment, stdout=subprocess.PIPE,
                                   stderr=stderr_file or subprocess.PIPE, text=True)
        self.processes.append(process)
        return process

    def write(self, name, text):
        with open(os.path.join(self.data, name), "w") as f:
            f.write(text)

    def close(self):
        for process in self.processes:
            if process.poll() is None:
                process.kill()
            process.communicate()
        shutil.rmtree(self.root, ignore_errors=True)


def finished(process, seconds=DEADLINE_SECONDS):
    """The exit status, stdout and stderr of a process that must end by itself."""
    try:
        out, err = process.communicate(timeout=seconds)
    except subprocess.TimeoutExpired:
        process.kill()
        raise Failure("process %d did not end" % process.pid)
    return process.returncode, out, err


def check(condition, message):
    if not condition:
        raise Failure(message)


def run(tests):
    """Runs each test function with a fresh scratch; the exit status counts the failures."""
    failed = 0
    for test in tests:
        scratch = Scratch()
        try:
            test(scratch)
            print("ok   " + test.__name__)
        except Failure as failure:
            failed += 1
            print("FAIL %s: %s" % (test.__name__, failure))
        finally:
            scratch.close()
    return 1 if failed else 0
