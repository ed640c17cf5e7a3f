#!/usr/bin/env python3
"""Room 57's sprites: a painting of a flying machine over a valley (sun top left, cloud top right,
a tree, a path and a tower on the ground, so every piece shows which way is up), cut into nine
tiles for the panel; the painting's underdrawing in ink on parchment, which leans before the door
until the puzzle is done and stays pinned to the panel as the model to copy; the finished painting
in its frame; the panel's drawing table and the highlight under a selected tile. Run from anywhere;
writes the SVGs one folder up."""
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
GRASS, SUN, STONE = "#7d8a4a", "#f0c35a", "#9a8f7a"
TILE = 130      # px per tile: 1.3 units
SIDE = 3        # tiles per side
PIC = TILE * SIDE


def scene(d, sketch):
    """The whole picture in a PIC x PIC box. `sketch`: ink lines on parchment, no paint."""
    def fill(colour):
        return None if sketch else colour

    line = TH.shade(SIENNA, 0.3) if sketch else None
    lw = 3 if sketch else 3
    # sky and ground
    if sketch:
        d.rect(0, 0, PIC, PIC, fill=d.shade(PARCHMENT, (0, 0, PIC, PIC), 0.25, 0.15), sw=0)
        d.line([(0, 250), (PIC, 236)], stroke=line, sw=lw)
    else:
        d.rect(0, 0, PIC, 250, fill=d.lg([TH.shade(SKY, 0.25), SKY, TH.tint(SKY, 0.6)], 0, 0, 0, 250), sw=0)
        d.poly([(0, 250), (PIC, 236), (PIC, PIC), (0, PIC)], fill=d.vshade(GRASS, 236, PIC, 0.2, 0.4), sw=0)
    # hills on the horizon
    d.path("M 0 250 C 60 200 120 205 170 246 C 230 210 300 200 390 236", fill=fill(TH.shade(GRASS, 0.15)), stroke=line, sw=lw)
    # the sun with its rays, top left
    d.circle(66, 64, 34, fill=fill(SUN), stroke=line or TH.shade(SUN, 0.3), sw=lw)
    for i in range(8):
        a = i * math.pi / 4
        d.line([(66 + 44 * math.cos(a), 64 + 44 * math.sin(a)), (66 + 58 * math.cos(a), 64 + 58 * math.sin(a))],
               stroke=line or TH.shade(SUN, 0.1), sw=5)
    # a cloud, top right
    d.path("M 270 92 C 262 70 292 58 306 72 C 316 50 352 54 352 80 C 374 80 376 104 354 108 L 276 108 C 256 108 254 92 270 92 Z",
           fill=fill("#f6f1e6"), stroke=line or TH.shade(SKY, 0.35), sw=lw)
    # the flying machine across the middle: a body and two ribbed wings
    wing = fill(TH.tint(SIENNA, 0.45))
    d.path("M 195 170 C 150 120 80 110 20 140 C 70 150 120 170 195 190 Z", fill=wing, stroke=line or WALNUT, sw=lw)
    d.path("M 195 170 C 240 120 310 110 370 140 C 320 150 270 170 195 190 Z", fill=wing, stroke=line or WALNUT, sw=lw)
    for x in (60, 100, 140):
        d.line([(195, 180), (x, 136 + (x - 60) * 0.12)], stroke=line or WALNUT, sw=2)
        d.line([(195, 180), (390 - x, 136 + (x - 60) * 0.12)], stroke=line or WALNUT, sw=2)
    d.ellipse(195, 186, 22, 34, fill=fill(WALNUT), stroke=line, sw=lw)
    d.circle(195, 160, 10, fill=fill(BRONZE), stroke=line, sw=2)
    # a tree, bottom left
    d.rect(56, 300, 14, 60, fill=fill(WALNUT), stroke=line, sw=lw)
    d.circle(63, 286, 34, fill=fill(TH.shade(GRASS, 0.3)), stroke=line, sw=lw)
    # a path winding down the middle
    d.path("M 186 246 C 170 290 230 320 180 390 L 230 390 C 270 320 206 290 206 246 Z", fill=fill(TH.tint(STONE, 0.3)), stroke=line, sw=lw)
    # a tower, bottom right
    d.rect(300, 262, 46, 110, fill=fill(STONE), stroke=line, sw=lw)
    d.poly([(292, 264), (323, 226), (354, 264)], fill=fill(SIENNA), stroke=line, sw=lw)
    d.rect(316, 300, 14, 22, fill=fill(INK), stroke=line, sw=2)


def tiles():
    for r in range(SIDE):
        for c in range(SIDE):
            d = props.new_doc("davinci", TILE, TILE, "Painting tile, row %d column %d" % (r + 1, c + 1))
            d.open_group(transform="translate(%d %d)" % (-c * TILE, -r * TILE))
            scene(d, False)
            d.close_group()
            d.rect(1.5, 1.5, TILE - 3, TILE - 3, fill=None, stroke=TH.shade(WALNUT, 0.2), sw=3)
            room.save(d, "tile_%d%d.svg" % (r, c))


def framed(name, sketch, comment):
    border = 24
    d = props.new_doc("davinci", PIC * 2 // 3 + 2 * border, PIC * 2 // 3 + 2 * border, comment)
    size = PIC * 2 // 3 + 2 * border
    d.rect(3, 3, size - 6, size - 6, fill=d.shade(BRONZE if not sketch else WALNUT, (0, 0, size, size)), rx=6, sw=4)
    d.open_group(transform="translate(%d %d) scale(0.6667)" % (border, border))
    scene(d, sketch)
    d.close_group()
    d.rect(border, border, PIC * 2 // 3, PIC * 2 // 3, fill=None, stroke=TH.shade(WALNUT, 0.3), sw=3)
    room.save(d, name)


def study():
    # The underdrawing pinned to the panel: the picture to copy, small.
    d = props.new_doc("davinci", 176, 176, "The painting's underdrawing pinned to the drawing table")
    d.open_group(transform="translate(8 8) scale(0.4103)")
    scene(d, True)
    d.close_group()
    d.rect(8, 8, 160, 160, fill=None, stroke=TH.shade(SIENNA, 0.3), sw=3)
    d.circle(88, 14, 8, fill=SIENNA, sw=2)
    room.save(d, "study.svg")


def table():
    d = props.new_doc("davinci", 600, 760, "The panel: a walnut drawing table with the tile tray")
    d.rect(6, 6, 588, 748, fill=d.shade(WALNUT, (6, 6, 594, 754), 0.3, 0.35), rx=22, sw=5)
    d.rect(30, 30, 540, 700, fill=d.vshade(TH.tint(WALNUT, 0.12), 30, 730, 0.15, 0.25), rx=14, sw=3)
    # the tray the tiles lie in: local (0, -0.6) is its middle
    d.rect(300 - 212, 440 - 212, 424, 424, fill=d.vshade(TH.shade(WALNUT, 0.45), 228, 652, 0.1, 0.1), rx=8, sw=4)
    d.shine("M 30 18 L 360 18", 5, 0.35)
    room.save(d, "table.svg")


def highlight():
    d = props.new_doc("davinci", 150, 150, "Glow under a selected tile")
    d.rect(2, 2, 146, 146, fill="#fff6dc", rx=10, sw=0)
    d.rect(10, 10, 130, 130, fill=SUN, rx=6, sw=0)
    room.save(d, "highlight.svg")


def main():
    tiles()
    framed("picture_sketch.svg", True, "The painting's underdrawing, leaning before the door")
    framed("picture_done.svg", False, "The finished painting in its bronze frame")
    study()
    table()
    highlight()


if __name__ == "__main__":
    main()
