"""Drives the window with real mouse and key events: window_test.py TALMIRO, on an X display of its own."""

import math
import os
import subprocess
import sys
import tempfile

import ezdxf

from window_driver import PATIENCE, click, draw_line, focus, visible_titles, wait_until, xdotool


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


with tempfile.TemporaryDirectory() as scratch:
    main(sys.argv[1], scratch)
