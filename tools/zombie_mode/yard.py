"""The zombie wave's place: a walled depot yard at dusk. A square of cracked asphalt closed by brick
walls (the player cannot leave it), wrecked cars, a container, crates, barrels and lamp posts
along the walls, so that the middle stays open and every spawn point has a clear run at the
player. The ground's top is at GROUND_Y, where the zombies' blood pools lie."""
import math

from scene import Obj, box

GROUND_Y = -0.25
HALF = 22.0  # the yard's inner half width, world units
WALL_HEIGHT = 4.2
WALL_THICKNESS = 0.6
PLAYER_START = [0.0, GROUND_Y + 0.01, -2.0]

ASPHALT = [(0.23, 0.23, 0.24), (0.25, 0.24, 0.24), (0.21, 0.22, 0.23), (0.24, 0.23, 0.21)]
BRICK = (0.42, 0.23, 0.18)
BRICK_DARK = (0.33, 0.18, 0.15)
CONCRETE = (0.52, 0.51, 0.48)
RUST = (0.45, 0.25, 0.12)

# Spawn points: (angle degrees from +Z, distance from the middle); varied so that some zombies
# are on the player at once and others have a long walk.
SPAWNS = [(0, 19), (35, 14), (70, 19.5), (110, 16), (145, 19), (180, 13), (215, 19.5), (250, 15.5),
          (290, 19), (325, 16.5)]
# Where weapon pickups may appear (free ground, away from the spawn points).
PICKUPS = [(-6, 6), (6, 6), (-6, -8), (7, -7)]


def environment(root):
    env = Obj("Environment", root)
    # A cool sky fill against the warm low sun: the side of a zombie the sun misses still reads.
    env.add("RenderSettings", ambientColor=[0.52, 0.52, 0.66], fog=True, fogDensity=0.022,
            fogColor=[0.36, 0.27, 0.33], skyTopColor=[0.13, 0.12, 0.27], skyHorizonColor=[0.78, 0.42, 0.30],
            skyGroundColor=[0.16, 0.13, 0.14])
    # A low sun behind the western wall: long shadows across the yard.
    Obj("Sun", root, rot=[18, 62, 0]).add("Light", color=[1.0, 0.66, 0.46], intensity=1.15, shadows=True)


def ground(root):
    g = Obj("Ground", root)
    Obj("GroundCollider", g, pos=[0, GROUND_Y - 0.5, 0], scale=[2 * HALF + 10, 1, 2 * HALF + 10]).add("BoxCollider")
    # Tiles, so that fog and light (worked out per vertex) change across the yard.
    tile, n = 8.0, 7
    for i in range(n):
        for j in range(n):
            x, z = (i - (n - 1) / 2) * tile, (j - (n - 1) / 2) * tile
            box("Tile_%d_%d" % (i, j), g, [x, GROUND_Y - 0.05, z], [tile, 0.1, tile], ASPHALT[(i * 3 + j) % 4],
                shadows=False)
    # Painted parking lines and a drain, so the ground reads as a depot yard.
    for k in range(-3, 4):
        box("Line_%d" % (k + 3), g, [k * 3.0, GROUND_Y + 0.002, 14.5], [0.12, 0.004, 4.5], (0.75, 0.72, 0.55),
            shadows=False)
    box("Drain", g, [3.5, GROUND_Y + 0.003, -3.5], [0.8, 0.004, 0.8], (0.08, 0.08, 0.08), shadows=False)


def walls(root):
    w = Obj("Walls", root)
    span = 2 * HALF + 2 * WALL_THICKNESS
    y = GROUND_Y + WALL_HEIGHT / 2
    off = HALF + WALL_THICKNESS / 2
    sides = {"North": ([0, y, off], [span, WALL_HEIGHT, WALL_THICKNESS]),
             "South": ([0, y, -off], [span, WALL_HEIGHT, WALL_THICKNESS]),
             "East": ([off, y, 0], [WALL_THICKNESS, WALL_HEIGHT, span]),
             "West": ([-off, y, 0], [WALL_THICKNESS, WALL_HEIGHT, span])}
    for name, (pos, size) in sides.items():
        box("Wall" + name, w, pos, size, BRICK, collider=True, tag="Stone")
        # A concrete coping and piers every few metres break the long walls up.
        cap = [size[0] + 0.1, 0.25, size[2] + 0.1]
        box("Coping" + name, w, [pos[0], GROUND_Y + WALL_HEIGHT + 0.12, pos[2]], cap, CONCRETE)
        along = 0 if size[0] > size[2] else 2
        for k in range(-4, 5):
            p = list(pos)
            p[along] += k * 5.5
            inward = -1 if p[2 - along] > 0 else 1
            p[2 - along] += inward * 0.35
            pier = [0.7, WALL_HEIGHT + 0.2, 0.7]
            # Solid, so that a shot marks the pier it strikes instead of the wall hidden behind it.
            box("Pier%s%d" % (name, k + 4), w, [p[0], GROUND_Y + pier[1] / 2, p[2]], pier, BRICK_DARK, collider=True,
                tag="Stone")
    # The closed gate in the south wall.
    gate = Obj("Gate", w, pos=[0, GROUND_Y, -HALF + 0.05])
    box("Leaf", gate, [0, 1.6, 0], [6.0, 3.2, 0.12], (0.30, 0.33, 0.36), tag="Metal")
    for k in range(-5, 6):
        box("Bar%d" % (k + 5), gate, [k * 0.55, 1.6, 0.1], [0.08, 3.2, 0.08], (0.22, 0.24, 0.26), tag="Metal")


def car(name, parent, pos, yaw, colour):
    c = Obj(name, parent, pos=pos, rot=[0, yaw, 0])
    box("Body", c, [0, 0.75, 0], [1.9, 0.85, 4.3], colour, collider=True, tag="Metal")
    box("Cabin", c, [0, 1.45, -0.2], [1.7, 0.6, 2.2], [v * 0.8 for v in colour], tag="Metal")
    box("Windows", c, [0, 1.45, -0.2], [1.72, 0.42, 2.0], (0.10, 0.12, 0.15), tag="Glass")
    for i, (x, z) in enumerate([(-0.9, 1.3), (0.9, 1.3), (-0.9, -1.4), (0.9, -1.4)]):
        box("Wheel%d" % i, c, [x, 0.35, z], [0.7, 0.13, 0.7], (0.06, 0.06, 0.06), rot=[0, 0, 90], mesh="Cylinder")
    return c


def props(root):
    p = Obj("Props", root)
    g = GROUND_Y
    car("WreckA", p, [-17.5, g, 11.0], 12, (0.55, 0.16, 0.12))
    car("WreckB", p, [17.0, g, -12.5], -75, (0.20, 0.33, 0.45))
    car("WreckC", p, [15.5, g, 15.0], 160, (0.62, 0.58, 0.44))
    box("Container", p, [-16.0, g + 1.3, -15.5], [2.5, 2.6, 6.1], (0.18, 0.36, 0.30), collider=True, tag="Metal",
        rot=[0, 90, 0])
    crates = [(-19.5, 19.5), (-18.3, 19.5), (-19.5, 18.3), (19.3, -2.0), (19.3, -0.8)]
    for i, (x, z) in enumerate(crates):
        box("Crate%d" % i, p, [x, g + 0.5, z], [1.1, 1.0, 1.1], (0.50, 0.36, 0.20), collider=True, tag="Wood")
    box("CrateTop", p, [-19.5, g + 1.5, 19.5], [1.1, 1.0, 1.1], (0.46, 0.33, 0.18), collider=True, tag="Wood")
    for i, (x, z) in enumerate([(20.0, 4.0), (20.3, 5.2), (-20.2, 2.0), (4.0, -20.0)]):
        box("Barrel%d" % i, p, [x, g + 0.6, z], [0.7, 0.6, 0.7], RUST, collider=True, tag="Metal", mesh="Cylinder")
    box("Dumpster", p, [8.0, g + 0.7, 20.3], [3.0, 1.4, 1.6], (0.16, 0.30, 0.18), collider=True, tag="Metal")
    # Lamp posts at the corners; their lamps glow over the dusk.
    for i, (x, z) in enumerate([(-20.5, -20.5), (20.5, -20.5), (20.5, 20.5), (-20.5, 20.5)]):
        post = Obj("Lamp%d" % i, p, pos=[x, g, z])
        box("Post", post, [0, 2.5, 0], [0.18, 2.5, 0.18], (0.16, 0.16, 0.17), collider=True, tag="Metal",
            mesh="Cylinder")
        box("Lamp", post, [0, 5.05, 0], [0.6, 0.22, 0.6], (1.0, 0.86, 0.55), shadows=False)


def spawn_points(root):
    """The spawn points, turned towards the middle; returns their paths."""
    group = Obj("SpawnPoints", root)
    paths = []
    for i, (deg, dist) in enumerate(SPAWNS):
        a = math.radians(deg)
        pos = [dist * math.sin(a), GROUND_Y, dist * math.cos(a)]
        paths.append(Obj("Spawn%02d" % (i + 1), group, pos=pos, rot=[0, deg + 180, 0]).path)
    return paths


def pickup_points(root):
    """Free places where weapon pickups may be put; returns their paths."""
    group = Obj("PickupPoints", root)
    return [Obj("Pickup%02d" % (i + 1), group, pos=[x, GROUND_Y, z]).path for i, (x, z) in enumerate(PICKUPS)]


def build():
    root = Obj("Yard")
    environment(root)
    ground(root)
    walls(root)
    props(root)
    spawns = spawn_points(root)
    pickups = pickup_points(root)
    return root, spawns, pickups
