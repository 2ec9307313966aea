"""Scene objects as the scene files write them, and the widget helpers of the mission's HUD."""
import math


def rnd(v, n=3):
    if isinstance(v, (list, tuple)):
        return [rnd(x, n) for x in v]
    if isinstance(v, float):
        r = round(v, n)
        return 0 if r == 0 else r
    return v


class Obj:
    """A scene object; `path` is what references in the scene file use."""

    def __init__(self, name, parent=None, pos=None, rot=None, scale=None, active=True, layer=None, tag=None,
                 template=None):
        self.name, self.parent, self.active = name, parent, active
        self.pos, self.rot, self.scale = pos, rot, scale
        self.layer, self.tag, self.template = layer, tag, template
        self.children, self.components = [], []
        if parent is not None:
            parent.children.append(self)

    @property
    def path(self):
        return self.name if self.parent is None else self.parent.path + "/" + self.name

    def world_pos(self):
        """World position, for objects whose parents are neither turned nor scaled."""
        p = list(self.pos or [0, 0, 0])
        o = self.parent
        while o is not None:
            if o.pos:
                p = [a + b for a, b in zip(p, o.pos)]
            o = o.parent
        return p

    def add(self, type_name, **fields):
        entry = {"type": type_name}
        if fields:
            entry["fields"] = fields
        self.components.append(entry)
        return self

    def add_disabled(self, type_name, **fields):
        self.add(type_name, **fields)
        self.components[-1]["enabled"] = False
        return self

    def json(self):
        out = {"name": self.name}
        if self.template:
            out["template"] = self.template
        if not self.active:
            out["active"] = False
        if self.tag:
            out["tag"] = self.tag
        if self.layer is not None:
            out["layer"] = self.layer
        if self.pos is not None:
            out["position"] = rnd(list(self.pos))
        if self.rot is not None:
            out["rotation"] = rnd(list(self.rot))
        if self.scale is not None:
            out["scale"] = rnd(list(self.scale))
        if self.components:
            out["components"] = self.components
        if self.children:
            out["children"] = [c.json() for c in self.children]
        return out


def box(name, parent, pos, size, color, texture=None, collider=False, tag=None, shadows=True, rot=None, mesh="Box",
        layer=None):
    """A drawn box (or other built-in mesh) of `size` world units."""
    o = Obj(name, parent, pos=pos, scale=size, rot=rot, tag=tag, layer=layer)
    fields = {"mesh": mesh, "color": rnd(list(color))}
    if texture:
        fields["texture"] = texture
    if not shadows:
        fields["castShadows"] = False
    o.add("MeshRenderer", **fields)
    if collider:  # a built-in cylinder is two units tall at scale 1
        o.add("BoxCollider", size=[1, 2, 1]) if mesh == "Cylinder" else o.add("BoxCollider")
    return o


def yaw_towards(frm, to):
    """The turn about the up axis, degrees, that faces `to` from `frm` (+Z forward, +X right)."""
    return math.degrees(math.atan2(to[0] - frm[0], to[2] - frm[2]))


def distance(a, b):
    return math.sqrt(sum((x - y) ** 2 for x, y in zip(a, b)))


# ---- widgets ---------------------------------------------------------------------------------

def ui(name, parent, anchor=(0.5, 0.5), pos=(0, 0), size=(100, 100), pivot=(0.5, 0.5), anchor_max=None, active=True):
    o = Obj(name, parent, active=active)
    o.add("UiRect", anchorMin=list(anchor), anchorMax=list(anchor_max or anchor), pivot=list(pivot),
          anchoredPosition=list(pos), sizeDelta=list(size))
    return o


def full(name, parent, inset=0, active=True):
    return ui(name, parent, (0, 0), (0, 0), (-2 * inset, -2 * inset), anchor_max=(1, 1), active=active)


def image(o, color, sprite=None, **fields):
    if sprite:
        fields["sprite"] = sprite
    o.add("Image", color=color, **fields)
    return o


def label(name, parent, text, size=40, anchor=(0.5, 0.5), pos=(0, 0), box=(600, 60), align="MiddleCenter",
          color="#FFFFFF", bold=False, active=True, pivot=(0.5, 0.5), anchor_max=None):
    o = ui(name, parent, anchor, pos, box, pivot=pivot, anchor_max=anchor_max, active=active)
    o.add("Text", text=text, fontSize=size, alignment=align, color=color, bold=bold, raycastTarget=False)
    return o


def controls_label(name, parent, pattern, size=40, **where):
    """A label that names the player's controls as bound now: "{Reload}" in `pattern` reads the
    reload control's name ("R", or the key the player moved it to)."""
    o = label(name, parent, pattern, size, **where)
    o.add("ControlsHint", pattern=pattern)
    return o


def call(obj, component, method, args=None):
    c = {"object": obj, "component": component, "method": method}
    if args is not None:
        c["args"] = args
    return c


def button(name, parent, text, calls, pos=(0, 0), size=(440, 96), anchor=(0.5, 0.5), color="#2F6FB5", font=40,
           active=True):
    o = ui(name, parent, anchor, pos, size, active=active)
    image(o, color, cornerRadius=18)
    o.add("Button", onClick=calls)
    if text:
        label("Label", o, text, font, box=(size[0] - 20, size[1]), bold=True)
    return o


def dialog(name, parent, title, title_color, panel_color, size=(900, 620), active=False):
    """A dimmed screen with a titled box in its middle; returns (screen, box)."""
    screen = full(name, parent, active=active)
    image(screen, [0.0, 0.0, 0.0, 0.6])
    box = ui("Box", screen, size=size)
    image(box, panel_color, cornerRadius=28)
    label("Title", box, title, 64, anchor=(0.5, 1), pos=(0, -80), box=(size[0] - 80, 90), color=title_color, bold=True)
    return screen, box


def health_display(hud, ink, mode_flag, scaled=False):
    """The player's health at the top left: a bar coloured by a gradient and the number, with the
    Health_Manager of the mode named by `mode_flag` ("isSniper", "isZombie"); `scaled` follows the
    player's HUD scale."""
    health = ui("Health", hud, (0, 1), (40, -150), (420, 64), pivot=(0, 1))
    image(health, ink, cornerRadius=16, raycastTarget=False)
    if scaled:
        health.add("UserScaled")
    label("Cross", health, "+", 52, anchor=(0, 0.5), pos=(34, 2), box=(50, 60), color="#C8463D", bold=True)
    back = ui("Bar", health, (0, 0.5), (70, 0), (250, 24), pivot=(0, 0.5))
    image(back, "#3A4458", cornerRadius=12, raycastTarget=False)
    fill = full("Fill", back)
    image(fill, "#3FAE5A", fillAmount=1, cornerRadius=12, raycastTarget=False)
    value = label("HealthValue", health, "100", 38, anchor=(1, 0.5), pos=(-20, 0), box=(90, 56), align="MiddleRight",
                  bold=True, pivot=(1, 0.5))
    health.add("Health_Manager", **{mode_flag: True}, healthSlider=fill.path, health_label=value.path,
               healthBarGardient={"keys": [{"time": 0, "color": "#D0342C"}, {"time": 0.5, "color": "#F2C53A"},
                                           {"time": 1, "color": "#3FAE5A"}]})
    return health
