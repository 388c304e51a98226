"""What the window tests share: real mouse and key events through xdotool, on an X display of the test's own."""

import re
import subprocess
import time

PATIENCE = 60  # seconds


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

