"""The character templates: skeleton, body pieces, ragdoll parts, hit boxes, weapons and the
animation components, one file per role."""
import looks
import poses as P
import weapons as W
from rig import *

HELD_WEAPON_LAYER = 2

# The ragdoll parts of the main bones, as the rig tools build them (sizes in the bone's frame).
COLLIDERS = {
    "Hips": ("BoxCollider", {"size": [0.4454003, 0.1718208, 0.274695], "center": [0.0000128299, 0.02459775, -0.004841924]}),
    "Head": ("SphereCollider", {"radius": 0.1165681, "center": [0, 0.13, 0.05]}),
    "LeftArm": ("CapsuleCollider", {"height": 0.36, "radius": 0.06996747, "center": [0, 0.1399349, 0], "direction": 1}),
    "RightArm": ("CapsuleCollider", {"height": 0.36, "radius": 0.06996747, "center": [0, 0.1399349, 0], "direction": 1}),
    "LeftForeArm": ("CapsuleCollider", {"height": 0.3, "radius": 0.06996747, "center": [0, 0.2, 0], "direction": 1}),
    "RightForeArm": ("CapsuleCollider", {"height": 0.3, "radius": 0.06996747, "center": [0, 0.2, 0], "direction": 1}),
    "Spine": ("BoxCollider", {"size": [0.4454003, 0.3779699, 0.274695], "center": [0, 0.188985, 0]}),
    "LeftUpLeg": ("CapsuleCollider", {"height": 0.4143554, "radius": 0.08324173, "center": [0.002620019, 0.2071761, 0], "direction": 1}),
    "RightUpLeg": ("CapsuleCollider", {"height": 0.4143554, "radius": 0.08324173, "center": [0.002620019, 0.2071761, 0], "direction": 1}),
    "LeftLeg": ("CapsuleCollider", {"height": 0.5019006, "radius": 0.06121343, "center": [0.02251899, 0.2509508, 0], "direction": 1}),
    "RightLeg": ("CapsuleCollider", {"height": 0.5019006, "radius": 0.06121343, "center": [-0.02251899, 0.2509508, 0], "direction": 1}),
}

# Joints: bone -> (connected bone, low twist, high twist, swing 1, swing 2). The twist turns
# about the bone's -X axis: the bend of a knee, an elbow, a hip or the back.
JOINTS = {
    "Spine": ("Hips", -30, 20, 15, 15),
    "Head": ("Spine", -40, 40, 30, 20),
    "LeftArm": ("Spine", -70, 70, 60, 40),
    "RightArm": ("Spine", -70, 70, 60, 40),
    "LeftForeArm": ("LeftArm", 0, 130, 10, 5),
    "RightForeArm": ("RightArm", 0, 130, 10, 5),
    "LeftUpLeg": ("Hips", -30, 90, 30, 20),
    "RightUpLeg": ("Hips", -30, 90, 30, 20),
    "LeftLeg": ("LeftUpLeg", -130, 0, 10, 5),
    "RightLeg": ("RightUpLeg", -130, 0, 10, 5),
}

BODY_MASS = 3.125

def rnd(v, n=5):
    if isinstance(v, (list, tuple)):
        return [rnd(x, n) for x in v]
    r = round(v, n)
    return 0.0 if r == 0 else r

def quat_field(q):
    w, x, y, z = q
    return rnd([x, y, z, w], 6)

def mesh_scale(mesh, size):
    if mesh in ("Capsule", "Cylinder"):
        return [size[0], size[1] * 0.5, size[2]]
    return list(size)

def visual(name, mesh, centre, size, colour, shadows=True, layer=None):
    fields = {"mesh": mesh, "color": rnd(list(colour), 3)}
    if not shadows:
        fields["castShadows"] = False
    obj = {"name": name}
    if layer is not None:
        obj["layer"] = layer
    obj.update({"position": rnd(list(centre)), "scale": rnd(mesh_scale(mesh, size)),
                "components": [{"type": "MeshRenderer", "fields": fields}]})
    return obj

def weapon_object(role, name, parts, mount, muzzle, body_mass, foregrip=None, active=True, wrap_body=True):
    """A held weapon: placed in the right hand at `mount`, with a rigid body so it can be dropped."""
    L = HELD_WEAPON_LAYER
    meshes = [visual(n, m, c, s, looks.colour(role, k), layer=L) for n, m, c, s, k in parts]
    lo = [min(c[i] - s[i] / 2 for _n, _m, c, s, _k in parts) for i in range(3)]
    hi = [max(c[i] + s[i] / 2 for _n, _m, c, s, _k in parts) for i in range(3)]
    collider = {"type": "BoxCollider", "fields": {"size": rnd([h - l for l, h in zip(lo, hi)]),
                                                   "center": rnd([(h + l) / 2 for l, h in zip(lo, hi)])}}
    body = {"type": "Rigidbody", "fields": {"mass": body_mass, "isKinematic": True}}
    flash = {"name": "MuzzleFlash", "active": False, "layer": L,
             "children": [visual("Flash_Core", "Sphere", (0, 0, 0.05), (0.07, 0.07, 0.14), (1.0, 0.85, 0.35), False, L),
                          visual("Flash_Star", "Box", (0, 0, 0.03), (0.16, 0.02, 0.02), (1.0, 0.7, 0.2), False, L)]}
    points = [{"name": "Muzzle", "layer": L, "position": rnd(list(muzzle)), "children": [flash]}]
    if foregrip:
        points.append({"name": "Foregrip", "layer": L, "position": rnd(list(foregrip))})
    inner = meshes + points
    pos, rot = mount
    if wrap_body:  # the rifle: its rigid body sits on a child of the held object
        content = [{"name": name + "Body", "layer": L, "components": [body, collider], "children": inner}]
        comps = []
    else:
        content = inner
        comps = [body, collider]
    return {"name": name, "active": active, "layer": HELD_WEAPON_LAYER, "position": rnd(list(pos)),
            "rotation": quat_field(rot), "components": comps, "children": content}

def bone_object(role, bone, layer, owner):
    _n, _parent, pos, rot = BONE[bone]
    obj = {"name": bone, "layer": layer, "position": rnd(list(pos))}
    if rot != QI:
        obj["rotation"] = quat_field(rot)
    comps = []
    if bone in COLLIDERS:
        kind, fields = COLLIDERS[bone]
        comps.append({"type": kind, "fields": fields})
        comps.append({"type": "Rigidbody", "fields": {"mass": BODY_MASS, "drag": 0, "angularDrag": 0.05,
                                                      "isKinematic": True, "useGravity": True}})
        if bone in JOINTS:
            parent, low, high, s1, s2 = JOINTS[bone]
            comps.append({"type": "CharacterJoint", "fields": {
                "connectedBody": path_of(parent), "anchor": [0, 0, 0], "axis": [-1, 0, 0], "swingAxis": [0, 0, 1],
                "lowTwistLimit": low, "highTwistLimit": high, "swing1Limit": s1, "swing2Limit": s2,
                "enablePreprocessing": False}})
        hit = {"isHead": bone == "Head"}
        if owner:
            hit[owner] = "."
        comps.append({"type": "BodyPartHitbox", "fields": hit})
    if comps:
        obj["components"] = comps
    children = []
    pieces = looks.BODY + looks.ROLES[role]["extras"]
    for name, b, mesh, centre, size, part in pieces:
        if b == bone:
            children.append(visual(name, mesh, centre, size, looks.colour(role, part), layer=layer))
    r = looks.ROLES[role]
    if bone == "RightHand":
        if r["rifle"]:
            parts = W.SNIPER_PARTS if r["rifle"] == "sniper" else W.RIFLE_PARTS
            children.append(weapon_object(role, "Rifle", parts, P.RIFLE_MOUNT, W.RIFLE_MUZZLE, 3.5,
                                          foregrip=W.RIFLE_FOREGRIP))
        if r["handgun"]:
            children.append(weapon_object(role, "Handgun", W.HANDGUN_PARTS, P.HANDGUN_MOUNT, W.HANDGUN_MUZZLE, 1.0,
                                          active=False, wrap_body=False))
    for child in CHILDREN.get(bone, []):
        children.append(bone_object(role, child, layer, owner))
    if children:
        obj["children"] = children
    return obj

def rifle_path(*rest):
    return "/".join([path_of("RightHand"), "Rifle", "RifleBody"] + list(rest))

def template(role):
    r = looks.ROLES[role]
    name = "Humanoid" if role == "Humanoid" else "Humanoid_" + role
    comps = [{"type": "Animator", "fields": {"controller": "anim/controllers/%s.json" % r["controller"]}},
             {"type": "RagdollSwitch", "fields": {}}]
    if r["rifle"]:
        comps.append({"type": "AimIK", "enabled": False, "fields": {
            "bones": [path_of("Spine"), path_of("Spine1"), path_of("Spine2"), path_of("RightHand")],
            "boneWeights": [0.35, 0.45, 0.7, 0.5],
            "aimTransform": rifle_path("Muzzle"), "axis": [0, 0, 1], "iterations": 3, "maxAngle": 110}})
        comps.append({"type": "AimController", "enabled": False, "fields": {"weightSpeed": 5}})
        comps.append({"type": "FullBodyIK", "fields": {"leftHandTarget": rifle_path("Foregrip")}})
    else:
        comps.append({"type": "FullBodyIK", "fields": {}})
    children = [bone_object(role, "Hips", r["layer"], r["owner"])]
    if r["indicator"]:
        children.append({"name": "Indicator", "layer": r["layer"], "position": [0, 2.05, 0],
                         "components": [{"type": "OffscreenIndicator", "fields": {}}]})
    root = {"name": name, "layer": r["layer"], "components": comps, "children": children}
    return name, {"root": root}
