#!/usr/bin/env python3
"""Room 35's sprites: the rack board, the four numbered rails with their three stops, the
cannonball that slides on each, the bottle with the rolled note, and the note itself: for each rail
(numbered as on the rack) three stops with the required one filled by a ball. Run from anywhere;
writes the SVGs one folder up."""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "..", "..", "tools", "artkit"))
from artkit import props  # noqa: E402
from artkit.palettes import theme  # noqa: E402

OUT = os.path.join(HERE, "..")
TH = theme("pirate")
WOOD, ROPE, TAR, SEA, RUST, BRASS = "#8b5a2b", "#c9a46b", "#3a2a1a", "#2d6f8f", "#a33b2b", "#d4a73c"
IRON, PAPER = "#4a4e53", "#e8d7ae"
# The stops in a rail's own units (the switch model's), and the required setting, rail by rail
# (-1 left, 0 middle, +1 right; the template's requiredPosition values are these stops).
STOPS = {-1: -0.603, 0: 0.02549362, 1: 0.654}
REQUIRED = [1, -1, -1, 1]


def save(doc, name):
    doc.save(os.path.join(OUT, name))


def rack():
    d = props.new_doc("pirate", 360, 460, "Rack board for four rails")
    d.rect(8, 8, 344, 444, fill=d.shade(TH.shade(WOOD, 0.15), (8, 8, 352, 452)), rx=16, sw=4)
    d.rect(24, 24, 312, 412, fill=d.vshade(TH.shade(WOOD, 0.45), 24, 436, 0.15, 0.2), rx=10, sw=3)
    for x, y in ((38, 38), (322, 38), (38, 422), (322, 422)):
        d.circle(x, y, 7, fill=BRASS, sw=2)
    save(d, "rack.svg")
    for n in range(1, 5):
        r = props.new_doc("pirate", 300, 80, "Rail %d with its three stops" % n)
        r.rect(56, 28, 232, 24, fill=r.vshade(TAR, 28, 52, 0.2, 0.3), rx=12, sw=3)
        for stop, x in STOPS.items():
            cx = 172 + x * 100
            r.circle(cx, 40, 14 if stop == 0 else 11, fill=TH.shade(TAR, 0.3), stroke=ROPE, sw=3)
        r.circle(26, 40, 22, fill=r.rg([BRASS, TH.shade(BRASS, 0.35)], 20, 34, 28), sw=3)
        props.draw_glyph(r, "pirate", str(n), 26, 40, scale=0.42, ink=TAR, width=6)
        save(r, "rail_%d.svg" % n)


def ball():
    d = props.new_doc("pirate", 90, 90, "Cannonball")
    d.circle(45, 45, 40, fill=d.rg([TH.tint(IRON, 0.55), IRON, TH.shade(IRON, 0.5)], 32, 30, 52), sw=3.5)
    d.shine("M 22 36 C 24 26 32 20 42 18", 5, 0.55)
    save(d, "ball.svg")


def bottle():
    d = props.new_doc("pirate", 120, 200, "Green bottle with a rolled note inside, corked")
    d.contact(60, 192, 48, 7, 0.35)
    glass = d.lg(["#6fae8a", "#2f6b4f", "#1f4a36"], 0, 60, 120, 140)
    d.path("M 46 10 L 74 10 L 74 56 C 104 70 108 96 108 120 L 108 176 C 108 186 100 190 90 190 L 30 190 C 20 190 12 186 12 176 "
           "L 12 120 C 12 96 16 70 46 56 Z", fill=glass, sw=3.5, opacity=0.92)
    d.rect(42, 2, 36, 20, fill=d.vshade(WOOD, 2, 22), rx=5, sw=3)
    d.rect(34, 96, 52, 72, fill=d.hshade(PAPER, 34, 86, 0.1, 0.3), rx=12, sw=2.5)
    d.line([(44, 110), (76, 110)], stroke=RUST, sw=3)
    d.line([(44, 126), (70, 126)], stroke=RUST, sw=3)
    d.shine("M 24 110 L 24 170", 5, 0.45)
    save(d, "bottle.svg")


def note():
    """The clue: for rails 1 to 4 the three stops, the required one holding a ball."""
    d = props.new_doc("pirate", 480, 560, "Captain's note: where each numbered ball must stand")
    d.path("M 20 14 L 460 14 C 470 14 474 24 468 34 L 460 48 L 460 512 L 468 526 C 474 536 470 546 460 546 L 20 546 "
           "C 10 546 6 536 12 526 L 20 512 L 20 48 L 12 34 C 6 24 10 14 20 14 Z", fill=d.vshade(PAPER, 14, 546, 0.2, 0.25), sw=3.5)
    ink = TH.shade(WOOD, 0.5)
    for i, stop in enumerate(REQUIRED):
        y = 110 + i * 112
        props.draw_glyph(d, "pirate", str(i + 1), 76, y, scale=0.9, ink=ink, width=8)
        d.line([(150, y), (430, y)], stroke=ink, sw=5)
        for s in (-1, 0, 1):
            cx = 290 + s * 110
            if s == stop:
                d.circle(cx, y, 32, fill=d.rg([TH.tint(IRON, 0.5), IRON, TH.shade(IRON, 0.5)], cx - 10, y - 10, 42), sw=3)
            else:
                d.circle(cx, y, 14, fill=PAPER, stroke=ink, sw=4)
    save(d, "note.svg")


rack()
ball()
bottle()
note()
