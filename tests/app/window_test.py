"""Drives the window with real mouse and key events, on an X display of its own:
window_test.py TALMIRO [refusals [SANITIZED]] (the second runs only the drawings that cannot be opened)."""

import math
import os
import resource
import subprocess
import sys
import tempfile
import time

import ezdxf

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
    window = xdotool("search", "--sync", "--onlyvisible", "--name", title).split()[0]
    xdotool("windowfocus", "--sync", window)
    return window


def visible_titles():
    windows = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", ""], capture_output=True, text=True)
    names = [subprocess.run(["xdotool", "getwindowname", window], capture_output=True, text=True)
             for window in windows.stdout.split()]
    return [name.stdout.strip() for name in names]


def click(window, x, y, button=1):
    xdotool("mousemove", "--window", window, x, y, "click", button)


def draw_line(window, start, end):
    xdotool("type", "line ")
    click(window, *start)
    click(window, *end)
    click(window, *end, button=3)


def main(program, folder):
    path = os.path.join(folder, "plan.dxf")
    ezdxf.new("R2013").saveas(path)
    original = os.stat(path).st_ino
    environment = dict(os.environ, QT_QPA_PLATFORM="xcb", QT_SCALE_FACTOR="1", TALMIRO_HOME=folder)
    process = subprocess.Popen([program, path], env=environment)
    try:
        window = focus(r"^plan\.dxf - Talmiro")

        # A command that ends before it draws leaves the drawing as it was: Ctrl+O asks nothing.
        xdotool("type", "OrvoDrawManifold ")
        xdotool("key", "Escape", "ctrl+o")
        wait_until(lambda: "打开" in visible_titles(), "the file dialog")
        xdotool("key", "Escape")
        # Undoing back to the opened state takes the mark away again.
        window = focus(r"^plan\.dxf - Talmiro")
        draw_line(window, (400, 300), (600, 300))
        focus(r"^plan\.dxf\*")
        xdotool("key", "ctrl+z")
        window = focus(r"^plan\.dxf - Talmiro")

        draw_line(window, (400, 300), (600, 300))
        draw_line(window, (400, 350), (600, 350))
        xdotool("type", "erase ")
        click(window, 470, 350)
        xdotool("key", "Return")
        focus(r"^plan\.dxf\*")

        # One notch of the wheel at the first line's start, which stays under the cursor.
        click(window, 400, 300, button=4)
        draw_line(window, (402, 302), (402, 500))
        draw_line(window, (800, 400), (900, 450))
        xdotool("key", "ctrl+z", "ctrl+s")
        wait_until(lambda: os.stat(path).st_ino != original, "the saved file")

        first, second = ezdxf.readfile(path).modelspace().query("LINE")
        assert second.dxf.start == first.dxf.start, "the click did not snap to the end"
        ratio = first.dxf.start.distance(first.dxf.end) / second.dxf.start.distance(second.dxf.end)
        assert math.isclose(ratio, 1.25, rel_tol=0.01), f"the zoom was {ratio}"

        # Unsaved work is asked about; Enter saves it.
        focus(r"^plan\.dxf - Talmiro")
        xdotool("key", "ctrl+z", "ctrl+q")
        focus("^Talmiro[^ ]")
        xdotool("key", "Return")
        assert process.wait(PATIENCE) == 0
        assert len(ezdxf.readfile(path).modelspace()) == 1
    finally:
        process.kill()


def refusals(program, folder, sanitized):
    """A drawing that cannot be opened is told in a message box, and the window stays, with nothing changed."""
    os.mkdir(os.path.join(folder, "folder.dxf"))
    large = os.path.join(folder, "large.dxf")
    with open(large, "wb") as file:
        file.truncate(6 << 30)  # sparse: it takes no disk
    environment = dict(os.environ, QT_QPA_PLATFORM="xcb", QT_SCALE_FACTOR="1", TALMIRO_HOME=folder)
    drawings = ["/dev/zero", os.path.join(folder, "folder.dxf")] + ([] if sanitized else [large])

    def limited():
        # Were /dev/zero read, it would take all memory; the large drawing needs more than this.
        limit = 3 << 30
        resource.setrlimit(resource.RLIMIT_AS, (limit, limit))

    for drawing in drawings:
        process = subprocess.Popen([program, drawing], env=environment, preexec_fn=None if sanitized else limited)
        try:
            # Titles are matched in their Latin part: X gives the others in an encoding of its own.
            focus("^Talmiro[^ ]")
            xdotool("key", "Return")
            focus(r"\.dxf - Talmiro$")
            assert process.poll() is None, f"the window ended after {drawing}"
            xdotool("key", "ctrl+q")
            assert process.wait(PATIENCE) == 0, drawing
        finally:
            process.kill()
    assert sorted(os.listdir(folder)) == ["folder.dxf", "large.dxf"], os.listdir(folder)
    assert os.path.getsize(large) == 6 << 30


with tempfile.TemporaryDirectory() as scratch:
    if sys.argv[2:3] == ["refusals"]:
        refusals(sys.argv[1], scratch, sys.argv[3:4] == ["ON"])
    else:
        main(sys.argv[1], scratch)
