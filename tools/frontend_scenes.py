#!/usr/bin/env python3
"""Writes the front end's content: the chapters record, one shop record per weapon of
assets/weapons.json, the 20 level records (only those not there yet: the mission scene shares
them), and the scenes "Splash" and "MainMenu" laid out for 1920x1080 (the menu's garage button
opens "Showroom", which tools/showroom_scene.py writes). The splash also carries
the objects of assets/scenes/Services.json (remote configuration, ad orchestrator), which must
exist before the menu starts and survive scene loads.

    python3 tools/frontend_scenes.py          # writes into assets/
    python3 tools/frontend_scenes.py --check  # exit 1 when a committed output is out of date
"""
import json
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "sniper_mode"))
import output  # noqa: E402

REPO = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
ASSETS = os.path.join(REPO, "assets")

# ---- palette ---------------------------------------------------------------------------------
INK = "#0B1220"
PANEL = [0.07, 0.10, 0.17, 0.92]
CARD = [0.11, 0.15, 0.24, 0.96]
DIM = [0.0, 0.0, 0.0, 0.72]
ACCENT = "#F2A33A"
GREEN = "#3FAE5A"
RED = "#C8463D"
BLUE = "#2F6FB5"
GREY = "#3A4458"
WHITE = "#FFFFFF"
PALE = "#C9D3E6"

MENU = "MenuManager"  # the object carrying Menu_Manager


class Obj:
    """A scene object; `path` is what references in the scene file use."""

    def __init__(self, name, parent=None, active=True):
        self.name, self.parent, self.active = name, parent, active
        self.children, self.components, self.extra = [], [], {}
        if parent is not None:
            parent.children.append(self)

    @property
    def path(self):
        return self.name if self.parent is None else self.parent.path + "/" + self.name

    def path_from(self, ancestor):
        """The path a template's references use: from its root ("." for the root itself)."""
        if self is ancestor:
            return "."
        return self.name if self.parent is ancestor else self.parent.path_from(ancestor) + "/" + self.name

    def add(self, type_name, **fields):
        entry = {"type": type_name}
        if fields:
            entry["fields"] = fields
        self.components.append(entry)
        return self

    def json(self):
        out = {"name": self.name}
        if not self.active:
            out["active"] = False
        out.update(self.extra)
        if self.components:
            out["components"] = self.components
        if self.children:
            out["children"] = [c.json() for c in self.children]
        return out


def ui(name, parent, anchor=(0.5, 0.5), pos=(0, 0), size=(100, 100), pivot=(0.5, 0.5), anchor_max=None, active=True):
    o = Obj(name, parent, active)
    o.add("UiRect", anchorMin=list(anchor), anchorMax=list(anchor_max or anchor), pivot=list(pivot),
          anchoredPosition=list(pos), sizeDelta=list(size))
    return o


def full(name, parent, inset=0, active=True):
    return ui(name, parent, (0, 0), (0, 0), (-2 * inset, -2 * inset), anchor_max=(1, 1), active=active)


def image(o, color=WHITE, sprite=None, **fields):
    if sprite:
        fields["sprite"] = sprite
    o.add("Image", color=color, **fields)
    return o


def label(name, parent, text, size=40, anchor=(0.5, 0.5), pos=(0, 0), box=(600, 60), align="MiddleCenter",
          color=WHITE, bold=False, active=True, pivot=(0.5, 0.5)):
    o = ui(name, parent, anchor, pos, box, pivot=pivot, active=active)
    o.add("Text", text=text, fontSize=size, alignment=align, color=color, bold=bold)
    return o


def call(method, args=None, obj=MENU, component="Menu_Manager"):
    c = {"object": obj, "component": component, "method": method}
    if args is not None:
        c["args"] = args
    return c


def button(name, parent, text, calls, pos=(0, 0), size=(440, 96), anchor=(0.5, 0.5), color=BLUE, font=40,
           active=True, sprite=None, text_color=WHITE, interactable=True):
    o = ui(name, parent, anchor, pos, size, active=active)
    image(o, color, sprite, cornerRadius=18)
    fields = {"onClick": calls}
    if not interactable:
        fields["interactable"] = False
    o.add("Button", **fields)
    if text:
        label("Label", o, text, font, box=(size[0] - 20, size[1]), color=text_color, bold=True)
    return o


def dialog(name, parent, size, title, active=False, closer=False):
    """A dimmed screen with a centred box; returns (screen, box)."""
    screen = full(name, parent, active=active)
    image(screen, DIM)
    if closer:
        screen.add("PanelCloser")
    box = ui("Box", screen, size=size)
    image(box, PANEL, cornerRadius=28)
    label("Title", box, title, 52, anchor=(0.5, 1), pos=(0, -70), box=(size[0] - 80, 80), color=ACCENT, bold=True)
    return screen, box


def money_box(name, parent, icon, anchor, pos):
    box = ui(name, parent, anchor, pos, (260, 84), pivot=(1, 1))
    image(box, [0, 0, 0, 0.45], cornerRadius=42)
    image(ui("Icon", box, (0, 0.5), (44, 0), (64, 64)), WHITE, icon)
    value = label("Value", box, "0", 44, anchor=(0, 0.5), pos=(90, 0), box=(160, 70), align="MiddleLeft", bold=True, pivot=(0, 0.5))
    return value


def stat_bar(parent, name, caption, y):
    row = ui(name, parent, (0, 1), (30, y), (420, 70), pivot=(0, 1))
    label("Caption", row, caption, 28, anchor=(0, 1), pos=(0, 0), box=(420, 34), align="UpperLeft", color=PALE, pivot=(0, 1))
    back = ui("Back", row, (0, 0), (0, 6), (420, 22), pivot=(0, 0))
    image(back, GREY, cornerRadius=11)
    fill = full("Fill", back)
    image(fill, ACCENT, fillAmount=0.5, cornerRadius=11)
    return fill


# ---- records -------------------------------------------------------------------------------------

CHAPTERS = ["DOWNTOWN", "HARBOUR DISTRICT", "OLD TOWN", "SKYLINE"]

LEVEL_BRIEFINGS = [
    "Two armed guards are watching the car park. Take them down before they leave.",
    "A courier is meeting his contacts on the corner. Stop the hand-over: no one else gets hurt.",
    "Three lookouts patrol the square. Watch their rounds and pick your moments.",
    "Gang members are planting a bomb under the bridge. Hit them before it is armed.",
    "The gang's lieutenant is on the roof with his bodyguards. End it here.",
    "Smugglers are unloading at the docks. Three targets, and the crowd is thick.",
    "A hostage is held at the warehouse door. Free her with a clean shot.",
    "Snipers guard the container yard. Find them before they find you.",
    "A deal is going down on the pier at dusk. Nobody walks away with the cargo.",
    "The harbour boss is leaving by boat. Five targets, one chance.",
    "Night falls over the old town. Patrols move between the lanterns.",
    "A counter-sniper is hiding in the bell tower. Spot the glint first.",
    "Drunk thugs stagger through the market. Mind the innocent shoppers.",
    "The gang is moving weapons through the alleys. Stop every runner.",
    "Their armourer works late in the old mill. Bring the old town back to peace.",
    "Dawn over the skyline. Guards are taking their posts on the towers.",
    "Two counter-snipers cover the helipad. Take them out in the right order.",
    "The syndicate is holding a meeting in the glass office. Shoot through the crowd.",
    "A bomb squad of the gang is wiring the tower. Six targets, little time.",
    "The syndicate's head is on the top floor. Finish the job.",
]

# Display stats for the weapons the kit carries (0..1, shown as bar fills), by name; a weapon
# the table does not know gets values worked out from its kit numbers.
WEAPON_STATS = {
    "Sniper Rifle": dict(damage=0.67, stabilty=0.70, Fire_Rate=0.25, Range=0.80, Mag_Size=0.17, Reload=0.50),
    "Hunting Rifle": dict(damage=0.53, stabilty=0.60, Fire_Rate=0.35, Range=0.65, Mag_Size=0.27, Reload=0.60),
    "Assault Rifle": dict(damage=0.23, stabilty=0.35, Fire_Rate=0.95, Range=0.40, Mag_Size=1.00, Reload=0.70),
    "Heavy Sniper": dict(damage=1.00, stabilty=0.85, Fire_Rate=0.18, Range=1.00, Mag_Size=0.13, Reload=0.30),
    "Marksman Rifle": dict(damage=0.60, stabilty=0.75, Fire_Rate=0.55, Range=0.75, Mag_Size=0.33, Reload=0.55),
}
PRICES = [0, 500, 1500, 3000, 5000, 8000, 12000, 17000]


def derived_stats(w, all_weapons):
    top = lambda key: max(x[key] for x in all_weapons) or 1
    return dict(
        damage=round(w["damage"] / top("damage"), 2),
        stabilty=0.8 if w["sniper"] else 0.45,
        Fire_Rate=round(min(1.0, 0.12 / w["fireInterval"]) * 0.8 + 0.15, 2),
        Range=round(min(1.0, 20.0 / min(w["zoomLevels"] or [60])), 2),
        Mag_Size=round(w["magazine"] / top("magazine"), 2),
        Reload=round(max(0.1, 1.0 - w["reloadTime"] / 4.0), 2),
    )


OUTPUT = {}  # path under assets/ -> text, written (or compared with --check) at the end


# The shop's turntable shows a weapon at most this many metres long, at most this many times its
# held size.
SHOP_MODEL_LENGTH = 2.0
SHOP_MODEL_SCALE = 2.6


def model_extent(template):
    """The back and front (metres along its barrel) of a weapon model's drawn parts: boxes, and
    cylinders laid along the barrel, whose unit height is 2."""
    with open(os.path.join(ASSETS, "templates", template + ".json")) as f:
        root = json.load(f)["root"]
    ends = []
    for part in root.get("children", []):
        meshes = [c["fields"]["mesh"] for c in part.get("components", []) if c["type"] == "MeshRenderer"]
        if not meshes:
            continue
        z = part.get("position", [0, 0, 0])[2]
        scale = part.get("scale", [1, 1, 1])
        laid = meshes[0] == "Cylinder" and part.get("rotation", [0, 0, 0])[0] in (90, -90)
        half = scale[1] if laid else scale[2] / 2
        ends += [z - half, z + half]
    return min(ends), max(ends)


def write_json(rel, data):
    OUTPUT[rel] = json.dumps(data, indent=1) + "\n"



def write_records():
    write_json("chapters/GameData.json", {
        "GameTitle": "Vantage",
        "Level_Counter": 20,
        "ChapterCounter": 4,
        "ChapetrData": [{"chpater_title": t, "Chapter_ID": i + 1, "chpater_Level": 5} for i, t in enumerate(CHAPTERS)],
    })
    with open(os.path.join(ASSETS, "weapons.json")) as f:
        kit = json.load(f)["weapons"]
    records = []
    for i, w in enumerate(kit):
        rel = "weapons/weapon%02d.json" % (i + 1)
        stats = WEAPON_STATS.get(w["name"]) or derived_stats(w, kit)
        price = PRICES[i] if i < len(PRICES) else PRICES[-1] + 5000 * (i - len(PRICES) + 1)
        write_json(rel, dict(GunName=w["name"], GunPrice=price, **stats))
        records.append(rel)
    levels = []
    for n in range(1, 21):
        rel = "levels/level%02d.json" % n
        if not os.path.exists(os.path.join(ASSETS, rel)):
            chapter = (n - 1) // 5
            write_json(rel, {
                "level_Description": LEVEL_BRIEFINGS[n - 1],
                "level_Image": "ui/levels/level%02d.png" % n,
                "levelName": "%s %d" % (CHAPTERS[chapter].title(), (n - 1) % 5 + 1),
                "enemyCount": 2 + chapter + (n - 1) % 5 // 2,
                "view_angle_X": 0, "view_angle_Y": 0,
                "y_Angle_min": -25, "y_Angle_max": 15,
                "x_Angle_min": -70, "x_Angle_max": 70,
            })
        levels.append(rel)
    return kit, records, levels


# ---- Splash --------------------------------------------------------------------------------------

def splash_scene():
    camera = Obj("MainCamera")
    camera.add("Camera", clearFlags=1, backgroundColor=INK)
    canvas = Obj("SplashCanvas")
    canvas.add("Canvas", referenceResolution=[1920, 1080])
    image(full("Background", canvas), WHITE, "ui/menu/background.png")
    image(ui("Logo", canvas, (0.5, 0.5), (0, 170), (300, 300)), WHITE, "ui/menu/logo.png")
    label("Title", canvas, "VANTAGE", 140, pos=(0, -60), box=(1200, 160), color=WHITE, bold=True)
    label("Subtitle", canvas, "SNIPER MISSIONS", 44, pos=(0, -160), box=(1200, 60), color=ACCENT, bold=True)
    back = ui("LoadingBar", canvas, (0.5, 0), (0, 150), (900, 34))
    image(back, GREY, cornerRadius=17)
    fill = full("Fill", back)
    image(fill, ACCENT, fillAmount=0.0, cornerRadius=17)
    label("LoadingLabel", canvas, "LOADING", 32, anchor=(0.5, 0), pos=(0, 215), box=(600, 50), color=PALE)
    manager = Obj("SplashManager")
    manager.add("SplashManager", loading_Bar_panel=fill.path, speed=30.0)
    objects = [camera.json(), canvas.json(), manager.json()]
    services = os.path.join(ASSETS, "scenes", "Services.json")
    if os.path.exists(services):
        with open(services) as f:
            objects += json.load(f)["objects"]
    return {"objects": objects}


# ---- MainMenu ------------------------------------------------------------------------------------

def main_menu_scene(kit, gun_records, level_records):
    roots = []
    menu = Obj(MENU)
    menu.add("AudioListener")
    roots.append(menu)
    click = Obj("ClickSound", menu)
    click.add("AudioSource", clip="button_click", group="Interface", playOnAwake=False)
    music = Obj("Music", menu)
    music.add("AudioSource", clip="music_loop", group="Music", loop=True, playOnAwake=True, volume=0.75)

    main_camera = Obj("MainCamera")
    main_camera.add("Camera", clearFlags=1, backgroundColor=INK, depth=0)
    roots.append(main_camera)
    sun = Obj("Sun")
    sun.extra["rotation"] = [40, -30, 0]
    sun.add("Light", intensity=1.1, shadows=False)
    roots.append(sun)

    # The shop's own camera and the weapon models it looks at, far from everything else.
    weapon_camera = Obj("WeaponCamera", active=False)
    weapon_camera.extra.update(position=[0, 100.6, -5.2], rotation=[6, 0, 0])
    weapon_camera.add("Camera", fieldOfView=40, clearFlags=1, backgroundColor="#1A2233", depth=1)
    roots.append(weapon_camera)
    holder = Obj("WeaponHolder", active=False)
    holder.extra["position"] = [0, 100, 0]
    roots.append(holder)
    pedestal = Obj("Pedestal", holder)
    pedestal.extra.update(position=[0, -0.6, 0], scale=[2.6, 0.08, 2.6])
    pedestal.add("MeshRenderer", mesh="Cylinder", color="#2C3648")
    models = []
    for i, w in enumerate(kit):
        # The held model's own origin is at the grip: its middle goes on the turntable's axis, and
        # a long one is shown smaller, so that as it turns its ends stay clear of the list and the
        # stat bars beside it.
        back, front = model_extent(w["model"])
        scale = min(SHOP_MODEL_SCALE, SHOP_MODEL_LENGTH / (front - back))
        pivot = Obj("Weapon%d" % (i + 1), holder, active=(i == 0))
        pivot.extra.update(rotation=[0, 90, 0], scale=[round(scale, 3)] * 3)
        pivot.add("Spinner", degreesPerSecond=[0, 24, 0], useRealTime=True)
        model = Obj("Model", pivot)
        model.extra.update({"template": w["model"], "position": [0, 0.05, round(-(back + front) / 2, 3)],
                            "rotation": [0, 0, 0]})
        models.append(pivot)

    # ---- main canvas ----
    canvas = Obj("MainCanvas")
    canvas.add("Canvas", referenceResolution=[1920, 1080], sortOrder=0)
    roots.append(canvas)
    image(full("Background", canvas), WHITE, "ui/menu/background.png")

    main = full("MainPanel", canvas)
    image(ui("Logo", main, (0.5, 1), (-330, -150), (150, 150)), WHITE, "ui/menu/logo.png")
    label("Title", main, "VANTAGE", 120, anchor=(0.5, 1), pos=(90, -125), box=(760, 140), bold=True)
    label("Subtitle", main, "SNIPER MISSIONS", 40, anchor=(0.5, 1), pos=(90, -215), box=(760, 50), color=ACCENT, bold=True)
    # The card ends short of the logo, so the two keep a gap in every window.
    profile = ui("Profile", main, (0, 1), (40, -40), (470, 150), pivot=(0, 1))
    image(profile, [0, 0, 0, 0.45], cornerRadius=30)
    avatar = ui("Avatar", profile, (0, 0.5), (85, 0), (120, 120))
    image(avatar, WHITE, "ui/avatars/male.png")
    player_name = label("PlayerName", profile, "", 40, anchor=(0, 0.5), pos=(170, 15), box=(280, 60), align="MiddleLeft", bold=True, pivot=(0, 0.5))
    player_name.components[-1]["fields"]["ellipsis"] = True  # a name of any length stays on the card
    label("Greeting", profile, "SNIPER", 26, anchor=(0, 0.5), pos=(170, -35), box=(280, 40), align="MiddleLeft", color=ACCENT, pivot=(0, 0.5))
    coins = money_box("Coins", main, "ui/icons/coin.png", (1, 1), (-40, -40))
    cash = money_box("Cash", main, "ui/icons/cash.png", (1, 1), (-320, -40))

    play = button("PlayButton", main, "PLAY", [call("OnClickPlay")], pos=(0, 110), size=(540, 130), color=GREEN, font=60)
    weapons_button = button("WeaponsButton", main, "WEAPONS", [call("OnClickWeaponSelection")], pos=(0, -30), size=(440, 90))
    garage = button("GarageButton", main, "GARAGE", [call("Open", obj=main.path + "/GarageButton", component="SceneLink")],
                    pos=(0, -135), size=(440, 90))
    garage.add("SceneLink", sceneName="Showroom")
    settings_button = button("SettingsButton", main, "SETTINGS", [call("OnClick_Setting")], pos=(0, -240), size=(440, 90))
    button("QuitButton", main, "QUIT", [call("OnClick_Quit")], pos=(0, -345), size=(440, 90), color=RED)
    links = ui("Links", main, (0.5, 0), (0, 70), (1500, 80))
    for i, (name, text, op) in enumerate([("RateUs", "RATE US", "OnClickRateUS"), ("MoreGames", "MORE GAMES", "OnClickMoreByUs"),
                                          ("Privacy", "PRIVACY POLICY", "OnClickPrivacyPolicy"), ("Website", "OUR WEBSITE", "OpenLink")]):
        button(name, links, text, [call(op)], pos=(-555 + i * 370, 0), size=(340, 72), color=GREY, font=28)
    hints = []
    hint = ui("PlayHint", main, (0.5, 0.5), (520, 110), (440, 110))
    image(hint, [0.95, 0.64, 0.23, 0.95], cornerRadius=20)
    label("Text", hint, "Start here: pick a mode and play your first mission", 28, box=(410, 100), color=INK, bold=True)
    hints.append(hint)
    hint = ui("WeaponsHint", main, (0.5, 0.5), (-520, -30), (440, 110))
    image(hint, [0.95, 0.64, 0.23, 0.95], cornerRadius=20)
    label("Text", hint, "Spend the coins you win on better rifles", 28, box=(410, 100), color=INK, bold=True)
    hints.append(hint)

    # ---- mode selection ----
    modes = full("ModeSelectionPanel", canvas, active=False)
    label("Title", modes, "SELECT MODE", 72, anchor=(0.5, 1), pos=(0, -110), box=(1000, 100), bold=True)
    button("BackButton", modes, "BACK", [call("OnClickBack_ModePanel")], anchor=(0, 1), pos=(150, -80), size=(220, 84), color=GREY, font=34)
    sniper = button("SniperModeButton", modes, None, [call("OnClickSniper_Mode")], pos=(-330, -20), size=(560, 480), color=CARD)
    image(ui("Picture", sniper, (0.5, 1), (0, -170), (500, 310)), WHITE, "ui/menu/mode_sniper.png")
    label("Label", sniper, "SNIPER MISSIONS", 48, anchor=(0.5, 0), pos=(0, 90), box=(520, 70), bold=True)
    label("Info", sniper, "20 levels in 4 chapters", 28, anchor=(0.5, 0), pos=(0, 40), box=(520, 40), color=PALE)
    zombie = button("ZombieModeButton", modes, None, [call("OnClickZombieMode")], pos=(330, -20), size=(560, 480), color=CARD)
    image(ui("Picture", zombie, (0.5, 1), (0, -170), (500, 310)), WHITE, "ui/menu/mode_zombie.png")
    label("Label", zombie, "ZOMBIE MODE", 48, anchor=(0.5, 0), pos=(0, 90), box=(520, 70), bold=True)
    label("Info", zombie, "Survive the waves", 28, anchor=(0.5, 0), pos=(0, 40), box=(520, 40), color=PALE)
    zombie_hint = ui("ZombieLockHint", modes, (0.5, 0.5), (330, -330), (560, 90))
    image(zombie_hint, [0, 0, 0, 0.6], cornerRadius=20)
    image(ui("Lock", zombie_hint, (0, 0.5), (50, 0), (60, 60)), WHITE, "ui/icons/lock.png")
    label("Text", zombie_hint, "Unlock level 5 to play", 32, pos=(30, 0), box=(460, 80), color=ACCENT, bold=True)

    # ---- level selection ----
    levels = full("LevelSelectionPanel", canvas, active=False)
    button("BackButton", levels, "BACK", [call("OnClickBack_Level_Selection")], anchor=(0, 1), pos=(150, -80), size=(220, 84), color=GREY, font=34)
    label("Title", levels, "SELECT LEVEL", 64, anchor=(0.5, 1), pos=(0, -80), box=(900, 90), bold=True)
    chapter_card = ui("ChapterCard", levels, (0.5, 0.5), (-450, -10), (800, 760))
    image(chapter_card, CARD, cornerRadius=30)
    chapter_title = label("ChapterTitle", chapter_card, "", 44, anchor=(0.5, 1), pos=(0, -50), box=(700, 60), color=ACCENT, bold=True)
    chapters = []
    for c in range(4):
        ch = full("Chapter%d" % (c + 1), chapter_card, active=(c == 0))
        image(ui("Picture", ch, (0.5, 1), (0, -300), (720, 405)), WHITE, "ui/chapters/chapter%d.png" % (c + 1))
        lock = ui("ChapterLock", ch, (0.5, 1), (300, -150), (90, 90), active=False)
        image(lock, WHITE, "ui/icons/lock.png")
        label("ProgressCaption", ch, "PROGRESS", 26, anchor=(0.5, 0), pos=(-250, 205), box=(220, 36), align="MiddleLeft", color=PALE)
        back = ui("ProgressBar", ch, (0.5, 0), (60, 205), (480, 26))
        image(back, GREY, cornerRadius=13)
        fill = full("Fill", back)
        image(fill, GREEN, fillAmount=0.0, cornerRadius=13)
        daily = button("DailyMissionButton", ch, "DAILY MISSION", [call("OnClickDailyMission")], anchor=(0.5, 0), pos=(-150, 95),
                       size=(400, 96), color=ACCENT, font=36, text_color=INK)
        timer = label("DailyTimer", ch, "30:00", 40, anchor=(0.5, 0), pos=(180, 95), box=(220, 80), color=WHITE, bold=True)
        chapters.append(dict(chpater_Name="CHAPTER %d: %s" % (c + 1, CHAPTERS[c]), chapter_Levels=5.0, chapter=ch.path,
                             progress_Slider=fill.path, chapter_Lock=lock.path, dailyMissionTimer=timer.path,
                             dailyMissionButton=daily.path))
    chapter_lock = ui("ChapterLockPanel", chapter_card, (0.5, 1), (0, -300), (720, 405), active=False)
    image(chapter_lock, [0, 0, 0, 0.6])
    image(ui("Lock", chapter_lock, pos=(0, 40), size=(140, 140)), WHITE, "ui/icons/lock.png")
    label("Text", chapter_lock, "Win the chapter before to unlock", 34, pos=(0, -90), box=(680, 60), bold=True)
    button("PreviousChapter", levels, "<", [call("OnClickPreviousChapter")], pos=(-905, -10), size=(90, 160), color=GREY, font=60)
    button("NextChapter", levels, ">", [call("OnClickNextChapater")], pos=(5, -10), size=(90, 160), color=GREY, font=60)

    level_card = ui("LevelCard", levels, (0.5, 0.5), (480, -10), (760, 760))
    image(level_card, CARD, cornerRadius=30)
    level_title = label("LevelTitle", level_card, "Level 01", 48, anchor=(0.5, 1), pos=(0, -50), box=(600, 64), bold=True)
    level_picture = ui("LevelPicture", level_card, (0.5, 1), (0, -290), (640, 360))
    image(level_picture, WHITE, "ui/levels/level01.png")
    level_lock = ui("LevelLock", level_card, (0.5, 1), (0, -290), (640, 360), active=False)
    image(level_lock, [0, 0, 0, 0.65])
    image(ui("Lock", level_lock, pos=(0, 40), size=(120, 120)), WHITE, "ui/icons/lock.png")
    label("Text", level_lock, "Win the level before to unlock", 34, pos=(0, -80), box=(600, 60), bold=True)
    description = label("LevelDescription", level_card, "", 30, anchor=(0.5, 0), pos=(0, 205), box=(660, 130), align="UpperCenter", color=PALE)
    start = button("StartButton", level_card, "START", [call("OnClickStart_Level")], anchor=(0.5, 0), pos=(0, 85), size=(420, 110), color=GREEN, font=52)
    button("PreviousLevel", level_card, "<", [call("OnClickPreviousLevel_Selection")], anchor=(0, 0), pos=(85, 140), size=(110, 110), color=GREY, font=56)
    button("NextLevel", level_card, ">", [call("OnClickNextLevel_Selection")], anchor=(1, 0), pos=(-85, 140), size=(110, 110), color=GREY, font=56)
    button("ShootingRangeButton", levels, "SHOOTING RANGE", [call("OnClickShootingRange")], anchor=(1, 1), pos=(-230, -80),
           size=(400, 84), color=BLUE, font=32)

    # ---- loading screen ----
    loading = full("LoadingPanel", canvas, active=False)
    image(loading, WHITE, "ui/menu/background.png")
    image(ui("Logo", loading, pos=(0, 160), size=(220, 220)), WHITE, "ui/menu/logo.png")
    label("Title", loading, "LOADING", 72, pos=(0, -20), box=(800, 100), bold=True)
    bar_back = ui("LoadingBar", loading, (0.5, 0.5), (0, -120), (1000, 36))
    image(bar_back, GREY, cornerRadius=18)
    bar = full("Fill", bar_back)
    image(bar, ACCENT, fillAmount=0.0, cornerRadius=18)
    tip = label("Tip", loading, "tips : dont miss your shot", 36, pos=(0, -210), box=(1400, 60), color=PALE)

    # ---- dialogs on the main canvas ----
    settings, box = dialog("SettingsPanel", canvas, (1000, 760), "SETTINGS")
    sliders = {}
    for i, (name, text, op) in enumerate([("SoundSlider", "SOUND", "OnUpdateSoundSlider"), ("MusicSlider", "MUSIC", "OnUpdateMusiceSlider")]):
        label(name + "Caption", box, text, 36, anchor=(0, 1), pos=(70, -175 - i * 120), box=(260, 60), align="MiddleLeft", pivot=(0, 0.5))
        s = ui(name, box, (0, 1), (330, -175 - i * 120), (580, 44), pivot=(0, 0.5))
        image(s, GREY, cornerRadius=22)
        fill = full("Fill", s)
        image(fill, ACCENT, cornerRadius=22)
        s.add("Slider", value=1.0, fillImage=fill.path, onValueChanged=[call(op)])
        sliders[name] = s
    label("QualityCaption", box, "GRAPHICS", 36, anchor=(0, 1), pos=(70, -420), box=(300, 60), align="MiddleLeft", pivot=(0, 0.5))
    markers = []
    for q, name in enumerate(["LOW", "MEDIUM", "HIGH"]):
        b = button("Quality" + name.title(), box, name, [call("OnClickQualityLevel", [q])], anchor=(0.5, 1), pos=(-290 + q * 290, -520),
                   size=(260, 90), color=GREY, font=34)
        marker = ui("Marker", b, (0.5, 0), (0, 8), (200, 8), active=(q == 1))
        image(marker, ACCENT, cornerRadius=4)
        markers.append(marker)
    settings.add("QualityMarkers", markers=[m.path for m in markers])
    button("OptionsButton", box, "OPTIONS", [call("Open", obj=canvas.path + "/OptionsPanel", component="OptionsScreen")],
           anchor=(0.5, 0), pos=(-180, 80), size=(320, 90), color=GREY)
    button("CloseButton", box, "CLOSE", [call("OnClickClose_Setting")], anchor=(0.5, 0), pos=(180, 80), size=(320, 90), color=BLUE)

    quit_panel, box = dialog("QuitPanel", canvas, (860, 440), "QUIT")
    label("Question", box, "Do you really want to leave?", 40, pos=(0, 20), box=(760, 80))
    button("YesButton", box, "YES", [call("OnClickQuit_Yes")], anchor=(0.5, 0), pos=(-190, 80), size=(300, 90), color=RED)
    button("NoButton", box, "NO", [call("OnClickQuit_No")], anchor=(0.5, 0), pos=(190, 80), size=(300, 90), color=GREEN)

    profile_panel, box = dialog("ProfilePanel", canvas, (1000, 780), "CREATE YOUR PROFILE")
    label("NameCaption", box, "YOUR NAME", 32, anchor=(0.5, 1), pos=(0, -160), box=(800, 50), color=PALE)
    name_input = ui("NameInput", box, (0.5, 1), (0, -235), (700, 90))
    image(name_input, "#E8ECF4", cornerRadius=16)
    name_input.add("InputField", placeholder="Type your name", fontSize=40, textColor=INK, onEndEdit=[call("OnDoneEdit")])
    label("GenderCaption", box, "YOU ARE", 32, anchor=(0.5, 1), pos=(0, -330), box=(800, 50), color=PALE)
    select_markers = {}
    for g, (name, text, op, sprite) in enumerate([("MaleButton", "MALE", "OnClickMale", "ui/avatars/male.png"),
                                                  ("FemaleButton", "FEMALE", "OnClickFemale", "ui/avatars/female.png")]):
        b = ui(name, box, (0.5, 1), (-170 + g * 340, -480), (280, 220))
        image(b, GREY, cornerRadius=20)
        b.add("Button", onClick=[call(op)])
        marker = ui("Selected", b, (0, 0), (0, 0), (0, 0), anchor_max=(1, 1), active=False)
        image(marker, [0.95, 0.64, 0.23, 0.55], cornerRadius=20)
        image(ui("Avatar", b, (0.5, 1), (0, -85), (140, 140)), WHITE, sprite)
        label("Label", b, text, 32, anchor=(0.5, 0), pos=(0, 35), box=(260, 50), bold=True)
        select_markers[name] = marker
    login = button("ConfirmButton", box, "CONFIRM", [call("OnClickLogin")], anchor=(0.5, 0), pos=(0, 80), size=(380, 96), color=GREEN)

    unavailable, box = dialog("ModeUnavailablePanel", canvas, (980, 460), "COMING SOON")
    unavailable_label = label("Message", box, "", 38, pos=(0, 20), box=(860, 140))
    button("OkButton", box, "OK", [call("OnClickClose_ModeUnavailable")], anchor=(0.5, 0), pos=(0, 80), size=(300, 90), color=GREEN)

    consent, box = dialog("ConsentPanel", canvas, (1200, 640), "YOUR PRIVACY", closer=True)
    # It comes up over the profile dialog on a first run: an opaque box keeps that one's title and
    # name field from showing through its text.
    box.components[-1]["fields"]["color"] = PANEL[:3] + [1.0]
    consent_path = consent.path
    label("Text", box, "We show ads to keep this game free. May our ad partner use your data to show ads that suit "
          "you better? You can also get ads that are not personalised.", 34, pos=(0, 40), box=(1060, 220), color=PALE)
    button("PersonalizedButton", box, "PERSONALISED ADS", [call("PersonalizedAds"), call("Close", obj=consent_path, component="PanelCloser")],
           anchor=(0.5, 0), pos=(-280, 90), size=(500, 100), color=GREEN, font=34)
    button("NonPersonalizedButton", box, "NON-PERSONALISED", [call("NONPersonalizedAds"), call("Close", obj=consent_path, component="PanelCloser")],
           anchor=(0.5, 0), pos=(280, 90), size=(500, 100), color=GREY, font=34)

    # The player's options, over every panel of the canvas.
    options = Obj("OptionsPanel", canvas, active=False)
    options.extra["template"] = "OptionsPanel"
    options.add("OptionsScreen", closeWith=settings.path)

    # ---- the shop's canvas ----
    shop = Obj("WeaponCanvas", active=False)
    shop.add("Canvas", referenceResolution=[1920, 1080], sortOrder=1)
    roots.append(shop)
    button("BackButton", shop, "BACK", [call("OnClickBack_WeaponSelection")], anchor=(0, 1), pos=(150, -80), size=(220, 84), color=GREY, font=34)
    label("Title", shop, "WEAPONS", 72, anchor=(0.5, 1), pos=(0, -80), box=(800, 100), bold=True)
    shop_coins = money_box("Coins", shop, "ui/icons/coin.png", (1, 1), (-40, -40))
    shop_cash = money_box("Cash", shop, "ui/icons/cash.png", (1, 1), (-320, -40))
    listing = ui("WeaponList", shop, (0, 0.5), (40, -20), (500, 40 + 122 * len(kit)), pivot=(0, 0.5))
    image(listing, PANEL, cornerRadius=28)
    highlights = []
    for i, w in enumerate(kit):
        entry = ui("Entry%d" % (i + 1), listing, (0.5, 1), (0, -75 - i * 122), (440, 106))
        image(entry, CARD, cornerRadius=18)
        entry.add("Button", onClick=[call("OnClickWeapon", [i + 1])])
        mark = ui("Highlight", entry, (0, 0), (0, 0), (0, 0), anchor_max=(1, 1), active=(i == 0))
        image(mark, [0.95, 0.64, 0.23, 0.35], cornerRadius=18)
        image(ui("Bar", mark, (0, 0.5), (8, 0), (10, 80)), ACCENT, cornerRadius=5)
        label("Name", entry, w["name"].upper(), 32, box=(400, 90), bold=True)
        highlights.append(mark)
    stats_panel = ui("Stats", shop, (1, 0.5), (-40, -20), (480, 620), pivot=(1, 0.5))
    image(stats_panel, PANEL, cornerRadius=28)
    bars = [stat_bar(stats_panel, name, caption, -30 - i * 95)
            for i, (name, caption) in enumerate([("Damage", "DAMAGE"), ("Stability", "STABILITY"), ("FireRate", "FIRE RATE"),
                                                 ("Range", "RANGE"), ("MagSize", "MAGAZINE"), ("Reload", "RELOAD SPEED")])]
    buy = button("BuyButton", shop, "BUY", [call("OnClickBuyWeapon")], anchor=(0.5, 0), pos=(150, 90), size=(360, 100), color=ACCENT,
                 font=48, text_color=INK)
    # The price sits beside the buy button and goes with it: an owned weapon shows none.
    price_box = ui("Price", buy, (0, 0.5), (-200, 0), (300, 90))
    image(price_box, [0, 0, 0, 0.5], cornerRadius=45)
    price_box.components[-1]["fields"]["raycastTarget"] = False
    image(ui("Icon", price_box, (0, 0.5), (50, 0), (64, 64)), WHITE, "ui/icons/coin.png")
    price = label("Value", price_box, "", 44, anchor=(0, 0.5), pos=(100, 0), box=(180, 70), align="MiddleLeft", bold=True, pivot=(0, 0.5))
    select = button("SelectButton", shop, "SELECT", [call("OnClickSelectWeapon")], anchor=(0.5, 0), pos=(150, 90), size=(360, 100),
                    color=GREEN, font=48, active=False)
    purchase, box = dialog("PurchasePanel", shop, (900, 440), "BUY WEAPON", closer=True)
    # Filled as it comes up with the weapon shown and its price.
    question = label("Question", box, "Spend your coins on this weapon?", 40, pos=(0, 20), box=(800, 120))
    purchase.add("PurchaseQuestion", shop=MENU, label=question.path)
    button("YesButton", box, "BUY", [call("BuyWeaponsOnSuccsses"), call("Close", obj=purchase.path, component="PanelCloser")],
           anchor=(0.5, 0), pos=(-190, 80), size=(300, 90), color=GREEN)
    button("NoButton", box, "CANCEL", [call("Close", obj=purchase.path, component="PanelCloser")],
           anchor=(0.5, 0), pos=(190, 80), size=(300, 90), color=GREY)
    insufficient, box = dialog("InsufficientCoinsPanel", shop, (900, 440), "NOT ENOUGH COINS", closer=True)
    label("Message", box, "Win missions to earn more coins.", 40, pos=(0, 20), box=(800, 80))
    button("OkButton", box, "OK", [call("Close", obj=insufficient.path, component="PanelCloser")],
           anchor=(0.5, 0), pos=(0, 80), size=(300, 90), color=GREEN)

    # ---- the controller and its references ----
    menu.add("KeyboardNavigation")
    menu.add("Menu_Manager",
             GameData="chapters/GameData.json",
             Level_Details=level_records,
             tutorial_Panel=[h.path for h in hints],
             main_Camera_ui=main_camera.path, main_Canvas=canvas.path,
             main_Panel=main.path, mode_Selection_Panel=modes.path, level_Selection_Panel=levels.path,
             setting_Panel=settings.path, quit_Panel=quit_panel.path, loading_Panel=loading.path,
             PurchaseWeaponPanel=purchase.path, InsufficientCoinPanel=insufficient.path,
             loading_Bar_panel=bar.path, tipsLabel=tip.path,
             zombieMode=zombie.path, zombieModeWarningLabel=zombie_hint.path,
             level_Splash_Image=level_picture.path, level_StartButton=start.path,
             chapter=chapters, lock_Panel=chapter_lock.path, level_Lock_Panel=level_lock.path,
             chapter_Title_Label=chapter_title.path, level_Title_Label=level_title.path, level_Description=description.path,
             gun_Details=gun_records, weapons=[m.path for m in models], SelectedWeaponsHighlight=[h.path for h in highlights],
             weapon_Camera=weapon_camera.path, weapon_Canvas=shop.path, weapon_Holder=holder.path,
             buy_Button=buy.path, select_Button=select.path, price_Label=price.path,
             coins_Label_weapons=shop_coins.path, Cash_Labels_weapons=shop_cash.path,
             damage_Slider=bars[0].path, stability_Slider=bars[1].path, fireRate_Slider=bars[2].path,
             range_Slider=bars[3].path, magSize_Slider=bars[4].path, reload_Slider=bars[5].path,
             logingPanel=profile_panel.path, nameInputLabel=name_input.path, loginButton=login.path,
             maleSelect=select_markers["MaleButton"].path, FemaleSelect=select_markers["FemaleButton"].path,
             playerName=player_name.path, avatarImage=avatar.path,
             male="ui/avatars/male.png", female="ui/avatars/female.png",
             coins_Label=coins.path, Cash_Labels=cash.path,
             button_Click_Sound=click.path, gameMusic=music.path,
             sound_Slider=sliders["SoundSlider"].path, musice_Slider=sliders["MusicSlider"].path,
             selectedQuality=[m.path for m in markers],
             npaPanel=consent_path,
             modeUnavailable_Panel=unavailable.path, modeUnavailable_Label=unavailable_label.path)
    return {"objects": [r.json() for r in roots]}


def main(check_only):
    kit, gun_records, level_records = write_records()
    write_json("scenes/Splash.json", splash_scene())
    write_json("scenes/MainMenu.json", main_menu_scene(kit, gun_records, level_records))
    files = {"assets/" + rel: text.encode() for rel, text in OUTPUT.items()}
    output.write_or_check(REPO, files, [], check_only, "tools/frontend_scenes.py")
    if check_only:
        return
    print("wrote the chapters record, %d shop records, the level records, Splash and MainMenu" % len(gun_records))


if __name__ == "__main__":
    main("--check" in sys.argv[1:])
