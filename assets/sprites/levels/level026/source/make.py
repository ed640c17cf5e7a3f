#!/usr/bin/env python3
"""Room 26's sprites: the stone box with three carved digits in its recess, the three pieces that
cover them (a disc, a square and a triangle, so they differ by shape as well as colour) with their
indicator marks, the joystick knob on its base, the two selector buttons (arrows) and the carved
slab in front of the door that calls the keypad. Run from anywhere; writes the SVGs one folder up."""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "..", "..", "tools", "artkit"))
from artkit import props  # noqa: E402
from artkit.glyphs import glyph_path  # noqa: E402
from artkit.palettes import theme  # noqa: E402
from artkit.room import Room  # noqa: E402

room = Room(__file__)

TH = theme("maya")
STONE, MOSS, SHADE, CLAY, JADE, SUN = "#8a9a6b", "#4f6b3a", "#2e3b2a", "#b5653a", "#3fa37a", "#f2b233"
CODE = "472"          # the keypad's code in the template: carved in the box, left to right
PIECE = 96            # px: a piece is a little under one unit


def box():
    # 440 x 360 px: the recess spans x 25..415 (local -1.95..1.95), y 60..330 (local 1.05..-1.65)
    # around the box origin, which sits 1.65 units below the top edge.
    d = props.new_doc("maya", 440, 360, "Stone box with the carved code in its recess")
    d.rect(4, 4, 432, 352, fill=d.shade(STONE, (4, 4, 436, 356)), rx=18, sw=4)
    d.rect(25, 60, 390, 270, fill=d.vshade(SHADE, 60, 330, 0.25, 0.3), rx=8, sw=3)
    for i, ch in enumerate(CODE):
        cx, cy = 220 + (i - 1) * 100, 135  # local x -1, 0, 1 at local y 0.3
        d.rect(cx - 40, cy - 48, 80, 96, fill=d.shade(MOSS, (cx - 40, cy - 48, cx + 40, cy + 48)), rx=8, sw=2)
        d.path(glyph_path(ch), stroke=SUN, sw=11, transform="translate(%d %d) scale(1.25)" % (cx, cy))
    # the rim band that holds the three indicators
    d.rect(110, 14, 220, 38, fill=d.vshade(MOSS, 14, 52, 0.3, 0.3), rx=10, sw=2)
    d.shine("M 24 14 L 180 14", 4, 0.4)
    room.save(d, "box.svg")


def piece_shape(d, kind, cx, cy, s, colour):
    if kind == "disc":
        d.circle(cx, cy, 46 * s, fill=d.rg([props._theme("maya").tint(colour, 0.5), colour, TH.shade(colour, 0.35)],
                                             cx - 14 * s, cy - 14 * s, 60 * s), sw=3)
        d.circle(cx, cy, 20 * s, fill=None, stroke=TH.shade(colour, 0.45), sw=5 * s)
    elif kind == "square":
        d.rect(cx - 44 * s, cy - 44 * s, 88 * s, 88 * s, fill=d.shade(colour, (cx - 44 * s, cy - 44 * s, cx + 44 * s, cy + 44 * s)),
               rx=8 * s, sw=3)
        d.rect(cx - 22 * s, cy - 22 * s, 44 * s, 44 * s, fill=None, stroke=TH.shade(colour, 0.45), sw=5 * s)
    else:
        d.poly([(cx, cy - 48 * s), (cx + 48 * s, cy + 42 * s), (cx - 48 * s, cy + 42 * s)],
               fill=d.shade(colour, (cx - 48 * s, cy - 48 * s, cx + 48 * s, cy + 42 * s)), sw=3)
        d.circle(cx, cy + 12 * s, 12 * s, fill=TH.shade(colour, 0.45), sw=0)


PIECES = [("disc", JADE), ("square", CLAY), ("triangle", SUN)]


def pieces():
    for kind, colour in PIECES:
        d = props.new_doc("maya", PIECE, PIECE, "Box piece: a %s" % kind)
        piece_shape(d, kind, PIECE / 2, PIECE / 2, PIECE / 100.0, colour)
        room.save(d, "piece_%s.svg" % kind)
        m = props.new_doc("maya", 30, 30, "Indicator mark of the %s" % kind)
        piece_shape(m, kind, 15, 15, 0.3, colour)
        room.save(m, "mark_%s.svg" % kind)


def knob():
    d = props.new_doc("maya", 120, 120, "Joystick knob: a sun-metal ball")
    d.circle(60, 60, 40, fill=d.rg([TH.tint(SUN, 0.6), SUN, TH.shade(SUN, 0.45)], 46, 44, 52), sw=4)
    d.shine("M 40 44 C 46 34 56 30 64 30", 5, 0.7)
    room.save(d, "knob.svg")
    b = props.new_doc("maya", 200, 140, "The knob's stone base with its groove")
    b.contact(100, 126, 92, 12, 0.3)
    b.ellipse(100, 70, 94, 60, fill=b.shade(STONE, (6, 10, 194, 130)), sw=4)
    b.ellipse(100, 70, 62, 38, fill=b.vshade(SHADE, 32, 108, 0.2, 0.3), sw=3)
    room.save(b, "knob_base.svg")


def selector(direction):
    d = props.new_doc("maya", 140, 120, "Selector button pointing %s" % direction)
    props.draw_button(d, "maya", colour=JADE)
    sx = -1 if direction == "left" else 1
    arrow = [(-28, 0), (-6, -15), (-6, -6), (26, -6), (26, 6), (-6, 6), (-6, 15)]
    d.poly([(70 - x * sx, 40 + y) for x, y in arrow], fill=TH.tint(SUN, 0.3), sw=3)
    room.save(d, "switch_%s.svg" % direction)


def slab():
    d = props.new_doc("maya", 230, 350, "Carved slab in front of the door: a keypad of nine sockets")
    d.rect(4, 4, 222, 342, fill=d.shade(STONE, (4, 4, 226, 346)), rx=12, sw=4)
    d.rect(30, 40, 170, 60, fill=d.vshade(SHADE, 40, 100, 0.2, 0.3), rx=8, sw=3)
    for r in range(3):
        for c in range(3):
            x, y = 55 + c * 60, 150 + r * 60
            d.rect(x - 22, y - 22, 44, 44, fill=d.shade(MOSS, (x - 22, y - 22, x + 22, y + 22)), rx=8, sw=2)
            d.circle(x, y, 7, fill=SUN, sw=0)
    d.shine("M 20 14 L 150 14", 4, 0.4)
    room.save(d, "slab.svg")


box()
pieces()
knob()
selector("left")
selector("right")
slab()
