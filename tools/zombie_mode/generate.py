#!/usr/bin/env python3
"""Writes the zombie wave's content: the scene "ZombieMode" (the walled yard at dusk, the player's
walking rig, the wave controller, the HUD and panels, the spawn points and the weapon pickups at
their places), the zombie templates built on the humanoid roles, the "+25" popup template and its
animation.

    python3 tools/zombie_mode/generate.py          # writes into assets/
    python3 tools/zombie_mode/generate.py --check  # exit 1 when a committed output is out of date

The zombies' flicker lists every drawn part of their humanoid templates, so run this again after
tools/humanoid/generate.py has changed them."""
import json
import os
import sys

sys.dont_write_bytecode = True
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.path.insert(1, os.path.join(HERE, "..", "sniper_mode"))  # scene objects, widgets, the player's rig

import hud as hud_mod  # noqa: E402
import pickups as pickups_mod  # noqa: E402
import yard  # noqa: E402
import zombies  # noqa: E402
from player import player_rig  # noqa: E402
from scene import Obj  # noqa: E402

REPO = os.path.normpath(os.path.join(HERE, "..", ".."))
ASSETS = os.path.join(REPO, "assets")
SCENE_NAME = "ZombieMode"
MANAGER = "ZombieManager"
FIRST_WAVE = 10  # kills of a first wave; the countdown shows 5 s for each
LOOK = dict(minHorizontal=-180, maxHorizontal=180, minVertical=-60, maxVertical=60)
FLESH_HIT = "ZombieImpactFlesh"


def walking_rig():
    rig = player_rig(ASSETS, city_mode=False)
    rig["position"] = yard.PLAYER_START
    rig.setdefault("components", []).append({"type": "CharacterMotor", "fields": {"walkSpeed": 3.2,
                                                                                    "runSpeed": 6.0}})

    def walk(o):
        for c in o.get("components", []):
            if c["type"] == "LookController":
                c.setdefault("fields", {}).update(LOOK)
            if c["type"] == "WeaponController":  # a hit zombie ripples the picture around the hit
                for i in c.get("fields", {}).get("impacts", []):
                    if i["tag"] == "Flesh":
                        i["effect"] = FLESH_HIT
        for ch in o.get("children", []):
            walk(ch)

    walk(rig)
    return rig


def wave_controller(hud, spawns):
    m = Obj(MANAGER)
    m.add("ZombieManager", player="PlayerRig/Player", zombies=list(zombies.KINDS), spwanPoints=spawns,
          timer_Label=hud["timer"], kill_Label=hud["kills"], gameplay_Hud=hud["hud"], pause_Panel=hud["pause"],
          victory_Panel=hud["victory"], complete_Panel=hud["complete"], died_Panel=hud["died"],
          fail_Panel=hud["fail"], objecttiveLabel=hud["objective"], button_Click_Sound=MANAGER + "/ClickSound",
          gameMusic=MANAGER + "/Music")
    Obj("ClickSound", m).add("AudioSource", clip="button_click", group="Interface", playOnAwake=False)
    Obj("Music", m).add("AudioSource", clip="music_loop", group="Music", loop=True, playOnAwake=True, volume=0.25)
    return m


def read(rel):
    try:
        with open(os.path.join(REPO, rel), "rb") as f:
            return f.read()
    except OSError:
        return None


def main(check_only):
    files = {}

    def put_json(rel, data):
        files[rel] = (json.dumps(data, indent=1) + "\n").encode()

    place, spawns, pickups = yard.build()
    canvas, hud = hud_mod.build(MANAGER, FIRST_WAVE * 5)
    manager = wave_controller(hud, spawns)
    pickups_mod.prompt(canvas)
    objects = [place.json(), walking_rig(), manager.json(), pickups_mod.spawner(ASSETS, pickups).json(), canvas.json()]
    put_json("assets/scenes/%s.json" % SCENE_NAME, {"objects": objects})
    for name, body in zombies.templates(ASSETS).items():
        put_json("assets/templates/%s.json" % name, body)
    clip, controller = zombies.popup_animation()
    put_json("assets/anim/clips/%s.json" % clip["name"], clip)
    put_json("assets/anim/controllers/%s.json" % controller["name"], controller)

    if check_only:
        differ = [rel for rel, data in sorted(files.items()) if read(rel) != data]
        for rel in differ:
            print("out of date:", rel, file=sys.stderr)
        if differ:
            sys.exit("%d generated files are out of date: run tools/zombie_mode/generate.py" % len(differ))
        print("every generated file is up to date (%d files)" % len(files))
        return
    for rel, data in files.items():
        path = os.path.join(REPO, rel)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        if read(rel) != data:
            with open(path, "wb") as f:
                f.write(data)
    print("wrote %s: %d spawn points, %d pickup places, %d zombie templates" % (
        SCENE_NAME, len(spawns), len(pickups), len(zombies.KINDS)))


if __name__ == "__main__":
    main("--check" in sys.argv[1:])
