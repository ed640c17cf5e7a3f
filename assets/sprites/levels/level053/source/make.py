#!/usr/bin/env python3
"""Room 53's sprites: the nine floor slabs, each carved with its own symbol (prop kit symbol tiles
set in a stone rim), the bronze marker ring that shows how far the steps have gone, and the sketch
on the wall: the same three by three slabs with the steps numbered 1 to 5 (numbers, not colours,
tell the order). Run from anywhere; writes the SVGs one folder up."""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "..", "..", "tools", "artkit"))
from artkit import props  # noqa: E402
from artkit.glyphs import SYMBOL_NAMES  # noqa: E402
from artkit.palettes import theme  # noqa: E402
from artkit.room import Room  # noqa: E402

room = Room(__file__)
TH = theme("davinci")
PARCHMENT, SIENNA, WALNUT, BRONZE, SKY, INK = TH.in_order()
STONE = "#9c8f7c"
# The order the sketch shows, as cell indices (row by row from the back): keep in step with the
# template's `sequence`.
SEQUENCE = [6, 4, 1, 5, 2]



def slabs():
    for i in range(9):
        d = props.new_doc("davinci", 150, 150, "Floor slab %d, carved with a symbol" % i)
        d.rect(4, 4, 142, 142, fill=d.shade(STONE, (4, 4, 146, 146)), rx=10, sw=4)
        if i < len(SYMBOL_NAMES):
            d.open_group(transform="translate(15 15)")
            props.draw_symbol_tile(d, "davinci", SYMBOL_NAMES[i])
            d.close_group()
        else:  # the kit has eight symbols: the ninth slab is carved with a plain star of lines
            d.rect(20, 20, 110, 110, fill=d.shade(TH.stone, (20, 20, 130, 130)), rx=14, sw=3)
            for a, b in (((40, 40), (110, 110)), ((110, 40), (40, 110)), ((75, 30), (75, 120)), ((30, 75), (120, 75))):
                d.line([a, b], stroke=TH.shade(INK, 0.2), sw=7)
        room.save(d, "slab_%d.svg" % i)


def marker():
    d = props.new_doc("davinci", 160, 160, "Bronze marker ring")
    d.circle(80, 80, 75, fill=None, stroke=INK, sw=4)
    d.circle(80, 80, 66, fill=None, stroke=d.shade(TH.tint(BRONZE, 0.2), (6, 6, 154, 154)), sw=16)
    d.circle(80, 80, 57, fill=None, stroke=INK, sw=4)
    d.shine("M 30 50 C 40 32 56 22 76 18", 5, 0.6)
    room.save(d, "marker.svg")


def sketch():
    d = props.new_doc("davinci", 240, 260, "Sketch of the nine slabs with the steps numbered 1 to 5")
    d.rect(4, 4, 232, 252, fill=d.vshade(PARCHMENT, 4, 256, 0.2, 0.15), rx=4, sw=3)
    for x in (30, 210):
        d.circle(x, 18, 6, fill=BRONZE, sw=2)
    x0, y0, s = 30, 40, 60
    for r in range(3):
        for c in range(3):
            d.rect(x0 + c * s + 3, y0 + r * s + 3, s - 6, s - 6, fill=None, stroke=INK, sw=3, rx=4)
    centres = []
    for n, cell in enumerate(SEQUENCE):
        r, c = divmod(cell, 3)
        cx, cy = x0 + c * s + s / 2, y0 + r * s + s / 2
        centres.append((cx, cy))
        props.draw_glyph(d, "davinci", str(n + 1), cx, cy, 0.7, ink=SIENNA, width=7)
    d.path("M 30 236 L 210 236", stroke=INK, sw=3)
    room.save(d, "sketch.svg")


slabs()
marker()
sketch()
