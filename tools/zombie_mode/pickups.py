"""The weapons lying in the yard: a GunReSpawnHandler with weapons 1..N at the yard's pickup
places (weapon 1, the rifle the wave starts with, refills its rounds; the others are new weapons
for the wave), and the HUD line that names the pickup the player is near."""
import json
import os

from scene import Obj, label

PROMPT_RADIUS = 4.0  # world units from the player to a pickup for its name to show


def spawner(assets, places):
    with open(os.path.join(assets, "weapons.json")) as f:
        weapons = json.load(f)["weapons"]
    s = Obj("WeaponSpawner")
    s.add("GunReSpawnHandler", Weapons=[{"weaponName": w["name"], "gun_Prefab": "pickups/WeaponPickup%d" % w["id"],
                                         "spawanPostion": place} for w, place in zip(weapons, places)])
    return s


def prompt(canvas):
    hud = next(c for c in canvas.children if c.name == "GameplayHud")
    name = label("PickupName", hud, "", 40, pos=(0, -150), box=(800, 60), color="#F2C14E", bold=True, active=False)
    canvas.add("PickupPrompt", label=name.path, radius=PROMPT_RADIUS)
