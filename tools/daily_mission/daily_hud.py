"""The daily mission's HUD and panels on one canvas above the kit's own controls: kills, time and
pause in the gameplay HUD; the pause, victory, complete, failure-reason and fail panels beside it.
Buttons call the daily mission controller's operations. Built from the sniper mission's widget
pieces so that both modes look alike."""
import hud as mission_hud
from hud import ACCENT, GREEN, GREY, INK, PALE, RED, BLUE
from scene import Obj, button, call, full, image, label, ui

CONTROLLER = "DailyMissionManager"


def _op(method, owner):
    return [call(owner, CONTROLLER, method)]


def build(owner, seconds, title):
    """Returns (canvas, paths): the canvas object and the paths the controller needs."""
    canvas = Obj("DailyCanvas")
    canvas.add("Canvas", referenceResolution=[1920, 1080], matchWidthOrHeight=1, sortOrder=2)
    canvas.add("KeyboardNavigation", modalOnly=True)
    p = {}

    hud = full("GameplayHud", canvas)
    p["hud"] = hud.path
    mission_hud.kills_and_timer(hud, seconds, p)
    tag = ui("DailyTag", hud, (0, 1), (40, -150), (420, 64), pivot=(0, 1))
    image(tag, INK, cornerRadius=16, raycastTarget=False)
    label("Text", tag, title, 30, box=(400, 56), color=ACCENT, bold=True)
    button("PauseButton", hud, "II", _op("OnClickPause", owner), pos=(-80, -80), size=(110, 110), anchor=(1, 1),
           color=[0.1, 0.14, 0.22, 0.8], font=52)
    arrows = full("Indicators", hud)
    arrows.add("OffscreenIndicatorHud", margin=56, arrowSize=[52, 52], arrowSprite=mission_hud.ARROW)
    mission_hud.kill_notice(hud)

    panels = full("Panels", canvas)
    pause = mission_hud.pause_dialog(panels, lambda method: _op(method, owner))
    p["pause"] = pause.path

    victory = full("VictoryPanel", panels, active=False)
    victory.add("ModalPanel")
    banner = ui("Banner", victory, size=(1920, 220))
    image(banner, [0.05, 0.08, 0.14, 0.82], raycastTarget=False)
    label("Title", banner, "CONTRACT DONE", 110, box=(1600, 160), color=ACCENT, bold=True)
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

    fail, box = mission_hud._dialog("FailPanel", panels, "MISSION FAILED", RED)
    label("Text", box, "Only the marked men: no friends, and beat the clock.", 32, pos=(0, 90), box=(800, 100),
          color=PALE)
    button("RetryButton", box, "RETRY", _op("OnClickRestart", owner), pos=(0, -40), color=GREEN)
    button("HomeButton", box, "HOME", _op("OnClickHome", owner), pos=(0, -160), color=GREY)
    p["fail"] = fail.path
    mission_hud.options_over(panels, pause)
    pause.active = False
    return canvas, p
