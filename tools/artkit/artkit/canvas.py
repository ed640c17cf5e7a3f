"""Drawings in room units (100 px = 1 unit, y up): a canvas over a rectangle of the room, a large
picture cut into tiles, and the raised and sunk panels and soft shadows drawn on them."""
import os

from . import markup
from .colour import tint, shade
from .num import fnum


class Canvas:
    """An SVG document over a rectangle of room units (x0, y0)-(x1, y1), y up."""

    def __init__(self, x0, y0, x1, y1, comment="", root=None):
        self.x0, self.y0, self.x1, self.y1 = x0, y0, x1, y1
        self.root = root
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

    def lin(self, p0, p1, st):
        """A linear gradient from p0 to p1 (room units); returns the fill reference."""
        gid = self._id("l")
        self.defs.append(markup.linear(gid, self.X(p0[0]), self.Y(p0[1]), self.X(p1[0]), self.Y(p1[1]), st))
        return "url(#%s)" % gid

    def rad(self, c, r, st, focus=None):
        gid = self._id("r")
        fx, fy = (self.X(focus[0]), self.Y(focus[1])) if focus else (None, None)
        self.defs.append(markup.radial(gid, self.X(c[0]), self.Y(c[1]), r * 100.0, st, fx, fy))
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

    def markup(self):
        body = "\n".join(self.body)
        # only the gradients this picture uses (a tile of a larger picture gets all of them)
        defs = [d for d in self.defs if 'url(#%s)' % d.split('id="', 1)[1].split('"', 1)[0] in body]
        return markup.document(self.width, self.height, body, defs, self.comment)

    def save(self, path):
        """Writes the picture to `path`; a relative path is taken from the canvas's `root`."""
        return markup.write(os.path.join(self.root, path) if self.root else path, self.markup())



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

    def __init__(self, xs, ys, comment="", overlap=0.02, root=None):
        self.tiles = []   # (column, row, Canvas)
        for j, (y0, y1) in enumerate(zip(ys, ys[1:])):
            for i, (x0, x1) in enumerate(zip(xs, xs[1:])):
                ex0 = x0 - (overlap if i > 0 else 0); ex1 = x1 + (overlap if i < len(xs) - 2 else 0)
                ey0 = y0 - (overlap if j > 0 else 0); ey1 = y1 + (overlap if j < len(ys) - 2 else 0)
                self.tiles.append((i, j, Canvas(ex0, ey0, ex1, ey1, comment, root)))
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
