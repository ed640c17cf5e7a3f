# Drawing helpers of the room frame generator: an SVG canvas in room units, colour mixing, polygon
# clipping and the one-point perspective of the room box that every theme shares.
import math, os

SPRITES = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
ASSETS = os.path.normpath(os.path.join(SPRITES, ".."))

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


# ---- geometry ----------------------------------------------------------------------------------
def clip(poly, convex):
    """Sutherland-Hodgman: `poly` clipped to the convex polygon `convex` (either winding)."""
    area = sum(convex[i][0] * convex[(i + 1) % len(convex)][1] - convex[(i + 1) % len(convex)][0] * convex[i][1]
               for i in range(len(convex)))
    ccw = area > 0
    out = list(poly)
    for i in range(len(convex)):
        a, b = convex[i], convex[(i + 1) % len(convex)]
        def inside(p):
            c = (b[0] - a[0]) * (p[1] - a[1]) - (b[1] - a[1]) * (p[0] - a[0])
            return c >= -1e-9 if ccw else c <= 1e-9
        def cut(p, q):
            dx, dy = q[0] - p[0], q[1] - p[1]
            ex, ey = b[0] - a[0], b[1] - a[1]
            den = dx * ey - dy * ex
            if abs(den) < 1e-12: return q
            t = ((a[0] - p[0]) * ey - (a[1] - p[1]) * ex) / den
            return (p[0] + dx * t, p[1] + dy * t)
        src, out = out, []
        if not src: break
        for j in range(len(src)):
            p, q = src[j - 1], src[j]
            if inside(q):
                if not inside(p): out.append(cut(p, q))
                out.append(q)
            elif inside(p):
                out.append(cut(p, q))
    return out


def rect(x0, y0, x1, y1):
    return [(x0, y0), (x1, y0), (x1, y1), (x0, y1)]


def overlaps(a, b):
    """Bounding boxes (x0, y0, x1, y1) overlap."""
    return a[0] < b[2] and b[0] < a[2] and a[1] < b[3] and b[1] < a[3]


class Rng:
    """A small deterministic generator so the art is the same on every run."""
    def __init__(self, seed):
        self.v = seed * 2654435761 % 2 ** 32 or 1
    def next(self):
        self.v ^= (self.v << 13) & 0xffffffff; self.v ^= self.v >> 17; self.v ^= (self.v << 5) & 0xffffffff
        return self.v / 2 ** 32
    def uniform(self, a, b):
        return a + (b - a) * self.next()


# ---- colour ------------------------------------------------------------------------------------
def _rgb(c):
    c = c.lstrip("#")
    return tuple(int(c[i:i + 2], 16) for i in (0, 2, 4))


def mix(a, b, t):
    ra, rb = _rgb(a), _rgb(b)
    return "#%02x%02x%02x" % tuple(int(round(ra[i] + (rb[i] - ra[i]) * t)) for i in range(3))


def shade(c, t):
    """Darker by t (0..1) towards black."""
    return mix(c, "#000000", t)


def tint(c, t):
    return mix(c, "#ffffff", t)


def fnum(x):
    s = ("%.2f" % x).rstrip("0").rstrip(".")
    return "0" if s in ("-0", "") else s


# ---- the canvas ----------------------------------------------------------------------------------
class Canvas:
    """An SVG document over a rectangle of room units (x0, y0)-(x1, y1), y up."""

    def __init__(self, x0, y0, x1, y1, comment=""):
        self.x0, self.y0, self.x1, self.y1 = x0, y0, x1, y1
        self.defs = []
        self.body = []
        self.comment = comment
        self._ids = 0

    # units -> px
    def X(self, x): return (x - self.x0) * 100.0
    def Y(self, y): return (self.y1 - y) * 100.0
    def pt(self, p): return "%s,%s" % (fnum(self.X(p[0])), fnum(self.Y(p[1])))

    @property
    def width(self): return round((self.x1 - self.x0) * 100)
    @property
    def height(self): return round((self.y1 - self.y0) * 100)

    def _id(self, kind):
        self._ids += 1
        return "%s%d" % (kind, self._ids)

    @staticmethod
    def _stops(st):
        out = []
        for s in st:
            op = ' stop-opacity="%s"' % fnum(s[2]) if len(s) > 2 else ""
            out.append('<stop offset="%s%%" stop-color="%s"%s/>' % (fnum(s[0] * 100.0), s[1], op))
        return "".join(out)

    def lin(self, p0, p1, st):
        """A linear gradient from p0 to p1 (room units); returns the fill reference."""
        gid = self._id("l")
        self.defs.append('<linearGradient id="%s" gradientUnits="userSpaceOnUse" x1="%s" y1="%s" x2="%s" y2="%s">%s'
                         '</linearGradient>' % (gid, fnum(self.X(p0[0])), fnum(self.Y(p0[1])), fnum(self.X(p1[0])),
                                                fnum(self.Y(p1[1])), self._stops(st)))
        return "url(#%s)" % gid

    def rad(self, c, r, st, focus=None):
        gid = self._id("r")
        fxy = ""
        if focus: fxy = ' fx="%s" fy="%s"' % (fnum(self.X(focus[0])), fnum(self.Y(focus[1])))
        self.defs.append('<radialGradient id="%s" gradientUnits="userSpaceOnUse" cx="%s" cy="%s" r="%s"%s>%s'
                         '</radialGradient>' % (gid, fnum(self.X(c[0])), fnum(self.Y(c[1])), fnum(r * 100.0), fxy,
                                                self._stops(st)))
        return "url(#%s)" % gid

    @staticmethod
    def _style(fill=None, stroke=None, width=None, opacity=None, extra=""):
        s = ' fill="%s"' % (fill or "none")
        if stroke:
            s += ' stroke="%s" stroke-width="%s" stroke-linejoin="round" stroke-linecap="round"' % (stroke, fnum(width * 100.0 if width else 2))
        if opacity is not None and opacity < 1: s += ' opacity="%s"' % fnum(opacity)
        return s + (" " + extra if extra else "")

    def poly(self, pts, fill=None, stroke=None, width=None, opacity=None, extra=""):
        if len(pts) < 3: return
        self.body.append('<polygon points="%s"%s/>' % (" ".join(self.pt(p) for p in pts),
                                                      self._style(fill, stroke, width, opacity, extra)))

    def line(self, pts, stroke, width, opacity=None, extra=""):
        d = "M " + " L ".join(self.pt(p).replace(",", " ") for p in pts)
        self.body.append('<path d="%s"%s/>' % (d, self._style(None, stroke, width, opacity, extra)))

    def path(self, d_units, fill=None, stroke=None, width=None, opacity=None, extra=""):
        """A path given as a list of commands: ("M", p), ("L", p), ("Q", c, p), ("C", c1, c2, p), ("Z",)."""
        parts = []
        for cmd in d_units:
            parts.append(cmd[0] + " " + " ".join(self.pt(p).replace(",", " ") for p in cmd[1:]))
        self.body.append('<path d="%s"%s/>' % (" ".join(parts), self._style(fill, stroke, width, opacity, extra)))

    def rect(self, x0, y0, x1, y1, fill=None, stroke=None, width=None, opacity=None, r=0.0):
        self.body.append('<rect x="%s" y="%s" width="%s" height="%s" rx="%s" ry="%s"%s/>' % (
            fnum(self.X(min(x0, x1))), fnum(self.Y(max(y0, y1))), fnum(abs(x1 - x0) * 100), fnum(abs(y1 - y0) * 100),
            fnum(r * 100), fnum(r * 100), self._style(fill, stroke, width, opacity)))

    def ellipse(self, c, rx, ry, fill=None, stroke=None, width=None, opacity=None):
        self.body.append('<ellipse cx="%s" cy="%s" rx="%s" ry="%s"%s/>' % (
            fnum(self.X(c[0])), fnum(self.Y(c[1])), fnum(rx * 100), fnum(ry * 100), self._style(fill, stroke, width, opacity)))

    def circle(self, c, r, fill=None, stroke=None, width=None, opacity=None):
        self.ellipse(c, r, r, fill, stroke, width, opacity)

    def save(self, rel):
        path = os.path.join(SPRITES, rel)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        text = '<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">\n' % (
            self.width, self.height, self.width, self.height)
        if self.comment: text += "<!-- %s -->\n" % self.comment
        body = "\n".join(self.body)
        # only the gradients this picture uses (a tile of a larger picture gets all of them)
        defs = [d for d in self.defs if 'url(#%s)' % d.split('id="', 1)[1].split('"', 1)[0] in body]
        if defs: text += "<defs>" + "".join(defs) + "</defs>\n"
        text += body + "\n</svg>\n"
        with open(path, "w") as fh: fh.write(text)
        return path


# ---- shared pieces -------------------------------------------------------------------------------
def soft_ellipse(cv, c, rx, ry, colour, opacity, steps=4):
    """A blur-free soft shadow: stacked ellipses shrinking towards the middle."""
    for i in range(steps):
        k = 1.0 - i / (steps + 0.5)
        cv.ellipse(c, rx * k, ry * k, fill=colour, opacity=opacity / steps * 1.6)


def bevel_rect(cv, x0, y0, x1, y1, base, light, dark, edge, lip=0.04, outline=0.02):
    """A raised panel lit from the top left: lighter top and left lips, darker bottom and right."""
    cv.rect(x0, y0, x1, y1, fill=cv.lin((x0, y1), (x1, y0), [(0, tint(base, 0.06)), (1, shade(base, 0.12))]))
    cv.poly([(x0, y1), (x1, y1), (x1 - lip, y1 - lip), (x0 + lip, y1 - lip)], fill=light, opacity=0.8)
    cv.poly([(x0, y0), (x0, y1), (x0 + lip, y1 - lip), (x0 + lip, y0 + lip)], fill=light, opacity=0.55)
    cv.poly([(x0, y0), (x1, y0), (x1 - lip, y0 + lip), (x0 + lip, y0 + lip)], fill=dark, opacity=0.85)
    cv.poly([(x1, y0), (x1, y1), (x1 - lip, y1 - lip), (x1 - lip, y0 + lip)], fill=dark, opacity=0.65)
    if outline: cv.rect(x0, y0, x1, y1, stroke=edge, width=outline, opacity=0.7)


def sunk_rect(cv, x0, y0, x1, y1, base, light, dark, edge, lip=0.035):
    """A recessed panel: the shadow falls on its top and left inner edges."""
    cv.rect(x0, y0, x1, y1, fill=cv.lin((x0, y1), (x1, y0), [(0, shade(base, 0.1)), (1, tint(base, 0.04))]))
    cv.poly([(x0, y1), (x1, y1), (x1 - lip, y1 - lip), (x0 + lip, y1 - lip)], fill=dark, opacity=0.8)
    cv.poly([(x0, y0), (x0, y1), (x0 + lip, y1 - lip), (x0 + lip, y0 + lip)], fill=dark, opacity=0.6)
    cv.poly([(x0, y0), (x1, y0), (x1 - lip, y0 + lip), (x0 + lip, y0 + lip)], fill=light, opacity=0.5)
    cv.poly([(x1, y0), (x1, y1), (x1 - lip, y1 - lip), (x1 - lip, y0 + lip)], fill=light, opacity=0.35)
    cv.rect(x0, y0, x1, y1, stroke=edge, width=0.015, opacity=0.6)


class TiledCanvas:
    """A large picture cut into tiles, each its own SVG, drawn with the Canvas calls. Every shape goes
    to each tile it may touch. Neighbouring tiles overlap by `overlap` units; as every tile paints the
    whole stack of shapes over its own rectangle, the overlaps match and no seam shows between tiles.

    The rasteriser's cost grows with shapes times picture area, so tiles make a big picture with
    many small shapes much cheaper to rasterise."""

    def __init__(self, xs, ys, comment="", overlap=0.02):
        self.tiles = []   # (column, row, Canvas)
        for j, (y0, y1) in enumerate(zip(ys, ys[1:])):
            for i, (x0, x1) in enumerate(zip(xs, xs[1:])):
                ex0 = x0 - (overlap if i > 0 else 0); ex1 = x1 + (overlap if i < len(xs) - 2 else 0)
                ey0 = y0 - (overlap if j > 0 else 0); ey1 = y1 + (overlap if j < len(ys) - 2 else 0)
                self.tiles.append((i, j, Canvas(ex0, ey0, ex1, ey1, comment)))
        self.x0, self.y0, self.x1, self.y1 = xs[0], ys[0], xs[-1], ys[-1]

    def lin(self, p0, p1, st):
        refs = [cv.lin(p0, p1, st) for _, _, cv in self.tiles]
        return refs[0]

    def rad(self, c, r, st, focus=None):
        refs = [cv.rad(c, r, st, focus) for _, _, cv in self.tiles]
        return refs[0]

    def _send(self, box, method, *args, **kw):
        for _, _, cv in self.tiles:
            if box[0] <= cv.x1 and box[2] >= cv.x0 and box[1] <= cv.y1 and box[3] >= cv.y0:
                getattr(cv, method)(*args, **kw)

    @staticmethod
    def _box(pts, pad=0.0):
        xs = [p[0] for p in pts]; ys = [p[1] for p in pts]
        return (min(xs) - pad, min(ys) - pad, max(xs) + pad, max(ys) + pad)

    def poly(self, pts, fill=None, stroke=None, width=None, opacity=None, extra=""):
        if len(pts) < 3: return
        self._send(self._box(pts, (width or 0.02) if stroke else 0.0), "poly", pts, fill, stroke, width, opacity, extra)

    def line(self, pts, stroke, width, opacity=None, extra=""):
        self._send(self._box(pts, width), "line", pts, stroke, width, opacity, extra)

    def path(self, d_units, fill=None, stroke=None, width=None, opacity=None, extra=""):
        pts = [p for cmd in d_units for p in cmd[1:]]
        self._send(self._box(pts, (width or 0.02) if stroke else 0.0), "path", d_units, fill, stroke, width, opacity, extra)

    def rect(self, x0, y0, x1, y1, fill=None, stroke=None, width=None, opacity=None, r=0.0):
        self._send(self._box([(x0, y0), (x1, y1)], (width or 0.02) if stroke else 0.0), "rect", x0, y0, x1, y1, fill, stroke, width, opacity, r)

    def ellipse(self, c, rx, ry, fill=None, stroke=None, width=None, opacity=None):
        pad = (width or 0.02) if stroke else 0.0
        self._send((c[0] - rx - pad, c[1] - ry - pad, c[0] + rx + pad, c[1] + ry + pad), "ellipse", c, rx, ry, fill, stroke, width, opacity)

    def circle(self, c, r, fill=None, stroke=None, width=None, opacity=None):
        self.ellipse(c, r, r, fill, stroke, width, opacity)

    def save(self, rel_of):
        """Saves every tile at rel_of(column, row) and returns [(column, row, rel, canvas)]."""
        out = []
        for i, j, cv in self.tiles:
            rel = rel_of(i, j)
            cv.save(rel)
            out.append((i, j, rel, cv))
        return out
