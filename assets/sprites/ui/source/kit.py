# Shared helpers and palette of the interface art generator.
import math, os

OUT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))

NIGHT = "#0b1a20"; TEAL_D = "#0f2a31"; TEAL = "#16404a"; TEAL_M = "#1f5660"; TEAL_L = "#2f7a80"; TEAL_HL = "#6cc0bb"
GOLD_HL = "#fbf0c8"; GOLD_L = "#f2d98c"; GOLD = "#d9b45a"; BRASS = "#b08a3e"; BRONZE = "#7a5a24"; BRONZE_D = "#4a3414"
UMBER = "#241808"; CREAM = "#f3e6c4"; PARCH = "#ead9b2"; PARCH_L = "#f6ecd2"; PARCH_D = "#c9b083"; INK = "#2e2216"
RUBY = "#a8322d"; RUBY_D = "#5a1316"; RUBY_L = "#d85a4c"; BURG = "#7b1e2b"; BURG_D = "#3e0d15"; BURG_L = "#a8384a"
JADE = "#3f9a6a"; JADE_D = "#1d5236"; JADE_L = "#8fdcab"
SHADOW = "#03090b"

def f(x):
    if isinstance(x, float):
        s = ("%.2f" % x).rstrip("0").rstrip(".")
        return "0" if s in ("-0", "") else s
    return str(x)

def stops(st):
    out = []
    for s in st:
        off, col = s[0], s[1]
        op = s[2] if len(s) > 2 else None
        a = ' stop-opacity="%s"' % f(op) if op is not None else ""
        out.append('<stop offset="%s%%" stop-color="%s"%s/>' % (f(off * 100.0), col, a))
    return "".join(out)

def lin(id, x1, y1, x2, y2, st):
    return ('<linearGradient id="%s" gradientUnits="userSpaceOnUse" x1="%s" y1="%s" x2="%s" y2="%s">%s</linearGradient>'
            % (id, f(x1), f(y1), f(x2), f(y2), stops(st)))

def rad(id, cx, cy, r, st, fx=None, fy=None):
    fxy = ""
    if fx is not None: fxy = ' fx="%s" fy="%s"' % (f(fx), f(fy))
    return ('<radialGradient id="%s" gradientUnits="userSpaceOnUse" cx="%s" cy="%s" r="%s"%s>%s</radialGradient>'
            % (id, f(cx), f(cy), f(r), fxy, stops(st)))

def svg(name, w, h, defs, body, border=None, pivot=None, comment=None):
    attrs = ''
    if border: attrs += ' data-border="%s"' % " ".join(f(b) for b in border)
    if pivot: attrs += ' data-pivot="%s"' % " ".join(f(p) for p in pivot)
    text = '<svg xmlns="http://www.w3.org/2000/svg" width="%s" height="%s" viewBox="0 0 %s %s"%s>\n' % (f(w), f(h), f(w), f(h), attrs)
    if comment: text += '<!-- %s -->\n' % comment
    if defs: text += "<defs>" + "".join(defs) + "</defs>\n"
    text += body + "\n</svg>\n"
    path = os.path.join(OUT, name)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as fh: fh.write(text)
    return path

def rrect(x, y, w, h, r, extra=""):
    return '<rect x="%s" y="%s" width="%s" height="%s" rx="%s" ry="%s" %s/>' % (f(x), f(y), f(w), f(h), f(r), f(r), extra)

def circle(cx, cy, r, extra=""):
    return '<circle cx="%s" cy="%s" r="%s" %s/>' % (f(cx), f(cy), f(r), extra)

def ellipse(cx, cy, rx, ry, extra=""):
    return '<ellipse cx="%s" cy="%s" rx="%s" ry="%s" %s/>' % (f(cx), f(cy), f(rx), f(ry), extra)

def path(d, extra=""):
    return '<path d="%s" %s/>' % (d, extra)

def poly(pts, extra=""):
    return '<polygon points="%s" %s/>' % (" ".join("%s,%s" % (f(x), f(y)) for x, y in pts), extra)

def star_pts(cx, cy, ro, ri, n=5, rot=-90):
    pts = []
    for i in range(2 * n):
        a = math.radians(rot + i * 180.0 / n)
        r = ro if i % 2 == 0 else ri
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts

def g(body, extra=""):
    return '<g %s>%s</g>' % (extra, body)

def soft_shadow_rrect(x, y, w, h, r, steps=4, spread=3.0, op=0.10, dy=6):
    # a blur-free soft shadow: stacked translucent rounded rects
    out = []
    for i in range(steps, 0, -1):
        s = i * spread
        out.append(rrect(x - s, y - s + dy, w + 2 * s, h + 2 * s, r + s, 'fill="%s" opacity="%s"' % (SHADOW, f(op))))
    return "".join(out)

def soft_shadow_circle(cx, cy, r, steps=4, spread=2.5, op=0.12, dy=5):
    out = []
    for i in range(steps, 0, -1):
        out.append(circle(cx, cy + dy, r + i * spread, 'fill="%s" opacity="%s"' % (SHADOW, f(op))))
    return "".join(out)
