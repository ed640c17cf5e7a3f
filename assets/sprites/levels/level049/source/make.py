#!/usr/bin/env python3
"""Room 49's sprites: the boiler with its valve box (the panel's tap target), the board of four
pressure gauges that gives the code (each needle on one of twelve positions, a rivet count for its
place in the order), and the close-up panel: a brass slab, the dial with its needle, a lamp, the
enter button and the close control. Run from anywhere; writes the SVGs one folder up."""
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "..", "..", "tools", "artkit"))
from artkit import props  # noqa: E402
from artkit.palettes import theme  # noqa: E402

OUT = os.path.dirname(HERE)
THEME = "steampunk"
TH = theme(THEME)
PASSWORD = [3, 8, 5, 10]  # the template's `password`: positions counted counter-clockwise from the top


def at(cx, cy, r, position):
    """The point at `position` (0-11, counter-clockwise from the top) on a circle."""
    a = math.radians(90 + 30 * position)
    return cx + r * math.cos(a), cy - r * math.sin(a)


def gauge(d, cx, cy, r, position):
    d.circle(cx, cy, r, fill=d.shade(TH.metal, (cx - r, cy - r, cx + r, cy + r), 0.5, 0.45), sw=3)
    d.circle(cx, cy, r - 10, fill=TH.tint(TH.light, 0.4), sw=2)
    for p in range(12):
        x0, y0 = at(cx, cy, r - 14, p)
        x1, y1 = at(cx, cy, r - (30 if p == 0 else 22), p)
        d.line([(x0, y0), (x1, y1)], stroke=TH.darkest, sw=5 if p == 0 else 3, sil=True)
    x, y = at(cx, cy, r - 24, position)
    d.line([(cx, cy), (x, y)], stroke="#b03a2e", sw=7, sil=True)
    d.circle(cx, cy, 9, fill=TH.shade(TH.metal, 0.3), sw=2)


# The gauge board on the left wall: four gauges in reading order, each with its rivet count.
w, h = 320, 380
d = props.new_doc(THEME, w, h, "The gauge board: the code's four positions in order, counted in rivets")
d.rect(6, 6, w - 12, h - 12, fill=d.shade(TH.wood, (0, 0, w, h), 0.35, 0.45), rx=14, sw=4)
for step, position in enumerate(PASSWORD):
    cx, cy = 85 + (step % 2) * 150, 90 + (step // 2) * 180
    gauge(d, cx, cy, 62, position)
    for k in range(step + 1):
        d.circle(cx + (k - step / 2) * 18, cy + 78, 6.5, fill=TH.tint(TH.metal, 0.35), sw=1.5)
d.save(os.path.join(OUT, "gauges.svg"))

# The boiler: a riveted copper drum on legs with a valve box and a glowing firebox.
w, h = 320, 460
d = props.new_doc(THEME, w, h, "The copper boiler with its valve box")
d.contact(w / 2, h - 10, 130, 12)
for lx in (50, w - 70):
    d.rect(lx, h - 90, 20, 80, fill=TH.stone, sw=3)
d.rect(30, 60, w - 60, h - 140, fill=d.hshade(TH.accent2, 30, w - 30, 0.5, 0.5), rx=60, sw=4)
for y in (110, 230, 350):
    d.rect(30, y, w - 60, 12, fill=TH.shade(TH.accent2, 0.3), sw=2)
d.rect(120, 10, 80, 60, fill=d.shade(TH.stone, (120, 10, 200, 70), 0.4, 0.45), rx=8, sw=3)
d.rect(110, 270, 100, 70, fill=d.rg(["#ffd27a", "#e0742c", "#6b2410"], 160, 305, 60), rx=10, sw=3)
d.shine("M 60 100 C 62 86 70 78 84 74", 5, 0.55)
d.save(os.path.join(OUT, "boiler.svg"))

# The valve box on the boiler's front: the panel's tap target, a brass box with a small dial.
w, h = 150, 150
d = props.new_doc(THEME, w, h, "The valve box: a brass case with a small dial face")
d.rect(8, 8, w - 16, h - 16, fill=d.shade(TH.metal, (8, 8, w - 8, h - 8), 0.5, 0.45), rx=16, sw=4)
gauge(d, w / 2, h / 2, 48, 0)
d.save(os.path.join(OUT, "valve_box.svg"))

# The panel's slab.
w, h = 760, 620
d = props.new_doc(THEME, w, h, "The pressure lock's brass slab")
d.rect(6, 6, w - 12, h - 12, fill=d.shade(TH.metal, (0, 0, w, h), 0.35, 0.45), rx=30, sw=5)
d.rect(30, 30, w - 60, h - 60, fill=TH.shade(TH.wood, 0.2), rx=18, sw=3)
d.circle(300, 310, 250, fill=d.rg([TH.tint(TH.stone, 0.3), TH.stone, TH.shade(TH.stone, 0.4)], 280, 280, 260), sw=4)
for p in range(12):
    x0, y0 = at(300, 310, 240, p)
    x1, y1 = at(300, 310, 222, p)
    d.line([(x0, y0), (x1, y1)], stroke=TH.light, sw=7 if p == 0 else 4, sil=True)
for corner in ((50, 50), (w - 50, 50), (50, h - 50), (w - 50, h - 50)):
    d.circle(corner[0], corner[1], 9, fill=TH.tint(TH.metal, 0.3), sw=2)
d.save(os.path.join(OUT, "slab.svg"))

# The dial: a brass disc with a red needle pointing to its top (position 0 at rotation 0).
w, h = 300, 300
d = props.new_doc(THEME, w, h, "The code dial: a brass disc with a needle and a grip")
d.circle(150, 150, 140, fill=d.shade(TH.metal, (10, 10, 290, 290), 0.55, 0.45), sw=4)
d.circle(150, 150, 110, fill=TH.shade(TH.metal, 0.2), sw=2, opacity=0.6)
d.poly([(150, 18), (172, 150), (150, 170), (128, 150)], fill="#b03a2e", sw=3)
d.circle(150, 150, 24, fill=TH.shade(TH.metal, 0.35), sw=3)
d.shine("M 60 90 C 70 70 86 58 104 50", 6, 0.5)
d.save(os.path.join(OUT, "dial.svg"))

# A lamp (tinted by the game: dim when off, lit when its position has been entered).
w, h = 70, 70
d = props.new_doc(THEME, w, h, "A glass lamp in a brass ring, white so the game can tint it")
d.circle(35, 35, 30, fill=TH.metal, sw=3)
d.circle(35, 35, 21, fill=d.rg(["#ffffff", "#f4f1e0", "#c9c4a6"], 30, 28, 24), sw=2)
d.save(os.path.join(OUT, "lamp.svg"))

# The enter button and the close control.
# The button is drawn at twice the kit's size: the game shows it at half scale, its rest scale.
d = props.new_doc(THEME, 280, 240, "The enter button: a green push button, drawn at twice the kit's size")
d.open_group(transform="scale(2)")
props.draw_button(d, THEME, colour="#3f8a4a")
d.close_group()
d.save(os.path.join(OUT, "enter.svg"))
w, h = 110, 110
d = props.new_doc(THEME, w, h, "The close control: a copper disc with a cross")
props.draw_close_control(d, THEME)
d.save(os.path.join(OUT, "close.svg"))

# The shadow behind the panel.
d = props.new_doc(THEME, 16, 16, "The dark veil behind the panel")
d.rect(0, 0, 16, 16, fill="#0d0a08", sw=0, opacity=0.7)
d.save(os.path.join(OUT, "shadow.svg"))
