"""Lines of sight through the city's boxes, so that every target can be seen and shot from its
level's vantage point wherever it stands or walks."""

CHEST = 1.3
HEAD = 1.65
EYE = 1.6


def segment_hits_box(a, b, lo, hi, pad=0.0):
    """True when the segment a-b passes through the box [lo, hi] (grown by `pad`)."""
    t0, t1 = 0.0, 1.0
    for i in range(3):
        d = b[i] - a[i]
        l, h = lo[i] - pad, hi[i] + pad
        if abs(d) < 1e-9:
            if a[i] < l or a[i] > h:
                return False
            continue
        u0, u1 = (l - a[i]) / d, (h - a[i]) / d
        if u0 > u1:
            u0, u1 = u1, u0
        t0, t1 = max(t0, u0), min(t1, u1)
        if t0 > t1:
            return False
    return t1 > 0.002 and t0 < 0.998


def boxes_between(city, eye, points):
    """The boxes that can stand between `eye` and any of `points`: those meeting their bounds."""
    lo = [min([eye[i]] + [p[i] for p in points]) - 1 for i in range(3)]
    hi = [max([eye[i]] + [p[i] for p in points]) + 3 for i in range(3)]
    return [b for b in city.solids + city.screens
            if all(b[0][i] <= hi[i] and b[1][i] >= lo[i] for i in range(3))]


def blocked(city, eye, point, boxes=None):
    """The first box between `eye` and `point` (a solid or a tree crown), or None."""
    for lo, hi, name in boxes if boxes is not None else city.solids + city.screens:
        if segment_hits_box(eye, point, lo, hi):
            return (lo, hi, name)
    return None


def along(points, step=3.0):
    """Points every `step` units along a polyline (its corners included)."""
    out = [list(points[0])]
    for a, b in zip(points, points[1:]):
        d = sum((x - y) ** 2 for x, y in zip(a, b)) ** 0.5
        n = max(1, int(d / step))
        for k in range(1, n + 1):
            out.append([a[i] + (b[i] - a[i]) * k / n for i in range(3)])
    return out
