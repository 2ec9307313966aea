"""The five daily missions: short contracts in the parts of the city the sniper levels leave alone
(the old town's west, the south-west streets, the north-west corner, the eastern gate and the
market's south side), each at another hour: night, dawn fog, blue hour, midnight, first light.
Enemies are listed in the order the winning script shoots them. The daily mission's enemies never
fire back: only the clock and the friendly characters can fail it."""

# Hours: ambient, fog density and colour, sky top / horizon / ground, sun rotation, colour, intensity.
NIGHT = dict(ambient=[0.3, 0.32, 0.44], fog=0.006, fog_color=[0.08, 0.1, 0.16], sky=[[0.02, 0.03, 0.08],
             [0.12, 0.14, 0.24], [0.05, 0.05, 0.06]], sun=[40, 120, 0], sun_color=[0.62, 0.7, 0.95], sun_power=0.55)
DAWN_FOG = dict(ambient=[0.5, 0.48, 0.5], fog=0.016, fog_color=[0.78, 0.74, 0.74], sky=[[0.46, 0.52, 0.66],
                [0.9, 0.76, 0.7], [0.5, 0.46, 0.44]], sun=[8, 100, 0], sun_color=[1.0, 0.78, 0.6], sun_power=0.8)
BLUE_HOUR = dict(ambient=[0.3, 0.32, 0.46], fog=0.005, fog_color=[0.3, 0.34, 0.5], sky=[[0.08, 0.12, 0.32],
                 [0.56, 0.42, 0.5], [0.14, 0.13, 0.16]], sun=[4, -80, 0], sun_color=[0.95, 0.6, 0.45], sun_power=0.6)
MIDNIGHT = dict(ambient=[0.28, 0.3, 0.42], fog=0.007, fog_color=[0.05, 0.06, 0.1], sky=[[0.01, 0.01, 0.04],
                [0.08, 0.09, 0.16], [0.03, 0.03, 0.04]], sun=[55, -150, 0], sun_color=[0.55, 0.62, 0.9], sun_power=0.5)
FIRST_LIGHT = dict(ambient=[0.44, 0.44, 0.5], fog=0.008, fog_color=[0.7, 0.66, 0.7], sky=[[0.3, 0.42, 0.66],
                   [0.96, 0.72, 0.52], [0.4, 0.36, 0.34]], sun=[12, 70, 0], sun_color=[1.0, 0.82, 0.62], sun_power=0.95)


def night_market(L):
    # A deal under the old town's lamps: the courier, his buyer and the lookout down the avenue.
    L.enemy("E1", L.at(-61, -78), "talking", yaw=-90,
            path=L.path("E1Escape", [L.at(-61, -88), L.at(-61, -102)]), walk_speed=1.8)
    L.enemy("E2", L.at(-57.5, -80), "mobile_Call", yaw=90, aim="Spine")
    L.enemy("E3", L.at(-53, -68), "walk", patrol=1.5, alert=False, walk_speed=1.0)
    L.friend("F1", L.at(-50, -63), "walk", waypoint=True, walk_speed=0.9,
             path=L.path("F1Walk", [L.at(-42, -63), L.at(-34, -63)]))
    L.civilian("C1", L.at(-64, -95), "idle", yaw=0)


def dawn_fog(L):
    # Fog on the south-west crossing: two gunmen wait for a car that does not come.
    L.enemy("E1", L.at(4, -64), "rifleIdle", alert=False)
    L.enemy("E2", L.at(8, -57.5), "idle_LookAround",
            path=L.path("E2Escape", [L.at(16, -57.5), L.at(28, -57.5)]), walk_speed=1.6, aim="Spine")
    L.enemy("E3", L.at(3.5, -52), "walk_Texting", waypoint=True, alert=False, walk_speed=1.0,
            path=L.path("E3Walk", [L.at(3.5, -44), L.at(3.5, -36)]))
    L.friend("F1", L.at(-12, -57), "mobile_Call", run_on_down=True, walk_speed=2.0,
             path=L.path("F1Flee", [L.at(-12, -48), L.at(-12, -40)]))


def blue_hour(L):
    # Dusk over the harbour's west sheds: a deal on the warehouse roof across the street.
    w = "Block_-90_90/W0"
    L.enemy("E1", L.roof(w, 6, 2), "talking", yaw=180)
    L.enemy("E2", L.roof(w, 9, 0.5), "rifleIdle", alert=False)
    L.enemy("E3", L.roof(w, -8, 1), "mobile_Call", yaw=90,
            path=L.path("E3Escape", [L.roof(w, -14, 1), L.roof(w, -19, 3)]), walk_speed=1.6, aim="Spine")
    L.civilian("C1", L.roof(w, 16, 4), "idle", yaw=-90)
    L.friend("F1", L.roof(w, -2, 5), "talking", yaw=270)


def eastern_gate(L):
    # Midnight at the city's eastern gate: a patrol along the street and a sentry by the tower.
    L.enemy("E1", L.at(96, -8), "walk", waypoint=True, alert=False, walk_speed=1.1,
            path=L.path("E1Walk", [L.at(86, -8), L.at(76, -8)]))
    L.enemy("E2", L.at(104, -3), "idle", alert=False)
    L.enemy("E3", L.at(110, -7.5), "rifleIdle", alert=False, aim="Spine")
    L.civilian("C1", L.at(82, -3), "walkwithPhone", yaw=90)
    L.friend("F1", L.at(90, -11), "walk", patrol=1.5, walk_speed=0.8)


def first_light(L):
    # First light on the market's south street: the collector and his two heavies.
    L.enemy("E1", L.at(-36, -57), "yell", yaw=0)
    L.enemy("E2", L.at(-30, -63), "kneeIdle", alert=False, aim="Spine")
    L.enemy("E3", L.at(-22, -57.5), "standPose",
            path=L.path("E3Escape", [L.at(-14, -57.5), L.at(-6, -57.5)]), walk_speed=1.4)
    L.civilian("C1", L.at(-44, -63), "walk", yaw=90)
    L.friend("F1", L.at(-26, -56.5), "idle", yaw=180)


# number -> (name, vantage roof, side, along, hour, weapon id, make)
LAYOUTS = {
    1: ("Night Market", "Block_-90_-30/LES", "SE", 0.0, NIGHT, 1, night_market),
    2: ("Dawn Fog", "Block_-30_-90/LEN", "NE", 0.0, DAWN_FOG, 5, dawn_fog),
    3: ("Blue Hour", "Block_-90_30/LWN", "N", 0.0, BLUE_HOUR, 2, blue_hour),
    4: ("Eastern Gate", "Block_90_30/LES", "S", 0.0, MIDNIGHT, 4, eastern_gate),
    5: ("First Light", "Block_-30_-30/House0", "S", 0.0, FIRST_LIGHT, 6, first_light),
}
