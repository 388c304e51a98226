"""report.py RESULTS.json...: one table of the speed targets, each beside what the benchmarks measured."""
import json
import sys
from pathlib import Path

MILLISECONDS = {"ns": 1e-6, "us": 1e-3, "ms": 1, "s": 1e3}


def ms(name):
    return "ms", lambda runs: runs[name]["real_time"] * MILLISECONDS[runs[name]["time_unit"]]


def ratio(first, second):
    return "x", lambda runs: ms(first)[1](runs) / ms(second)[1](runs)


def growth(name, small, large):
    return ratio(f"{name}/{large}", f"{name}/{small}")


def counter(name, key):
    return "x", lambda runs: runs[name][key]


def memory_ratio(first, second):
    return "x", lambda runs: runs[first]["peak MB"] / runs[second]["peak MB"]


OURS, EZDXF = "OpenAndSaveWithTalmiro/100000", "OpenAndSaveWithEzdxf/100000"

# What, its measure, and the most that it may be.
TARGETS = [
    ("open + save 100,000 entities, against ezdxf", ratio(OURS, EZDXF), 0.1),
    ("  peak memory, against ezdxf", memory_ratio(OURS, EZDXF), 1),
    ("  against 10,000 entities", growth("OpenAndSaveWithTalmiro", 10000, 100000), 13),
    ("small crossing query among 100,000", ms("SmallCrossingInPlan/100000"), 0.1),
    ("pick at a point among 100,000", ms("SelectAtAPoint/100000"), 0.1),
    ("  nearest of 5,000 in the pick box, against their crossing",
     counter("SelectAtAPointAmongLines/InTurn/5000", "against the crossing"), 1.25),
    ("  in 1,000,000 fitted to the screen, against the crossing",
     counter("SelectAtAPointZoomedOut/InTurn/1000000", "against the crossing"), 1.25),
    ("cursor move in a drag over 100,000", ms("CursorMoveInADrag/100000"), 16),
    ("whole redraw of 100,000", ms("Redraw/Whole/100000"), 150),
    ("zoomed-in redraw of 100,000", ms("Redraw/ZoomedIn/100000"), 16),
    ("whole redraw of 1,000,000, against 100,000", growth("Redraw/Whole", 100000, 1000000), 3),
    ("wheel step over 1,000,000", ms("WheelStep/1000000"), 50),
    ("  against 100,000", growth("WheelStep", 100000, 1000000), 2),
    ("select all of 1,000,000, against 100,000", growth("SelectAll", 100000, 1000000), 3),
    ("open + PNG, against librecad dxf2pdf", ratio("OpenAndPngWithTalmiro/100000", "OpenAndPdfWithLibreCad/100000"), 0.25),
    ("  a quarter of the 5.4 s that dxf2pdf once took", ms("OpenAndPngWithTalmiro/100000"), 1350),
    ("open crossings of 20,000 pipes, against 2,000", growth("BreakAtCrossings", 2000, 20000), 15),
    ("count 100,000 custom entities", ms("CountMaterials/Custom/100000"), 2000),
    ("  against 10,000", growth("CountMaterials/Custom", 10000, 100000), 15),
    ("count 100,000 line-drawn entities", ms("CountMaterials/LineDrawn/100000"), 2000),
    ("  against 10,000", growth("CountMaterials/LineDrawn", 10000, 100000), 15),
    ("size labels on 10,000 plain pipes, against 1,000", growth("LabelAllPipes/Plain", 1000, 10000), 15),
    ("  on custom pipes", growth("LabelAllPipes/Custom", 1000, 10000), 15),
    ("add a pipe among 50,000, against 50", growth("AddAndEraseOnePipe", 50, 50000), 2),
    ("load 50,000 pipes, against 5,000", growth("LoadNetwork", 5000, 50000), 15),
    ("lay out a 20 x 20 m coil at spacing 100", ms("LayOutCoil/0"), 2),
    ("measure a loop of 10,000 pipes, against 1,000", growth("CommandOnALoop/Statistics", 1000, 10000), 15),
    ("round a loop of 10,000 pipes, against 1,000", growth("CommandOnALoop/Fillet", 1000, 10000), 15),
    ("join 20,000 lines, against 2,000", growth("JoinLinesIntoPolylines", 2000, 20000), 15),
    ("join a chain of 20,000 lines, against 2,000", growth("JoinALongChain/Touching", 2000, 20000), 15),
    ("  with gaps bridged by a fuzz distance", growth("JoinALongChain/Gaps", 2000, 20000), 15),
    ("move 1,000,000 entities and undo it, against 100,000", growth("MoveAll", 100000, 1000000), 15),
    ("connect 2,000 radiators to mains, against 200", growth("ConnectRadiatorsToMains/DoublePipe", 200, 2000), 15),
    ("  to one main, which is cut", growth("ConnectRadiatorsToMains/Downflow", 200, 2000), 15),
    ("connect 1,000 multi-split units, against 100", growth("ConnectVrvUnits", 100, 1000), 15),
]


def read_runs(paths):
    """By name, without the endings that only say how a benchmark was timed."""
    runs = {}
    for text in filter(None, (Path(path).read_text() for path in paths)):
        for run in json.loads(text)["benchmarks"]:
            words = [word for word in run["name"].split("/") if ":" not in word and not word.endswith("_time")]
            if not run.get("error_occurred"):
                runs["/".join(words)] = run
    return runs


def main(paths):
    runs = read_runs(paths)
    print(f"{'':58}{'at most':>10}{'measured':>12}")
    for title, (unit, measure), limit in TARGETS:
        try:
            value = measure(runs)
            result = f"{value:9.3g} {unit:2}{'' if value <= limit else '  MISSED'}"
        except KeyError:
            result = "     not run"
        print(f"{title:58}{limit:7g} {unit:2}{result}")


main(sys.argv[1:])
