"""The daily mission's scripted runs: one win per layout (the counter walks through the list), the
first daily mission played from the menu, and a mission lost on time."""
HEAD = "Hips/Spine/Spine1/Spine2/Neck/Head"
SPINE = "Hips/Spine"
NOTE = "# Written by tools/daily_mission/generate.py; regenerate instead of editing."


def _shots(lv, gun):
    """Steps that shoot every target of the layout in its order with weapon `gun`."""
    order = [(ch, aim) for _o, ch, aim in sorted(lv.kill_order, key=lambda k: k[0])]
    if len(order) > gun["magazine"]:
        raise ValueError("daily mission %d: more targets than one magazine" % lv.number)
    lines = []
    for i, (ch, aim) in enumerate(order):
        lines += ["aim %s/%s" % (ch.obj.path, HEAD if aim == "Head" else SPINE), "fire"]
        if i + 1 < len(order):  # the last kill hides the player's rig for the cinematic
            lines += ["expect-hit %s" % ch.obj.path, "seconds %.2f" % (gun["fireInterval"] + 0.05)]
    return lines


def _fresh(counter, coins=500):
    return ["set-pref int dailyMissionCounter %d" % counter, "set-pref int game_Coins %d" % coins,
            "set-pref int selected_Weapon 1"]


def layout_script(lv, gun):
    n = lv.number
    lines = [
        "# Daily mission %d \"%s\": counter %d plays layout %d with its own weapon; the win pays 500" % (
            n, lv.name, n, n - 1),
        "# coins and moves the counter on.",
        NOTE,
    ] + _fresh(n) + [
        "load DailyMission",
        "frames 3",
        "expect-active %s true" % lv.root.path,
        "expect-field DailyMission DailyMissionManager.activeDailyMission %d" % (n - 1),
        "expect-weapon %d" % gun["id"],
        "expect-field DailyCanvas/GameplayHud/KillsBox/KillsLabel Text.text \"\\\"00/%02d\\\"\"" % len(lv.killables()),
    ] + _shots(lv, gun) + [
        "expect-field DailyMission DailyMissionManager.isActionCamera true",
        "wait-active DailyCanvas/Panels/VictoryPanel true 30",
        "wait-active DailyCanvas/Panels/CompletePanel true 3",
        "expect-pref int dailyMissionCounter %d" % (n + 1),
        "expect-pref int game_Coins 1000",
        "expect-analytics dailyMission_mode_lvlno_completed_%d" % n,
    ]
    return "\n".join(lines) + "\n"


def from_menu_script(lv, gun):
    """The first daily mission, launched from the level selection through the loading screen."""
    return "\n".join([
        "# The first daily mission after installation, played from the menu: the chapter's daily",
        "# button (its wait long over) opens the loading screen and the mission; the win stores",
        "# counter 2 and 500 more coins, logs the event with 1, and back in the menu the wait for",
        "# the next daily mission is counting down.",
        NOTE,
        "set-pref int game_Init 1",
        "set-pref int isDoneProfile 1",
        "set-pref int isTutorial 1",
        "set-pref int unlock_Level 1",
        "set-pref int unlock_Chapters 1",
        "set-pref int level_to_Play 1",
        "set-pref string dailyMissionTimer 1",
    ] + _fresh(1) + [
        "load MainMenu",
        "frames 3",
        "click MainCanvas/MainPanel/PlayButton",
        "click MainCanvas/ModeSelectionPanel/SniperModeButton",
        "click MainCanvas/LevelSelectionPanel/ChapterCard/Chapter1/DailyMissionButton",
        "expect-active MainCanvas/LoadingPanel true",
        "wait-scene DailyMission 20",
        "frames 3",
        "expect-active %s true" % lv.root.path,
        "expect-weapon %d" % gun["id"],
    ] + _shots(lv, gun) + [
        "wait-active DailyCanvas/Panels/CompletePanel true 30",
        "expect-pref int dailyMissionCounter 2",
        "expect-pref int game_Coins 1000",
        "expect-analytics dailyMission_mode_lvlno_completed_1",
        "click DailyCanvas/Panels/CompletePanel/Box/HomeButton",
        "wait-scene MainMenu 10",
        "frames 2",
        "click MainCanvas/MainPanel/PlayButton",
        "click MainCanvas/ModeSelectionPanel/SniperModeButton",
        "expect-active MainCanvas/LevelSelectionPanel/ChapterCard/Chapter1/DailyTimer true",
        "expect-field MainCanvas/LevelSelectionPanel/ChapterCard/Chapter1/DailyMissionButton Button.interactable false",
        "expect-field MenuManager Menu_Manager.calculateSteps true",
    ]) + "\n"


def time_out_script(lv):
    return "\n".join([
        "# A daily mission lost on time: nobody is shot, the clock turns red in its last ten seconds,",
        "# runs out, and the failure panels follow; nothing is paid and the counter stays.",
        NOTE,
    ] + _fresh(1) + [
        "load DailyMission",
        "set-field DailyMission DailyMissionManager.time_Counter 12",
        "frames 3",
        "seconds 1",
        "expect-field DailyCanvas/GameplayHud/TimerBox/TimerLabel Text.text \"\\\"00:10\\\"\"",
        "seconds 1",
        "expect-field DailyCanvas/GameplayHud/TimerBox/TimerLabel Text.text \"\\\"<color=red>00:09</color>\\\"\"",
        "seconds 10",
        "expect-field DailyMission DailyMissionManager.isGameOver true",
        "expect-analytics dailyMission_mode_lvlno_failed_1",
        "wait-active DailyCanvas/Panels/FriendlyKillPanel true 2",
        "expect-field DailyCanvas/Panels/FriendlyKillPanel/Box/ReasonLabel Text.text \"\\\"mission Failed\\\"\"",
        "wait-active DailyCanvas/Panels/FailPanel true 2",
        "expect-pref int dailyMissionCounter 1",
        "expect-pref int game_Coins 500",
    ]) + "\n"


def scripts(layouts, guns):
    out = {}
    for lv, gun in layouts:
        out["daily_mission_%d.play" % lv.number] = layout_script(lv, guns[gun])
    first, gun = layouts[0]
    out["daily_from_menu.play"] = from_menu_script(first, guns[gun])
    out["daily_time_out.play"] = time_out_script(first)
    return out
