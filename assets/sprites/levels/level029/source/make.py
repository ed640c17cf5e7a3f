#!/usr/bin/env python3
"""Room 29's sprites: the cauldron and its water surface (tinted by the game), the dye bottles and
the scoop in every content (each colour with its own label: blue a circle, yellow a triangle, red
a square, and a mix both of its parts' marks, so no bottle reads by colour alone), the three cups
marked with the marks of the colour they want and one to three dots for their order, their
filled looks, and the two shelves. Run from anywhere; writes the SVGs one folder up."""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "..", "..", "tools", "artkit"))
from artkit import props  # noqa: E402
from artkit.palettes import theme  # noqa: E402
from artkit.room import Room  # noqa: E402

room = Room(__file__)

TH = theme("maya")
STONE, MOSS, SHADE, CLAY, SUN = "#8a9a6b", "#4f6b3a", "#2e3b2a", "#b5653a", "#f2b233"
COLOURS = {"blue": "#2f6fd0", "yellow": "#f0cf2a", "red": "#c8382c",
           "orange": "#ef8a1c", "green": "#3fa34a", "purple": "#8a3fb8"}
MARKS = {"blue": ["circle"], "yellow": ["triangle"], "red": ["square"],
         "orange": ["triangle", "square"], "green": ["circle", "triangle"], "purple": ["square", "circle"]}
INK = "#1f2a1a"
BOTTLE_SCALE = 1.4


def mark(d, kind, cx, cy, r, fill="#f4ecd8"):
    if kind == "circle":
        d.circle(cx, cy, r, fill=fill, stroke=INK, sw=3)
    elif kind == "triangle":
        d.poly([(cx, cy - r * 1.1), (cx + r, cy + r * 0.75), (cx - r, cy + r * 0.75)], fill=fill, stroke=INK, sw=3)
    else:
        d.rect(cx - r * 0.85, cy - r * 0.85, r * 1.7, r * 1.7, fill=fill, stroke=INK, sw=3)


def marks(d, kinds, cx, cy, r):
    if len(kinds) == 1:
        mark(d, kinds[0], cx, cy, r)
    else:
        mark(d, kinds[0], cx - r * 1.05, cy, r * 0.85)
        mark(d, kinds[1], cx + r * 1.05, cy, r * 0.85)


def bottle(name, liquid):
    # drawn on 70 x 110 px (neck at the top, body below) and scaled by BOTTLE_SCALE to read on a phone
    d = props.new_doc("maya", round(70 * BOTTLE_SCALE), round(110 * BOTTLE_SCALE), "Bottle: %s" % name)
    d.open_group(transform="scale(%s)" % BOTTLE_SCALE)
    d.contact(35, 104, 30, 5, 0.3)
    d.rect(25, 4, 20, 10, fill=CLAY, rx=3, sw=2)
    d.path("M 27 14 L 27 34 C 10 42 6 56 6 72 C 6 94 18 104 35 104 C 52 104 64 94 64 72 C 64 56 60 42 43 34 L 43 14 Z",
           fill=d.lg(["#dfeff0", "#b9d3d6", "#7fa0a6"], 6, 14, 64, 104), sw=3)
    if liquid:
        c = COLOURS[name]
        d.path("M 9 50 C 8 66 8 69 8 72 C 8 92 19 102 35 102 C 51 102 62 92 62 72 C 62 69 62 66 61 50 Z",
               fill=d.vshade(c, 50, 102, 0.35, 0.35), sw=2)
        d.rect(16, 70, 38, 22, fill="#efe3c2", rx=6, stroke=INK, sw=2)
        marks(d, MARKS[name], 35, 81, 7)
    d.shine("M 16 60 C 14 66 14 74 16 82", 4, 0.6)
    d.close_group()
    room.save(d, "bottle_%s.svg" % (name if liquid else "empty"))


def cauldron():
    d = props.new_doc("maya", 280, 200, "Stone cauldron on three feet")
    d.contact(140, 190, 120, 10, 0.3)
    for x in (60, 140, 220):
        d.rect(x - 14, 150, 28, 40, fill=d.shade(SHADE, (x - 14, 150, x + 14, 190)), rx=6, sw=3)
    d.path("M 14 50 C 14 140 60 176 140 176 C 220 176 266 140 266 50 Z", fill=d.shade(STONE, (14, 50, 266, 176)), sw=4)
    d.ellipse(140, 50, 128, 30, fill=d.vshade(SHADE, 20, 80, 0.1, 0.3), sw=4)
    d.path("M 40 100 C 80 120 200 120 240 100", stroke=MOSS, sw=6)
    d.shine("M 30 70 C 34 100 50 124 70 138", 5, 0.4)
    room.save(d, "cauldron.svg")
    w = props.new_doc("maya", 236, 50, "Water surface (white: the game tints it)")
    w.ellipse(118, 25, 114, 22, fill=w.rg(["#ffffff", "#f2f2f2", "#d0d0d0"], 100, 18, 120), sw=0)
    w.path("M 60 24 C 80 18 100 18 120 24", stroke="#ffffff", sw=4, opacity=0.8)
    room.save(w, "water.svg")


def cups():
    order = ["orange", "green", "purple"]
    for i, name in enumerate(order):
        d = props.new_doc("maya", 100, 120, "Cup %d: wants %s" % (i + 1, name))
        d.contact(50, 112, 40, 6, 0.3)
        d.path("M 8 20 L 18 104 C 20 112 80 112 82 104 L 92 20 Z", fill=d.shade(CLAY, (8, 20, 92, 110)), sw=4)
        d.ellipse(50, 20, 42, 10, fill=d.vshade(TH.shade(CLAY, 0.5), 10, 30, 0.1, 0.2), sw=3)
        marks(d, MARKS[name], 50, 56, 11)
        for k in range(i + 1):
            d.circle(50 + (k - i / 2.0) * 16, 88, 5, fill="#f4ecd8", stroke=INK, sw=2)
        room.save(d, "cup_%d.svg" % (i + 1))
        f = props.new_doc("maya", 84, 22, "Cup %d filled: %s" % (i + 1, name))
        f.ellipse(42, 11, 38, 8, fill=f.rg([TH.tint(COLOURS[name], 0.4), COLOURS[name]], 36, 8, 40), sw=2)
        room.save(f, "fill_%d.svg" % (i + 1))


def shelf(name, width):
    d = props.new_doc("maya", width, 40, "Stone shelf")
    d.rect(4, 4, width - 8, 22, fill=d.shade(STONE, (4, 4, width - 4, 26)), rx=5, sw=3)
    for x in (24, width - 24):
        d.path("M %d 26 L %d 38 L %d 38 L %d 26 Z" % (x - 10, x - 6, x + 6, x + 10), fill=SHADE, sw=2)
    room.save(d, name)


bottle("empty", False)
for c in COLOURS:
    bottle(c, True)
cauldron()
cups()
shelf("shelf.svg", 300)
