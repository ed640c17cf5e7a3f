#!/usr/bin/env python3
"""Room 55's sprites: the seven hexagonal tiles (their red sides carry round studs, their blue sides
triangles, so the pattern tells them apart as well as the colour), the board's seven sockets and
the tray's seven, the board and tray backings, and the sketch on the wall: two tiles meeting on a
matching side (a tick) and on a wrong one (a cross). Run from anywhere; writes the SVGs one folder
up.

BOARD and TILES describe the puzzle: the template's cells and tiles follow them."""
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
PARCHMENT, SIENNA, WALNUT, BRONZE, SKY, INK = "#e9d8b4", "#a0522d", "#5e3b22", "#b08d57", "#7fa6c9", "#3b2f2f"
RED, BLUE = "#b8322c", "#2f5fa8"
DIRECTIONS = ["Top", "LeftTop", "LeftBottom", "Bottom", "RightBottom", "RightTop"]
OFFSETS = [(0, 1), (-1, 1), (-1, 0), (0, -1), (1, -1), (1, 0)]
RADIUS = 0.75  # world units from a cell's centre to its corners

# The board: a centre cell and its six neighbours, in axial coordinates (q to the right, r up).
BOARD = [(0, 0), (0, 1), (-1, 1), (-1, 0), (0, -1), (1, -1), (1, 0)]
# The colour of each side shared by two board cells in the solution ("R", "B"; none: plain).
EDGES = {((0, 0), 0): "R", ((0, 0), 2): "B", ((0, 0), 3): "R", ((0, 0), 5): "B",
         ((0, 1), 2): "B", ((-1, 1), 3): "R", ((0, -1), 5): "B", ((1, -1), 0): "R", ((1, 0), 1): "R",
         ((-1, 0), 4): "R"}


def edge_colour(p, d):
    """The colour of side d of board cell p in the solution, from either end of the side."""
    q = (p[0] + OFFSETS[d][0], p[1] + OFFSETS[d][1])
    return EDGES.get((p, d)) or EDGES.get((q, (d + 3) % 6))


for (p, d) in EDGES:  # every coloured side is shared by two board cells
    assert (p[0] + OFFSETS[d][0], p[1] + OFFSETS[d][1]) in BOARD, (p, d)


# TILES[t]: the coloured sides of tile t, as (direction, colour); tile t belongs on BOARD[t].
TILES = []
for p in BOARD:
    sides = []
    for d in range(6):
        c = edge_colour(p, d)
        if c:
            sides.append((d, c))
    TILES.append(sides)



def corner(cx, cy, r, k):
    a = math.radians(60 * k)
    return (cx + r * math.cos(a), cy - r * math.sin(a))


def hexagon(cx, cy, r):
    return [corner(cx, cy, r, k) for k in range(6)]


def side_band(cx, cy, r, d, inset):
    """The strip along side d (its outward normal at 90 + 60 d degrees), `inset` px deep."""
    k0 = (d + 1) % 6  # the corner at normal - 30 degrees is corner d + 1 (corners at 0, 60, ... degrees)
    a, b = corner(cx, cy, r, k0), corner(cx, cy, r, (k0 + 1) % 6)
    ri = r - inset / math.cos(math.radians(30))
    c, e = corner(cx, cy, ri, (k0 + 1) % 6), corner(cx, cy, ri, k0)
    return [a, b, c, e]


def draw_tile(d, cx, cy, r, sides):
    d.poly(hexagon(cx, cy, r), fill=d.rg([TH.tint(PARCHMENT, 0.3), PARCHMENT, TH.shade(PARCHMENT, 0.15)], cx - 20, cy - 20, r * 1.2), sw=4)
    for direction, colour in sides:
        band = side_band(cx, cy, r - 3, direction, 22)
        d.poly(band, fill=RED if colour == "R" else BLUE, sw=2)
        n = math.radians(90 + 60 * direction)
        mx, my = cx + math.cos(n) * (r - 15), cy - math.sin(n) * (r - 15)
        tx, ty = -math.sin(n), -math.cos(n)  # along the side
        for k in (-1, 0, 1):
            px, py = mx + tx * 17 * k, my + ty * 17 * k
            if colour == "R":
                d.circle(px, py, 5, fill="#fff3e0", sw=0)
            else:
                ux, uy = math.cos(n), -math.sin(n)  # outwards
                d.poly([(px + ux * 6, py + uy * 6), (px - ux * 5 + tx * 6, py - uy * 5 + ty * 6),
                        (px - ux * 5 - tx * 6, py - uy * 5 - ty * 6)], fill="#fff3e0", sw=0)
    d.circle(cx, cy, 10, fill=TH.tint(BRONZE, 0.2), sw=2)


def tiles():
    r = RADIUS * 100 - 4
    for t, sides in enumerate(TILES):
        d = props.new_doc("davinci", 160, 150, "Tile %d: %s" % (t, ", ".join("%s %s" % (DIRECTIONS[s], "red" if c == "R" else "blue") for s, c in sides)))
        draw_tile(d, 80, 75, r, sides)
        room.save(d, "tile_%d.svg" % t)


def sockets():
    r = RADIUS * 100
    d = props.new_doc("davinci", 160, 150, "A socket of the board")
    d.poly(hexagon(80, 75, r - 2), fill=d.vshade(TH.shade(WALNUT, 0.35), 4, 146, 0.05, 0.2), stroke=TH.tint(BRONZE, 0.1), sw=4)
    room.save(d, "socket.svg")
    t = props.new_doc("davinci", 160, 150, "A place on the tray")
    t.poly(hexagon(80, 75, r - 6), fill=TH.shade(WALNUT, 0.1), stroke=TH.tint(WALNUT, 0.3), sw=3)
    room.save(t, "tray_place.svg")


def backings():
    d = props.new_doc("davinci", 520, 500, "The board's walnut backing")
    d.poly(hexagon(260, 250, 245), fill=d.shade(WALNUT, (15, 5, 505, 495)), sw=5)
    d.poly(hexagon(260, 250, 226), fill=None, stroke=TH.tint(BRONZE, 0.15), sw=4)
    room.save(d, "board.svg")
    t = props.new_doc("davinci", 720, 330, "The tray the tiles wait on")
    t.contact(360, 322, 340, 8, 0.3)
    t.rect(6, 6, 708, 312, fill=t.vshade(TH.tint(WALNUT, 0.15), 6, 318, 0.25, 0.3), rx=22, sw=5)
    t.shine("M 30 20 L 400 20", 4, 0.4)
    room.save(t, "tray.svg")


def sketch():
    d = props.new_doc("davinci", 240, 250, "Sketch: tiles meet on sides of one colour and pattern")
    d.rect(4, 4, 232, 242, fill=d.vshade(PARCHMENT, 4, 246, 0.2, 0.15), rx=4, sw=3)
    for x in (30, 210):
        d.circle(x, 18, 6, fill=BRONZE, sw=2)
    r = 34
    # a match: the right tile's left side and the left tile's right side both red
    draw_tile(d, 70, 80, r, [(5, "R")])
    draw_tile(d, 70 + 1.5 * r, 80 - r * math.sqrt(3) / 2, r, [(2, "R")])
    d.path("M 176 100 L 190 116 L 214 84", stroke="#3f7a3a", sw=7)
    # a mismatch: red against blue
    draw_tile(d, 70, 190, r, [(5, "R")])
    draw_tile(d, 70 + 1.5 * r, 190 - r * math.sqrt(3) / 2, r, [(2, "B")])
    d.path("M 180 180 L 212 212 M 212 180 L 180 212", stroke=RED, sw=7)
    room.save(d, "sketch.svg")


if __name__ == "__main__":
    tiles()
    sockets()
    backings()
    sketch()
