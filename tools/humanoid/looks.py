"""What each role wears: colours and the extra parts over the body."""

SKIN = {"light": (0.93, 0.76, 0.64), "medium": (0.80, 0.60, 0.45), "dark": (0.45, 0.31, 0.22),
        "zombie": (0.66, 0.74, 0.58), "pale": (0.82, 0.86, 0.76), "rotten": (0.58, 0.62, 0.45)}

# What a role wears besides the body every person has (skin.BODY: head and face, hands, shirt,
# sleeves, trousers, belt, shoes): skinned parts by name (see skin.PARTS).
HAIR = ["Hair"]
CAP = ["Cap"]
BEANIE = ["Beanie"]
BALACLAVA = ["Mask", "MaskEyes"]
BOONIE = ["Boonie"]
VEST = ["Vest", "Pouches"]
GHILLIE = ["GhillieBack", "GhillieHood"]
BLINDFOLD = ["Blindfold"]
SANTA = ["SantaBelly", "SantaTrim", "SantaBeard", "SantaHat", "SantaHatTrim"]
WOUNDS = ["Wounds"]

ROLES = {
    # name: layer, controller, owner field of the hit boxes, weapons, indicator, colours, extras
    "ArmedEnemy": dict(layer=9, controller="Enemy", owner="enemy", rifle="rifle", handgun=True, indicator=True,
                       skin="medium", shirt=(0.34, 0.37, 0.24), sleeve=(0.34, 0.37, 0.24), trousers=(0.22, 0.23, 0.17),
                       shoes=(0.10, 0.09, 0.08), belt=(0.12, 0.12, 0.10), hat=(0.10, 0.10, 0.10), vest=(0.18, 0.20, 0.14),
                       hair=(0.12, 0.09, 0.07), extras=BEANIE + VEST),
    "CounterSniper": dict(layer=9, controller="Enemy", owner="enemy", rifle="sniper", handgun=False, indicator=True,
                          skin="light", shirt=(0.28, 0.33, 0.20), sleeve=(0.28, 0.33, 0.20), trousers=(0.30, 0.29, 0.20),
                          shoes=(0.20, 0.15, 0.10), belt=(0.15, 0.13, 0.10), hat=(0.33, 0.36, 0.22),
                          vest=(0.24, 0.30, 0.16), hair=(0.30, 0.20, 0.12), extras=BOONIE + GHILLIE[:1]),
    "HostageTaker": dict(layer=9, controller="Enemy", owner="enemy", rifle="rifle", handgun=True, indicator=True,
                         skin="dark", shirt=(0.09, 0.09, 0.10), sleeve=(0.09, 0.09, 0.10), trousers=(0.15, 0.15, 0.17),
                         shoes=(0.06, 0.06, 0.06), belt=(0.30, 0.22, 0.12), mask=(0.06, 0.06, 0.07),
                         hair=(0.05, 0.05, 0.05), extras=BALACLAVA),
    "Friendly": dict(layer=9, controller="Enemy", owner="enemy", rifle=None, handgun=False, indicator=False,
                     skin="light", shirt=(0.55, 0.72, 0.90), sleeve=(0.93, 0.76, 0.64), trousers=(0.68, 0.60, 0.44),
                     shoes=(0.35, 0.22, 0.12), belt=(0.25, 0.16, 0.09), hair=(0.55, 0.38, 0.18), extras=HAIR),
    "Civilian": dict(layer=16, controller="Civilian", owner="civil", rifle=None, handgun=False, indicator=False,
                     skin="medium", shirt=(0.85, 0.32, 0.20), sleeve=(0.85, 0.32, 0.20), trousers=(0.20, 0.30, 0.52),
                     shoes=(0.92, 0.92, 0.90), belt=(0.20, 0.13, 0.08), hair=(0.18, 0.12, 0.08), extras=HAIR),
    "Hostage": dict(layer=16, controller="Civilian", owner="civil", rifle=None, handgun=False, indicator=False,
                    skin="light", shirt=(0.92, 0.92, 0.88), sleeve=(0.92, 0.92, 0.88), trousers=(0.40, 0.40, 0.42),
                    shoes=(0.15, 0.10, 0.08), belt=(0.10, 0.08, 0.06), hair=(0.70, 0.55, 0.30), band=(0.15, 0.15, 0.18),
                    extras=HAIR + BLINDFOLD),
    "Santa": dict(layer=22, controller="Santa", owner="santa", rifle=None, handgun=False, indicator=False,
                  skin="light", shirt=(0.78, 0.07, 0.07), sleeve=(0.78, 0.07, 0.07), trousers=(0.78, 0.07, 0.07),
                  shoes=(0.05, 0.05, 0.05), belt=(0.05, 0.05, 0.05), hat=(0.78, 0.07, 0.07), trim=(0.96, 0.96, 0.96),
                  hands=(0.96, 0.96, 0.96), hair=(0.96, 0.96, 0.96), extras=SANTA),
    "Zombie": dict(layer=17, controller="Zombie", owner="zombie", rifle=None, handgun=False, indicator=False,
                   skin="zombie", shirt=(0.46, 0.54, 0.60), sleeve=(0.66, 0.74, 0.58), trousers=(0.30, 0.33, 0.40),
                   shoes=(0.20, 0.17, 0.14), belt=(0.16, 0.12, 0.09), hair=(0.16, 0.15, 0.12), blood=(0.45, 0.03, 0.03),
                   eyes=(0.85, 0.80, 0.30), extras=HAIR + WOUNDS),
    "ZombieRunner": dict(layer=17, controller="Zombie", owner="zombie", rifle=None, handgun=False, indicator=False,
                         skin="pale", shirt=(0.78, 0.78, 0.74), sleeve=(0.82, 0.86, 0.76), trousers=(0.26, 0.36, 0.56),
                         shoes=(0.55, 0.55, 0.52), belt=(0.20, 0.16, 0.12), hair=(0.30, 0.22, 0.14),
                         blood=(0.42, 0.02, 0.02), eyes=(0.92, 0.90, 0.80), extras=HAIR + WOUNDS),
    "ZombieBrute": dict(layer=17, controller="Zombie", owner="zombie", rifle=None, handgun=False, indicator=False,
                        skin="rotten", shirt=(0.38, 0.46, 0.36), sleeve=(0.58, 0.62, 0.45), trousers=(0.32, 0.32, 0.30),
                        shoes=(0.12, 0.10, 0.08), belt=(0.10, 0.08, 0.06), vest=(0.85, 0.66, 0.10),
                        blood=(0.38, 0.02, 0.02), eyes=(0.95, 0.30, 0.20), extras=VEST[:1] + WOUNDS),
    # The plain skeleton that the clips are made for (a neutral look, no owner).
    "Humanoid": dict(layer=0, controller="Enemy", owner=None, rifle="rifle", handgun=True, indicator=False,
                     skin="medium", shirt=(0.45, 0.47, 0.50), sleeve=(0.45, 0.47, 0.50), trousers=(0.28, 0.29, 0.32),
                     shoes=(0.12, 0.12, 0.12), belt=(0.15, 0.15, 0.15), hair=(0.15, 0.12, 0.10), extras=HAIR),
}

def colour(role, part):
    r = ROLES[role]
    if part == "skin" or (part == "hands" and "hands" not in r):
        return SKIN[r["skin"]]
    if part == "eyes":
        return r.get("eyes", (0.08, 0.06, 0.05))
    if part == "mouth":
        return r.get("mouth", (0.36, 0.12, 0.11))
    if part == "metal":
        return (0.13, 0.13, 0.14)
    if part == "furniture":
        return (0.22, 0.17, 0.12) if r.get("rifle") == "sniper" else (0.10, 0.10, 0.10)
    if part == "lens":
        return (0.25, 0.35, 0.55)
    if part == "band":
        return r.get("band", (0.2, 0.2, 0.2))
    return r.get(part, r.get("shirt"))
