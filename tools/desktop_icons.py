#!/usr/bin/env python3
"""Draws the program's desktop icon, a scope's crosshair on a dark rounded square, as PNG at the
sizes desktops look for and as SVG, into packaging/linux/icons/ (installed by cmake --install).

    python3 tools/desktop_icons.py
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from frontend_pictures import Picture  # noqa: E402

OUT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "packaging", "linux", "icons"))
SIZES = [16, 32, 48, 64, 128, 256, 512]
BACK = (11, 18, 32, 255)
ORANGE = (242, 163, 58, 255)
RED = (220, 40, 40, 255)

# The drawing on a 256 grid: (kind, numbers); the PNGs and the SVG share it.
SHAPES = [
    ("ring", 128, 128, 98, 86),
    ("ring", 128, 128, 44, 37),
    ("rect", 122, 18, 12, 72), ("rect", 122, 166, 12, 72), ("rect", 18, 122, 72, 12), ("rect", 166, 122, 72, 12),
    ("dot", 128, 128, 9),
]


def png(size):
    k = size / 256.0
    pic = Picture(size, size, (0, 0, 0, 0))
    pic.round_rect(0, 0, size, size, 48 * k, BACK)
    for shape in SHAPES:
        if shape[0] == "ring":
            _, cx, cy, r, inner = shape
            pic.circle(cx * k, cy * k, r * k, ORANGE, inner=inner * k)
        elif shape[0] == "rect":
            _, x, y, w, h = shape
            pic.rect(x * k, y * k, max(1, w * k), max(1, h * k), ORANGE)
        else:
            _, cx, cy, r = shape
            pic.circle(cx * k, cy * k, max(1, r * k), RED)
    return pic


def svg():
    def rgb(c):
        return "#%02X%02X%02X" % c[:3]

    parts = ['<svg xmlns="http://www.w3.org/2000/svg" width="256" height="256" viewBox="0 0 256 256">',
             '  <rect width="256" height="256" rx="48" fill="%s"/>' % rgb(BACK)]
    for shape in SHAPES:
        if shape[0] == "ring":
            _, cx, cy, r, inner = shape
            parts.append('  <circle cx="%g" cy="%g" r="%g" fill="none" stroke="%s" stroke-width="%g"/>'
                         % (cx, cy, (r + inner) / 2, rgb(ORANGE), r - inner))
        elif shape[0] == "rect":
            _, x, y, w, h = shape
            parts.append('  <rect x="%g" y="%g" width="%g" height="%g" fill="%s"/>' % (x, y, w, h, rgb(ORANGE)))
        else:
            _, cx, cy, r = shape
            parts.append('  <circle cx="%g" cy="%g" r="%g" fill="%s"/>' % (cx, cy, r, rgb(RED)))
    parts.append("</svg>")
    return "\n".join(parts) + "\n"


def main():
    os.makedirs(OUT, exist_ok=True)
    for size in SIZES:
        png(size).save(os.path.join(OUT, "vantage-%d.png" % size))
    with open(os.path.join(OUT, "vantage.svg"), "w") as f:
        f.write(svg())
    print("wrote %d icons and the SVG into %s" % (len(SIZES), OUT))


if __name__ == "__main__":
    main()
