#!/usr/bin/env python3
"""Room 52's sprites: the five tower blocks (each wider than the one before and inlaid with as many
bronze studs as its rank, so width and count tell them apart, not colour), the two stone plinths
that hold the side stacks, the scale's pan on its spring column, the weighing gauge with its marks
and its needle (pivot at its hub), and the sketch on the wall of the whole tower on the pan. Run
from anywhere; writes the SVGs one folder up."""
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "..", "..", "tools", "artkit"))
from artkit import props  # noqa: E402
from artkit.palettes import theme  # noqa: E402
from artkit.room import Room  # noqa: E402

room = Room(__file__)
TH = theme("davinci")
PARCHMENT, SIENNA, WALNUT, BRONZE, SKY, INK = TH.in_order()
STONE = "#9c8f7c"
BLOCK_H = 58



def block_width(size):
    return 78 + 38 * size


def blocks():
    for size in range(1, 6):
        w = block_width(size)
        d = props.new_doc("davinci", w + 8, BLOCK_H + 6, "Tower block, rank %d of 5" % size)
        wood = WALNUT if size % 2 else SIENNA
        d.rect(4, 3, w, BLOCK_H, fill=d.vshade(TH.tint(wood, 0.15), 3, 3 + BLOCK_H, 0.3, 0.3), rx=7, sw=3)
        d.line([(10, 10), (w - 2, 10)], stroke=TH.tint(wood, 0.4), sw=2)
        gap = w / (size + 1)
        for k in range(size):
            d.circle(4 + gap * (k + 1), 3 + BLOCK_H / 2 + 2, 9, fill=d.rg([TH.tint(BRONZE, 0.5), BRONZE], 2 + gap * (k + 1), 3 + BLOCK_H / 2, 8), sw=2)
        room.save(d, "block_%d.svg" % size)


def plinth():
    d = props.new_doc("davinci", 300, 70, "Stone plinth for a side stack")
    d.contact(150, 64, 142, 7, 0.3)
    d.rect(6, 6, 288, 52, fill=d.shade(STONE, (6, 6, 294, 58)), rx=6, sw=4)
    d.line([(14, 16), (286, 16)], stroke=TH.tint(STONE, 0.4), sw=3)
    room.save(d, "plinth.svg")


def pan():
    d = props.new_doc("davinci", 280, 320, "The scale's bronze pan on its spring column")
    d.rect(120, 60, 40, 256, fill=d.hshade(TH.shade(BRONZE, 0.2), 120, 160), sw=3)
    for y in range(80, 300, 26):
        d.path("M 108 %d C 140 %d 150 %d 172 %d" % (y, y - 10, y + 16, y + 6), stroke=TH.shade(BRONZE, 0.45), sw=5)
    d.path("M 6 20 L 274 20 C 262 60 226 70 140 70 C 54 70 18 60 6 20 Z", fill=d.vshade(BRONZE, 20, 70, 0.4, 0.3), sw=4)
    d.ellipse(140, 20, 134, 12, fill=d.hshade(TH.tint(BRONZE, 0.2), 6, 274), sw=3)
    d.shine("M 30 30 C 70 50 120 54 170 52", 4, 0.55)
    d.rect(96, 296, 88, 20, fill=d.vshade(TH.shade(BRONZE, 0.25), 296, 316), rx=5, sw=3)
    room.save(d, "pan.svg")


def gauge():
    r = 100
    d = props.new_doc("davinci", 230, 230, "Weighing gauge: six marks, from no block to five")
    cx = cy = 115
    d.circle(cx, cy, r + 8, fill=d.shade(BRONZE, (7, 7, 223, 223)), sw=4)
    d.circle(cx, cy, r - 4, fill=d.rg([TH.tint(PARCHMENT, 0.3), PARCHMENT], cx - 20, cy - 20, r), sw=3)
    for n in range(6):
        a = math.radians(80 - 32 * n + 90)
        x0, y0 = cx + math.cos(a) * (r - 30), cy - math.sin(a) * (r - 30)
        x1, y1 = cx + math.cos(a) * (r - 12), cy - math.sin(a) * (r - 12)
        d.line([(x0, y0), (x1, y1)], stroke=INK, sw=5)
        # n dots beyond the mark: the count, readable without colour
        for k in range(n):
            rr = r - 44 - k * 11
            d.circle(cx + math.cos(a) * rr, cy - math.sin(a) * rr, 4, fill=INK, sw=0)
    a = math.radians(-80 + 90)
    d.circle(cx + math.cos(a) * (r - 21), cy - math.sin(a) * (r - 21), 13, fill=None, stroke=SIENNA, sw=4)
    room.save(d, "gauge.svg")
    n = props.new_doc("davinci", 30, 100, "Gauge needle, pointing up from its hub")
    n.pivot = (0.5, 0.15)  # the hub, as a fraction from the bottom left
    n.path("M 15 4 L 22 80 L 8 80 Z", fill=SIENNA, sw=2)
    n.circle(15, 85, 11, fill=n.rg([TH.tint(BRONZE, 0.5), BRONZE], 12, 82, 12), sw=2)
    room.save(n, "needle.svg")


def sketch():
    d = props.new_doc("davinci", 200, 240, "Sketch: all five blocks on the pan, largest at the bottom")
    d.rect(4, 4, 192, 232, fill=d.vshade(PARCHMENT, 4, 236, 0.2, 0.15), rx=4, sw=3)
    for x in (30, 170):
        d.circle(x, 18, 6, fill=BRONZE, sw=2)
    y = 176
    for size in range(5, 0, -1):
        w = 24 + 22 * size
        d.rect(100 - w / 2, y - 22, w, 20, fill=None, stroke=INK, sw=4, rx=3)
        y -= 22
    d.path("M 30 178 L 170 178 C 160 196 140 200 100 200 C 60 200 40 196 30 178 Z", fill=None, stroke=INK, sw=4)
    d.line([(100, 200), (100, 226)], stroke=INK, sw=4)
    d.path("M 160 60 L 178 40 M 168 40 L 178 40 L 178 50", stroke=SIENNA, sw=4)
    room.save(d, "sketch.svg")


blocks()
plinth()
pan()
gauge()
sketch()
