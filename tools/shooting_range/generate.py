#!/usr/bin/env python3
"""Writes the shooting range's content: the scene "ShootingRange" (the range with its firing line,
lanes, rails and back berm, the player's rig, the range controller with its five target
layouts, the HUD and pause panel), the target's picture, and the scripted visits. Built from the
sniper mission's generator pieces (tools/sniper_mode), which it imports.

    python3 tools/shooting_range/generate.py          # writes into assets/ and tests/scripts/
    python3 tools/shooting_range/generate.py --check  # exit 1 when a committed output is out of date

Axes: +X right of the firing line, +Z down range, +Y up; the player stands at the origin."""
import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.path.insert(1, os.path.normpath(os.path.join(HERE, "..", "sniper_mode")))

import hud as mission_hud  # noqa: E402
import output  # noqa: E402
import panels as P  # noqa: E402
import textures  # noqa: E402
from hud import INK, PALE  # noqa: E402
from player import player_rig  # noqa: E402
from scene import Obj, box, call, full, image, label, ui  # noqa: E402

import range_scripts  # noqa: E402

REPO = os.path.normpath(os.path.join(HERE, "..", ".."))
ASSETS = os.path.join(REPO, "assets")
SCENE_NAME = "ShootingRange"
CONTROLLER = "ShootingRange"
TARGET_PICTURE = "textures/range/target.png"
TARGET_LAYER = 12
BOARD = [0.9, 1.2, 0.05]   # world units
BOARD_UP = 0.95            # height of a standing board's centre
BOARD_DOWN = 0.08          # lying flat on the ground
RAISE_SECONDS = 0.35

# name -> (label, moving, slots); a slot is (x, z) for a standing target, or (x, z, half rail,
# speed) for a mover sliding along a rail across the range.
LAYOUTS = [
    ("Short Lanes", False, [(-4, 10), (0, 15), (4, 20)]),
    ("The Pair", False, [(-3, 25), (3, 25)]),
    ("Rail Runners", True, [(0, 15, 7, 2.0), (0, 25, 8, 2.6), (0, 35, 9, 3.2)]),
    ("Long Rails", True, [(0, 45, 9, 2.4), (0, 55, 9, 3.0)]),
    ("Spread", False, [(-7, 12), (6, 18), (-2, 28), (8, 38), (-6, 50)]),
]


def target_picture():
    """Rings on a card: white and black, a red centre."""
    size = 64
    pic = textures.Raster(size, size, (235, 232, 222))
    c = size / 2
    rings = [(30, (235, 232, 222)), (26, (30, 30, 32)), (20, (235, 232, 222)), (14, (30, 30, 32)), (8, (235, 232, 222)),
             (4, (200, 30, 30))]
    for r, color in rings:
        for y in range(size):
            dy = y + 0.5 - c
            if abs(dy) > r:
                continue
            half = (r * r - dy * dy) ** 0.5
            pic.rect(c - half, y, 2 * half, 1, color)
    return pic


def target(name, parent, x, z, moving):
    """A board that swings up from the ground when raised (its tween) and lies down when hit."""
    pos = [x, BOARD_UP, z] if not moving else [0, BOARD_UP, 0]
    o = Obj(name, parent, pos=pos, scale=BOARD, layer=TARGET_LAYER, active=False)
    o.add("MeshRenderer", mesh="Box", color=[1, 1, 1], texture=TARGET_PICTURE)
    o.add("BoxCollider")
    o.add("Targets", isMovingTargets=moving)
    low = [pos[0], BOARD_DOWN, pos[2]]
    o.add("TransformTween", animatePosition=True, fromPosition=low, toPosition=pos, animateRotation=True,
          fromRotation=[-90, 0, 0], toRotation=[0, 0, 0], duration=RAISE_SECONDS, ease=2, playOnEnable=True)
    o.tag = "Wood"
    return o


def layout(index, spec):
    name, moving, slots = spec
    holder = Obj("Layout%d" % index, active=False)
    paths = []
    for k, slot in enumerate(slots):
        if not moving:
            x, z = slot
            box("Stand%d" % k, holder, [x, 0.04, z], [1.3, 0.08, 0.5], [0.3, 0.28, 0.26], shadows=False)
            paths.append(target("Target%d" % k, holder, x, z, False).path)
            continue
        x, z, half, speed = slot
        box("Rail%d" % k, holder, [x, 0.05, z], [2 * half + 1.5, 0.1, 0.3], [0.45, 0.46, 0.5], shadows=False)
        mover = Obj("Mover%d" % k, holder, pos=[x - half, 0, z], active=False)
        mover.add("TweenPath", points=[[x + half, 0, z], [x - half, 0, z]], speed=speed, loop=True, pingPong=True,
                  faceDirection=False)
        target("Target", mover, 0, 0, True)  # the first child: the slot's target
        box("Carriage", mover, [0, 0.12, 0], [1.2, 0.14, 0.5], [0.2, 0.2, 0.22], shadows=False)
        paths.append(mover.path)
    record = {"level": name, "levels_Target_Holder": holder.path, "targets": paths, "movingTargets": moving}
    return holder, record


def grounds():
    """The range: the firing line with its bench and roof, the lanes' floor, side walls, markers
    every ten units and the earth berm that stops the shots."""
    g = Obj("Range")
    g.add("RenderSettings", ambientColor=[0.5, 0.5, 0.55], fog=True, fogDensity=0.006, fogColor=[0.75, 0.8, 0.86],
          skyTopColor=[0.26, 0.46, 0.8], skyHorizonColor=[0.82, 0.86, 0.92], skyGroundColor=[0.4, 0.38, 0.34])
    Obj("Sun", g, rot=[50, 30, 0]).add("Light", color=[1.0, 0.96, 0.88], intensity=1.1, shadows=True)
    box("Ground", g, [0, -0.1, 30], [60, 0.2, 90], [0.46, 0.5, 0.38], collider=True, tag="Dirt", shadows=False)
    box("FiringPad", g, [0, 0.01, -2], [26, 0.02, 6], [0.62, 0.62, 0.6], shadows=False)
    box("Bench", g, [0, 0.5, 0.8], [25.4, 0.08, 0.8], [0.45, 0.32, 0.2], collider=True, tag="Wood")
    # The bench's front panel closes the firing line: a walking player stays behind it.
    box("BenchFront", g, [0, 0.6, 1.15], [25.4, 1.2, 0.1], [0.4, 0.3, 0.2], collider=True, tag="Wood")
    for k, x in enumerate((-12, -4, 4, 12)):
        box("BenchLeg%d" % k, g, [x, 0.25, 0.8], [0.12, 0.5, 0.6], [0.3, 0.22, 0.14])
    box("Roof", g, [0, 3.3, -2], [26, 0.2, 7], [0.5, 0.5, 0.52], shadows=True)
    for k, (x, z) in enumerate([(-12.5, -5), (12.5, -5), (-12.5, 1.2), (12.5, 1.2)]):
        box("Post%d" % k, g, [x, 1.65, z], [0.25, 3.3, 0.25], [0.4, 0.4, 0.42])
    for side, x in (("Left", -13), ("Right", 13)):
        box(side + "Wall", g, [x, 2, 30], [0.6, 4, 70], [0.66, 0.62, 0.56], collider=True, tag="Stone")
    box("Berm", g, [0, 3, 68], [28, 6, 6], [0.44, 0.36, 0.26], collider=True, tag="Dirt")
    box("BackWall", g, [0, 2, -5.5], [26, 4, 0.4], [0.6, 0.58, 0.55], collider=True, tag="Stone")
    for k, z in enumerate(range(10, 61, 10)):
        for side, x in (("L", -12.2), ("R", 12.2)):
            box("Marker%s%d" % (side, z), g, [x, 0.6, z], [0.4, 1.2, 0.4], [0.95, 0.95, 0.92] if k % 2 else
                [0.95, 0.6, 0.15], shadows=False)
    return g


def canvas():
    c = P.mode_canvas("RangeCanvas")
    p = {}
    hud = full("GameplayHud", c)
    p["hud"] = hud.path
    p["ammo"] = P.readout("AmmoBox", hud, (0, 0), (40, 40), (300, 96), (0, 0), INK, "AMMO", 100, "AmmoLabel", "0/0", 48,
                          170, PALE).path
    score = ui("ScoreBox", hud, (0.5, 1), (0, -36), (900, 80), pivot=(0.5, 1))
    image(score, INK, cornerRadius=18, raycastTarget=False)
    p["score"] = label("ScoreLabel", score, "", 36, box=(880, 70), bold=True).path
    score.add("RangeScoreboard", scoreLabel=p["score"])
    P.pause_button(hud, [call(CONTROLLER, "ShootingRangeManager", "OnClickPause")], mission_hud.PAUSE)
    panels = full("Panels", c)

    def op(method):
        return [call(CONTROLLER, "ShootingRangeManager", method)]

    pause = mission_hud.pause_dialog(panels, op, "SHOOTING RANGE", "The range keeps running while this is open.")
    P.options_over(panels, pause)
    pause.active = False
    p["pause"] = pause.path
    return c, p


def range_rig():
    """The kit's rig behind the firing line, walking (the firing line's bench and the walls keep it
    there); the range has no view limits."""
    rig = player_rig(ASSETS, city_mode=False)
    rig["position"] = [0, 0, -1.5]
    rig.setdefault("components", []).append({"type": "CharacterMotor", "fields": {"walkSpeed": 2.6,
                                                                                    "runSpeed": 4.5}})

    def walk(o, path):
        if path == "KitHud/Ammo":
            o["active"] = False  # the range's own ammunition label stands in its place
        for ch in o.get("children", []):
            walk(ch, ch["name"] if not path else path + "/" + ch["name"])

    for ch in rig.get("children", []):
        walk(ch, ch["name"])
    return rig


def main(check_only):
    holders, records = zip(*[layout(i, spec) for i, spec in enumerate(LAYOUTS)])
    c, hud = canvas()
    ctl = Obj(CONTROLLER)
    ctl.add("ShootingRangeManager", Player="PlayerRig/Player", ammo_Label=hud["ammo"], gameplayHud=hud["hud"],
            Pause_Panel=hud["pause"], Levels=list(records))
    objects = [grounds().json(), range_rig(), ctl.json(), c.json()] + [h.json() for h in holders]
    files = {"assets/scenes/%s.json" % SCENE_NAME: (json.dumps({"objects": objects}, indent=1) + "\n").encode(),
             "assets/" + TARGET_PICTURE: target_picture().png()}
    for name, text in range_scripts.scripts(LAYOUTS).items():
        files["tests/scripts/" + name] = text.encode()
    output.write_or_check(REPO, files, [], check_only, "tools/shooting_range/generate.py")
    if not check_only:
        print("wrote %s: %d layouts of %s targets" % (SCENE_NAME, len(LAYOUTS),
                                                      "/".join(str(len(s[2])) for s in LAYOUTS)))


if __name__ == "__main__":
    main("--check" in sys.argv[1:])
