"""The shooting range's scripted visits: ten moving targets hit in a row, the pair of targets
taking turns with a pause that does not stop the range and a restart that keeps the layout, the
range launched from the menu, and a stored layout the range does not have."""
NOTE = "# Written by tools/shooting_range/generate.py; regenerate instead of editing."
SCORE = "RangeCanvas/GameplayHud/ScoreBox/ScoreLabel"
AMMO = "RangeCanvas/GameplayHud/AmmoBox/AmmoLabel"
MARKSMAN = dict(id=5, interval=0.6, magazine=10, reserve=40)


def _text(path, text):
    return "expect-field %s Text.text \"\\\"%s\\\"\"" % (path, text)


def moving_visit(layouts):
    index = next(i for i, (_n, moving, _s) in enumerate(layouts) if moving and len(_s) >= 3)
    name, _moving, slots = layouts[index]
    targets = " ".join("Layout%d/Mover%d/Target" % (index, k) for k in range(len(slots)))
    lines = ["# Ten targets in a row on \"%s\": each hit lays its target down and another rides up;" % name,
             "# the HUD counts ten shots, ten hits, 100% and the magazine runs down.", NOTE,
             "set-pref int activeLevel_ShootingRange %d" % index,
             "set-pref int selected_Weapon %d" % MARKSMAN["id"],
             "load ShootingRange", "frames 30",
             "expect-field ShootingRange ShootingRangeManager.activeLevel %d" % index,
             "expect-active Layout%d true" % index,
             "expect-active Layout%d/Mover0 false" % index,
             _text(AMMO, "%d/%d" % (MARKSMAN["magazine"], MARKSMAN["reserve"]))]
    for shot in range(1, 11):
        lines += ["aim-active %s" % targets, "fire", "expect-hit Layout%d" % index,
                  "expect-field RangeCanvas/GameplayHud/ScoreBox RangeScoreboard.hits %d" % shot,
                  "seconds %.2f" % (MARKSMAN["interval"] + 0.05)]
    lines += [_text(SCORE, "SHOTS 10   HITS 10   ACCURACY 100%"),
              _text(AMMO, "0/%d" % MARKSMAN["reserve"])]
    return "\n".join(lines) + "\n"


def pair_visit(layouts):
    index = next(i for i, (_n, moving, s) in enumerate(layouts) if not moving and len(s) == 2)
    t0, t1 = "Layout%d/Target0" % index, "Layout%d/Target1" % index
    lines = ["# The range from the menu's level selection, on the layout of two targets: they take turns,",
             "# the second first; a miss changes nothing; the pause panel asks for an ad and the range",
             "# runs on behind it; restart brings the same layout back; home leaves for the menu.", NOTE,
             "set-pref int game_Init 1", "set-pref int isDoneProfile 1", "set-pref int selected_Weapon 1",
             "load MainMenu", "frames 3",
             "click MainCanvas/MainPanel/PlayButton",
             "click MainCanvas/ModeSelectionPanel/SniperModeButton",
             "click MainCanvas/LevelSelectionPanel/ShootingRangeButton",
             "expect-active MainCanvas/LoadingPanel true",
             "wait-scene ShootingRange 20",
             "# The menu drew a layout; the pair is asked for here.",
             "set-pref int activeLevel_ShootingRange %d" % index,
             "click RangeCanvas/GameplayHud/PauseButton",
             "click RangeCanvas/Panels/PausePanel/Box/RestartButton",
             "frames 3",
             "expect-field ShootingRange ShootingRangeManager.activeLevel %d" % index,
             "expect-active %s true" % t1, "expect-active %s false" % t0,
             "aim Range/Berm", "fire", "frames 2",
             "expect-active %s true" % t1,
             _text(SCORE, "SHOTS 1   HITS 0   ACCURACY 0%"),
             "seconds 1.25"]
    for k in range(4):
        up, down = (t1, t0) if k % 2 == 0 else (t0, t1)
        lines += ["aim %s" % up, "fire", "expect-active %s false" % up, "expect-active %s true" % down,
                  "seconds 1.25"]
    lines += ["click RangeCanvas/GameplayHud/PauseButton",
              "expect-active RangeCanvas/Panels/PausePanel true",
              "expect-active RangeCanvas/GameplayHud false",
              "seconds 0.5",
              "expect-active %s true" % t1,
              "# The range's time runs on behind the panel.",
              "expect-field Layout%d/Target1 TransformTween.useRealTime false" % index,
              "click RangeCanvas/Panels/PausePanel/Box/ResumeButton",
              "expect-active RangeCanvas/GameplayHud true",
              "# Escape opens the pause panel too, and closes it again.",
              "hold Escape 2",
              "expect-active RangeCanvas/Panels/PausePanel true",
              "hold Escape 2",
              "expect-active RangeCanvas/Panels/PausePanel false",
              "click RangeCanvas/GameplayHud/PauseButton",
              "click RangeCanvas/Panels/PausePanel/Box/RestartButton",
              "frames 3",
              "expect-field ShootingRange ShootingRangeManager.activeLevel %d" % index,
              _text(SCORE, "SHOTS 0   HITS 0   ACCURACY --"),
              "expect-active %s true" % t1,
              "click RangeCanvas/GameplayHud/PauseButton",
              "click RangeCanvas/Panels/PausePanel/Box/HomeButton",
              "wait-scene MainMenu 5"]
    return "\n".join(lines) + "\n"


def walk_visit():
    return "\n".join([
        "# The player walks behind the firing line: W up to the bench, which stops them (5 m of walk",
        "# would have crossed it), D along it; a target shot from the new place still falls.", NOTE,
        "set-pref int activeLevel_ShootingRange 0",
        "set-pref int selected_Weapon 1",
        "load ShootingRange", "frames 10",
        "expect-position PlayerRig z = -1.5",
        "hold W 120",
        "expect-position PlayerRig z > 0",
        "expect-position PlayerRig z < 0.4",
        "hold D 60",
        "expect-position PlayerRig x > 1.5",
        "aim-active Layout0/Target0 Layout0/Target1 Layout0/Target2",
        "fire",
        "expect-hit Layout0",
        "expect-field RangeCanvas/GameplayHud/ScoreBox RangeScoreboard.hits 1",
    ]) + "\n"


def unknown_layout():
    return "\n".join([
        "# A stored layout number the range does not have plays layout 0, with a warning.", NOTE,
        "set-pref int activeLevel_ShootingRange 9",
        "load ShootingRange", "frames 3",
        "expect-field ShootingRange ShootingRangeManager.activeLevel 0",
        "expect-active Layout0 true",
        "expect-log \"playing layout 0\"",
    ]) + "\n"


def scripts(layouts):
    return {"range_moving_visit.play": moving_visit(layouts), "range_pair_visit.play": pair_visit(layouts),
            "range_unknown_layout.play": unknown_layout(), "range_walk.play": walk_visit()}
