"""The mission's HUD and panels on one canvas drawn above the kit's own (crosshair, scope, fire and
zoom controls): kills, time, health, pause, the off-screen arrows and the first-mission tutorial
in the gameplay HUD; the pause, victory, complete, all-levels, died, friendly-kill and fail
panels beside it. Buttons call the mission controller's operations."""
import panels as P
from scene import button, call, controls_label, full, health_display, image, label, ui

INK = [0.03, 0.05, 0.09, 0.62]
PANEL = [0.07, 0.10, 0.17, 0.94]
ACCENT = "#F2A33A"
GREEN = "#3FAE5A"
RED = "#C8463D"
BLUE = "#2F6FB5"
GREY = "#3A4458"
PALE = "#C9D3E6"
GLOW = [1.0, 0.85, 0.3, 0.45]
PAUSE = [0.1, 0.14, 0.22, 0.8]
BANNER = [0.05, 0.08, 0.14, 0.82]

# The kit's on-screen controls (anchored at the bottom right of its 1920 x 1080 canvas).
FIRE_CONTROL = (-130, 150)
ZOOM_CONTROL = (-320, 110)
CONTROL_SIZE = 150
ARROW = "ui/mission/indicator_arrow.png"  # written by the generator
# The off-screen arrows: at the top and bottom they stand clear of the kills, timer and weapon boxes.
INDICATORS = dict(margin=56, verticalMargin=165, arrowSize=[52, 52], arrowSprite=ARROW)


def _op(method, mission):
    return [call(mission, "GameManager", method)]


def _dialog(name, parent, title, title_color, size=(900, 620)):
    return P.modal_dialog(name, parent, title, title_color, PANEL, size)


def pause_dialog(panels, op, title="PAUSED", note=None):
    """The pause panel: resume, restart, the player's options and home; `op(method)` gives the
    calls of the mode controller's operation."""
    return P.pause_dialog(panels, title, ACCENT, PANEL, op, ("HomeButton", "HOME", "OnClickHome"), (GREEN, BLUE, GREY),
                          note=(note, PALE) if note else None)


def fail_dialog(panels, text, op):
    """The failed mission's panel: the hint, retry and home."""
    return P.fail_dialog(panels, "MISSION FAILED", RED, text, PANEL, PALE, op("OnClickRestart"),
                         ("HomeButton", "HOME", op("OnClickHome")), (GREEN, GREY))


def _glow(name, parent, at, extra):
    g = ui(name, parent, (1, 0), at, (CONTROL_SIZE + extra, CONTROL_SIZE + extra), active=False)
    image(g, GLOW, cornerRadius=(CONTROL_SIZE + extra) / 2, raycastTarget=False)
    return g


def kills_and_timer(hud, seconds, p):
    """The kill count at the top left and the countdown at the top centre; their paths go to `p`."""
    p["kills"] = P.readout("KillsBox", hud, (0, 1), (40, -36), (300, 96), (0, 1), INK, "TARGETS", 130, "KillsLabel",
                           "00/00", 48, 140, PALE, scaled=True).path
    p["timer"] = P.timer_box(hud, INK, seconds, scaled=True).path


def kill_notice(hud):
    """A kill's notice ("HEADSHOT", "TARGET DOWN") above the crosshair."""
    notices = full("Notices", hud)
    notice = label("KillNotice", notices, "", 64, pos=(0, 190), box=(900, 90), color=ACCENT, bold=True,
                   active=False)
    notices.add("KillNotice", label=notice.path)


def build(mission, seconds):
    """Returns (canvas, paths): the canvas object and the paths the mission controller needs."""
    canvas = P.mode_canvas("MissionCanvas")
    p = {}

    hud = full("GameplayHud", canvas)
    p["hud"] = hud.path
    kills_and_timer(hud, seconds, p)

    health = health_display(hud, INK, "isSniper", scaled=True)
    p["health"] = health.path

    pause = P.pause_button(hud, _op("OnClickPause", mission), PAUSE)
    pause.add("UserScaled")
    p["pause_button"] = pause.path
    arrows = full("Indicators", hud)
    arrows.add("OffscreenIndicatorHud", **INDICATORS)

    # The tutorial: first the zoom, then the shot. Prompts never take the pointer.
    tut = full("Tutorial", hud, active=False)
    p["tutorial"] = tut.path
    zoom_prompt = ui("ZoomPrompt", tut, (1, 0), (-420, 290), (560, 110), active=False)
    image(zoom_prompt, [0.05, 0.08, 0.14, 0.85], cornerRadius=20, raycastTarget=False)
    controls_label("Text", zoom_prompt, "1. ZOOM: {Zoom}\nor the ZOOM control", 30, box=(530, 100), bold=True,
                   color="#FFE08A")
    fire_prompt = ui("FirePrompt", tut, (1, 0), (-420, 410), (560, 110), active=False)
    image(fire_prompt, [0.05, 0.08, 0.14, 0.85], cornerRadius=20, raycastTarget=False)
    controls_label("Text", fire_prompt, "2. FIRE: cross-hairs on a target,\nthen {Fire} or press FIRE", 30,
                   box=(530, 100), bold=True, color="#FFE08A")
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

    victory = P.banner_panel("VictoryPanel", panels, "TARGET DOWN", ACCENT, BANNER)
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

    died = P.tinted_panel("DiedPanel", panels, "YOU ARE DOWN", [0.35, 0.0, 0.0, 0.55])
    p["died"] = died.path

    friendly, box = _dialog("FriendlyKillPanel", panels, "MISSION FAILED", RED, size=(1000, 420))
    p["reason"] = label("ReasonLabel", box, "", 48, pos=(0, -30), box=(900, 120), color="#FFFFFF", bold=True).path
    p["friendly"] = friendly.path

    fail = fail_dialog(panels, "Try again: watch the targets and choose your moment.", lambda m: _op(m, mission))
    p["fail"] = fail.path
    P.options_over(panels, pause_panel)
    pause_panel.active = False
    return canvas, p
