#!/usr/bin/env python3
"""Writes the daily mission's content: the scene "DailyMission" (the sniper mission's city at other
hours, the player's rig, the daily mission controller with its records, the HUD and panels, the
killing shot's own camera set-ups and the five layouts), the cinematic's templates, the city's
evening pictures, and the scripted runs of the mission. Built from the sniper mission's generator
pieces (tools/sniper_mode), which it imports.

    python3 tools/daily_mission/generate.py          # writes into assets/ and tests/scripts/
    python3 tools/daily_mission/generate.py --check  # exit 1 when a committed output is out of date

Every layout is checked as it is built, as the sniper levels are: each target in plain view of the
vantage point, a kill target the layout can meet, a weapon that kills with one shot, and a flight
camera for every shot the layout allows."""
import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
SNIPER_TOOLS = os.path.normpath(os.path.join(HERE, "..", "sniper_mode"))
sys.path.insert(0, HERE)
sys.path.insert(1, SNIPER_TOOLS)

import characters  # noqa: E402
import cinematic  # noqa: E402
import city as city_mod  # noqa: E402
import output  # noqa: E402
import textures  # noqa: E402
from level_builder import Level, LevelError  # noqa: E402
from player import player_rig  # noqa: E402
from scene import Obj  # noqa: E402

import daily_hud  # noqa: E402
import daily_scripts  # noqa: E402
from layouts import LAYOUTS  # noqa: E402

REPO = os.path.normpath(os.path.join(HERE, "..", ".."))
ASSETS = os.path.join(REPO, "assets")
SCENE_NAME = "DailyMission"
CONTROLLER = "DailyMission"
TIME_COUNTER = 90  # seconds; one value for every layout of the scene
TEXTURES = "textures/daily/"
TEMPLATES = "daily/"
MARGIN = 2.5  # world units a shot may differ from spawn-to-character (muzzle, body parts)

# After dark most windows are lit; the walls a shade darker so that they show.
EVENING = {k: dict(v, wall=tuple(int(c * 0.82) for c in v["wall"]), lit_share=min(0.5, v["lit_share"] * 3.5))
           for k, v in textures.STYLES.items()}

# The daily mission's own camera work: a low chase, a high sweep from the left, a long side run.
FLIGHTS = [
    ("LowChase", [-0.3, -0.12, -1.9], [[0, 0, 0], [-0.05, 0.04, 1.0], [0.05, 0.02, 1.7]], 0.5, 60),
    ("LeftSweep", [-1.9, 0.6, -1.0], [[0, 0, 0], [0.5, -0.1, 1.5], [1.1, -0.2, 2.9]], 10, 600),
    ("SideRun", [1.7, -0.1, -0.4], [[0, 0, 0], [-0.2, 0.1, 1.8], [-0.9, 0.2, 2.6]], 25, 600),
]
VICTIMS = [
    ("HighCircle", [[-2.6, 1.6, -2.0], [-3.2, 1.3, 0.4], [-2.0, 1.0, 2.6]]),
    ("GroundSweep", [[2.4, -0.5, -2.6], [3.0, -0.4, 0.0], [2.2, -0.3, 2.8]]),
]


class DailyCity(city_mod.City):
    """The sniper mission's city; the light and air belong to each layout's hour instead."""

    def environment(self):
        pass


def weapons():
    with open(os.path.join(ASSETS, "weapons.json")) as f:
        return {w["id"]: w for w in json.load(f)["weapons"]}


def hour(root, h):
    sky = Obj("Hour", root)
    top, horizon, ground = h["sky"]
    sky.add("RenderSettings", ambientColor=h["ambient"], fog=True, fogDensity=h["fog"], fogColor=h["fog_color"],
            skyTopColor=top, skyHorizonColor=horizon, skyGroundColor=ground)
    Obj("Sun", root, rot=h["sun"]).add("Light", color=h["sun_color"], intensity=h["sun_power"], shadows=True)


def build_layouts(city, parts, guns):
    layouts = []
    for number in sorted(LAYOUTS):
        name, roof, side, along, h, gun, make = LAYOUTS[number]
        lv = Level(number, name, "", city, parts, roof, side, along, root_name="Mission%d" % number)
        make(lv)
        # One shot of the mission's weapon fells a target.
        for ch in lv.killables():
            for c in ch.obj.components:
                if c["type"] == "EnemyBehaviour":
                    c["fields"]["Health"] = min(c["fields"]["Health"], guns[gun]["damage"])
        hour(lv.root, h)
        layouts.append((lv, gun))
    return layouts


def record(lv, gun):
    r, _ = lv.record()
    return {"name": lv.name, "numberOfEnemies": r["enemyCount"], "gunIndex": gun,
            "minViewAngle_Horizontal": r["x_Angle_min"], "maxViewAngle_Horizontal": r["x_Angle_max"],
            "minViewAngle_Vertical": r["y_Angle_min"], "maxViewAngle_Vertical": r["y_Angle_max"],
            "lookView_X": r["view_angle_X"], "lookView_Y": r["view_angle_Y"]}


def check(layouts):
    problems = []
    ranges = cinematic.flight_ranges(FLIGHTS)
    for lv, _gun in layouts:
        problems += lv.check_sight()
        if not lv.killables():
            problems.append("daily mission %d: nobody to shoot" % lv.number)
        for d in lv.shot_distances():
            if not any(lo < d - MARGIN and d + MARGIN < hi for lo, hi in ranges):
                problems.append("daily mission %d: no flight camera films a shot of %.1f units" % (lv.number, d))
    return problems


def controller(hud, layouts):
    o = Obj(CONTROLLER)
    o.add("DailyMissionManager", player="PlayerRig/Player", player_Object="PlayerRig",
          dailyMissionLevels=[record(lv, gun) for lv, gun in layouts], Level_Holder=[lv.root.path for lv, _ in layouts],
          gamePlayPanel=hud["hud"], pause_Panel=hud["pause"], victory_Panel=hud["victory"],
          complete_Panel=hud["complete"], friendly_Kill_Panel=hud["friendly"], firendly_Kill_Label=hud["reason"],
          fail_Panel=hud["fail"], kills_Label=hud["kills"], timer_Label=hud["timer"], time_Counter=TIME_COUNTER,
          actionCamera="BulletTime", aud=CONTROLLER + "/ShotSound", fire_Sound="rifle_shot",
          travel_Sound=CONTROLLER + "/FlightSound", impact_Sound=CONTROLLER + "/ImpactSound",
          actionCam_Bullet=cinematic.BULLET, button_Click_Sound=CONTROLLER + "/ClickSound",
          gameMusic=CONTROLLER + "/Music")
    Obj("ShotSound", o).add("AudioSource", playOnAwake=False, volume=1.0)
    Obj("FlightSound", o).add("AudioSource", clip="bullet_flight", playOnAwake=False, volume=0.8)
    Obj("ImpactSound", o).add("AudioSource", clip="impact_flesh", playOnAwake=False)
    Obj("ClickSound", o).add("AudioSource", clip="button_click", group="Interface", playOnAwake=False)
    Obj("Music", o).add("AudioSource", clip="music_loop", group="Music", loop=True, playOnAwake=True, volume=0.25)
    return o


def daily_rig():
    """The kit's rig with its look set for the daily mission instead of the city levels."""
    rig = player_rig(ASSETS, city_mode=False)

    def walk(o):
        for c in o.get("components", []):
            if c["type"] == "LookController":
                c.setdefault("fields", {})["isDailyMission"] = True
        for ch in o.get("children", []):
            walk(ch)

    walk(rig)
    return rig


def main(check_only):
    tex = textures.Library(TEXTURES, styles=EVENING)
    city = DailyCity(tex)
    parts = characters.TemplateParts(ASSETS)
    guns = weapons()
    city_root = city.build([LAYOUTS[n][1] for n in LAYOUTS])
    layouts = build_layouts(city, parts, guns)
    problems = check(layouts)
    if problems:
        for p in problems:
            print(p, file=sys.stderr)
        sys.exit("%d problems: nothing written" % len(problems))

    files = {}

    def put_json(rel, data):
        files[rel] = (json.dumps(data, indent=1) + "\n").encode()

    canvas, hud = daily_hud.build(CONTROLLER, TIME_COUNTER, "DAILY MISSION")
    cin = []
    cinematic.build(cin, hud["hud"], "PlayerRig/Player", prefix=TEMPLATES, flights=FLIGHTS, victims=VICTIMS)
    objects = [city_root.json(), daily_rig()] + [o.json() for o in cin] + \
              [controller(hud, layouts).json(), canvas.json()] + [lv.root.json() for lv, _ in layouts]
    put_json("assets/scenes/%s.json" % SCENE_NAME, {"objects": objects})
    for name, body in cinematic.camera_templates(TEMPLATES, FLIGHTS, VICTIMS).items():
        put_json("assets/templates/%s.json" % name, body)
    for rel, data in tex.files().items():
        files["assets/" + rel] = data
    for name, text in daily_scripts.scripts(layouts, guns).items():
        files["tests/scripts/" + name] = text.encode()

    owned = [("assets/templates/daily", ".json", None), ("assets/textures/daily", ".png", None)]
    output.write_or_check(REPO, files, owned, check_only, "tools/daily_mission/generate.py")
    if check_only:
        return
    print("wrote %s: %d layouts, %d pictures" % (SCENE_NAME, len(layouts), len(tex.made)))
    for lv, gun in layouts:
        ds = lv.shot_distances()
        print("  daily %d %-14s weapon %d targets %d  shots %5.1f..%5.1f" % (
            lv.number, lv.name, gun, len(lv.killables()), min(ds), max(ds)))


if __name__ == "__main__":
    try:
        main("--check" in sys.argv[1:])
    except LevelError as e:
        sys.exit(str(e))
