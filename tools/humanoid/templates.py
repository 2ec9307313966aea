"""The character templates: skeleton, skinned parts in two levels of detail, held weapons and the
animation components, one file per role. The ragdoll's colliders, bodies, joints and hit boxes
are not written here: the rig tool adds them to these files (see generate.py)."""
import looks
import poses as P
import skin
import weapons as W
from rig import *

HELD_WEAPON_LAYER = 2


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

WEAPONS = {  # held weapon template: (parts, muzzle, mass, foregrip, rigid body on a child)
    "HeldRifle": (W.RIFLE_PARTS, W.RIFLE_MUZZLE, 3.5, W.RIFLE_FOREGRIP, True),
    "HeldSniperRifle": (W.SNIPER_PARTS, W.RIFLE_MUZZLE, 3.5, W.RIFLE_FOREGRIP, True),
    "HeldHandgun": (W.HANDGUN_PARTS, W.HANDGUN_MUZZLE, 1.0, None, False),
}
WEAPON_LOOK = {"HeldRifle": "ArmedEnemy", "HeldSniperRifle": "CounterSniper", "HeldHandgun": "ArmedEnemy"}


def weapon_template(name):
    """A held weapon, with a rigid body so it can be dropped; its own file, so the rig tool
    leaves its body and collider alone."""
    parts, muzzle, body_mass, foregrip, wrap_body = WEAPONS[name]
    role = WEAPON_LOOK[name]
    L = HELD_WEAPON_LAYER
    meshes = [visual(n, m, c, s, looks.colour(role, k), layer=L) for n, m, c, s, k in parts]
    lo = [min(c[i] - s[i] / 2 for _n, _m, c, s, _k in parts) for i in range(3)]
    hi = [max(c[i] + s[i] / 2 for _n, _m, c, s, _k in parts) for i in range(3)]
    collider = {"type": "BoxCollider", "fields": {"size": rnd([h - l for l, h in zip(lo, hi)]),
                                                   "center": rnd([(h + l) / 2 for l, h in zip(lo, hi)])}}
    body = {"type": "Rigidbody", "fields": {"mass": body_mass, "isKinematic": True}}
    # The shot effects' flash (assets/templates/HeldMuzzleFlash.json): a star of added light.
    flash = {"name": "MuzzleFlash", "template": "HeldMuzzleFlash", "active": False, "layer": L}
    points = [{"name": "Muzzle", "layer": L, "position": rnd(list(muzzle)), "children": [flash]}]
    if foregrip:
        points.append({"name": "Foregrip", "layer": L, "position": rnd(list(foregrip))})
    inner = meshes + points
    if wrap_body:  # the rifle: its rigid body sits on a child of the held object
        root = {"name": name, "layer": L, "children": [
            {"name": "RifleBody", "layer": L, "components": [body, collider], "children": inner}]}
    else:
        root = {"name": name, "layer": L, "components": [body, collider], "children": inner}
    return {"root": root}


def held(name, template, mount, active=True):
    pos, rot = mount
    obj = {"name": name, "template": template, "position": rnd(list(pos)), "rotation": quat_field(rot)}
    if not active:
        obj["active"] = False
    return obj


def bone_object(role, bone, layer):
    _n, _parent, pos, rot = BONE[bone]
    obj = {"name": bone, "layer": layer, "position": rnd(list(pos))}
    if rot != QI:
        obj["rotation"] = quat_field(rot)
    children = []
    r = looks.ROLES[role]
    if bone == "RightHand":
        if r["rifle"]:
            children.append(held("Rifle", "HeldSniperRifle" if r["rifle"] == "sniper" else "HeldRifle", P.RIFLE_MOUNT))
        if r["handgun"]:
            children.append(held("Handgun", "HeldHandgun", P.HANDGUN_MOUNT, active=False))
    for child in CHILDREN.get(bone, []):
        children.append(bone_object(role, child, layer))
    if children:
        obj["children"] = children
    return obj


def skin_level(role, name, far, layer):
    parts = []
    skin_colour = rnd(list(looks.colour(role, "skin")), 3)
    for part in skin.parts_of(looks.ROLES[role]["extras"], far):
        _build, colour_key, _far_too = skin.PARTS[part]
        colour = rnd(list(looks.colour(role, colour_key)), 3)
        fields = {"mesh": skin.file_of(part, far), "color": colour}
        # What is coloured as the skin takes the face's picture: the head shows it, the rest (hands,
        # bare forearms) its plain corner, so that they keep one material.
        if colour == skin_colour and part in skin.PICTURED:
            fields["texture"] = skin.face_texture(far)
        parts.append({"name": part, "layer": layer, "components": [{"type": "SkinnedMeshRenderer", "fields": fields}]})
    return {"name": name, "layer": layer, "children": parts}


def rifle_path(*rest):
    return "/".join([path_of("RightHand"), "Rifle", "RifleBody"] + list(rest))


def owner_of(role):
    """The hit boxes' owner reference the rig tool sets ("none": no owner)."""
    return looks.ROLES[role]["owner"] or "none"

def template(role):
    r = looks.ROLES[role]
    name = "Humanoid" if role == "Humanoid" else "Humanoid_" + role
    comps = [{"type": "Animator", "fields": {"controller": "anim/controllers/%s.json" % r["controller"]}},
             {"type": "RagdollSwitch", "fields": {}}, {"type": "FaceExpression", "fields": {}}]
    if r["rifle"]:
        comps.append({"type": "AimIK", "enabled": False, "fields": {
            "bones": [path_of("Spine"), path_of("Spine1"), path_of("Spine2"), path_of("RightHand")],
            "boneWeights": [0.35, 0.45, 0.7, 0.5],
            "aimTransform": rifle_path("Muzzle"), "axis": [0, 0, 1], "iterations": 3, "maxAngle": 110}})
        comps.append({"type": "AimController", "enabled": False, "fields": {"weightSpeed": 5}})
        comps.append({"type": "FullBodyIK", "fields": {"leftHandTarget": rifle_path("Foregrip")}})
    else:
        comps.append({"type": "FullBodyIK", "fields": {}})
    comps.append({"type": "CharacterSkin", "fields": {
        "bones": [path_of(b[0]) for b in BONES], "rootBone": "Hips", "lods": ["Skin_Near", "Skin_Far"],
        "screenHeights": [0.08], "size": 1.8}})
    children = [bone_object(role, "Hips", r["layer"]), skin_level(role, "Skin_Near", False, r["layer"]),
                skin_level(role, "Skin_Far", True, r["layer"])]
    if r["indicator"]:
        children.append({"name": "Indicator", "layer": r["layer"], "position": [0, 2.05, 0],
                         "components": [{"type": "OffscreenIndicator", "fields": {}}]})
    root = {"name": name, "layer": r["layer"], "components": comps, "children": children}
    return name, {"root": root}
