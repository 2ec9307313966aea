"""Pictures drawn by a function of the position, written as PNG with nothing but zlib, so that the
same generator run writes the same bytes."""
import struct
import zlib


def png(w, h, pixel):
    """`pixel(u, v)` with u, v in -1..1 (left to right, top to bottom, at the pixels' centres)
    gives (r, g, b, a) in 0..1."""
    rows = []
    for y in range(h):
        row = bytearray(b"\x00")
        for x in range(w):
            u = (x + 0.5) / w * 2 - 1
            v = (y + 0.5) / h * 2 - 1
            row += bytes(max(0, min(255, int(round(c * 255)))) for c in pixel(u, v))
        rows.append(bytes(row))

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, 6, 0, 0, 0)) +
            chunk(b"IDAT", zlib.compress(b"".join(rows), 9)) + chunk(b"IEND", b""))


def smooth(edge0, edge1, x):
    t = max(0.0, min(1.0, (x - edge0) / (edge1 - edge0)))
    return t * t * (3 - 2 * t)
