"""The one city every level shares: a grid of streets and blocks with four districts (downtown in
the middle and north-west, the harbour along the north shore, the old town in the south-west
around its market square, the skyline towers in the south-east), parked and moving cars, street
furniture, and the quay with its containers and cranes. Levels only add people.

Axes: +X east, +Z north, +Y up; road surfaces at y = 0, sidewalks and plazas at y = PLATE."""
import math
import random

import cars
from scene import Obj, box, rnd

STREETS = [-60, 0, 60]          # avenue centres (x) and street centres (z)
BLOCKS = [-90, -30, 30, 90]     # block centres, both axes
ROAD_HALF = 5                   # half the width of a road
PLATE = 0.12                    # kerb height
PLATE_HALF = 25                 # half the width of a block's sidewalk plate
CITY_EDGE = 115                 # outer edge of the plates
APRON_NORTH = 146               # the quay's edge; water beyond
WATER_Y = -1.2
TUNNEL_DEPTH = 10               # the tunnels where traffic leaves and enters the city
HEARING = 80                    # traffic cars are heard within this many units (towers included)
TRAFFIC_KINDS = ["sedan", "taxi", "hatchback", "van", "sedan", "pickup", "hatchback", "sedan"]


def district(bx, bz):
    if bz == 90:
        return "harbour"
    if bx < 0 and bz < 0:
        return "oldtown"
    if bx > 0 and bz < 0:
        return "skyline"
    return "downtown"


class Building:
    def __init__(self, name, x, z, w, d, h, base):
        self.name, self.x, self.z, self.w, self.d, self.h = name, x, z, w, d, h
        self.base = base
        self.top = base + h + 0.5  # the roof slab's surface, where people stand

    def edge_point(self, side, along=0.0, inset=0.5):
        """A point on the roof `inset` units in from the edge facing `side` (N, S, E, W, or a corner);
        `along` moves it along that edge (east or north positive)."""
        if len(side) == 2:  # a corner: NE, NW, SE, SW
            p = self.edge_point(side[0], 0, inset)
            q = self.edge_point(side[1], 0, inset)
            return [q[0], self.top, p[2]]
        if side == "N":
            return [self.x + along, self.top, self.z + self.d / 2 - inset]
        if side == "S":
            return [self.x + along, self.top, self.z - self.d / 2 + inset]
        if side == "E":
            return [self.x + self.w / 2 - inset, self.top, self.z + along]
        return [self.x - self.w / 2 + inset, self.top, self.z + along]


class City:
    def __init__(self, textures, seed=1979):
        self.tex = textures
        self.rng = random.Random(seed)
        self.root = Obj("City")
        self.solids = []     # (min, max) boxes that stop a shot
        self.screens = []    # boxes that hide a target without stopping a shot (tree crowns)
        self.plates = []     # (xmin, xmax, zmin, zmax, top) raised surfaces
        self.buildings = {}
        self.routes = []     # traffic routes: [entry, exit] world points
        self.parapets = set()

    # ---- bookkeeping --------------------------------------------------------------------------

    def solid(self, pos, size, name=""):
        self.solids.append(([p - s / 2 for p, s in zip(pos, size)], [p + s / 2 for p, s in zip(pos, size)], name))

    def surface(self, x, z):
        """Height of the walkable surface at (x, z) outside the buildings."""
        for (x0, x1, z0, z1, top) in self.plates:
            if x0 <= x <= x1 and z0 <= z <= z1:
                return top
        return 0.0

    # ---- the whole city -------------------------------------------------------------------------

    def build(self, parapet_roofs):
        self.parapets = set(parapet_roofs)
        self.environment()
        self.ground_and_roads()
        for bx in BLOCKS:
            for bz in BLOCKS:
                self.block(bx, bz)
        self.harbour()
        self.street_furniture()
        self.traffic()
        return self.root

    def environment(self):
        env = Obj("Environment", self.root)
        env.add("RenderSettings", ambientColor=[0.46, 0.48, 0.54], fog=True, fogDensity=0.0042,
                fogColor=[0.74, 0.79, 0.86], skyTopColor=[0.24, 0.44, 0.78], skyHorizonColor=[0.8, 0.85, 0.92],
                skyGroundColor=[0.38, 0.36, 0.33])
        Obj("Sun", self.root, rot=[48, -38, 0]).add("Light", color=[1.0, 0.95, 0.86], intensity=1.1, shadows=True)

    def ground_and_roads(self):
        g = Obj("Streets", self.root)
        # Fog and light are worked out per vertex, so the land is laid in tiles small enough for the
        # haze to grow across them; one collider holds the whole ground.
        under = Obj("GroundCollider", g, pos=[0, -0.12, 0], scale=[800, 0.2, 800])
        under.add("BoxCollider")
        under.tag = "Dirt"
        self.solid([0, -0.12, 0], [800, 0.2, 800], "Ground")
        for i in range(-3, 3):
            for j in range(-3, 3):
                x0, z0 = i * 100, j * 100
                if -CITY_EDGE - 20 < x0 + 50 < CITY_EDGE + 20 and -CITY_EDGE - 20 < z0 + 50 < CITY_EDGE + 20:
                    continue  # under the city
                if z0 >= APRON_NORTH - 50:
                    continue  # the sea
                box("Land%d_%d" % (i, j), g, [x0 + 50, -0.03, z0 + 50], [100, 0.02, 100], [0.42, 0.44, 0.36],
                    shadows=False)
        asphalt = [0.55, 0.55, 0.57]
        spans = [(-CITY_EDGE - 3, -65), (-55, -5), (5, 55), (65, CITY_EDGE + 3)]
        cells = {s: max(2, int(round((s[1] - s[0]) / 6))) for s in spans}
        for i, c in enumerate(STREETS):
            for j, (a, b) in enumerate(spans):
                length, mid = b - a, (a + b) / 2
                tex = self.tex.road(cells[(a, b)])
                box("Avenue%d_%d" % (i, j), g, [c, -0.05, mid], [2 * ROAD_HALF, 0.1, length], asphalt, texture=tex,
                    collider=True, tag="Stone", shadows=False)
                box("Street%d_%d" % (i, j), g, [mid, -0.05, c], [2 * ROAD_HALF, 0.1, length], asphalt, texture=tex,
                    collider=True, tag="Stone", shadows=False, rot=[0, 90, 0])
        for i, cx in enumerate(STREETS):
            for j, cz in enumerate(STREETS):
                box("Crossing%d_%d" % (i, j), g, [cx, -0.05, cz], [2 * ROAD_HALF, 0.1, 2 * ROAD_HALF],
                    [0.17, 0.17, 0.18], collider=True, tag="Stone", shadows=False)
                for k, (dx, dz, r) in enumerate([(0, 7, 0), (0, -7, 0), (7, 0, 90), (-7, 0, 90)]):
                    box("Zebra%d_%d_%d" % (i, j, k), g, [cx + dx, 0.004, cz + dz], [2 * ROAD_HALF, 0.01, 3],
                        [1, 1, 1], texture=self.tex.crossing(), shadows=False, rot=[0, r, 0])
        for bx in BLOCKS:
            for bz in BLOCKS:
                kind = district(bx, bz)
                color = {"harbour": [0.62, 0.62, 0.6], "oldtown": [0.7, 0.62, 0.52]}.get(kind, [0.68, 0.67, 0.64])
                box("Plate_%d_%d" % (bx, bz), g, [bx, PLATE / 2, bz], [2 * PLATE_HALF, PLATE, 2 * PLATE_HALF], color,
                    collider=True, tag="Stone", shadows=False)
                self.plates.append((bx - PLATE_HALF, bx + PLATE_HALF, bz - PLATE_HALF, bz + PLATE_HALF, PLATE))

    # ---- blocks and buildings -------------------------------------------------------------------

    def block(self, bx, bz):
        kind = district(bx, bz)
        blk = Obj("Block_%d_%d" % (bx, bz), self.root)
        if kind == "harbour":
            for k, dz in enumerate((-11, 11)):
                self.building(blk, "W%d" % k, bx, bz + dz, 42, 17, self.rng.choice([7, 8, 9]), "warehouse",
                              self.rng.choice([[0.62, 0.56, 0.5], [0.5, 0.56, 0.6], [0.66, 0.64, 0.58]]))
            return
        if (bx, bz) == (-30, -30):
            self.market_square(blk, bx, bz)
            return
        if kind == "skyline":
            self.skyline_block(blk, bx, bz)
            return
        for lx in (-11, 11):
            for lz in (-11, 11):
                name = "L%s%s" % ("W" if lx < 0 else "E", "S" if lz < 0 else "N")
                if (bx, bz, name) == (30, 30, "LEN"):
                    self.parking(blk, bx + lx, bz + lz)
                    continue
                if (bx, bz, name) == (-90, 30, "LWS"):
                    self.park(blk, bx + lx, bz + lz)
                    continue
                if kind == "oldtown":
                    h = self.rng.choice([8, 9, 10, 11, 12, 14])
                    color = self.rng.choice([[0.86, 0.72, 0.55], [0.78, 0.58, 0.46], [0.9, 0.84, 0.7],
                                             [0.7, 0.62, 0.56], [0.84, 0.66, 0.5]])
                    style = "oldtown"
                else:
                    h = self.rng.choice([13, 16, 18, 20, 22, 25, 28])
                    color = self.rng.choice([[0.74, 0.72, 0.68], [0.6, 0.62, 0.66], [0.82, 0.78, 0.7],
                                             [0.66, 0.56, 0.5], [0.7, 0.74, 0.76]])
                    style = "office"
                self.building(blk, name, bx + lx, bz + lz, 18, 18, h, style, color)

    def building(self, parent, name, x, z, w, d, h, style, color):
        full_name = "%s/%s" % (parent.name, name)
        b = Building(full_name, x, z, w, d, h, PLATE)
        self.buildings[full_name] = b
        o = Obj(name, parent, pos=[x, 0, z])
        floor_h = {"oldtown": 3.4, "warehouse": 4.0}.get(style, 3.3)
        cell_w = {"tower": 2.6, "warehouse": 5.0}.get(style, 3.2)
        tex = self.tex.facade(style, int(round(w / cell_w)), max(2, int(round(h / floor_h))))
        box("Body", o, [0, PLATE + h / 2, 0], [w, h, d], color, texture=tex, collider=True, tag="Stone")
        self.solid([x, PLATE + h / 2, z], [w, h, d], full_name)
        roof = [c * 0.62 for c in color]
        box("Roof", o, [0, PLATE + h + 0.25, 0], [w + 0.6, 0.5, d + 0.6], roof, collider=True, tag="Stone")
        self.solid([x, PLATE + h + 0.25, z], [w + 0.6, 0.5, d + 0.6], full_name + "/Roof")
        if full_name in self.parapets:
            top = b.top
            for k, (px, pz, sx, sz) in enumerate([(0, d / 2 + 0.15, w + 0.6, 0.3), (0, -d / 2 - 0.15, w + 0.6, 0.3),
                                                   (w / 2 + 0.15, 0, 0.3, d), (-w / 2 - 0.15, 0, 0.3, d)]):
                box("Parapet%d" % k, o, [px, top + 0.3 - 0.25, pz], [sx, 0.6, sz], roof, collider=True, tag="Stone")
                self.solid([x + px, top + 0.05, z + pz], [sx, 0.6, sz], full_name + "/Parapet")
        self.rooftop(o, b, style)
        return b

    def rooftop(self, o, b, style):
        """A unit or a water tank, kept away from the roof's edges and its middle."""
        rng = self.rng
        top = b.top
        if style == "warehouse":
            box("Skylight", o, [0, top + 0.3, 0], [b.w * 0.6, 0.6, 2.0], [0.45, 0.55, 0.62], shadows=False)
            return
        ox, oz = rng.choice([(-1, -1), (1, 1), (-1, 1), (1, -1)])
        ux, uz = ox * b.w * 0.25, oz * b.d * 0.25
        tank = style != "tower" and rng.random() < 0.5
        if b.name in self.parapets:
            return  # a vantage roof is kept clear: nothing stands between the sniper and the view
        if style == "tower":
            box("Mast", o, [ux, top + 4, uz], [0.3, 8, 0.3], [0.55, 0.55, 0.58])
            box("Plant", o, [-ux, top + 1.2, -uz], [5, 2.4, 4], [0.5, 0.5, 0.52], collider=True, tag="Metal")
            self.solid([b.x - ux, top + 1.2, b.z - uz], [5, 2.4, 4], b.name + "/Plant")
        elif tank:
            box("Tank", o, [ux, top + 1.6, uz], [2.4, 1.6, 2.4], [0.42, 0.32, 0.26], mesh="Cylinder", collider=True,
                tag="Wood")
            self.solid([b.x + ux, top + 1.6, b.z + uz], [2.4, 3.2, 2.4], b.name + "/Tank")
        else:
            box("Unit", o, [ux, top + 0.6, uz], [2.2, 1.2, 1.6], [0.7, 0.7, 0.72], collider=True, tag="Metal")
            self.solid([b.x + ux, top + 0.6, b.z + uz], [2.2, 1.2, 1.6], b.name + "/Unit")

    def skyline_block(self, blk, bx, bz):
        layouts = {
            (30, -30): [("TW", -11, 11, 18, 18, 46), ("TE", 11, -11, 18, 18, 58), ("LowE", 11, 11, 18, 18, 16)],
            (90, -30): [("Tower", 0, 0, 30, 30, 66)],
            (30, -90): [("TW", -11, -11, 18, 18, 40), ("TN", 11, 11, 18, 18, 52), ("LowW", -11, 11, 18, 18, 18)],
            (90, -90): [("Tower", -4, -4, 26, 26, 72), ("LowNE", 14, 14, 12, 12, 14)],
        }
        for name, lx, lz, w, d, h in layouts[(bx, bz)]:
            style = "tower" if h > 30 else "office"
            color = self.rng.choice([[0.62, 0.7, 0.78], [0.7, 0.74, 0.78], [0.56, 0.62, 0.7], [0.78, 0.8, 0.82]])
            self.building(blk, name, bx + lx, bz + lz, w, d, h, style, color)
        if (bx, bz) == (30, -30):  # a forecourt with benches in the empty lot
            self.benches(blk, bx - 11, bz - 11)

    def market_square(self, blk, bx, bz):
        """The old town's square: a fountain, market stalls and trees; houses only on its west side."""
        for k, lz in enumerate((-11, 11)):
            h = [9, 11][k]
            self.building(blk, "House%d" % k, bx - 16, bz + lz, 12, 18, h, "oldtown", [[0.86, 0.7, 0.52], [0.8, 0.6, 0.5]][k])
        box("Basin", blk, [bx + 6, PLATE + 0.35, bz], [6, 0.35, 6], [0.62, 0.6, 0.58], mesh="Cylinder", collider=True,
            tag="Stone")
        self.solid([bx + 6, PLATE + 0.35, bz], [6, 0.7, 6], "Fountain")
        box("Water", blk, [bx + 6, PLATE + 0.66, bz], [5.2, 0.04, 5.2], [0.3, 0.5, 0.7], mesh="Cylinder", shadows=False)
        box("Column", blk, [bx + 6, PLATE + 1.6, bz], [0.8, 1.4, 0.8], [0.7, 0.68, 0.64], mesh="Cylinder")
        awnings = [[0.8, 0.2, 0.2], [0.2, 0.5, 0.8], [0.9, 0.7, 0.2], [0.3, 0.6, 0.3]]
        for k, (sx, sz) in enumerate([(-3, 14), (5, 15), (13, 14), (-3, -14), (5, -15), (13, -14)]):
            stall = Obj("Stall%d" % k, blk, pos=[bx + sx, 0, bz + sz])
            box("Counter", stall, [0, PLATE + 0.5, 0], [3, 1.0, 1.4], [0.5, 0.36, 0.24])
            box("Awning", stall, [0, PLATE + 2.4, 0], [3.4, 0.12, 2.0], awnings[k % 4])
        for k, (tx, tz) in enumerate([(20, 20), (20, -20), (-6, 20), (-6, -20)]):
            self.tree(blk, "Tree%d" % k, bx + tx, bz + tz, PLATE)

    def parking(self, blk, x, z):
        box("Tarmac", blk, [x, PLATE + 0.01, z], [19, 0.02, 19], [0.34, 0.34, 0.36], shadows=False)
        for i in range(5):
            box("Line%d" % i, blk, [x - 8 + i * 4, PLATE + 0.03, z - 4], [0.15, 0.02, 5], [0.9, 0.9, 0.85], shadows=False)
            box("LineN%d" % i, blk, [x - 8 + i * 4, PLATE + 0.03, z + 5], [0.15, 0.02, 5], [0.9, 0.9, 0.85], shadows=False)
        for i, slot in enumerate([0, 2, 3]):
            self.car(blk, "ParkedCar%d" % i, [x - 6 + slot * 4, PLATE, z - 4], 0, self.paint())
        self.car(blk, "ParkedCarN", [x - 2, PLATE, z + 5], 180, self.paint())
        box("Booth", blk, [x + 8, PLATE + 1.2, z + 8], [2, 2.4, 2], [0.8, 0.8, 0.76], collider=True, tag="Wood")
        self.solid([x + 8, PLATE + 1.2, z + 8], [2, 2.4, 2], "Booth")

    def park(self, blk, x, z):
        box("Lawn", blk, [x, PLATE + 0.02, z], [19, 0.04, 19], [0.36, 0.52, 0.3], shadows=False)
        for k, (tx, tz) in enumerate([(-6, -6), (6, 6), (-6, 6), (6, -6)]):
            self.tree(blk, "Tree%d" % k, x + tx, z + tz, PLATE)
        self.benches(blk, x, z)

    def benches(self, blk, x, z):
        for k, dx in enumerate((-2.5, 2.5)):
            box("Bench%d" % k, blk, [x + dx, PLATE + 0.25, z], [1.8, 0.5, 0.6], [0.45, 0.3, 0.2])

    def tree(self, parent, name, x, z, base):
        t = Obj(name, parent, pos=[x, base, z])
        box("Trunk", t, [0, 1.5, 0], [0.35, 1.5, 0.35], [0.4, 0.28, 0.18], mesh="Cylinder")
        box("Crown", t, [0, 4.0, 0], [3.4, 3.0, 3.4], [0.25, 0.45, 0.22], mesh="Sphere")
        self.screens.append(([x - 1.5, base + 2.6, z - 1.5], [x + 1.5, base + 5.4, z + 1.5], parent.name + "/" + name))

    # ---- the harbour --------------------------------------------------------------------------

    def harbour(self):
        h = Obj("Harbour", self.root)
        depth = APRON_NORTH - CITY_EDGE
        box("Apron", h, [0, PLATE / 2, (CITY_EDGE + APRON_NORTH) / 2], [2 * CITY_EDGE + 6, PLATE, depth],
            [0.6, 0.6, 0.58], collider=True, tag="Stone", shadows=False)
        self.plates.append((-CITY_EDGE - 3, CITY_EDGE + 3, CITY_EDGE, APRON_NORTH, PLATE))
        box("QuayWall", h, [0, (WATER_Y + PLATE) / 2 - 0.6, APRON_NORTH + 0.5], [2 * CITY_EDGE + 6, 2.2, 1.0],
            [0.45, 0.44, 0.42], collider=True, tag="Stone")
        for i in range(-3, 3):
            for j in range(3):
                box("Sea%d_%d" % (i, j), h, [i * 100 + 50, WATER_Y, APRON_NORTH + 50 + j * 100], [100, 0.1, 100],
                    [0.22, 0.36, 0.46], shadows=False)
        box("Pier", h, [-30, PLATE - 0.1, APRON_NORTH + 18], [8, 0.4, 36], [0.5, 0.4, 0.3], collider=True, tag="Wood")
        self.plates.append((-34, -26, APRON_NORTH, APRON_NORTH + 36, PLATE + 0.1))
        for k in range(6):
            box("Pile%d" % k, h, [-33.5 + 7 * (k % 2), WATER_Y, APRON_NORTH + 4 + 6 * (k // 2)], [0.6, 2.4, 0.6],
                [0.35, 0.28, 0.2], mesh="Cylinder", shadows=False)
        boat = Obj("Boat", h, pos=[-20, WATER_Y, APRON_NORTH + 26])
        box("Hull", boat, [0, 0.8, 0], [5, 1.6, 16], [0.85, 0.85, 0.88], collider=True, tag="Metal")
        box("Cabin", boat, [0, 2.4, -2], [3.6, 1.8, 5], [0.3, 0.4, 0.55], collider=True, tag="Metal")
        colors = [[0.7, 0.2, 0.15], [0.15, 0.35, 0.6], [0.2, 0.5, 0.3], [0.75, 0.55, 0.15], [0.5, 0.5, 0.52]]
        stacks = [(40, 128, 2), (40, 134, 1), (54, 128, 1), (54, 134, 2), (88, 128, 2), (88, 134, 2), (74, 131, 1),
                  (-70, 128, 1), (-84, 128, 2), (-84, 134, 1), (-100, 131, 2)]
        for k, (x, z, n) in enumerate(stacks):
            for level in range(n):
                c = colors[(k + level) % len(colors)]
                y = PLATE + 1.3 + level * 2.6
                box("Container%d_%d" % (k, level), h, [x, y, z], [12, 2.6, 2.5], c, collider=True, tag="Metal")
                self.solid([x, y, z], [12, 2.6, 2.5], "Container%d_%d" % (k, level))
        for k, x in enumerate((10, -55)):
            crane = Obj("Crane%d" % k, h, pos=[x, PLATE, 138])
            for j, (lx, lz) in enumerate([(-4, -4), (4, -4), (-4, 4), (4, 4)]):
                box("Leg%d" % j, crane, [lx, 9, lz], [0.8, 18, 0.8], [0.85, 0.6, 0.1])
                self.solid([x + lx, PLATE + 9, 138 + lz], [0.8, 18, 0.8], "Crane%d" % k)
            box("Beam", crane, [0, 18.5, 6], [2, 1.4, 30], [0.85, 0.6, 0.1])
            box("Cab", crane, [0, 16.5, 2], [3, 2.4, 3], [0.3, 0.3, 0.32])
        for k in range(8):
            box("Bollard%d" % k, h, [-100 + 28 * k, PLATE + 0.35, APRON_NORTH - 0.8], [0.5, 0.35, 0.5], [0.2, 0.2, 0.22],
                mesh="Cylinder", shadows=False)

    # ---- street furniture and cars ----------------------------------------------------------------

    def street_furniture(self):
        f = Obj("Furniture", self.root)
        k = 0
        for c in STREETS:
            for t in range(-105, 106, 30):
                if any(abs(t - s) < 8 for s in STREETS):
                    continue
                side = 1 if (t // 30) % 2 == 0 else -1
                self.lamp(f, "LampA%d" % k, [c + side * (ROAD_HALF + 1.2), PLATE, t], side)
                self.lamp(f, "LampS%d" % k, [t, PLATE, c + side * (ROAD_HALF + 1.2)], side, across=True)
                k += 1
        k = 0
        for c in STREETS:
            for t in range(-100, 101, 26):
                if any(abs(t - s) < 10 for s in STREETS) or self.rng.random() < 0.45:
                    continue
                side = self.rng.choice((-1, 1))
                self.car(f, "Parked%d" % k, [c + side * 3.6, 0, t + 3], 0 if side > 0 else 180, self.paint())
                k += 1
        for (x, z) in [(-60 + 7, 20), (0 - 7, -40), (60 + 7, 40), (20, -60 - 7)]:
            stop = Obj("BusStop%d" % k, f, pos=[x, PLATE, z])
            box("Roof", stop, [0, 2.5, 0], [1.6, 0.1, 4], [0.3, 0.32, 0.36])
            box("Back", stop, [0.7, 1.3, 0], [0.08, 2.3, 4], [0.6, 0.7, 0.75])
            k += 1

    def lamp(self, parent, name, pos, side, across=False):
        l = Obj(name, parent, pos=pos)
        box("Pole", l, [0, 3, 0], [0.16, 6, 0.16], [0.22, 0.23, 0.25], shadows=False)
        off = [-side * 0.8, 6, 0] if not across else [0, 6, -side * 0.8]
        box("Head", l, off, [0.5, 0.18, 0.5] if across else [0.5, 0.18, 0.5], [0.95, 0.92, 0.8], shadows=False)

    def paint(self):
        return self.rng.choice([[0.7, 0.1, 0.1], [0.9, 0.9, 0.9], [0.1, 0.1, 0.12], [0.15, 0.3, 0.6], [0.5, 0.5, 0.52],
                                [0.75, 0.6, 0.15], [0.2, 0.42, 0.28]])

    def car(self, parent, name, pos, yaw, paint, kind="sedan"):
        return cars.car(parent, name, pos, yaw, paint, kind)

    def traffic(self):
        """Cars crossing the city east and west on the right-hand lanes of its three streets, from a
        tunnel beyond one edge to a tunnel beyond the other; a car that leaves by its exit comes in
        again at its entry in a new colour. They are heard by the player within HEARING units."""
        t = Obj("Traffic", self.root)
        lane = 2.4
        far = CITY_EDGE + TUNNEL_DEPTH + 4  # inside the tunnel, out of sight
        for c in STREETS:
            for side in (-1, 1):
                self.tunnel(t, "Tunnel%s%d" % ("W" if side < 0 else "E", STREETS.index(c)), side, c)
        k = 0
        for j, c in enumerate(STREETS):
            for heading in (1, -1):  # east on the southern lane, west on the northern one
                z = c - lane * heading
                route = [[-far * heading, 0, z], [far * heading, 0, z]]
                self.routes.append(route)
                for n in range(2 if c == 0 else 1):
                    # Set down part-way along, heading for the exit first.
                    along = (0.15 + 0.4 * n + 0.25 * j) % 1.0
                    begin = [route[0][0] + (route[1][0] - route[0][0]) * along, 0, z]
                    name = "Car%d" % k
                    car, body = self.car(t, name, begin, 90 * heading, self.paint(), kind=TRAFFIC_KINDS[k % len(TRAFFIC_KINDS)])
                    car.add("TweenPath", points=route, speed=8 + (k % 4), loop=True, jumpToFirst=True, startPoint=1,
                            faceDirection=True, onLoop=[{"object": car.path, "component": "TrafficCar",
                                                         "method": "ChangeCarMaterial"}])
                    car.add("TrafficCar", carBody=body.path, Distance=HEARING)
                    car.add("AudioSource", clip="car_engine", loop=True, playOnAwake=False, spatialBlend=1, minDistance=8,
                            maxDistance=HEARING + 10, volume=0.5)
                    k += 1

    def tunnel(self, parent, name, side, z):
        """A tunnel mouth facing the city where a street leaves it (side -1 west, +1 east)."""
        face = side * (CITY_EDGE + 3.9)
        x = face + side * TUNNEL_DEPTH / 2
        box(name, parent, [x, 3.5, z], [TUNNEL_DEPTH, 7, 2 * ROAD_HALF + 4], [0.5, 0.49, 0.47], collider=True, tag="Stone")
        self.solid([x, 3.5, z], [TUNNEL_DEPTH, 7, 2 * ROAD_HALF + 4], name)
        box(name + "Mouth", parent, [face - side * 0.05, 2.6, z], [0.1, 5.2, 2 * ROAD_HALF], [0.03, 0.03, 0.035],
            shadows=False)
