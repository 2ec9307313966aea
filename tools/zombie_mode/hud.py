"""The wave's HUD and panels on one canvas above the kit's own (crosshair, scope, fire and zoom
controls): kills, time, the objective, health and pause in the gameplay HUD; the pause, victory,
complete, died and fail panels beside it. Buttons call the wave controller's operations."""
from scene import Obj, button, call, dialog, full, health_display, image, label, ui

INK = [0.03, 0.04, 0.06, 0.62]
PANEL = [0.08, 0.07, 0.09, 0.94]
TOXIC = "#9BE15D"
BLOOD = "#C8463D"
GREEN = "#3FAE5A"
BLUE = "#2F6FB5"
GREY = "#3A4458"
PALE = "#D8D2C6"


def _op(method, manager):
    return [call(manager, "ZombieManager", method)]


def _dialog(name, parent, title, title_color, size=(900, 620)):
    screen, box = dialog(name, parent, title, title_color, PANEL, size)
    screen.add("ModalPanel")  # the cursor is free and the rifle still while it is up
    return screen, box


def build(manager, seconds):
    """Returns (canvas, paths): the canvas object and the paths the wave controller needs."""
    canvas = Obj("ZombieCanvas")
    canvas.add("Canvas", referenceResolution=[1920, 1080], matchWidthOrHeight=1, sortOrder=2)
    p = {}

    hud = full("GameplayHud", canvas)
    p["hud"] = hud.path
    kills = ui("KillsBox", hud, (0, 1), (40, -36), (300, 96), pivot=(0, 1))
    image(kills, INK, cornerRadius=18, raycastTarget=False)
    label("Caption", kills, "KILLS", 26, anchor=(0, 0.5), pos=(24, 0), box=(130, 60), align="MiddleLeft",
          color=PALE, bold=True, pivot=(0, 0.5))
    p["kills"] = label("KillLabel", kills, "00", 54, anchor=(1, 0.5), pos=(-24, 0), box=(140, 70),
                       align="MiddleRight", bold=True, pivot=(1, 0.5)).path
    timer = ui("TimerBox", hud, (0.5, 1), (0, -36), (260, 96), pivot=(0.5, 1))
    image(timer, INK, cornerRadius=18, raycastTarget=False)
    p["timer"] = label("TimerLabel", timer, "%02d:%02d" % (seconds // 60, seconds % 60), 54, box=(240, 80),
                       bold=True).path
    objective = ui("ObjectiveBox", hud, (0.5, 1), (0, -140), (520, 64), pivot=(0.5, 1))
    image(objective, INK, cornerRadius=16, raycastTarget=False)
    p["objective"] = label("ObjectiveLabel", objective, "", 36, box=(500, 56), color=TOXIC, bold=True).path

    health_display(hud, INK, "isZombie")
    keys = "WASD move  ·  Shift run  ·  mouse aim  ·  left fire  ·  right scope  ·  1-9, Q/E, wheel weapons  ·  Esc pause"
    label("Keys", hud, keys, 24, anchor=(0.5, 0), pos=(0, 40), box=(1500, 40), color=PALE)
    button("PauseButton", hud, "II", _op("OnClickPause", manager), pos=(-80, -80), size=(110, 110),
           anchor=(1, 1), color=[0.1, 0.1, 0.12, 0.8], font=52)

    panels = full("Panels", canvas)
    pause, box = _dialog("PausePanel", panels, "PAUSED", TOXIC)
    button("ResumeButton", box, "RESUME", _op("OnClickResume", manager), pos=(0, 120), color=GREEN)
    button("RestartButton", box, "RESTART", _op("OnClickRestart", manager), pos=(0, 10), color=BLUE)
    button("OptionsButton", box, "OPTIONS", [call(panels.path + "/OptionsPanel", "OptionsScreen", "Open")], pos=(0, -100),
           color=GREY)
    button("MenuButton", box, "MENU", _op("OnClickMenu", manager), pos=(0, -210), color=GREY)
    p["pause"] = pause.path

    victory = full("VictoryPanel", panels, active=False)
    victory.add("ModalPanel")
    banner = ui("Banner", victory, size=(1920, 220))
    image(banner, [0.04, 0.06, 0.04, 0.82], raycastTarget=False)
    label("Title", banner, "WAVE CLEARED", 110, box=(1600, 160), color=TOXIC, bold=True)
    p["victory"] = victory.path

    complete, box = _dialog("CompletePanel", panels, "WAVE COMPLETE", GREEN)
    label("Text", box, "The next wave brings two more zombies.", 34, pos=(0, 80), box=(800, 100), color=PALE)
    button("NextButton", box, "NEXT WAVE", _op("OnClickRestart", manager), pos=(0, -40), color=GREEN)
    button("MenuButton", box, "MENU", _op("OnClickMenu", manager), pos=(0, -160), color=GREY)
    p["complete"] = complete.path

    died = full("DiedPanel", panels, active=False)
    died.add("ModalPanel")
    image(died, [0.35, 0.0, 0.0, 0.6], raycastTarget=False)
    label("Title", died, "YOU ARE DEAD", 110, box=(1600, 160), color="#FFFFFF", bold=True)
    p["died"] = died.path

    fail, box = _dialog("FailPanel", panels, "WAVE FAILED", BLOOD)
    label("Text", box, "They got through. Keep moving and pick them off early.", 32, pos=(0, 90), box=(820, 100),
          color=PALE)
    button("RetryButton", box, "RETRY", _op("OnClickRestart", manager), pos=(0, -40), color=GREEN)
    button("MenuButton", box, "MENU", _op("OnClickMenu", manager), pos=(0, -160), color=GREY)
    p["fail"] = fail.path
    # The player's options, over every panel, closing when the pause ends.
    Obj("OptionsPanel", panels, active=False, template="OptionsPanel").add("OptionsScreen", closeWith=pause.path)
    return canvas, p
