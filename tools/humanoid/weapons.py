"""The held weapons: their models (in their own frame: origin at the grip, +Z along the barrel,
+Y up) and where they sit in the right hand, worked out from the aiming poses."""
from rig import *

# Points of the rifle model, rifle frame.
RIFLE_FOREGRIP = (0.0, 0.02, 0.24)
RIFLE_MUZZLE = (0.0, 0.075, 0.78)
RIFLE_BUTT = (0.0, 0.045, -0.32)
HANDGUN_MUZZLE = (0.0, 0.06, 0.15)

# Where the wrist sits relative to the grip it holds (weapon frame): below and behind it.
WRIST_FROM_GRIP = (0.0, -0.05, -0.06)

RIFLE_PARTS = [  # name, mesh, centre, size, colour key
    ("Receiver", "Box", (0, 0.055, 0.09), (0.05, 0.085, 0.42), "metal"),
    ("Stock", "Box", (0, 0.035, -0.20), (0.045, 0.11, 0.24), "furniture"),
    ("Barrel", "Box", (0, 0.075, 0.52), (0.024, 0.024, 0.52), "metal"),
    ("Handguard", "Box", (0, 0.05, 0.30), (0.05, 0.06, 0.22), "furniture"),
    ("Magazine", "Box", (0, -0.04, 0.15), (0.032, 0.13, 0.07), "metal"),
    ("Grip", "Box", (0, -0.015, 0.0), (0.03, 0.09, 0.045), "furniture"),
    ("Sight", "Box", (0, 0.115, 0.05), (0.035, 0.035, 0.18), "metal"),
]
SNIPER_PARTS = [
    ("Receiver", "Box", (0, 0.055, 0.09), (0.05, 0.085, 0.42), "metal"),
    ("Stock", "Box", (0, 0.03, -0.20), (0.05, 0.12, 0.24), "furniture"),
    ("Barrel", "Box", (0, 0.075, 0.62), (0.026, 0.026, 0.72), "metal"),
    ("Handguard", "Box", (0, 0.05, 0.30), (0.055, 0.065, 0.24), "furniture"),
    ("Magazine", "Box", (0, -0.02, 0.15), (0.03, 0.08, 0.07), "metal"),
    ("Grip", "Box", (0, -0.015, 0.0), (0.03, 0.09, 0.045), "furniture"),
    ("Scope", "Box", (0, 0.13, 0.08), (0.05, 0.05, 0.32), "metal"),
    ("ScopeLens", "Box", (0, 0.13, 0.245), (0.056, 0.056, 0.01), "lens"),
]
HANDGUN_PARTS = [
    ("Slide", "Box", (0, 0.06, 0.05), (0.03, 0.035, 0.19), "metal"),
    ("Frame", "Box", (0, 0.035, 0.04), (0.028, 0.02, 0.15), "metal"),
    ("Grip", "Box", (0, -0.01, -0.005), (0.028, 0.09, 0.045), "furniture"),
]

def rifle_at(pose, grip, forward, up=(0, 1, 0)):
    """World rotation of a weapon held with its grip at `grip`, barrel along `forward`."""
    return qlook(forward, up)

def hold(pose, weapon_rot, grip, local, left_hand_point=None):
    """Puts the right wrist at a weapon's grip and turns the hand so the weapon (mounted in the
    hand at `local` = (position, rotation)) has world rotation `weapon_rot`; then the left hand
    goes to `left_hand_point` (weapon frame), if given."""
    wrist = add(grip, qrot(weapon_rot, WRIST_FROM_GRIP))
    pose.reach("RightArm", wrist, (0.7, -0.7, -0.2))
    local_pos, local_rot = local
    pose.set_world_rotation("RightHand", qmul(weapon_rot, qconj(local_rot)))
    if left_hand_point is not None:
        target = add(grip, qrot(weapon_rot, left_hand_point))
        pose.reach("LeftArm", add(target, (0, -0.03, -0.03)), (-0.6, -0.8, 0))
    return pose

def mount(pose, weapon_rot, grip):
    """The weapon's placement in the right hand: (local position, local rotation)."""
    w = pose.world()
    hand_pos, hand_rot = w["RightHand"]
    inv = qconj(hand_rot)
    return qrot(inv, sub(grip, hand_pos)), qmul(inv, weapon_rot)

def weapon_world(pose, local):
    """World grip position and rotation of a weapon mounted in the right hand."""
    w = pose.world()
    hand_pos, hand_rot = w["RightHand"]
    return add(hand_pos, qrot(hand_rot, local[0])), qmul(hand_rot, local[1])
