"""The city's pictures: facades with rows of windows, roads with their markings. Drawn
light, so that a renderer's colour tints the walls while the dark glass stays dark. Pure Python,
deterministic; each picture is written as an RGB PNG."""
import random
import struct
import zlib


class Raster:
    """Rows of pixels, three bytes each (four with `alpha`)."""

    def __init__(self, w, h, color, alpha=False):
        self.w, self.h, self.n = w, h, 4 if alpha else 3
        self.px = bytearray(bytes(color) * (w * h))

    def rect(self, x, y, w, h, color):
        x0, y0 = max(0, int(x)), max(0, int(y))
        x1, y1 = min(self.w, int(x + w)), min(self.h, int(y + h))
        if x1 <= x0:
            return
        row = bytes(color) * (x1 - x0)
        for yy in range(y0, y1):
            s = (yy * self.w + x0) * self.n
            self.px[s:s + len(row)] = row

    def png(self):
        stride = self.w * self.n
        raw = b"".join(b"\x00" + bytes(self.px[y * stride:(y + 1) * stride]) for y in range(self.h))

        def chunk(kind, data):
            body = kind + data
            return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

        kind = 6 if self.n == 4 else 2
        png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", self.w, self.h, 8, kind, 0, 0, 0))
        return png + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")


# Window looks per district: wall shade, glass, lit glass, frame, cell size (px), window share.
STYLES = {
    "office": dict(wall=(236, 236, 236), glass=(52, 66, 84), lit=(236, 214, 150), frame=(200, 200, 204),
                   cell=(16, 16), win=(0.72, 0.62), lit_share=0.12),
    "tower": dict(wall=(222, 228, 236), glass=(40, 62, 92), lit=(210, 226, 240), frame=(180, 188, 198),
                  cell=(12, 16), win=(0.86, 0.78), lit_share=0.06),
    "oldtown": dict(wall=(245, 240, 230), glass=(46, 44, 48), lit=(240, 200, 120), frame=(120, 96, 70),
                    cell=(16, 20), win=(0.44, 0.56), lit_share=0.18),
    "warehouse": dict(wall=(230, 230, 226), glass=(58, 70, 78), lit=(200, 196, 170), frame=(150, 150, 150),
                      cell=(24, 16), win=(0.6, 0.28), lit_share=0.05),
}


def facade(style, cols, floors, seed, styles=None):
    """Windows `cols` wide and `floors` high; the ground floor has a darker shop band."""
    s = (styles or STYLES)[style]
    cw, ch = s["cell"]
    pic = Raster(cols * cw, floors * ch, s["wall"])
    rng = random.Random(seed)
    ww, wh = max(2, int(cw * s["win"][0])), max(2, int(ch * s["win"][1]))
    for f in range(floors):
        y = f * ch + (ch - wh) // 2
        for c in range(cols):
            x = c * cw + (cw - ww) // 2
            if f == floors - 1 and style in ("office", "oldtown"):  # the ground floor (picture rows run top down)
                pic.rect(c * cw + 1, f * ch + ch // 4, cw - 2, ch - ch // 4, s["glass"])
                continue
            glass = s["lit"] if rng.random() < s["lit_share"] else s["glass"]
            pic.rect(x - 1, y - 1, ww + 2, wh + 2, s["frame"])
            pic.rect(x, y, ww, wh, glass)
    return pic


def road(length_cells):
    """Asphalt with a dashed centre line and solid edge lines; U runs across, V along the road."""
    w, h = 32, 16 * length_cells
    pic = Raster(w, h, (70, 70, 74))
    pic.rect(1, 0, 1, h, (210, 210, 200))
    pic.rect(w - 2, 0, 1, h, (210, 210, 200))
    for i in range(length_cells):
        pic.rect(w // 2 - 1, i * 16 + 4, 2, 8, (228, 210, 120))
    return pic


def crossing():
    """Zebra stripes across the road (U across, V along)."""
    pic = Raster(32, 8, (70, 70, 74))
    for i in range(8):
        pic.rect(i * 4 + 1, 1, 2, 6, (230, 230, 226))
    return pic


def arrow():
    """The HUD's off-screen arrow: white, pointing up, on a clear ground (tinted by the marker).
    A dart, narrower than it is long, with a notch cut into its back: turned towards any marker it
    still reads as pointing one way (a plain triangle turned a third of a right angle reads as
    pointing sideways)."""
    size = 64
    pic = Raster(size, size, (255, 255, 255, 0), alpha=True)
    tip, back, notch = 4, 60, 40  # rows of the point, the back corners and the notch's top
    for y in range(tip, back):
        half = (y - tip) * 0.42
        cut = max(0.0, (y - notch) * 0.85)
        left, right = size / 2 - half, size / 2 + half
        if cut <= 0:
            pic.rect(left, y, 2 * half, 1, (255, 255, 255, 255))
        else:
            pic.rect(left, y, half - cut, 1, (255, 255, 255, 255))
            pic.rect(size / 2 + cut, y, half - cut, 1, (255, 255, 255, 255))
    return pic


class Library:
    """Collects the pictures the city uses; `prefix` is their asset path."""

    def __init__(self, prefix, styles=None):
        """`styles` replaces the window looks of STYLES (another hour of the day)."""
        self.prefix, self.made, self.styles = prefix, {}, styles

    def _ref(self, name, make):
        if name not in self.made:
            self.made[name] = make
        return self.prefix + name + ".png"

    def facade(self, style, cols, floors):
        cols, floors = max(1, min(cols, 24)), max(1, min(floors, 24))
        name = "%s_%dx%d" % (style, cols, floors)
        return self._ref(name, lambda: facade(style, cols, floors, zlib.crc32(name.encode()), self.styles))

    def road(self, cells):
        return self._ref("road_%d" % cells, lambda: road(cells))

    def crossing(self):
        return self._ref("crossing", crossing)

    def files(self):
        """asset path -> PNG bytes of every picture used."""
        return {self.prefix + name + ".png": make().png() for name, make in sorted(self.made.items())}
