#!/usr/bin/env python3
"""Draws the sprites and decals of shots and hits as small PNG files under assets/textures/effects/:
a four-pointed flash star, a soft puff (smoke, dust, splash), a spark, a blood drop, a blood
splat, a spatter of blood for walls, a bullet hole, a spent brass shell, and the ripple of a hit that
the distortion pass bends the picture with. Pure Python with zlib and no randomness beyond a fixed
seed, so the same run writes the same bytes.

    python3 tools/effect_textures.py           # writes them
    python3 tools/effect_textures.py --check   # exit 1 when a committed file differs
"""
import math
import os
import random
import sys

sys.dont_write_bytecode = True
from png_file import png, smooth  # noqa: E402

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "sniper_mode"))
import output  # noqa: E402

REPO = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
FOLDER = "assets/textures/effects"


def star(u, v):
    # A hot round core and four thin rays: white in the middle, so an added sprite reads as light.
    r = math.hypot(u, v)
    core = 1 - smooth(0.0, 0.35, r)
    rays = max((1 - smooth(0.0, 0.06 + 0.08 * (1 - r), abs(a))) * (1 - smooth(0.3, 1.0, r)) for a in (u, v))
    glow = 1 - smooth(0.0, 1.0, r)
    a = min(1.0, core + rays + 0.35 * glow)
    return (1.0, 0.85 + 0.15 * core, 0.55 + 0.45 * core, a)


def puff_maker(seed):
    rnd = random.Random(seed)
    blobs = [(rnd.uniform(-0.35, 0.35), rnd.uniform(-0.35, 0.35), rnd.uniform(0.35, 0.6)) for _ in range(6)]

    def puff(u, v):
        d = sum(max(0.0, 1 - math.hypot(u - x, v - y) / s) for x, y, s in blobs) / 2.2
        fade = 1 - smooth(0.55, 1.0, math.hypot(u, v))
        return (1.0, 1.0, 1.0, min(1.0, d) * fade)
    return puff


def spark(u, v):
    r = math.hypot(u * 2.2, v)
    return (1.0, 0.95, 0.8, 1 - smooth(0.1, 1.0, r))


def drop(u, v):
    r = math.hypot(u, v)
    return (1.0, 1.0, 1.0, 1 - smooth(0.55, 0.95, r))


def splat_maker(seed, core=0.43, lobes_count=9, reach=(0.5, 0.85), sizes=(0.12, 0.22), red=0.42):
    rnd = random.Random(seed)
    lobes = [(rnd.uniform(0, 2 * math.pi), rnd.uniform(*reach), rnd.uniform(*sizes)) for _ in range(lobes_count)]

    def splat(u, v):
        r = math.hypot(u, v)
        cover = 1 - smooth(core - 0.05, core + 0.05, r)
        for ang, dist, size in lobes:
            cover = max(cover, 1 - smooth(size * 0.8, size, math.hypot(u - math.cos(ang) * dist, v - math.sin(ang) * dist)))
        dark = 0.55 + 0.25 * (1 - r)
        return (red * dark, 0.02, 0.02, 0.92 * cover)
    return splat


def shell(u, v):
    # A brass case standing along v: the rim at the bottom, the body, a narrower neck at the top,
    # shaded round like a cylinder with a highlight down one side.
    half = 0.27 if v > 0.72 else 0.15 if v < -0.45 else 0.22
    if abs(v) > 0.88 or abs(u) > half:
        return (0, 0, 0, 0)
    x = u / half
    shade = 0.5 + 0.5 * math.cos(x * math.pi / 2) + 0.35 * math.exp(-((x + 0.35) / 0.18) ** 2)
    return (min(1.0, 0.86 * shade), min(1.0, 0.64 * shade), min(1.0, 0.28 * shade), 1.0)


def hole(u, v):
    # A dark hole with a crisp edge; round it a ragged pale ring of crushed material, which reads on
    # a dark wall or a dark car, fading into soot, which reads on a light one. Each part stays a
    # few pixels wide when the whole mark is only a dozen pixels across.
    r = math.hypot(u, v)
    if r < 0.36:
        return (0.02, 0.02, 0.02, 1.0)
    a = math.atan2(v, u)
    reach = 0.7 + 0.06 * math.sin(5 * a + 0.7) + 0.04 * math.sin(11 * a + 2.1)
    pale = smooth(0.36, 0.42, r) * (1 - smooth(reach - 0.1, reach, r)) * (1 - 0.3 * smooth(0.4, reach, r))
    soot = (1 - smooth(0.6, 1.0, r)) * 0.85
    core = 1 - smooth(0.36, 0.42, r)
    dark = 0.02 * core + 0.14 * (1 - core)
    return (dark + (0.78 - dark) * pale, dark + (0.75 - dark) * pale, dark + (0.69 - dark) * pale,
            max(core, pale, soot))


def ripple(u, v):
    # A distortion map: red and green point outwards from the middle (0.5 is still; the image's
    # rows run down, the object's +Y up), alpha is how far, a ring that swells between 0.3 and 1.
    r = math.hypot(u, v)
    if r < 1e-6:
        return (0.5, 0.5, 0.0, 0.0)
    ring = math.sin(math.pi * max(0.0, min(1.0, (r - 0.3) / 0.7))) ** 1.5
    return (0.5 + 0.5 * u / r, 0.5 - 0.5 * v / r, 0.0, ring)


TEXTURES = {
    "flash_star.png": (64, 64, star),
    "puff.png": (32, 32, puff_maker(7)),
    "spark.png": (16, 16, spark),
    "drop.png": (16, 16, drop),
    "blood_splat.png": (64, 64, splat_maker(11)),
    # What a shot through a person throws on the wall behind: a smaller core and many drops, in a
    # brighter red than the pool on the ground, so that it still reads on a dark wall or window
    # when the drops are only a pixel or two across.
    "blood_spatter.png": (64, 64, splat_maker(23, core=0.32, lobes_count=26, reach=(0.3, 0.9), sizes=(0.06, 0.15),
                                              red=0.75)),
    "shell.png": (32, 32, shell),
    "bullet_hole.png": (64, 64, hole),
    "ripple.png": (64, 64, ripple),
}


def main(argv):
    files = {FOLDER + "/" + name: png(w, h, fn) for name, (w, h, fn) in TEXTURES.items()}
    output.write_or_check(REPO, files, [], "--check" in argv, "tools/effect_textures.py")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
