"""Where the window's file dialogs start, and what it says of a file that it wrote but could not have opened:
files_window_test.py TALMIRO EXAMPLES, on an X display of its own."""

import os
import subprocess
import sys
import tempfile
import time

from window_driver import (PATIENCE, click, display_of_its_own, draw_line, focus, geometry, settled, visible_titles,
                           wait_until, xdotool)

MESSAGE = "Talmiro提示"
STARTED = []  # every program that a run started, to be ended should the test fail


class Run:
    def __init__(self, program, folder, arguments, opener_status=None):
        """Started from a folder of its own, which no dialog may offer; `opener_status` makes a desktop opener that
        answers so, while without one the desktop has none."""
        self.started = os.path.join(folder, "started")
        self.tools = os.path.join(folder, "tools")
        self.opened = os.path.join(folder, "opened.txt")
        for made in (self.started, self.tools):
            os.makedirs(made, exist_ok=True)
        opener = os.path.join(self.tools, "xdg-open")
        if os.path.exists(opener):
            os.remove(opener)
        if opener_status is not None:
            with open(opener, "w", encoding="utf-8") as script:
                script.write(f'#!/bin/sh\nprintf "%s" "$1" > {self.opened}\nexit {opener_status}\n')
            os.chmod(opener, 0o755)
        environment = dict(os.environ, QT_QPA_PLATFORM="xcb", QT_SCALE_FACTOR="1", PATH=self.tools,
                           TALMIRO_HOME=os.path.join(folder, "home"))
        self.process = subprocess.Popen([program, *arguments], cwd=self.started, env=environment)
        STARTED.append(self.process)

    def finish(self):
        assert self.process.wait(PATIENCE) == 0
        assert os.listdir(self.started) == [], "a file was saved where the program was started"

    def quit_saving_untitled(self, title):
        """Ctrl+N, a line, Ctrl+Q, 是 and Enter in the dialog."""
        focus(title)
        xdotool("key", "ctrl+n")
        draw_line(focus(r"^未命名\.dxf - Talmiro"), (400, 300), (600, 300))
        focus(r"^未命名\.dxf\*")
        xdotool("key", "ctrl+q")
        focus("^" + MESSAGE)
        xdotool("key", "Return")
        focus("^另存为")
        xdotool("key", "Return")
        self.finish()


def write_workbook(title):
    """全图选取 in the material list, then its Excel button and Enter in the dialog."""
    focus(title)
    xdotool("type", "KNT_CLBTJ ")
    dialog = settled(focus("^材料表统计"))
    click(dialog, 49, 21)
    click(dialog, 149, geometry(dialog)["HEIGHT"] - 22)
    focus("^另存为")
    xdotool("key", "Return")


def close_list():
    focus("^材料表统计")
    xdotool("key", "Escape")


def main(program, examples, folder):
    plans = os.path.join(folder, "plans")
    os.makedirs(plans)
    plan = os.path.join(plans, "plan.dxf")
    subprocess.run([program, os.path.join(examples, "apartment.dxf"), "--script",
                    os.path.join(examples, "floor-heating.scr"), "--output", plan],
                   env=dict(os.environ, TALMIRO_HOME=os.path.join(folder, "home")), check=True,
                   stdout=subprocess.DEVNULL, timeout=PATIENCE)
    workbook = os.path.join(plans, "材料表.xlsx")
    title = r"^plan\.dxf - Talmiro"

    # No program to open the workbook: the window says that it was written.
    run = Run(program, folder, [plan])
    write_workbook(title)
    focus("^" + MESSAGE)
    assert os.path.getsize(workbook) > 0
    xdotool("key", "Return")
    close_list()
    # An untitled drawing is offered beside the last one.
    run.quit_saving_untitled(title)
    assert os.path.exists(os.path.join(plans, "未命名.dxf"))

    # An opener that fails is told as well; one that succeeds leaves the window silent.
    for status, told in ((3, True), (0, False)):
        os.remove(workbook)
        run = Run(program, folder, [plan], opener_status=status)
        write_workbook(title)
        wait_until(lambda: os.path.exists(run.opened), "the opener")
        with open(run.opened, encoding="utf-8") as opened:
            assert opened.read() == workbook
        os.remove(run.opened)
        if told:
            focus("^" + MESSAGE)
            xdotool("key", "Return")
        else:
            time.sleep(1)
            assert MESSAGE not in visible_titles()
        close_list()
        focus(title)
        xdotool("key", "ctrl+q")
        run.finish()

    # Started without a drawing, the dialog starts in the user's own examples.
    run = Run(program, folder, [])
    run.quit_saving_untitled(r"^未命名\.dxf - Talmiro")
    assert os.path.exists(os.path.join(folder, "home", "examples", "未命名.dxf"))


with display_of_its_own(), tempfile.TemporaryDirectory() as scratch:
    try:
        main(sys.argv[1], sys.argv[2], scratch)
    finally:
        for process in STARTED:
            process.kill()
