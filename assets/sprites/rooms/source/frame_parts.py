# The parts every theme's frame is made of, and the shared passes (shadows, vignette) drawn over
# the theme's own surfaces. A theme supplies the painters in a Theme record.
from frame_kit import *


class Theme:
    PARTS = ("back", "side", "floor", "ceiling", "door_frame", "leaf", "corridor", "corridor_light")

    def __init__(self, key, name, darkest, **painters):
        self.key = key            # file names: sprites/rooms/<key>/..., templates/.../<key>.json
        self.name = name          # LevelController::LevelType value
        self.darkest = darkest    # outlines and shadows
        self.p = painters

    @classmethod
    def of_painters(cls, key, name, darkest, namespace):
        """A theme whose painters are the module's functions named after the parts."""
        return cls(key, name, darkest, **{p: namespace[p] for p in cls.PARTS if p in namespace})

    def paint(self, part, *args):
        fn = self.p.get(part)
        if fn: fn(*args)


# ---- perspective helpers ----------------------------------------------------------------------
def side_quad(sign, y0, y1, s0=1.0, s1=SMAX):
    """A band of a side wall between back-wall heights y0 and y1, from depth scale s0 to s1."""
    bx = sign * BACK_X
    return [persp(bx, y0, s0), persp(bx, y1, s0), persp(bx, y1, s1), persp(bx, y0, s1)]


def floor_quad(x0, x1, s0, s1):
    """A patch of floor between back-line x0..x1 and depth scales s0..s1."""
    return [persp(x0, BACK_BOTTOM, s0), persp(x1, BACK_BOTTOM, s0), persp(x1, BACK_BOTTOM, s1), persp(x0, BACK_BOTTOM, s1)]


def ceil_quad(x0, x1, s0, s1):
    return [persp(x0, BACK_TOP, s0), persp(x1, BACK_TOP, s0), persp(x1, BACK_TOP, s1), persp(x0, BACK_TOP, s1)]


FLOOR_S_MAX = floor_s(EDGE_BOTTOM)
CEIL_S_MAX = ceil_s(EDGE_TOP) + 0.2


def depth_steps(s0, s1, n):
    """n+1 depth scales from s0 to s1 evenly spaced in depth (1/s), so they look evenly spaced on the floor."""
    z0, z1 = 1.0 / s0, 1.0 / s1
    return [1.0 / (z0 + (z1 - z0) * i / n) for i in range(n + 1)]


def clip_line(seg, poly):
    """A segment clipped to a convex polygon (returns the end points, possibly the same)."""
    a, b = seg
    thin = [a, b, (b[0] + 1e-4, b[1] + 1e-4), (a[0] + 1e-4, a[1] + 1e-4)]
    pts = clip(thin, poly)
    if len(pts) < 2: return [a, a]
    d = (b[0] - a[0], b[1] - a[1])
    key = lambda p: p[0] * d[0] + p[1] * d[1]
    return [min(pts, key=key), max(pts, key=key)]



# ---- shared passes ---------------------------------------------------------------------------
def shell_shading(cv, theme):
    """Contact shadows where the walls meet the floor and the ceiling, darker corners, a vignette."""
    dk = theme.darkest
    # back wall: darker towards its bottom corners and the ceiling
    # (each gradient is drawn only over the band where it is not clear: big overlays cost raster time)
    for piece in back_pieces():
        cv.poly(clip(rect(-BACK_X, BACK_TOP - 0.8, BACK_X, BACK_TOP), piece),
                fill=cv.lin((0, BACK_TOP), (0, BACK_TOP - 0.8), [(0, dk, 0.45), (1, dk, 0)]))
        cv.poly(clip(rect(-BACK_X, BACK_BOTTOM, BACK_X, BACK_BOTTOM + 0.6), piece),
                fill=cv.lin((0, BACK_BOTTOM), (0, BACK_BOTTOM + 0.6), [(0, dk, 0.35), (1, dk, 0)]))
        cv.poly(clip(rect(-BACK_X, BACK_BOTTOM, -BACK_X + 0.9, BACK_TOP), piece),
                fill=cv.lin((-BACK_X, 0), (-BACK_X + 0.9, 0), [(0, dk, 0.4), (1, dk, 0)]))
        cv.poly(clip(rect(BACK_X - 0.9, BACK_BOTTOM, BACK_X, BACK_TOP), piece),
                fill=cv.lin((BACK_X, 0), (BACK_X - 0.9, 0), [(0, dk, 0.45), (1, dk, 0)]))
    # side walls: light from the top left falls on the right wall; the left one is in its own shade
    for sign in (-1, 1):
        w = side_wall(sign)
        cv.poly(w, fill=cv.lin((sign * BACK_X, 0), (sign * EDGE_X, 0),
                               [(0, dk, 0.32 if sign < 0 else 0.18), (0.25, dk, 0.08), (1, dk, 0.3 if sign < 0 else 0.22)]))
        # the corner line and its soft shadow
        cv.line([(sign * BACK_X, BACK_BOTTOM), (sign * BACK_X, BACK_TOP)], dk, 0.03, 0.75)
    # floor: the contact shadow along the walls, darker towards the viewer
    fl = floor_poly()
    cv.poly(clip(rect(-EDGE_X, BACK_BOTTOM - 0.7, EDGE_X, BACK_BOTTOM), fl),
            fill=cv.lin((0, BACK_BOTTOM), (0, BACK_BOTTOM - 0.7), [(0, dk, 0.55), (0.5, dk, 0.18), (1, dk, 0)]))
    for sign in (-1, 1):
        a = persp(sign * BACK_X, BACK_BOTTOM, 1.0)
        b = persp(sign * BACK_X, BACK_BOTTOM, SMAX * 1.6)
        band = [a, b, (b[0] - sign * 1.4, b[1]), (a[0] - sign * 0.35, a[1])]
        for k, op in ((1.0, 0.16), (0.6, 0.18), (0.3, 0.2)):
            bb = [a, b, (b[0] - sign * 1.4 * k, b[1]), (a[0] - sign * 0.35 * k, a[1])]
            cv.poly(clip(bb, fl), fill=dk, opacity=op)
        cv.line([a, persp(sign * BACK_X, BACK_BOTTOM, SMAX)], dk, 0.03, 0.7)
    cv.line([(-BACK_X, BACK_BOTTOM), (-DOOR_X - 0.3, BACK_BOTTOM)], dk, 0.03, 0.7)
    cv.line([(DOOR_X + 0.3, BACK_BOTTOM), (BACK_X, BACK_BOTTOM)], dk, 0.03, 0.7)
    cv.poly(clip(rect(-EDGE_X, EDGE_BOTTOM, EDGE_X, -4.0), fl), fill=cv.lin((0, -4.0), (0, EDGE_BOTTOM), [(0, dk, 0), (1, dk, 0.45)]))
    # ceiling: darker towards the viewer and where it meets the walls
    ce = ceiling_poly()
    cv.poly(ce, fill=cv.lin((0, BACK_TOP), (0, EDGE_TOP), [(0, dk, 0.25), (0.3, dk, 0.05), (1, dk, 0.35)]))
    cv.line([(-BACK_X, BACK_TOP), (BACK_X, BACK_TOP)], dk, 0.03, 0.75)
    for sign in (-1, 1):
        cv.line([(sign * BACK_X, BACK_TOP), persp(sign * BACK_X, BACK_TOP, SMAX)], dk, 0.03, 0.75)
    # the vignette: darker far corners of the screen, calm middle (drawn as a ring round the clear middle)
    c, r = (-0.6, 1.6), 9.5
    hole = 0.55 * r - 0.02
    k = hole * 0.5523
    ring = [("M", (-EDGE_X, EDGE_BOTTOM)), ("L", (EDGE_X, EDGE_BOTTOM)), ("L", (EDGE_X, EDGE_TOP)), ("L", (-EDGE_X, EDGE_TOP)), ("Z",),
            ("M", (c[0] + hole, c[1])),
            ("C", (c[0] + hole, c[1] + k), (c[0] + k, c[1] + hole), (c[0], c[1] + hole)),
            ("C", (c[0] - k, c[1] + hole), (c[0] - hole, c[1] + k), (c[0] - hole, c[1])),
            ("C", (c[0] - hole, c[1] - k), (c[0] - k, c[1] - hole), (c[0], c[1] - hole)),
            ("C", (c[0] + k, c[1] - hole), (c[0] + hole, c[1] - k), (c[0] + hole, c[1])), ("Z",)]
    cv.path(ring, fill=cv.rad(c, r, [(0, dk, 0), (0.55, dk, 0), (0.85, dk, 0.25), (1, dk, 0.5)]), extra='fill-rule="evenodd"')


def door_frame_shadow(cv, theme):
    """The casing's contact shadow on the floor, and the lintel's shadow over the top of the opening
    (over the leaves and the corridor)."""
    soft_ellipse(cv, (0.08, DOOR_BOTTOM - 0.06), 1.95, 0.14, theme.darkest, 0.3)
    cv.rect(-DOOR_X, DOOR_TOP, DOOR_X, DOOR_TOP - 0.35,
            fill=cv.lin((0, DOOR_TOP), (0, DOOR_TOP - 0.35), [(0, theme.darkest, 0.55), (1, theme.darkest, 0)]))
    for sign in (-1, 1):
        x = sign * DOOR_X
        cv.rect(x, DOOR_BOTTOM, x - sign * 0.12, DOOR_TOP,
                fill=cv.lin((x, 0), (x - sign * 0.12, 0), [(0, theme.darkest, 0.4 if sign < 0 else 0.25), (1, theme.darkest, 0)]))


def corridor_box(cv, vp, end, floor_fill, wall_fill_l, wall_fill_r, ceil_fill, end_fill):
    """A passage seen through the door: the far opening `end` (x0, y0, x1, y1) around the vanishing
    point `vp`, the walls, floor and ceiling of the passage running out to the canvas edges."""
    x0, y0, x1, y1 = cv.x0, cv.y0, cv.x1, cv.y1
    ex0, ey0, ex1, ey1 = end
    cv.poly([(x0, y0), (x1, y0), (ex1, ey0), (ex0, ey0)], fill=floor_fill)
    cv.poly([(x0, y1), (ex0, ey1), (ex1, ey1), (x1, y1)], fill=ceil_fill)
    cv.poly([(x0, y0), (ex0, ey0), (ex0, ey1), (x0, y1)], fill=wall_fill_l)
    cv.poly([(x1, y0), (x1, y1), (ex1, ey1), (ex1, ey0)], fill=wall_fill_r)
    cv.rect(ex0, ey0, ex1, ey1, fill=end_fill)


def corridor_point(vp, p, t):
    """The point a fraction t of the way from the near point p to the vanishing point."""
    return (p[0] + (vp[0] - p[0]) * t, p[1] + (vp[1] - p[1]) * t)


def corridor_frame(cv, vp, t_end):
    """The corridor seen through the canvas: its near rectangle, its far end at depth t_end, and
    P(x, y, t), the point of the near rectangle's (x, y) taken to depth t."""
    near = (cv.x0, cv.y0, cv.x1, cv.y1)
    def P(x, y, t): return corridor_point(vp, (x, y), t)
    e0 = P(near[0], near[1], t_end); e1 = P(near[2], near[3], t_end)
    return near, (e0[0], e0[1], e1[0], e1[1]), P
