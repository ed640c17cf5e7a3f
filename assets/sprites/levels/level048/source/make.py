#!/usr/bin/env python3
"""Room 48's sprites: the digit plates 0-9 (the kit's digit tiles), the sockets they sit in, the
knobs that turn a ring of four (each with a clockwise arrow, the way the plates go), the board's
slab, the calculating engine's cabinet (the board's tap target) and the blueprint on the wall that
shows the board solved. Run from anywhere; writes the SVGs one folder up."""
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
SOLVED = ["1234", "5678", "9012", "3456"]  # the board solved, top row first (the template's requiredValue)

for digit in range(10):
    props.digit_tile(THEME, digit).save(os.path.join(OUT, "digit_%d.svg" % digit))

d = props.new_doc(THEME, 130, 160, "A socket of the digit board: a dark iron recess")
d.rect(4, 4, 122, 152, fill=TH.shade(TH.stone, 0.45), rx=14, sw=3)
d.save(os.path.join(OUT, "socket.svg"))

# The knob: a brass disc with an arrow going clockwise round it.
w = h = 100
d = props.new_doc(THEME, w, h, "A ring knob: brass, with a clockwise arrow")
d.circle(50, 50, 44, fill=d.shade(TH.metal, (6, 6, 94, 94), 0.55, 0.45), sw=3)
pts = [(50 + 27 * math.cos(math.radians(a)), 50 - 27 * math.sin(math.radians(a))) for a in range(150, -160, -20)]
d.line(pts, stroke=TH.darkest, sw=7, sil=True)
tip = pts[-1]
d.poly([(tip[0] - 14, tip[1] - 8), (tip[0] + 4, tip[1] + 12), (tip[0] + 10, tip[1] - 14)], fill=TH.darkest, sw=0)
d.shine("M 22 34 C 26 24 34 18 44 15", 4, 0.55)
d.save(os.path.join(OUT, "knob.svg"))

# The board's slab.
w, h = 680, 760
d = props.new_doc(THEME, w, h, "The digit board's slab")
d.rect(6, 6, w - 12, h - 12, fill=d.shade(TH.metal, (0, 0, w, h), 0.35, 0.45), rx=30, sw=5)
d.rect(34, 34, w - 68, h - 68, fill=TH.shade(TH.wood, 0.25), rx=16, sw=3)
d.save(os.path.join(OUT, "slab.svg"))

# The blueprint on the wall: the board solved, drawn as digits in a grid.
w, h = 300, 320
d = props.new_doc(THEME, w, h, "The blueprint: the digit board solved")
d.rect(6, 6, w - 12, h - 12, fill=d.lg(["#2f5f8f", "#23486e"], 0, 0, 0, h), rx=10, sw=4)
for k in range(5):
    d.line([(40 + k * 55, 40), (40 + k * 55, 260)], stroke="#bcd6ee", sw=2, sil=True)
    d.line([(40, 40 + k * 55), (260, 40 + k * 55)], stroke="#bcd6ee", sw=2, sil=True)
for row, text in enumerate(SOLVED):
    for col, ch in enumerate(text):
        props.draw_glyph(d, THEME, ch, 67.5 + col * 55, 67.5 + row * 55, 0.55, ink="#f4f8fc", width=7)
for k in range(3):
    d.circle(110 + k * 40, 290, 6, fill="#bcd6ee", sw=1.5)
d.save(os.path.join(OUT, "blueprint.svg"))

# The calculating engine: a leather and brass cabinet with a small grid of plates on its front.
w, h = 300, 360
d = props.new_doc(THEME, w, h, "The calculating engine's cabinet, with a small digit grid on its front")
d.contact(w / 2, h - 10, 130, 12)
d.rect(14, 30, w - 28, h - 50, fill=d.hshade(TH.wood, 14, w - 14, 0.45, 0.5), rx=18, sw=4)
d.rect(60, 70, 180, 180, fill=d.shade(TH.metal, (60, 70, 240, 250), 0.5, 0.45), rx=12, sw=3)
for r in range(4):
    for c in range(4):
        d.rect(74 + c * 40, 84 + r * 40, 32, 32, fill=TH.tint(TH.light, 0.3), rx=5, sw=2)
for cx in (100, 200):
    d.circle(cx, 290, 16, fill=TH.accent2, sw=2.5)
d.save(os.path.join(OUT, "cabinet.svg"))

d = props.new_doc(THEME, 110, 110, "The close control: a copper disc with a cross")
props.draw_close_control(d, THEME)
d.save(os.path.join(OUT, "close.svg"))

d = props.new_doc(THEME, 16, 16, "The dark veil behind the board")
d.rect(0, 0, 16, 16, fill="#0d0a08", sw=0, opacity=0.7)
d.save(os.path.join(OUT, "shadow.svg"))
