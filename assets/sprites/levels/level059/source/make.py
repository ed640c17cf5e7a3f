#!/usr/bin/env python3
"""Room 59's sprites: the lens panel beside the door (nine lens cells, lit with a filled sun or dark
with an empty ring, so they differ by shape as well as colour), the plank nailed across it, the
wooden shutter over the wall sketch, the sketch itself (which lenses are lit, drawn the same way),
and the pull chain that raises the shutter. Run from anywhere; writes the SVGs one folder up."""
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
# The lenses the door wants lit, row by row from the top (the template's `required`).
PATTERN = ["101", "010", "110"]


def cells():
    for on in (False, True):
        room.save(props.cell("davinci", on=on), "lens_%s.svg" % ("lit" if on else "dark"))


def panel():
    d = props.new_doc("davinci", 380, 380, "Bronze frame of the lens panel")
    d.rect(6, 6, 368, 368, fill=d.shade(BRONZE, (6, 6, 374, 374)), rx=18, sw=4)
    d.rect(24, 24, 332, 332, fill=d.vshade(TH.shade(WALNUT, 0.3), 24, 356, 0.1, 0.2), rx=10, sw=3)
    d.shine("M 24 14 L 240 14", 5, 0.45)
    room.save(d, "panel.svg")


def plank():
    d = props.new_doc("davinci", 420, 90, "Plank nailed across the lens panel")
    d.rect(6, 10, 408, 70, fill=d.vshade(TH.tint(WALNUT, 0.15), 10, 80, 0.3, 0.35), rx=6, sw=4)
    for x in (40, 380):
        d.circle(x, 45, 9, fill=d.rg([TH.tint(BRONZE, 0.5), BRONZE], x - 3, 42, 10), sw=2)
    d.line([(60, 30), (360, 34)], stroke=TH.shade(WALNUT, 0.3), sw=2)
    d.line([(70, 58), (340, 55)], stroke=TH.shade(WALNUT, 0.3), sw=2)
    room.save(d, "plank.svg")


def shutter():
    d = props.new_doc("davinci", 260, 260, "Wooden shutter over the wall sketch")
    d.rect(4, 4, 252, 252, fill=d.shade(WALNUT, (4, 4, 256, 256), 0.3, 0.35), rx=8, sw=4)
    for k in range(6):
        y = 20 + k * 38
        d.rect(16, y, 228, 30, fill=d.vshade(TH.tint(WALNUT, 0.12), y, y + 30, 0.3, 0.3), rx=4, sw=2)
    d.rect(110, 230, 40, 18, fill=BRONZE, rx=4, sw=2)
    room.save(d, "shutter.svg")


def sketch():
    d = props.new_doc("davinci", 250, 250, "Wall sketch of the lens panel: which lenses are lit")
    d.rect(5, 5, 240, 240, fill=d.shade(PARCHMENT, (5, 5, 245, 245), 0.25, 0.15), rx=4, sw=3)
    ink = TH.shade(SIENNA, 0.3)
    d.rect(30, 30, 190, 190, fill=None, stroke=ink, sw=3)
    for r, row in enumerate(PATTERN):
        for c, ch in enumerate(row):
            cx, cy = 62 + c * 63, 62 + r * 63
            d.circle(cx, cy, 24, fill=None, stroke=ink, sw=3)
            if ch == "1":
                d.circle(cx, cy, 15, fill=SKY, stroke=ink, sw=2)
                for k in range(8):
                    a = k * math.pi / 4
                    d.line([(cx + 17 * math.cos(a), cy + 17 * math.sin(a)), (cx + 22 * math.cos(a), cy + 22 * math.sin(a))],
                           stroke=ink, sw=2)
    room.save(d, "sketch.svg")


def cover():
    d = props.new_doc("davinci", 360, 360, "Glass pane over the lenses")
    d.rect(4, 4, 352, 352, fill="#dfe9f2", sw=2, opacity=0.12)
    d.shine("M 30 80 L 110 20", 6, 0.35)
    d.shine("M 60 110 L 150 40", 3, 0.25)
    room.save(d, "cover.svg")


def chain():
    w, h = props.chain_size(6, vertical=True)
    d = props.new_doc("davinci", w + 40, h + 60, "Pull chain with its ring")
    d.open_group(transform="translate(20 0)")
    props.draw_chain(d, "davinci", links=6, vertical=True)
    d.close_group()
    cx = (w + 40) / 2
    d.circle(cx, h + 30, 24, fill=None, stroke=BRONZE, sw=9)
    d.circle(cx, h + 30, 24, fill=None, stroke=TH.shade(BRONZE, 0.4), sw=2)
    room.save(d, "chain.svg")


def main():
    cells()
    panel()
    plank()
    shutter()
    sketch()
    chain()
    cover()


if __name__ == "__main__":
    main()
