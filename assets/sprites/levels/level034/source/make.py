#!/usr/bin/env python3
"""Room 34's sprites: the iron safe, its dial (ticks and a grip, turned by the game), the brass
pointer and its track of four notches, and the captain's note that shows the three turns that open
it: for each a dial with the swept part shaded and an arrow for the direction, numbered 1 to 3.
Run from anywhere; writes the SVGs one folder up."""
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "..", "..", "tools", "artkit"))
from artkit import props  # noqa: E402
from artkit.palettes import theme  # noqa: E402
from artkit.shapes import arc_pts  # noqa: E402

OUT = os.path.join(HERE, "..")
TH = theme("pirate")
WOOD, ROPE, TAR, SEA, RUST, BRASS = "#8b5a2b", "#c9a46b", "#3a2a1a", "#2d6f8f", "#a33b2b", "#d4a73c"
IRON, PAPER = "#55595e", "#e8d7ae"
# The turns that open the safe, clockwise positive (the template's requiredAngles).
TURNS = [90, -180, 270]


def save(doc, name):
    doc.save(os.path.join(OUT, name))


def pts(points):
    return " L ".join("%s %s" % (round(x, 2), round(y, 2)) for x, y in points)


def safe():
    d = props.new_doc("pirate", 340, 360, "Iron safe with riveted edges and feet")
    d.contact(170, 350, 150, 9, 0.35)
    d.rect(10, 10, 320, 320, fill=d.shade(IRON, (10, 10, 330, 330)), rx=18, sw=4)
    d.rect(30, 30, 280, 280, fill=d.vshade(TH.shade(IRON, 0.25), 30, 310, 0.2, 0.25), rx=12, sw=3)
    for k in range(6):
        for x, y in ((22, 40 + k * 52), (318, 40 + k * 52)):
            d.circle(x, y, 5, fill=TH.tint(IRON, 0.4), sw=1.5)
    for x in (40, 300):
        d.rect(x - 20, 328, 40, 22, fill=TAR, rx=4, sw=2)
    d.rect(262, 150, 22, 80, fill=d.hshade(BRASS, 262, 284), rx=8, sw=3)
    d.shine("M 40 40 L 160 40", 4, 0.35)
    save(d, "safe.svg")


def dial():
    d = props.new_doc("pirate", 200, 200, "The safe's dial: ticks round the rim, a grip on top")
    d.circle(100, 100, 92, fill=d.rg([TH.tint(IRON, 0.4), IRON, TH.shade(IRON, 0.45)], 80, 80, 110), sw=4)
    d.circle(100, 100, 70, fill=d.rg([TH.tint(BRASS, 0.45), BRASS, TH.shade(BRASS, 0.4)], 84, 84, 84), sw=3)
    for k in range(12):
        a = math.radians(-90 + k * 30)
        r0 = 76 if k % 3 else 70
        d.line([(100 + r0 * math.cos(a), 100 + r0 * math.sin(a)), (100 + 88 * math.cos(a), 100 + 88 * math.sin(a))],
               stroke=TH.tint(ROPE, 0.3), sw=4 if k % 3 == 0 else 2.5)
    d.rect(90, 14, 20, 48, fill=d.hshade(RUST, 90, 110), rx=8, sw=3)
    d.circle(100, 100, 16, fill=TH.shade(BRASS, 0.45), sw=2.5)
    d.shine("M 46 64 C 56 46 72 36 92 34", 4, 0.5)
    save(d, "dial.svg")


def pointer():
    d = props.new_doc("pirate", 300, 60, "Pointer track with four notches")
    d.rect(6, 18, 288, 26, fill=d.vshade(TAR, 18, 44, 0.2, 0.3), rx=13, sw=3)
    for k in range(4):
        d.circle(30 + k * 80, 31, 7, fill=BRASS if k == 3 else ROPE, sw=2)
    save(d, "track.svg")
    p = props.new_doc("pirate", 60, 70, "The brass pointer")
    p.path("M 30 66 L 6 26 C 6 10 18 4 30 4 C 42 4 54 10 54 26 Z", fill=p.shade(BRASS, (6, 4, 54, 66)), sw=3)
    p.circle(30, 24, 8, fill=TAR, sw=0)
    p.shine("M 16 18 C 20 10 26 8 32 8", 3, 0.6)
    save(p, "pointer.svg")


def note():
    """The clue: three small dials, numbered, each with its turn swept and an arrow at the end."""
    d = props.new_doc("pirate", 420, 200, "Captain's note: the three turns of the dial, in order")
    d.rect(6, 6, 408, 188, fill=d.vshade(PAPER, 6, 194, 0.2, 0.25), rx=8, sw=3)
    ink = TH.shade(WOOD, 0.5)
    for i, turn in enumerate(TURNS):
        cx, cy, r = 76 + i * 134, 118, 46
        d.circle(cx, cy, r, fill=None, stroke=ink, sw=4)
        # screen angles: clockwise from the top is +turn in svg degrees from -90
        sweep = arc_pts(cx, cy, r - 8, r - 8, -90, -90 + turn, 24)
        d.path("M %s %s L %s Z" % (cx, cy, pts(sweep)), fill=RUST, sw=2, opacity=0.6)
        d.line([(cx, cy), (cx, cy - r)], stroke=ink, sw=4)
        end = math.radians(-90 + turn)
        ex, ey = cx + (r + 2) * math.cos(end), cy + (r + 2) * math.sin(end)
        # arrowhead along the direction of travel
        tx, ty = -math.sin(end) * (1 if turn > 0 else -1), math.cos(end) * (1 if turn > 0 else -1)
        tx, ty = -tx, -ty
        nx, ny = math.cos(end), math.sin(end)
        tip = (ex - tx * 24, ey - ty * 24)
        d.poly([tip, (ex + nx * 13, ey + ny * 13), (ex - nx * 13, ey - ny * 13)], fill=RUST, sw=2)
        props.draw_glyph(d, "pirate", str(i + 1), cx, 40, scale=0.9, ink=ink, width=7)
    save(d, "note.svg")


safe()
dial()
pointer()
note()
