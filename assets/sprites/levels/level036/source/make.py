#!/usr/bin/env python3
"""Room 36's sprites: the crystal sphere on its brass stand, showing one symbol with its digit at a
time (one picture per stop of the slider), the slider's rail with its three notches and the brass
slider knob, the sea chart on the wall whose dashed route visits the three symbols in the code's
order, and the code plate beside the door that calls the keypad. Run from anywhere; writes the SVGs
one folder up."""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "..", "..", "tools", "artkit"))
from artkit import props  # noqa: E402
from artkit.glyphs import SYMBOLS, glyph_path  # noqa: E402
from artkit.palettes import theme  # noqa: E402
from artkit.room import Room  # noqa: E402

room = Room(__file__)
TH = theme("pirate")
WOOD, ROPE, TAR, SEA, RUST, BRASS = "#8b5a2b", "#c9a46b", "#3a2a1a", "#2d6f8f", "#a33b2b", "#d4a73c"
GLOW = "#bfe9f2"
# The sphere's pictures by stop (right, middle, left) and the digit each carries; the chart's
# route visits them in ROUTE order, which spells the keypad's code in the template.
STOPS = [("star", "4"), ("moon", "9"), ("wave", "2")]
ROUTE = ["wave", "star", "moon"]  # code 249



def sphere(symbol, digit):
    d = props.new_doc("pirate", 160, 160, "Crystal sphere showing the %s and the digit %s" % (symbol, digit))
    d.circle(80, 80, 74, fill=d.rg([GLOW, "#5fb0c8", SEA, TH.shade(SEA, 0.5)], 58, 52, 96), sw=4)
    d.circle(80, 80, 56, fill=None, stroke=TH.tint(GLOW, 0.4), sw=2, opacity=0.5)
    d.path(SYMBOLS[symbol], fill="#fff6d8", sw=2.5, transform="translate(80 62) scale(0.95)", extra='fill-rule="evenodd"')
    d.path(glyph_path(digit), stroke="#fff6d8", sw=8, transform="translate(80 121) scale(0.62)")
    d.shine("M 34 56 C 40 38 52 28 70 24", 6, 0.75)
    room.save(d, "sphere_%d.svg" % STOPS.index((symbol, digit)))


def stand():
    d = props.new_doc("pirate", 220, 250, "The sphere's brass stand on a barrel-head base")
    d.contact(110, 238, 96, 11, 0.3)
    d.ellipse(110, 212, 96, 26, fill=d.shade(WOOD, (14, 186, 206, 238)), sw=4)
    d.rect(20, 160, 180, 52, fill=d.hshade(WOOD, 20, 200), sw=4)
    for x in (50, 110, 170):
        d.line([(x, 162), (x, 210)], stroke=TH.shade(WOOD, 0.45), sw=3)
    d.ellipse(110, 160, 90, 22, fill=d.shade(TH.tint(WOOD, 0.2), (20, 138, 200, 182)), sw=4)
    d.poly([(70, 160), (150, 160), (128, 60), (92, 60)], fill=d.hshade(BRASS, 70, 150), sw=4)
    d.ellipse(110, 56, 60, 16, fill=d.shade(BRASS, (50, 40, 170, 72)), sw=4)
    d.shine("M 96 150 L 100 70", 5, 0.55)
    room.save(d, "stand.svg")


def rail():
    # 300 x 70 px: the knob's stops at local x -1.1, 0.05 and 1.2 around the rail's centre.
    d = props.new_doc("pirate", 300, 70, "The slider's rail with its three notches")
    d.rect(6, 16, 288, 38, fill=d.vshade(TAR, 16, 54, 0.3, 0.3), rx=18, sw=4)
    d.rect(24, 30, 252, 10, fill=TH.shade(TAR, 0.5), rx=5, sw=0)
    for x in (150 - 110, 150 + 5, 150 + 120):
        d.rect(x - 5, 10, 10, 50, fill=d.vshade(BRASS, 10, 60, 0.3, 0.3), rx=4, sw=2)
    room.save(d, "rail.svg")


def knob():
    d = props.new_doc("pirate", 100, 110, "The slider's brass knob, a lever to push")
    d.contact(50, 100, 40, 7, 0.3)
    d.rect(14, 18, 72, 78, fill=d.shade(BRASS, (14, 18, 86, 96)), rx=16, sw=4)
    d.rect(30, 30, 40, 54, fill=None, stroke=TH.shade(BRASS, 0.4), sw=4, rx=10)
    for y in (44, 57, 70):
        d.line([(36, y), (64, y)], stroke=TH.shade(BRASS, 0.45), sw=4)
    d.shine("M 22 30 C 24 24 30 20 40 20", 5, 0.7)
    room.save(d, "knob.svg")


def chart():
    # 340 x 260 px parchment: the route starts at the ship (left) and ends at the cross (right).
    d = props.new_doc("pirate", 340, 260, "Sea chart: a dashed route from the ship past three marks")
    d.contact(170, 252, 150, 8, 0.25)
    d.path("M 10 14 L 330 8 L 326 240 L 14 246 Z", fill=d.shade("#e6d3a3", (10, 8, 330, 246)), sw=4)
    d.path("M 40 200 C 70 150 40 90 90 60 C 140 30 200 70 240 40 C 280 20 300 80 300 120 C 300 170 250 200 200 210 "
           "C 150 220 90 230 40 200 Z", fill="#9cc6c9", sw=2, opacity=0.55)
    pts = [(70, 190), (110, 110), (180, 170), (250, 90), (296, 196)]
    path = "M %d %d " % pts[0] + " ".join("L %d %d" % p for p in pts[1:])
    d.path(path, stroke=RUST, sw=5, extra='stroke-dasharray="12 9"')
    # the ship at the start
    d.path("M 50 192 L 90 192 L 82 204 L 58 204 Z", fill=WOOD, sw=2)
    d.path("M 70 190 L 70 166 L 84 186 Z", fill="#f4ecd6", sw=2)
    for (x, y), name in zip(pts[1:4], ROUTE):
        d.circle(x, y, 30, fill="#f4ecd6", sw=3)
        d.path(SYMBOLS[name], fill=SEA, sw=2, transform="translate(%d %d) scale(0.62)" % (x, y), extra='fill-rule="evenodd"')
    # the cross at the end
    x, y = pts[4]
    d.line([(x - 14, y - 14), (x + 14, y + 14)], stroke=RUST, sw=8)
    d.line([(x - 14, y + 14), (x + 14, y - 14)], stroke=RUST, sw=8)
    room.save(d, "chart.svg")


def code_plate():
    d = props.new_doc("pirate", 120, 160, "The door's brass code plate")
    d.contact(60, 152, 50, 7, 0.3)
    d.rect(8, 8, 104, 140, fill=d.shade(BRASS, (8, 8, 112, 148)), rx=14, sw=4)
    d.rect(22, 20, 76, 30, fill=d.vshade(TAR, 20, 50, 0.2, 0.3), rx=5, sw=2)
    for row in range(3):
        for col in range(3):
            d.circle(36 + col * 24, 72 + row * 24, 8, fill=d.shade(TH.shade(BRASS, 0.35), (28, 64, 44, 80)), sw=2)
    d.shine("M 16 20 L 16 90", 4, 0.5)
    room.save(d, "code_plate.svg")


if __name__ == "__main__":
    for s in STOPS:
        sphere(*s)
    stand()
    rail()
    knob()
    chart()
    code_plate()
