#!/usr/bin/env python3
"""Writes the humanoid character templates, animation clips and controllers into assets/.

    python3 tools/humanoid/generate.py        (from the repository root, or anywhere)

The output is committed; the game only reads the files."""
import json
import os
import sys

sys.dont_write_bytecode = True
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
ASSETS = os.path.normpath(os.path.join(HERE, "..", "..", "assets"))

import clips  # noqa: E402
import looks  # noqa: E402
import templates  # noqa: E402

def write(relative, data):
    path = os.path.join(ASSETS, relative)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        json.dump(data, f, indent=1, separators=(",", ": "))
        f.write("\n")

def main():
    for role in looks.ROLES:
        name, data = templates.template(role)
        write("templates/%s.json" % name, data)
    for name, data in clips.all_clips().items():
        write("anim/clips/%s.json" % name, data)
    for name, data in clips.CONTROLLERS.items():
        write("anim/controllers/%s.json" % name, data)

if __name__ == "__main__":
    main()
