#!/usr/bin/env python3
"""Room 33's sprites: the signal cabinet on the wall, the close-up panel with its three scales, the
three signal pointers (each with its own symbol and colour), the arrow buttons (left and right),
the close control and the veil, and the signal chart pinned in the room that shows where each
symbol's pointer must stand. Run from anywhere; writes the SVGs one folder up."""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "..", "..", "tools", "artkit"))
from artkit import props  # noqa: E402
from artkit.glyphs import SYMBOLS  # noqa: E402
from artkit.palettes import theme  # noqa: E402

OUT = os.path.join(HERE, "..")
TH = theme("pirate")
WOOD, ROPE, TAR, SEA, RUST, BRASS = "#8b5a2b", "#c9a46b", "#3a2a1a", "#2d6f8f", "#a33b2b", "#d4a73c"
PAPER, BONE = "#e8d7ae", "#efe2c0"
EVENODD = 'fill-rule="evenodd"'
# The signals, top to bottom: symbol, colour, required position (units from the scale's middle).
# The template's requiredPosition values are these.
SIGNALS = [("sun", BRASS, 1.5), ("wave", SEA, -1.0), ("drop", RUST, 0.5)]
HALF = 2.5  # the scales run from -2.5 to 2.5, a tick every 0.5


def save(doc, name):
    doc.save(os.path.join(OUT, name))


def symbol(d, name, cx, cy, scale, fill, sw=2):
    d.path(SYMBOLS[name], fill=fill, sw=sw, transform="translate(%s %s) scale(%s)" % (cx, cy, scale), extra=EVENODD)


def panel():
    d = props.new_doc("pirate", 860, 620, "Signal panel: three brass scales on a dark board")
    d.rect(8, 8, 844, 604, fill=d.shade(TH.shade(WOOD, 0.2), (8, 8, 852, 612)), rx=26, sw=5)
    d.rect(30, 30, 800, 560, fill=d.vshade(TH.shade(WOOD, 0.5), 30, 590, 0.15, 0.25), rx=18, sw=3)
    for x, y in ((52, 52), (808, 52), (52, 568), (808, 568)):
        d.circle(x, y, 9, fill=BRASS, sw=2)
    save(d, "panel.svg")
    r = props.new_doc("pirate", 580, 70, "A scale: eleven ticks, the long one in the middle")
    r.rect(10, 22, 560, 26, fill=r.vshade(TAR, 22, 48, 0.2, 0.3), rx=13, sw=3)
    for k in range(11):
        x = 40 + k * 50
        h = 30 if k == 5 else (22 if k % 2 == 0 else 14)
        r.line([(x, 35 - h / 2.0), (x, 35 + h / 2.0)], stroke=BRASS, sw=4)
    save(r, "scale.svg")


def signals():
    for name, colour, _ in SIGNALS:
        d = props.new_doc("pirate", 110, 150, "Signal pointer with the %s" % name)
        d.path("M 55 148 L 30 112 L 80 112 Z", fill=TH.shade(colour, 0.2), sw=3)
        d.circle(55, 58, 50, fill=d.rg([TH.tint(colour, 0.45), colour, TH.shade(colour, 0.4)], 40, 40, 60), sw=4)
        d.circle(55, 58, 36, fill=BONE, sw=2.5)
        symbol(d, name, 55, 58, 0.85, TAR, sw=0)
        d.shine("M 22 40 C 28 24 40 14 56 12", 4, 0.5)
        save(d, "signal_%s.svg" % name)


def buttons():
    for side, sign in (("left", -1), ("right", 1)):
        d = props.new_doc("pirate", 110, 110, "Arrow button pointing %s" % side)
        d.contact(55, 100, 42, 6, 0.3)
        d.circle(55, 52, 46, fill=d.rg([TH.tint(RUST, 0.4), RUST, TH.shade(RUST, 0.45)], 40, 36, 56), sw=4)
        tip, back = 55 + sign * 26, 55 - sign * 16
        d.poly([(tip, 52), (back, 28), (back, 76)], fill=BONE, sw=3)
        d.shine("M 24 38 C 30 22 44 14 60 12", 4, 0.5)
        save(d, "button_%s.svg" % side)


def close():
    d = props.new_doc("pirate", 110, 110, "Close control: a cross on a brass disc")
    d.circle(55, 55, 48, fill=d.rg([TH.tint(BRASS, 0.4), BRASS, TH.shade(BRASS, 0.4)], 40, 40, 60), sw=4)
    d.path("M 34 34 L 76 76 M 76 34 L 34 76", stroke=TAR, sw=12)
    save(d, "close.svg")
    v = props.new_doc("pirate", 100, 100, "The veil that darkens the room behind the panel")
    v.rect(0, 0, 100, 100, fill="#120c06", sw=0, opacity=0.72)
    save(v, "shadow.svg")


def cabinet():
    d = props.new_doc("pirate", 220, 240, "Signal cabinet: three small scales behind a glass door")
    d.contact(110, 232, 96, 7, 0.3)
    d.rect(8, 8, 204, 220, fill=d.shade(WOOD, (8, 8, 212, 228)), rx=14, sw=4)
    d.rect(24, 24, 172, 188, fill=d.vshade(TH.shade(WOOD, 0.55), 24, 212, 0.15, 0.2), rx=8, sw=3)
    for i, (name, colour, _) in enumerate(SIGNALS):
        y = 62 + i * 56
        d.rect(40, y - 6, 140, 12, fill=TAR, rx=6, sw=2)
        d.circle(56, y, 16, fill=colour, sw=2.5)
        symbol(d, name, 56, y, 0.32, BONE, sw=0)
    d.rect(14, 104, 12, 40, fill=BRASS, rx=5, sw=2)
    d.shine("M 34 32 L 100 32", 4, 0.4)
    save(d, "cabinet.svg")


def chart():
    """The clue: the three scales with the spot of each symbol's pointer marked."""
    d = props.new_doc("pirate", 380, 280, "Signal chart: each symbol's place on its scale")
    d.rect(6, 6, 368, 268, fill=d.vshade(PAPER, 6, 274, 0.2, 0.25), rx=8, sw=3)
    ink = TH.shade(WOOD, 0.5)
    for i, (name, colour, required) in enumerate(SIGNALS):
        y = 64 + i * 76
        d.line([(40, y), (340, y)], stroke=ink, sw=4)
        for k in range(11):
            x = 40 + k * 30
            h = 22 if k == 5 else (14 if k % 2 == 0 else 8)
            d.line([(x, y - h / 2.0), (x, y + h / 2.0)], stroke=ink, sw=3)
        x = 190 + required * 60
        d.circle(x, y - 26, 20, fill=colour, sw=2.5)
        symbol(d, name, x, y - 26, 0.42, BONE, sw=0)
        d.path("M %s %s L %s %s L %s %s Z" % (x - 8, y - 8, x + 8, y - 8, x, y + 2), fill=colour, sw=2)
    save(d, "chart.svg")


panel()
signals()
buttons()
close()
cabinet()
chart()
