"""make_plan.py ROOMS OUT.dxf: an architect's plan of any size, written by ezdxf. A room is ten entities."""
import math
import sys

import ezdxf
from ezdxf.math import Vec2

ROOM = Vec2(4200, 3600)
WALL, DOOR, WINDOW, COLUMN = 200, 900, 1500, 400
USES = ("卧室", "客厅", "书房", "厨房", "办公室")
LAYERS = {"墙": 9, "门窗": 4, "柱": 8, "房间名": 7}


def on(layer):
    return {"layer": layer}


def draw_room(space, corner, name):
    for run, thickness in ((Vec2(ROOM.x, 0), Vec2(0, WALL)), (Vec2(0, ROOM.y), Vec2(WALL, 0))):
        for start in (corner, corner + thickness):
            space.add_line(start, start + run, on("墙"))
    hinge = corner + Vec2(WALL, ROOM.y * 2 / 3)
    space.add_line(hinge, hinge + Vec2(DOOR, 0), on("门窗"))
    space.add_arc(hinge, DOOR, 0, 90, dxfattribs=on("门窗"))
    space.add_blockref("窗", corner + Vec2((ROOM.x - WINDOW) / 2, 0), on("门窗"))
    centre = corner + Vec2(WALL, WALL) / 2
    outline = [centre + Vec2(side) * COLUMN / 2 for side in ((-1, -1), (1, -1), (1, 1), (-1, 1))]
    space.add_lwpolyline(outline, close=True, dxfattribs=on("柱"))
    space.add_hatch(LAYERS["柱"], on("柱")).paths.add_polyline_path(outline)
    space.add_text(name, dxfattribs=on("房间名") | {"height": 300, "insert": corner + ROOM * 0.4})


def main(rooms, path):
    doc = ezdxf.new("R2013", units=ezdxf.units.MM)
    for name, colour in LAYERS.items():
        doc.layers.add(name, color=colour)
    window = doc.blocks.new("窗")
    for step in range(4):
        window.add_line((0, WALL * step / 3), (WINDOW, WALL * step / 3))
    in_row = math.isqrt(rooms)
    for index in range(rooms):
        row, column = divmod(index, in_row)
        draw_room(doc.modelspace(), Vec2(column * ROOM.x, row * ROOM.y), f"{USES[index % len(USES)]}{index + 1}")
    doc.saveas(path)


if __name__ == "__main__":
    main(int(sys.argv[1]), sys.argv[2])
