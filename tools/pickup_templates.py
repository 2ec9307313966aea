#!/usr/bin/env python3
"""Writes the weapon pickup templates, one per weapon of assets/weapons.json: the weapon's own
model turning over a small stand with a glowing ring and a faint light column, and a trigger
volume the player walks into to take it (assets/templates/pickups/WeaponPickup<N>.json).

    python3 tools/pickup_templates.py          # writes the templates
    python3 tools/pickup_templates.py --check  # exit 1 when a committed one is out of date"""
import json
import os
import sys

ASSETS = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets"))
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
    files = {"%s/WeaponPickup%d.json" % (FOLDER, w["id"]): json.dumps(pickup(w), indent=1) + "\n" for w in weapons}
    folder = os.path.join(ASSETS, FOLDER)
    stale = [FOLDER + "/" + f for f in (sorted(os.listdir(folder)) if os.path.isdir(folder) else [])
             if FOLDER + "/" + f not in files]

    def current(rel):
        try:
            with open(os.path.join(ASSETS, rel)) as f:
                return f.read()
        except OSError:
            return None

    differ = [rel for rel, text in sorted(files.items()) if current(rel) != text]
    if check_only:
        for rel in differ + stale:
            print("out of date: assets/" + rel, file=sys.stderr)
        if differ or stale:
            sys.exit("the pickup templates are out of date: run tools/pickup_templates.py")
        print("every pickup template is up to date (%d)" % len(files))
        return
    os.makedirs(folder, exist_ok=True)
    for rel in stale:
        os.remove(os.path.join(ASSETS, rel))
    for rel in differ:
        with open(os.path.join(ASSETS, rel), "w") as f:
            f.write(files[rel])
    print("wrote %d pickup templates" % len(files))


if __name__ == "__main__":
    main("--check" in sys.argv[1:])
