#!/usr/bin/env python3
"""Draws the rifle scope's picture: black outside the lens, a dark rim, and a mil-dot reticle on
a clear lens. Writes assets/textures/ScopeReticle.png (512 x 512 RGBA).

    python3 engine/kit/tools/make_scope_reticle.py
"""
import math
import os
import struct
import zlib

SIZE = 512
C = (SIZE - 1) / 2.0
LENS = 244.0      # lens radius in pixels
RIM = 18.0        # width of the darkening rim inside the lens
THIN = 1.2        # half-width of the fine cross lines
THICK = 4.0       # half-width of the heavy posts
POST_START = 150.0
DOT_STEP = 24.0
DOT_RADIUS = 3.2


def coverage(distance_inside):
    """Anti-aliased coverage of a shape edge for a signed distance (positive inside)."""
    return max(0.0, min(1.0, distance_inside + 0.5))


def pixel(x, y):
    dx, dy = x - C, y - C
    r = math.hypot(dx, dy)
    outside = coverage(r - LENS)
    if outside >= 1.0:
        return (0, 0, 0, 255)
    # The rim darkens towards the edge of the lens.
    rim = max(0.0, (r - (LENS - RIM)) / RIM) ** 2 * 0.85
    ink = 0.0
    ax, ay = abs(dx), abs(dy)
    ink = max(ink, coverage(THIN - ay), coverage(THIN - ax))
    if max(ax, ay) > POST_START:
        ink = max(ink, coverage(THICK - ay) if ax > POST_START else 0.0,
                  coverage(THICK - ax) if ay > POST_START else 0.0)
    for k in range(1, int(POST_START / DOT_STEP) + 1):
        d = k * DOT_STEP
        for px, py in ((d, 0), (-d, 0), (0, d), (0, -d)):
            ink = max(ink, coverage(DOT_RADIUS - math.hypot(dx - px, dy - py)))
    alpha = max(outside, rim, ink)
    return (0, 0, 0, int(round(alpha * 255)))


def write_png(path, width, height, rows):
    raw = b"".join(b"\x00" + bytes(v for p in row for v in p) for row in rows)

    def chunk(tag, data):
        body = tag + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    png = b"\x89PNG\r\n\x1a\n"
    png += chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(raw, 9))
    png += chunk(b"IEND", b"")
    with open(path, "wb") as f:
        f.write(png)


def main():
    root = os.path.dirname(os.path.abspath(__file__))
    out = os.path.normpath(os.path.join(root, "..", "..", "..", "assets", "textures", "ScopeReticle.png"))
    rows = [[pixel(x, y) for x in range(SIZE)] for y in range(SIZE)]
    write_png(out, SIZE, SIZE, rows)
    print(out)


if __name__ == "__main__":
    main()
