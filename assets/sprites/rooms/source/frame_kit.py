# Drawing helpers of the room frame generator: the one-point perspective of the room box that every
# theme shares, over the art kit's canvas in room units, colours and polygon clipping.
import math, os, sys  # noqa: F401  (math for the painters that import this module whole)

SPRITES = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
ASSETS = os.path.normpath(os.path.join(SPRITES, ".."))
ARTKIT = os.path.join(ASSETS, "..", "tools", "artkit")
sys.path.insert(0, ARTKIT)
from artkit.canvas import Canvas as _Canvas, TiledCanvas as _TiledCanvas, soft_ellipse, bevel_rect, sunk_rect  # noqa: E402,F401
from artkit.colour import mix, shade, tint  # noqa: E402,F401
from artkit.geometry import clip, rect, overlaps  # noqa: E402,F401
from artkit.num import fnum  # noqa: E402,F401
from artkit.rng import Rng  # noqa: E402,F401
from artkit import palettes  # noqa: E402,F401

# ---- the room box (room local units; 100 px = 1 unit) ----------------------------------------
# The door opening: 2.2 x 3.4 centred on the room origin, its bottom on the back wall's floor line.
DOOR_W = 2.2
DOOR_H = 3.4
DOOR_X = DOOR_W / 2
DOOR_BOTTOM = -DOOR_H / 2
DOOR_TOP = DOOR_H / 2
# The back wall and the eye (vanishing point) of the perspective.
BACK_X = 3.8          # half width of the back wall
BACK_BOTTOM = DOOR_BOTTOM
BACK_TOP = 5.0
VP = (0.0, 0.8)
# What the shell paints: past the sides of the widest supported screen (1.0: x -9.6..9.6) and the
# full height (room y -11..8.2).
EDGE_X = 9.8
EDGE_TOP = 8.8
EDGE_BOTTOM = -11.6


def persp(x, y, s):
    """A point of the back wall plane brought towards the viewer: s = 1 on the back wall, larger nearer."""
    return (VP[0] + (x - VP[0]) * s, VP[1] + (y - VP[1]) * s)


def s_at_x(x):
    return abs(x - VP[0]) / BACK_X


# The surfaces of the box, convex polygons in room units.
def back_pieces():
    """The back wall around the door opening: left, right and above, each convex."""
    return [
        [(-BACK_X, BACK_BOTTOM), (-DOOR_X, BACK_BOTTOM), (-DOOR_X, BACK_TOP), (-BACK_X, BACK_TOP)],
        [(DOOR_X, BACK_BOTTOM), (BACK_X, BACK_BOTTOM), (BACK_X, BACK_TOP), (DOOR_X, BACK_TOP)],
        [(-DOOR_X, DOOR_TOP), (DOOR_X, DOOR_TOP), (DOOR_X, BACK_TOP), (-DOOR_X, BACK_TOP)],
    ]


SMAX = EDGE_X / BACK_X


def side_wall(sign):
    """sign -1: the left wall, +1: the right wall; reaches above the top and below the floor line
    only as far as the ceiling and floor lines allow."""
    bx = sign * BACK_X
    top = persp(bx, BACK_TOP, SMAX)
    bot = persp(bx, BACK_BOTTOM, SMAX)
    pts = [(bx, BACK_BOTTOM), (bx, BACK_TOP), top, bot]
    return pts if sign < 0 else [pts[0], pts[3], pts[2], pts[1]]


def floor_poly():
    l = persp(-BACK_X, BACK_BOTTOM, SMAX)
    r = persp(BACK_X, BACK_BOTTOM, SMAX)
    return [(-EDGE_X, EDGE_BOTTOM), (EDGE_X, EDGE_BOTTOM), r, (BACK_X, BACK_BOTTOM), (-BACK_X, BACK_BOTTOM), l]


def ceiling_poly():
    l = persp(-BACK_X, BACK_TOP, SMAX)
    if l[1] > EDGE_TOP:
        l = persp(-BACK_X, BACK_TOP, (EDGE_TOP - VP[1]) / (BACK_TOP - VP[1]))
        return [l, (-BACK_X, BACK_TOP), (BACK_X, BACK_TOP), (-l[0], l[1])]
    return [(-EDGE_X, EDGE_TOP), l, (-BACK_X, BACK_TOP), (BACK_X, BACK_TOP), (-l[0], l[1]), (EDGE_X, EDGE_TOP)]


def floor_s(y):
    """The perspective scale of the floor at screen height y."""
    return (y - VP[1]) / (BACK_BOTTOM - VP[1])


def ceil_s(y):
    return (y - VP[1]) / (BACK_TOP - VP[1])


# ---- the canvas: saved under sprites/ ---------------------------------------------------------------
def Canvas(x0, y0, x1, y1, comment=""):
    return _Canvas(x0, y0, x1, y1, comment, root=SPRITES)


def TiledCanvas(xs, ys, comment="", overlap=0.02):
    return _TiledCanvas(xs, ys, comment, overlap, root=SPRITES)
