"""The face's picture and where it lies on the head. The skin parts (head, hands) take a picture
that the skin colour tints: on the head, eye sockets, brows and at a distance eyes and mouth; on
the hands, its plain corner. Through a scope a head is a dozen pixels high, and the far level of
detail has no eyes of its own: there the picture keeps the eyes and brows as darker patches, which
mipmapping keeps as a darker band when even those are a pixel or less.

The picture wraps round the head: across (u) the angle from the front, the same to the left and
the right (0 in front, 1 at the back), so there is no seam; down (v) the height. A vertex in the
middle of the face keeps the middle column on the middle (the head has a multiple of four sides)."""
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from png_file import png, smooth  # noqa: E402

SIZE = 128
BOTTOM, TOP = 1.50, 1.80  # heights the picture spans
PLAIN = (0.98, 0.02)      # a plain texel, low at the back of the neck


def texture_of(far):
    return "characters/%s.png" % ("face_far" if far else "face")


def uv_on_head(p, centre_z):
    x, y, z = p
    u = abs(math.atan2(x, z - centre_z)) / math.pi
    v = (y - BOTTOM) / (TOP - BOTTOM)
    return (round(u, 4), round(min(1.0, max(0.0, v)), 4))


def wrap_head(mesh, centre_z):
    mesh.uv = [uv_on_head(p, centre_z) for p in mesh.vertices]
    return mesh


def plain(mesh):
    mesh.uv = [PLAIN] * len(mesh.vertices)
    return mesh


def _spot(u, v, cu, cv, ru, rv, soft=0.35):
    """1 inside an ellipse about (cu, cv), fading to 0 over `soft` of its radii outside it."""
    d = math.hypot((u - cu) / ru, (v - cv) / rv)
    return 1 - smooth(1.0, 1.0 + soft, d)


def _place(y, angle):
    """Texture coordinates of a point on the face given by its height and its angle from the front."""
    return abs(angle) / math.pi, (y - BOTTOM) / (TOP - BOTTOM)


def picture(far, eye_y, eye_x, eye_z, brow_y, mouth_y, centre_z):
    """The face's picture as PNG bytes. Near, the head has eyes and a mouth of its own (they blink,
    scream and wince), so it only shades their sockets and the brows; far, it carries them all."""
    def angle(x, z):
        return math.atan2(x, z - centre_z)

    eu, ev = _place(eye_y, angle(eye_x, eye_z))
    bu, bv = _place(brow_y, angle(eye_x + 0.004, eye_z))
    mu, mv = _place(mouth_y, 0.0)
    per_v = 1 / (TOP - BOTTOM)  # texture height of a metre
    per_u = 1 / (math.pi * 0.1)  # about the width of a metre round the face

    def pixel(x, y):
        u, v = (x + 1) / 2, 1 - (y + 1) / 2  # rows run down the picture, v up the head
        shade = 1.0
        socket = _spot(u, v, eu, ev, 0.024 * per_u, 0.018 * per_v, 0.8)
        shade *= 1 - 0.22 * socket
        brow = _spot(u, v, bu, bv, 0.021 * per_u, (0.007 if not far else 0.009) * per_v)
        shade *= 1 - (0.45 if not far else 0.65) * brow
        red = green = blue = shade
        if far:
            eye = _spot(u, v, eu, ev, 0.017 * per_u, 0.011 * per_v, 0.25)
            red, green, blue = (c * (1 - 0.85 * eye) for c in (red, green, blue))
            lips = _spot(u, v, mu, mv, 0.024 * per_u, 0.007 * per_v, 0.3)
            red, green, blue = red * (1 - 0.35 * lips), green * (1 - 0.6 * lips), blue * (1 - 0.6 * lips)
        return (red, green, blue, 1.0)

    return png(SIZE, SIZE, pixel)
