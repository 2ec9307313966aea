#!/usr/bin/env python3
"""A map of what a level's vantage point sees, for placing its people:

    python3 tools/sniper_mode/show_level.py 7 [x0 x1 z0 z1]

'.' ground in view at chest height, ':' a roof in view, '#' hidden, letters the level's people
(their starting places), '@' the vantage point. North is up."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import generate  # noqa: E402
import sight  # noqa: E402
import textures  # noqa: E402
import characters  # noqa: E402
import city as city_mod  # noqa: E402
from levels import LEVELS  # noqa: E402

n = int(sys.argv[1])
x0, x1, z0, z1 = [float(v) for v in sys.argv[2:6]] if len(sys.argv) > 5 else (-120, 120, -120, 180)
tex = textures.Library("")
c = city_mod.City(tex)
c.build([LEVELS[k][2] for k in LEVELS])
parts = characters.TemplateParts(generate.ASSETS)
lv = [l for l in generate.build_levels(c, parts) if l.number == n][0]
eye = lv.eye
marks = {}
for ch in lv.people:
    p = ch.places[0]
    marks[(round(p[0] / 2), round(p[2] / 2))] = ch.obj.name[0]
step = 2.0
rows = []
z = z1
while z >= z0:
    row = ""
    x = x0
    while x <= x1:
        key = (round(x / 2), round(z / 2))
        if abs(x - lv.spawn_pos[0]) < 1 and abs(z - lv.spawn_pos[2]) < 1:
            row += "@"
        elif key in marks:
            row += marks[key]
        else:
            top = c.surface(x, z)
            roof = None
            for b in c.buildings.values():
                if abs(x - b.x) <= b.w / 2 and abs(z - b.z) <= b.d / 2:
                    roof = b.top
            y = roof if roof is not None else top
            hit = sight.blocked(c, eye, [x, y + sight.CHEST, z])
            row += "#" if hit else (":" if roof is not None else ".")
        x += step
    rows.append("%5d %s" % (z, row))
    z -= step
print("\n".join(rows))
print("      x from %d to %d, 2 units a character" % (x0, x1))
for p in lv.check_sight():
    print(p)
