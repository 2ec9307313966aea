#!/usr/bin/env python3
"""Writes assets/scenes/Sandbox.json: a lit street of buildings with windows, fog, shadows and a
sky, a body that falls and tumbles onto the street, and a panel of widgets. Run it again after
changing it; the game only reads the output."""
import json
import os
import random

rng = random.Random(7)
HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "..", "assets", "scenes", "Sandbox.json")


def box(name, pos, scale, color, rot=None, extra=None, children=None, layer=None, shadows=True):
    fields = {"mesh": "Box", "color": color}
    if not shadows:
        fields["castShadows"] = False  # flat ground: nothing to cast, and the shadow pass is dear
    o = {"name": name, "position": pos, "scale": scale,
         "components": [{"type": "MeshRenderer", "fields": fields}]}
    if rot:
        o["rotation"] = rot
    if extra:
        o["components"] += extra
    if children:
        o["children"] = children
    if layer is not None:
        o["layer"] = layer
    return o


def building(name, x, z, w, d, h, color):
    """A block with rows of dark windows on its street side (facing -x or +x)."""
    windows = []
    floors = int(h // 3.2)
    cols = max(1, int(d // 2.6))
    face = -1 if x > 0 else 1
    for f in range(floors):
        for c in range(cols):
            lit = rng.random() < 0.18
            windows.append({
                "name": f"Window_{f}_{c}",
                "position": [face * 0.505, (f + 0.6) / floors - 0.5 + 0.5 / floors * 0.2,
                             (c + 0.5) / cols - 0.5],
                "scale": [0.02, 1.3 / h, 1.1 / d],
                "components": [{"type": "MeshRenderer", "fields": {
                    "mesh": "Box", "castShadows": False,
                    "color": [0.95, 0.85, 0.55] if lit else [0.16, 0.2, 0.26]}}]})
    roof = {"name": "Roof", "position": [0, 0.5 + 0.3 / h, 0], "scale": [1.02, 0.6 / h, 1.02],
            "components": [{"type": "MeshRenderer", "fields": {"mesh": "Box", "color": [0.3, 0.3, 0.32]}}]}
    extra = [{"type": "BoxCollider"}] if PHYSICS else None
    return box(name, [x, h / 2, z], [w, h, d], color, extra=extra, children=windows + [roof])


PHYSICS = os.environ.get("SANDBOX_PHYSICS", "1") == "1"
WIDGETS = os.environ.get("SANDBOX_WIDGETS", "1") == "1"

objects = [
    {"name": "Environment", "components": [{"type": "RenderSettings", "fields": {
        "ambientColor": [0.42, 0.45, 0.52], "fog": True, "fogDensity": 0.012,
        "fogColor": [0.72, 0.78, 0.86], "skyTopColor": [0.25, 0.45, 0.8],
        "skyHorizonColor": [0.78, 0.84, 0.92], "skyGroundColor": [0.35, 0.33, 0.3]}}]},
    {"name": "Sun", "rotation": [50, -35, 0], "components": [{"type": "Light", "fields": {
        "color": [1.0, 0.95, 0.85], "intensity": 1.1, "shadows": True}}]},
    # The player stands on a roof at the end of the street, looking down it.
    {"name": "Player", "template": "Player", "position": [0, 12, -34]},
    # The camera the rig's brain drives while the flyover's virtual camera is live (the Fly
    # button shows both).
    {"name": "CinemaCamera", "active": False, "position": [0, 14, -34], "tag": "MainCamera",
     "components": [{"type": "Camera", "fields": {"fieldOfView": 55, "nearClip": 0.1, "farClip": 400, "depth": 10}},
                    {"type": "CameraBrain"}]},
]

street = [
    box("Road", [0, -0.05, 20], [12, 0.1, 140], [0.22, 0.22, 0.24],
        extra=[{"type": "BoxCollider"}] if PHYSICS else None, shadows=False),
    box("SidewalkLeft", [-7.5, 0.05, 20], [3, 0.3, 140], [0.6, 0.58, 0.55], shadows=False),
    box("SidewalkRight", [7.5, 0.05, 20], [3, 0.3, 140], [0.6, 0.58, 0.55], shadows=False),
    box("Ground", [0, -0.2, 20], [200, 0.1, 220], [0.38, 0.42, 0.32], shadows=False),
]
for i in range(0, 14):
    street.append(box(f"Stripe{i}", [0, 0.01, -40 + i * 10], [0.25, 0.02, 4], [0.9, 0.9, 0.8], shadows=False))
palette = [[0.72, 0.66, 0.58], [0.55, 0.5, 0.46], [0.8, 0.76, 0.7], [0.5, 0.56, 0.6], [0.66, 0.52, 0.44]]
z = -40
i = 0
while z < 80:
    d = rng.choice([8, 10, 12])
    for side in (-1, 1):
        h = rng.choice([9, 12, 15, 18, 24])
        street.append(building(f"Building{i}{'L' if side < 0 else 'R'}", side * 14, z + d / 2, 10, d - 1, h,
                               rng.choice(palette)))
    z += d
    i += 1
objects.append({"name": "Street", "children": street})

if PHYSICS:
    objects.append(box("Crate", [0.5, 12, -10], [1.2, 1.2, 1.2], [0.75, 0.5, 0.25], rot=[25, 40, 10],
                       extra=[{"type": "BoxCollider"}, {"type": "Rigidbody", "fields": {"mass": 20}}]))
    objects.append({"name": "Ball", "position": [-1.5, 16, -8], "scale": [0.8, 0.8, 0.8],
                    "components": [{"type": "MeshRenderer", "fields": {"mesh": "Sphere", "color": [0.8, 0.2, 0.2]}},
                                   {"type": "SphereCollider"}, {"type": "Rigidbody", "fields": {"mass": 5}}]})
# A practice dummy walking up and down the right sidewalk; a shot fells it as a ragdoll.
objects.append({"name": "Dummy", "template": "Humanoid", "position": [6.5, 0.2, 6], "rotation": [0, 180, 0],
                "components": [{"type": "TargetDummy"},
                               {"type": "TweenPath", "fields": {"points": [[6.5, 0.2, 6], [6.5, 0.2, -14]],
                                                               "speed": 1.2, "pingPong": True, "loop": True}}]})
# A camera path over the street, aimed at the dummy.
objects.append({"name": "Flyover", "active": False, "position": [0, 0, 0], "children": [
    {"name": "Path", "components": [{"type": "SplinePath", "fields": {"points": [
        [-8, 16, -30], [-4, 10, -14], [3, 6, -2], [10, 8, 10], [4, 14, 26]]}}]},
    {"name": "Cart", "position": [-8, 16, -30], "components": [
        {"type": "PathCart", "fields": {"path": "Flyover/Path", "speed": 6, "loop": True}},
        {"type": "VirtualCamera", "fields": {"priority": 10, "fieldOfView": 50, "lookAt": "Dummy"}}]},
]})
objects.append({"name": "Fan", "position": [0, 6, 4], "scale": [0.4, 4, 0.4],
                "components": [{"type": "MeshRenderer", "fields": {"mesh": "Box", "color": [0.9, 0.9, 0.95]}},
                               {"type": "Spinner", "fields": {"degreesPerSecond": [0, 0, 90]}}]})

if WIDGETS:
    def rect(anchor_min, anchor_max, pos, size, pivot=(0.5, 0.5)):
        return {"type": "UiRect", "fields": {"anchorMin": list(anchor_min), "anchorMax": list(anchor_max),
                                              "pivot": list(pivot), "anchoredPosition": list(pos),
                                              "sizeDelta": list(size)}}
    panel = {"name": "Panel", "components": [
        rect((0, 1), (0, 1), (40, -40), (520, 330), pivot=(0, 1)),
        {"type": "Image", "fields": {"color": [0.08, 0.1, 0.14, 0.82], "cornerRadius": 14}}],
        "children": [
            {"name": "Title", "components": [rect((0, 1), (1, 1), (0, -40), (-40, 50)),
                {"type": "Text", "fields": {"text": "Sandbox  <color=red>live</color>", "fontSize": 34,
                                            "alignment": "MiddleCenter", "color": [1, 1, 1, 1]}}]},
            {"name": "Button", "components": [rect((0.5, 1), (0.5, 1), (0, -110), (300, 60)),
                {"type": "Image", "fields": {"color": [0.2, 0.45, 0.85, 1], "cornerRadius": 10}},
                {"type": "PanelToggle", "fields": {"targets": ["Flyover", "CinemaCamera"]}},
                {"type": "Button", "fields": {"onClick": [
                    {"object": "Canvas/Panel/Button", "component": "PanelToggle", "method": "Toggle"}]}}],
             "children": [{"name": "Label", "components": [rect((0, 0), (1, 1), (0, 0), (0, 0)),
                {"type": "Text", "fields": {"text": "Fly over", "fontSize": 28, "alignment": "MiddleCenter"}}]}]},
            {"name": "Slider", "components": [rect((0.5, 1), (0.5, 1), (0, -190), (420, 30)),
                {"type": "Image", "fields": {"color": [0.3, 0.3, 0.35, 1], "cornerRadius": 8}},
                {"type": "Slider", "fields": {"value": 0.6}}]},
            {"name": "Input", "components": [rect((0.5, 1), (0.5, 1), (0, -265), (420, 54)),
                {"type": "Image", "fields": {"color": [0.95, 0.95, 0.97, 1], "cornerRadius": 6}},
                {"type": "InputField", "fields": {"text": "Type here", "characterLimit": 24}}]},
        ]}
    objects.append({"name": "Canvas", "components": [{"type": "Canvas"}], "children": [panel]})

with open(OUT, "w") as f:
    json.dump({"objects": objects}, f, indent=1)
    f.write("\n")
print("wrote", os.path.relpath(OUT))
