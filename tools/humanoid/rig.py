"""Quaternion maths, the humanoid skeleton and forward/inverse kinematics for authoring poses.

Conventions follow engine/core/Math.h: +X right, +Y up, +Z forward; Euler degrees apply Z, then
X, then Y (q = qy * qx * qz). Quaternions are (w, x, y, z).
"""
import math

# ---- vectors and quaternions ---------------------------------------------------------------

def add(a, b): return (a[0] + b[0], a[1] + b[1], a[2] + b[2])
def sub(a, b): return (a[0] - b[0], a[1] - b[1], a[2] - b[2])
def mul(a, s): return (a[0] * s, a[1] * s, a[2] * s)
def dot(a, b): return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]
def cross(a, b): return (a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0])
def length(a): return math.sqrt(dot(a, a))
def norm(a):
    l = length(a)
    return (0.0, 0.0, 0.0) if l < 1e-9 else mul(a, 1.0 / l)
def lerp(a, b, t): return add(a, mul(sub(b, a), t))

QI = (1.0, 0.0, 0.0, 0.0)

def qmul(a, b):
    aw, ax, ay, az = a
    bw, bx, by, bz = b
    return (aw * bw - ax * bx - ay * by - az * bz,
            aw * bx + ax * bw + ay * bz - az * by,
            aw * by - ax * bz + ay * bw + az * bx,
            aw * bz + ax * by - ay * bx + az * bw)

def qconj(q): return (q[0], -q[1], -q[2], -q[3])

def qnorm(q):
    l = math.sqrt(sum(c * c for c in q))
    return tuple(c / l for c in q)

def qaxis(deg, axis):
    a = norm(axis)
    h = math.radians(deg) * 0.5
    s = math.sin(h)
    return (math.cos(h), a[0] * s, a[1] * s, a[2] * s)

def qeuler(x, y, z):
    return qnorm(qmul(qmul(qaxis(y, (0, 1, 0)), qaxis(x, (1, 0, 0))), qaxis(z, (0, 0, 1))))

def qrot(q, v):
    p = qmul(qmul(q, (0.0, v[0], v[1], v[2])), qconj(q))
    return (p[1], p[2], p[3])

def qmatrix(q):
    """Row-major rotation matrix R[row][col]."""
    w, x, y, z = qnorm(q)
    return [[1 - 2 * (y * y + z * z), 2 * (x * y - w * z), 2 * (x * z + w * y)],
            [2 * (x * y + w * z), 1 - 2 * (x * x + z * z), 2 * (y * z - w * x)],
            [2 * (x * z - w * y), 2 * (y * z + w * x), 1 - 2 * (x * x + y * y)]]

def euler_of(q):
    """Euler degrees (x, y, z) of a rotation, the inverse of qeuler (as math::EulerAngles)."""
    m = qmatrix(q)
    sin_x = -m[1][2]
    if abs(sin_x) < 0.99999:
        x = math.asin(max(-1.0, min(1.0, sin_x)))
        y = math.atan2(m[0][2], m[2][2])
        z = math.atan2(m[1][0], m[1][1])
    else:
        x = math.copysign(math.pi / 2, sin_x)
        y = math.atan2(-m[2][0], m[0][0])
        z = 0.0
    return tuple(math.degrees(a) for a in (x, y, z))

def qfromto(a, b):
    a, b = norm(a), norm(b)
    d = dot(a, b)
    if d > 0.999999:
        return QI
    if d < -0.999999:
        axis = cross(a, (1, 0, 0))
        if length(axis) < 1e-6:
            axis = cross(a, (0, 1, 0))
        return qaxis(180, axis)
    c = cross(a, b)
    return qnorm((1 + d, c[0], c[1], c[2]))

def qlook(forward, up=(0, 1, 0)):
    f = norm(forward)
    r = cross(up, f)
    if length(r) < 1e-6:
        r = cross((0, 0, 1) if abs(f[1]) > 0.99 else (0, 1, 0), f)
    r = norm(r)
    u = cross(f, r)
    # Columns r, u, f -> quaternion.
    m = [[r[0], u[0], f[0]], [r[1], u[1], f[1]], [r[2], u[2], f[2]]]
    tr = m[0][0] + m[1][1] + m[2][2]
    if tr > 0:
        s = math.sqrt(tr + 1.0) * 2
        return qnorm((0.25 * s, (m[2][1] - m[1][2]) / s, (m[0][2] - m[2][0]) / s, (m[1][0] - m[0][1]) / s))
    if m[0][0] > m[1][1] and m[0][0] > m[2][2]:
        s = math.sqrt(1.0 + m[0][0] - m[1][1] - m[2][2]) * 2
        return qnorm(((m[2][1] - m[1][2]) / s, 0.25 * s, (m[0][1] + m[1][0]) / s, (m[0][2] + m[2][0]) / s))
    if m[1][1] > m[2][2]:
        s = math.sqrt(1.0 + m[1][1] - m[0][0] - m[2][2]) * 2
        return qnorm(((m[0][2] - m[2][0]) / s, (m[0][1] + m[1][0]) / s, 0.25 * s, (m[1][2] + m[2][1]) / s))
    s = math.sqrt(1.0 + m[2][2] - m[0][0] - m[1][1]) * 2
    return qnorm(((m[1][0] - m[0][1]) / s, (m[0][2] + m[2][0]) / s, (m[1][2] + m[2][1]) / s, 0.25 * s))

def qslerp(a, b, t):
    d = sum(x * y for x, y in zip(a, b))
    if d < 0:
        b = tuple(-c for c in b)
        d = -d
    if d > 0.9995:
        return qnorm(tuple(x + (y - x) * t for x, y in zip(a, b)))
    th = math.acos(d)
    s = math.sin(th)
    wa, wb = math.sin((1 - t) * th) / s, math.sin(t * th) / s
    return qnorm(tuple(wa * x + wb * y for x, y in zip(a, b)))

# ---- the skeleton --------------------------------------------------------------------------
# Each bone: parent, local position (metres), rest rotation. Spine bones keep the world axes;
# limbs hang with their local +Y pointing down the limb (towards the child), local +X to the
# character's right and local +Z backwards, so the ragdoll's capsules lie along +Y.
LIMB = qeuler(180, 0, 0)

BONES = [
    ("Hips", None, (0, 0.95, 0), QI),
    ("Spine", "Hips", (0, 0.10, 0), QI),
    ("Spine1", "Spine", (0, 0.12, 0), QI),
    ("Spine2", "Spine1", (0, 0.12, 0), QI),
    ("Neck", "Spine2", (0, 0.17, 0), QI),
    ("Head", "Neck", (0, 0.08, 0), QI),
    ("LeftShoulder", "Spine2", (-0.06, 0.12, 0), QI),
    ("LeftArm", "LeftShoulder", (-0.12, 0, 0), LIMB),
    ("LeftForeArm", "LeftArm", (0, 0.29, 0), QI),
    ("LeftHand", "LeftForeArm", (0, 0.26, 0), QI),
    ("RightShoulder", "Spine2", (0.06, 0.12, 0), QI),
    ("RightArm", "RightShoulder", (0.12, 0, 0), LIMB),
    ("RightForeArm", "RightArm", (0, 0.29, 0), QI),
    ("RightHand", "RightForeArm", (0, 0.26, 0), QI),
    ("LeftUpLeg", "Hips", (-0.10, -0.06, 0), LIMB),
    ("LeftLeg", "LeftUpLeg", (0, 0.41, 0), QI),
    ("LeftFoot", "LeftLeg", (0, 0.40, 0), QI),
    ("RightUpLeg", "Hips", (0.10, -0.06, 0), LIMB),
    ("RightLeg", "RightUpLeg", (0, 0.41, 0), QI),
    ("RightFoot", "RightLeg", (0, 0.40, 0), QI),
]
BONE = {b[0]: b for b in BONES}
CHILDREN = {}
for _name, _parent, _pos, _rot in BONES:
    CHILDREN.setdefault(_parent, []).append(_name)

def path_of(bone):
    """Path of a bone from the character's root ("Hips/Spine/...")."""
    parts = []
    while bone:
        parts.append(bone)
        bone = BONE[bone][1]
    return "/".join(reversed(parts))

def mirror_name(name):
    if name.startswith("Left"):
        return "Right" + name[4:]
    if name.startswith("Right"):
        return "Left" + name[5:]
    return name

# ---- poses ---------------------------------------------------------------------------------

class Pose:
    """Local rotations and positions of the bones; missing bones are at rest."""

    def __init__(self):
        self.rot = {name: rot for name, _p, _pos, rot in BONES}
        self.pos = {name: pos for name, _p, pos, _rot in BONES}

    def copy(self):
        p = Pose()
        p.rot = dict(self.rot)
        p.pos = dict(self.pos)
        return p

    def bend(self, bone, x=0.0, y=0.0, z=0.0):
        """Turns a bone from its rest rotation by Euler degrees in its rest frame."""
        self.rot[bone] = qmul(BONE[bone][3], qeuler(x, y, z))
        return self

    def shift_hips(self, dx=0.0, dy=0.0, dz=0.0):
        self.pos["Hips"] = add(BONE["Hips"][2], (dx, dy, dz))
        return self

    def world(self, root_pos=(0, 0, 0), root_rot=QI):
        """World (position, rotation) of every bone."""
        out = {}

        def walk(name, ppos, prot):
            pos = add(ppos, qrot(prot, self.pos[name]))
            rot = qmul(prot, self.rot[name])
            out[name] = (pos, rot)
            for c in CHILDREN.get(name, []):
                walk(c, pos, rot)

        walk("Hips", root_pos, root_rot)
        return out

    def set_world_rotation(self, bone, world_rot):
        parent = BONE[bone][1]
        prot = self.world()[parent][1] if parent else QI
        self.rot[bone] = qmul(qconj(prot), world_rot)

    def reach(self, upper, target, hint):
        """Two-bone IK: bends upper -> lower -> end so that the end reaches `target` (world),
        with the middle joint towards `hint` (world direction)."""
        lower = CHILDREN[upper][0]
        end = CHILDREN[lower][0]
        w = self.world()
        a, b, c = w[upper][0], w[lower][0], w[end][0]
        l1, l2 = length(sub(b, a)), length(sub(c, b))
        to_t = sub(target, a)
        d = max(abs(l1 - l2) + 1e-4, min(length(to_t), l1 + l2 - 1e-4))
        direction = norm(to_t)
        bend = sub(hint, mul(direction, dot(hint, direction)))
        bend = norm(bend)
        cos_a = max(-1.0, min(1.0, (l1 * l1 + d * d - l2 * l2) / (2 * l1 * d)))
        middle = add(a, mul(add(mul(direction, cos_a), mul(bend, math.sqrt(1 - cos_a * cos_a))), l1))
        self.set_world_rotation(upper, qmul(qfromto(sub(b, a), sub(middle, a)), w[upper][1]))
        w = self.world()
        b2, c2 = w[lower][0], w[end][0]
        self.set_world_rotation(lower, qmul(qfromto(sub(c2, b2), sub(add(a, mul(direction, d)), b2)), w[lower][1]))
        return self

    def mirrored(self):
        """The pose seen in a mirror across the character's middle (left and right swapped)."""
        p = Pose()
        for name in self.rot:
            other = mirror_name(name)
            # Mirroring across the YZ plane: rest-relative deviations keep x and negate y and z.
            dev = qmul(qconj(BONE[name][3]), self.rot[name])
            w, x, y, z = dev
            p.rot[other] = qmul(BONE[other][3], (w, x, -y, -z))
            px, py, pz = sub(self.pos[name], BONE[name][2])
            p.pos[other] = add(BONE[other][2], (-px, py, pz))
        return p

def blend(a, b, t):
    p = Pose()
    for name in a.rot:
        p.rot[name] = qslerp(a.rot[name], b.rot[name], t)
        p.pos[name] = lerp(a.pos[name], b.pos[name], t)
    return p
