"""Point lists of the shapes the generators repeat: arcs, stars, gears, sampled ellipses."""
import math


def arc_pts(cx, cy, rx, ry, a0, a1, n=24):
    out = []
    for i in range(n + 1):
        a = math.radians(a0 + (a1 - a0) * i / n)
        out.append((cx + rx * math.cos(a), cy + ry * math.sin(a)))
    return out


def ellipse_pts(c, rx, ry, n=18):
    """A closed ellipse of n segments (the first point repeated at the end)."""
    return [(c[0] + rx * math.cos(2 * math.pi * i / n), c[1] + ry * math.sin(2 * math.pi * i / n)) for i in range(n + 1)]


def star_pts(cx, cy, ro, ri, n=5, rot=-90):
    out = []
    for i in range(2 * n):
        a = math.radians(rot + i * 180.0 / n)
        r = ro if i % 2 == 0 else ri
        out.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return out


def gear_pts(cx, cy, ro, ri, teeth, rot=0):
    out = []
    step = 360.0 / teeth
    for i in range(teeth):
        a = rot + i * step
        for da, r in ((-0.30, ri), (-0.18, ro), (0.18, ro), (0.30, ri)):
            t = math.radians(a + da * step)
            out.append((cx + r * math.cos(t), cy + r * math.sin(t)))
    return out
