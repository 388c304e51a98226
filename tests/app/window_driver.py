"""What the window tests share: real mouse and key events through xdotool, on an X display of the test's own."""

import concurrent.futures
import contextlib
import ctypes
import multiprocessing
import os
import re
import select
import signal
import subprocess
import time
import traceback

PATIENCE = 60  # seconds
SCREEN = "1600x1000x24"
MOST_SIDE_BY_SIDE = 8  # runs at once, and at most one for two cores: the rest of the suite runs beside them
LIBC = ctypes.CDLL(None, use_errno=True)  # loaded before any fork: a child between fork and exec may not load it


def ended_with(parent):
    """Has this process ended as soon as `parent`, which started it, ends, however that ends."""
    set_death_signal = 1  # PR_SET_PDEATHSIG
    LIBC.prctl(set_death_signal, signal.SIGTERM)
    if os.getppid() != parent:  # it ended before the signal was asked for
        os._exit(1)


@contextlib.contextmanager
def display_of_its_own():
    """An X server that lasts as long as this block and no longer, however the test ends, named by DISPLAY meanwhile.
    The server picks a free number itself, so that any number of tests may start one at once. It is kept as it is
    between the programs that a test starts one after another: a server that resets once its last client has gone
    refuses the next one for a moment."""
    reader, writer = os.pipe()
    parent = os.getpid()
    server = subprocess.Popen(["Xvfb", "-displayfd", str(writer), "-screen", "0", SCREEN, "-noreset"],
                              pass_fds=(writer,), preexec_fn=lambda: ended_with(parent), stdout=subprocess.DEVNULL,
                              stderr=subprocess.DEVNULL)
    os.close(writer)
    former = os.environ.get("DISPLAY")
    try:
        with os.fdopen(reader) as announced:
            ready = select.select([announced], [], [], PATIENCE)[0]
            number = announced.readline().strip() if ready else ""
        assert number, f"Xvfb did not start: {server.poll()}"
        os.environ["DISPLAY"] = ":" + number
        yield
    finally:
        server.terminate()
        server.wait(PATIENCE)
        if former is None:
            os.environ.pop("DISPLAY", None)
        else:
            os.environ["DISPLAY"] = former


def on_a_display_of_its_own(function, *arguments):
    with display_of_its_own():
        return function(*arguments)


def side_by_side(runs):
    """Plays each run, a function and its arguments by name, in a worker process on an X display of its own, as many
    at once as there are pairs of cores, up to MOST_SIDE_BY_SIDE. Gives their results by name, or fails naming each
    run that failed. What the runs take and give goes between processes, so functions and arguments are the module's
    own and picklable, and the script that starts them runs its scenario under `if __name__ == "__main__"`."""
    workers = max(1, min(MOST_SIDE_BY_SIDE, len(os.sched_getaffinity(0)) // 2, len(runs)))
    with concurrent.futures.ProcessPoolExecutor(workers, mp_context=multiprocessing.get_context("spawn"),
                                                initializer=ended_with, initargs=(os.getpid(),)) as pool:
        played = {name: pool.submit(on_a_display_of_its_own, *run) for name, run in runs.items()}
    results, failures = {}, []
    for name, future in played.items():
        try:
            results[name] = future.result()
        except Exception as failure:
            traceback.print_exception(failure)
            failures.append(f"{name}: {type(failure).__name__}: {failure}")
    assert not failures, "\n".join(failures)
    return results


def xdotool(*arguments):
    command = ["xdotool", *map(str, arguments)]
    return subprocess.run(command, check=True, timeout=PATIENCE, capture_output=True, text=True).stdout


def wait_until(condition, what):
    deadline = time.monotonic() + PATIENCE
    while not condition():
        assert time.monotonic() < deadline, "timed out waiting for " + what
        time.sleep(0.05)


def focus(title):
    """Waits for the window with that title and gives it the keys, as a window manager would."""
    wait_until(lambda: windows_titled(title), title)
    window = windows_titled(title)[0]
    xdotool("windowfocus", "--sync", window)
    return window


def windows_titled(title):
    """The visible windows whose titles match: xdotool's own search matches no Chinese title."""
    return [window for window, name in visible_windows() if re.search(title, name)]


def visible_windows():
    shown = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", ""], capture_output=True, text=True)
    names = [subprocess.run(["xdotool", "getwindowname", window], capture_output=True, text=True)
             for window in shown.stdout.split()]
    return [(window, name.stdout.strip()) for window, name in zip(shown.stdout.split(), names)]


def visible_titles():
    return [name for _, name in visible_windows()]


def click(window, x, y, button=1):
    xdotool("mousemove", "--window", window, x, y, "click", button)


def draw_line(window, start, end):
    xdotool("type", "line ")
    click(window, *start)
    click(window, *end)
    click(window, *end, button=3)


def geometry(window):
    """The window's place and size: X, Y, WIDTH and HEIGHT."""
    lines = xdotool("getwindowgeometry", "--shell", window).split()
    return {key: int(value) for key, value in (line.split("=") for line in lines)}


def settled(window):
    """Waits until the window has kept its place and size for a moment, as it has once it is laid out."""
    former = None
    while (current := geometry(window)) != former:
        former = current
        time.sleep(0.25)
    return window

