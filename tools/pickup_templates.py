#!/usr/bin/env python3
"""Writes the weapon pickup templates, one per weapon of assets/weapons.json: the weapon's own
model turning over a small stand with a glowing ring and a faint light column, and a trigger
volume the player walks into to take it (assets/templates/pickups/WeaponPickup<N>.json).

    python3 tools/pickup_templates.py          # writes the templates
    python3 tools/pickup_templates.py --check  # exit 1 when a committed one is out of date"""
import json
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "sniper_mode"))
import output  # noqa: E402

REPO = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
ASSETS = os.path.join(REPO, "assets")
FOLDER = "templates/pickups"
GLOW = [1.0, 0.74, 0.2]


def drawn(name, pos, scale, color, mesh="Cylinder", shadows=False):
    fields = {"mesh": mesh, "color": color}
    if not shadows:
        fields["castShadows"] = False
    return {"name": name, "position": pos, "scale": scale, "components": [{"type": "MeshRenderer", "fields": fields}]}


def pickup(weapon):
    n = weapon["id"]
    return {"root": {
        "name": "WeaponPickup%d" % n,
        "components": [
            {"type": "WeaponPickup", "fields": {"weaponNumber": n}},
            {"type": "BoxCollider", "fields": {"isTrigger": True, "size": [1.4, 2.0, 1.4], "center": [0, 1.0, 0]}},
        ],
        "children": [
            drawn("Stand", [0, 0.25, 0], [0.8, 0.25, 0.8], [0.22, 0.24, 0.28], shadows=True),
            drawn("Glow", [0, 0.51, 0], [1.15, 0.02, 1.15], GLOW + [0.85]),
            drawn("Beam", [0, 1.25, 0], [0.55, 0.75, 0.55], GLOW + [0.16]),
            {"name": "Turn", "position": [0, 1.05, 0],
             "components": [{"type": "Spinner", "fields": {"degreesPerSecond": [0, 90, 0]}}],
             # The held model's origin is at the grip: centre it over the stand.
             "children": [{"name": "Model", "template": weapon["model"], "position": [0, 0, -0.45],
                           "rotation": [0, 0, 0], "scale": [2.2, 2.2, 2.2]}]},
        ],
    }}


def main(check_only):
    with open(os.path.join(ASSETS, "weapons.json")) as f:
        weapons = json.load(f)["weapons"]
    files = {"assets/%s/WeaponPickup%d.json" % (FOLDER, w["id"]): (json.dumps(pickup(w), indent=1) + "\n").encode()
             for w in weapons}
    output.write_or_check(REPO, files, [("assets/" + FOLDER, ".json", None)], check_only, "tools/pickup_templates.py")
    if not check_only:
        print("wrote %d pickup templates" % len(files))


if __name__ == "__main__":
    main("--check" in sys.argv[1:])
