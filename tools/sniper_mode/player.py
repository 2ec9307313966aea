"""The player's rig, copied from the first-person kit's Player template so that its look
controller can be set for the sniper mission (a template instance can only override the
components of its root). References inside the template, written from the template's root, are
rewritten as paths from the scene root."""
import copy
import json
import os


def _paths(o, prefix, out):
    here = o["name"] if prefix is None else prefix + "/" + o["name"]
    out.add(here)
    for ch in o.get("children", []):
        _paths(ch, here, out)


def _rewrite(value, inner, root_name):
    if isinstance(value, str):
        if value in (".", ""):
            return value
        rel = value[len(root_name) + 1:] if value.startswith(root_name + "/") else value
        return root_name + "/" + rel if rel in inner else value
    if isinstance(value, list):
        return [_rewrite(v, inner, root_name) for v in value]
    if isinstance(value, dict):
        return {k: _rewrite(v, inner, root_name) for k, v in value.items()}
    return value


def player_rig(assets, root_name="PlayerRig", city_mode=True):
    """The rig as a scene object (JSON), named `root_name`, with `isCityMode` on its look (for the
    sniper mission; other modes pass False)."""
    with open(os.path.join(assets, "templates", "Player.json")) as f:
        rig = copy.deepcopy(json.load(f)["root"])
    rig["name"] = root_name
    inner = set()
    for ch in rig.get("children", []):
        _paths(ch, None, inner)

    def walk(o):
        for c in o.get("components", []):
            if "fields" in c:
                c["fields"] = _rewrite(c["fields"], inner, root_name)
            if c["type"] == "LookController" and city_mode:
                c.setdefault("fields", {})["isCityMode"] = True
            if c["type"] == "Canvas":  # the kit's buttons under the mission's panels
                c.setdefault("fields", {})["sortOrder"] = 1
        for ch in o.get("children", []):
            walk(ch)

    walk(rig)
    return rig


def find(rig, path):
    o = rig
    for part in path.split("/"):
        o = next(ch for ch in o.get("children", []) if ch["name"] == part)
    return o
