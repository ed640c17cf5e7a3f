#!/usr/bin/env python3
"""Room 45's sprites: the iron memory board, its closed brass hatches, the pale ring round an open
hatch (tinted green with its symbol once a pair is matched), and the six symbols behind the hatches,
drawn pale so that the match's green tint reads on them. Run from anywhere; writes the SVGs one
folder up."""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "..", "..", "tools", "artkit"))
from artkit import props  # noqa: E402
from artkit.glyphs import SYMBOLS, SYMBOL_NAMES  # noqa: E402
from artkit.palettes import theme  # noqa: E402
from artkit.room import Room  # noqa: E402

room = Room(__file__)
T = "steampunk"
TH = theme(T)
COPPER, LEATHER, IRON, BRASS, GAUGE, STEAM = TH.in_order()
DARK = "#15171a"
PALE = "#f4f1e8"
NAMES = SYMBOL_NAMES[:6]



def board():
    w, h = 780, 420
    d = props.new_doc(T, w, h, "Iron board of twelve hatches")
    d.rect(4, 4, w - 8, h - 8, fill=d.shade(IRON, (4, 4, w - 4, h - 4), 0.3, 0.45), rx=22, sw=4)
    d.rect(16, 16, w - 32, h - 32, fill=None, stroke=COPPER, sw=4, rx=14)
    for x, y in ((28, 28), (w - 28, 28), (28, h - 28), (w - 28, h - 28)):
        d.circle(x, y, 7, fill=TH.tint(IRON, 0.35), sw=2)
    room.save(d, "board.svg")


def hatch():
    d = props.new_doc(T, 110, 110, "Closed brass hatch")
    d.circle(55, 55, 50, fill=d.rg([TH.tint(BRASS, 0.45), BRASS, TH.shade(BRASS, 0.5)], 42, 42, 60), sw=4)
    d.circle(55, 55, 38, fill=None, stroke=TH.shade(BRASS, 0.4), sw=3)
    for k in range(8):
        import math
        a = math.radians(k * 45)
        d.circle(55 + 44 * math.cos(a), 55 + 44 * math.sin(a), 3.5, fill=TH.shade(BRASS, 0.5), sw=1)
    d.rect(47, 30, 16, 50, fill=TH.shade(BRASS, 0.25), rx=6, sw=2.5)
    d.shine("M 22 40 C 28 26 40 18 54 16", 5, 0.5)
    room.save(d, "hatch.svg")
    r = props.new_doc(T, 110, 110, "Open hatch: a pale ring round a dark hollow")
    r.circle(55, 55, 50, fill=DARK, stroke=PALE, sw=8)
    room.save(r, "open.svg")


def symbols():
    for name in NAMES:
        d = props.new_doc(T, 90, 90, "Symbol behind a hatch: %s" % name)
        d.path(SYMBOLS[name], fill=PALE, sw=3, transform="translate(45 45) scale(1.1)", extra='fill-rule="evenodd"')
        room.save(d, "symbol_%s.svg" % name)


if __name__ == "__main__":
    board()
    hatch()
    symbols()
    print(" ".join(NAMES))
