#!/usr/bin/env python3
"""Prints the table of floor-heating outputs, data/HeatingData/地热盘管散热量参数表.xml.

The floor is a stack of layers with a row of pipes in its fill, in steady two-dimensional conduction. Between two pipes
the field is a cosine series across the floor, and each term of it is solved exactly through the layers. A pipe gives
off its heat evenly round its wall. The room below is as warm as the room above. Units are m, W and K.
"""
import math
from collections import namedtuple

Layer = namedtuple("Layer", "thickness conductivity")

PIPE_DIAMETER = 0.020
PIPE_WALLS = {"PB管": Layer(0.002, 0.23), "PE管": Layer(0.002, 0.38), "铜管": Layer(0.001, 380)}
WATER_FILM = 2000  # W/m²K
WATER_COOLING = 10  # from supply to return

FILL_CONDUCTIVITY = 1.28  # the pipes lie at its bottom
BUILD_UPS = {  # the thickness of the fill, the insulation, and the pipes laid on it
    "聚苯乙烯": (0.050, Layer(0.020, 0.041), ["PB管", "PE管", "铜管"]),
    "发泡水泥": (0.040, Layer(0.040, 0.08), ["PB管", "PE管"]),
}
COVERINGS = {
    "水泥": Layer(0.020, 1.0),
    "塑料": Layer(0.012, 0.16),
    "木地板": Layer(0.015, 0.15),
    "厚地毯": Layer(0.012, 0.08),
}
SLAB = Layer(0.120, 1.74)
CEILING_SURFACE = 6.5  # W/m²K

SPACINGS = [500, 400, 300, 200, 100]  # mm
TERMS = 200


def floor_surface(output):
    """W/m²K, by the law from which the program takes the floor's temperature."""
    return output / (9.82 * (output / 100) ** 0.969)


def admittance(layers, surface, wave):
    """Flux over temperature at the plane of the pipes, for one cosine; the layers are listed from there outwards."""
    value = surface
    for thickness, conductivity in reversed(layers):
        if wave == 0:
            value = 1 / (1 / value + thickness / conductivity)
        else:
            own, damping = conductivity * wave, math.tanh(wave * thickness)
            value = own * (value + own * damping) / (own + value * damping)
    return value


def resistance(spacing, above, top_surface, below, bottom_surface):
    """From the outside of a pipe to the air, for one metre of pipe."""
    def both_ways(wave):
        return admittance(above, top_surface, wave) + admittance(below, bottom_surface, wave)

    # The series converges only for what the layers add to a row of pipes in unbounded fill, whose field is known.
    fill = above[0].conductivity
    waves = (2 * math.pi * n / spacing for n in range(1, TERMS + 1))
    added = sum(1 / both_ways(wave) - 1 / (2 * fill * wave) for wave in waves)
    unbounded = math.log(spacing / (math.pi * PIPE_DIAMETER)) / (2 * math.pi * fill)
    return unbounded + (1 / both_ways(0) + 2 * added) / spacing


def check_against_closed_forms():
    """A row of pipes in a deep slab under a face at one temperature, and pipes far apart between two such faces."""
    held, insulated = 1e12, 1e-12

    def check(found, shape):
        assert math.isclose(found, math.log(shape) / (2 * math.pi * FILL_CONDUCTIVITY), rel_tol=1e-4), (found, shape)

    for spacing, depth in [(0.1, 0.05), (0.3, 0.04), (0.5, 0.03)]:
        cover, ground = [Layer(depth, FILL_CONDUCTIVITY)], [Layer(10, FILL_CONDUCTIVITY)]
        check(resistance(spacing, cover, held, ground, insulated),
              2 * spacing / (math.pi * PIPE_DIAMETER) * math.sinh(2 * math.pi * depth / spacing))
        check(resistance(20 * depth, cover, held, cover, held), 8 * depth / (math.pi * PIPE_DIAMETER))


def pipe_resistance(wall):
    bore = PIPE_DIAMETER - 2 * wall.thickness
    return math.log(PIPE_DIAMETER / bore) / (2 * math.pi * wall.conductivity) + 1 / (math.pi * bore * WATER_FILM)


def output_and_loss(above, below, wall, spacing, water, room):
    """Upwards and downwards, in W/m²."""
    excess = WATER_COOLING / math.log((water + WATER_COOLING / 2 - room) / (water - WATER_COOLING / 2 - room))
    output = 100
    for _ in range(4):  # the surface coefficient depends a little on the output
        surface = floor_surface(output)
        total = excess / (pipe_resistance(wall) + resistance(spacing, above, surface, below, CEILING_SURFACE)) / spacing
        up, down = admittance(above, surface, 0), admittance(below, CEILING_SURFACE, 0)
        output = total * up / (up + down)
    return output, total - output


def print_construction(name, above, below, pipe):
    print(f'  <item key="{name}">')
    for water in range(35, 56, 5):
        for room in range(16, 25, 2):
            values = ""
            for spacing in SPACINGS[:-1] if pipe == "铜管" else SPACINGS:
                output, loss = output_and_loss(above, below, PIPE_WALLS[pipe], spacing / 1000, water, room)
                values += f' QSR{spacing}="{output:.1f}" QRS{spacing}="{loss:.1f}"'
            print(f'    <item key="{water}-{room}" PJSW="{water}" KQWD="{room}"{values}/>')
    print("  </item>")


def main():
    check_against_closed_forms()
    print('<?xml version="1.0" encoding="UTF-8"?>')
    print("<!-- Computed by scripts/make_heat_table.py. These are not the values of any standard. -->")
    print('<dictionary>\n  <item key="COMPUTED" value="1"/>')
    radius = PIPE_DIAMETER / 2
    for insulation_name, (fill, insulation, pipes) in BUILD_UPS.items():
        below = [Layer(radius, FILL_CONDUCTIVITY), insulation, SLAB]
        for covering_name, covering in COVERINGS.items():
            above = [Layer(fill - radius, FILL_CONDUCTIVITY), covering]
            for pipe in pipes:
                print_construction(insulation_name + covering_name + pipe, above, below, pipe)
    print("</dictionary>")


if __name__ == "__main__":
    main()
