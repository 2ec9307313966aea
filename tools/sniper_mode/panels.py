"""The pieces every mode's HUD canvas is built of: the canvas, a caption-and-value box, the pause
button, dialogs that hold the pointer, the pause, fail, banner and tinted panels, and the player's
options over them all. The modes differ only in words, colours and the operations called."""
from scene import Obj, button, call, dialog, full, image, label, ui

CANVAS_SIZE = [1920, 1080]
DIM = [0.0, 0.0, 0.0, 0.6]


def mode_canvas(name, keyboard=True):
    """A canvas above the kit's own; with `keyboard`, the panels answer the keyboard and the
    gamepad (under play the keys are the rifle's)."""
    canvas = Obj(name)
    canvas.add("Canvas", referenceResolution=CANVAS_SIZE, matchWidthOrHeight=1, sortOrder=2)
    if keyboard:
        canvas.add("KeyboardNavigation", modalOnly=True)
    return canvas


def readout(name, parent, anchor, pos, size, pivot, ink, caption, caption_width, value_name, value, font, value_width,
            pale, scaled=False):
    """A dark box with a caption at its left and a value at its right; returns the value's label."""
    box = ui(name, parent, anchor, pos, size, pivot=pivot)
    image(box, ink, cornerRadius=18, raycastTarget=False)
    if scaled:
        box.add("UserScaled")
    label("Caption", box, caption, 26, anchor=(0, 0.5), pos=(24, 0), box=(caption_width, 60), align="MiddleLeft",
          color=pale, bold=True, pivot=(0, 0.5))
    return label(value_name, box, value, font, anchor=(1, 0.5), pos=(-24, 0), box=(value_width, 70),
                 align="MiddleRight", bold=True, pivot=(1, 0.5))


def timer_box(hud, ink, seconds, scaled=False):
    """The countdown at the top centre; returns its label."""
    timer = ui("TimerBox", hud, (0.5, 1), (0, -36), (260, 96), pivot=(0.5, 1))
    image(timer, ink, cornerRadius=18, raycastTarget=False)
    if scaled:
        timer.add("UserScaled")
    return label("TimerLabel", timer, "%02d:%02d" % (seconds // 60, seconds % 60), 54, box=(240, 80), bold=True)


def pause_button(hud, calls, color):
    return button("PauseButton", hud, "II", calls, pos=(-80, -80), size=(110, 110), anchor=(1, 1), color=color,
                  font=52)


def modal_dialog(name, parent, title, title_color, panel_color, size=(900, 620)):
    """A titled dialog that frees the cursor and keeps the rifle still while it is up; returns
    (screen, box)."""
    screen, box = dialog(name, parent, title, title_color, panel_color, size)
    screen.add("ModalPanel")
    return screen, box


def pause_dialog(panels, title, title_color, panel_color, op, leave, colors, note=None):
    """The pause panel: resume, restart, the player's options and `leave` (the button's name, its
    text and the operation); `op(method)` gives the calls of the mode controller's operation,
    `colors` the go, restart and quiet buttons' colours; `note` (text, colour) goes above them."""
    go, again, quiet = colors
    pause, box = modal_dialog("PausePanel", panels, title, title_color, panel_color)
    top, step = 120, 110
    if note:
        label("Note", box, note[0], 30, pos=(0, 150), box=(800, 50), color=note[1])
        top, step = 70, 105
    leave_name, leave_text, leave_method = leave
    calls = [op("OnClickResume"), op("OnClickRestart"), [call(panels.path + "/OptionsPanel", "OptionsScreen", "Open")],
             op(leave_method)]
    for k, (name, text, color) in enumerate([("ResumeButton", "RESUME", go), ("RestartButton", "RESTART", again),
                                            ("OptionsButton", "OPTIONS", quiet), (leave_name, leave_text, quiet)]):
        button(name, box, text, calls[k], pos=(0, top - k * step), color=color)
    return pause


def fail_dialog(panels, title, color, text, panel_color, pale, retry, leave, colors, text_width=800):
    """A failed round: what went wrong, retry and leave (name, text, calls); `colors` the retry
    and leave buttons' colours."""
    go, quiet = colors
    fail, box = modal_dialog("FailPanel", panels, title, color, panel_color)
    label("Text", box, text, 32, pos=(0, 90), box=(text_width, 100), color=pale)
    button("RetryButton", box, "RETRY", retry, pos=(0, -40), color=go)
    leave_name, leave_text, leave_calls = leave
    button(leave_name, box, leave_text, leave_calls, pos=(0, -160), color=quiet)
    return fail


def banner_panel(name, panels, title, color, banner_color):
    """A wide band across the middle of the screen with a big title (a target down, a wave
    cleared)."""
    panel = full(name, panels, active=False)
    panel.add("ModalPanel")
    banner = ui("Banner", panel, size=(1920, 220))
    image(banner, banner_color, raycastTarget=False)
    label("Title", banner, title, 110, box=(1600, 160), color=color, bold=True)
    return panel


def tinted_panel(name, panels, title, tint):
    """The whole screen tinted, a big white title in the middle (the player is down)."""
    panel = full(name, panels, active=False)
    panel.add("ModalPanel")
    image(panel, tint, raycastTarget=False)
    label("Title", panel, title, 110, box=(1600, 160), color="#FFFFFF", bold=True)
    return panel


def options_over(panels, pause):
    """The player's options, over every panel (added last), closing when the pause ends."""
    Obj("OptionsPanel", panels, active=False, template="OptionsPanel").add("OptionsScreen", closeWith=pause.path)
