"""The people of a level, built on the kit's character templates: enemies with their weapons and
blood, counter-snipers, hostage takers and their hostages, friendly characters and civilians,
Santa. Each character object starts from its role's template and adds the game's component."""
import json
import os

from scene import Obj

ENEMY_STATES = ["Aim", "Cover", "drunkWalk", "pistol_Idle", "idle", "idle_LookAround", "walk", "run", "rifleIdle",
                "Shooting", "Reload", "alert", "listen", "LookAround", "TakeHostage", "ragdoll", "Scared", "talking",
                "Open_Car", "mobile_Call", "yell", "walk_Call", "walk_Texting", "AimShoot", "kneeIdle", "standPose",
                "BombPlant"]
CIVILIAN_STATES = ["Cover", "idle", "walk", "run", "hostaged", "Fire", "Rifleidle", "walkwithPhone", "Ragdolled",
                   "pistolIdle"]

TEMPLATES = {
    "enemy": "Humanoid_ArmedEnemy",
    "sniper": "Humanoid_CounterSniper",
    "taker": "Humanoid_HostageTaker",
    "friendly": "Humanoid_Friendly",
    "civilian": "Humanoid_Civilian",
    "hostage": "Humanoid_Hostage",
    "santa": "Humanoid_Santa",
}

ENEMY_BULLET = "sniper/EnemyBullet"
PLAYER_AIM_POINT = "PlayerRig/Player/Camera"  # enemies fire at the player's head, not the feet


class TemplateParts:
    """Paths of the parts the game refers to, inside each role's template."""

    def __init__(self, assets):
        self.parts = {}
        for role, name in TEMPLATES.items():
            with open(os.path.join(assets, "templates", name + ".json")) as f:
                root = json.load(f)["root"]
            found = {}

            def walk(o, path):
                if "template" in o:  # a held weapon: its parts are in its own file
                    with open(os.path.join(assets, "templates", o["template"] + ".json")) as f:
                        o = json.load(f)["root"]
                for ch in o.get("children", []):
                    p = ch["name"] if not path else path + "/" + ch["name"]
                    key = ch["name"]
                    if key in ("Rifle", "Handgun", "Head", "Indicator", "Hips"):
                        found.setdefault(key, p)
                    if key == "Muzzle" and "/Rifle/" in "/" + p + "/":
                        found.setdefault("RifleMuzzle", p)
                    if key == "Muzzle" and "/Handgun/" in "/" + p + "/":
                        found.setdefault("HandgunMuzzle", p)
                    walk(ch, p)

            walk(root, "")
            self.parts[role] = found

    def get(self, role, part):
        return self.parts[role].get(part)


class Character:
    """A person placed in a level; `obj` is the scene object, `places` where it can be shot."""

    def __init__(self, role, obj, places, killable, friendly=False):
        self.role, self.obj, self.places, self.killable, self.friendly = role, obj, places, killable, friendly
        self.route = places[:1]  # where it walks: its start, then its path's waypoints
        self.escapes = False  # runs its route when alerted, failing the mission at its end

    def part(self, parts, name):
        p = parts.get(self.role, name)
        return self.obj.path + "/" + p if p else None


def waypoints(parent, name, points):
    """A WaypointGroup with one child per point (world positions: level roots sit at the origin)."""
    group = Obj(name, parent)
    kids = [Obj("W%d" % i, group, pos=list(p)) for i, p in enumerate(points)]
    group.add("WaypointGroup", wayPoints=[k.path for k in kids])
    return group


def blood(o):
    """The burst shown where the shot struck when the character falls, and the pool that spreads
    under the body (both the shot effects' templates)."""
    splash = Obj("BloodSplash", o, pos=[0, 1.2, 0], active=False, template="BloodBurst")
    splatter = Obj("BloodSplatter", o, pos=[0, 0.03, 0], active=False, template="BloodPool")
    return splash, splatter


def _weapon_fields(ch, parts, f, rifle_shown, handgun_shown):
    rifle, handgun = ch.part(parts, "Rifle"), ch.part(parts, "Handgun")
    if rifle:
        f["rifle"] = rifle
        f["isRifleActive"] = rifle_shown
        f["firePin"] = ch.part(parts, "RifleMuzzle")
        f["muzzleFlash"] = ch.part(parts, "RifleMuzzle") + "/MuzzleFlash"
    if handgun:
        f["handGun"] = handgun
        f["isHandGunActive"] = handgun_shown


def enemy(parts, parent, name, role, pos, yaw, state, path=None, health=100, walk_speed=1.6, alert=True,
          shooter=None, sniper=None, waypoint=False, patrol=0.0, cover=False, get_position=False, friendly=None,
          hostage=None, rifle_shown=None, handgun_shown=False, extra_places=()):
    """An EnemyBehaviour character. `shooter` = dict(damage, rate, accuracy, mag) makes it fire back;
    `sniper` = dict(time, aim_shot) a counter-sniper; `friendly` = dict(mirror, run_on_down)."""
    o = Obj(name, parent, pos=list(pos), rot=[0, yaw, 0], template=TEMPLATES[role])
    ch = Character(role, o, [list(pos)] + [list(p) for p in extra_places], killable=friendly is None,
                   friendly=friendly is not None)
    f = {"Health": health, "active_State": ENEMY_STATES.index(state), "walk_Speed": walk_speed,
         "run_Speed": walk_speed * 1.6, "alertOnFire": alert}
    splash, splatter = blood(o)
    f["blood_Splash"], f["blood_Splatter"] = splash.path, splatter.path
    if path is not None:
        f["path"] = path.path
        ch.places += [k.pos for k in path.children]
        ch.route = [list(pos)] + [k.pos for k in path.children]
    if waypoint:
        f["waypoint_Movement"] = True
    if patrol:
        f["random_Movement"] = True
        f["patrolArea"] = patrol
        r = patrol
        ch.places += [[pos[0] + dx * r, pos[1], pos[2] + dz * r] for dx, dz in ((1, 1), (-1, -1), (1, -1), (-1, 1))]
    if cover:
        f["isGetCover"] = True
    if rifle_shown is None:
        rifle_shown = shooter is not None or sniper is not None or state in ("rifleIdle", "Aim")
    _weapon_fields(ch, parts, f, rifle_shown, handgun_shown)
    if shooter is not None or sniper is not None or get_position:
        f["shoot_target"] = PLAYER_AIM_POINT
        f["bullet_Prefab"] = ENEMY_BULLET
    if shooter is not None:
        f["isShooting"] = not get_position
        f["damage"] = shooter.get("damage", 4)
        f["fireRate"] = shooter.get("rate", 1.0)
        f["accuracy"] = shooter.get("accuracy", 1.5)
        f["mag_Size"] = shooter.get("mag", 5)
        f["ammo_Cont"] = shooter.get("mag", 5)
    if get_position:
        f["getThePositon"] = True
    if sniper is not None:
        f["isSniper"] = True
        f["timeToFire"] = sniper.get("time", 8)
        f["takeAimShot"] = sniper.get("aim_shot", False)
        f["accuracy"] = 0
    if friendly is not None:
        f["isFriendlyNow"] = True
        f["isMirrorAnimation"] = friendly.get("mirror", False)
        f["runOnEnemyDown"] = friendly.get("run_on_down", False)
    if hostage is not None:
        f["isCivil"] = True
        f["civil"] = hostage.obj.path
    o.add("EnemyBehaviour", **f)
    # Alerted by the first shot it hears, it runs its path and fails the mission at the end of it.
    ch.escapes = (alert and friendly is None and not f.get("isShooting") and not f.get("isSniper")
                  and not f.get("getThePositon") and not f.get("takeAimShot"))
    ch.walk_speed = walk_speed
    if shooter is not None or sniper is not None or get_position:
        o.add("AudioSource", clip="rifle_shot", spatialBlend=1, minDistance=8, maxDistance=300, playOnAwake=False)
    return ch


def civilian(parts, parent, name, pos, yaw, state, role="civilian"):
    o = Obj(name, parent, pos=list(pos), rot=[0, yaw, 0], template=TEMPLATES[role])
    o.add("CivilianHandler", civilianState=CIVILIAN_STATES.index(state))
    return Character(role, o, [list(pos)], killable=False)


def santa(parts, parent, name, pos, yaw):
    o = Obj(name, parent, pos=list(pos), rot=[0, yaw, 0], template=TEMPLATES["santa"])
    o.add("SantaHandler")
    return Character("santa", o, [list(pos)], killable=False)
