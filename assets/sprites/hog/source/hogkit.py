# Drawing kit of the hidden-object art: one document per sprite, gradients with their own ids,
# a dark outline on every shape, a soft offset shadow under the silhouette, highlight strokes.
# Only what the game's rasteriser draws is written: paths, basic shapes, user-space gradients,
# strokes, transforms and opacity.
import json, math, os

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))


def f(x):
    if isinstance(x, float):
        s = ("%.2f" % x).rstrip("0").rstrip(".")
        return "0" if s in ("-0", "") else s
    return str(x)


def _rgb(c):
    c = c.lstrip("#")
    return tuple(int(c[i:i + 2], 16) for i in (0, 2, 4))


def _hex(rgb):
    return "#%02x%02x%02x" % tuple(max(0, min(255, int(round(v)))) for v in rgb)


def mix(a, b, t):
    ra, rb = _rgb(a), _rgb(b)
    return _hex([ra[i] + (rb[i] - ra[i]) * t for i in range(3)])


def light(c, t=0.35):
    return mix(c, "#ffffff", t)


def dark(c, t=0.35):
    return mix(c, "#000000", t)


def pts(points):
    return " ".join("%s,%s" % (f(float(x)), f(float(y))) for x, y in points)


def arc_pts(cx, cy, rx, ry, a0, a1, n=24):
    out = []
    for i in range(n + 1):
        a = math.radians(a0 + (a1 - a0) * i / n)
        out.append((cx + rx * math.cos(a), cy + ry * math.sin(a)))
    return out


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


class Doc:
    """One SVG document. Coordinates are design pixels (100 px = 1 world unit)."""

    def __init__(self, w, h, comment, outline="#2e2216", shadow="#1a120a", pivot=None, fit=None):
        # `fit` widens the canvas (centred, through the view box) to at least (w, h) so that a slim
        # object still offers a fingertip's room to tap.
        self.w, self.h = w, h
        self.fit = fit
        self.comment = comment
        self.outline = outline
        self.shadow = shadow
        self.pivot = pivot
        self.defs = []
        self.body = []
        self.sil = []
        self.n = 0

    # gradients -------------------------------------------------------------------------------
    @staticmethod
    def _stops(colours, opacities):
        """The stops of a gradient: colours spread evenly from 0 to 100 %, each with its opacity."""
        k = len(colours)
        stops = ""
        for i, c in enumerate(colours):
            op = ""
            if opacities is not None:
                op = ' stop-opacity="%s"' % f(float(opacities[i]))
            stops += '<stop offset="%s%%" stop-color="%s"%s/>' % (f(100.0 * i / max(1, k - 1)), c, op)
        return stops

    def lg(self, colours, x1, y1, x2, y2, opacities=None):
        self.n += 1
        gid = "g%d" % self.n
        stops = self._stops(colours, opacities)
        self.defs.append('<linearGradient id="%s" gradientUnits="userSpaceOnUse" x1="%s" y1="%s" x2="%s" y2="%s">%s</linearGradient>'
                         % (gid, f(float(x1)), f(float(y1)), f(float(x2)), f(float(y2)), stops))
        return "url(#%s)" % gid

    def rg(self, colours, cx, cy, r, opacities=None):
        self.n += 1
        gid = "g%d" % self.n
        stops = self._stops(colours, opacities)
        self.defs.append('<radialGradient id="%s" gradientUnits="userSpaceOnUse" cx="%s" cy="%s" r="%s">%s</radialGradient>'
                         % (gid, f(float(cx)), f(float(cy)), f(float(r)), stops))
        return "url(#%s)" % gid

    def shade(self, base, box, hl=0.45, sh=0.4):
        """Light from the top left over a box (x0, y0, x1, y1): highlight, base, shade."""
        x0, y0, x1, y1 = box
        return self.lg([light(base, hl), base, dark(base, sh)], x0, y0, x0 + (x1 - x0) * 0.55, y1)

    def vshade(self, base, y0, y1, hl=0.4, sh=0.4):
        return self.lg([light(base, hl), base, dark(base, sh)], 0, y0, 0, y1)

    def hshade(self, base, x0, x1, hl=0.4, sh=0.4):
        return self.lg([light(base, hl), base, dark(base, sh)], x0, 0, x1, 0)

    # shapes ----------------------------------------------------------------------------------
    def _emit(self, tag, geo, fill, stroke, sw, sil, extra, transform, opacity):
        a = geo
        a += ' fill="%s"' % (fill if fill else "none")
        if stroke is None:
            stroke = self.outline
        if stroke and sw:
            a += ' stroke="%s" stroke-width="%s" stroke-linejoin="round" stroke-linecap="round"' % (stroke, f(float(sw)))
            if stroke == self.outline:
                a += ' stroke-opacity="0.8"'
        if transform:
            a += ' transform="%s"' % transform
        if opacity is not None:
            a += ' opacity="%s"' % f(float(opacity))
        if extra:
            a += " " + extra
        self.body.append("<%s %s/>" % (tag, a))
        if sil:
            s = geo
            s += ' fill="%s"' % (self.shadow if fill else "none")
            if not fill or (stroke and sw):
                s += ' stroke="%s" stroke-width="%s" stroke-linejoin="round" stroke-linecap="round"' % (self.shadow, f(float(sw or 0)))
            if transform:
                s += ' transform="%s"' % transform
            self.sil.append("<%s %s/>" % (tag, s))

    def path(self, d, fill=None, stroke=None, sw=3, sil=False, extra="", transform=None, opacity=None):
        self._emit("path", 'd="%s"' % d, fill, stroke, sw, sil, extra, transform, opacity)

    def poly(self, points, fill=None, stroke=None, sw=3, sil=False, extra="", transform=None, opacity=None):
        self._emit("polygon", 'points="%s"' % pts(points), fill, stroke, sw, sil, extra, transform, opacity)

    def line(self, points, stroke, sw=3, sil=False, transform=None, opacity=None):
        self._emit("polyline", 'points="%s"' % pts(points), None, stroke, sw, sil, "", transform, opacity)

    def rect(self, x, y, w, h, fill=None, rx=0, stroke=None, sw=3, sil=False, transform=None, opacity=None):
        self._emit("rect", 'x="%s" y="%s" width="%s" height="%s" rx="%s" ry="%s"' % (f(float(x)), f(float(y)), f(float(w)), f(float(h)), f(float(rx)), f(float(rx))),
                   fill, stroke, sw, sil, "", transform, opacity)

    def circle(self, cx, cy, r, fill=None, stroke=None, sw=3, sil=False, transform=None, opacity=None):
        self._emit("circle", 'cx="%s" cy="%s" r="%s"' % (f(float(cx)), f(float(cy)), f(float(r))), fill, stroke, sw, sil, "", transform, opacity)

    def ellipse(self, cx, cy, rx, ry, fill=None, stroke=None, sw=3, sil=False, transform=None, opacity=None):
        self._emit("ellipse", 'cx="%s" cy="%s" rx="%s" ry="%s"' % (f(float(cx)), f(float(cy)), f(float(rx)), f(float(ry))),
                   fill, stroke, sw, sil, "", transform, opacity)

    def shine(self, d, width=4, opacity=0.55):
        """A highlight stroke on something shiny."""
        self.body.append('<path d="%s" fill="none" stroke="#ffffff" stroke-opacity="%s" stroke-width="%s" stroke-linecap="round"/>'
                         % (d, f(float(opacity)), f(float(width))))

    def flat(self, tag_markup):
        self.body.append(tag_markup)

    def contact(self, cx, cy, rx, ry, opacity=0.3):
        """A soft contact shadow: stacked translucent ellipses, no blur."""
        for i in range(3):
            k = 1.0 - i * 0.22
            self.body.append('<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="%s" opacity="%s"/>'
                             % (f(float(cx)), f(float(cy)), f(rx * k * 1.0), f(ry * k * 1.0), self.shadow, f(opacity / 2.2)))

    # output ----------------------------------------------------------------------------------
    def markup(self, shadow_offset=(4, 5), shadow_opacity=0.28):
        attrs = ""
        if self.pivot:
            attrs = ' data-pivot="%s %s"' % (f(float(self.pivot[0])), f(float(self.pivot[1])))
        W, H, vx, vy = self.w, self.h, 0, 0
        if self.fit:
            if self.fit[0] > W:
                vx = -(self.fit[0] - W) / 2.0
                W = self.fit[0]
            if self.fit[1] > H:
                vy = -(self.fit[1] - H) / 2.0
                H = self.fit[1]
        t = '<svg xmlns="http://www.w3.org/2000/svg" width="%s" height="%s" viewBox="%s %s %s %s"%s>\n' % (f(W), f(H), f(vx), f(vy), f(W), f(H), attrs)
        t += "<!-- %s -->\n" % self.comment
        if self.defs:
            t += "<defs>" + "".join(self.defs) + "</defs>\n"
        if self.sil:
            t += '<g transform="translate(%s %s)" opacity="%s">%s</g>\n' % (f(shadow_offset[0]), f(shadow_offset[1]), f(shadow_opacity), "".join(self.sil))
        t += "\n".join(self.body) + "\n</svg>\n"
        return t

    def save(self, rel):
        path = os.path.join(ROOT, rel)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w") as fh:
            fh.write(self.markup())


def write_layout(location, folder, objects, decoys):
    """objects: (key, file, x, y, rotation, scale, order, difficulty); decoys: (file, x, y, rotation, scale, order)."""
    data = {
        "location": location,
        "background": "sprites/hog/%s/background.svg" % folder,
        "objects": [{"key": k, "sprite": "sprites/hog/%s/%s.svg" % (folder, s), "position": [x, y], "rotation": r,
                     "scale": sc, "order": o, "difficulty": d} for (k, s, x, y, r, sc, o, d) in objects],
        "decoys": [{"sprite": "sprites/hog/%s/%s.svg" % (folder, s), "position": [x, y], "rotation": r, "scale": sc, "order": o}
                   for (s, x, y, r, sc, o) in decoys],
    }
    text = json.dumps(data, indent=1)
    with open(os.path.join(ROOT, folder, "layout.json"), "w") as fh:
        fh.write(text + "\n")
