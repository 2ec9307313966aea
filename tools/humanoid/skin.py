"""The skinned parts people are made of: head and face, hands, shirt, sleeves, trousers, belt,
shoes, hair, hats and the extras some roles wear, each one colour, in two levels of detail.
Every part is one mesh file shared by all roles; a role picks its parts and their colours.

The face has blend shapes: "Blink" (eyes shut), "Pain" (squint, brows down, mouth pulled) and
"Scream" (jaw dropped, mouth wide, brows up)."""
import math

import face as F
import meshes as M

SIDES = (("Left", -1), ("Right", 1))

# Detail per level: segments round the body and round the limbs, rings of an ellipsoid.
NEAR = dict(body=12, limb=8, head=16, head_rings=10, small=8, small_rings=5, tiny=6, tiny_rings=4)
FAR = dict(body=6, limb=4, head=8, head_rings=5, small=4, small_rings=3, tiny=4, tiny_rings=2)

SPINE = M.chain(["Head", "Neck", "Spine2", "Spine1", "Spine", "Hips"], [1.54, 1.46, 1.29, 1.17, 1.05], blend=0.04)

# ---- face -----------------------------------------------------------------------------------

SKULL_C, SKULL_R = (0.0, 1.652, 0.012), (0.097, 0.122, 0.112)
JAW_Y = 1.615  # below this, the front of the face drops with a scream
EYE_Y, EYE_Z, EYE_X = 1.668, 0.104, 0.038
MOUTH = (0.0, 1.598, 0.112)
BROW_Y = 1.694


def jaw_drop(p, amount=0.022):
    if p[1] < JAW_Y and p[2] > SKULL_C[2]:
        k = min(1.0, (JAW_Y - p[1]) / 0.06) * min(1.0, (p[2] - SKULL_C[2]) / 0.06)
        return (0.0, -amount * k, 0.0)
    return None


def head(d):
    neck = M.lathe([(1.57, 0, 0.0, 0.052, 0.05), (1.50, 0, 0.0, 0.054, 0.052), (1.43, 0, -0.005, 0.06, 0.055)],
                   d["limb"], SPINE)
    skull = M.ellipsoid(SKULL_C, SKULL_R, d["head"], d["head_rings"], M.one("Head"))
    # A narrower chin and a flatter back of the head.
    for i, (x, y, z) in enumerate(skull.vertices):
        if y < 1.62:
            skull.vertices[i] = (x * (0.8 + 0.2 * (y - SKULL_C[1] + SKULL_R[1]) / 0.09), y, z)
        if z < -0.05:
            skull.vertices[i] = (skull.vertices[i][0], y, -0.05 + (z + 0.05) * 0.85)
    m = M.Mesh().add(neck).add(skull)
    if d is NEAR:
        m.add(M.ellipsoid((0, 1.642, 0.118), (0.014, 0.026, 0.024), d["tiny"], d["tiny_rings"], M.one("Head")))
        for _side, s in SIDES:
            m.add(M.ellipsoid((0.098 * s, 1.655, 0.0), (0.014, 0.03, 0.02), d["tiny"], d["tiny_rings"], M.one("Head")))
    return F.wrap_head(m, SKULL_C[2]).shape("Scream", jaw_drop)


def face_picture(far):
    return F.picture(far, EYE_Y, EYE_X, EYE_Z, BROW_Y, MOUTH[1], SKULL_C[2])


def eyes(d):
    m = M.Mesh()
    for _side, s in SIDES:
        m.add(M.ellipsoid((EYE_X * s, EYE_Y, EYE_Z), (0.015, 0.011, 0.01), d["tiny"], d["tiny_rings"], M.one("Head")))

    def squeeze(k):
        return lambda p: (0.0, (EYE_Y - p[1]) * k, 0.0)
    m.shape("Blink", squeeze(0.9))
    m.shape("Pain", squeeze(0.6))
    return m.shape("Scream", lambda p: (0.0, (p[1] - EYE_Y) * 0.5, 0.004))


def mouth(d):
    m = M.ellipsoid(MOUTH, (0.024, 0.006, 0.008), d["small"], d["tiny_rings"], M.one("Head"))
    cx, cy, _cz = MOUTH
    m.shape("Scream", lambda p: (0.0, (p[1] - cy) * 4.0 - 0.012 + (0.0 if p[1] > cy else -0.01), 0.0))
    return m.shape("Pain", lambda p: ((p[0] - cx) * 0.35, (p[1] - cy) * 1.5 - 0.003 * (abs(p[0] - cx) / 0.024), 0.0))


def brows(d):
    m = M.Mesh()
    for _side, s in SIDES:
        m.add(M.ellipsoid((0.042 * s, BROW_Y, 0.1), (0.022, 0.005, 0.008), d["tiny"], d["tiny_rings"], M.one("Head")))
    # Pain pulls the inner ends down, a scream lifts them all.
    m.shape("Pain", lambda p: (0.0, -0.008 * max(0.0, 1 - abs(p[0]) / 0.05), 0.0))
    return m.shape("Scream", lambda p: (0.0, 0.01, 0.0))


# ---- body -----------------------------------------------------------------------------------

def hands(d):
    m = M.Mesh()
    for side, s in SIDES:
        m.add(M.ellipsoid((0.18 * s, 0.805, 0.005), (0.026, 0.058, 0.042), d["small"], d["small_rings"],
                          M.one(side + "Hand")))
    return F.plain(m)


def arm_weights(side):
    limb = M.chain([side + "Arm", side + "ForeArm", side + "Hand"], [1.12, 0.86], blend=0.05)

    def w(p):
        if p[1] > 1.39:
            return M.mix(limb(p), {side + "Shoulder": 1.0}, min(1.0, (p[1] - 1.39) / 0.06) * 0.5)
        return limb(p)
    return w


def torso(d, grow=0.0, top=1.47, bottom=0.93):
    rings = [(1.47, 0, -0.005, 0.09, 0.07), (1.45, 0, 0.0, 0.17, 0.105), (1.41, 0, 0.0, 0.2, 0.118),
             (1.33, 0, 0.005, 0.198, 0.123), (1.22, 0, 0.005, 0.18, 0.113), (1.11, 0, 0.0, 0.162, 0.103),
             (1.0, 0, 0.0, 0.165, 0.105), (0.93, 0, 0.0, 0.17, 0.11)]
    rings = [(y, cx, cz, rx + grow, rz + grow) for y, cx, cz, rx, rz in rings if bottom - 1e-6 <= y <= top + 1e-6]
    if d is FAR:
        rings = rings[::2] + ([rings[-1]] if len(rings) % 2 == 0 else [])
    return M.lathe(rings, d["body"], SPINE, top_pole=(0, rings[0][0] + 0.01, 0), bottom_pole=(0, rings[-1][0] - 0.01, 0))


def arm_tubes(d, rings, top, bottom):
    """Both arms' tubes over the rings (height, radius x, radius z), closed at top and bottom."""
    m = M.Mesh()
    for side, s in SIDES:
        x = 0.18 * s
        m.add(M.lathe([(y, x, 0, rx, rz) for y, rx, rz in rings], d["limb"], arm_weights(side),
                      top_pole=(x, top, 0), bottom_pole=(x, bottom, 0)))
    return m


def shirt(d):
    upper = [(1.44, 0.05, 0.05), (1.38, 0.058, 0.058), (1.26, 0.052, 0.052), (1.12, 0.047, 0.047)]
    return M.Mesh().add(torso(d)).add(arm_tubes(d, upper, 1.47, 1.09))


def sleeves(d):
    fore = [(1.13, 0.046, 0.046), (1.0, 0.043, 0.045), (0.9, 0.034, 0.036), (0.865, 0.031, 0.033)]
    return F.plain(arm_tubes(d, fore, 1.16, 0.85))  # bare forearms are skin


def leg_weights(side):
    limb = M.chain([side + "UpLeg", side + "Leg", side + "Foot"], [0.48, 0.08], blend=0.05)

    def w(p):
        if p[1] > 0.86:
            return M.mix(limb(p), {"Hips": 1.0}, min(1.0, (p[1] - 0.86) / 0.08))
        return limb(p)
    return w


def pelvis_weights(p):
    side = "Left" if p[0] < 0 else "Right"
    if p[1] > 0.92:
        return SPINE(p)
    t = min(1.0, (0.92 - p[1]) / 0.08) * min(1.0, abs(p[0]) / 0.08)
    return M.mix({"Hips": 1.0}, {side + "UpLeg": 1.0}, t * 0.6)


def trousers(d):
    pelvis = [(1.03, 0, 0, 0.163, 0.104), (0.96, 0, 0, 0.176, 0.115), (0.88, 0, 0, 0.17, 0.108)]
    if d is FAR:
        pelvis = [pelvis[0], pelvis[2]]
    m = M.Mesh().add(M.lathe(pelvis, d["body"], pelvis_weights, top_pole=(0, 1.04, 0), bottom_pole=(0, 0.83, 0)))
    for side, s in SIDES:
        x = 0.097 * s
        rings = [(0.9, x, 0, 0.085, 0.085), (0.8, x, 0.005, 0.08, 0.082), (0.66, x, 0.005, 0.07, 0.072),
                 (0.54, x, 0, 0.058, 0.06), (0.47, x, 0, 0.056, 0.058), (0.36, x, -0.008, 0.053, 0.056),
                 (0.22, x, -0.004, 0.045, 0.047), (0.075, x, 0.01, 0.044, 0.046)]
        if d is FAR:
            rings = [rings[0], rings[2], rings[4], rings[6], rings[7]]
        m.add(M.lathe(rings, d["limb"], leg_weights(side), bottom_pole=(x, 0.06, 0.01)))
    return m


def belt(d):
    return M.lathe([(1.02, 0, 0, 0.168, 0.109), (0.975, 0, 0, 0.174, 0.114)], d["body"], SPINE)


def shoes(d):
    m = M.Mesh()
    for side, s in SIDES:
        shoe = M.ellipsoid((0.1 * s, 0.046, 0.05), (0.052, 0.05, 0.125), d["small"], d["small_rings"],
                           M.one(side + "Foot"))
        # A flat sole.
        shoe.vertices = [(x, max(y, 0.003), z) for x, y, z in shoe.vertices]
        m.add(shoe)
    return m


# ---- hair, hats and extras ------------------------------------------------------------------

def cap_of_head(centre, radii, d, bottom=0.55):
    return M.ellipsoid(centre, radii, d["head"], max(2, d["head_rings"] // 2), M.one("Head"), 0.0, bottom)


def hair(d):
    # Far off the cap has only two rings, whose flat faces would let the crown of the head show
    # through: it sits a little higher there.
    m = cap_of_head((0, 1.664 if d is NEAR else 1.672, -0.006), (0.106, 0.124, 0.126), d, 0.56)
    # A hairline: over the forehead the hair stops high, at the back it comes down to the neck.
    m.vertices = [(x, max(y, 1.712) if z > 0.04 else y, z) for x, y, z in m.vertices]
    return m


def beanie(d):
    return cap_of_head((0, 1.684, -0.004), (0.115, 0.116, 0.13), d, 0.55)


def cap(d):
    m = cap_of_head((0, 1.69, -0.004), (0.108, 0.095, 0.118), d, 0.5)
    return m.add(M.ellipsoid((0, 1.695, 0.125), (0.085, 0.008, 0.065), d["small"], 2, M.one("Head")))


def boonie(d):
    m = M.ellipsoid((0, 1.71, 0.0), (0.17, 0.01, 0.17), d["head"], 2, M.one("Head"))
    return m.add(cap_of_head((0, 1.705, -0.004), (0.11, 0.075, 0.118), d, 0.5))


def mask(d):
    m = M.ellipsoid((0, 1.648, 0.01), (0.106, 0.128, 0.118), d["head"], d["head_rings"], M.one("Head"))
    return m.shape("Scream", jaw_drop)


def mask_eyes(d):
    return F.plain(M.ellipsoid((0, EYE_Y, 0.117), (0.055, 0.017, 0.014), d["small"], 2, M.one("Head")))


def vest(d):
    return torso(d, grow=0.018, top=1.45, bottom=1.0)


def pouches(d):
    m = M.Mesh()
    for _side, s in SIDES:
        m.add(M.ellipsoid((0.08 * s, 1.17, 0.125), (0.04, 0.05, 0.025), d["tiny"], d["tiny_rings"], M.one("Spine1")))
    return m


def ghillie_back(d):
    return M.ellipsoid((0, 1.33, -0.11), (0.22, 0.15, 0.06), d["small"], d["small_rings"], SPINE)


def ghillie_hood(d):
    return cap_of_head((0, 1.67, -0.03), (0.125, 0.11, 0.13), d, 0.6)


def blindfold(d):
    return M.lathe([(1.686, 0, 0.012, 0.104, 0.114), (1.652, 0, 0.012, 0.106, 0.116)], d["head"], M.one("Head"))


def santa_belly(d):
    return M.ellipsoid((0, 1.16, 0.05), (0.19, 0.17, 0.155), d["body"], d["small_rings"], SPINE)


def santa_trim(d):
    return M.lathe([(1.0, 0, 0.02, 0.18, 0.14), (0.95, 0, 0.02, 0.182, 0.142)], d["body"], SPINE)


def santa_beard(d):
    m = M.ellipsoid((0, 1.585, 0.078), (0.085, 0.075, 0.055), d["small"], d["small_rings"], M.one("Head"))
    return m.add(M.ellipsoid((0, 1.61, 0.118), (0.045, 0.012, 0.01), d["tiny"], 2, M.one("Head")))


def santa_hat(d):
    rings = [(1.82, -0.004, -0.07, 0.03, 0.03), (1.77, 0, -0.04, 0.07, 0.075), (1.72, 0, -0.01, 0.11, 0.12)]
    return M.lathe(rings, d["head"], M.one("Head"), top_pole=(0.02, 1.84, -0.1))


def santa_hat_trim(d):
    m = M.lathe([(1.725, 0, -0.008, 0.117, 0.127), (1.695, 0, -0.008, 0.119, 0.129)], d["head"], M.one("Head"))
    return m.add(M.ellipsoid((0.02, 1.85, -0.11), (0.03, 0.03, 0.03), d["tiny"], d["tiny_rings"], M.one("Head")))


def wounds(d):
    m = M.ellipsoid((0.07, 1.36, 0.122), (0.045, 0.035, 0.008), d["tiny"], 2, M.one("Spine2"))
    m.add(M.ellipsoid((-0.18, 1.0, 0.044), (0.025, 0.04, 0.006), d["tiny"], 2, M.one("LeftForeArm")))
    return m.add(M.ellipsoid((0.05, 1.615, 0.105), (0.02, 0.025, 0.006), d["tiny"], 2, M.one("Head")))


# name: (builder, colour key, drawn far away too)
PARTS = {
    "Face": (head, "skin", True), "Eyes": (eyes, "eyes", False), "Mouth": (mouth, "mouth", False),
    "Brows": (brows, "hair", False), "Hands": (hands, "hands", True), "Shirt": (shirt, "shirt", True),
    "Sleeves": (sleeves, "sleeve", True), "Trousers": (trousers, "trousers", True), "Belt": (belt, "belt", False),
    "Shoes": (shoes, "shoes", True), "Hair": (hair, "hair", True), "Beanie": (beanie, "hat", True),
    "Cap": (cap, "hat", True), "Boonie": (boonie, "hat", True), "Mask": (mask, "mask", True),
    "MaskEyes": (mask_eyes, "skin", True), "Vest": (vest, "vest", True), "Pouches": (pouches, "belt", False),
    "GhillieBack": (ghillie_back, "vest", True), "GhillieHood": (ghillie_hood, "vest", True),
    "Blindfold": (blindfold, "band", True), "SantaBelly": (santa_belly, "shirt", True),
    "SantaTrim": (santa_trim, "trim", True), "SantaBeard": (santa_beard, "trim", True),
    "SantaHat": (santa_hat, "hat", True), "SantaHatTrim": (santa_hat_trim, "trim", True),
    "Wounds": (wounds, "blood", False),
}
BODY = ["Face", "Eyes", "Mouth", "Brows", "Hands", "Shirt", "Sleeves", "Trousers", "Belt", "Shoes"]


# The parts laid out on the face's picture: the head across it, the others (which may be bare
# skin) on its plain corner.
PICTURED = ("Face", "Hands", "Sleeves", "MaskEyes")


def face_texture(far):
    return F.texture_of(far)


def file_of(part, far):
    return "characters/%s%s.mesh.json" % (part, "_Far" if far else "")


def all_meshes():
    """Every part's mesh file: {relative path: data}."""
    out = {}
    for name, (build, _colour, far_too) in PARTS.items():
        out[file_of(name, False)] = M.to_json(build(NEAR))
        if far_too:
            out[file_of(name, True)] = M.to_json(build(FAR))
    return out


def parts_of(extras, far):
    """The parts a role wears at one level of detail."""
    return [p for p in BODY + list(extras) if not far or PARTS[p][2]]
