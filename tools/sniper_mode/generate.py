#!/usr/bin/env python3
"""Writes the sniper mission's content: the scene "Sniper_Mode" (the city, the player's rig, the
mission controller, the HUD and panels, the killing shot's cinematic and the 20 level roots),
the 20 level records shared with the main menu, the cinematic's and the characters' small
templates, the city's pictures, and one script per level that wins it headless.

    python3 tools/sniper_mode/generate.py          # writes into assets/ and tests/scripts/
    python3 tools/sniper_mode/generate.py --check  # exit 1 when a committed output is out of date

Every level is checked as it is built: each target can be seen from the vantage point wherever
it stands or walks, the kill target is one the level can meet, and some flight camera films
every shot the level allows, and traffic passes within hearing of the vantage point. A level that
breaks one of these stops the generator."""
import json
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import characters  # noqa: E402
import cinematic  # noqa: E402
import city as city_mod  # noqa: E402
import hud as hud_mod  # noqa: E402
import output  # noqa: E402
import scripts  # noqa: E402
import textures  # noqa: E402
from level_builder import Level, LevelError  # noqa: E402
from levels import LEVELS  # noqa: E402
from player import player_rig  # noqa: E402
from scene import Obj, distance  # noqa: E402

REPO = os.path.normpath(os.path.join(HERE, "..", ".."))
ASSETS = os.path.join(REPO, "assets")
SCENE_NAME = "Sniper_Mode"
MISSION = "GameManager"
TIME_COUNTER = 150  # seconds; one value for every level of the scene
CITY_TEXTURES = "textures/city/"
MARGIN = 2.5  # world units a shot may differ from spawn-to-character (muzzle, body parts)
MIN_ESCAPE_SECONDS = 5  # an escaping enemy runs at least this long: time for a second shot after a miss


def build_levels(city, parts):
    levels = []
    for number in sorted(LEVELS):
        name, briefing, roof, side, along, make = LEVELS[number]
        lv = Level(number, name, briefing, city, parts, roof, side, along)
        make(lv)
        # The roof's spot that sees the most of the level, the named one first on a tie.
        best = min(lv.spawn_candidates(), key=lambda s: lv.hidden_share([s[0], s[1] + 1.6, s[2]]))
        if lv.hidden_share([best[0], best[1] + 1.6, best[2]]) < lv.hidden_share(lv.eye) - 1e-6:
            lv = Level(number, name, briefing, city, parts, roof, side, along, spawn=best)
            make(lv)
        levels.append(lv)
    return levels


def route_length(route):
    return sum(distance(a, b) for a, b in zip(route, route[1:]))


def nearest_traffic(city, eye):
    """Closest approach of any traffic route to a point, world units."""
    best = float("inf")
    for a, b in city.routes:
        d = [q - p for p, q in zip(a, b)]
        t = sum((e - p) * k for e, p, k in zip(eye, a, d)) / max(1e-9, sum(k * k for k in d))
        t = min(1.0, max(0.0, t))
        best = min(best, math.dist(eye, [p + k * t for p, k in zip(a, d)]))
    return best


def check(levels, city):
    problems = []
    ranges = cinematic.flight_ranges()
    for lv in levels:
        problems += lv.check_sight()
        if nearest_traffic(city, lv.eye) >= city_mod.HEARING:
            problems.append("level %d: no traffic passes within %d units of the vantage point" % (lv.number, city_mod.HEARING))
        record, _ = lv.record()
        if not 0 < record["enemyCount"] <= len(lv.killables()):
            problems.append("level %d: enemyCount %d for %d enemies" % (lv.number, record["enemyCount"],
                                                                          len(lv.killables())))
        for ch in lv.killables():
            if ch.escapes and route_length(ch.route) < MIN_ESCAPE_SECONDS * ch.walk_speed:
                problems.append("level %d: %s escapes when alerted but runs its route in %.1f s (at least %g)" % (
                    lv.number, ch.obj.name, route_length(ch.route) / ch.walk_speed, MIN_ESCAPE_SECONDS))
        for d in lv.shot_distances():
            if not any(lo < d - MARGIN and d + MARGIN < hi for lo, hi in ranges):
                problems.append("level %d: no flight camera films a shot of %.1f units" % (lv.number, d))
    return problems


def mission_controller(hud, levels, record_files):
    gm = Obj(MISSION)
    gm.add("GameManager", player_Object="PlayerRig", _player="PlayerRig/Player", level_Data=record_files,
           Level_Holder=[lv.root.path for lv in levels], gameplay_Hud=hud["hud"], pause_Panel=hud["pause"],
           victory_Panel=hud["victory"], complete_Panel=hud["complete"], allLevel_complete_Panel=hud["all_done"],
           died_Panel=hud["died"], friendly_Kill_Panel=hud["friendly"], firendly_Kill_Label=hud["reason"],
           fail_Panel=hud["fail"], kills_Label=hud["kills"], timer_Label=hud["timer"], reward_Label=hud["reward"],
           rewardBreakdownLabel=hud["reward_breakdown"], time_Counter=TIME_COUNTER, tutorialPanel=hud["tutorial"], fireButton=hud["fire_prompts"],
           fireGlow=hud["fire_glows"], zoomButton=hud["zoom_prompt"], zoomGlow=hud["zoom_glows"],
           actionCamera="BulletTime", aud=MISSION + "/ShotSound", fire_Sound="rifle_shot",
           travel_Sound=MISSION + "/FlightSound", impact_Sound=MISSION + "/ImpactSound",
           actionCam_Bullet=cinematic.BULLET, blood_Splatter=cinematic.BLOOD_SPLATTER,
           blood_Wound=cinematic.BLOOD_WOUND, button_Click_Sound=MISSION + "/ClickSound",
           gameMusic=MISSION + "/Music")
    Obj("ShotSound", gm).add("AudioSource", playOnAwake=False, volume=1.0)
    Obj("FlightSound", gm).add("AudioSource", clip="bullet_flight", playOnAwake=False, volume=0.8)
    Obj("ImpactSound", gm).add("AudioSource", clip="impact_flesh", playOnAwake=False)
    Obj("ClickSound", gm).add("AudioSource", clip="button_click", group="Interface", playOnAwake=False)
    Obj("Music", gm).add("AudioSource", clip="music_loop", group="Music", loop=True, playOnAwake=True, volume=0.25)
    return gm


def main(check_only):
    tex = textures.Library(CITY_TEXTURES)
    city = city_mod.City(tex)
    parts = characters.TemplateParts(ASSETS)
    vantage_roofs = [LEVELS[n][2] for n in LEVELS]
    city_root = city.build(vantage_roofs)
    levels = build_levels(city, parts)
    problems = check(levels, city)
    if problems:
        for p in problems:
            print(p, file=sys.stderr)
        sys.exit("%d problems: nothing written" % len(problems))


    files = {}  # repository path -> bytes

    def put_json(rel, data):
        files[rel] = (json.dumps(data, indent=1) + "\n").encode()

    record_files = []
    for lv in levels:
        record, _ = lv.record()
        rel = "levels/level%02d.json" % lv.number
        put_json("assets/" + rel, record)
        record_files.append(rel)
    canvas, hud = hud_mod.build(MISSION, TIME_COUNTER)
    rig = player_rig(ASSETS)
    cin = []
    cinematic.build(cin, hud["hud"], "PlayerRig/Player")
    gm = mission_controller(hud, levels, record_files)
    objects = [city_root.json(), rig] + [o.json() for o in cin] + [gm.json(), canvas.json()] + \
              [lv.root.json() for lv in levels]
    put_json("assets/scenes/%s.json" % SCENE_NAME, {"objects": objects})
    templates = cinematic.templates()
    for name, body in templates.items():
        put_json("assets/templates/%s.json" % name, body)
    for rel, data in tex.files().items():
        files["assets/" + rel] = data
    files["assets/" + hud_mod.ARROW] = textures.arrow().png()
    for name, text in scripts.level_scripts(levels).items():
        files["tests/scripts/" + name] = text.encode()

    owned = [("assets/templates/sniper", ".json", None), ("assets/textures/city", ".png", None),
             ("tests/scripts", ".play", lambda f: f.startswith("sniper_level_"))]
    output.write_or_check(REPO, files, owned, check_only, "tools/sniper_mode/generate.py")
    if check_only:
        return

    print("wrote %s: %d objects drawn in the city, %s per level; %d level records, %d templates, %d pictures" % (
        SCENE_NAME, count_renderers([city_root.json()]),
        "/".join(str(count_renderers([lv.root.json()], templates_too=True)) for lv in levels),
        len(levels), len(templates), len(tex.made)))
    for lv in levels:
        ds = lv.shot_distances()
        print("  level %2d %-20s targets %d/%d  shots %5.1f..%5.1f" % (
            lv.number, lv.name, lv.record()[0]["enemyCount"], len(lv.killables()), min(ds), max(ds)))


_template_cache = {}


def count_renderers(objects, templates_too=False):
    n = 0
    for o in objects:
        if templates_too and "template" in o:
            name = o["template"]
            if name not in _template_cache:
                with open(os.path.join(ASSETS, "templates", name + ".json")) as f:
                    _template_cache[name] = count_renderers([json.load(f)["root"]])
            n += _template_cache[name]
        n += sum(1 for c in o.get("components", []) if c["type"] == "MeshRenderer")
        n += count_renderers(o.get("children", []), templates_too)
    return n


if __name__ == "__main__":
    try:
        main("--check" in sys.argv[1:])
    except LevelError as e:
        sys.exit(str(e))
