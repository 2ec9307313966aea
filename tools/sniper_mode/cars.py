"""The city's car models, built from boxes: what the streets park and drive, and what the
showroom puts on its turntable. Each model stands on its object's origin, nose towards +Z, and
has a child "Body" that carries the paint."""
from scene import Obj, box

CABIN = [0.2, 0.24, 0.3]
TYRE = [0.08, 0.08, 0.08]
TAXI_YELLOW = [0.95, 0.75, 0.1]


def _wheels(c, front, rear, width=2.0, size=0.62, axle=0.33):
    # Wheels as blocks: from a roof they read as wheels, at a fraction of a cylinder's vertices.
    box("WheelsF", c, [0, axle, front], [width, size, size], TYRE, shadows=False)
    box("WheelsR", c, [0, axle, rear], [width, size, size], TYRE, shadows=False)


def sedan(c, paint):
    body = box("Body", c, [0, 0.65, 0], [1.9, 0.8, 4.3], paint)
    box("Cabin", c, [0, 1.3, -0.2], [1.7, 0.6, 2.3], CABIN)
    _wheels(c, 1.35, -1.35)
    return body


def taxi(c, paint):
    body = sedan(c, paint)
    box("Sign", c, [0, 1.7, -0.2], [0.7, 0.2, 0.3], [0.98, 0.95, 0.8], shadows=False)
    return body


def hatchback(c, paint):
    body = box("Body", c, [0, 0.62, 0.1], [1.8, 0.75, 3.6], paint)
    box("Cabin", c, [0, 1.25, -0.45], [1.65, 0.6, 2.0], CABIN)
    _wheels(c, 1.15, -1.1, width=1.9, size=0.58, axle=0.31)
    return body


def van(c, paint):
    body = box("Body", c, [0, 1.25, -0.3], [2.0, 1.9, 4.0], paint)
    box("Bonnet", c, [0, 0.7, 2.05], [2.0, 0.8, 0.9], paint)
    box("Windscreen", c, [0, 1.55, 1.72], [1.8, 0.55, 0.08], CABIN)
    _wheels(c, 1.6, -1.5, width=2.1, size=0.7, axle=0.37)
    return body


def pickup(c, paint):
    body = box("Body", c, [0, 0.7, 0], [2.0, 0.85, 4.8], paint)
    box("Cabin", c, [0, 1.45, 0.7], [1.8, 0.7, 1.6], CABIN)
    box("Bed", c, [0, 1.2, -1.3], [1.8, 0.15, 2.0], [0.15, 0.15, 0.16])
    _wheels(c, 1.55, -1.6, width=2.1, size=0.7, axle=0.37)
    return body


KINDS = {"sedan": sedan, "taxi": taxi, "hatchback": hatchback, "van": van, "pickup": pickup}


def car(parent, name, pos, yaw, paint, kind="sedan", active=True):
    """The car object and its painted body."""
    c = Obj(name, parent, pos=pos, rot=[0, yaw, 0], active=active)
    return c, KINDS[kind](c, paint)
