#!/usr/bin/env python3
"""Room 60's sprites: the walnut panel with two interlocking bronze discs, seven round pieces (each a
different symbol, so they differ by shape as well as colour), the two turn buttons with their
counter-clockwise arrows, the fixed pointers that show a disc's home turn, the parchment sketch of
the solved discs pinned at the top of the panel (every piece in its place, both notches up), and
the veil over the room. Run from anywhere; writes the SVGs one folder up."""
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "..", "..", "tools", "artkit"))
from artkit import props  # noqa: E402
from artkit.glyphs import SYMBOLS, SYMBOL_NAMES  # noqa: E402
from artkit.palettes import theme  # noqa: E402
from artkit.room import Room  # noqa: E402

room = Room(__file__)
TH = theme("davinci")
PARCHMENT, SIENNA, WALNUT, BRONZE, SKY, INK = "#e9d8b4", "#a0522d", "#5e3b22", "#b08d57", "#7fa6c9", "#3b2f2f"
EVENODD = 'fill-rule="evenodd"'
# The places in panel units (the template's layout): disc 0 around (-1.2, -0.6), disc 1 around
# (1.2, -0.6), each place 1.2 from its disc's centre; place 0 is shared.
R = 1.2
PLACES = [(0, -0.6), (-1.2, 0.6), (-2.4, -0.6), (-1.2, -1.8), (2.4, -0.6), (1.2, 0.6), (1.2, -1.8)]
PIECE_COLOURS = [SIENNA, SKY, "#7d8a4a", "#c98b2b", "#8a5a9a", "#3f7f7a", "#b84a4a"]
DISC_R = 172  # px


def symbol(d, k, cx, cy, scale, colour):
    name = SYMBOL_NAMES[k]
    d.path(SYMBOLS[name], fill=d.lg([TH.tint(colour, 0.4), colour, TH.shade(colour, 0.35)], -30, -36, 20, 36), sw=2.5,
           transform="translate(%s %s) scale(%s)" % (cx, cy, scale), extra=EVENODD)


def pieces():
    for k, colour in enumerate(PIECE_COLOURS):
        d = props.new_doc("davinci", 90, 90, "Disc piece %d: the %s" % (k, SYMBOL_NAMES[k]))
        d.circle(45, 45, 42, fill=d.rg([TH.tint(PARCHMENT, 0.5), PARCHMENT, TH.shade(PARCHMENT, 0.3)], 34, 32, 52), sw=3)
        d.circle(45, 45, 35, fill=None, stroke=TH.shade(BRONZE, 0.2), sw=3)
        symbol(d, k, 45, 45, 0.8, colour)
        room.save(d, "piece_%d.svg" % k)


def disc(name, comment):
    size = 2 * DISC_R + 8
    c = size / 2
    d = props.new_doc("davinci", size, size, comment)
    d.circle(c, c, DISC_R, fill=d.rg([TH.tint(BRONZE, 0.35), BRONZE, TH.shade(BRONZE, 0.35)], c - 50, c - 60, DISC_R * 1.3), sw=4)
    d.circle(c, c, DISC_R - 18, fill=None, stroke=TH.shade(BRONZE, 0.3), sw=3)
    # the four sockets the pieces ride in
    for k in range(4):
        a = k * math.pi / 2
        x, y = c + 120 * math.cos(a), c - 120 * math.sin(a)
        d.circle(x, y, 46, fill=TH.shade(BRONZE, 0.45), sw=2)
    d.circle(c, c, 26, fill=d.rg([TH.tint(WALNUT, 0.3), WALNUT], c - 8, c - 8, 30), sw=3)
    # the home notch at the top: a bright wedge in the rim
    d.poly([(c - 24, 6), (c + 24, 6), (c, 52)], fill="#f6f1e6", sw=4)
    d.poly([(c - 11, 12), (c + 11, 12), (c, 34)], fill=SIENNA, sw=0)
    d.shine("M %s %s A %s %s 0 0 1 %s %s" % (c - 120, c - 110, DISC_R - 8, DISC_R - 8, c - 10, 14), 5, 0.45)
    room.save(d, name)


def pointer():
    d = props.new_doc("davinci", 60, 50, "Fixed pointer over a disc's home notch")
    d.poly([(6, 6), (54, 6), (30, 44)], fill=d.shade(WALNUT, (6, 6, 54, 44)), sw=3)
    room.save(d, "pointer.svg")


def button():
    d = props.new_doc("davinci", 140, 120, "Turn button with a counter-clockwise arrow")
    props.draw_button(d, "davinci", colour=SIENNA)
    # the arrow on the cap: an arc turning left with its head
    d.path("M 88 40 A 20 10 0 1 0 60 50", fill=None, stroke="#f6f1e6", sw=5)
    d.poly([(52, 42), (66, 48), (54, 58)], fill="#f6f1e6", sw=0)
    room.save(d, "button.svg")


def board():
    d = props.new_doc("davinci", 760, 760, "The walnut panel the discs turn on")
    d.rect(6, 6, 748, 748, fill=d.shade(WALNUT, (6, 6, 754, 754), 0.3, 0.35), rx=26, sw=5)
    d.rect(28, 28, 704, 704, fill=d.vshade(TH.tint(WALNUT, 0.1), 28, 732, 0.12, 0.25), rx=16, sw=3)
    d.shine("M 30 16 L 400 16", 5, 0.35)
    room.save(d, "board.svg")


def study():
    # 300 x 170 px: the two discs small, every piece in its place, both notches up.
    d = props.new_doc("davinci", 300, 170, "Sketch of the solved discs pinned to the panel")
    d.rect(4, 4, 292, 162, fill=d.shade(PARCHMENT, (4, 4, 296, 166), 0.25, 0.15), rx=4, sw=3)
    s = 44  # px per unit
    ox, oy = 150, 87 - 0.6 * s
    ink = TH.shade(SIENNA, 0.3)
    for cx in (-1.2, 1.2):
        d.circle(ox + cx * s, oy + 0.6 * s, 1.75 * s * 0.95, fill=None, stroke=ink, sw=2.5)
        d.poly([(ox + cx * s - 6, oy + 0.6 * s - 1.66 * s), (ox + cx * s + 6, oy + 0.6 * s - 1.66 * s),
                (ox + cx * s, oy + 0.6 * s - 1.66 * s + 10)], fill=ink, sw=0)
    for k, (x, y) in enumerate(PLACES):
        px, py = ox + x * s, oy - y * s
        d.circle(px, py, 17, fill="#f6f1e6", stroke=ink, sw=2)
        symbol(d, k, px, py, 0.36, PIECE_COLOURS[k])
    d.circle(150, 12, 6, fill=SIENNA, sw=2)
    room.save(d, "study.svg")


def veil():
    d = props.new_doc("davinci", 100, 100, "The veil that darkens the room behind the panel")
    d.rect(0, 0, 100, 100, fill="#120c07", sw=0, opacity=0.6)
    room.save(d, "veil.svg")


def main():
    pieces()
    disc("disc_left.svg", "The left disc, notch at home")
    disc("disc_right.svg", "The right disc, notch at home")
    pointer()
    button()
    board()
    study()
    veil()


if __name__ == "__main__":
    main()
