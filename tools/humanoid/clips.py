"""The animation clips of the humanoid characters and the controllers that use them."""
import math

import poses as P
import weapons as W
from rig import *

TAU = 2 * math.pi

# ---- writing --------------------------------------------------------------------------------

def cycle(fn, length, keys):
    """Samples a looped motion fn(phase 0..1) at evenly spaced keys (the last repeats the first)."""
    return [(length * i / keys, fn(i / keys)) for i in range(keys)] + [(length, fn(0.0))]

def clip(name, keyed_poses, length, loop, events=()):
    rest = Pose()
    bones = {}
    moved_hips = any(length_of(sub(p.pos["Hips"], rest.pos["Hips"])) > 1e-4 for _t, p in keyed_poses)
    for bone, _parent, _pos, _rot in BONES:
        if any(abs(sum(a * b for a, b in zip(p.rot[bone], rest.rot[bone]))) < 0.9999995 for _t, p in keyed_poses):
            bones.setdefault(bone, {})["rotation"] = [
                [round(t, 3)] + [round(a, 2) for a in euler_of(p.rot[bone])] for t, p in keyed_poses]
    if moved_hips:
        bones.setdefault("Hips", {})["position"] = [
            [round(t, 3)] + [round(c, 4) for c in p.pos["Hips"]] for t, p in keyed_poses]
    data = {"name": name, "length": round(length, 3), "loop": loop, "bones": bones}
    if events:
        data["events"] = [{"time": t, "method": m} for t, m in events]
    return data

def length_of(v):
    return math.sqrt(dot(v, v))

def mirror_keys(keys):
    return [(t, p.mirrored()) for t, p in keys]

# ---- shared pieces ---------------------------------------------------------------------------

def ear(p, side):
    pos, rot = p.world()["Head"]
    s = P.side_sign(side)
    return add(pos, qrot(rot, (0.11 * s, 0.09, 0.03)))

def phone_to_ear(p, side="Right"):
    s = P.side_sign(side)
    target = add(ear(p, side), (0.03 * s, -0.07, 0.02))
    return P.hand_to(p, side, target, (s, -0.2, -0.4))

def hand_on_hip(p, side):
    s = P.side_sign(side)
    return P.hand_to(p, side, (0.2 * s, 1.0, 0.03), (s, 0.1, -0.6))

def stand_feet(p, spread=0.1, dy=0.0):
    """Feet planted under the hips (knees bend when the hips are lowered by dy)."""
    p.shift_hips(dy=dy)
    for side in ("Left", "Right"):
        s = P.side_sign(side)
        P.plant(p, side, (s * spread, P.ANKLE_HEIGHT, 0.02), (0, 0, 1))
    return p

def kneel(p, both=False):
    """Down on the right knee (and the left one too when `both`)."""
    if both:
        p.shift_hips(dy=-0.43, dz=-0.05)
        for side in ("Left", "Right"):
            s = P.side_sign(side)
            P.plant(p, side, (0.11 * s, 0.1, -0.45), (0, -0.2, 1), pitch=55)
    else:
        p.shift_hips(dy=-0.40, dz=-0.08)
        P.plant(p, "Left", (-0.14, P.ANKLE_HEIGHT, 0.34), (0, 0.3, 1))
        P.plant(p, "Right", (0.13, 0.12, -0.42), (0, -0.2, 1), pitch=50)
    return p

def squat(p, depth=0.45, lean=30):
    p.shift_hips(dy=-depth, dz=-0.12)
    for side in ("Left", "Right"):
        s = P.side_sign(side)
        P.plant(p, side, (0.14 * s, P.ANKLE_HEIGHT, 0.06), (0.3 * s, 0.2, 1), pitch=-10)
    P.torso(p, bend=lean)
    return p

def breath(t, period):
    return math.sin(TAU * t / period)

# ---- the clips -------------------------------------------------------------------------------

def idle():
    L = 3.0
    return clip("Idle", cycle(lambda f: P.relaxed(math.sin(TAU * f), math.cos(TAU * f)), L, 6), L, True)

def idle_look_around():
    L = 4.0
    def pose(f):
        p = P.relaxed(math.sin(2 * TAU * f) * 0.6, 0.3 * math.cos(TAU * f))
        P.torso(p, turn=10 * math.sin(TAU * f), bend=1)
        return P.head(p, nod=2, turn=50 * math.sin(TAU * f))
    return clip("IdleLookAround", cycle(pose, L, 8), L, True)

def walk():
    L = 1.0
    return clip("Walk", cycle(lambda f: P.gait(f), L, 8), L, True)

def run():
    L = 0.66
    return clip("Run", cycle(lambda f: P.gait(f, stride=36, knee_lift=85, arm_swing=40, elbow=80, bob=0.02, lean=12,
                                              pelvis=7, flight=0.05), L, 8), L, True)

def drunk_walk():
    L = 1.6
    def pose(f):
        p = P.gait(f, stride=16, knee_lift=26, arm_swing=6, elbow=10, bob=0.01, lean=7)
        sway = math.sin(TAU * f)
        P.torso(p, bend=7, lean=9 * sway, turn=-6 * math.cos(TAU * f))
        P.head(p, nod=14, tilt=-14 * sway, turn=8 * math.sin(TAU * f * 2))
        P.arm(p, "Left", forward=5, out=24 + 6 * sway, elbow=15)
        P.arm(p, "Right", forward=5, out=24 - 6 * sway, elbow=15)
        return P.ground(p)
    return clip("DrunkWalk", cycle(pose, L, 12), L, True)

def phone_walk():
    L = 1.1
    def pose(f):
        p = P.gait(f, stride=18, arm_swing=14)
        P.head(p, nod=4, tilt=-10)
        return phone_to_ear(p)
    return clip("PhoneWalk", cycle(pose, L, 8), L, True)

def text_walk():
    L = 1.2
    def pose(f):
        p = P.gait(f, stride=15, arm_swing=0)
        P.head(p, nod=32)
        for side in ("Left", "Right"):
            s = P.side_sign(side)
            P.hand_to(p, side, (0.05 * s, 1.12, 0.27), (s, -0.6, -0.4))
        return p
    return clip("TextWalk", cycle(pose, L, 8), L, True)

def phone_call():
    L = 3.0
    def pose(f):
        p = P.relaxed(math.sin(TAU * f) * 0.5, math.cos(TAU * f))
        P.torso(p, turn=6 * math.sin(TAU * f))
        P.head(p, nod=5, tilt=-9, turn=-8 * math.sin(TAU * f))
        hand_on_hip(p, "Left")
        return phone_to_ear(p)
    return clip("PhoneCall", cycle(pose, L, 6), L, True)

def talk():
    L = 2.4
    def pose(f):
        p = P.relaxed(math.sin(TAU * f) * 0.5, 0.5 * math.cos(TAU * f))
        P.head(p, nod=4 + 5 * math.sin(2 * TAU * f), turn=10 * math.sin(TAU * f))
        P.hand_to(p, "Right", (0.16, 1.08 + 0.09 * math.sin(2 * TAU * f), 0.30 + 0.05 * math.cos(TAU * f)), (1, -0.6, -0.3))
        P.hand_to(p, "Left", (-0.18, 1.02 + 0.06 * math.sin(2 * TAU * f + 2), 0.26), (-1, -0.6, -0.3))
        return p
    return clip("Talk", cycle(pose, L, 8), L, True)

def listen():
    L = 3.0
    def pose(f):
        p = P.relaxed(math.sin(TAU * f) * 0.5, 0.2 * math.cos(TAU * f))
        P.torso(p, lean=3, bend=3)
        P.head(p, nod=6, tilt=12 + 2 * math.sin(TAU * f), turn=-10)
        target = add(ear(p, "Left"), (-0.05, -0.06, 0.03))
        return P.hand_to(p, "Left", target, (-1, -0.3, -0.3))
    return clip("Listen", cycle(pose, L, 6), L, True)

def yell():
    L = 1.2
    def pose(f):
        pump = math.sin(TAU * f)
        p = P.relaxed()
        P.torso(p, bend=-6 + 3 * pump)
        P.head(p, nod=-16 + 4 * pump)
        for side in ("Left", "Right"):
            s = P.side_sign(side)
            P.hand_to(p, side, (0.32 * s, 1.86 + 0.09 * pump, 0.24), (s, -0.3, -0.2))
        return p
    return clip("Yell", cycle(pose, L, 8), L, True)

def open_car():
    L = 2.0
    def pose(f):
        pull = 0.5 - 0.5 * math.cos(TAU * f)
        p = P.relaxed()
        P.leg(p, "Right", forward=14, out=4, knee=8)
        P.leg(p, "Left", forward=-6, out=4)
        P.ground(p)
        P.flat_foot(p, "Left")
        P.flat_foot(p, "Right")
        P.torso(p, bend=14, turn=-10 + 8 * pull)
        P.head(p, nod=8)
        return P.hand_to(p, "Right", (0.34, 1.02, 0.48 - 0.22 * pull), (1, -0.5, -0.4))
    return clip("OpenCar", cycle(pose, L, 8), L, True)

def bomb_plant():
    L = 1.6
    def pose(f):
        tap = math.sin(TAU * f)
        p = kneel(Pose())
        P.torso(p, bend=38, turn=4 * tap)
        P.head(p, nod=22)
        P.hand_to(p, "Right", (0.08, 0.16 + 0.05 * max(0.0, tap), 0.48), (1, 0.2, -0.2))
        P.hand_to(p, "Left", (-0.12, 0.16 + 0.05 * max(0.0, -tap), 0.45), (-1, 0.2, -0.2))
        return p
    return clip("BombPlant", cycle(pose, L, 8), L, True)

def knee_idle():
    L = 3.0
    def pose(f):
        p = kneel(Pose())
        P.torso(p, bend=4 + 1.5 * math.sin(TAU * f), turn=10)
        P.head(p, nod=2, turn=-8 + 10 * math.sin(TAU * f))
        return P.rifle_low(p, dip=math.sin(TAU * f))
    return clip("KneeIdle", cycle(pose, L, 6), L, True)

def cover():
    L = 2.0
    def pose(f):
        p = squat(Pose(), lean=28 + 2 * math.sin(TAU * f))
        P.head(p, nod=-18, turn=12 * math.sin(TAU * f))
        for side in ("Left", "Right"):
            s = P.side_sign(side)
            P.hand_to(p, side, (0.12 * s, 0.78, 0.35), (s, -0.2, -0.5))
        return p
    return clip("Cover", cycle(pose, L, 6), L, True)

def scared():
    L = 0.8
    def pose(f):
        shake = math.sin(2 * TAU * f)
        p = stand_feet(Pose(), spread=0.12, dy=-0.07)
        P.torso(p, bend=12, lean=2 * shake)
        P.head(p, nod=18, turn=5 * shake)
        for side in ("Left", "Right"):
            s = P.side_sign(side)
            P.hand_to(p, side, (0.09 * s, 1.52 + 0.01 * shake, 0.22), (s, -0.6, -0.2))
        return p
    return clip("Scared", cycle(pose, L, 8), L, True)

def stand_pose():
    L = 3.0
    def pose(f):
        p = stand_feet(Pose(), spread=0.19)
        P.torso(p, bend=-2 + math.sin(TAU * f))
        P.head(p, nod=-2, turn=6 * math.sin(TAU * f))
        P.hand_to(p, "Right", (0.0, 0.96, 0.17), (1, -0.6, -0.3))
        return P.hand_to(p, "Left", (-0.03, 0.94, 0.19), (-1, -0.6, -0.3))
    return clip("StandPose", cycle(pose, L, 6), L, True)

def hostage_taker():
    L = 2.0
    def pose(f):
        p = P.relaxed(math.sin(TAU * f), 0.3 * math.cos(TAU * f))
        P.torso(p, bend=6, turn=-6)
        P.head(p, nod=14)
        P.pistol_pose(p, (0.16, 1.22, 0.38), norm((-0.15, -0.45, 1)))
        return P.hand_to(p, "Left", (-0.04, 1.06 + 0.01 * math.sin(TAU * f), 0.44), (-1, -0.4, -0.3))
    return clip("HostageTaker", cycle(pose, L, 6), L, True)

def hostaged():
    L = 3.0
    def pose(f):
        p = kneel(Pose(), both=True)
        P.torso(p, bend=8 + 2 * math.sin(TAU * f))
        P.head(p, nod=16, turn=4 * math.sin(2 * TAU * f))
        hpos, hrot = p.world()["Head"]
        for side in ("Left", "Right"):
            s = P.side_sign(side)
            P.hand_to(p, side, add(hpos, qrot(hrot, (0.06 * s, 0.13, -0.11))), (s, 0.6, 0.2))
        return p
    return clip("Hostaged", cycle(pose, L, 6), L, True)

def pistol_idle():
    L = 3.0
    def pose(f):
        p = P.relaxed(math.sin(TAU * f), math.cos(TAU * f))
        P.torso(p, turn=6)
        return P.pistol_pose(p, (0.2, 1.0 + 0.01 * math.sin(TAU * f), 0.24), norm((0, -0.7, 1)))
    return clip("PistolIdle", cycle(pose, L, 6), L, True)

def pistol_fire():
    L = 0.5
    def pose(f):
        kick = math.exp(-12 * f) if f < 0.6 else 0.0
        p = stand_feet(Pose(), spread=0.14, dy=-0.03)
        P.torso(p, bend=4 - 3 * kick, turn=4)
        P.head(p, nod=6)
        forward = norm((0, 0.25 * kick, 1))
        return P.pistol_pose(p, (0.07, 1.36 + 0.04 * kick, 0.50 - 0.05 * kick), forward, support=True)
    keys = [(t, pose(t / L)) for t in (0, 0.05, 0.12, 0.25, 0.38)] + [(L, pose(0))]
    return clip("PistolFire", keys, L, True)

def rifle_idle():
    L = 3.0
    def pose(f):
        p = P.relaxed(math.sin(TAU * f), 0.5 * math.cos(TAU * f))
        P.torso(p, turn=12)
        P.head(p, nod=3, turn=-10)
        return P.rifle_low(p, dip=math.sin(TAU * f))
    return clip("RifleIdle", cycle(pose, L, 6), L, True)

def aim_stance(p, kneeling=False):
    if kneeling:
        return kneel(p)
    P.leg(p, "Left", forward=6, out=5)
    P.leg(p, "Right", forward=-6, out=6)
    P.ground(p)
    P.flat_foot(p, "Left")
    return P.flat_foot(p, "Right")

def aim():
    L = 3.0
    def pose(f):
        p = aim_stance(P.relaxed(0.4 * math.sin(TAU * f)))
        return P.rifle_aim(p)
    return clip("Aim", cycle(pose, L, 4), L, True)

def aim_shoot():
    L = 3.0
    def pose(f):
        p = aim_stance(Pose(), kneeling=True)
        P.torso(p, bend=0.5 * math.sin(TAU * f))
        return P.rifle_aim(p)
    return clip("AimShoot", cycle(pose, L, 4), L, True)

def shooting_rifle():
    L = 0.5
    def pose(t):
        kick = math.exp(-14 * t) if t < 0.4 else 0.0
        return P.rifle_aim(aim_stance(P.relaxed()), kick=kick)
    keys = [(t, pose(t)) for t in (0, 0.04, 0.1, 0.2, 0.32)] + [(L, pose(0))]
    return clip("ShootingRifle", keys, L, True)

def reload():
    L = 2.2
    def base(tilt):
        p = P.relaxed()
        P.torso(p, turn=12, bend=4)
        P.head(p, nod=18, turn=-6)
        w = p.world()
        grip = add(w["RightArm"][0], (-0.08, -0.36, 0.22))
        forward = norm((-0.35 * tilt, -0.25, 1))
        W.hold(p, qlook(forward, norm((0.5 * tilt, 1, 0))), grip, P.RIFLE_MOUNT)
        return p
    def left_to(p, point_in_rifle=None, world=None):
        if point_in_rifle is not None:
            g, r = W.weapon_world(p, P.RIFLE_MOUNT)
            world = add(add(g, qrot(r, point_in_rifle)), (0, -0.03, -0.03))
        return P.hand_to(p, "Left", world, (-0.6, -0.8, 0))
    keys = []
    for t, tilt, target in ((0.0, 0.0, "grip"), (0.35, 1.0, "grip"), (0.6, 1.0, "mag"), (0.9, 1.0, "out"),
                            (1.2, 1.0, "pouch"), (1.5, 1.0, "mag"), (1.7, 1.0, "mag"), (1.9, 0.5, "grip"),
                            (2.2, 0.0, "grip")):
        p = base(tilt)
        if target == "grip":
            left_to(p, W.RIFLE_FOREGRIP)
        elif target == "mag":
            left_to(p, (0, -0.1, 0.15))
        elif target == "out":
            left_to(p, (-0.05, -0.28, 0.12))
        else:
            left_to(p, world=(-0.16, 1.02, 0.16))
        keys.append((t, p))
    return clip("Reload", keys, L, False)

def look():
    L = 3.0
    def pose(f):
        s = math.sin(TAU * f)
        p = P.relaxed(0.5 * s)
        P.torso(p, turn=30 * s, bend=3)
        P.head(p, nod=2, turn=20 * s)
        return P.rifle_low(p, sweep=0.5 * s)
    return clip("Look", cycle(pose, L, 8), L, True)

def sit():
    L = 3.0
    def pose(f):
        p = Pose()
        p.shift_hips(dy=-0.43, dz=-0.02)
        P.torso(p, bend=-4 + math.sin(TAU * f))
        for side in ("Left", "Right"):
            s = P.side_sign(side)
            P.plant(p, side, (0.13 * s, P.ANKLE_HEIGHT, 0.44), (0, 1, 0.2))
        P.head(p, nod=6, turn=8 * math.sin(TAU * f))
        for side in ("Left", "Right"):
            s = P.side_sign(side)
            P.hand_to(p, side, (0.15 * s, 0.62, 0.30), (s, -0.4, -0.4))
        return p
    return clip("Sit", cycle(pose, L, 6), L, True)

def flinch(amount):
    p = P.relaxed()
    P.torso(p, bend=-14 * amount, lean=4 * amount)
    P.head(p, nod=-18 * amount, turn=10 * amount)
    P.arm(p, "Left", forward=3 + 25 * amount, out=12, elbow=12 + 50 * amount)
    P.arm(p, "Right", forward=3 + 20 * amount, out=14, elbow=12 + 40 * amount)
    return p

def hit():
    return clip("Hit", [(0, flinch(0)), (0.08, flinch(1)), (0.25, flinch(0.6)), (0.5, flinch(0))], 0.5, False)

def slumped():
    p = kneel(Pose(), both=True)
    p.shift_hips(dy=-0.52, dz=-0.1)
    for side in ("Left", "Right"):
        P.plant(p, side, (0.11 * P.side_sign(side), 0.1, -0.45), (0, -0.2, 1), pitch=55)
    P.torso(p, bend=58)
    P.head(p, nod=35, tilt=10)
    P.arm(p, "Left", forward=25, out=12, elbow=20)
    P.arm(p, "Right", forward=30, out=8, elbow=25)
    return p

def die():
    knees = kneel(Pose(), both=True)
    P.torso(knees, bend=22)
    P.head(knees, nod=25)
    P.arm(knees, "Left", forward=10, out=20, elbow=30)
    P.arm(knees, "Right", forward=10, out=20, elbow=30)
    return clip("Die", [(0, flinch(0)), (0.2, flinch(1)), (0.7, knees), (1.4, slumped())], 1.4, False)

def dead():
    return clip("Dead", [(0, slumped()), (1.0, slumped())], 1.0, True)

# ---- zombies -----------------------------------------------------------------------------------

def zombie_body(p, hunch=25, sway=0.0):
    P.torso(p, bend=hunch, lean=6 * sway)
    P.head(p, nod=-22, tilt=10 * sway)
    return p

def zombie_idle():
    L = 3.2
    def pose(f):
        s = math.sin(TAU * f)
        p = stand_feet(Pose(), spread=0.13, dy=-0.06)
        zombie_body(p, sway=s)
        P.arm(p, "Left", forward=22 + 4 * s, out=10, elbow=18)
        P.arm(p, "Right", forward=18 - 4 * s, out=12, elbow=12)
        return p
    return clip("ZombieIdle", cycle(pose, L, 8), L, True)

def zombie_eat():
    L = 2.4
    def pose(f):
        s = math.sin(TAU * f)
        p = squat(Pose(), depth=0.48, lean=52 + 4 * s)
        P.head(p, nod=28 + 8 * math.sin(2 * TAU * f), tilt=6 * s)
        P.hand_to(p, "Right", (0.10, 0.16 + 0.06 * max(0.0, s), 0.50), (1, 0.3, -0.3))
        P.hand_to(p, "Left", (-0.12, 0.16 + 0.06 * max(0.0, -s), 0.47), (-1, 0.3, -0.3))
        return p
    return clip("ZombieEat", cycle(pose, L, 8), L, True)

def zombie_walk():
    L = 1.8
    def pose(f):
        p = P.gait(f, stride=15, knee_lift=16, arm_swing=3, elbow=12, bob=0.015, lean=20, pelvis=8)
        s = math.sin(TAU * f)
        zombie_body(p, hunch=20, sway=s)
        P.arm(p, "Left", forward=72 + 5 * s, out=14, elbow=14)
        P.arm(p, "Right", forward=66 - 5 * s, out=12, elbow=22)
        return P.ground(p)
    return clip("ZombieWalk", cycle(pose, L, 10), L, True)

def zombie_run():
    L = 0.7
    def pose(f):
        p = P.gait(f, stride=32, knee_lift=70, arm_swing=20, elbow=35, bob=0.02, lean=26, pelvis=8, flight=0.03)
        s = math.sin(TAU * f)
        P.head(p, nod=-28, tilt=6 * s)
        P.arm(p, "Left", forward=55 + 25 * s, out=18, elbow=30)
        P.arm(p, "Right", forward=55 - 25 * s, out=18, elbow=30)
        return P.ground(p, lift=0.03 * max(0.0, math.sin(2 * TAU * f)))
    return clip("ZombieRun", cycle(pose, L, 8), L, True)

def zombie_ready(sway=0.0):
    p = stand_feet(Pose(), spread=0.16, dy=-0.08)
    zombie_body(p, hunch=16, sway=sway)
    P.arm(p, "Left", forward=58 + 6 * sway, out=22, elbow=32)
    P.arm(p, "Right", forward=58 - 6 * sway, out=22, elbow=32)
    return p

def zombie_attack():
    L = 1.0
    return clip("ZombieAttack", cycle(lambda f: zombie_ready(math.sin(TAU * f)), L, 6), L, True,
                events=[(0.5, "RandomAttack")])

def zombie_scream():
    def roar(shake):
        p = stand_feet(Pose(), spread=0.17, dy=-0.05)
        P.torso(p, bend=-14, lean=2 * shake)
        P.head(p, nod=-34, turn=4 * shake)
        P.arm(p, "Left", forward=-8, out=48, elbow=25)
        P.arm(p, "Right", forward=-8, out=48, elbow=25)
        return p
    keys = [(0, zombie_ready()), (0.35, roar(0)), (0.6, roar(1)), (0.85, roar(-1)), (1.1, roar(1)),
            (1.3, roar(0)), (1.6, zombie_ready())]
    return clip("ZombieScream", keys, 1.6, False, events=[(1.55, "AttackAfterScream")])

def slap_left():
    def wind():
        p = zombie_ready()
        P.torso(p, turn=-22, bend=14)
        P.arm(p, "Left", forward=25, out=75, elbow=35)
        return p
    def strike():
        p = zombie_ready()
        P.torso(p, turn=20, bend=22)
        P.arm(p, "Left", forward=80, out=-18, elbow=8)
        return p
    keys = [(0, zombie_ready()), (0.2, wind()), (0.35, strike()), (0.5, strike()), (0.8, zombie_ready())]
    return keys

def slap_clips():
    keys = slap_left()
    events = [(0.35, "AttackPlayer")]
    return (clip("SlapLeft", keys, 0.8, False, events), clip("SlapRight", mirror_keys(keys), 0.8, False, events))

def neck_bite():
    def lunge(amount):
        p = zombie_ready()
        p.shift_hips(dy=-0.08 - 0.05 * amount, dz=0.10 * amount)
        P.torso(p, bend=16 + 24 * amount)
        P.head(p, nod=-22 + 40 * amount)
        for side in ("Left", "Right"):
            P.arm(p, side, forward=58 + 28 * amount, out=22 - 8 * amount, elbow=32 + 28 * amount)
        return p
    keys = [(0, lunge(0)), (0.3, lunge(0.7)), (0.5, lunge(1)), (0.7, lunge(0.9)), (1.0, lunge(0))]
    return clip("NeckBite", keys, 1.0, False, events=[(0.5, "AttackPlayer")])

# ---- Santa ---------------------------------------------------------------------------------------

def santa_wave():
    L = 2.0
    def pose(f):
        s = math.sin(2 * TAU * f)
        p = P.relaxed(0.5 * math.sin(TAU * f))
        P.torso(p, bend=-3, lean=-3)
        P.head(p, nod=-4, tilt=-6)
        P.hand_to(p, "Right", (0.42 + 0.07 * s, 1.82, 0.12), (1, -0.6, -0.2))
        return P.hand_to(p, "Left", (-0.02, 1.12, 0.30), (-1, -0.4, -0.3))
    return clip("SantaWave", cycle(pose, L, 8), L, True)

def santa_idle():
    L = 2.4
    def pose(f):
        chuckle = math.sin(3 * TAU * f)
        p = P.relaxed(0.5 * math.sin(TAU * f), 0.4 * math.cos(TAU * f))
        P.torso(p, bend=-4 + 2 * chuckle)
        P.head(p, nod=-8 + 3 * chuckle)
        P.hand_to(p, "Right", (0.10, 1.10 + 0.01 * chuckle, 0.30), (1, -0.5, -0.3))
        return P.hand_to(p, "Left", (-0.10, 1.06 + 0.01 * chuckle, 0.30), (-1, -0.5, -0.3))
    return clip("SantaIdle", cycle(pose, L, 8), L, True)

def all_clips():
    out = {}
    builders = [idle, idle_look_around, walk, run, drunk_walk, phone_walk, text_walk, phone_call, talk, listen, yell,
                open_car, bomb_plant, knee_idle, cover, scared, stand_pose, hostage_taker, hostaged, pistol_idle,
                pistol_fire, rifle_idle, aim, aim_shoot, shooting_rifle, reload, look, sit, hit, die, dead,
                zombie_idle, zombie_eat, zombie_walk, zombie_run, zombie_attack, zombie_scream, neck_bite,
                santa_wave, santa_idle]
    for b in builders:
        c = b()
        out[c["name"]] = c
    for c in slap_clips():
        out[c["name"]] = c
    return out

# ---- controllers --------------------------------------------------------------------------------

def states(*pairs, **extra):
    out = {}
    for name in pairs:
        out[name] = {"clip": name}
    out.update(extra)
    return out

ENEMY_TRIGGERS = {
    "Aim": "Aim", "Cover": "Cover", "drunkWalk": "DrunkWalk", "pistolIdle": "PistolIdle", "Idle": "Idle",
    "Idle_LookAround": "IdleLookAround", "walk": "Walk", "Run": "Run", "RifleIdle": "RifleIdle",
    "ShootingRifle": "ShootingRifle", "Reload": "Reload", "Look": "Look", "Listen": "Listen",
    "Hostage": "HostageTaker", "Scared": "Scared", "Talking": "Talk", "Open Car": "OpenCar",
    "Mobile Call": "PhoneCall", "Yell": "Yell", "walk_Call": "PhoneWalk", "walk_Text": "TextWalk",
    "AimShoot": "AimShoot", "kneeIdle": "KneeIdle", "StandPose": "StandPose", "BombPlant": "BombPlant",
    # Beyond what the characters' own code sets: for scenes, scripts and the sandbox dummy.
    "Walk": "Walk", "Sit": "Sit", "Hit": "Hit", "Die": "Die",
}

CIVILIAN_TRIGGERS = {
    "Cover": "Cover", "Idle": "Idle", "Walk": "Walk", "Run": "Run", "Hostage": "Hostaged", "Fire": "PistolFire",
    "walk_with_Call": "PhoneWalk", "pistolIdle": "PistolIdle",
    "Scared": "Scared", "Talking": "Talk", "Mobile Call": "PhoneCall", "Sit": "Sit", "Hit": "Hit", "Die": "Die",
}

ZOMBIE_TRIGGERS = {
    "Idle": "ZombieIdle", "Walk": "ZombieWalk", "Run": "ZombieRun", "Attack": "ZombieAttack",
    "Scream": "ZombieScream", "Slapleft": "SlapLeft", "Slapright": "SlapRight", "NeckBite": "NeckBite",
    "Eat": "ZombieEat",
}

SANTA_TRIGGERS = {"Idle": "SantaIdle", "Wave": "SantaWave"}

def controller(name, default, trigger_map, state_table):
    return {"name": name, "skeleton": "Humanoid", "defaultState": default, "crossFade": 0.15,
            "states": state_table, "triggers": trigger_map}

_human = dict(states("Idle", "IdleLookAround", "Walk", "Run", "DrunkWalk", "PistolIdle", "RifleIdle", "Aim",
                     "AimShoot", "ShootingRifle", "Look", "Listen", "HostageTaker", "Scared", "Talk", "OpenCar",
                     "PhoneCall", "Yell", "TextWalk", "KneeIdle", "StandPose", "BombPlant", "Cover", "Sit",
                     "Dead", "Hostaged", "PistolFire"),
              Reload={"clip": "Reload", "next": "RifleIdle"},
              Hit={"clip": "Hit", "crossFade": 0.05},
              Die={"clip": "Die", "next": "Dead", "crossFade": 0.05},
              # Walking on the phone stays on the phone when told to walk.
              PhoneWalk={"clip": "PhoneWalk", "triggers": {"Walk": "PhoneWalk", "walk": "PhoneWalk"}})

def _pick(table, names):
    return {n: table[n] for n in names}

CONTROLLERS = {
    "Enemy": controller("Enemy", "Idle", ENEMY_TRIGGERS,
                        _pick(_human, sorted(set(ENEMY_TRIGGERS.values()) | {"Dead"}))),
    "Civilian": controller("Civilian", "Idle", CIVILIAN_TRIGGERS,
                           _pick(_human, sorted(set(CIVILIAN_TRIGGERS.values()) | {"Dead"}))),
    "Zombie": controller("Zombie", "ZombieEat", ZOMBIE_TRIGGERS, dict(
        states("ZombieIdle", "ZombieEat", "ZombieWalk", "ZombieRun", "ZombieAttack"),
        ZombieScream={"clip": "ZombieScream", "next": "ZombieAttack"},
        SlapLeft={"clip": "SlapLeft", "next": "ZombieAttack", "crossFade": 0.1},
        SlapRight={"clip": "SlapRight", "next": "ZombieAttack", "crossFade": 0.1},
        NeckBite={"clip": "NeckBite", "next": "ZombieAttack", "crossFade": 0.1})),
    "Santa": controller("Santa", "SantaWave", SANTA_TRIGGERS, states("SantaWave", "SantaIdle")),
}
