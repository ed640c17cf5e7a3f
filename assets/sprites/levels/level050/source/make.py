#!/usr/bin/env python3
"""Room 50's sprites: the balls (each colour with its own raised symbol: blue a drop, green a
triangle, red a star), the hex cells they sit in, the board's plate, the hex cabinet that opens the
board and the round window on the wall that shows the board solved (the same symbols, a dark hole
where a cell stays empty). Run from anywhere; writes the SVGs one folder up."""
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "..", "..", "tools", "artkit"))
from artkit import props  # noqa: E402
from artkit.glyphs import SYMBOLS  # noqa: E402
from artkit.palettes import theme  # noqa: E402

OUT = os.path.dirname(HERE)
THEME = "steampunk"
TH = theme(THEME)
BALLS = {"blue": ("#2f6fb5", "drop"), "green": ("#3f9a4a", "triangle"), "red": ("#c0392b", "star")}
ROOT3 = math.sqrt(3)


def hexagon(cx, cy, r):
    return [(cx + r * math.cos(math.radians(60 * k)), cy + r * math.sin(math.radians(60 * k))) for k in range(6)]


def axial(q, r, radius):
    """Screen position (y down) of a flat-topped hex cell, (0, 0) at the origin, r counted upwards."""
    return 1.5 * radius * q, -ROOT3 * radius * (r + 0.5 * q)


def draw_ball(d, cx, cy, rad, colour, symbol):
    d.circle(cx, cy, rad, fill=d.rg([TH.tint(colour, 0.55), colour, TH.shade(colour, 0.45)], cx - rad * 0.35, cy - rad * 0.4, rad * 1.3), sw=3)
    d.path(SYMBOLS[symbol], fill=TH.tint(TH.light, 0.6), stroke=TH.shade(colour, 0.5), sw=2,
           transform="translate(%s %s) scale(%s)" % (round(cx, 2), round(cy, 2), round(rad / 62, 3)), extra=props.EVENODD)


for name, (colour, symbol) in BALLS.items():
    d = props.new_doc(THEME, 110, 110, "A %s ball with a raised %s" % (name, symbol))
    d.contact(55, 100, 36, 6)
    draw_ball(d, 55, 52, 46, colour, symbol)
    d.shine("M 26 36 C 30 26 38 20 48 18", 4, 0.6)
    d.save(os.path.join(OUT, "ball_%s.svg" % name))

d = props.new_doc(THEME, 170, 150, "A hex cell of the ball board: a dark iron recess with a brass rim")
d.poly(hexagon(85, 75, 78), fill=d.shade(TH.metal, (7, 0, 163, 150), 0.45, 0.45), sw=3)
d.poly(hexagon(85, 75, 64), fill=TH.shade(TH.stone, 0.5), sw=2)
d.save(os.path.join(OUT, "cell.svg"))

w, h = 760, 800
d = props.new_doc(THEME, w, h, "The ball board's plate")
d.poly(hexagon(w / 2, h / 2, 372), fill=d.shade(TH.accent2, (8, 0, w - 8, h), 0.4, 0.45), sw=5)
d.poly(hexagon(w / 2, h / 2, 340), fill=TH.shade(TH.wood, 0.25), sw=3)
d.save(os.path.join(OUT, "plate.svg"))

# The window: the board solved. SOLVED maps axial (q, r) to a colour name or None.
SOLVED = {}
for q in range(-2, 3):
    for r in range(-2, 3):
        if abs(q + r) <= 2:
            SOLVED[(q, r)] = None
CORNER_RED = [(0, 2), (-2, 0), (2, -2)]
CORNER_EMPTY = [(-2, 2), (0, -2), (2, 0)]
INNER_BLUE = [(0, 1), (-1, 0), (1, -1)]
INNER_GREEN = [(-1, 1), (0, -1), (1, 0)]
for p in SOLVED:
    ring = max(abs(p[0]), abs(p[1]), abs(p[0] + p[1]))
    if ring == 0 or p in CORNER_RED:
        SOLVED[p] = "red"
    elif p in INNER_BLUE:
        SOLVED[p] = "blue"
    elif p in INNER_GREEN:
        SOLVED[p] = "green"
    elif p in CORNER_EMPTY:
        SOLVED[p] = None
    else:  # the middles of the outer edges alternate, going round
        angle = math.atan2(*reversed(axial(p[0], p[1], 1)))
        SOLVED[p] = "blue" if int(round((math.degrees(angle) + 360) / 60)) % 2 == 0 else "green"

w = h = 340
d = props.new_doc(THEME, w, h, "The round window on the wall: the ball board solved, a dark hole where a cell stays empty")
d.circle(w / 2, h / 2, 162, fill=d.shade(TH.metal, (8, 8, w - 8, h - 8), 0.5, 0.45), sw=4)
d.circle(w / 2, h / 2, 140, fill=TH.tint(TH.light, 0.2), sw=3)
for (q, r), colour in SOLVED.items():
    x, y = axial(q, r, 30)
    x += w / 2
    y += h / 2
    d.poly(hexagon(x, y, 28), fill=TH.shade(TH.stone, 0.2), sw=1.5)
    if colour:
        draw_ball(d, x, y, 20, *BALLS[colour])
    else:
        d.circle(x, y, 12, fill=TH.darkest, sw=1.5)
d.save(os.path.join(OUT, "window.svg"))

w, h = 260, 300
d = props.new_doc(THEME, w, h, "The hex cabinet with a small board of balls on its lid")
d.contact(w / 2, h - 10, 110, 10)
d.rect(30, 120, w - 60, h - 140, fill=d.hshade(TH.wood, 30, w - 30, 0.45, 0.5), rx=14, sw=4)
d.poly(hexagon(w / 2, 100, 100), fill=d.shade(TH.metal, (30, 10, w - 30, 190), 0.5, 0.45), sw=4)
for (q, r) in [(0, 0), (0, 1), (-1, 1), (-1, 0), (0, -1), (1, -1), (1, 0)]:
    x, y = axial(q, r, 26)
    colour = SOLVED[(q, r)]
    draw_ball(d, w / 2 + x, 100 + y, 17, *BALLS[colour])
d.save(os.path.join(OUT, "cabinet.svg"))

d = props.new_doc(THEME, 110, 110, "The close control: a copper disc with a cross")
props.draw_close_control(d, THEME)
d.save(os.path.join(OUT, "close.svg"))

d = props.new_doc(THEME, 16, 16, "The dark veil behind the board")
d.rect(0, 0, 16, 16, fill="#0d0a08", sw=0, opacity=0.7)
d.save(os.path.join(OUT, "shadow.svg"))
