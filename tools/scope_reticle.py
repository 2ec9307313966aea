#!/usr/bin/env python3
"""Draws the rifle scope's picture: black outside the lens, a dark rim, and a mil-dot reticle on a
clear lens. The fine lines stop short of the crossing and a fine dot marks the point of aim, so the
hole a shot leaves shows in the open middle. Writes assets/textures/ScopeReticle.png (512 x 512).

    python3 tools/scope_reticle.py           # writes it
    python3 tools/scope_reticle.py --check   # exit 1 when the committed picture differs
"""
import math
import os
import sys

sys.dont_write_bytecode = True
from png_file import png  # noqa: E402

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "sniper_mode"))
import output  # noqa: E402

REPO = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
OUT = "assets/textures/ScopeReticle.png"
SIZE = 512
HALF = SIZE / 2.0  # pixels from the middle to the edge
LENS = 244.0       # lens radius in pixels
RIM = 18.0         # width of the darkening rim inside the lens
THIN = 1.0         # half-width of the fine cross lines
THICK = 4.0        # half-width of the heavy posts
POST_START = 150.0
DOT_STEP = 24.0
DOT_RADIUS = 3.2
# The open middle: the fine lines start this far out, and a dot this big marks the point of aim.
# A hole far off through the scope is some 14-18 screen pixels across, about 12 of these.
GAP = 11.0
AIM_DOT = 1.4


def coverage(distance_inside):
    """Anti-aliased coverage of a shape edge for a signed distance (positive inside)."""
    return max(0.0, min(1.0, distance_inside + 0.5))


def pixel(u, v):
    dx, dy = u * HALF, v * HALF
    r = math.hypot(dx, dy)
    outside = coverage(r - LENS)
    if outside >= 1.0:
        return (0, 0, 0, 1)
    # The rim darkens towards the edge of the lens.
    rim = max(0.0, (r - (LENS - RIM)) / RIM) ** 2 * 0.85
    ax, ay = abs(dx), abs(dy)
    ink = max(coverage(THIN - ay) * coverage(ax - GAP), coverage(THIN - ax) * coverage(ay - GAP),
              coverage(AIM_DOT - r))
    if max(ax, ay) > POST_START:
        ink = max(ink, coverage(THICK - ay) if ax > POST_START else 0.0,
                  coverage(THICK - ax) if ay > POST_START else 0.0)
    for k in range(1, int(POST_START / DOT_STEP) + 1):
        d = k * DOT_STEP
        for px, py in ((d, 0), (-d, 0), (0, d), (0, -d)):
            ink = max(ink, coverage(DOT_RADIUS - math.hypot(dx - px, dy - py)))
    return (0, 0, 0, max(outside, rim, ink))


def main(argv):
    output.write_or_check(REPO, {OUT: png(SIZE, SIZE, pixel)}, [], "--check" in argv, "tools/scope_reticle.py")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
