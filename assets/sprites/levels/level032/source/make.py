#!/usr/bin/env python3
"""Room 32's sprites: the portcullis over the door and its gear, the drive gear (and its shadow) in
its upright slot, the spring box with its scale and indicator, the crank wheel that winds it, and
the shipwright's sketch that shows how the clockwork lifts the gate. Run from anywhere; writes the
SVGs one folder up."""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "..", "..", "tools", "artkit"))
from artkit import props  # noqa: E402
from artkit.palettes import theme  # noqa: E402
from artkit.shapes import gear_pts  # noqa: E402

OUT = os.path.join(HERE, "..")
TH = theme("pirate")
WOOD, ROPE, TAR, SEA, RUST, BRASS = "#8b5a2b", "#c9a46b", "#3a2a1a", "#2d6f8f", "#a33b2b", "#d4a73c"
IRON = "#5d6166"
PAPER = "#e8d7ae"


def save(doc, name):
    doc.save(os.path.join(OUT, name))


def draw_gear(d, cx, cy, ro, teeth, metal, hub=None):
    d.poly(gear_pts(cx, cy, ro, ro * 0.8, teeth), fill=d.rg([TH.tint(metal, 0.45), metal, TH.shade(metal, 0.4)], cx - ro * 0.3, cy - ro * 0.3, ro * 1.3), sw=3)
    d.circle(cx, cy, ro * 0.45, fill=TH.shade(metal, 0.3), sw=2.5)
    d.circle(cx, cy, ro * 0.18, fill=hub or TAR, sw=2)
    # one spoke mark so the turning shows
    d.rect(cx - ro * 0.07, cy - ro * 0.72, ro * 0.14, ro * 0.3, fill=TH.shade(metal, 0.45), sw=0)


def gears():
    d = props.new_doc("pirate", 150, 150, "The gate's gear")
    draw_gear(d, 75, 75, 70, 14, BRASS)
    save(d, "gate_gear.svg")
    d = props.new_doc("pirate", 130, 130, "The drive gear")
    draw_gear(d, 65, 65, 60, 12, "#b87333", hub=RUST)
    save(d, "drive_gear.svg")
    d = props.new_doc("pirate", 130, 130, "The drive gear's shadow")
    d.poly(gear_pts(65, 65, 60, 48, 12), fill=TAR, sw=0, opacity=0.35)
    save(d, "drive_gear_shadow.svg")


def slot():
    d = props.new_doc("pirate", 90, 300, "Upright slot of the drive gear, an arrow pointing up")
    d.rect(20, 6, 50, 288, fill=d.hshade(TH.shade(WOOD, 0.45), 20, 70, 0.2, 0.3), rx=22, sw=4)
    d.rect(36, 24, 18, 252, fill=TAR, rx=9, sw=0, opacity=0.8)
    save(d, "slot.svg")


def gate():
    d = props.new_doc("pirate", 270, 380, "Portcullis of tarred beams and iron bands")
    for x in (14, 74, 134, 194):
        d.rect(x, 6, 56, 352, fill=d.hshade(TH.shade(WOOD, 0.2), x, x + 56, 0.35, 0.45), rx=4, sw=3)
        d.path("M %d 358 L %d 376 L %d 358 Z" % (x + 10, x + 28, x + 46), fill=IRON, sw=3)
    for y in (40, 180, 320):
        d.rect(6, y, 258, 26, fill=d.vshade(IRON, y, y + 26), rx=4, sw=3)
        for x in (42, 102, 162, 222):
            d.circle(x, y + 13, 5, fill=TH.tint(IRON, 0.35), sw=1.5)
    d.shine("M 20 60 L 20 170", 4, 0.3)
    save(d, "gate.svg")


def spring_box():
    d = props.new_doc("pirate", 150, 340, "Spring box with its scale, empty at the bottom, full at the top")
    d.rect(8, 8, 134, 324, fill=d.shade(TH.shade(WOOD, 0.1), (8, 8, 142, 332)), rx=12, sw=4)
    d.rect(54, 30, 42, 280, fill=d.hshade(PAPER, 54, 96, 0.1, 0.25), rx=6, sw=3)
    for k in range(11):
        y = 300 - k * 26
        w = 30 if k % 5 == 0 else 16
        d.line([(58, y), (58 + w, y)], stroke=TAR, sw=3)
    # full: a wound spiral at the top; empty: an open ring at the bottom (shape, not only colour)
    d.circle(118, 44, 13, fill=BRASS, sw=2.5)
    d.circle(118, 44, 5, fill=TAR, sw=0)
    d.circle(118, 296, 12, fill=None, stroke=ROPE, sw=4)
    d.path("M 118 90 L 118 250", stroke=BRASS, sw=3, opacity=0.6)
    d.path("M 108 100 L 118 84 L 128 100 Z", fill=BRASS, sw=1.5)
    save(d, "spring_box.svg")
    i = props.new_doc("pirate", 90, 40, "The spring's indicator")
    i.path("M 4 20 L 26 4 L 86 10 L 86 30 L 26 36 Z", fill=i.vshade(RUST, 4, 36), sw=3)
    i.shine("M 30 10 L 80 14", 3, 0.5)
    save(i, "indicator.svg")


def crank():
    r = props.new_doc("pirate", 40, 200, "Iron shaft from the crank up to the spring box")
    r.rect(8, 4, 24, 192, fill=r.hshade(IRON, 8, 32), rx=6, sw=3)
    r.shine("M 14 12 L 14 186", 3, 0.4)
    save(r, "shaft.svg")
    d = props.new_doc("pirate", 180, 180, "Crank wheel of the spring")
    props.draw_wheel(d, "pirate", spokes=4, shadow=False)
    save(d, "crank.svg")


def sketch():
    """How it works: the crank wound (a curled arrow), the drive gear pushed up into the gate's gear
    (an arrow up) while the gate rises (an arrow up beside it)."""
    d = props.new_doc("pirate", 300, 200, "Sketch: wind the crank, push the small gear up, the gate rises")
    d.rect(6, 6, 288, 188, fill=d.vshade(PAPER, 6, 194, 0.2, 0.2), rx=6, sw=3)
    ink = TH.shade(WOOD, 0.5)
    # crank with a turning arrow
    d.circle(56, 120, 30, fill=None, stroke=ink, sw=5)
    d.line([(56, 92), (56, 148)], stroke=ink, sw=4)
    d.line([(28, 120), (84, 120)], stroke=ink, sw=4)
    d.path("M 20 82 C 34 62 70 60 88 80", stroke=RUST, sw=5)
    d.path("M 82 68 L 96 86 L 76 88 Z", fill=RUST, sw=1.5)
    # gate gear and the drive gear under it, arrow up
    d.poly(gear_pts(176, 64, 30, 24, 10), fill=None, stroke=ink, sw=4)
    d.poly(gear_pts(176, 138, 22, 17, 8), fill=None, stroke=ink, sw=4)
    d.path("M 142 168 L 142 122", stroke=RUST, sw=6)
    d.path("M 130 126 L 142 106 L 154 126 Z", fill=RUST, sw=1.5)
    # gate, arrow up
    for x in (232, 250, 268):
        d.line([(x, 60), (x, 150)], stroke=ink, sw=5)
    d.line([(226, 76), (274, 76)], stroke=ink, sw=4)
    d.line([(226, 132), (274, 132)], stroke=ink, sw=4)
    d.path("M 250 46 L 250 18", stroke=RUST, sw=6)
    d.path("M 238 30 L 250 12 L 262 30 Z", fill=RUST, sw=1.5)
    save(d, "sketch.svg")


gears()
slot()
gate()
spring_box()
crank()
sketch()
