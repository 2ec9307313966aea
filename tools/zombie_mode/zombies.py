"""The zombie templates of the wave, each a humanoid role (tools/humanoid) made into a zombie: its
behaviour with its health and speeds, the flicker over its drawn parts, a health bar that faces
the camera, the blood it leaves, its voice, and the "+25" popup it shows when it falls."""
import json
import os

from scene import Obj

SCORE_POPUP = "Zombie_FloatingScore"
BAR_HEIGHT = 2.0  # above the zombie's feet
BAR_SCALE = 0.6    # world units of the bar's full width (the behaviour sets the fill's width to 0..1)
BAR_BACK = (1.06, 0.14)
# Its height on screen, in rows of a 1080-row picture: readable across the yard, never a slab
# over the HUD up close; hidden once the zombie is within reach and fills the view.
BAR_PIXELS = (6, 14)
BAR_HIDE_NEARER = 1.5

# name: humanoid role template, health, walk and run speeds, initial state, sideways offset.
# Every one falls to one shot of the starting rifle (100 damage); they differ in toughness
# against the other weapons, in pace and in how they wait.
KINDS = {
    "Zombie_Walker": ("Humanoid_Zombie", 80, 1.1, 3.0, "idle_Eat", 0.0),
    "Zombie_Runner": ("Humanoid_ZombieRunner", 60, 1.6, 4.4, "idle", 0.4),
    "Zombie_Brute": ("Humanoid_ZombieBrute", 100, 0.8, 2.3, "idle_Eat", -0.4),
}


def _drawn_parts(assets, role):
    """Paths (from the template's root) of the objects that draw the body, for the flicker, and
    whether the body is a skin put together at load (whose levels of detail the flicker takes)."""
    with open(os.path.join(assets, "templates", role + ".json")) as f:
        root = json.load(f)["root"]
    if any(c["type"] == "CharacterSkin" for c in root.get("components", [])):
        return [], True
    out = []

    def walk(o, path):
        kinds = {c["type"] for c in o.get("components", [])}
        if path and kinds & {"MeshRenderer", "SkinnedMeshRenderer"} and not o.get("children"):
            out.append(path)
        for ch in o.get("children", []):
            walk(ch, ch["name"] if not path else path + "/" + ch["name"])

    walk(root, "")
    return out, False


def _sprite(name, parent, pos, size, color):
    o = Obj(name, parent, pos=pos)
    o.add("SpriteRenderer", size=list(size), color=list(color), castShadows=False)
    return o


def _health_bar(root):
    bar = Obj("HealthBar", root, pos=[0, BAR_HEIGHT, 0], scale=[BAR_SCALE] * 3)
    bar.add("BillBoard_HealthBar")
    bar.add("ScreenHeightClamp", height=BAR_BACK[1], minPixels=BAR_PIXELS[0], maxPixels=BAR_PIXELS[1],
            hideNearer=BAR_HIDE_NEARER)
    _sprite("Back", bar, [0, 0, 0.01], BAR_BACK, (0.05, 0.05, 0.05, 1))
    _sprite("Fill", bar, [0, 0, 0], (1.0, 0.09), (0.85, 0.12, 0.10, 1))
    return bar


def _blood(root):
    # The shot effects' burst and pool (assets/templates/BloodBurst.json, BloodPool.json).
    return Obj("BloodSplash", root, active=False, template="BloodBurst"), Obj("BloodPool", root, active=False,
                                                                               template="BloodPool")


def zombie_template(assets, name):
    role, health, walk, run, state, offset = KINDS[name]
    root = Obj(name, template=role)
    bar = _health_bar(root)
    splash, pool = _blood(root)
    Obj("Voice", root).add("AudioSource", clip="zombie_scream", playOnAwake=False, spatialBlend=1.0,
                           minDistance=2.0, maxDistance=40.0)
    Obj("Blows", root).add("AudioSource", clip="zombie_attack", playOnAwake=False, spatialBlend=1.0,
                           minDistance=2.0, maxDistance=30.0)
    root.add("AudioSource", clip="zombie_death", playOnAwake=False, spatialBlend=1.0, minDistance=2.0,
             maxDistance=40.0)
    root.add("Zombie_Behavior", current_State=state, health=health, target_Offset=offset, health_Bar=bar.name,
             health_Slider=bar.name + "/Fill", blood_Splash=splash.name, blood_Splatter=pool.name,
             floating_Score=SCORE_POPUP, walk_Speed=walk, run_Speed=run, scream_Sound="Voice", attack_Sound="Blows")
    parts, skinned = _drawn_parts(assets, role)
    flicker = dict(isZombie=True, DestroyOnFinish=True, GFX=parts)
    if skinned:
        flicker["lodGraphics"] = True
    root.add("FlickerFade", **flicker)
    return {"root": root.json()}


# The "+25" reads like a shooter's hit score: a line this many rows high of a 1080-row picture at
# any distance and through the scope, beside and above the hit so the crosshair's centre stays
# clear, gone well before the next shot is lined up.
POPUP_ROWS = (24, 30)
POPUP_FONT = 40  # canvas pixels of a line
POPUP_UNITS_PER_PIXEL = 0.006
# Where the text's lower-left corner stands from the hit point, in lines: right of the hit marker's
# corners and a little above them.
POPUP_CORNER = (1.4, 0.9)
POPUP_POP_SECONDS = 0.1  # swells in, then settles
POPUP_FADE = (0.3, 0.3)  # it starts fading after this long, and has faded this long after
POPUP_LIFE = POPUP_FADE[0] + POPUP_FADE[1]
# Tested against the scene as if this much nearer the eye: the body it stands on, falling towards
# the player, does not cut it.
POPUP_DEPTH_LIFT = 1.5


def score_popup():
    """The "+25" that rises from the hit point: a world-space canvas with its text, kept to a small
    on-screen size, and the animation that ends in DestroyPopup."""
    root = Obj(SCORE_POPUP)
    root.add("Canvas", renderMode="WorldSpace", referenceResolution=[12 * POPUP_FONT, 6 * POPUP_FONT],
             worldUnitsPerPixel=POPUP_UNITS_PER_PIXEL, depthLift=POPUP_DEPTH_LIFT)
    root.add("FloatingScore", scorelabel="Pop/Score")
    root.add("BillBoard_HealthBar")
    # Scales the whole canvas about the hit point, so the text's distance from it scales alike.
    root.add("ScreenHeightClamp", height=POPUP_FONT * POPUP_UNITS_PER_PIXEL, minPixels=POPUP_ROWS[0],
             maxPixels=POPUP_ROWS[1])
    root.add("Animator", controller="anim/controllers/FloatingScore.json")
    # Game time for both tweens: a paused game holds the popup as it is. An object takes one tween,
    # so the swell is the box's and the fade the text's.
    pop = Obj("Pop", root)
    pop.add("UiRect", anchorMin=[0.5, 0.5], anchorMax=[0.5, 0.5], pivot=[0, 0],
            anchoredPosition=[POPUP_CORNER[0] * POPUP_FONT, POPUP_CORNER[1] * POPUP_FONT],
            sizeDelta=[3 * POPUP_FONT, POPUP_FONT])
    pop.add("UiTween", animateScale=True, fromScale=[1.25, 1.25, 1], toScale=[1, 1, 1],
            duration=POPUP_POP_SECONDS, ease=2, playOnEnable=True, useRealTime=False)
    score = Obj("Score", pop)
    score.add("UiRect", anchorMin=[0, 0], anchorMax=[1, 1], sizeDelta=[0, 0])
    score.add("Text", text="+0", fontSize=POPUP_FONT, alignment="LowerLeft", color="#FFD23A", bold=True,
              wrap=False, raycastTarget=False)
    score.add("UiTween", animateAlpha=True, fromAlpha=1, toAlpha=0, delay=POPUP_FADE[0], duration=POPUP_FADE[1],
              ease=1, playOnEnable=True, useRealTime=False)
    return {"root": root.json()}


def popup_animation():
    """The popup's controller and clip: it lives until it has faded, then its event removes it."""
    # The text holds still inside the rising popup; the clip is there for its event.
    clip = {"name": "FloatingScorePop", "length": POPUP_LIFE, "loop": False,
            "bones": {"Pop": {"position": [[0, 0, 0, 0], [POPUP_LIFE, 0, 0, 0]]}},
            "events": [{"time": POPUP_LIFE, "method": "DestroyPopup"}]}
    controller = {"name": "FloatingScore", "skeleton": SCORE_POPUP, "defaultState": "Pop",
                  "states": {"Pop": {"clip": "FloatingScorePop"}}, "triggers": {}}
    return clip, controller


def templates(assets):
    out = {name: zombie_template(assets, name) for name in KINDS}
    out[SCORE_POPUP] = score_popup()
    return out
