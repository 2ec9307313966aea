"""The killing shot's cinematic: the visible bullet, the camera paths that fly with it or circle
the victim, their carts, the sequencer with its set-up tables, and the small effect templates
(blood, the enemies' bullets). Templates go to assets/templates/sniper/."""
from scene import Obj

T = "sniper/"
BULLET = T + "ShotBullet"
BLOOD_SPLATTER = T + "BloodSplatter"
BLOOD_WOUND = T + "BloodWound"
FLIGHT_CART = T + "FlightCart"
VICTIM_CART = T + "VictimCart"

# Flight set-ups: where the path sits relative to the bullet (the controller's placement), the
# path's points in that frame, and the shot distances (world units) it films.
FLIGHTS = [
    ("Chase", [0.35, 0.18, -2.2], [[0, 0, 0], [0.05, 0.05, 0.9], [0.0, 0.02, 1.5]], 0.5, 70),
    ("SideSweep", [-1.6, 0.25, -1.2], [[0, 0, 0], [0.3, 0.05, 1.4], [0.7, -0.05, 2.8]], 12, 600),
    ("HighOver", [0.0, 1.4, -1.8], [[0, 0, 0], [0.6, -0.4, 1.2], [1.0, -0.9, 2.2]], 30, 600),
    ("FrontTurn", [1.4, 0.2, -0.6], [[0, 0, 0], [0.2, 0.15, 1.6], [-1.0, 0.1, 2.4]], 45, 600),
]
# Impact set-ups: paths around the victim, turned with the shot (+Z along the shot).
VICTIMS = [
    ("LeftArc", [[-3.2, 0.5, -1.5], [-3.4, 0.4, 0.5], [-2.4, 0.3, 2.4]]),
    ("RightArc", [[3.0, 0.6, -1.8], [3.4, 0.45, 0.2], [2.6, 0.3, 2.2]]),
    ("LowFront", [[-1.5, -0.4, 3.5], [0.0, -0.3, 3.8], [1.5, -0.2, 3.5]]),
]
DISTANCE_TO_CHANGE_CAMERA = 3.5
FINISHING_SECONDS = 3.2


def templates():
    """name -> template JSON of every template the cinematic and the characters use."""
    out = camera_templates(T, FLIGHTS, VICTIMS)
    out[BULLET] = {"root": {"name": "ShotBullet", "components": [
        {"type": "Bullet", "fields": {"visualTransform": "Model"}}],
        "children": [{"name": "Model", "children": [
            {"name": "Slug", "scale": [0.045, 0.09, 0.045], "rotation": [90, 0, 0], "components": [
                {"type": "MeshRenderer", "fields": {"mesh": "Capsule", "color": [0.85, 0.62, 0.25], "castShadows": False}}]}]},
            bullet_trail()]}}
    # The controller's blood: a burst of the shot effects' blood, and a dark wound mark that rides
    # on the body part it is attached to.
    out[BLOOD_SPLATTER] = {"root": {"name": "BloodSplatter", "components": [{"type": "Lifetime", "fields": {"seconds": 30}}],
                                    "children": [{"name": "Burst", "template": "BloodBurst"}]}}
    out[BLOOD_WOUND] = {"root": {"name": "BloodWound", "components": [
        {"type": "Decal", "fields": {"texture": "textures/effects/blood_splat.png", "size": [0.12, 0.12],
                                     "color": [0.6, 0.6, 0.6, 1], "minScreenHeight": 0}}]}}
    out[T + "EnemyBullet"] = {"root": {"name": "EnemyBullet", "components": [
        {"type": "EnemyBullet", "fields": {"moveSpeed": 90}},
        {"type": "Rigidbody", "fields": {"isKinematic": True, "useGravity": False}},
        {"type": "SphereCollider", "fields": {"isTrigger": True, "radius": 0.05}},
        {"type": "Lifetime", "fields": {"seconds": 3}}],
        "children": [{"name": "Tracer", "scale": [0.03, 0.35, 0.03], "rotation": [90, 0, 0], "components": [
            {"type": "MeshRenderer", "fields": {"mesh": "Cylinder", "color": [1.0, 0.85, 0.45], "castShadows": False}}]}]}}
    return out


def bullet_trail():
    """What the flying bullet leaves behind it: a hot streak close behind and a wake of air that
    spreads and fades. Both are thrown backwards at a rate per second of game time, so the trail
    keeps its length in metres when the cinematic slows time."""
    def trail(name, texture, rate, life, size, end_size, colour, fade, additive=False, speed=0.3, spread=10,
              stretch=0.0, backwards=True):
        fields = {"texture": "textures/effects/" + texture, "maxParticles": int(rate * life * 1.4) + 2, "burst": 0,
                  "rate": rate, "duration": 3600, "lifetime": life, "lifetimeJitter": 0.1, "speed": speed,
                  "spread": spread, "gravity": [0, 0, 0], "drag": 2.0, "startColor": colour, "endColor": fade,
                  "startSize": size, "endSize": end_size}
        if additive:
            fields["additive"] = True
        if stretch:
            fields["stretch"] = stretch
        out = {"name": name, "components": [{"type": "ParticleEmitter", "fields": fields}]}
        if backwards:
            out["rotation"] = [0, 180, 0]
        return out
    return {"name": "Trail", "children": [
        # Dashes drawn along their slow flight the bullet's way, so each reaches back from where
        # it was left, long enough to join into one line that never runs ahead of the bullet.
        trail("Streak", "spark.png", 400, 0.08, 0.03, 0.012, [1.0, 0.85, 0.55, 0.9], [1.0, 0.5, 0.2, 0.0],
              additive=True, speed=1.0, spread=0, stretch=0.2, backwards=False),
        trail("Wake", "puff.png", 400, 0.4, 0.1, 0.25, [0.92, 0.92, 0.9, 0.22], [0.92, 0.92, 0.9, 0.0])]}


def camera_templates(prefix, flights, victims):
    """The paths of the set-ups `flights` and `victims` and their two carts, under `prefix`."""
    out = {}
    for name, _offset, points, _lo, _hi in flights:
        out[prefix + "Flight" + name] = {"root": {"name": "Flight" + name, "components": [
            {"type": "SplinePath", "fields": {"points": points}}]}}
    for name, points in victims:
        out[prefix + "Victim" + name] = {"root": {"name": "Victim" + name, "components": [
            {"type": "SplinePath", "fields": {"points": points}}]}}
    out[prefix + "FlightCart"] = cart("FlightCart", speed=1.0, fov=48)
    out[prefix + "VictimCart"] = cart("VictimCart", speed=4.0, fov=42)
    return out


def cart(name, speed, fov):
    return {"root": {"name": name, "components": [
        {"type": "PathCart", "fields": {"speed": speed, "alignToPath": False}},
        {"type": "CameraCartController", "fields": {"followTarget": True}}],
        "children": [{"name": "Lens", "components": [{"type": "VirtualCamera", "fields": {"priority": 20,
                                                                                          "fieldOfView": fov}}]}]}}


def flight_ranges(flights=FLIGHTS):
    return [(lo, hi) for _n, _o, _p, lo, hi in flights]


def build(scene_root_objects, hud_path, player_path, prefix=T, flights=FLIGHTS, victims=VICTIMS,
          finishing=FINISHING_SECONDS):
    """The camera the cinematic films through, the set-up objects and the sequencer; the set-ups'
    templates are those of camera_templates(prefix, flights, victims)."""
    cam = Obj("CinematicCamera", active=False)
    cam.add("Camera", fieldOfView=48, nearClip=0.05, farClip=1500, depth=5)
    cam.add("CameraBrain", blendSeconds=0)
    cam.add("AudioListener")
    setups = Obj("CameraSetups")
    flight_setups, victim_setups = [], []
    for name, offset, _points, lo, hi in flights:
        o = Obj("Flight" + name, setups, pos=offset)
        # The clearance box is only read, never simulated: it stays off.
        o.add_disabled("BoxCollider", size=[1.2, 1.2, 3], isTrigger=True)
        o.add("BulletCameraPathController", path=prefix + "Flight" + name, boxCollider=o.path,
              mask=(1 << 9) | (1 << 2))
        flight_setups.append({"avaliableTrack": o.path, "avaliableDolly": prefix + "FlightCart", "minDistance": lo,
                              "maxDistance": hi})
    for name, _points in victims:
        o = Obj("Victim" + name, setups)
        o.add_disabled("BoxCollider", size=[8, 3, 8], isTrigger=True)
        o.add("EnemyCameraPathController", path=prefix + "Victim" + name, boxCollider=o.path, excludedMasks=[0])
        victim_setups.append({"avaliableTrack": o.path, "avaliableDolly": prefix + "VictimCart"})
    bt = Obj("BulletTime")
    # The ramp stays off: it would lift the pause's time scale of 0 as well.
    bt.add_disabled("TimeScaleController", slowdownFactor=0.05, slowdownLength=2.5)
    bt.add("BulletTimeController", canvas=hud_path, player=player_path, cameraBrain=cam.path,
           bulletTackingSetup=flight_setups, enemyTrackingSetup=victim_setups,
           distanceToChangeCamera=DISTANCE_TO_CHANGE_CAMERA, finishingCameraDuration=finishing)
    scene_root_objects += [cam, setups, bt]
    return bt
