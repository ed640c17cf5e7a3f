# The palette of the interface art and its soft shadows, over the shared art kit (tools/artkit).
import math, os, sys  # noqa: F401  (math for the generators that import this module whole)

OUT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
sys.path.insert(0, os.path.join(OUT, "..", "..", "..", "tools", "artkit"))
from artkit.markup import stops, linear as lin, radial as rad, rrect, circle, ellipse, path, poly, g, document, data_attrs, write  # noqa: E402,F401
from artkit.num import fnum as f  # noqa: E402,F401
from artkit.shapes import star_pts  # noqa: E402,F401

from artkit.interface import *  # noqa: E402,F401,F403

def svg(name, w, h, defs, body, border=None, pivot=None, comment=None):
    return write(os.path.join(OUT, name), document(w, h, body, defs, comment, data_attrs(border, pivot)))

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
