#!/usr/bin/env python3
"""Writes the humanoid characters into assets/: their skinned part meshes and the face's pictures,
the held weapons, the character templates, animation clips and controllers.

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
sys.path.insert(1, os.path.join(HERE, "..", "sniper_mode"))
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))

import clips  # noqa: E402
import looks  # noqa: E402
import output  # noqa: E402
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
        files = {"assets/" + path: text.encode() for path, text in outputs(rig, work).items()}
    for far in (False, True):
        files["assets/" + skin.face_texture(far)] = skin.face_picture(far)
    output.write_or_check(ROOT, files, [("assets/characters", ".mesh.json", None)], "--check" in argv,
                          "tools/humanoid/generate.py")


if __name__ == "__main__":
    main(sys.argv[1:])
