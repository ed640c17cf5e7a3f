#!/usr/bin/env python3
"""Room 40's sprites: the brass-bound board over the door with a socket per cell (the terminals'
sockets ringed in iron), its shadow, the lit look of a cell (a glowing rim with sparks at its
corners, so power shows by shape as well as colour), the terminals' fixed iron plates with a bolt
mark, the movable wooden pieces with brass pipes to their open sides and a grip ring, and the tray
they start in. Run from anywhere; writes the SVGs one folder up."""
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "..", "..", "tools", "artkit"))
from artkit import props  # noqa: E402
from artkit.palettes import theme  # noqa: E402
from artkit.room import Room  # noqa: E402
from layout import ANGLES, CELLS, PIECE_R, PIECES, R, TERMINALS, centre  # noqa: E402

room = Room(__file__)
TH = theme("pirate")
WOOD, ROPE, TAR, SEA, RUST, BRASS = "#8b5a2b", "#c9a46b", "#3a2a1a", "#2d6f8f", "#a33b2b", "#d4a73c"
IRON, GLOW = "#5d5a55", "#ffe27a"
BOLT = "M 6 -30 L -14 4 L -2 4 L -8 30 L 14 -6 L 2 -6 Z"



def hex_pts(cx, cy, r):
    return [(cx + r * math.cos(math.radians(a)), cy - r * math.sin(math.radians(a))) for a in range(0, 360, 60)]


def side_point(cx, cy, r, direction, reach=1.0):
    a = math.radians(ANGLES[direction])
    apothem = r * math.sqrt(3) / 2 * reach
    return cx + apothem * math.cos(a), cy - apothem * math.sin(a)


def board():
    w, h = 480, 510
    d = props.new_doc("pirate", w, h, "The power board bolted over the door, a socket per cell")
    d.rect(4, 4, w - 8, h - 8, fill=d.shade(TH.shade(WOOD, 0.2), (4, 4, w - 4, h - 4)), rx=26, sw=4)
    d.rect(16, 16, w - 32, h - 32, fill=None, stroke=BRASS, sw=6, rx=20)
    for (q, r) in CELLS:
        x, y = centre(q, r)
        cx, cy = w / 2 + x * 100, h / 2 - y * 100
        d.poly(hex_pts(cx, cy, R * 100 - 3), fill=d.vshade(TAR, cy - 48, cy + 48, 0.1, 0.3), sw=2.5)
        if (q, r) in TERMINALS:
            d.poly(hex_pts(cx, cy, R * 100 - 3), fill=None, stroke=IRON, sw=6)
    for x, y in ((30, 30), (w - 30, 30), (30, h - 30), (w - 30, h - 30)):
        d.circle(x, y, 8, fill=d.shade(BRASS, (x - 8, y - 8, x + 8, y + 8)), sw=2)
    d.shine("M 24 14 L 200 14", 4, 0.4)
    room.save(d, "board.svg")
    s = props.new_doc("pirate", w, h, "The board's shadow on the wall")
    s.rect(4, 4, w - 8, h - 8, fill="#000000", sw=0, rx=26, opacity=0.35)
    room.save(s, "board_shadow.svg")


def cell_lit():
    d = props.new_doc("pirate", 112, 98, "A cell carrying power: a glowing rim with sparks at its corners")
    cx, cy = 56, 49
    d.poly(hex_pts(cx, cy, 53), fill=d.rg([GLOW, "#ffb347"], cx, cy, 53, opacities=[0.35, 0.9]), sw=0)
    d.poly(hex_pts(cx, cy, 50), fill=None, stroke="#fff6c8", sw=4, extra='stroke-dasharray="8 6"')
    for x, y in hex_pts(cx, cy, 47):
        d.circle(x, y, 4.5, fill="#ffffff", sw=0)
    room.save(d, "cell_lit.svg")


def pipes(d, cx, cy, r, sides, metal):
    for s in sides:
        x, y = side_point(cx, cy, r, s, 0.82)
        d.line([(cx, cy), (x, y)], stroke=TH.darkest, sw=20)
    for s in sides:
        x, y = side_point(cx, cy, r, s, 0.8)
        d.line([(cx, cy), (x, y)], stroke=d.lg([TH.tint(metal, 0.45), metal, TH.shade(metal, 0.35)], cx - r, cy - r, cx + r, cy + r), sw=13)


def piece(sides):
    d = props.new_doc("pirate", 100, 88, "Movable pipe piece open to " + ", ".join(sides))
    cx, cy, r = 50, 44, PIECE_R * 100
    d.poly(hex_pts(cx, cy, r), fill=d.shade(TH.tint(WOOD, 0.15), (cx - r, cy - r, cx + r, cy + r)), sw=3.5)
    d.poly(hex_pts(cx, cy, r - 7), fill=None, stroke=TH.shade(WOOD, 0.35), sw=2)
    pipes(d, cx, cy, r, sides, BRASS)
    d.circle(cx, cy, 12, fill=d.shade(BRASS, (cx - 12, cy - 12, cx + 12, cy + 12)), sw=3)
    d.circle(cx, cy, 5, fill=TAR, sw=0)
    d.shine("M %d %d L %d %d" % (cx - r * 0.5 + 4, cy - r * 0.86 + 5, cx + r * 0.2, cy - r * 0.86 + 5), 3, 0.45)
    room.save(d, "piece_" + "_".join(s.lower() for s in sides) + ".svg")


def terminal(side):
    d = props.new_doc("pirate", 110, 96, "Fixed iron terminal plate open to " + side)
    cx, cy, r = 55, 48, R * 100 - 6
    d.poly(hex_pts(cx, cy, r), fill=d.shade(IRON, (cx - r, cy - r, cx + r, cy + r)), sw=4)
    for x, y in hex_pts(cx, cy, r - 9):
        d.circle(x, y, 3.5, fill=TH.tint(IRON, 0.4), sw=1.5)
    pipes(d, cx, cy, r, [side], TH.tint(BRASS, 0.1))
    d.circle(cx, cy, 19, fill=d.shade(RUST, (cx - 19, cy - 19, cx + 19, cy + 19)), sw=3)
    d.path(BOLT, fill=GLOW, sw=2, transform="translate(%d %d) scale(0.55)" % (cx, cy))
    room.save(d, "terminal_" + side.lower() + ".svg")


def tray():
    d = props.new_doc("pirate", 520, 240, "The wooden tray the pieces start in")
    d.contact(260, 232, 240, 8, 0.32)
    d.rect(6, 10, 508, 220, fill=d.shade(WOOD, (6, 10, 514, 230)), rx=14, sw=4)
    d.rect(20, 22, 480, 196, fill=d.vshade(TH.shade(WOOD, 0.45), 22, 218, 0.1, 0.2), rx=8, sw=3)
    d.shine("M 16 16 L 240 16", 4, 0.4)
    room.save(d, "tray.svg")


if __name__ == "__main__":
    board()
    cell_lit()
    for sides in sorted({tuple(s) for _, s, _ in PIECES}):
        piece(list(sides))
    for sides in TERMINALS.values():
        terminal(sides[0])
    tray()
