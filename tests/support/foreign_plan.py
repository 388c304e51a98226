"""A room of 5.6 x 3.8 m as an architect draws it in another unit: foreign_plan.py OUT.dxf [INSUNITS [METRES]].

METRES is the length of a metre in the drawing's unit, 1 by default. Walls as plain lines, the room's outline, a
polyline with a width, a door's arc, a text, a block reference, a dimension and a hatch; a named view and a text style
of a fixed height.
"""

import sys

import ezdxf

path = sys.argv[1]
units = int(sys.argv[2]) if len(sys.argv) > 2 else 6
m = float(sys.argv[3]) if len(sys.argv) > 3 else 1.0

doc = ezdxf.new("R2013", setup=True)
doc.header["$INSUNITS"] = units
doc.header["$LTSCALE"] = 0.01 * m
doc.views.new("ROOM", dxfattribs={"center": (2.8 * m, 1.9 * m), "height": 4 * m, "width": 6 * m})
doc.styles.new("FIXED", dxfattribs={"font": "txt", "height": 0.25 * m})
msp = doc.modelspace()
corners = [(0, 0), (5.6 * m, 0), (5.6 * m, 3.8 * m), (0, 3.8 * m)]
for start, end in zip(corners, corners[1:] + corners[:1]):
    msp.add_line(start, end, dxfattribs={"layer": "WALL"})
msp.add_lwpolyline(corners, close=True, dxfattribs={"layer": "ROOM"})
msp.add_lwpolyline([(0, -1 * m), (2 * m, -1 * m)], dxfattribs={"const_width": 0.05 * m})
msp.add_arc((1 * m, 3.8 * m), 0.9 * m, 270, 360)
msp.add_text("客厅", height=0.3 * m, dxfattribs={"insert": (2 * m, 2 * m)})
chair = doc.blocks.new("CHAIR")
chair.add_circle((0, 0), 0.25 * m)
msp.add_blockref("CHAIR", (4 * m, 1 * m))
msp.add_linear_dim(base=(0, -0.5 * m), p1=(0, 0), p2=(5.6 * m, 0), dimstyle="EZDXF").render()
hatch = msp.add_hatch(color=3)
hatch.paths.add_polyline_path([(4.5 * m, 3 * m), (5.5 * m, 3 * m), (5.5 * m, 3.7 * m), (4.5 * m, 3.7 * m)],
                              is_closed=True)
doc.saveas(path)
