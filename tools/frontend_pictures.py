#!/usr/bin/env python3
"""Draws the front end's pictures (chapter and level views, menu art, icons, avatars) as PNG
files under assets/ui/. Pure Python with zlib, deterministic: the same run gives the same files.

    python3 tools/frontend_pictures.py            # writes into assets/ui/
"""
import math
import os
import random
import struct
import sys
import zlib

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets", "ui")


class Picture:
    """An RGBA raster with a few drawing operations that work a row span at a time."""

    def __init__(self, width, height, color=(0, 0, 0, 255)):
        self.w, self.h = width, height
        self.px = bytearray(bytes(color) * (width * height))

    def _blend_span(self, y, x0, x1, color):
        if y < 0 or y >= self.h:
            return
        x0, x1 = max(0, int(x0)), min(self.w, int(x1))
        if x1 <= x0:
            return
        r, g, b, a = color
        start, end = (y * self.w + x0) * 4, (y * self.w + x1) * 4
        if a >= 255:
            self.px[start:end] = bytes((r, g, b, 255)) * (x1 - x0)
            return
        row = self.px[start:end]
        inv = 255 - a
        for i in range(0, len(row), 4):
            row[i] = (row[i] * inv + r * a) // 255
            row[i + 1] = (row[i + 1] * inv + g * a) // 255
            row[i + 2] = (row[i + 2] * inv + b * a) // 255
            row[i + 3] = max(row[i + 3], a)
        self.px[start:end] = row

    def rect(self, x, y, w, h, color):
        for yy in range(int(y), int(y + h)):
            self._blend_span(yy, x, x + w, color)

    def vgradient(self, top, bottom, y0=0, y1=None):
        y1 = self.h if y1 is None else y1
        for y in range(int(y0), int(y1)):
            t = (y - y0) / max(1, (y1 - y0 - 1))
            c = tuple(int(top[i] + (bottom[i] - top[i]) * t) for i in range(3)) + (255,)
            self._blend_span(y, 0, self.w, c)

    def circle(self, cx, cy, radius, color, inner=0.0):
        for y in range(int(cy - radius), int(cy + radius) + 1):
            dy = y + 0.5 - cy
            if abs(dy) > radius:
                continue
            half = math.sqrt(radius * radius - dy * dy)
            if inner > 0 and abs(dy) < inner:
                hole = math.sqrt(inner * inner - dy * dy)
                self._blend_span(y, cx - half, cx - hole, color)
                self._blend_span(y, cx + hole, cx + half, color)
            else:
                self._blend_span(y, cx - half, cx + half, color)

    def ellipse(self, cx, cy, rx, ry, color):
        for y in range(int(cy - ry), int(cy + ry) + 1):
            dy = (y + 0.5 - cy) / ry
            if abs(dy) > 1:
                continue
            half = rx * math.sqrt(1 - dy * dy)
            self._blend_span(y, cx - half, cx + half, color)

    def polygon(self, points, color):
        ys = [p[1] for p in points]
        for y in range(int(min(ys)), int(max(ys)) + 1):
            yc = y + 0.5
            xs = []
            for (x0, y0), (x1, y1) in zip(points, points[1:] + points[:1]):
                if (y0 <= yc < y1) or (y1 <= yc < y0):
                    xs.append(x0 + (yc - y0) * (x1 - x0) / (y1 - y0))
            xs.sort()
            for a, b in zip(xs[0::2], xs[1::2]):
                self._blend_span(y, a, b, color)

    def round_rect(self, x, y, w, h, radius, color):
        for yy in range(int(y), int(y + h)):
            dy = 0.0
            if yy < y + radius:
                dy = y + radius - yy - 0.5
            elif yy >= y + h - radius:
                dy = yy + 0.5 - (y + h - radius)
            inset = radius - math.sqrt(max(0.0, radius * radius - dy * dy)) if dy > 0 else 0
            self._blend_span(yy, x + inset, x + w - inset, color)

    def save(self, path):
        os.makedirs(os.path.dirname(path), exist_ok=True)
        raw = b"".join(b"\x00" + bytes(self.px[y * self.w * 4:(y + 1) * self.w * 4]) for y in range(self.h))

        def chunk(kind, data):
            return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

        png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", self.w, self.h, 8, 6, 0, 0, 0))
        png += chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")
        with open(path, "wb") as f:
            f.write(png)


def mix(a, b, t):
    return tuple(int(a[i] + (b[i] - a[i]) * t) for i in range(3)) + (255,)


# Times of day, one per chapter: sky top, sky horizon, building colour, window light, sun.
THEMES = [
    dict(top=(70, 130, 200), horizon=(190, 215, 235), building=(70, 80, 96), window=(170, 200, 225), sun=(255, 245, 210), lights=0.15),
    dict(top=(60, 50, 110), horizon=(245, 150, 80), building=(45, 38, 58), window=(255, 200, 120), sun=(255, 190, 90), lights=0.45),
    dict(top=(8, 12, 32), horizon=(30, 40, 80), building=(16, 18, 30), window=(255, 215, 130), sun=(230, 235, 255), lights=0.6),
    dict(top=(40, 70, 120), horizon=(250, 200, 170), building=(60, 60, 80), window=(240, 220, 190), sun=(255, 230, 200), lights=0.3),
]


def skyline(pic, rng, theme, horizon_y, layers=3):
    """A city of blocks with lit windows, far rows paler than near ones."""
    pic.vgradient(theme["top"], theme["horizon"], 0, horizon_y)
    pic.vgradient(mix(theme["building"], (0, 0, 0), 0.3)[:3], mix(theme["building"], (0, 0, 0), 0.6)[:3], horizon_y, pic.h)
    sun_x = rng.uniform(0.15, 0.85) * pic.w
    pic.circle(sun_x, horizon_y * rng.uniform(0.3, 0.7), pic.h * 0.06, theme["sun"] + (255,))
    pic.circle(sun_x, horizon_y * 0.5, pic.h * 0.12, theme["sun"] + (40,))
    for layer in range(layers):
        depth = (layer + 1) / layers
        base = horizon_y + int(pic.h * 0.08 * layer)
        color = mix(theme["horizon"], theme["building"], 0.45 + 0.55 * depth)
        x = -rng.randint(0, 40)
        while x < pic.w:
            bw = rng.randint(int(pic.w * 0.05), int(pic.w * 0.12))
            bh = rng.randint(int(pic.h * 0.12), int(pic.h * (0.3 + 0.25 * (1 - depth))))
            top = base - bh
            pic.rect(x, top, bw, pic.h - top, color)
            if rng.random() < 0.3:  # a rooftop box or antenna
                pic.rect(x + bw * 0.3, top - pic.h * 0.03, bw * 0.25, pic.h * 0.03, color)
            win = max(3, int(pic.w * 0.008))
            lit = theme["window"] + (int(120 + 120 * depth),)
            for wy in range(int(top + win * 2), int(pic.h - win), win * 3):
                for wx in range(int(x + win), int(x + bw - win), win * 2 + 2):
                    if rng.random() < theme["lights"] + 0.25 * depth:
                        pic.rect(wx, wy, win, win * 1.5, lit)
            x += bw + rng.randint(0, int(pic.w * 0.015))


def scope(pic, cx, cy, radius, color=(20, 20, 20, 255)):
    """A sight picture: dark outside the scope, a ring and the cross hairs."""
    for y in range(pic.h):
        dy = y + 0.5 - cy
        if abs(dy) >= radius:
            pic._blend_span(y, 0, pic.w, (0, 0, 0, 170))
            continue
        half = math.sqrt(radius * radius - dy * dy)
        pic._blend_span(y, 0, cx - half, (0, 0, 0, 170))
        pic._blend_span(y, cx + half, pic.w, (0, 0, 0, 170))
    pic.circle(cx, cy, radius, color, inner=radius - 4)
    pic.rect(cx - radius, cy - 1, radius * 2, 2, color)
    pic.rect(cx - 1, cy - radius, 2, radius * 2, color)
    pic.circle(cx, cy, radius * 0.08, (200, 30, 30, 255), inner=radius * 0.08 - 2)


def chapter_picture(index):
    rng = random.Random(1000 + index)
    pic = Picture(720, 405)
    skyline(pic, rng, THEMES[index], int(405 * 0.62))
    # A rooftop ledge in the foreground: the player's vantage point.
    pic.polygon([(0, 405), (0, 330), (260, 300), (300, 405)], (25, 25, 30, 255))
    pic.rect(0, 296, 280, 10, (60, 60, 66, 255))
    return pic


def level_picture(number):
    chapter = (number - 1) // 5
    rng = random.Random(number * 7919)
    pic = Picture(640, 360)
    skyline(pic, rng, THEMES[chapter], int(360 * rng.uniform(0.5, 0.7)), layers=2 + number % 3)
    # The street below, with targets on it: small figures, more in later levels.
    pic.rect(0, 306, 640, 54, (48, 48, 54, 255))
    pic.rect(0, 300, 640, 6, (110, 110, 115, 255))
    for x in range(20, 640, 80):
        pic.rect(x, 334, 40, 3, (200, 190, 120, 255))
    for _ in range(2 + number // 3):
        fx, fy = rng.uniform(60, 580), rng.uniform(318, 350)
        pic.circle(fx, fy - 14, 5, (30, 20, 20, 255))
        pic.rect(fx - 5, fy - 9, 10, 18, (120, 30, 30, 255) if rng.random() < 0.6 else (40, 60, 110, 255))
    scope(pic, rng.uniform(240, 400), rng.uniform(150, 210), 120)
    return pic


def background():
    rng = random.Random(42)
    pic = Picture(960, 540)
    skyline(pic, rng, THEMES[1], 330, layers=3)
    pic.rect(0, 0, 960, 540, (10, 14, 30, 110))  # darkened so the menu reads over it
    return pic


def logo():
    pic = Picture(256, 256, (0, 0, 0, 0))
    pic.circle(128, 128, 110, (242, 163, 58, 255), inner=96)
    pic.circle(128, 128, 52, (242, 163, 58, 255), inner=44)
    for (x, y, w, h) in [(122, 6, 12, 80), (122, 170, 12, 80), (6, 122, 80, 12), (170, 122, 80, 12)]:
        pic.rect(x, y, w, h, (242, 163, 58, 255))
    pic.circle(128, 128, 8, (220, 40, 40, 255))
    return pic


def mode_picture(kind):
    rng = random.Random(7 if kind == "sniper" else 13)
    pic = Picture(480, 300)
    if kind == "sniper":
        skyline(pic, rng, THEMES[0], 190)
        scope(pic, 240, 150, 110)
    else:
        theme = dict(THEMES[2], window=(120, 255, 120), sun=(180, 255, 180))
        skyline(pic, rng, theme, 170)
        pic.rect(0, 0, 480, 300, (20, 60, 20, 90))
        for i in range(6):  # shambling figures
            x = 40 + i * 75 + rng.uniform(-10, 10)
            y = 250 + rng.uniform(-15, 15)
            pic.circle(x, y - 34, 11, (70, 110, 60, 255))
            pic.polygon([(x - 12, y - 22), (x + 12, y - 22), (x + 16, y + 30), (x - 16, y + 30)], (50, 70, 45, 255))
            pic.rect(x + 8, y - 18, 26, 7, (70, 110, 60, 255))
    return pic


def coin():
    pic = Picture(128, 128, (0, 0, 0, 0))
    pic.circle(64, 64, 60, (180, 120, 20, 255))
    pic.circle(64, 64, 52, (250, 200, 60, 255))
    pic.circle(64, 64, 38, (230, 170, 40, 255), inner=32)
    pic.rect(58, 40, 12, 48, (230, 170, 40, 255))
    return pic


def cash():
    pic = Picture(128, 128, (0, 0, 0, 0))
    pic.round_rect(6, 30, 116, 68, 10, (40, 120, 60, 255))
    pic.round_rect(14, 38, 100, 52, 6, (90, 190, 110, 255))
    pic.circle(64, 64, 16, (40, 120, 60, 255))
    return pic


def lock():
    pic = Picture(128, 128, (0, 0, 0, 0))
    pic.circle(64, 52, 34, (200, 205, 215, 255), inner=22)
    pic.rect(20, 52, 88, 8, (0, 0, 0, 0))
    pic.round_rect(22, 56, 84, 66, 10, (235, 190, 70, 255))
    pic.circle(64, 84, 10, (60, 45, 20, 255))
    pic.rect(60, 86, 8, 22, (60, 45, 20, 255))
    return pic


def avatar(kind):
    pic = Picture(256, 256, (0, 0, 0, 0))
    background = (40, 90, 160, 255) if kind == "male" else (160, 60, 110, 255)
    pic.circle(128, 128, 126, background)
    skin, hair = (230, 190, 160, 255), ((60, 40, 25, 255) if kind == "male" else (120, 60, 30, 255))
    if kind == "female":
        pic.ellipse(128, 130, 70, 90, hair)  # long hair behind the face
    pic.polygon([(40, 256), (56, 196), (200, 196), (216, 256)], (30, 40, 50, 255))
    pic.rect(110, 160, 36, 40, skin)
    pic.ellipse(128, 112, 50, 60, skin)
    pic.ellipse(128, 66, 54, 28 if kind == "male" else 34, hair)
    pic.circle(108, 112, 6, (40, 40, 40, 255))
    pic.circle(148, 112, 6, (40, 40, 40, 255))
    pic.rect(112, 140, 32, 5, (170, 90, 80, 255))
    return pic


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else ROOT
    out = []

    def save(pic, rel):
        path = os.path.join(root, rel)
        pic.save(path)
        out.append(rel)

    for c in range(4):
        save(chapter_picture(c), "chapters/chapter%d.png" % (c + 1))
    # Level pictures are rendered from each level's vantage point by tools/sniper_mode; these
    # drawn ones only stand in where no rendered picture exists yet.
    for n in range(1, 21):
        rel = "levels/level%02d.png" % n
        if not os.path.exists(os.path.join(root, rel)):
            save(level_picture(n), rel)
    save(background(), "menu/background.png")
    save(logo(), "menu/logo.png")
    save(mode_picture("sniper"), "menu/mode_sniper.png")
    save(mode_picture("zombie"), "menu/mode_zombie.png")
    save(coin(), "icons/coin.png")
    save(cash(), "icons/cash.png")
    save(lock(), "icons/lock.png")
    save(avatar("male"), "avatars/male.png")
    save(avatar("female"), "avatars/female.png")
    print("wrote %d pictures under %s" % (len(out), root))


if __name__ == "__main__":
    main()
