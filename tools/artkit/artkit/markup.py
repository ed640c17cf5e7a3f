"""SVG markup as strings: gradient definitions, basic shapes, groups and whole documents.

Only what the game's rasteriser draws is offered: paths and basic shapes, linear and radial
gradients in user-space or percent units, strokes, transforms and opacity."""
from .files import write  # noqa: F401  (documents are written with it)
from .num import fnum


def stops(st):
    """Gradient stops from (offset 0..1, colour[, opacity]) tuples."""
    out = []
    for s in st:
        op = ' stop-opacity="%s"' % fnum(s[2]) if len(s) > 2 and s[2] is not None else ""
        out.append('<stop offset="%s%%" stop-color="%s"%s/>' % (fnum(s[0] * 100.0), s[1], op))
    return "".join(out)


def even_stops(colours, opacities=None):
    """Colours spread evenly from 0 to 100 %, each with its opacity when given."""
    k = max(1, len(colours) - 1)
    return [(i / k, c, None if opacities is None else float(opacities[i])) for i, c in enumerate(colours)]


def _coord(v, units):
    return fnum(v) + "%" if units == "percent" else fnum(v)


def _units(units):
    if units == "user":
        return ' gradientUnits="userSpaceOnUse"'
    if units == "percent":
        # the bounding box, with every coordinate written as a percentage (unitless ones are not drawn)
        return ""
    raise ValueError("gradient units must be 'user' or 'percent', not %r" % (units,))


def linear(gid, x1, y1, x2, y2, st, units="user"):
    """A linear gradient from (x1, y1) to (x2, y2); in "percent" units the numbers are percentages
    of the shape's box."""
    c = lambda v: _coord(v, units)
    return ('<linearGradient id="%s"%s x1="%s" y1="%s" x2="%s" y2="%s">%s</linearGradient>'
            % (gid, _units(units), c(x1), c(y1), c(x2), c(y2), stops(st)))


def radial(gid, cx, cy, r, st, fx=None, fy=None, units="user"):
    c = lambda v: _coord(v, units)
    fxy = ' fx="%s" fy="%s"' % (c(fx), c(fy)) if fx is not None else ""
    return ('<radialGradient id="%s"%s cx="%s" cy="%s" r="%s"%s>%s</radialGradient>'
            % (gid, _units(units), c(cx), c(cy), c(r), fxy, stops(st)))


def stroke_attrs(colour, width, extra=""):
    """A round-capped open stroke."""
    return 'fill="none" stroke="%s" stroke-width="%s" stroke-linecap="round" stroke-linejoin="round" %s' % (
        colour, fnum(width), extra)


def rrect(x, y, w, h, r, extra=""):
    return '<rect x="%s" y="%s" width="%s" height="%s" rx="%s" ry="%s" %s/>' % (fnum(x), fnum(y), fnum(w), fnum(h), fnum(r), fnum(r), extra)


def circle(cx, cy, r, extra=""):
    return '<circle cx="%s" cy="%s" r="%s" %s/>' % (fnum(cx), fnum(cy), fnum(r), extra)


def ellipse(cx, cy, rx, ry, extra=""):
    return '<ellipse cx="%s" cy="%s" rx="%s" ry="%s" %s/>' % (fnum(cx), fnum(cy), fnum(rx), fnum(ry), extra)


def path(d, extra=""):
    return '<path d="%s" %s/>' % (d, extra)


def poly(points, extra=""):
    return '<polygon points="%s" %s/>' % (" ".join("%s,%s" % (fnum(x), fnum(y)) for x, y in points), extra)


def g(body, extra=""):
    return '<g %s>%s</g>' % (extra, body)


def document(w, h, body, defs=(), comment=None, attrs="", view=None, always_defs=False):
    """The text of a whole SVG file: size, view box (x, y, w, h; the canvas by default), optional
    comment, the definitions and the body."""
    vx, vy, vw, vh = view if view else (0, 0, w, h)
    text = '<svg xmlns="http://www.w3.org/2000/svg" width="%s" height="%s" viewBox="%s %s %s %s"%s>\n' % (
        fnum(w), fnum(h), fnum(vx), fnum(vy), fnum(vw), fnum(vh), attrs)
    if comment:
        text += "<!-- %s -->\n" % comment
    if defs or always_defs:
        text += "<defs>" + "".join(defs) + "</defs>\n"
    return text + body + "\n</svg>\n"


def data_attrs(border=None, pivot=None):
    """The game's own sprite hints: nine-slice border (l t r b) and pivot (x y) in pixels."""
    a = ""
    if border:
        a += ' data-border="%s"' % " ".join(fnum(b) for b in border)
    if pivot:
        a += ' data-pivot="%s"' % " ".join(fnum(p) for p in pivot)
    return a
