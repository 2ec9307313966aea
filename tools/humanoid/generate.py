#!/usr/bin/env python3
"""Writes the humanoid characters into assets/: their skinned part meshes, the held weapons, the
character templates, animation clips and controllers.

    python3 tools/humanoid/generate.py [--rig PATH]          (from anywhere)
    python3 tools/humanoid/generate.py --check [--rig PATH]  # exit 1 when a committed file is out of date

Each template is written bare (skeleton, skin, weapons, animation) and then handed to the rig
tool, `vantage-rig ragdoll add`, which gives its main bones their colliders, bodies, joints and
hit boxes. --rig names the tool (default: build/tools/rig/vantage-rig, or $VANTAGE_RIG).

The output is committed; the game only reads the files."""
import json
import os
import subprocess
import sys
import tempfile

sys.dont_write_bytecode = True
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
ASSETS = os.path.join(ROOT, "assets")

import clips  # noqa: E402
import looks  # noqa: E402
import skin  # noqa: E402
import templates  # noqa: E402


def dump(data, compact=False):
    if compact:  # meshes: long number arrays, one line
        return json.dumps(data, separators=(",", ":")) + "\n"
    return json.dumps(data, indent=1, separators=(",", ": ")) + "\n"


def rig_tool(argv):
    if "--rig" in argv:
        return argv[argv.index("--rig") + 1]
    return os.environ.get("VANTAGE_RIG", os.path.join(ROOT, "build", "tools", "rig", "vantage-rig"))


def outputs(rig, work):
    """Every file this generator writes: {path under assets/: text}."""
    out = {}
    for path, data in skin.all_meshes().items():
        out[path] = dump(data, compact=True)
    for name in templates.WEAPONS:
        out["templates/%s.json" % name] = dump(templates.weapon_template(name))
    for role in looks.ROLES:
        name, data = templates.template(role)
        bare = os.path.join(work, name + ".json")
        with open(bare, "w") as f:
            f.write(dump(data))
        run = subprocess.run([rig, "ragdoll", "add", bare, "--owner", templates.owner_of(role)],
                             capture_output=True, text=True)
        if run.returncode != 0:
            sys.exit("the rig tool failed on %s:\n%s" % (name, run.stderr))
        with open(bare) as f:
            out["templates/%s.json" % name] = f.read()
    for name, data in clips.all_clips().items():
        out["anim/clips/%s.json" % name] = dump(data)
    for name, data in clips.CONTROLLERS.items():
        out["anim/controllers/%s.json" % name] = dump(data)
    return out


def main(argv):
    rig = rig_tool(argv)
    if not os.access(rig, os.X_OK):
        sys.exit("no rig tool at %s: build it (cmake --build build --target vantage-rig) or pass --rig" % rig)
    with tempfile.TemporaryDirectory() as work:
        files = outputs(rig, work)
    stale = []
    for path, text in sorted(files.items()):
        full = os.path.join(ASSETS, path)
        try:
            with open(full) as f:
                same = f.read() == text
        except OSError:
            same = False
        if same:
            continue
        stale.append(path)
        if "--check" not in argv:
            os.makedirs(os.path.dirname(full), exist_ok=True)
            with open(full, "w") as f:
                f.write(text)
    if "--check" in argv and stale:
        print("out of date (run tools/humanoid/generate.py):\n  " + "\n  ".join(stale))
        sys.exit(1)


if __name__ == "__main__":
    main(sys.argv[1:])
