"""One headless script per level that wins it: it starts the level, shoots every target in the
level's order (waiting for the reload when the magazine is spent) and waits for the victory
panels."""

MAGAZINE = 5          # the starting sniper rifle's magazine
SHOT_GAP = 1.25       # seconds: the rifle's 1.2 s between shots
RELOAD = 2.6          # seconds: its 2.5 s reload
HEAD = "Hips/Spine/Spine1/Spine2/Neck/Head"
SPINE = "Hips/Spine"


def _shots(lv, count, fire="fire"):
    """Steps that shoot the first `count` targets of the level in its order."""
    order = [(ch, aim) for _o, ch, aim in sorted(lv.kill_order, key=lambda k: k[0])][:count]
    lines = []
    for i, (ch, aim) in enumerate(order):
        if i and i % MAGAZINE == 0:  # the kit reloads an empty magazine by itself
            lines += ["seconds %.2f" % RELOAD]
        part = HEAD if aim == "Head" else SPINE
        lines += ["aim %s/%s" % (ch.obj.path, part), fire]
        if i + 1 < len(order):  # the last kill hides the player's rig for the cinematic
            lines += ["expect-hit %s" % ch.obj.path, "seconds %.2f" % SHOT_GAP]
    heads = sum(1 for _c, aim in order if aim == "Head")
    return lines, heads


def _start(n, tutorial_done=True):
    return ["set-pref int isTutorial 1" if tutorial_done else "set-pref int isTutorial 0",
            "set-pref int selected_Weapon 1",
            "set-pref int active_Level %d" % n]


def level_script(lv):
    record, _ = lv.record()
    n = lv.number
    shots, _heads = _shots(lv, record["enemyCount"])
    done = "MissionCanvas/Panels/%s" % ("AllLevelsCompletePanel" if n == 20 else "CompletePanel")
    lines = [
        "# Level %d \"%s\": every target shot from the vantage point, the last one filmed." % (n, lv.name),
        "# Written by tools/sniper_mode/generate.py; regenerate instead of editing.",
    ] + _start(n) + [
        "set-pref int unlock_Level %d" % n,
        "set-pref int unlock_Chapters %d" % ((n - 1) // 5 + 1),
        "load Sniper_Mode",
        "frames 3",
        "expect-active %s true" % lv.root.path,
        "expect-field GameManager GameManager.target_Kills %d" % record["enemyCount"],
    ] + shots + [
        "expect-field GameManager GameManager.isActionCamera true",
        "wait-active %s true 30" % done,
        "expect-field GameManager GameManager.kills %d" % record["enemyCount"],
        "expect-pref int unlock_Level %d" % (n if n == 20 else n + 1),
        "expect-no-log \"Failed TO Kill\"",
    ]
    return "\n".join(lines) + "\n"


def tutorial_script(lv):
    """The first mission with its tutorial, from the prompts to the reward and the unlock."""
    record, _ = lv.record()
    t = "MissionCanvas/GameplayHud/Tutorial"
    shots, heads = _shots(lv, record["enemyCount"], fire="hold-fire 1")
    reward = 500 + 100 * heads
    breakdown = ("500 + %d headshot%s \u00d7 100 = %d" % (heads, "" if heads == 1 else "s", reward) if heads
                 else "500 for the mission, no headshots")
    lines = [
        "# The first mission on a fresh install: the tutorial's prompts follow the zoom and the",
        "# first shot; every enemy is shot, the last one filmed in slow motion; the reward is paid,",
        "# level 2 unlocked and the tutorial stored as done.",
        "# Written by tools/sniper_mode/generate.py; regenerate instead of editing.",
        "set-pref int active_Level 1",
        "set-pref int selected_Weapon 1",
        "set-pref int unlock_Level 1",
        "set-pref int level_Progress 0",
        "set-pref int level_to_Play 1",
        "set-pref int unlock_Chapters 1",
        "set-pref int game_Coins 500",
        "load Sniper_Mode",
        "frames 3",
        "expect-field MissionCanvas/GameplayHud/KillsBox/KillsLabel Text.text \"\\\"00/%02d\\\"\"" % record["enemyCount"],
        "expect-active %s true" % t,
        "expect-active %s/ZoomPrompt true" % t,
        "# The prompts name the controls as bound (by default the mouse's buttons).",
        "expect-field %s/ZoomPrompt/Text Text.text \"\\\"1. ZOOM: right click\\\\nor the ZOOM control\\\"\"" % t,
        "expect-active-self %s/TouchHints/Glows/ZoomGlow true" % t,
        "expect-active %s/FirePrompt false" % t,
        "expect-active-self %s/TouchHints/Glows/FireGlow false" % t,
        "# The glows ring the touch controls, which a desktop without a touch screen does not show.",
        "expect-active %s/TouchHints/Glows false" % t,
        "# The zoom control raises the scope and moves the tutorial on to the shot.",
        "trigger LeftTrigger 1 2",
        "expect-active-self %s/TouchHints/Glows/ZoomGlow false" % t,
        "expect-active %s/ZoomPrompt false" % t,
        "expect-active %s/FirePrompt true" % t,
        "expect-field %s/FirePrompt/Text Text.text "
        "\"\\\"2. FIRE: cross-hairs on a target,\\\\nthen left click or press FIRE\\\"\"" % t,
        "expect-active-self %s/TouchHints/Glows/FireGlow true" % t,
    ] + shots[:2] + [
        "expect-active %s/FirePrompt false" % t,
        "expect-field MissionCanvas/GameplayHud/KillsBox/KillsLabel Text.text \"\\\"01/%02d\\\"\"" % record["enemyCount"],
    ] + shots[2:] + [
        "# The last kill: the bullet is filmed, time slows down, then the victory panels.",
        "expect-field GameManager GameManager.isActionCamera true",
        "expect-active CinematicCamera true",
        "expect-active PlayerRig false",
        "expect-active MissionCanvas/GameplayHud false",
        "wait-active MissionCanvas/Panels/VictoryPanel true 30",
        "expect-field GameManager GameManager.isActionCamera false",
        "wait-active MissionCanvas/Panels/CompletePanel true 3",
        "expect-active MissionCanvas/Panels/VictoryPanel false",
        "expect-field MissionCanvas/Panels/CompletePanel/Box/RewardLabel Text.text \"\\\"%d\\\"\"" % reward,
        "expect-field MissionCanvas/Panels/CompletePanel/Box/RewardBreakdown Text.text \"\\\"%s\\\"\"" % breakdown,
        "expect-pref int game_Coins %d" % (500 + reward),
        "expect-pref int isTutorial 1",
        "expect-pref int unlock_Level 2",
        "expect-pref int level_to_Play 2",
        "expect-pref int level_Progress 1",
        "expect-pref int unlock_Chapters 1",
        "expect-no-log \"Failed TO Kill\"",
        "# Next opens the main menu on its level selection.",
        "click MissionCanvas/Panels/CompletePanel/Box/NextButton",
        "wait-scene MainMenu 5",
    ]
    return "\n".join(lines) + "\n"


def chapter_unlock_script(lv):
    """Level 5 won for the first time opens the second chapter."""
    record, _ = lv.record()
    shots, _heads = _shots(lv, record["enemyCount"])
    lines = [
        "# Level 5 won for the first time: the second chapter opens and level 6 is unlocked.",
        "# Written by tools/sniper_mode/generate.py; regenerate instead of editing.",
    ] + _start(5) + [
        "set-pref int unlock_Level 5",
        "set-pref int level_Progress 4",
        "set-pref int level_to_Play 5",
        "set-pref int unlock_Chapters 1",
        "load Sniper_Mode",
        "frames 3",
        "expect-active Level05 true",
        "expect-active Level04 false",
    ] + shots + [
        "wait-active MissionCanvas/Panels/CompletePanel true 30",
        "expect-pref int unlock_Chapters 2",
        "expect-pref int unlock_Level 6",
        "expect-pref int level_to_Play 6",
        "expect-pref int level_Progress 5",
    ]
    return "\n".join(lines) + "\n"


def level_scripts(levels):
    """file name -> text of every generated script."""
    out = {"sniper_level_%02d.play" % lv.number: level_script(lv) for lv in levels}
    out["sniper_tutorial.play"] = tutorial_script(levels[0])
    out["sniper_chapter_unlock.play"] = chapter_unlock_script(levels[4])
    return out
