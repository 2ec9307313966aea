"""What a level is made of: its root with the spawn point, the people, their paths and cover
points, and what the generator derives from them (the record's view angles and limits, the kill
target, the script that wins it)."""
import math

import characters as C
import sight
from scene import Obj, distance, yaw_towards

CHAPTERS = ["Downtown", "Harbour", "Old Town", "Skyline"]


class LevelError(Exception):
    pass


class Level:
    def __init__(self, number, name, description, city, parts, vantage, side, along=0.0, inset=0.5, spawn=None,
                 root_name=None):
        self.number, self.name, self.description = number, name, description
        self.city, self.parts = city, parts
        self.building = city.buildings[vantage]
        self.root = Obj(root_name or "Level%02d" % number, active=False)
        self.spawn_pos = spawn or self.building.edge_point(side, along, inset)
        self.spawn = Obj("Spawn", self.root, pos=self.spawn_pos)
        self.root.add("LevelData", player_Spwan_Position=self.spawn.path)
        self.groups = {}
        self.people = []      # Character
        self.kill_order = []  # (character, aimed part)
        self.count = None
        self.props = None

    # ---- placing -------------------------------------------------------------------------------

    def group(self, name):
        if name not in self.groups:
            self.groups[name] = Obj(name, self.root)
        return self.groups[name]

    def at(self, x, z, y=None):
        """A point on the ground (street or sidewalk) or at height `y`."""
        return [x, self.city.surface(x, z) if y is None else y, z]

    def roof(self, building, dx=0.0, dz=0.0):
        b = self.city.buildings[building]
        return [b.x + dx, b.top, b.z + dz]

    def facing_player(self, pos):
        return yaw_towards(pos, self.spawn_pos)

    def path(self, name, points):
        return C.waypoints(self.group("Paths"), name, points)

    def cover(self, name, pos, spot):
        o = Obj(name, self.group("Cover"), pos=pos)
        s = Obj("Spot", o, pos=[spot[i] - pos[i] for i in range(3)])
        o.add("CoverPoint", cover_Position=s.path)

    def prop_car(self, name, pos, yaw, paint):
        if self.props is None:
            self.props = Obj("Props", self.root)
        self.city.car(self.props, name, pos, yaw, paint)

    # ---- people ---------------------------------------------------------------------------------

    def _yaw(self, pos, yaw):
        return self.facing_player(pos) if yaw is None else yaw

    def enemy(self, name, pos, state, yaw=None, role="enemy", aim="Head", order=None, **kw):
        ch = C.enemy(self.parts, self.group("Enemies"), name, role, pos, self._yaw(pos, yaw), state, **kw)
        self.people.append(ch)
        self.kill_order.append((order if order is not None else len(self.kill_order), ch, aim))
        return ch

    def sniper(self, name, pos, path, time=8, aim_shot=False, yaw=None, order=None, aim="Head", state="kneeIdle"):
        return self.enemy(name, pos, state, yaw=yaw, role="sniper", path=path, sniper=dict(time=time, aim_shot=aim_shot),
                          alert=False, order=order, aim=aim)

    def friend(self, name, pos, state, yaw=None, mirror=False, run_on_down=False, **kw):
        ch = C.enemy(self.parts, self.group("Friendlies"), name, "friendly", pos, self._yaw(pos, yaw), state,
                     friendly=dict(mirror=mirror, run_on_down=run_on_down), alert=False, **kw)
        self.people.append(ch)
        return ch

    def civilian(self, name, pos, state, yaw=None, role="civilian"):
        ch = C.civilian(self.parts, self.group("Civilians"), name, pos, self._yaw(pos, yaw), state, role=role)
        self.people.append(ch)
        return ch

    def santa(self, name, pos, yaw=None):
        ch = C.santa(self.parts, self.group("Civilians"), name, pos, self._yaw(pos, yaw))
        self.people.append(ch)
        return ch

    # ---- what follows from it ------------------------------------------------------------------

    @property
    def eye(self):
        return [self.spawn_pos[0], self.spawn_pos[1] + sight.EYE, self.spawn_pos[2]]

    def killables(self):
        return [c for c in self.people if c.killable]

    def hidden_share(self, eye):
        """The share of the places of its people that `eye` cannot see."""
        pts = [p for ch in self.people for p in sight.along(ch.route, 3.0) + ch.places]
        boxes = sight.boxes_between(self.city, eye, pts)
        hidden = sum(1 for p in pts if sight.blocked(self.city, eye, [p[0], p[1] + sight.CHEST, p[2]], boxes))
        return hidden / max(1, len(pts))

    def spawn_candidates(self):
        b = self.building
        out = [b.edge_point(c) for c in ("NE", "NW", "SE", "SW")]
        for side, half in (("N", b.w / 2), ("S", b.w / 2), ("E", b.d / 2), ("W", b.d / 2)):
            k = -half + 3
            while k < half - 2.9:
                out.append(b.edge_point(side, k))
                k += 3
        return out

    def check_sight(self):
        """Every place of every person that matters must be in plain view of the vantage point."""
        problems = []
        boxes = sight.boxes_between(self.city, self.eye, [p for ch in self.people for p in ch.route + ch.places])
        for ch in self.people:
            pts = sight.along(ch.route, 3.0) + [p for p in ch.places if p not in ch.route]
            hidden = []
            for p in pts:
                for h in (sight.CHEST, sight.HEAD):
                    hit = sight.blocked(self.city, self.eye, [p[0], p[1] + h, p[2]], boxes)
                    if hit:
                        hidden.append((p, hit[2]))
                        break
            # A walker may pass behind a lamp post or a crane's leg for a moment, never stand there.
            fixed = [ch.route[0], ch.route[-1]] + [p for p in ch.places if p not in ch.route]
            stuck = [h for h in hidden if h[0] in fixed]
            if stuck or len(hidden) > 0.2 * len(pts):
                problems.append("level %d: %s hidden at %d of %d places, first at %s behind %s" % (
                    self.number, ch.obj.name, len(hidden), len(pts), [round(v, 1) for v in hidden[0][0]],
                    hidden[0][1] or "?"))
        return problems

    def angles(self, p):
        d = [p[0] - self.eye[0], p[1] + sight.CHEST - self.eye[1], p[2] - self.eye[2]]
        flat = math.hypot(d[0], d[2])
        return math.degrees(math.atan2(d[0], d[2])), math.degrees(math.atan2(d[1], flat))

    def record(self):
        places = [p for c in self.people if c.killable or c.friendly for p in c.places]
        killable_places = [p for c in self.killables() for p in c.places]
        cx = sum(p[0] for p in killable_places) / len(killable_places)
        cz = sum(p[2] for p in killable_places) / len(killable_places)
        cy = sum(p[1] for p in killable_places) / len(killable_places)
        start_h, start_v = self.angles([cx, cy, cz])
        # Horizontal angles measured from the starting view, so that a view to the south (where
        # the angle wraps at 180 degrees) stays one span.
        hs, vs = zip(*[self.angles(p) for p in places])
        hs = [start_h + ((h - start_h + 180) % 360 - 180) for h in hs]
        h0, h1 = min(hs) - 18, max(hs) + 18
        v0, v1 = max(-80.0, min(vs) - 12), min(60.0, max(vs) + 14)
        if h1 - h0 > 300:
            raise LevelError("level %d: its targets are spread round the whole view" % self.number)
        count = self.count if self.count is not None else len(self.killables())
        return {
            "level_Description": self.description,
            "level_Image": "ui/levels/level%02d.png" % self.number,
            "levelName": self.name,
            "enemyCount": count,
            "view_angle_X": round(start_h, 1),
            "view_angle_Y": round(start_v, 1),
            "y_Angle_min": round(v0, 1),
            "y_Angle_max": round(v1, 1),
            "x_Angle_min": round(h0, 1),
            "x_Angle_max": round(h1, 1),
        }, None

    def shot_distances(self):
        return [distance(self.eye, [p[0], p[1] + sight.CHEST, p[2]]) for c in self.killables() for p in c.places]
