#!/usr/bin/env python3
"""Room 43's sprites: the iron sliding-block board that bars the door (a riveted frame around a
6 x 6 grid of 0.87-unit cells, with the exit slot for the golden block at the right of row 3), the
blocks (copper, two and three cells long, lying or standing, each with the grooves that show which
way it slides), the golden block with its gear, and the shadow behind the board. Run from anywhere;
writes the SVGs one folder up."""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "..", "..", "tools", "artkit"))
from artkit import props, shapes  # noqa: E402
from artkit.palettes import theme  # noqa: E402
from artkit.room import Room  # noqa: E402

room = Room(__file__)
T = "steampunk"
TH = theme(T)
COPPER, LEATHER, IRON, BRASS, GAUGE, STEAM = TH.in_order()
DARK = "#15171a"
GOLD = "#e8b923"
PITCH = 87
FRAME = 30



def board():
    n = 6 * PITCH + 2 * FRAME
    d = props.new_doc(T, n, n, "Sliding-block board: riveted iron frame, dark grid, the exit slot right of row 3")
    d.rect(2, 2, n - 4, n - 4, fill=d.shade(IRON, (2, 2, n - 2, n - 2), 0.35, 0.45), rx=18, sw=4)
    d.rect(FRAME - 6, FRAME - 6, 6 * PITCH + 12, 6 * PITCH + 12, fill=TH.shade(IRON, 0.55), rx=8, sw=3)
    for r in range(6):
        for c in range(6):
            x, y = FRAME + c * PITCH, FRAME + r * PITCH
            d.rect(x + 3, y + 3, PITCH - 6, PITCH - 6, fill=TH.shade(IRON, 0.4), rx=6, sw=0)
    # exit: cells of columns 4 and 5 on row 3 (row 0 at the bottom), outlined, and a slot in the frame
    row_top = FRAME + (5 - 3) * PITCH
    d.rect(FRAME + 4 * PITCH + 4, row_top + 4, 2 * PITCH - 8, PITCH - 8, fill=None, stroke=GOLD, sw=5, rx=10)
    d.rect(n - FRAME - 4, row_top + 14, FRAME + 2, PITCH - 28, fill=DARK, sw=2)
    gear = shapes.gear_pts(FRAME + 5 * PITCH, row_top + PITCH / 2, 22, 15, 8)
    d.poly(gear, fill=None, stroke=GOLD, sw=3)
    for k in range(8):
        t = FRAME / 2 + k * (n - FRAME) / 7
        for x, y in ((t, FRAME / 2), (t, n - FRAME / 2), (FRAME / 2, t), (n - FRAME / 2, t)):
            d.circle(x, y, 5, fill=TH.tint(IRON, 0.35), sw=1.5)
    room.save(d, "board.svg")
    s = props.new_doc(T, 100, 100, "Soft shadow behind the board")
    s.rect(0, 0, 100, 100, fill="#000000", sw=0, opacity=0.45)
    room.save(s, "shadow.svg")


def block(size, vertical, golden=False):
    w, h = size * PITCH - 8, PITCH - 8
    if vertical:
        w, h = h, w
    name = "golden" if golden else "block%d%s" % (size, "v" if vertical else "h")
    d = props.new_doc(T, w + 8, h + 8, "%s block, %d cells, slides %s" % ("Golden" if golden else "Copper", size,
                                                                        "up and down" if vertical else "sideways"))
    base = GOLD if golden else COPPER
    d.rect(4, 4, w, h, fill=d.shade(base, (4, 4, w + 4, h + 4), 0.5, 0.45), rx=12, sw=4)
    d.rect(12, 12, w - 16, h - 16, fill=None, stroke=TH.shade(base, 0.35), sw=2.5, rx=8)
    cx, cy = (w + 8) / 2, (h + 8) / 2
    if golden:
        d.poly(shapes.gear_pts(cx, cy, 26, 18, 8), fill=TH.shade(base, 0.4), sw=2)
        d.circle(cx, cy, 8, fill=TH.tint(base, 0.5), sw=2)
    # grooves along the sliding axis: the way it moves reads without colour
    for k in (-1, 0, 1):
        if vertical:
            x = cx + k * 14
            d.line([(x, 24), (x, h - 16)], TH.shade(base, 0.45), 4)
        elif not golden:
            y = cy + k * 14
            d.line([(24, y), (w - 16, y)], TH.shade(base, 0.45), 4)
    if golden:
        for y in (cy - 26, cy + 26):
            d.line([(24, y), (w - 16, y)], TH.shade(base, 0.45), 4)
    d.shine("M 16 12 L %s 12" % (w - 20), 4, 0.5)
    room.save(d, name + ".svg")


if __name__ == "__main__":
    board()
    for size in (2, 3):
        for vertical in (False, True):
            block(size, vertical)
    block(2, False, golden=True)
