"""Pose building blocks for the humanoid clips. Angles are degrees.

Limb conventions (see rig.py): arm(forward) raises the arm in front, arm(out) lifts it to the
side, elbow flexes the forearm; leg(forward) swings the thigh in front, knee flexes the shin
backwards; ankle points the toes down. torso(bend) leans forward, turn turns right, lean leans
to the character's left."""
import math

from rig import *
import weapons as W

def side_sign(side):
    return -1.0 if side == "Left" else 1.0

def arm(p, side, forward=0.0, out=0.0, twist=0.0, elbow=0.0, wrist=0.0):
    s = side_sign(side)
    p.bend(side + "Arm", x=-forward, y=twist * s, z=out * s)
    p.bend(side + "ForeArm", x=-elbow)
    p.bend(side + "Hand", x=-wrist)
    return p

def leg(p, side, forward=0.0, out=0.0, knee=0.0, ankle=0.0, twist=0.0):
    s = side_sign(side)
    p.bend(side + "UpLeg", x=-forward, y=twist * s, z=out * s)
    p.bend(side + "Leg", x=knee)
    p.bend(side + "Foot", x=ankle)
    return p

def torso(p, bend=0.0, turn=0.0, lean=0.0):
    for bone, share in (("Spine", 0.3), ("Spine1", 0.35), ("Spine2", 0.35)):
        p.bend(bone, x=bend * share, y=turn * share, z=lean * share)
    return p

def head(p, nod=0.0, turn=0.0, tilt=0.0):
    p.bend("Neck", x=nod * 0.4, y=turn * 0.4, z=tilt * 0.4)
    p.bend("Head", x=nod * 0.6, y=turn * 0.6, z=tilt * 0.6)
    return p

def flat_foot(p, side, pitch=0.0):
    """Turns the foot level with the ground (toes down by `pitch`)."""
    p.set_world_rotation(side + "Foot", qmul(LIMB, qeuler(pitch, 0, 0)))
    return p

def plant(p, side, ankle_at, knee_hint=(0, 0, 1), pitch=0.0):
    """Puts an ankle at a point (character space) by bending the leg, foot level."""
    p.reach(side + "UpLeg", ankle_at, knee_hint)
    return flat_foot(p, side, pitch)

def chest_point(p, local):
    """A point given in the upper chest's frame, in character space."""
    pos, rot = p.world()["Spine2"]
    return add(pos, qrot(rot, local))

def hand_to(p, side, target, hint):
    return p.reach(side + "Arm", target, hint)

# ---- standing -------------------------------------------------------------------------------

def relaxed(breath=0.0, sway=0.0):
    """Standing at ease; breath and sway in -1..1."""
    p = Pose()
    torso(p, bend=1.5 * breath, lean=1.0 * sway)
    p.bend("Hips", z=-1.2 * sway)
    head(p, nod=2 - 1.5 * breath)
    arm(p, "Left", forward=3 + breath, out=7, elbow=12, twist=-5)
    arm(p, "Right", forward=3 + breath, out=7, elbow=12, twist=-5)
    leg(p, "Left", out=3 + 1.0 * sway)
    leg(p, "Right", out=3 - 1.0 * sway)
    flat_foot(p, "Left")
    flat_foot(p, "Right")
    return p

def gait(phase, stride=22.0, knee_lift=35.0, arm_swing=18.0, elbow=15.0, bob=0.012, lean=3.0, pelvis=5.0,
         flight=0.0):
    """One moment of a walking or running cycle; phase in 0..1 (0: left foot forward)."""
    a = 2 * math.pi * phase
    c, s = math.cos(a), math.sin(a)
    p = Pose()
    p.shift_hips(dy=-bob - bob * math.cos(2 * a))
    p.bend("Hips", y=pelvis * c)
    torso(p, bend=lean, turn=-pelvis * 1.4 * c)
    head(p, nod=-lean * 0.6, turn=pelvis * 0.5 * c)
    for side, sign in (("Left", 1.0), ("Right", -1.0)):
        swing = sign * c  # +1: this leg forward
        lift = max(0.0, -sign * s)  # swinging through
        leg(p, side, forward=stride * swing, out=2, knee=6 + knee_lift * lift + 4 * max(0.0, -swing))
        # The foot rolls: toes up as the heel strikes, down as it pushes off.
        flat_foot(p, side, pitch=-8 * max(0.0, swing) + 18 * lift * (1 - abs(swing)))
        arm(p, side, forward=-arm_swing * swing, out=8, elbow=elbow + 0.5 * arm_swing * max(0.0, -swing), twist=-5)
    return ground(p, lift=flight * max(0.0, math.sin(2 * a)))

ANKLE_HEIGHT = 0.08

def ground(p, lift=0.0):
    """Moves the hips up or down so the lower foot stands on the ground (plus `lift`)."""
    w = p.world()
    low = min(w["LeftFoot"][0][1], w["RightFoot"][0][1])
    hx, hy, hz = p.pos["Hips"]
    p.pos["Hips"] = (hx, hy + ANKLE_HEIGHT - low + lift, hz)
    return p

# ---- weapons ---------------------------------------------------------------------------------

def _aim_frame():
    """The standing rifle aim that fixes where the rifle sits in the hand."""
    p = relaxed()
    torso(p, turn=30, bend=2)
    head(p, nod=10, turn=-26, tilt=-8)
    leg(p, "Left", forward=6, out=5)
    leg(p, "Right", forward=-6, out=6)
    flat_foot(p, "Left")
    flat_foot(p, "Right")
    w = p.world()
    rot = qlook((0, 0, 1))
    butt = add(w["RightArm"][0], (-0.07, 0.09, 0.07))
    grip = sub(butt, qrot(rot, W.RIFLE_BUTT))
    wrist = add(grip, qrot(rot, W.WRIST_FROM_GRIP))
    p.reach("RightArm", wrist, (0.7, -0.7, -0.2))
    # The hand keeps the forearm's line; the rifle is mounted as it then sits.
    p.set_world_rotation("RightHand", p.world()["RightForeArm"][1])
    return p, rot, grip

_frame, _rot, _grip = _aim_frame()
RIFLE_MOUNT = W.mount(_frame, _rot, _grip)

def _pistol_frame():
    p = relaxed()
    w = p.world()
    rot = qlook((0, 0, 1))
    grip = add(w["RightArm"][0], (-0.10, -0.03, 0.52))
    p.reach("RightArm", add(grip, qrot(rot, W.WRIST_FROM_GRIP)), (0.7, -0.7, -0.2))
    p.set_world_rotation("RightHand", p.world()["RightForeArm"][1])
    return p, rot, grip

_pframe, _prot, _pgrip = _pistol_frame()
HANDGUN_MOUNT = W.mount(_pframe, _prot, _pgrip)

def rifle_pose(p, grip, forward, support=True):
    W.hold(p, qlook(forward), grip, RIFLE_MOUNT, W.RIFLE_FOREGRIP if support else None)
    return p

def rifle_aim(p, kick=0.0):
    """Rifle at the shoulder pointing ahead; kick 0..1 is the recoil."""
    torso(p, turn=30, bend=2 - 4 * kick)
    head(p, nod=10 - 3 * kick, turn=-26, tilt=-8)
    w = p.world()
    butt = add(w["RightArm"][0], (-0.07, 0.09 + 0.02 * kick, 0.07 - 0.04 * kick))
    forward = norm((0, 0.04 * kick, 1))
    grip = sub(butt, qrot(qlook(forward), W.RIFLE_BUTT))
    return rifle_pose(p, grip, forward)

def rifle_low(p, dip=0.0, sweep=0.0):
    """Rifle held low in front, muzzle down; sweep turns it to the side."""
    w = p.world()
    grip = add(w["RightArm"][0], (-0.06 + 0.1 * sweep, -0.42 + 0.03 * dip, 0.18))
    forward = norm((0.25 * sweep, -0.55 - 0.1 * dip, 1))
    return rifle_pose(p, grip, forward)

def pistol_pose(p, grip, forward, support=False):
    rot = qlook(forward)
    W.hold(p, rot, grip, HANDGUN_MOUNT)
    if support:
        p.reach("LeftArm", add(grip, qrot(rot, (-0.05, -0.06, -0.04))), (-0.6, -0.8, 0))
    return p
