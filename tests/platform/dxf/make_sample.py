"""make_sample.py VERSION OUT.dxf: a drawing with one of everything that the version has."""
import sys

import ezdxf
from ezdxf.enums import TextEntityAlignment
from ezdxf.math import Vec2
from ezdxf.render import forms, mleader

UNKNOWN = "  0\nWALL_OBJECT\n  5\nFFF0\n100\nAcDbEntity\n  8\n0\n100\nWallObject\n 90\n     7\n 10\n1.50\n 20\n2\n  1\n承重墙\n310\n00FF\n"


def add_basics(doc):
    msp = doc.modelspace()
    doc.layers.add("墙", color=3, linetype="DASHED").lock()
    doc.layers.add("轴线", color=1).off()
    doc.appids.add("PLAN")
    line = msp.add_line((0, 0), (100, 0), {"layer": "轴线", "thickness": 30, "color": 5})
    line.set_xdata("PLAN", [(1000, "卧室 €한"), (1004, b"\x00\xff"), (1004, b""), (1010, (1, 2, 3)), (1071, 70000)])
    msp.add_arc((0, 0, 5), 50, 30, 120, dxfattribs={"extrusion": (0, 0, -1), "layer": "墙"})
    msp.add_circle((200, 0), 20)
    msp.add_point((1, 2, 3))
    msp.add_solid([(0, 200), (50, 200), (0, 250), (50, 250)])
    msp.add_text("客厅%%c20", dxfattribs={"height": 12, "width": 0.8, "rotation": 30}).set_placement(
        (300, 0), align=TextEntityAlignment.MIDDLE_CENTER)
    msp.add_polyline2d([(0, 100, 0.5), (50, 100, 0), (50, 150, 0)], format="xyb", close=True)
    msp.add_polyline3d([(100, 100, 0), (150, 100, 10), (150, 150, 20)])
    door = doc.blocks.new("门", base_point=(5, 5))
    door.add_line((5, 5), (45, 5))
    door.add_attdef("编号", (5, 10), dxfattribs={"prompt": "门号", "height": 8})
    msp.add_blockref("门", (400, 0), {"xscale": -2, "rotation": 90}).add_auto_attribs({"编号": "M1"})
    msp.add_blockref("门", (400, 100)).grid((2, 2), (30, 60))
    doc.layout().add_circle((0, 0), 9)
    return line


def add_shown_only(msp):
    msp.add_3dface([(200, 100, 0), (250, 100, 0), (250, 150, 9), (200, 150, 9)])
    msp.add_trace([(300, 100), (300, 110), (350, 100), (350, 110)])
    forms.cube().scale_uniform(40).translate(120, 220).render_polyface(msp)
    msp.add_linear_dim((0, -50), (0, 0), (100, 0), override={"dimtxt": 10, "dimlfac": 1}).render()


def add_modern(doc, line):
    msp = doc.modelspace()
    square = [(0, 300), (100, 300), (100, 400), (0, 400)]
    boundary = msp.add_lwpolyline(square, close=True, dxfattribs={"elevation": 7, "const_width": 2})
    msp.add_lwpolyline([(200, 200, 0, 9, 1), (250, 200, 0, 0, 0), (300, 200, 0, 0, 0)])
    hatch = msp.add_hatch()
    hatch.set_pattern_fill("ANSI33", scale=2)
    hatch.associate(hatch.paths.add_polyline_path(square), [boundary])
    hatch.paths.add_edge_path().add_arc((50, 350), 20)
    edges = msp.add_hatch(color=1).paths.add_edge_path()
    edges.add_ellipse((200, 350), (50, 0), 0.5, 0, 180, ccw=False)
    edges.add_spline(control_points=[(250, 350), (230, 300), (170, 320), (150, 350)], knot_values=[0] * 4 + [1] * 4)
    msp.add_mtext("很长的说明" * 60 + "\\P第二行", {"insert": (500, 400), "char_height": 8, "width": 300, "rotation": 10})
    msp.add_ellipse((350, 350), (50, 0), 0.5)
    msp.add_spline([(300, 250), (340, 290), (380, 250), (420, 290)])
    msp.add_leader([(500, 100), (540, 140), (580, 140)], override={"dimasz": 10, "dimscale": 1})
    msp.add_mline([(600, 0), (700, 0), (700, 80)], dxfattribs={"scale_factor": 10})
    note = msp.add_multileader_mtext("Standard")
    note.set_content("引注", char_height=10)
    note.add_leader_line(mleader.ConnectionSide.left, [Vec2(600, 120)])
    note.build(Vec2(660, 170))
    doc.groups.new("组").set_data([boundary, line])
    line.new_extension_dict().add_xrecord("数据").reset([(1, "记录"), (40, 2.5), (160, 2 ** 40), (310, b"\x01")])
    doc.layouts.new("图纸").add_text("图框")


def main(version, path):
    doc = ezdxf.new(version, setup=["linetypes", "styles", "dimstyles"])
    doc.encoding = "gbk"
    line = add_basics(doc)
    add_shown_only(doc.modelspace())
    if version != "R12":
        add_modern(doc, line)
    doc.saveas(path)
    if version != "R12":
        with open(path, "rb") as file:
            text = file.read()
        start = b"ENTITIES\n"
        with open(path, "wb") as file:
            file.write(text.replace(start, start + UNKNOWN.encode(doc.output_encoding), 1))


if __name__ == "__main__":
    main(*sys.argv[1:])
