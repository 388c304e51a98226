"""check_layers.py ROOT: the linker guards calls between layers; this guards what headers alone could slip past it."""
import re
import sys
from pathlib import Path

# From the bottom up. A folder may include itself and those before it.
LAYERS = ["platform/base", "kernel/containers", "platform/geometry", "platform/office", "platform/drawing", "platform/dxf",
          "platform/view", "platform/editor", "platform/ui", "platform/hvac", "platform/catalog", "smoke", "kernel",
          "companions", "tools", "heating", "app"]
# These stand side by side: only the program knows them.
APART = {"smoke", "tools", "heating"}


def layer_of(path):
    return max((layer for layer in LAYERS if path.startswith(layer + "/")), key=len)


def main(root):
    faults = []
    for top in {layer.split("/")[0] for layer in LAYERS}:
        for source in (root / top).rglob("*.[ch]*"):
            name = source.relative_to(root).as_posix()
            own = layer_of(name)
            for header in re.findall(r'^#include "(.*)"', source.read_text(encoding="utf-8"), re.M):
                used = layer_of(header)
                if LAYERS.index(used) > LAYERS.index(own) or (used in APART and own not in (used, "app")):
                    faults.append(f"{name} includes {header}")
    sys.exit("\n".join(faults) or 0)


main(Path(sys.argv[1]))
