"""The wave's HUD and panels on one canvas above the kit's own (crosshair, scope, fire and zoom
controls): kills, time, the objective, health and pause in the gameplay HUD; the pause, victory,
complete, died and fail panels beside it. Buttons call the wave controller's operations."""
import panels as P
from scene import button, call, controls_label, full, health_display, image, label, ui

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


# The kit's ammo box ends this far in from the left (reference pixels), and the key line keeps
# clear of it by as much again as KEYS_GAP on both sides.
AMMO_RIGHT = 290
KEYS_GAP = 20


def _keys_line(hud, items):
    """The controls at the bottom, between the ammo box and the right edge's mirror of it. Its own
    canvas follows the window's height, so from 16:9 out it is laid out as the HUD is, and in a
    squarer window (4:3) it is larger than the HUD's shrunken text and wraps onto two lines. Each
    item's own spaces do not break ("R reload" stays on one line); the wrap falls between items."""
    keys = "  ·  ".join(item.replace(" ", "\u00a0") for item in items)
    holder = full("KeysCanvas", hud)
    holder.add("Canvas", referenceResolution=P.CANVAS_SIZE, screenMatchMode="MatchWidthOrHeight", matchWidthOrHeight=1,
               sortOrder=2)
    margin = AMMO_RIGHT + KEYS_GAP
    controls_label("Keys", holder, keys, 24, anchor=(0, 0), anchor_max=(1, 0), pos=(0, 40), box=(-2 * margin, 60),
                   color=PALE)


def build(manager, seconds):
    """Returns (canvas, paths): the canvas object and the paths the wave controller needs."""
    canvas = P.mode_canvas("ZombieCanvas", keyboard=False)
    p = {}

    hud = full("GameplayHud", canvas)
    p["hud"] = hud.path
    p["kills"] = P.readout("KillsBox", hud, (0, 1), (40, -36), (300, 96), (0, 1), INK, "KILLS", 130, "KillLabel", "00",
                           54, 140, PALE).path
    p["timer"] = P.timer_box(hud, INK, seconds).path
    objective = ui("ObjectiveBox", hud, (0.5, 1), (0, -140), (520, 64), pivot=(0.5, 1))
    image(objective, INK, cornerRadius=16, raycastTarget=False)
    p["objective"] = label("ObjectiveLabel", objective, "", 36, box=(500, 56), color=TOXIC, bold=True).path

    health_display(hud, INK, "isZombie")
    _keys_line(hud, ["{Move} move", "Shift run", "mouse aim", "{Fire} fire", "{Zoom} scope", "{Reload} reload",
                     "1-9, {PreviousWeapon}/{NextWeapon}{WheelCycle} weapons", "{Pause} pause"])
    P.pause_button(hud, _op("OnClickPause", manager), [0.1, 0.1, 0.12, 0.8])

    panels = full("Panels", canvas)
    pause = P.pause_dialog(panels, "PAUSED", TOXIC, PANEL, lambda m: _op(m, manager), ("MenuButton", "MENU", "OnClickMenu"),
                           (GREEN, BLUE, GREY))
    p["pause"] = pause.path

    victory = P.banner_panel("VictoryPanel", panels, "WAVE CLEARED", TOXIC, [0.04, 0.06, 0.04, 0.82])
    p["victory"] = victory.path

    complete, box = P.modal_dialog("CompletePanel", panels, "WAVE COMPLETE", GREEN, PANEL)
    label("Text", box, "The next wave brings two more zombies.", 34, pos=(0, 80), box=(800, 100), color=PALE)
    button("NextButton", box, "NEXT WAVE", _op("OnClickRestart", manager), pos=(0, -40), color=GREEN)
    button("MenuButton", box, "MENU", _op("OnClickMenu", manager), pos=(0, -160), color=GREY)
    p["complete"] = complete.path

    died = P.tinted_panel("DiedPanel", panels, "YOU ARE DEAD", [0.35, 0.0, 0.0, 0.6])
    p["died"] = died.path

    fail = P.fail_dialog(panels, "WAVE FAILED", BLOOD, "They got through. Keep moving and pick them off early.", PANEL,
                         PALE, _op("OnClickRestart", manager), ("MenuButton", "MENU", _op("OnClickMenu", manager)),
                         (GREEN, GREY), text_width=820)
    p["fail"] = fail.path
    P.options_over(panels, pause)
    return canvas, p
