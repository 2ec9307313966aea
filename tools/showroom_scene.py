#!/usr/bin/env python3
"""Writes the car showroom "Showroom", opened from the main menu's garage button: the city's car
models one at a time on a turntable under studio lights, next and previous buttons, the car's
name, and a back button (Escape leaves too). It is a viewer: nothing is bought or stored.

    python3 tools/showroom_scene.py          # writes assets/scenes/Showroom.json
    python3 tools/showroom_scene.py --check  # exit 1 when the committed scene is out of date"""
import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "sniper_mode"))

import cars  # noqa: E402
import output  # noqa: E402
from scene import Obj, box, button, call, full, image, label, ui  # noqa: E402

REPO = os.path.normpath(os.path.join(HERE, ".."))
MANAGER = "Showroom"  # the object carrying CarsMenu
INK = "#0B1220"
ACCENT = "#F2A33A"
GREY = "#3A4458"
PALE = "#C9D3E6"
STUDIO_WALL = [0.1, 0.11, 0.14]
SOFTBOX = [1.0, 0.98, 0.94]

# (object name, which its caption shows; model; paint)
SHOWN = [
    ("City_Sedan", "sedan", [0.7, 0.1, 0.1]),
    ("City_Taxi", "taxi", cars.TAXI_YELLOW),
    ("Hatchback", "hatchback", [0.15, 0.3, 0.6]),
    ("Delivery_Van", "van", [0.9, 0.9, 0.9]),
    ("Pickup_Truck", "pickup", [0.2, 0.42, 0.28]),
]


def studio(roots):
    env = Obj("Studio")
    env.add("RenderSettings", ambientColor=[0.38, 0.4, 0.46], fog=False)
    roots.append(env)
    box("Floor", env, [0, -0.05, 0], [60, 0.1, 60], [0.16, 0.17, 0.2])
    box("BackWall", env, [0, 6, 14], [60, 12, 0.2], STUDIO_WALL, shadows=False)
    # Light panels: tall strips behind the car and a softbox overhead, drawn bright.
    for i, x in enumerate([-9, -4.5, 4.5, 9]):
        box("LightStrip%d" % (i + 1), env, [x, 3.5, 13.8], [0.35, 6, 0.1], SOFTBOX, shadows=False)
    box("Softbox", env, [0, 7, 0], [7, 0.1, 4], SOFTBOX, shadows=False)
    key = Obj("KeyLight", env, rot=[55, -35, 0])
    key.add("Light", intensity=1.15, shadows=True)


def turntable(roots):
    table = Obj("Turntable")
    table.add("Turntable", degreesPerSecond=12.0, degreesPerPixel=0.35, idleDelay=2.0)
    roots.append(table)
    box("Disc", table, [0, 0.06, 0], [7.2, 0.06, 7.2], [0.24, 0.26, 0.3], mesh="Cylinder")
    box("Rim", table, [0, 0.03, 0], [7.5, 0.03, 7.5], [0.85, 0.6, 0.15], mesh="Cylinder", shadows=False)
    holder = Obj("Cars", table, pos=[0, 0.12, 0])
    return [cars.car(holder, name, [0, 0, 0], 30, paint, kind, active=(i == 0))[0]
            for i, (name, kind, paint) in enumerate(SHOWN)]


def canvas(roots):
    c = Obj("ShowroomCanvas")
    c.add("Canvas", referenceResolution=[1920, 1080], sortOrder=0)
    roots.append(c)
    label("Title", c, "SHOWROOM", 72, anchor=(0.5, 1), pos=(0, -80), box=(900, 100), bold=True)
    button("BackButton", c, "BACK", [call(MANAGER, "SceneLink", "Open")], anchor=(0, 1), pos=(150, -80),
           size=(220, 84), color=GREY, font=34)
    nav = full("Buttons", c)  # no picture of its own: only its two buttons catch the pointer
    button("PreviousButton", nav, "<", [call(MANAGER, "CarsMenu", "PreviousCar")], anchor=(0, 0.5), pos=(130, 0),
           size=(130, 200), color=GREY, font=80)
    button("NextButton", nav, ">", [call(MANAGER, "CarsMenu", "NextCar")], anchor=(1, 0.5), pos=(-130, 0),
           size=(130, 200), color=GREY, font=80)
    plate = ui("NamePlate", c, (0.5, 0), (0, 150), (700, 100))
    image(plate, [0, 0, 0, 0.55], cornerRadius=50, raycastTarget=False)
    name = label("CarName", plate, "", 56, box=(680, 90), color=ACCENT, bold=True)
    label("Hint", c, "Drag the car to turn it", 30, anchor=(0.5, 0), pos=(0, 70), box=(800, 50), color=PALE)
    return nav, name


def showroom():
    roots = []
    camera = Obj("MainCamera", pos=[0, 2.6, -9.2], rot=[11, 0, 0])
    camera.add("Camera", fieldOfView=40, clearFlags=1, backgroundColor=INK)
    roots.append(camera)
    studio(roots)
    shown = turntable(roots)
    nav, name = canvas(roots)
    manager = Obj(MANAGER)
    manager.add("AudioListener")
    manager.add("CarsMenu", Buttons=nav.path, Cars=[car.path for car in shown])
    manager.add("CarCaption", menu=MANAGER, label=name.path)
    manager.add("SceneLink", sceneName="MainMenu", leaveOnEscape=True)
    manager.add("KeyboardNavigation")
    Obj("Music", manager).add("AudioSource", clip="music_loop", loop=True, playOnAwake=True, volume=0.6)
    roots.append(manager)
    return {"objects": [r.json() for r in roots]}


def main(check_only):
    files = {"assets/scenes/Showroom.json": (json.dumps(showroom(), indent=1) + "\n").encode()}
    output.write_or_check(REPO, files, [], check_only, "tools/showroom_scene.py")
    if not check_only:
        print("wrote Showroom: %d cars" % len(SHOWN))


if __name__ == "__main__":
    main("--check" in sys.argv[1:])
