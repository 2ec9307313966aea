#!/usr/bin/env python3
"""Writes the template "OptionsPanel": the options screen that the main menu's settings and every
mode's pause panel open, laid out for 1920x1080 (its canvas keeps the whole box in any window).
Five pages: controls, keys, display, audio and accessibility.

    python3 tools/options_panel.py          # writes assets/templates/OptionsPanel.json
    python3 tools/options_panel.py --check  # exit 1 when the committed template is out of date
"""
import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
REPO = os.path.normpath(os.path.join(HERE, ".."))
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.join(HERE, "sniper_mode"))

import output  # noqa: E402  (the generators' shared writing and checking)

from frontend_scenes import (ACCENT, BLUE, DIM, GREEN, GREY, PALE, PANEL, Obj, call, full, image,  # noqa: E402
                             label, ui, button)

SCREEN = "OptionsScreen"
BOX = (1600, 940)
ROW_HEIGHT = 84
FIRST_ROW = -250  # from the box's top

# (page title, rows); a row is (option id, caption) and a slider row says so.
PAGES = [
    ("CONTROLS", [("mouseSensitivity", "MOUSE SENSITIVITY", True), ("scopeSensitivity", "SCOPE SENSITIVITY", True),
                  ("invertY", "INVERT MOUSE Y", False), ("gamepadSensitivity", "GAMEPAD SENSITIVITY", True),
                  ("gamepadInvertY", "INVERT GAMEPAD Y", False), ("zoomMode", "SCOPE BUTTON", False)]),
    ("KEYS", None),
    ("DISPLAY", [("displayMode", "DISPLAY MODE", False), ("resolution", "RESOLUTION", False), ("vsync", "VSYNC", False),
                 ("frameCap", "FRAME RATE CAP", False), ("fieldOfView", "FIELD OF VIEW", True),
                 ("uiScale", "HUD SCALE", True), ("quality", "GRAPHICS QUALITY", False)]),
    ("AUDIO", [("masterVolume", "MASTER VOLUME", True), ("effectsVolume", "EFFECTS VOLUME", True),
               ("musicVolume", "MUSIC VOLUME", True)]),
    ("ACCESSIBILITY", [("crosshairStyle", "CROSSHAIR", False), ("crosshairColor", "CROSSHAIR COLOUR", False),
                       ("crosshairSize", "CROSSHAIR SIZE", True), ("pauseOnFocusLoss", "PAUSE ON FOCUS LOSS", False)]),
]

# The actions of engine/input/Bindings.h, in the order shown: two columns.
ACTIONS = [("Fire", "FIRE"), ("Zoom", "SCOPE"), ("ZoomIn", "ZOOM IN"), ("ZoomOut", "ZOOM OUT"), ("Reload", "RELOAD"),
           ("Pause", "PAUSE"), ("NextWeapon", "NEXT WEAPON"), ("PreviousWeapon", "PREVIOUS WEAPON"),
           ("MoveForward", "MOVE FORWARD"), ("MoveBack", "MOVE BACK"), ("MoveLeft", "MOVE LEFT"), ("MoveRight", "MOVE RIGHT")]


def row_y(i, height=ROW_HEIGHT):
    return FIRST_ROW - i * height


KEY_ROW_HEIGHT = 76


def option_row(page, i, option, caption, slider):
    row = ui(option[0].upper() + option[1:], page, (0.5, 1), (0, row_y(i)), (1440, 72))
    label("Caption", row, caption, 32, anchor=(0, 0.5), pos=(0, 0), box=(520, 60), align="MiddleLeft", bold=True, pivot=(0, 0.5))
    me = row.path_from(ROOT)
    button("Previous", row, "<", [call("Previous", obj=me, component="OptionRow")], anchor=(0, 0.5), pos=(585, 0),
           size=(70, 64), color=GREY, font=36)
    value = label("Value", row, "", 32, anchor=(0, 0.5), pos=(640, 0), box=(300, 60), color=ACCENT, bold=True, pivot=(0, 0.5))
    button("Next", row, ">", [call("Next", obj=me, component="OptionRow")], anchor=(0, 0.5), pos=(995, 0),
           size=(70, 64), color=GREY, font=36)
    fields = dict(option=option, valueLabel=value.path_from(ROOT))
    if slider:
        s = ui("Slider", row, (0, 0.5), (1060, 0), (380, 36), pivot=(0, 0.5))
        image(s, GREY, cornerRadius=18)
        fill = full("Fill", s)
        image(fill, ACCENT, cornerRadius=18)
        s.add("Slider", value=0.5, fillImage=fill.path_from(ROOT),
              onValueChanged=[call("OnSlider", obj=me, component="OptionRow")])
        fields["slider"] = s.path_from(ROOT)
    row.add("OptionRow", **fields)


def binding_rows(page):
    for i, (action, caption) in enumerate(ACTIONS):
        column, line = divmod(i, 6)
        row = ui(action, page, (0.5, 1), (-370 + column * 740, row_y(line, KEY_ROW_HEIGHT)), (700, 68))
        label("Caption", row, caption, 30, anchor=(0, 0.5), pos=(0, 0), box=(340, 60), align="MiddleLeft", bold=True, pivot=(0, 0.5))
        me = row.path_from(ROOT)
        b = button("Control", row, "", [call("Listen", obj=me, component="BindingRow")], anchor=(1, 0.5), pos=(-170, 0),
                   size=(340, 64), color=GREY)
        value = label("Label", b, "", 30, box=(320, 60), bold=True)
        row.add("BindingRow", action=action, valueLabel=value.path_from(ROOT))
    button("DefaultsButton", page, "RESTORE DEFAULTS", [call("RestoreDefaultBindings", obj=".", component=SCREEN)],
           anchor=(0.5, 1), pos=(0, row_y(6, KEY_ROW_HEIGHT) - 14), size=(460, 72), color=BLUE, font=30)
    label("Gamepad", page, "Gamepad: right stick looks, RT fires, LT scopes, X reloads, LB / RB change weapons, "
          "d-pad steps the zoom, START pauses.", 26, anchor=(0.5, 1), pos=(0, row_y(6, KEY_ROW_HEIGHT) - 94), box=(1400, 50),
          color=PALE)


ROOT = None  # the template's root while it is built


def options_panel():
    global ROOT
    root = ROOT = Obj("OptionsPanel")
    root.add("UiRect", anchorMin=[0, 0], anchorMax=[1, 1], pivot=[0.5, 0.5], anchoredPosition=[0, 0], sizeDelta=[0, 0])
    image(root, DIM)
    box = ui("Box", root, size=BOX)
    image(box, PANEL[:3] + [1.0], cornerRadius=28)  # opaque: the panel it covers does not show through
    label("Title", box, "OPTIONS", 56, anchor=(0.5, 1), pos=(0, -65), box=(800, 80), color=ACCENT, bold=True)
    pages, markers = [], []
    tab_width = 290
    for p, (title, rows) in enumerate(PAGES):
        x = (p - (len(PAGES) - 1) / 2) * (tab_width + 12)
        tab = button(title.title() + "Tab", box, title, [call("ShowPage", [p], obj=".", component=SCREEN)], anchor=(0.5, 1),
                     pos=(x, -150), size=(tab_width, 70), color=GREY, font=28)
        marker = ui("Marker", tab, (0.5, 0), (0, 6), (tab_width - 60, 6), active=(p == 0))
        image(marker, ACCENT, cornerRadius=3)
        markers.append(marker)
        page = full(title.title() + "Page", box, active=(p == 0))
        pages.append(page)
        if rows is None:
            binding_rows(page)
        else:
            for i, (option, caption, slider) in enumerate(rows):
                option_row(page, i, option, caption, slider)
    button("CloseButton", box, "CLOSE", [call("Close", obj=".", component=SCREEN)], anchor=(0.5, 0), pos=(0, 70),
           size=(320, 84), color=GREEN)

    listen = full("ListenPanel", root, active=False)
    image(listen, [0, 0, 0, 0.25])
    prompt = ui("Prompt", listen, pos=(0, -380), size=(900, 150))  # below the rows, which stay readable
    image(prompt, PANEL, cornerRadius=24)
    label("Text", prompt, "Press a key, a mouse button or turn the wheel.\nEscape keeps the control as it was.", 34,
          box=(840, 120), color=PALE)

    root.add(SCREEN, pages=[p.path_from(root) for p in pages], tabMarkers=[m.path_from(root) for m in markers],
             listenPanel=listen.path_from(root))
    return {"root": root.json()}


def main():
    files = {"assets/templates/OptionsPanel.json": (json.dumps(options_panel(), indent=1) + "\n").encode()}
    output.write_or_check(REPO, files, [], "--check" in sys.argv, "tools/options_panel.py")


if __name__ == "__main__":
    main()
