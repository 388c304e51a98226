"""Drives the window with real mouse and key events: window_test.py TALMIRO HOLD [SCENARIO [SANITIZED]], on an X display
of its own.

HOLD is the library that holds a program inside a step of its save (tests/support/hold). With $TALMIRO_SHOTS set, the
units scenario leaves pictures of the screen in that folder.
"""

import math
import os
import resource
import signal
import subprocess
import sys
import tempfile
import time

import ezdxf

from window_driver import (PATIENCE, click, display_of_its_own, draw_line, focus, side_by_side, visible_titles,
                           visible_windows, wait_until, xdotool)

NOBODY = 65534  # another user of the machine, whom every system has
SKIPPED = 77  # the status that tells the test runner that a scenario could not be tried here


def shot(name):
    if os.environ.get("TALMIRO_SHOTS"):
        subprocess.run(["import", "-window", "root", os.path.join(os.environ["TALMIRO_SHOTS"], name)], check=True)


def start(program, path, folder):
    environment = dict(os.environ, QT_QPA_PLATFORM="xcb", QT_SCALE_FACTOR="1", TALMIRO_HOME=folder)
    return subprocess.Popen([program, path], env=environment)


def save_and_read(path):
    former = os.stat(path).st_ino
    xdotool("key", "ctrl+s")
    wait_until(lambda: os.stat(path).st_ino != former, "the saved file")
    return ezdxf.readfile(path)


def write_empty_plan(path):
    """An empty drawing in millimetres: one in metres would be asked about first."""
    doc = ezdxf.new("R2013")
    doc.units = ezdxf.units.MM
    doc.saveas(path)


def wall_length(doc):
    return doc.modelspace().query("LINE")[0].dxf.end.x


def draws_zooms_picks_undoes_and_saves(program, folder):
    path = os.path.join(folder, "plan.dxf")
    write_empty_plan(path)
    original = os.stat(path).st_ino
    process = start(program, path, folder)
    try:
        window = focus(r"^plan\.dxf - Talmiro")

        # A command that ends before it draws leaves the drawing as it was: Ctrl+O asks nothing.
        xdotool("type", "OrvoDrawManifold ")
        xdotool("key", "Escape", "ctrl+o")
        focus("^打开$")
        xdotool("key", "Escape")
        wait_until(lambda: "打开" not in visible_titles(), "the file dialog to close")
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


def converts_a_plan_in_metres_when_asked(program, folder):
    path = os.path.join(folder, "plan.dxf")
    maker = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support", "foreign_plan.py")
    subprocess.run([sys.executable, maker, path], check=True)

    # No leaves it in metres, and unchanged.
    process = start(program, path, folder)
    try:
        question = focus("^Talmiro[^ ]")
        shot("1-question.png")
        geometry = xdotool("getwindowgeometry", "--shell", question)
        width = int(geometry.split("WIDTH=")[1].split()[0])
        height = int(geometry.split("HEIGHT=")[1].split()[0])
        click(question, width - 50, height - 20)  # 否, the last button
        window = focus(r"^plan\.dxf - Talmiro")
        xdotool("mousemove", "--window", window, 1147, 79)
        shot("2-answered-no.png")
        doc = save_and_read(path)
        assert doc.header["$INSUNITS"] == 6 and wall_length(doc) == 5.6
        xdotool("key", "ctrl+q")
        assert process.wait(PATIENCE) == 0
    finally:
        process.kill()

    # Yes scales it, as one step that Ctrl+Z takes back.
    process = start(program, path, folder)
    try:
        focus("^Talmiro[^ ]")
        xdotool("key", "Return")
        window = focus(r"^plan\.dxf\* - Talmiro")
        xdotool("mousemove", "--window", window, 1147, 79)
        shot("3-converted.png")
        doc = save_and_read(path)
        assert doc.header["$INSUNITS"] == 4 and math.isclose(wall_length(doc), 5600)
        assert math.isclose(doc.modelspace().query("TEXT")[0].dxf.height, 300)

        xdotool("key", "ctrl+z")
        focus(r"^plan\.dxf\* - Talmiro")
        xdotool("mousemove", "--window", window, 1146, 80)
        shot("4-taken-back.png")
        # The view shows the whole plan again: its text is where it was.
        xdotool("type", "erase ")
        click(window, 677, 313)
        xdotool("key", "Return")
        doc = save_and_read(path)
        assert doc.header["$INSUNITS"] == 6 and wall_length(doc) == 5.6
        assert not doc.modelspace().query("TEXT"), "the text was not under the cursor"
        xdotool("key", "ctrl+q")
        assert process.wait(PATIENCE) == 0
    finally:
        process.kill()


def signal_while_saving(program, hold, folder):
    """A signal while the window saves leaves the drawing as it was and nothing beside it; outside a save it ends the
    program as it always does. The window is started as a script starts a command in the background, with SIGINT and
    SIGQUIT ignored: a window is no job of a terminal, and they end it all the same."""
    path = os.path.join(folder, "held.dxf")
    write_empty_plan(path)
    with open(path, "rb") as file:
        former = file.read()
    mark = os.path.join(folder, "held")
    environment = dict(os.environ, QT_QPA_PLATFORM="xcb", QT_SCALE_FACTOR="1", TALMIRO_HOME=folder)
    held = dict(environment, LD_PRELOAD=hold, TALMIRO_HOLD="fsync .held.dxf.", TALMIRO_HOLD_MARK=mark,
                ASAN_OPTIONS=os.environ.get("ASAN_OPTIONS", "") + ":verify_asan_link_order=0")

    def in_the_background():
        for ignored in (signal.SIGINT, signal.SIGQUIT):
            signal.signal(ignored, signal.SIG_IGN)

    for sent, during_save in ((signal.SIGTERM, True), (signal.SIGINT, True), (signal.SIGINT, False)):
        process = subprocess.Popen([program, path], env=held if during_save else environment,
                                   preexec_fn=in_the_background)
        try:
            window = focus(r"^held\.dxf - Talmiro")
            draw_line(window, (400, 300), (600, 300))
            focus(r"^held\.dxf\*")
            xdotool("key", "ctrl+s")
            if during_save:
                wait_until(lambda: os.path.exists(mark), "the save to be held")
            else:
                focus(r"^held\.dxf - Talmiro")
            process.send_signal(sent)
            if during_save:
                # The signal may reach another of the window's threads, which leaves the held one asleep: let it go on.
                time.sleep(0.2)
                os.remove(mark)
            assert process.wait(PATIENCE) == -sent, sent
        finally:
            process.kill()
        with open(path, "rb") as file:
            assert (file.read() == former) == during_save, "the drawing was saved" if during_save else "not saved"
        assert not [name for name in os.listdir(folder) if name.startswith(".held.dxf.")], "a new file was left"


def tells_what_a_save_could_not_keep(program, hold, folder):
    """A saved drawing that could not keep a right of the old file is told in a message box, as a failed save is."""
    path = os.path.join(folder, "kept.dxf")
    write_empty_plan(path)
    os.chmod(path, 0o640)
    environment = dict(os.environ, QT_QPA_PLATFORM="xcb", QT_SCALE_FACTOR="1", TALMIRO_HOME=folder, LD_PRELOAD=hold,
                       TALMIRO_FAIL="fchmod .kept.dxf.",
                       ASAN_OPTIONS=os.environ.get("ASAN_OPTIONS", "") + ":verify_asan_link_order=0")
    process = subprocess.Popen([program, path], env=environment)
    try:
        window = focus(r"^kept\.dxf - Talmiro")
        draw_line(window, (400, 300), (600, 300))
        focus(r"^kept\.dxf\*")
        former = os.stat(path).st_ino
        xdotool("key", "ctrl+s")
        focus("^Talmiro[^ ]")
        assert os.stat(path).st_ino != former, "not saved"
        xdotool("key", "Return")
        focus(r"^kept\.dxf - Talmiro")
        xdotool("key", "ctrl+q")
        assert process.wait(PATIENCE) == 0
    finally:
        process.kill()
    assert os.stat(path).st_mode & 0o777 == 0o600


def draws_and_is_signalled(program, hold):
    with tempfile.TemporaryDirectory() as scratch:
        draws_zooms_picks_undoes_and_saves(program, scratch)
    with tempfile.TemporaryDirectory() as scratch:
        tells_what_a_save_could_not_keep(program, hold, scratch)
    with tempfile.TemporaryDirectory() as scratch:
        signal_while_saving(program, hold, scratch)


def converts_in_a_folder_of_its_own(program, hold):
    with tempfile.TemporaryDirectory() as scratch:
        converts_a_plan_in_metres_when_asked(program, scratch)


def refuses_what_it_cannot_open(program, sanitized):
    """A drawing that cannot be opened is told in a message box, and the window stays, with nothing changed."""
    with tempfile.TemporaryDirectory() as folder:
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


LARGE_PLAN_LINES = 200_000
MILLIMETRES, METRES = 4, 6  # as $INSUNITS names them


def write_large_plan(path, count, units=MILLIMETRES):
    """A plan of that many lines, in millimetres unless `units` names another $INSUNITS, written straight: ezdxf takes
    long for so many."""
    with open(path, "w", encoding="utf-8") as file:
        file.write(f"0\nSECTION\n2\nHEADER\n9\n$ACADVER\n1\nAC1027\n9\n$INSUNITS\n70\n{units}\n0\nENDSEC\n"
                   "0\nSECTION\n2\nENTITIES\n")
        for number in range(count):
            x, y = number % 500 * 100, number // 500 * 100
            file.write(f"0\nLINE\n5\n{number + 256:X}\n8\n0\n10\n{x}\n20\n{y}\n30\n0\n"
                       f"11\n{x + 80}\n21\n{y + 50}\n31\n0\n")
        file.write("0\nENDSEC\n0\nEOF\n")


def opens_a_large_plan_named_on_the_command_line(program):
    """The opening shows its progress over the window, which is there before the first report."""
    with tempfile.TemporaryDirectory() as folder:
        path = os.path.join(folder, "large.dxf")
        write_large_plan(path, LARGE_PLAN_LINES)
        process = start(program, path, folder)
        try:
            progress_seen = []

            def opened():
                titles = visible_titles()
                if any(title.endswith(" large.dxf") for title in titles):
                    assert any(title.endswith(" - Talmiro") for title in titles), "the progress came before the window"
                    progress_seen.append(True)
                assert process.poll() is None, f"the window ended with status {process.returncode}"
                return any(title.startswith("large.dxf - Talmiro") for title in titles)

            wait_until(opened, "the plan")
            assert progress_seen, "the opening showed no progress"
            focus(r"^large\.dxf - Talmiro")
            xdotool("key", "ctrl+q")
            assert process.wait(PATIENCE) == 0
        finally:
            process.kill()


# What is named on the command line, when the keys come (as the window shows, or while the plan is read), the keys,
# how the unit question is answered, what is typed once the plan is there before Ctrl+S, and how many lines are then
# saved. The program is held while the keys go in, as a slow machine or a window manager may hold it, so that they
# come at that very moment.
SHORTCUTS_WHILE_A_PLAN_OPENS = [
    ("plan", "shown", "ctrl+s", None, None, LARGE_PLAN_LINES),
    ("plan", "shown", "ctrl+z", None, "", LARGE_PLAN_LINES),  # nothing to undo: the plan is all there, and unchanged
    ("plan", "shown", "l i n e Return", None, "0,0 100,0  ", LARGE_PLAN_LINES + 1),  # a typed command waits as well
    ("plan", "shown", "ctrl+q", None, None, None),
    ("plan in metres", "opening", "ctrl+s", "Return", None, LARGE_PLAN_LINES),  # 是: it is saved in millimetres
    ("plan in metres", "opening", "ctrl+q", "Escape", None, None),  # 否
    ("folder", "shown", "ctrl+s", "Return", None, None),  # the message that it cannot be opened; the save is dropped
]


def held_at(process, moment):
    """Stops the program as soon as its window shows or its progress does, and gives that window the keys."""
    while True:
        if moment == "shown":
            shown = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "Talmiro"], capture_output=True,
                                   text=True).stdout.split()
        else:
            windows = visible_windows()
            opening = any(name.startswith("正在打开") for _, name in windows)
            shown = [window for window, name in windows if opening and name.endswith(" - Talmiro")]
        assert process.poll() is None, f"the window ended with status {process.returncode}"
        if shown:
            process.send_signal(signal.SIGSTOP)
            xdotool("windowfocus", shown[0])
            return


def line_count_and_units(path):
    """Read as tags, group codes padded or not: ezdxf takes long for so many lines."""
    with open(path, encoding="utf-8") as file:
        lines = [line.strip() for line in file]
    tags = list(zip(lines[0::2], lines[1::2]))
    units = next(int(tags[i + 1][1]) for i, tag in enumerate(tags) if tag == ("9", "$INSUNITS"))
    return tags.count(("0", "LINE")), units


def shortcut_while_a_plan_opens(program, folder, named, moment, keys, answer, then, saved_lines):
    path = os.path.join(folder, "large.dxf")
    if named == "folder":
        os.mkdir(path)
    else:
        write_large_plan(path, LARGE_PLAN_LINES, METRES if named == "plan in metres" else MILLIMETRES)
    written = os.stat(path).st_ino
    process = start(program, path, folder)
    try:
        held_at(process, moment)
        xdotool("key", *keys.split())
        process.send_signal(signal.SIGCONT)
        if answer:
            focus("^Talmiro[^ ]")
            xdotool("key", answer)
        if then is not None:
            focus(r"^large\.dxf - Talmiro")
            xdotool("type", then)
            xdotool("key", "ctrl+s")
        if saved_lines:
            wait_until(lambda: os.stat(path).st_ino != written, "the plan to be saved")
            assert line_count_and_units(path) == (saved_lines, MILLIMETRES), line_count_and_units(path)
        if keys != "ctrl+q":
            focus(r"\.dxf - Talmiro$")
            xdotool("key", "ctrl+q")
        assert process.wait(PATIENCE) == 0, "a question or a dialog was left"
    finally:
        process.kill()
    left = sorted(os.path.relpath(os.path.join(place, name), folder)
                  for place, _, names in os.walk(folder) for name in names if name.endswith(".dxf"))
    assert left == ([] if named == "folder" else ["large.dxf"]), left


def shortcuts_while_a_plan_opens(program, hold):
    for case in SHORTCUTS_WHILE_A_PLAN_OPENS:
        with tempfile.TemporaryDirectory() as scratch:
            try:
                shortcut_while_a_plan_opens(program, scratch, *case)
            except AssertionError as failure:
                raise AssertionError(f"{case}: {failure}") from failure


def saved_entities(path):
    """Each entity of the saved drawing as its kind and, for a pipe, its fields."""
    entities = []
    for entity in save_and_read(path).modelspace():
        data = [tag.value for tag in entity.get_xdata("TALMIRO")][2:] if entity.has_xdata("TALMIRO") else []
        entities.append((entity.dxftype(), dict(zip(data[0::2], data[1::2]))))
    return entities


def takes_what_is_typed(program, folder):
    """A command typed while a click's selection window waits starts; a keyword's letter acts without Enter."""
    path = os.path.join(folder, "plan.dxf")
    write_empty_plan(path)
    process = start(program, path, folder)
    try:
        window = focus(r"^plan\.dxf - Talmiro")
        click(window, 700, 400)  # empty space: the other corner of a window is asked for
        xdotool("type", "LINE")
        xdotool("key", "Return")
        click(window, 400, 300)
        click(window, 600, 300)
        click(window, 600, 300, button=3)
        assert [kind for kind, _ in saved_entities(path)] == ["LINE"], "LINE did not start"
        # Other text is refused, and the window goes on: it selects the line for ERASE.
        click(window, 350, 250)
        xdotool("type", "xyz")
        xdotool("key", "Return")
        click(window, 650, 350)
        xdotool("type", "erase ")
        assert not saved_entities(path), "the window ended at the text"

        # D asks for the size, where letters are text; B takes the pair. Each waits for its prompt first.
        xdotool("type", "ORVOFHGGBZ ")
        time.sleep(1)
        xdotool("key", "d")
        xdotool("type", "dn32")
        xdotool("key", "Return")
        time.sleep(1)
        xdotool("key", "b")
        time.sleep(1)
        click(window, 400, 500)
        click(window, 800, 500)
        xdotool("key", "Return", "Escape")
        pipes = [fields for _, fields in saved_entities(path) if fields.get("type") == 0]
        mains = sorted((pipe["systemName"], pipe["diameter"]) for pipe in pipes)
        assert mains == [("供水", 32), ("回水", 32)], pipes

        # Within a command, what its selection takes ends the window too: ALL selects everything.
        xdotool("type", "erase ")
        click(window, 700, 300)
        xdotool("type", "all")
        xdotool("key", "Return", "Return")
        assert not saved_entities(path), "ALL did not select"

        # A keyword's shown letter acts at once as well: the README joins wall lines so.
        draw_line(window, (400, 300), (600, 300))
        draw_line(window, (600, 300), (600, 450))
        xdotool("type", "pedit ")
        for key in "m", (500, 300), (600, 380), "Return", "y", "j", "0", "Return", "Return":
            time.sleep(0.5)
            click(window, *key) if isinstance(key, tuple) else xdotool("key", key)
        assert [kind for kind, _ in saved_entities(path)] == ["LWPOLYLINE"], "the lines were not joined"
        xdotool("key", "ctrl+q")
        assert process.wait(PATIENCE) == 0
    finally:
        process.kill()


def takes_what_is_typed_in_a_folder_of_its_own(program, hold):
    with tempfile.TemporaryDirectory() as scratch:
        takes_what_is_typed(program, scratch)


def write_room_of_wall_lines(path):
    """The inner faces of a room's walls, 4000 x 3000, broken by a doorway of 1000 and a window of 1200."""
    doc = ezdxf.new("R2013")
    doc.units = ezdxf.units.MM
    for start, end in (((0, 0), (1000, 0)), ((2000, 0), (4000, 0)), ((4000, 0), (4000, 3000)),
                       ((4000, 3000), (2500, 3000)), ((1300, 3000), (0, 3000)), ((0, 3000), (0, 0))):
        doc.modelspace().add_line(start, end)
    doc.saveas(path)


def drawn(doc):
    """What the user would compare: each entity with its layer, its points and, for a pipe, its fields."""
    entities = []
    for entity in doc.modelspace():
        shape = entity.dxftype(), entity.dxf.layer
        if entity.dxftype() == "LINE":
            shape += (entity.dxf.start.xyz, entity.dxf.end.xyz)
        elif entity.dxftype() == "LWPOLYLINE":
            shape += (entity.closed, tuple(entity.get_points("xy")))
        elif entity.has_xdata("TALMIRO"):
            data = [tag.value for tag in entity.get_xdata("TALMIRO")][2:]
            shape += tuple(sorted(zip(data[0::2], map(str, data[1::2]))))
        elif entity.xdata:  # such as a valve's name
            shape += tuple(sorted((name, tuple(tag.value for tag in tags[1:]))
                                  for name, tags in entity.xdata.data.items()))
        entities.append(shape)
    return sorted(entities)


# Each keyword is typed in these ways: its letter alone, which acts at once; the letter and Enter, straight after it
# or after a look at the next prompt; the whole keyword and Enter. The prompt that follows is read before its answer is
# typed.
HABITS = {"letter": lambda word: [word[0].lower()], "letter and Enter": lambda word: [word[0].lower(), 0.7, "Return"],
          "letter and Enter after a look": lambda word: [word[0].lower(), 2.0, "Return"],
          "whole keyword": lambda word: [word, "Return"]}

# A step is a keyword, in brackets, or text typed with Enter; "" is Enter alone.
KEYWORD_CASES = {
    "the mains of the pipes page": (write_empty_plan, ["ORVOFHGGBZ", ["Both"], ["Elevation"], "2.8", "0,0", "4000,0",
                                                       "4000,3000", ""]),
    "the README's join": (write_room_of_wall_lines, ["PEDIT", ["Multiple"], "all", "", ["Yes"], ["Join"], "1500",
                                                     ["Close"], ""]),
    "LAYER Make": (write_empty_plan, ["LAYER", ["Make"], "walls", "", "LINE", "0,0", "100,0", ""]),
    "PIPE Name": (write_empty_plan, ["PIPE", ["Name"], "CHWR", "0,0", "4000,0", ""]),
    "a manifold turned": (write_empty_plan, ["OrvoDrawManifold", ["Z"], "0,0", ""]),
    "PLINE Close": (write_empty_plan, ["PLINE", "0,0", "1000,0", "1000,1000", ["Close"], "LINE", "0,0", "500,500", ""]),
    "PIPE Diameter and Elevation": (write_empty_plan, ["PIPE", ["Diameter"], "32", ["Elevation"], "3", "0,0", "4000,0",
                                                       ""]),
}

RIGHT_CLICK = "right click"
SCRIPT = "as a script"  # what a case's results are compared with
WHEEL_STEP = "wheel step"
KEY_NAMES = ("Return", "space", "F8", "F3", "ctrl+e")
# What is clicked, one after the other, to choose from the window's menus, its toolbar and its status bar: pixels of the
# window as it first shows, 1500 x 940.
PLACES = {"视图 > 正交": [(103, 9), (130, 55)], "the toolbar's 范围缩放": [(266, 36)],
          "the status bar's 正交": [(1404, 925)]}


def pline_closed_then(action):
    """PLINE closed by its letter, then a view's action between the letter and the Enter that repeats PLINE."""
    return (["PLINE", "Return", 1.5, "0,0", "Return", "1000,0", "Return", "1000,1000", "Return", 1.5, "c", 0.5, action,
             0.5, "Return", 1.5, "2000,0", "Return", "3000,0", "Return", "3000,1000", "Return", "Return"],
            ["PLINE", "0,0", "1000,0", "1000,1000", "Close", "", "2000,0", "3000,0", "3000,1000", ""])


# Keys typed as they stand (text, a key's name, a pause in seconds, a right click or a wheel step on the drawing, a
# place to click), and the script lines that mean the same.
TYPED_CASES = {
    "a name that begins like the rest of Name": (
        ["PIPE", "Return", 1.5, "n", "AM", "Return", 1.5, "0,0", "Return", "4000,0", "Return", "Return"],
        ["PIPE", "Name", "AM", "0,0", "4000,0", ""]),
    "a layer that begins like the rest of Make": (
        ["LAYER", "Return", 1.5, "m", "A", "Return", 1.5, "Return", 1.5, "LINE", "Return", "0,0", "Return", "100,0",
         "Return", "Return"],
        ["LAYER", "Make", "A", "", "LINE", "0,0", "100,0", ""]),
    "a keyword of the next prompt that begins like the rest of Return": (
        ["ORVOFHGGBZ", "Return", 1.5, "r", "e", "Return", 1.5, "2.8", "Return", "0,0", "Return", "4000,0", "Return",
         "Return"],
        ["ORVOFHGGBZ", "Return", "Elevation", "2.8", "0,0", "4000,0", ""]),
    "a right click after Elevation": (
        ["PIPE", "Return", 1.5, "e", 0.3, RIGHT_CLICK, 1.5, "3", "Return", "0,0", "Return", "4000,0", "Return",
         "Return"],
        ["PIPE", "Elevation", "3", "0,0", "4000,0", ""]),
    "a size and points ended by Space": (
        ["PIPE", "Return", 1.5, "d", "Return", 1.5, "32", "space", "0,0", "space", "4000,0", "space", "space"],
        ["PIPE", "Diameter", "32", "0,0", "4000,0", ""]),
    **{f"Enter after Close and {action}": pline_closed_then(action) for action in ["F8", "F3", "ctrl+e", *PLACES]},
    "a wheel step between Elevation and its Enter": (  # only a look at the drawing, which keeps the keyword
        ["PIPE", "Return", 1.5, "e", 0.5, WHEEL_STEP, 0.5, "Return", 1.5, "3", "Return", "0,0", "Return", "4000,0",
         "Return", "Return"],
        ["PIPE", "Elevation", "3", "0,0", "4000,0", ""]),
    "a Space straight after the letter that opened a dialog": (
        ["KNT_QVINSERTNTLIB", "Return", 1.5, "0,0", "Return", "2000,1000", "Return", "Return", 1.5, "KNT_FMTH",
         "Return", 1.5, "all", "Return", "Return", 1.5, "t", 0.3, "space", 1.5, "Return", 1.5],
        ["KNT_QVINSERTNTLIB", "0,0", "2000,1000", "", "KNT_FMTH", "all", "", "T", ""]),
}


def history(folder):
    """What the program remembers for its next commands; nothing while nothing was remembered."""
    path = os.path.join(folder, "Data", "History.xml")
    if not os.path.exists(path):
        return None
    with open(path, encoding="utf-8") as file:
        return file.read()


def played_as_script(program, make_plan, lines):
    """The drawing and the history that the same answers give as a script."""
    with tempfile.TemporaryDirectory() as folder:
        path, script, output = (os.path.join(folder, name) for name in ("plan.dxf", "plan.scr", "out.dxf"))
        make_plan(path)
        with open(script, "w", encoding="utf-8") as file:
            file.write("".join(line + "\n" for line in lines))
        subprocess.run([program, path, "--script", script, "--output", output], env=dict(os.environ, TALMIRO_HOME=folder),
                       check=True, timeout=PATIENCE, stdout=subprocess.DEVNULL)
        return drawn(ezdxf.readfile(output)), history(folder)


def played_in_the_window(program, make_plan, keys):
    with tempfile.TemporaryDirectory() as folder:
        path = os.path.join(folder, "plan.dxf")
        make_plan(path)
        process = start(program, path, folder)
        try:
            window = focus(r"^plan\.dxf - Talmiro")
            for key in keys:
                if isinstance(key, float):
                    time.sleep(key)
                elif key == RIGHT_CLICK:
                    click(window, 700, 400, button=3)
                elif key == WHEEL_STEP:
                    click(window, 700, 400, button=4)
                elif key in PLACES:
                    for place in PLACES[key]:
                        time.sleep(0.3)  # for the menu to open
                        click(window, *place)
                elif key in KEY_NAMES:
                    xdotool("key", key)
                elif key:
                    xdotool("type", key)
            drawing = drawn(save_and_read(path))
            xdotool("key", "ctrl+q")
            assert process.wait(PATIENCE) == 0
            return drawing, history(folder)
        finally:
            process.kill()


def types_keywords_as_cad_users_do(program):
    """Each habit gives the drawing, and leaves the history, of the same answers played as a script. The runs go side
    by side, each in a data folder of its own and each window on a display of its own."""
    runs = {}
    for case, (make_plan, steps) in KEYWORD_CASES.items():
        lines = [step[0] if isinstance(step, list) else step for step in steps]
        runs[case, SCRIPT] = played_as_script, program, make_plan, lines
        for habit, keys_of in HABITS.items():
            keys = []
            for step in steps:
                keys += keys_of(step[0]) if isinstance(step, list) else [step, "Return"]
                keys.append(1.5)  # the user reads the next prompt
            runs[case, habit] = played_in_the_window, program, make_plan, keys
    for case, (keys, lines) in TYPED_CASES.items():
        runs[case, SCRIPT] = played_as_script, program, write_empty_plan, lines
        runs[case] = played_in_the_window, program, write_empty_plan, keys
    results = side_by_side(runs)
    for case in KEYWORD_CASES:
        expected = results[case, SCRIPT]
        for habit in HABITS:
            assert results[case, habit] == expected, (case, habit, results[case, habit], expected)
    for case in TYPED_CASES:
        assert results[case] == results[case, SCRIPT], (case, results[case])

    fields = [dict(shape[2:]) for shape in results["the mains of the pipes page", "letter"][0] if len(shape) > 2]
    mains = [main for main in fields if main.get("type") == "0" and "start" in main]
    assert sorted(main["systemName"] for main in mains) == ["供水", "供水", "回水", "回水"], mains
    assert all(main["start"].endswith(", 2800.0)") for main in mains), mains
    outline = results["the README's join", "letter"][0]
    assert len(outline) == 1 and outline[0][0] == "LWPOLYLINE" and outline[0][2], outline
    line = results["LAYER Make", "letter"][0]
    assert [(kind, layer) for kind, layer, *_ in line] == [("LINE", "walls")], line
    pipes = [dict(shape[2:]) for shape in results["PIPE Name", "letter"][0] if len(shape) > 2]
    assert [pipe["systemName"] for pipe in pipes if pipe.get("type") == "0"] == ["CHWR"], pipes
    drawing, remembered = results["a name that begins like the rest of Name"]
    pipes = [dict(shape[2:]) for shape in drawing if len(shape) > 2]
    assert [pipe["systemName"] for pipe in pipes if pipe.get("type") == "0"] == ["AM"], pipes
    assert '"NAME" value="AM"' in remembered, remembered
    valves = results["a Space straight after the letter that opened a dialog"][0]
    assert [dict(shape[2:])["阀门名称"] for shape in valves] == [("温控阀",)] * 2, valves


def tells_a_damaged_setting_in_the_window(program):
    """What the start says stands in the window's history, where it can be selected and pasted as any text there."""
    with tempfile.TemporaryDirectory() as folder:
        os.mkdir(os.path.join(folder, "Data"))
        with open(os.path.join(folder, "Data", "History.xml"), "w", encoding="utf-8") as file:
            file.write("<History")
        path = os.path.join(folder, "plan.dxf")
        write_empty_plan(path)
        process = start(program, path, folder)
        try:
            window = focus(r"^plan\.dxf - Talmiro")
            xdotool("type", "text 0,0  ")
            time.sleep(0.5)
            xdotool("key", "Return")  # no turn
            time.sleep(0.5)
            xdotool("mousemove", "--window", window, 300, 802, "click", "--repeat", "3", "1")  # the history's first line
            click(window, 300, 896, button=2)  # pasted into the command line
            xdotool("key", "Return")
            texts = [entity.dxf.text for entity in save_and_read(path).modelspace().query("TEXT")]
            assert len(texts) == 1 and "History.xml 已损坏" in texts[0], texts
            xdotool("key", "ctrl+q")
            assert process.wait(PATIENCE) == 0
        finally:
            process.kill()


def saves_through_only_the_links_it_may_follow(program, hold):
    """Ctrl+S on a drawing in a folder that anyone may write, whose name was swapped for another user's link after it was
    opened, is refused and writes nothing; through the saver's own link it saves where the link leads."""
    if os.geteuid() != 0:
        print("only root can leave a link of another user's")
        sys.exit(SKIPPED)
    with tempfile.TemporaryDirectory() as folder:
        shared, secret = os.path.join(folder, "shared"), os.path.join(folder, "secret")
        os.mkdir(shared)
        os.chmod(shared, 0o1777)
        os.mkdir(secret)
        path, target = os.path.join(shared, "plan.dxf"), os.path.join(secret, "plan.dxf")
        write_empty_plan(path)
        write_empty_plan(target)
        os.chmod(target, 0o600)
        with open(target, "rb") as file:
            former = file.read()
        process = start(program, path, folder)
        try:
            window = focus(r"^plan\.dxf - Talmiro")
            draw_line(window, (400, 300), (600, 300))
            focus(r"^plan\.dxf\*")
            os.remove(path)
            os.symlink(target, path)
            os.lchown(path, NOBODY, NOBODY)
            xdotool("key", "ctrl+s")
            focus("^Talmiro[^ ]")
            shot("refused-link.png")
            xdotool("key", "Return")
            focus(r"^plan\.dxf\*")
            with open(target, "rb") as file:
                assert file.read() == former, "saved through another user's link"
            assert os.listdir(shared) == ["plan.dxf"] and os.listdir(secret) == ["plan.dxf"], "a file was left"
            os.lchown(path, 0, 0)
            assert len(save_and_read(target).modelspace().query("LINE")) == 1
            assert os.path.islink(path) and os.stat(target).st_mode & 0o777 == 0o600
            xdotool("key", "ctrl+q")
            assert process.wait(PATIENCE) == 0
        finally:
            process.kill()


SCENARIOS = {
    "draws": draws_and_is_signalled,
    "units": converts_in_a_folder_of_its_own,
    "refusals": lambda program, hold: refuses_what_it_cannot_open(program, sys.argv[4:5] == ["ON"]),
    "large": lambda program, hold: opens_a_large_plan_named_on_the_command_line(program),
    "typing": takes_what_is_typed_in_a_folder_of_its_own,
    "damaged": lambda program, hold: tells_a_damaged_setting_in_the_window(program),
    "keywords": lambda program, hold: types_keywords_as_cad_users_do(program),
    "shortcuts": shortcuts_while_a_plan_opens,
    "links": saves_through_only_the_links_it_may_follow,
}
if __name__ == "__main__":  # and not in the workers of side_by_side, which import this file
    with display_of_its_own():
        SCENARIOS[sys.argv[3] if len(sys.argv) > 3 else "draws"](sys.argv[1], sys.argv[2])
