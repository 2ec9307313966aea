"""The mission's HUD and panels on one canvas drawn above the kit's own (crosshair, scope, fire and
zoom controls): kills, time, health, pause, the off-screen arrows and the first-mission tutorial
in the gameplay HUD; the pause, victory, complete, all-levels, died, friendly-kill and fail
panels beside it. Buttons call the mission controller's operations."""
from scene import Obj, button, call, full, image, label, ui

INK = [0.03, 0.05, 0.09, 0.62]
PANEL = [0.07, 0.10, 0.17, 0.94]
DIM = [0.0, 0.0, 0.0, 0.6]
ACCENT = "#F2A33A"
GREEN = "#3FAE5A"
RED = "#C8463D"
BLUE = "#2F6FB5"
GREY = "#3A4458"
PALE = "#C9D3E6"
GLOW = [1.0, 0.85, 0.3, 0.45]

# The kit's on-screen controls (anchored at the bottom right of its 1920 x 1080 canvas).
FIRE_CONTROL = (-130, 150)
ZOOM_CONTROL = (-320, 110)
CONTROL_SIZE = 150
ARROW = "ui/mission/indicator_arrow.png"  # written by the generator


def _op(method, mission):
    return [call(mission, "GameManager", method)]


def _dialog(name, parent, title, title_color, size=(900, 620), active=False):
    screen = full(name, parent, active=active)
    image(screen, DIM)
    screen.add("ModalPanel")  # the cursor is free and the rifle still while it is up
    box = ui("Box", screen, size=size)
    image(box, PANEL, cornerRadius=28)
    label("Title", box, title, 64, anchor=(0.5, 1), pos=(0, -80), box=(size[0] - 80, 90), color=title_color, bold=True)
    return screen, box


def pause_dialog(panels, op):
    """The pause panel: resume, restart, the player's options and home; `op(method)` gives the
    calls of the mode controller's operation."""
    pause, box = _dialog("PausePanel", panels, "PAUSED", ACCENT)
    button("ResumeButton", box, "RESUME", op("OnClickResume"), pos=(0, 120), color=GREEN)
    button("RestartButton", box, "RESTART", op("OnClickRestart"), pos=(0, 10), color=BLUE)
    button("OptionsButton", box, "OPTIONS", [call(panels.path + "/OptionsPanel", "OptionsScreen", "Open")], pos=(0, -100),
           color=GREY)
    button("HomeButton", box, "HOME", op("OnClickHome"), pos=(0, -210), color=GREY)
    return pause


def options_over(panels, pause):
    """The player's options, over every panel (added last), closing when the pause ends."""
    Obj("OptionsPanel", panels, active=False, template="OptionsPanel").add("OptionsScreen", closeWith=pause.path)


def _glow(name, parent, at, extra):
    g = ui(name, parent, (1, 0), at, (CONTROL_SIZE + extra, CONTROL_SIZE + extra), active=False)
    image(g, GLOW, cornerRadius=(CONTROL_SIZE + extra) / 2, raycastTarget=False)
    return g


def kills_and_timer(hud, seconds, p):
    """The kill count at the top left and the countdown at the top centre; their paths go to `p`."""
    kills = ui("KillsBox", hud, (0, 1), (40, -36), (300, 96), pivot=(0, 1))
    image(kills, INK, cornerRadius=18, raycastTarget=False)
    kills.add("UserScaled")
    label("Caption", kills, "TARGETS", 26, anchor=(0, 0.5), pos=(24, 0), box=(130, 60), align="MiddleLeft",
          color=PALE, bold=True, pivot=(0, 0.5))
    p["kills"] = label("KillsLabel", kills, "00/00", 48, anchor=(1, 0.5), pos=(-24, 0), box=(140, 70),
                       align="MiddleRight", bold=True, pivot=(1, 0.5)).path
    timer = ui("TimerBox", hud, (0.5, 1), (0, -36), (260, 96), pivot=(0.5, 1))
    image(timer, INK, cornerRadius=18, raycastTarget=False)
    timer.add("UserScaled")
    p["timer"] = label("TimerLabel", timer, "%02d:%02d" % (seconds // 60, seconds % 60), 54, box=(240, 80),
                       bold=True).path


def kill_notice(hud):
    """A kill's notice ("HEADSHOT", "TARGET DOWN") above the crosshair."""
    notices = full("Notices", hud)
    notice = label("KillNotice", notices, "", 64, pos=(0, 190), box=(900, 90), color=ACCENT, bold=True,
                   active=False)
    notices.add("KillNotice", label=notice.path)


def build(mission, seconds):
    """Returns (canvas, paths): the canvas object and the paths the mission controller needs."""
    canvas = Obj("MissionCanvas")
    canvas.add("Canvas", referenceResolution=[1920, 1080], matchWidthOrHeight=1, sortOrder=2)
    # The panels answer the keyboard and the gamepad; under play the keys are the rifle's.
    canvas.add("KeyboardNavigation", modalOnly=True)
    p = {}

    hud = full("GameplayHud", canvas)
    p["hud"] = hud.path
    kills_and_timer(hud, seconds, p)

    health = ui("Health", hud, (0, 1), (40, -150), (420, 64), pivot=(0, 1))
    image(health, INK, cornerRadius=16, raycastTarget=False)
    health.add("UserScaled")
    label("Cross", health, "+", 52, anchor=(0, 0.5), pos=(34, 2), box=(50, 60), color=RED, bold=True)
    back = ui("Bar", health, (0, 0.5), (70, 0), (250, 24), pivot=(0, 0.5))
    image(back, GREY, cornerRadius=12, raycastTarget=False)
    fill = full("Fill", back)
    image(fill, GREEN, fillAmount=1, cornerRadius=12, raycastTarget=False)
    value = label("HealthValue", health, "100", 38, anchor=(1, 0.5), pos=(-20, 0), box=(90, 56), align="MiddleRight",
                  bold=True, pivot=(1, 0.5))
    health.add("Health_Manager", isSniper=True, healthSlider=fill.path, health_label=value.path,
               healthBarGardient={"keys": [{"time": 0, "color": "#D0342C"}, {"time": 0.5, "color": "#F2C53A"},
                                           {"time": 1, "color": "#3FAE5A"}]})
    p["health"] = health.path

    pause = button("PauseButton", hud, "II", _op("OnClickPause", mission), pos=(-80, -80), size=(110, 110),
                   anchor=(1, 1), color=[0.1, 0.14, 0.22, 0.8], font=52)
    pause.add("UserScaled")
    p["pause_button"] = pause.path
    arrows = full("Indicators", hud)
    arrows.add("OffscreenIndicatorHud", margin=56, arrowSize=[52, 52], arrowSprite=ARROW)

    # The tutorial: first the zoom, then the shot. Prompts never take the pointer.
    tut = full("Tutorial", hud, active=False)
    p["tutorial"] = tut.path
    zoom_prompt = ui("ZoomPrompt", tut, (1, 0), (-420, 290), (560, 110), active=False)
    image(zoom_prompt, [0.05, 0.08, 0.14, 0.85], cornerRadius=20, raycastTarget=False)
    label("Text", zoom_prompt, "1. ZOOM: right mouse button\nor the ZOOM control", 30, box=(530, 100), bold=True,
          color="#FFE08A")
    fire_prompt = ui("FirePrompt", tut, (1, 0), (-420, 410), (560, 110), active=False)
    image(fire_prompt, [0.05, 0.08, 0.14, 0.85], cornerRadius=20, raycastTarget=False)
    label("Text", fire_prompt, "2. FIRE: cross-hairs on a target,\nthen click or press FIRE", 30, box=(530, 100),
          bold=True, color="#FFE08A")
    p["zoom_prompt"] = zoom_prompt.path
    p["fire_prompts"] = [fire_prompt.path]
    # The glows ring the touch controls, so they show only where those do.
    hints = full("TouchHints", tut)
    hints.add("ShownOnTouch")
    glows = full("Glows", hints)
    p["zoom_glows"] = [_glow("ZoomGlow", glows, ZOOM_CONTROL, 50).path,
                       _glow("ZoomGlowOuter", glows, ZOOM_CONTROL, 70).path]
    p["fire_glows"] = [_glow("FireGlow", glows, FIRE_CONTROL, 50).path,
                       _glow("FireGlowOuter", glows, FIRE_CONTROL, 70).path]

    kill_notice(hud)

    # ---- panels -------------------------------------------------------------------------------
    panels = full("Panels", canvas)
    pause_panel = pause_dialog(panels, lambda method: _op(method, mission))
    p["pause"] = pause_panel.path

    victory = full("VictoryPanel", panels, active=False)
    victory.add("ModalPanel")
    banner = ui("Banner", victory, size=(1920, 220))
    image(banner, [0.05, 0.08, 0.14, 0.82], raycastTarget=False)
    label("Title", banner, "TARGET DOWN", 110, box=(1600, 160), color=ACCENT, bold=True)
    p["victory"] = victory.path

    complete, box = _dialog("CompletePanel", panels, "MISSION COMPLETE", GREEN)
    label("RewardCaption", box, "REWARD", 34, pos=(0, 150), box=(600, 50), color=PALE, bold=True)
    p["reward"] = label("RewardLabel", box, "0", 96, pos=(0, 78), box=(600, 106), color=ACCENT, bold=True).path
    p["reward_breakdown"] = label("RewardBreakdown", box, "", 30, pos=(0, 8), box=(800, 44), color=PALE).path
    button("NextButton", box, "NEXT LEVEL", _op("OnClickNext", mission), pos=(0, -85), color=GREEN)
    button("RestartButton", box, "REPLAY", _op("OnClickRestart", mission), pos=(-120, -210), size=(220, 90), color=BLUE,
           font=34)
    button("HomeButton", box, "HOME", _op("OnClickHome", mission), pos=(120, -210), size=(220, 90), color=GREY, font=34)
    p["complete"] = complete.path

    all_done, box = _dialog("AllLevelsCompletePanel", panels, "ALL LEVELS COMPLETE", ACCENT)
    label("Text", box, "The city is safe. Every mission is done.", 36, pos=(0, 60), box=(800, 120), color=PALE)
    button("HomeButton", box, "HOME", _op("OnClickHome", mission), pos=(0, -90), color=GREEN)
    button("RestartButton", box, "REPLAY", _op("OnClickRestart", mission), pos=(0, -200), color=BLUE)
    p["all_done"] = all_done.path

    died = full("DiedPanel", panels, active=False)
    died.add("ModalPanel")
    image(died, [0.35, 0.0, 0.0, 0.55], raycastTarget=False)
    label("Title", died, "YOU ARE DOWN", 110, box=(1600, 160), color="#FFFFFF", bold=True)
    p["died"] = died.path

    friendly, box = _dialog("FriendlyKillPanel", panels, "MISSION FAILED", RED, size=(1000, 420))
    p["reason"] = label("ReasonLabel", box, "", 48, pos=(0, -30), box=(900, 120), color="#FFFFFF", bold=True).path
    p["friendly"] = friendly.path

    fail, box = _dialog("FailPanel", panels, "MISSION FAILED", RED)
    label("Text", box, "Try again: watch the targets and choose your moment.", 32, pos=(0, 90), box=(800, 100),
          color=PALE)
    button("RetryButton", box, "RETRY", _op("OnClickRestart", mission), pos=(0, -40), color=GREEN)
    button("HomeButton", box, "HOME", _op("OnClickHome", mission), pos=(0, -160), color=GREY)
    p["fail"] = fail.path
    options_over(panels, pause_panel)
    pause_panel.active = False
    return canvas, p
