"""A drawing in design pixels (100 px = 1 world unit, y down) in the house style: gradients with
their own ids, a dark outline on every shape, an optional offset silhouette shadow, contact shadows
and highlight strokes."""
from . import markup
from .colour import tint, shade as darken
from .num import fnum, pts


def _placement(transform, opacity):
    """The transform and opacity attributes of a shape or group, when given."""
    a = ' transform="%s"' % transform if transform else ""
    if opacity is not None:
        a += ' opacity="%s"' % fnum(float(opacity))
    return a


class Doc:
    """One SVG document.

    `outline` and `outline_opacity`: the stroke every shape gets unless it names its own.
    `shadow`: the colour of silhouettes and contact shadows. `fit` widens the canvas (centred,
    through the view box) to at least (w, h), so that a slim object still offers a fingertip's
    room to tap. `pivot` is written as the sprite's pivot in pixels."""

    def __init__(self, w, h, comment, outline="#2e2216", shadow="#1a120a", pivot=None, fit=None, outline_opacity=0.7,
                 id_prefix="g"):
        self.w, self.h = w, h
        self.fit = fit
        self.comment = comment
        self.outline = outline
        self.outline_opacity = outline_opacity
        self.shadow = shadow
        self.pivot = pivot
        self.defs = []
        self.body = []
        self.sil = []
        self.n = 0
        self.id_prefix = id_prefix

    # gradients -------------------------------------------------------------------------------
    def _gid(self):
        self.n += 1
        return "%s%d" % (self.id_prefix, self.n)

    def lg(self, colours, x1, y1, x2, y2, opacities=None):
        """A user-space linear gradient with evenly spread colours; returns the fill reference."""
        gid = self._gid()
        self.defs.append(markup.linear(gid, float(x1), float(y1), float(x2), float(y2), markup.even_stops(colours, opacities)))
        return "url(#%s)" % gid

    def rg(self, colours, cx, cy, r, opacities=None, focus=None):
        gid = self._gid()
        fx, fy = (float(focus[0]), float(focus[1])) if focus else (None, None)
        self.defs.append(markup.radial(gid, float(cx), float(cy), float(r), markup.even_stops(colours, opacities), fx, fy))
        return "url(#%s)" % gid

    def gradient(self, kind, coords, st, units="user"):
        """Any gradient from explicit stops: kind "linear" (x1, y1, x2, y2) or "radial" (cx, cy, r)."""
        gid = self._gid()
        if kind == "linear":
            self.defs.append(markup.linear(gid, *coords, st, units=units))
        else:
            self.defs.append(markup.radial(gid, *coords, st, units=units))
        return "url(#%s)" % gid

    def shade(self, base, box, hl=0.45, sh=0.4):
        """Light from the top left over a box (x0, y0, x1, y1): highlight, base, shade."""
        x0, y0, x1, y1 = box
        return self.lg([tint(base, hl), base, darken(base, sh)], x0, y0, x0 + (x1 - x0) * 0.55, y1)

    def vshade(self, base, y0, y1, hl=0.4, sh=0.4):
        return self.lg([tint(base, hl), base, darken(base, sh)], 0, y0, 0, y1)

    def hshade(self, base, x0, x1, hl=0.4, sh=0.4):
        return self.lg([tint(base, hl), base, darken(base, sh)], x0, 0, x1, 0)

    # shapes ----------------------------------------------------------------------------------
    def _emit(self, tag, geo, fill, stroke, sw, sil, extra, transform, opacity):
        a = geo
        a += ' fill="%s"' % (fill if fill else "none")
        if stroke is None:
            stroke = self.outline
        if stroke and sw:
            a += ' stroke="%s" stroke-width="%s" stroke-linejoin="round" stroke-linecap="round"' % (stroke, fnum(float(sw)))
            if stroke == self.outline:
                a += ' stroke-opacity="%s"' % fnum(float(self.outline_opacity))
        a += _placement(transform, opacity)
        if extra:
            a += " " + extra
        self.body.append("<%s %s/>" % (tag, a))
        if sil:
            s = geo
            s += ' fill="%s"' % (self.shadow if fill else "none")
            if not fill or (stroke and sw):
                s += ' stroke="%s" stroke-width="%s" stroke-linejoin="round" stroke-linecap="round"' % (self.shadow, fnum(float(sw or 0)))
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
        self._emit("rect", 'x="%s" y="%s" width="%s" height="%s" rx="%s" ry="%s"' % (
            fnum(float(x)), fnum(float(y)), fnum(float(w)), fnum(float(h)), fnum(float(rx)), fnum(float(rx))),
            fill, stroke, sw, sil, "", transform, opacity)

    def circle(self, cx, cy, r, fill=None, stroke=None, sw=3, sil=False, transform=None, opacity=None):
        self._emit("circle", 'cx="%s" cy="%s" r="%s"' % (fnum(float(cx)), fnum(float(cy)), fnum(float(r))),
                   fill, stroke, sw, sil, "", transform, opacity)

    def ellipse(self, cx, cy, rx, ry, fill=None, stroke=None, sw=3, sil=False, transform=None, opacity=None):
        self._emit("ellipse", 'cx="%s" cy="%s" rx="%s" ry="%s"' % (fnum(float(cx)), fnum(float(cy)), fnum(float(rx)), fnum(float(ry))),
                   fill, stroke, sw, sil, "", transform, opacity)

    def shine(self, d, width=4, opacity=0.55):
        """The highlight stroke of something shiny."""
        self.body.append('<path d="%s" fill="none" stroke="#ffffff" stroke-opacity="%s" stroke-width="%s" stroke-linecap="round"/>'
                         % (d, fnum(float(opacity)), fnum(float(width))))

    def flat(self, tag_markup):
        self.body.append(tag_markup)

    def contact(self, cx, cy, rx, ry, opacity=0.3):
        """A soft contact shadow: three stacked translucent ellipses, no blur."""
        for i in range(3):
            k = 1.0 - i * 0.22
            self.body.append('<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="%s" opacity="%s"/>'
                             % (fnum(float(cx)), fnum(float(cy)), fnum(rx * k * 1.0), fnum(ry * k * 1.0), self.shadow, fnum(opacity / 2.2)))

    def open_group(self, transform=None, opacity=None):
        """Shapes drawn until close_group() move and fade together."""
        self.body.append("<g%s>" % _placement(transform, opacity))

    def close_group(self):
        self.body.append("</g>")

    # output ----------------------------------------------------------------------------------
    def markup(self, shadow_offset=(4, 5), shadow_opacity=0.28):
        attrs = ""
        if self.pivot:
            attrs = ' data-pivot="%s %s"' % (fnum(float(self.pivot[0])), fnum(float(self.pivot[1])))
        W, H, vx, vy = self.w, self.h, 0, 0
        if self.fit:
            if self.fit[0] > W:
                vx = -(self.fit[0] - W) / 2.0
                W = self.fit[0]
            if self.fit[1] > H:
                vy = -(self.fit[1] - H) / 2.0
                H = self.fit[1]
        body = ""
        if self.sil:
            body += '<g transform="translate(%s %s)" opacity="%s">%s</g>\n' % (
                fnum(shadow_offset[0]), fnum(shadow_offset[1]), fnum(shadow_opacity), "".join(self.sil))
        body += "\n".join(self.body)
        return markup.document(W, H, body, self.defs, self.comment, attrs, view=(vx, vy, W, H))

    def save(self, path):
        """Writes the document to `path` (made absolute by the caller); returns the path."""
        return markup.write(path, self.markup())
