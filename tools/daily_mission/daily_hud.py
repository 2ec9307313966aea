"""The daily mission's HUD and panels on one canvas above the kit's own controls: kills, time and
pause in the gameplay HUD; the pause, victory, complete, failure-reason and fail panels beside it.
Buttons call the daily mission controller's operations. Built from the sniper mission's widget
pieces so that both modes look alike."""
import hud as mission_hud
import panels as P
from hud import ACCENT, BANNER, BLUE, GREEN, GREY, INK, PALE, PAUSE, RED
from scene import button, call, full, image, label, ui

CONTROLLER = "DailyMissionManager"


def _op(method, owner):
    return [call(owner, CONTROLLER, method)]


def build(owner, seconds, title):
    """Returns (canvas, paths): the canvas object and the paths the controller needs."""
    canvas = P.mode_canvas("DailyCanvas")
    p = {}

    hud = full("GameplayHud", canvas)
    p["hud"] = hud.path
    mission_hud.kills_and_timer(hud, seconds, p)
    tag = ui("DailyTag", hud, (0, 1), (40, -150), (420, 64), pivot=(0, 1))
    image(tag, INK, cornerRadius=16, raycastTarget=False)
    label("Text", tag, title, 30, box=(400, 56), color=ACCENT, bold=True)
    P.pause_button(hud, _op("OnClickPause", owner), PAUSE)
    arrows = full("Indicators", hud)
    arrows.add("OffscreenIndicatorHud", **mission_hud.INDICATORS)
    mission_hud.kill_notice(hud)

    panels = full("Panels", canvas)
    pause = mission_hud.pause_dialog(panels, lambda method: _op(method, owner))
    p["pause"] = pause.path

    victory = P.banner_panel("VictoryPanel", panels, "CONTRACT DONE", ACCENT, BANNER)
    p["victory"] = victory.path

    complete, box = mission_hud._dialog("CompletePanel", panels, "DAILY MISSION COMPLETE", GREEN)
    label("Text", box, "The first win of each daily mission pays 500 coins.\nCome back for the next one.", 32,
          pos=(0, 80), box=(800, 110), color=PALE)
    button("NextButton", box, "LEVELS", _op("OnClickNext", owner), pos=(0, -50), color=GREEN)
    button("RestartButton", box, "REPLAY", _op("OnClickRestart", owner), pos=(-120, -180), size=(220, 90),
           color=BLUE, font=34)
    button("HomeButton", box, "HOME", _op("OnClickHome", owner), pos=(120, -180), size=(220, 90), color=GREY,
           font=34)
    p["complete"] = complete.path

    friendly, box = mission_hud._dialog("FriendlyKillPanel", panels, "CONTRACT LOST", RED, size=(1000, 420))
    p["reason"] = label("ReasonLabel", box, "", 48, pos=(0, -30), box=(900, 120), color="#FFFFFF", bold=True).path
    p["friendly"] = friendly.path

    fail = mission_hud.fail_dialog(panels, "Only the marked men: no friends, and beat the clock.",
                                   lambda m: _op(m, owner))
    p["fail"] = fail.path
    P.options_over(panels, pause)
    pause.active = False
    return canvas, p
