"""The 20 sniper levels, four chapters of five: Downtown, the Harbour, the Old Town and the Skyline.
Each level names its vantage roof and places its people; shots grow longer and the targets more
numerous and better defended from chapter to chapter: counter-snipers from the Harbour on,
friendly characters mixed into the crowds of the Old Town and the Skyline.

Enemies are listed in the order the winning script shoots them (snipers and runners first)."""
from level_builder import Level

P = 0.12  # sidewalk height

# Return fire: (damage per bullet, seconds between bullets, scatter in units, magazine).
LIGHT = dict(damage=3, rate=1.2, accuracy=1.2, mag=4)
STEADY = dict(damage=4, rate=0.9, accuracy=0.8, mag=5)
HEAVY = dict(damage=5, rate=0.6, accuracy=0.5, mag=3)


def level01(L):
    # The first mission: two guards in the car park, seen from the warehouse roof across the street.
    # A miss alerts both: each runs for the car park's exits, leaving time for a second shot.
    L.enemy("E1", L.at(37, 44), "rifleIdle", aim="Head",
            path=L.path("E1Escape", [L.at(37, 50), L.at(36, 56), L.at(30, 58)]), walk_speed=2.0)
    run = L.path("E2Escape", [L.at(52, 43), L.at(58, 43), L.at(58, 15), L.at(58, -8)])
    L.enemy("E2", L.at(45, 42), "talking", yaw=-70, path=run, walk_speed=2.2, aim="Spine")
    L.civilian("C1", L.at(24, 52), "walkwithPhone", yaw=90)
    L.civilian("C2", L.at(66, 50), "idle", yaw=-90)


def level02(L):
    # A hand-over on the harbour side of the street, watched from the corner roof to the west.
    L.enemy("E3", L.at(-14, 67.5), "walk_Texting", yaw=90, waypoint=True, walk_speed=1.2, alert=False,
            path=L.path("E3Walk", [L.at(12, 67.5), L.at(30, 67.5), L.at(52, 67.5)]))
    L.enemy("E1", L.at(-3, 67), "mobile_Call", yaw=200,
            path=L.path("E1Escape", [L.at(-3, 65.5), L.at(-20, 65.5), L.at(-48, 65.5)]), walk_speed=2.0)
    L.enemy("E2", L.at(-0.5, 67.5), "talking", yaw=250,
            path=L.path("E2Escape", [L.at(2, 65.5), L.at(20, 65.5), L.at(50, 65.5)]), walk_speed=2.0, aim="Spine")
    L.civilian("C1", L.at(10, 69), "walk", yaw=-90)
    L.civilian("C2", L.at(-22, 69), "idle", yaw=170)


def level03(L):
    # Three lookouts walk their rounds at the central crossroads.
    L.enemy("E3", L.at(7.5, -7.5), "idle_LookAround",
            path=L.path("E3Escape", [L.at(7.5, -20), L.at(7.5, -40), L.at(2, -52)]), walk_speed=1.8)
    L.enemy("E1", L.at(1.5, 2), "walk", patrol=2.5, alert=False, walk_speed=1.2)
    L.enemy("E2", L.at(-2, -3), "walk", patrol=2.5, alert=False, walk_speed=1.2, aim="Spine")
    L.civilian("C1", L.at(-7, -24), "idle", yaw=180)
    L.civilian("C2", L.at(-9, -40), "walkwithPhone", yaw=0)


def level04(L):
    # A bomb at the skyline's corner: the planter, his lookout and the driver waiting by his car.
    L.prop_car("GetawayCar", L.at(57.6, -17), 180, [0.12, 0.12, 0.14])
    L.enemy("E3", L.at(59.8, -20.5), "Open_Car", yaw=90,
            path=L.path("E3Escape", [L.at(62, -30), L.at(62, -44), L.at(60, -52)]), walk_speed=2.0)
    L.enemy("E1", L.at(64.6, -8), "BombPlant", yaw=90, alert=False)
    L.enemy("E2", L.at(52, -10), "yell", yaw=90,
            path=L.path("E2Escape", [L.at(52, -25), L.at(52, -40), L.at(56, -52)]), walk_speed=1.8, aim="Spine")
    L.enemy("E4", L.at(63, -32), "rifleIdle", alert=False, shooter=LIGHT)
    L.civilian("C1", L.at(68, 14), "walk", yaw=0)


def level05(L):
    # The gang's lieutenant on a roof across the avenue with his bodyguards.
    b = "Block_90_30/LWS"
    L.enemy("E2", L.roof(b, 1, 5), "kneeIdle", shooter=LIGHT, alert=False, rifle_shown=True)
    L.enemy("E1", L.roof(b, -3, 2), "standPose",
            path=L.path("E1Escape", [L.roof(b, 3, -2), L.roof(b, 7, -7)]), walk_speed=1.4)
    L.enemy("E3", L.roof(b, -6, -2), "pistol_Idle", alert=False, aim="Spine")
    L.enemy("E4", L.at(62, 38), "walk", patrol=2.0, alert=False, walk_speed=1.0)
    L.civilian("C1", L.at(67, 46), "walkwithPhone", yaw=180)


def level06(L):
    # Smugglers unload on the quay; a counter-sniper covers them from the boat.
    L.sniper("S1", L.at(-20, 176, 0.4), L.path("S1Post", [L.at(-20, 170, 0.4)]), time=10)
    L.enemy("E2", L.at(-40, 126), "walk_Texting", yaw=90, waypoint=True, walk_speed=1.0, alert=False,
            path=L.path("E2Walk", [L.at(-10, 126), L.at(25, 126), L.at(32, 121)]))
    L.enemy("E1", L.at(-4, 130), "rifleIdle", shooter=STEADY, alert=False)
    L.enemy("E3", L.at(8, 124), "talking",
            path=L.path("E3Escape", [L.at(20, 123), L.at(50, 123), L.at(70, 123)]), walk_speed=1.8, aim="Spine")
    L.civilian("C1", L.at(-15, 140), "idle", yaw=0)
    L.civilian("C2", L.at(-2, 122), "walk", yaw=90)


def level07(L):
    # A hostage at the warehouse door, a guard, a gunman who takes cover and one who moves up to shoot.
    h = L.civilian("H1", L.at(35, 67.2), "hostaged", yaw=180, role="hostage")
    L.enemy("T1", L.at(35, 68.0), "TakeHostage", yaw=180, role="taker", alert=False, hostage=h, aim="Head",
            handgun_shown=True)
    L.sniper("S1", L.roof("Block_30_90/W0", -12, -6), L.path("S1Post", [L.roof("Block_30_90/W0", -12, -7.6)]),
             time=9, state="standPose")
    L.enemy("E3", L.at(48, 66.5), "idle", get_position=True, shooter=STEADY,
            path=L.path("E3Run", [L.at(48, 60), L.at(40, 57)]), walk_speed=2.0)
    L.enemy("E2", L.at(44, 67), "pistol_Idle", alert=True, cover=True, handgun_shown=True,
            path=L.path("E2Escape", [L.at(52, 67), L.at(62, 66), L.at(66, 58)]), walk_speed=1.4)
    L.enemy("E4", L.at(25, 66.5), "Cover", shooter=LIGHT, cover=True, alert=False, aim="Spine")
    L.civilian("C1", L.at(28, 67.5), "Cover", yaw=180)
    for k, (x, z) in enumerate([(30, 64), (40, 64), (20, 64)]):
        L.cover("Cover%d" % (k + 1), L.at(x, z), L.at(x, z - 1))


def level08(L):
    # The container yard: two counter-snipers on the stacks, riflemen that fire and reload.
    top2 = P + 5.2
    L.sniper("S1", L.at(41, 128, top2), L.path("S1Post", [L.at(44, 127.5, top2)]), time=9, aim_shot=True)
    L.enemy("E3", L.at(52, 116), "idle_LookAround", path=L.path("E3Escape", [L.at(47, 121), L.at(46, 126)]),
            walk_speed=1.2, aim="Spine")
    L.sniper("S2", L.at(85, 134, top2), L.path("S2Post", [L.at(90, 134, top2)]), time=11)
    L.enemy("E1", L.at(58, 121), "rifleIdle", shooter=HEAVY, alert=False)
    L.enemy("E2", L.at(47, 122), "rifleIdle", shooter=STEADY, alert=False, cover=True)
    L.civilian("C1", L.at(55, 113), "Rifleidle", yaw=0)
    for k, (x, z) in enumerate([(60, 124), (50, 125), (47, 121)]):
        L.cover("Cover%d" % (k + 1), L.at(x, z), L.at(x, z + 1))


def level09(L):
    # A deal on the pier at dusk; a counter-sniper on the crane's beam.
    deck = P + 0.1
    L.sniper("S1", L.at(-55, 136, 19.32), L.path("S1Post", [L.at(-55, 131, 19.32)]), time=9, state="standPose")
    L.enemy("E3", L.at(-28, 150, deck), "walk", waypoint=True, alert=False, walk_speed=0.9,
            path=L.path("E3Walk", [L.at(-27.5, 162, deck), L.at(-27, 176, deck), L.at(-23, 178, 0.4)]))
    L.enemy("E1", L.at(-31, 160, deck), "talking", yaw=0, alert=False)
    L.enemy("E2", L.at(-29, 162, deck), "yell", yaw=180, alert=False, aim="Spine")
    L.enemy("E4", L.at(-40, 140), "rifleIdle", shooter=STEADY, alert=False)
    L.friend("F1", L.at(-12, 132), "walk_Call", yaw=90)


def level10(L):
    # The harbour boss leaves by boat: five targets, a sniper on the warehouse roof.
    L.sniper("S1", L.roof("Block_-30_90/W1", 12, 5), L.path("S1Post", [L.roof("Block_-30_90/W1", 12, 7.6)]),
             time=8, aim_shot=True)
    L.enemy("E5", L.at(-30, 150, P + 0.1), "walk", waypoint=True, alert=False, walk_speed=1.0,
            path=L.path("E5Walk", [L.at(-30, 168, P + 0.1), L.at(-24, 176, 0.4)]))
    L.enemy("E1", L.at(-20, 174, 0.4), "standPose", alert=False)
    L.enemy("E2", L.at(-34, 141), "rifleIdle", shooter=HEAVY, alert=False, cover=True)
    L.enemy("E3", L.at(-22, 141), "rifleIdle", shooter=STEADY, alert=False, cover=True)
    L.enemy("E4", L.at(-45, 130), "mobile_Call", path=L.path("E4Escape", [L.at(-45, 120), L.at(-70, 120)]),
            walk_speed=1.6, aim="Spine")
    L.friend("F1", L.at(-5, 128), "walk", waypoint=True, walk_speed=1.0,
             path=L.path("F1Loop", [L.at(10, 128), L.at(10, 122), L.at(-5, 122)]))
    L.civilian("C1", L.at(-8, 134), "pistolIdle", yaw=90)
    for k, (x, z) in enumerate([(-34, 138), (-22, 138), (-40, 135)]):
        L.cover("Cover%d" % (k + 1), L.at(x, z), L.at(x, z - 1))


def level11(L):
    # Night patrols in the market square, with the townsfolk walking among them.
    L.enemy("E4", L.at(-46, -52), "drunkWalk", yaw=90, waypoint=True, alert=False, walk_speed=0.7,
            path=L.path("E4Walk", [L.at(-30, -52), L.at(-16, -52), L.at(-14, -42)]))
    L.enemy("E3", L.at(-14, -28), "idle_LookAround",
            path=L.path("E3Escape", [L.at(-14, -36), L.at(-20, -50), L.at(-36, -54)]), walk_speed=1.6)
    L.enemy("E1", L.at(-22, -40), "walk", patrol=4, alert=False, walk_speed=1.1)
    L.enemy("E2", L.at(-34, -36), "walk", patrol=4, alert=False, walk_speed=1.1, aim="Spine")
    L.enemy("E5", L.at(-21, -14), "talking", yaw=90, alert=False)
    L.friend("F1", L.at(-28, -46), "walk", waypoint=True, walk_speed=1.0,
             path=L.path("F1Loop", [L.at(-16, -46), L.at(-16, -34), L.at(-28, -34)]))
    L.friend("F2", L.at(-10, -22), "talking", run_on_down=True, walk_speed=2.0,
             path=L.path("F2Flee", [L.at(-12, -14), L.at(-30, -14)]))
    L.civilian("C1", L.at(-27, -44.5), "idle", yaw=0)
    L.civilian("C2", L.at(-19, -45.5), "walkwithPhone", yaw=0)


def level12(L):
    # A counter-sniper on an old-town roof over the avenue; gunmen and callers below.
    L.sniper("S1", L.roof("Block_-90_-30/LES", 6, -4), L.path("S1Post", [L.roof("Block_-90_-30/LES", 8.2, -3)]),
             time=9, aim_shot=True)
    L.enemy("E1", L.at(-53, -35), "walk_Call", yaw=180,
            path=L.path("E1Escape", [L.at(-53, -20), L.at(-53, 3), L.at(-57, 8)]), walk_speed=1.7)
    L.enemy("E2", L.at(-53.5, -18), "mobile_Call", alert=False)
    L.enemy("E3", L.at(-61, -6), "Aim", shooter=STEADY, alert=False)
    L.enemy("E4", L.at(-52, -54), "Scared", alert=False, aim="Spine")
    L.friend("F1", L.at(-58, -50), "walk", waypoint=True, walk_speed=1.0, mirror=True,
             path=L.path("F1Walk", [L.at(-58, -30), L.at(-58, -12)]))
    L.civilian("C1", L.at(-52.5, -48), "walk", yaw=0)


def level13(L):
    # Drunk thugs stagger through the market among the shoppers; Santa works the crowd.
    L.enemy("E1", L.at(-36, -36), "drunkWalk", waypoint=True, alert=False, walk_speed=0.6,
            path=L.path("E1Walk", [L.at(-30, -40), L.at(-22, -38), L.at(-12, -44), L.at(-6, -54)]))
    L.enemy("E2", L.at(-12, -26), "drunkWalk", waypoint=True, alert=False, walk_speed=0.6,
            path=L.path("E2Walk", [L.at(-20, -26), L.at(-32, -27), L.at(-36, -34), L.at(-37, -46)]))
    L.enemy("E3", L.at(-28, -50), "drunkWalk", waypoint=True, alert=False, walk_speed=0.5,
            path=L.path("E3Walk", [L.at(-16, -50), L.at(-8, -48), L.at(0, -52)]))
    L.enemy("E4", L.at(-36, -28), "yell", yaw=0, alert=False, aim="Spine")
    L.enemy("E5", L.at(-6, -52), "drunkWalk", waypoint=True, alert=False, walk_speed=0.5,
            path=L.path("E5Walk", [L.at(-3, -46), L.at(-5, -36)]))
    for k, (x, z, pts) in enumerate([(-30, -32, [(-20, -32), (-20, -42), (-30, -42)]),
                                     (-14, -30, [(-14, -40), (-26, -40), (-26, -30)])]):
        L.friend("F%d" % (k + 1), L.at(x, z), "walk", waypoint=True, walk_speed=0.9,
                 path=L.path("F%dLoop" % (k + 1), [L.at(*q) for q in pts]))
    L.friend("F3", L.at(-24, -46), "walk_Texting", waypoint=True, walk_speed=0.8, mirror=True,
             path=L.path("F3Walk", [L.at(-32, -46), L.at(-36, -48)]))
    L.civilian("C1", L.at(-27, -44.5), "idle", yaw=0)
    L.civilian("C2", L.at(-21, -25), "idle", yaw=180)
    L.civilian("C3", L.at(-8, -28), "walkwithPhone", yaw=180)
    L.santa("Santa", L.at(-18, -34))  # handing out sweets among the stalls


def level14(L):
    # Weapons move up the old town's avenue: runners, a gunman moving to his post, a driver.
    L.enemy("E1", L.at(-57, -70), "run", waypoint=True, alert=False, walk_speed=1.6,
            path=L.path("E1Run", [L.at(-57, -40), L.at(-57, -12)]))
    L.enemy("E2", L.at(-63, -84), "walk", waypoint=True, alert=False, walk_speed=1.3,
            path=L.path("E2Run", [L.at(-63, -60), L.at(-63, -30), L.at(-63, -12)]))
    L.enemy("E4", L.at(-68, -26), "idle", get_position=True, shooter=STEADY,
            path=L.path("E4Post", [L.at(-66, -18), L.at(-62, -14)]), walk_speed=1.8)
    L.prop_car("VanCar", L.at(-56.4, -48), 0, [0.9, 0.9, 0.9])
    L.enemy("E5", L.at(-54.6, -51.5), "Open_Car", yaw=270, alert=False)
    L.enemy("E3", L.at(-52, -30), "kneeIdle", shooter=LIGHT, alert=False, rifle_shown=True, aim="Spine")
    L.friend("F1", L.at(-67, -60), "walk", waypoint=True, walk_speed=1.0,
             path=L.path("F1Loop", [L.at(-67, -40), L.at(-52, -40), L.at(-52, -60)]))
    L.friend("F2", L.at(-52, -20), "mobile_Call", run_on_down=True, walk_speed=2.0,
             path=L.path("F2Flee", [L.at(-52, -8), L.at(-40, 2)]))


def level15(L):
    # The armourer's crew at the market's south side: bombs, guns, a sniper and a hostage.
    h = L.civilian("H1", L.at(-30.5, -53.8), "hostaged", yaw=0, role="hostage")
    lb = "Block_-30_-90/LEN"
    L.sniper("S1", L.roof(lb, -4, 5), L.path("S1Post", [L.roof(lb, -4, 8.4)]), time=9)
    L.enemy("T1", L.at(-30.5, -54.6), "TakeHostage", yaw=0, role="taker", alert=False, hostage=h, handgun_shown=True)
    L.enemy("E1", L.at(-48, -57), "kneeIdle", alert=False)
    L.enemy("E2", L.at(-14, -57.5), "BombPlant", yaw=0, alert=False)
    L.enemy("E3", L.at(-22, -53), "rifleIdle", shooter=STEADY, alert=False, cover=True)
    L.enemy("E4", L.at(-40, -53), "rifleIdle", shooter=HEAVY, alert=False, cover=True, aim="Spine")
    L.civilian("C1", L.at(-2, -57), "walk", yaw=270)
    for k, (x, z) in enumerate([(-24, -51.5), (-38, -51.5), (-10, -52)]):
        L.cover("Cover%d" % (k + 1), L.at(x, z), L.at(x, z + 1))


def level16(L):
    # Dawn on the skyline: guards take their posts on the roofs; Santa waves from the low roof.
    L.enemy("E1", L.roof("Block_30_30/LWN", -4, -6), "rifleIdle", shooter=STEADY, alert=False)
    L.enemy("E2", L.roof("Block_30_30/LES", -5, 4), "walk", patrol=2.5, alert=False, walk_speed=1.0)
    L.enemy("E3", L.roof("Block_-30_30/LES", 5, -5), "standPose",
            path=L.path("E3Escape", [L.roof("Block_-30_30/LES", 0, 0), L.roof("Block_-30_30/LES", -6, 6)]),
            walk_speed=1.0)
    L.enemy("E4", L.at(8, 7), "idle_LookAround", alert=False)
    L.enemy("E5", L.at(24, 7.5), "mobile_Call", alert=False, aim="Spine")
    L.santa("Santa", L.roof("Block_30_30/LES", 4, -3))
    L.civilian("C1", L.at(30, 7), "walk", yaw=90)


def level17(L):
    # Two counter-snipers cover the helipad: one of them shoots to kill.
    te = "Block_30_-30/TE"
    L.sniper("S1", L.roof(te, 4, -5), L.path("S1Post", [L.roof(te, 7.5, -7.5)]), time=9, aim_shot=True)
    L.sniper("S2", L.roof("Block_30_-90/TN", 5, 4), L.path("S2Post", [L.roof("Block_30_-90/TN", 8.2, 2)]), time=10)
    L.enemy("E1", L.roof(te, 0, 2), "rifleIdle", shooter=STEADY, alert=False)
    L.enemy("E2", L.roof(te, -2, 3), "talking",
            path=L.path("E2Escape", [L.roof(te, -6, 5), L.roof(te, -7, 8)]), walk_speed=1.0)
    L.enemy("E3", L.at(3, -44), "walk_Texting", waypoint=True, alert=False, walk_speed=0.9,
            path=L.path("E3Walk", [L.at(3, -36), L.at(-2, -26)]))
    L.enemy("E4", L.at(22, -44), "idle", alert=False, aim="Spine")


def level18(L):
    # A syndicate meeting in the crowded square: shoot through the crowd without hitting it.
    L.enemy("E5", L.at(-10, -40), "walk", waypoint=True, alert=False, walk_speed=1.0,
            path=L.path("E5Walk", [L.at(-10, -30), L.at(-16, -22), L.at(-30, -16)]))
    L.enemy("E1", L.at(-24, -34), "talking", alert=False)
    L.enemy("E2", L.at(-21, -36), "standPose", alert=False)
    L.enemy("E3", L.at(-25, -24), "rifleIdle", shooter=STEADY, alert=False)
    L.enemy("E4", L.at(-16, -38), "yell", alert=False, aim="Spine")
    for k, (x, z, pts) in enumerate([(-32, -30, [(-20, -30), (-20, -40), (-32, -40)]),
                                     (-14, -32, [(-14, -38), (-28, -38), (-28, -32)]),
                                     (-30, -36, [(-20, -36), (-17, -37)])]):
        L.friend("F%d" % (k + 1), L.at(x, z), "walk", waypoint=True, walk_speed=0.8, mirror=(k == 2),
                 path=L.path("F%dLoop" % (k + 1), [L.at(*q) for q in pts]))
    L.friend("F4", L.at(-19, -27), "talking", run_on_down=True, walk_speed=1.8,
             path=L.path("F4Flee", [L.at(-20, -16), L.at(-34, -14)]))
    L.civilian("C1", L.at(-27, -36), "idle", yaw=0)
    L.civilian("C2", L.at(-11, -20), "idle", yaw=180)


def level19(L):
    # A bomb squad wires the tower's foot: six targets and little time.
    L.sniper("S1", L.roof("Block_30_-30/LowE", 6, 3), L.path("S1Post", [L.roof("Block_30_-30/LowE", 8.2, 0)]),
             time=8, aim_shot=True)
    L.enemy("E5", L.at(63, -62), "walk", get_position=True, shooter=HEAVY, waypoint=True, walk_speed=1.4,
            path=L.path("E5Post", [L.at(63, -40), L.at(61, -28)]))
    L.enemy("E1", L.at(71.5, -20), "BombPlant", yaw=90, alert=False)
    L.enemy("E2", L.at(71.5, -40), "BombPlant", yaw=90, alert=False)
    L.enemy("E3", L.at(63, -30), "yell", path=L.path("E3Escape", [L.at(60, -50), L.at(60, -80)]), walk_speed=1.6)
    L.enemy("E4", L.at(58, -12), "rifleIdle", shooter=STEADY, alert=False, aim="Spine")
    L.friend("F1", L.at(67, -4), "walk_Call", yaw=180)
    L.civilian("C1", L.at(52, -24), "walkwithPhone", yaw=0)


def level20(L):
    # The syndicate's head on the car park roof... and everyone who guards him.
    h = L.civilian("H1", L.at(40, 44.2), "hostaged", yaw=180, role="hostage")
    L.sniper("S1", L.roof("Block_30_30/LWN", 8.3, -2), L.path("S1Post", [L.roof("Block_30_30/LWN", 8.5, -7)]),
             time=9, aim_shot=True)
    L.sniper("S2", L.roof("Block_90_30/LWN", -8.5, -2), L.path("S2Post", [L.roof("Block_90_30/LWN", -8.6, -6)]),
             time=11)
    L.enemy("T1", L.at(40, 45), "TakeHostage", yaw=180, role="taker", alert=False, hostage=h, handgun_shown=True)
    L.enemy("E1", L.at(44, 44), "standPose", alert=False)
    L.enemy("E2", L.at(46, 37), "rifleIdle", shooter=HEAVY, alert=False, cover=True)
    L.enemy("E3", L.at(30, 52.5), "rifleIdle", shooter=STEADY, alert=False, cover=True)
    L.enemy("E4", L.at(57, 30), "walk", patrol=2, alert=False, walk_speed=1.0, aim="Spine")
    L.friend("F1", L.at(58, 34), "walk", waypoint=True, walk_speed=1.0,
             path=L.path("F1Loop", [L.at(62, 34), L.at(62, 46), L.at(58, 46)]))
    L.civilian("C1", L.at(66, 48), "idle", yaw=270)
    L.civilian("C2", L.at(63, 52), "Fire", yaw=250)
    for k, (x, z) in enumerate([(44, 35), (34, 50), (48, 40)]):
        L.cover("Cover%d" % (k + 1), L.at(x, z), L.at(x, z + 1))


# number: (name, briefing, vantage roof, edge, along the edge, builder)
LEVELS = {
    1: ("Car Park Watch", "Two armed guards watch the car park across the street. Take them both down.",
        "Block_30_90/W0", "S", 11, level01),
    2: ("The Hand-over", "A courier meets his contacts on the harbour side. Stop the hand-over before anyone walks away.",
        "Block_-30_30/LWN", "N", 7, level02),
    3: ("Crossroads Rounds", "Three lookouts walk their rounds at the crossroads. Watch their steps and pick your moments.",
        "Block_30_30/LWN", "W", 4, level03),
    4: ("Corner Bomb", "A bomb is being planted at the tower's corner. Stop the planter, his lookout and the driver.",
        "Block_30_30/LES", "SE", 0, level04),
    5: ("Lieutenant's Roof", "The gang's lieutenant holds a roof across the avenue with his bodyguards. End it here.",
        "Block_30_30/LWN", "E", -4, level05),
    6: ("Quay Smugglers", "Smugglers unload on the quay, and a sniper watches from the boat. Take him first.",
        "Block_-30_90/W1", "N", 10, level06),
    7: ("Warehouse Door", "A hostage is held at the warehouse door. Free her with a clean shot, then clear the street.",
        "Block_-30_30/LEN", "N", 8, level07),
    8: ("Container Yard", "Two snipers guard the container yard. Find them before they find you.",
        "Block_90_30/LEN", "N", -6, level08),
    9: ("Pier at Dusk", "A deal goes down on the pier. A sniper sits on the crane: nobody walks away with the cargo.",
        "Block_-90_90/W1", "E", 6, level09),
    10: ("Harbour Boss", "The harbour boss is leaving by boat. Five targets and a sniper on the warehouse roof.",
         "Block_30_90/W1", "N", -16, level10),
    11: ("Market Patrols", "Patrols move through the market square. Mind the townsfolk walking among them.",
         "Block_30_-90/TW", "NW", 0, level11),
    12: ("Old Town Avenue", "A sniper hides on an old-town roof above the avenue. Spot him before he spots you.",
         "Block_-90_-90/LEN", "N", 6, level12),
    13: ("Market Drunks", "Drunk thugs stagger through the market. Do not hit the shoppers.",
         "Block_-30_30/LES", "S", -6, level13),
    14: ("Avenue Runners", "The gang runs weapons up the avenue. Stop every runner before they are through.",
         "Block_-90_30/LES", "SE", 0, level14),
    15: ("The Armourer", "The armourer's crew works at the market's south side, with a hostage and a sniper above.",
         "Block_30_-90/TW", "NW", 0, level15),
    16: ("Dawn Posts", "Dawn over the skyline. Guards take their posts on the roofs below the towers.",
         "Block_90_-30/Tower", "N", -11, level16),
    17: ("The Helipad", "Two counter-snipers cover the helipad. Take them out in the right order.",
         "Block_90_-90/Tower", "W", 8, level17),
    18: ("Crowded Square", "The syndicate meets in the crowded square. Shoot through the crowd without hitting it.",
         "Block_90_-90/Tower", "NW", 0, level18),
    19: ("Wiring the Tower", "A bomb squad wires the tower's foot. Six targets, a sniper and little time.",
         "Block_90_30/LWS", "W", -5, level19),
    20: ("The Syndicate Head", "The syndicate's head holds the car park with a hostage, two snipers and his guards. Finish it.",
         "Block_90_-30/Tower", "NW", 0, level20),
}
