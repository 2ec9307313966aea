"""What each role wears: colours and extra pieces hung on the bones."""

SKIN = {"light": (0.93, 0.76, 0.64), "medium": (0.80, 0.60, 0.45), "dark": (0.45, 0.31, 0.22),
        "zombie": (0.55, 0.62, 0.48)}

# The body pieces of every humanoid: (object name, bone, mesh, centre in the bone's frame,
# size (box edges; capsule: diameter, length, diameter), part). Limb frames point +Y down the
# limb and +Z backwards; names stay clear of the bone names that rig tools look for.
BODY = [
    ("Cloth_Pelvis", "Hips", "Box", (0, -0.01, 0), (0.33, 0.20, 0.22), "trousers"),
    ("Cloth_Belt", "Hips", "Box", (0, 0.085, 0), (0.335, 0.045, 0.225), "belt"),
    ("Cloth_Waist", "Spine", "Box", (0, 0.07, 0), (0.31, 0.17, 0.20), "shirt"),
    ("Cloth_Ribs", "Spine1", "Box", (0, 0.06, 0), (0.35, 0.15, 0.22), "shirt"),
    ("Cloth_Chest", "Spine2", "Box", (0, 0.07, 0.005), (0.40, 0.19, 0.23), "shirt"),
    ("Skin_Throat", "Neck", "Capsule", (0, 0.04, 0), (0.10, 0.14, 0.10), "skin"),
    ("Skin_Skull", "Head", "Sphere", (0, 0.11, 0.01), (0.20, 0.245, 0.225), "skin"),
    ("Skin_Nose", "Head", "Box", (0, 0.095, 0.115), (0.03, 0.045, 0.04), "skin"),
    ("Eye_L", "Head", "Sphere", (-0.042, 0.125, 0.10), (0.028, 0.022, 0.02), "eyes"),
    ("Eye_R", "Head", "Sphere", (0.042, 0.125, 0.10), (0.028, 0.022, 0.02), "eyes"),
    ("Skin_Ear_L", "Head", "Box", (-0.10, 0.11, 0.0), (0.02, 0.06, 0.04), "skin"),
    ("Skin_Ear_R", "Head", "Box", (0.10, 0.11, 0.0), (0.02, 0.06, 0.04), "skin"),
    ("Cloth_Shoulder_L", "LeftShoulder", "Box", (-0.07, -0.02, 0), (0.15, 0.11, 0.15), "shirt"),
    ("Cloth_Shoulder_R", "RightShoulder", "Box", (0.07, -0.02, 0), (0.15, 0.11, 0.15), "shirt"),
    ("Cloth_UpperArm_L", "LeftArm", "Capsule", (0, 0.14, 0), (0.11, 0.33, 0.11), "shirt"),
    ("Cloth_UpperArm_R", "RightArm", "Capsule", (0, 0.14, 0), (0.11, 0.33, 0.11), "shirt"),
    ("Sleeve_L", "LeftForeArm", "Capsule", (0, 0.12, 0), (0.09, 0.29, 0.09), "sleeve"),
    ("Sleeve_R", "RightForeArm", "Capsule", (0, 0.12, 0), (0.09, 0.29, 0.09), "sleeve"),
    ("Skin_Palm_L", "LeftHand", "Box", (0, 0.055, 0), (0.035, 0.10, 0.08), "hands"),
    ("Skin_Palm_R", "RightHand", "Box", (0, 0.055, 0), (0.035, 0.10, 0.08), "hands"),
    ("Cloth_Thigh_L", "LeftUpLeg", "Capsule", (0, 0.20, 0), (0.15, 0.47, 0.15), "trousers"),
    ("Cloth_Thigh_R", "RightUpLeg", "Capsule", (0, 0.20, 0), (0.15, 0.47, 0.15), "trousers"),
    ("Cloth_Shin_L", "LeftLeg", "Capsule", (0, 0.19, 0), (0.115, 0.44, 0.115), "trousers"),
    ("Cloth_Shin_R", "RightLeg", "Capsule", (0, 0.19, 0), (0.115, 0.44, 0.115), "trousers"),
    ("Shoe_L", "LeftFoot", "Box", (0, 0.045, -0.06), (0.10, 0.075, 0.26), "shoes"),
    ("Shoe_R", "RightFoot", "Box", (0, 0.045, -0.06), (0.10, 0.075, 0.26), "shoes"),
]

HAIR = [("Hair", "Head", "Sphere", (0, 0.16, -0.012), (0.215, 0.16, 0.235), "hair")]
CAP = [("Cap_Crown", "Head", "Sphere", (0, 0.17, -0.005), (0.225, 0.15, 0.24), "hat"),
       ("Cap_Peak", "Head", "Box", (0, 0.175, 0.13), (0.17, 0.015, 0.10), "hat")]
BEANIE = [("Beanie", "Head", "Sphere", (0, 0.165, -0.005), (0.228, 0.17, 0.242), "hat")]
BALACLAVA = [("Mask", "Head", "Sphere", (0, 0.105, 0.008), (0.212, 0.255, 0.235), "mask"),
             ("Mask_Eyes", "Head", "Box", (0, 0.125, 0.105), (0.12, 0.035, 0.03), "skin")]
BOONIE = [("Hat_Brim", "Head", "Cylinder", (0, 0.17, 0.0), (0.34, 0.012, 0.34), "hat"),
          ("Hat_Crown", "Head", "Cylinder", (0, 0.20, -0.005), (0.22, 0.06, 0.23), "hat")]
VEST = [("Vest", "Spine2", "Box", (0, 0.035, 0.005), (0.42, 0.22, 0.25), "vest"),
        ("Vest_Low", "Spine1", "Box", (0, 0.05, 0.0), (0.37, 0.16, 0.245), "vest"),
        ("Pouch_L", "Spine1", "Box", (-0.09, 0.05, 0.13), (0.08, 0.10, 0.04), "belt"),
        ("Pouch_R", "Spine1", "Box", (0.09, 0.05, 0.13), (0.08, 0.10, 0.04), "belt")]
GHILLIE = [("Ghillie_Back", "Spine2", "Box", (0, 0.05, -0.10), (0.44, 0.26, 0.08), "vest"),
           ("Ghillie_Hood", "Head", "Sphere", (0, 0.15, -0.03), (0.25, 0.20, 0.26), "vest")]
BLINDFOLD = [("Blindfold", "Head", "Box", (0, 0.125, 0.0), (0.215, 0.04, 0.235), "band")]
SANTA = [("Santa_Belly", "Spine1", "Sphere", (0, 0.05, 0.05), (0.38, 0.30, 0.30), "shirt"),
         ("Santa_Trim", "Spine", "Box", (0, 0.00, 0.0), (0.33, 0.05, 0.23), "trim"),
         ("Santa_Beard", "Head", "Sphere", (0, 0.045, 0.075), (0.18, 0.16, 0.12), "trim"),
         ("Santa_Moustache", "Head", "Box", (0, 0.075, 0.118), (0.09, 0.025, 0.02), "trim"),
         ("Santa_Hat", "Head", "Sphere", (0, 0.185, -0.01), (0.225, 0.16, 0.24), "hat"),
         ("Santa_HatBand", "Head", "Cylinder", (0, 0.165, -0.005), (0.235, 0.03, 0.25), "trim"),
         ("Santa_HatTip", "Head", "Sphere", (0.02, 0.29, -0.10), (0.06, 0.06, 0.06), "trim")]
WOUNDS = [("Wound_Chest", "Spine2", "Box", (0.07, 0.08, 0.118), (0.09, 0.07, 0.01), "blood"),
          ("Wound_Arm", "LeftForeArm", "Box", (0.0, 0.10, -0.046), (0.05, 0.08, 0.01), "blood"),
          ("Wound_Face", "Head", "Box", (0.05, 0.07, 0.106), (0.04, 0.05, 0.01), "blood")]
PHONE_NONE = []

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
                   skin="zombie", shirt=(0.36, 0.31, 0.25), sleeve=(0.55, 0.62, 0.48), trousers=(0.25, 0.25, 0.27),
                   shoes=(0.20, 0.17, 0.14), belt=(0.16, 0.12, 0.09), hair=(0.16, 0.15, 0.12), blood=(0.45, 0.03, 0.03),
                   eyes=(0.85, 0.80, 0.30), extras=HAIR + WOUNDS),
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
    if part == "metal":
        return (0.13, 0.13, 0.14)
    if part == "furniture":
        return (0.22, 0.17, 0.12) if r.get("rifle") == "sniper" else (0.10, 0.10, 0.10)
    if part == "lens":
        return (0.25, 0.35, 0.55)
    if part == "band":
        return r.get("band", (0.2, 0.2, 0.2))
    return r.get(part, r.get("shirt"))
