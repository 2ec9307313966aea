"""Skinned meshes for the characters, built from surfaces of revolution about the vertical
(every part of the skeleton hangs straight down at rest) and written as the game's .mesh.json.

Triangles wind clockwise seen from outside, like the engine's built-in meshes; vertices are in
the character's space at rest (the bind pose), each with up to four weighted bones."""
import math

from rig import BONES, Pose, qconj, qmatrix, qrot, sub

BONE_INDEX = {name: i for i, (name, _p, _pos, _rot) in enumerate(BONES)}


class Mesh:
    def __init__(self):
        self.vertices, self.uv, self.weights, self.triangles = [], [], [], []
        self.shapes = {}  # name -> {vertex index: delta}

    def vertex(self, p, w, uv=(0.0, 0.0)):
        self.vertices.append(tuple(p))
        self.uv.append(uv)
        self.weights.append(w)
        return len(self.vertices) - 1

    def add(self, other):
        base = len(self.vertices)
        self.vertices += other.vertices
        self.uv += other.uv
        self.weights += other.weights
        self.triangles += [i + base for i in other.triangles]
        for name, deltas in other.shapes.items():
            mine = self.shapes.setdefault(name, {})
            for i, d in deltas.items():
                mine[i + base] = d
        return self

    def shape(self, name, fn):
        """A blend shape: fn(position) -> delta (or None) for each vertex."""
        deltas = self.shapes.setdefault(name, {})
        for i, p in enumerate(self.vertices):
            d = fn(p)
            if d is not None and any(abs(c) > 1e-6 for c in d):
                deltas[i] = d
        return self


def _quads(mesh, rows, segments):
    """Quads between consecutive rows of vertex indices (a row of one index is a pole)."""
    for a, b in zip(rows, rows[1:]):
        for j in range(segments):
            tl, tr = a[j % len(a)], a[(j + 1) % len(a)]
            bl, br = b[j % len(b)], b[(j + 1) % len(b)]
            if bl != tl and bl != tr and tl != tr:
                mesh.triangles += [bl, tl, tr]
            if bl != tr and bl != br and tr != br:
                mesh.triangles += [bl, tr, br]


def lathe(rings, segments, weights, top_pole=None, bottom_pole=None):
    """A tube of elliptical rings from top to bottom: ring = (y, cx, cz, rx, rz). `weights(p)`
    gives a vertex's bones; a pole (x, y, z) closes an end."""
    m = Mesh()
    rows = []
    if top_pole:
        rows.append([m.vertex(top_pole, weights(top_pole), (0.5, 1.0))])
    for i, (y, cx, cz, rx, rz) in enumerate(rings):
        row = []
        for j in range(segments):
            phi = 2 * math.pi * j / segments
            p = (cx + rx * math.cos(phi), y, cz + rz * math.sin(phi))
            row.append(m.vertex(p, weights(p), (j / segments, 1 - i / max(1, len(rings) - 1))))
        rows.append(row)
    if bottom_pole:
        rows.append([m.vertex(bottom_pole, weights(bottom_pole), (0.5, 0.0))])
    _quads(m, rows, segments)
    return m


def ellipsoid(centre, radii, segments, rings, weights, top=0.0, bottom=1.0):
    """An ellipsoid, or the band of it between latitudes top..bottom (0 = top pole, 1 = bottom
    pole); a band that reaches a pole is closed there."""
    cx, cy, cz = centre
    rx, ry, rz = radii
    lat = [top + (bottom - top) * k / rings for k in range(rings + 1)]
    body = [t for t in lat if 1e-6 < t < 1 - 1e-6]
    ring_list = [(cy + ry * math.cos(math.pi * t), cx, cz, rx * math.sin(math.pi * t), rz * math.sin(math.pi * t))
                 for t in body]
    return lathe(ring_list, segments, weights,
                 top_pole=(cx, cy + ry, cz) if top <= 1e-6 else None,
                 bottom_pole=(cx, cy - ry, cz) if bottom >= 1 - 1e-6 else None)


# ---- weights --------------------------------------------------------------------------------

def one(bone):
    return lambda p: {bone: 1.0}


def chain(bones, joints, blend=0.05, axis=1):
    """Weights along a vertical chain: bones from top to bottom, joints[k] the height (or the
    coordinate on `axis`) between bones[k] and bones[k + 1]; vertices near a joint share it."""
    def w(p):
        y = p[axis]
        out = {}
        for k, j in enumerate(joints):
            if abs(y - j) < blend:
                t = 0.5 + 0.5 * (j - y) / blend  # 1 at j - blend: all the lower bone
                out = {bones[k]: 1 - t, bones[k + 1]: t}
                return {b: v for b, v in out.items() if v > 1e-4}
        for k, j in enumerate(joints):
            if y > j:
                return {bones[k]: 1.0}
        return {bones[-1]: 1.0}
    return w


def mix(a, b, t):
    """Weights blended: (1 - t) of a and t of b."""
    out = {}
    for bone, v in a.items():
        out[bone] = out.get(bone, 0) + v * (1 - t)
    for bone, v in b.items():
        out[bone] = out.get(bone, 0) + v * t
    return {k: v for k, v in out.items() if v > 1e-4}


# ---- writing --------------------------------------------------------------------------------

def _r(v, n=4):
    r = round(v, n)
    return 0 if r == 0 else (int(r) if r == int(r) else r)


def bind_poses():
    """Column-major inverse of each bone's rest matrix in the character's space."""
    out = []
    for name, (pos, rot) in sorted(Pose().world().items(), key=lambda kv: BONE_INDEX[kv[0]]):
        r = qmatrix(qconj(rot))  # inverse rotation
        t = qrot(qconj(rot), sub((0, 0, 0), pos))
        cols = [[r[0][c], r[1][c], r[2][c], 0.0] for c in range(3)] + [[t[0], t[1], t[2], 1.0]]
        out += [_r(x, 6) for col in cols for x in col]
    return out


def to_json(mesh):
    indices, weights = [], []
    for w in mesh.weights:
        top = sorted(w.items(), key=lambda kv: (-kv[1], BONE_INDEX[kv[0]]))[:4]
        total = sum(v for _b, v in top)
        top += [(BONES[0][0], 0.0)] * (4 - len(top))
        indices += [BONE_INDEX[b] for b, _v in top]
        weights += [_r(v / total, 3) for _b, v in top]
    shapes = []
    for name in sorted(mesh.shapes):
        deltas = mesh.shapes[name]
        flat = []
        for i in range(len(mesh.vertices)):
            flat += [_r(c) for c in deltas.get(i, (0, 0, 0))]
        shapes.append({"name": name, "frames": [{"weight": 100, "deltaVertices": flat}]})
    data = {"vertices": [_r(c) for p in mesh.vertices for c in p],
            "uv": [_r(c, 3) for t in mesh.uv for c in t],
            "boneIndices": indices, "boneWeights": weights,
            "subMeshes": [mesh.triangles], "bindPoses": bind_poses()}
    if shapes:
        data["blendShapes"] = shapes
    return data
