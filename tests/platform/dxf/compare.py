"""compare.py ORIGINAL.dxf SAVED.dxf: fails if ezdxf finds that the second has lost anything of the first."""
import math
import re
import sys

import ezdxf
from ezdxf.lldxf.tagwriter import TagCollector

# Measured anew by each program, or said in another way.
FREE = {"owner", "rect_width", "rect_height", "text_direction", "attribs_follow", "plotstyle_handle", "material_handle"}


def unescaped(text):
    return re.sub(r"\\U\+(\w{4})", lambda match: chr(int(match[1], 16)), text)


def same(a, b):
    if isinstance(a, str) and isinstance(b, str):
        return unescaped(a) == unescaped(b)
    if isinstance(a, (int, float)) and isinstance(b, (int, float)):
        return math.isclose(a, b, abs_tol=1e-8)
    if isinstance(a, dict) and isinstance(b, dict):
        return all(key in b and same(value, b[key]) for key, value in a.items())
    if hasattr(a, "__len__") and hasattr(b, "__len__") and not isinstance(a, (str, bytes)):
        return len(a) == len(b) and all(map(same, a, b))
    return a == b


def contents(entity):
    kind = entity.dxftype()
    if kind == "POLYLINE":
        return [facts(vertex) for vertex in entity.vertices]
    if kind == "INSERT":
        return [facts(attribute) for attribute in entity.attribs]
    if kind == "MTEXT":
        return entity.text, entity.get_rotation() % 360
    if kind == "LWPOLYLINE":
        return entity.get_points()
    if kind == "DICTIONARY":
        return {key: True for key in entity.keys()}
    if kind == "GROUP":
        return list(entity.handles())
    if kind == "XRECORD":
        return [tuple(tag) for tag in entity.tags]
    if kind in ("HATCH", "SPLINE", "LEADER", "LTYPE"):
        collector = TagCollector()
        entity.export_entity(collector)
        return [tuple(tag) for tag in collector.tags if 10 <= tag.code < 60]
    return None


def facts(entity):
    free = FREE | {"handle"} | ({"rotation"} if entity.dxftype() == "MTEXT" else set())
    result = {name: entity.dxf.get(name, attribute.default) for name, attribute in entity.DXFATTRIBS._attribs.items()
              if name not in free and attribute.code > 0}
    result = {name: value for name, value in result.items() if value is not None}
    if entity.dxftype() in ("TEXT", "ATTRIB", "ATTDEF") and not (entity.dxf.halign or entity.dxf.valign):
        result.pop("align_point", None)
    xdata = {name: [tuple(tag) for tag in tags] for name, tags in entity.xdata.data.items()} if entity.xdata else {}
    return result | {"type": entity.dxftype(), "xdata": xdata, "contents": contents(entity),
                     "reactors": dict.fromkeys(entity.get_reactors()), "has dictionary": entity.has_extension_dict}


def handles(path):
    with open(path, "rb") as file:
        lines = [line.strip() for line in file]
    tags = list(zip(lines[::2], lines[1::2]))
    return {value.upper() for before, (code, value) in zip(tags, tags[1:])
            if code in (b"5", b"105") and before[0] != b"9" and re.fullmatch(b"0*[1-9A-F][0-9A-F]*", value.upper())}


def losses(original_path, saved_path):
    original, saved = ezdxf.readfile(original_path), ezdxf.readfile(saved_path)
    kept = handles(original_path)
    yield from (f"handle {handle}" for handle in kept - handles(saved_path))
    pairs = [(layer, saved.layers.get(layer.dxf.name)) for layer in original.layers if layer.dxf.name != "Defpoints"]
    for block in original.blocks:
        others = list(saved.blocks.get(block.name) or [])
        if len(others) != len(block):
            yield f"entities of {block.name}"
        pairs += zip(block, others)
    pairs += [(item, saved.entitydb[item.dxf.handle]) for item in [*original.objects, *original.linetypes, *original.styles]
              if item.dxf.handle.encode() in kept and item.dxftype() not in ("DICTIONARYVAR", "LAYOUT")]
    for old, new in pairs:
        now = facts(new)
        yield from (f"{old} {name}: {value} became {now.get(name)}" for name, value in facts(old).items()
                    if not same(value, now.get(name)))
    before, after = original.audit(), saved.audit()
    if len(after.errors) > len(before.errors) or len(after.fixes) > len(before.fixes):
        yield from (problem.message for problem in after.errors + after.fixes)


if __name__ == "__main__":
    sys.exit("\n".join(losses(*sys.argv[1:])) or 0)
