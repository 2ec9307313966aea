#!/usr/bin/env python3
"""Renders the level pictures of the records (assets/ui/levels/levelNN.png): each level seen from
its vantage point along its starting view, without the HUD, at 1280 x 720 in a real window,
then scaled down to 480 x 270 with ImageMagick.

    python3 tools/sniper_mode/pictures.py [BUILD_DIR] [LEVEL ...]

Needs a built `vantage` (BUILD_DIR defaults to build/) and Xvfb, which it starts on a free
display when DISPLAY is not set. The pictures come from a copy of the scene with the widgets
taken out and a still camera at the player's eye; the assets themselves stay as they are."""
import json
import os
import shutil
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
REPO = os.path.normpath(os.path.join(HERE, "..", ".."))
ASSETS = os.path.join(REPO, "assets")
EYE = 1.6
SIZE = "480x270"


def picture_scene(scene, record, spawn):
    """The mission scene with its widgets switched off and a camera at the level's eye that draws
    last."""
    objects = [dict(o) for o in scene["objects"]]
    for o in objects:
        if o["name"] == "MissionCanvas":
            o["active"] = False
        if o["name"] == "PlayerRig":
            o["children"] = [dict(c, active=False) if c["name"] == "KitHud" else c for c in o["children"]]
    # The near plane leaves out the rifle and the parapet right in front of the eye.
    objects.append({"name": "PictureCamera", "position": [spawn[0], spawn[1] + EYE, spawn[2]],
                    "rotation": [-record["view_angle_Y"], record["view_angle_X"], 0],
                    "components": [{"type": "Camera", "fields": {"fieldOfView": 45, "nearClip": 1.5,
                                                                 "farClip": 1500, "depth": 50}}]})
    return {"objects": objects}


def spawn_of(scene, number):
    root = next(o for o in scene["objects"] if o["name"] == "Level%02d" % number)
    return next(c for c in root["children"] if c["name"] == "Spawn")["position"]


def start_display():
    if os.environ.get("DISPLAY"):
        return None, os.environ["DISPLAY"]
    for n in range(90, 100):
        if not os.path.exists("/tmp/.X11-unix/X%d" % n):
            proc = subprocess.Popen(["Xvfb", ":%d" % n, "-screen", "0", "1280x720x24"],
                                    stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            time.sleep(1.5)
            return proc, ":%d" % n
    sys.exit("no free display for Xvfb")


def main():
    args = sys.argv[1:]
    build = args.pop(0) if args and not args[0].isdigit() else os.path.join(REPO, "build")
    numbers = [int(a) for a in args] or list(range(1, 21))
    vantage = os.path.join(build, "app", "vantage")
    with open(os.path.join(ASSETS, "scenes", "Sniper_Mode.json")) as f:
        scene = json.load(f)
    work = tempfile.mkdtemp(prefix="sniper-pictures-")
    assets = os.path.join(work, "assets")
    os.makedirs(os.path.join(assets, "scenes"))
    for entry in os.listdir(ASSETS):
        if entry != "scenes":
            os.symlink(os.path.join(ASSETS, entry), os.path.join(assets, entry))
    xvfb, display = start_display()
    env = dict(os.environ, DISPLAY=display, VANTAGE_ASSETS=assets)
    try:
        for n in numbers:
            with open(os.path.join(ASSETS, "levels", "level%02d.json" % n)) as f:
                record = json.load(f)
            with open(os.path.join(assets, "scenes", "Sniper_Mode.json"), "w") as f:
                json.dump(picture_scene(scene, record, spawn_of(scene, n)), f)
            shot = os.path.join(work, "level%02d.png" % n)
            subprocess.run([vantage, "--data-dir", os.path.join(work, "data"), "--scene", "Sniper_Mode",
                            "--pref", "active_Level=%d" % n, "--pref", "isTutorial=1", "--seed", "1",
                            "--frames", "30", "--screenshot", shot], env=env, check=True,
                           stdout=subprocess.DEVNULL)
            out = os.path.join(ASSETS, "ui", "levels", "level%02d.png" % n)
            subprocess.run(["convert", shot, "-resize", SIZE, "-strip", out], check=True)
            print("wrote", os.path.relpath(out, REPO))
    finally:
        if xvfb:
            xvfb.terminate()
            xvfb.wait()
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    main()
