#!/usr/bin/env python3
"""Room 56's sprites: the walnut easel with its leather portfolio, the four sketch notes (one pinned
to the easel, three loose ones that live in the portfolio), and the lock plate on the door. Each
note carries one digit of the door's code in ink and, in its top corner, one to four pips: the
digit's place in the code. The plate shows four empty slots marked with the same pips, so the
player reads the notes in the order of their pips. Run from anywhere; writes the SVGs one folder up."""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "..", "..", "tools", "artkit"))
from artkit import props  # noqa: E402
from artkit.glyphs import glyph_path  # noqa: E402
from artkit.palettes import theme  # noqa: E402
from artkit.room import Room  # noqa: E402

room = Room(__file__)
TH = theme("davinci")
PARCHMENT, SIENNA, WALNUT, BRONZE, SKY, INK = "#e9d8b4", "#a0522d", "#5e3b22", "#b08d57", "#7fa6c9", "#3b2f2f"
LEATHER = "#7a3b22"
# The notes in the order they come up on the easel: (name, digit, pips, sketch). The code is the
# digits read by pips: 3 9 7 4, the keypad's code in the template.
NOTES = [("pinned", "9", 2, "gears"), ("wing", "4", 4, "wing"), ("screw", "3", 1, "screw"), ("circle", "7", 3, "circle")]
NOTE_W, NOTE_H = 220, 270


def pips(d, count, x, y):
    for i in range(count):
        d.circle(x + i * 24, y, 8, fill=SIENNA, sw=2)


def sketch(d, kind):
    ink = TH.shade(SIENNA, 0.25)
    if kind == "gears":
        for cx, cy, r in ((150, 205, 34), (186, 168, 20)):
            d.circle(cx, cy, r, fill=None, stroke=ink, sw=3)
            d.circle(cx, cy, r * 0.3, fill=None, stroke=ink, sw=2)
    elif kind == "wing":
        d.path("M 120 230 C 140 180 180 170 205 175 C 190 195 170 215 120 230 Z", fill=None, stroke=ink, sw=3)
        for i in range(3):
            d.line([(120, 230), (160 + i * 15, 185 + i * 4)], stroke=ink, sw=2)
    elif kind == "screw":
        d.path("M 130 235 L 200 235 L 165 165 Z", fill=None, stroke=ink, sw=3)
        for i in range(4):
            y = 225 - i * 16
            d.line([(140 + i * 6, y), (190 - i * 6, y - 8)], stroke=ink, sw=2)
    else:
        d.circle(165, 200, 40, fill=None, stroke=ink, sw=3)
        d.rect(132, 167, 66, 66, fill=None, stroke=ink, sw=2)
        d.line([(165, 160), (165, 240)], stroke=ink, sw=2)


def note(name, digit, count, kind):
    pinned = name == "pinned"
    d = props.new_doc("davinci", NOTE_W, NOTE_H, "Sketch note (%s): the digit %s, %d pips" % (name, digit, count))
    paper = TH.shade(PARCHMENT, 0.08) if pinned else PARCHMENT
    if pinned:
        d.rect(8, 8, NOTE_W - 16, NOTE_H - 16, fill=d.shade(paper, (8, 8, NOTE_W - 8, NOTE_H - 8), 0.3, 0.2), rx=4, sw=3)
    else:
        # a loose sheet: its lower right corner curls up
        d.path("M 8 8 L %d 8 L %d %d L %d %d L 8 %d Z" % (NOTE_W - 8, NOTE_W - 8, NOTE_H - 50, NOTE_W - 50, NOTE_H - 8, NOTE_H - 8),
               fill=d.shade(paper, (8, 8, NOTE_W - 8, NOTE_H - 8), 0.3, 0.2), sw=3)
        d.path("M %d %d L %d %d L %d %d Z" % (NOTE_W - 8, NOTE_H - 50, NOTE_W - 50, NOTE_H - 8, NOTE_W - 44, NOTE_H - 44),
               fill=TH.shade(PARCHMENT, 0.25), sw=2)
    pips(d, count, 34, 34)
    d.path(glyph_path(digit), stroke=INK, sw=10, transform="translate(70 150) scale(1.55)")
    sketch(d, kind)
    if pinned:
        d.circle(NOTE_W / 2, 24, 12, fill=d.rg([TH.tint(SIENNA, 0.5), SIENNA, TH.shade(SIENNA, 0.4)], 104, 20, 14), sw=2)
    room.save(d, "note_%s.svg" % name)


def easel():
    d = props.new_doc("davinci", 340, 520, "Walnut easel with its board")
    wood = d.hshade(WALNUT, 0, 340, 0.35, 0.35)
    d.contact(170, 508, 150, 10, 0.3)
    d.poly([(150, 0), (190, 0), (330, 510), (305, 510)], fill=wood, sw=3)
    d.poly([(150, 0), (190, 0), (35, 510), (10, 510)], fill=wood, sw=3)
    d.rect(20, 40, 300, 340, fill=d.shade(TH.tint(WALNUT, 0.15), (20, 40, 320, 380)), rx=6, sw=4)
    d.rect(34, 54, 272, 312, fill=d.vshade(TH.shade(WALNUT, 0.25), 54, 366, 0.1, 0.2), rx=4, sw=2)
    d.rect(0, 372, 340, 26, fill=d.vshade(WALNUT, 372, 398, 0.3, 0.3), rx=5, sw=3)
    d.shine("M 30 46 L 200 46", 4, 0.35)
    room.save(d, "easel.svg")


def portfolio():
    d = props.new_doc("davinci", 380, 300, "Leather portfolio the loose notes slide into")
    d.contact(190, 292, 175, 8, 0.3)
    d.rect(6, 10, 368, 282, fill=d.shade(LEATHER, (6, 10, 374, 292)), rx=14, sw=4)
    d.path("M 6 56 C 120 86 260 86 374 56", fill=None, stroke=TH.shade(LEATHER, 0.4), sw=4)
    d.rect(170, 66, 40, 40, fill=d.shade(BRONZE, (170, 66, 210, 106)), rx=6, sw=3)
    for x in (40, 340):
        d.line([(x, 120), (x, 270)], stroke=TH.shade(LEATHER, 0.3), sw=3)
    d.shine("M 24 20 L 200 20", 4, 0.3)
    room.save(d, "portfolio.svg")


def plate():
    d = props.new_doc("davinci", 170, 230, "Bronze lock plate: four slots marked one to four pips")
    d.rect(6, 6, 158, 218, fill=d.shade(BRONZE, (6, 6, 164, 224)), rx=16, sw=4)
    for i in range(4):
        y = 30 + i * 46
        for k in range(i + 1):
            d.circle(28 + k * 14, y + 18, 5, fill=SIENNA, sw=1.5)
        d.rect(92, y, 52, 36, fill=d.vshade(TH.shade(BRONZE, 0.5), y, y + 36, 0.1, 0.2), rx=5, sw=2)
    d.shine("M 20 12 L 120 12", 4, 0.5)
    room.save(d, "plate.svg")


def main():
    for row in NOTES:
        note(*row)
    easel()
    portfolio()
    plate()


if __name__ == "__main__":
    main()
