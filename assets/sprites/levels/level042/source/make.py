#!/usr/bin/env python3
"""Room 42's sprites: the instrument box and its sliding lid, the magnifier (in the box, as an icon,
and in the hand: handle and square brass rim with its glass), the brass plate of fine engraving on
the wall, the picture of the room's fine print that only the magnifier shows (9.6 x 10 units, the
code on the plate, transparent elsewhere) and the keypad plate beside the door. Run from anywhere;
writes the SVGs one folder up."""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "..", "..", "tools", "artkit"))
from artkit import props  # noqa: E402
from artkit.palettes import theme  # noqa: E402
from artkit.room import Room  # noqa: E402
from artkit.rng import Rng  # noqa: E402

room = Room(__file__)
T = "steampunk"
TH = theme(T)
COPPER, LEATHER, IRON, BRASS, GAUGE, STEAM = TH.in_order()
DARK = "#15171a"
VELVET = "#7a2630"
INK = "#2a1a10"
CODE = "5836"
# The engraved plate's centre in the world, and the fine-print picture's extent (x -4.8..4.8, y -5..5).
PLATE = (3.0, 0.4)



def box():
    d = props.new_doc(T, 240, 130, "Instrument box, open: red velvet with a hollow for the magnifier")
    d.contact(120, 124, 112, 7, 0.3)
    d.rect(6, 10, 228, 110, fill=d.shade(LEATHER, (6, 10, 234, 120)), rx=8, sw=3)
    d.rect(18, 20, 204, 88, fill=d.vshade(VELVET, 20, 108, 0.15, 0.35), rx=5, sw=2.5)
    d.path("M 60 64 C 60 44 96 40 120 40 C 150 40 170 48 170 64 C 170 80 150 88 120 88 C 96 88 60 84 60 64 Z",
           fill=TH.shade(VELVET, 0.35), sw=0)
    for x in (10, 222):
        d.rect(x, 14, 8, 102, fill=d.hshade(BRASS, x, x + 8), sw=1.5)
    room.save(d, "box.svg")
    lid = props.new_doc(T, 240, 120, "The box's sliding lid with a brass pull")
    lid.rect(6, 6, 228, 108, fill=lid.shade(TH.tint(LEATHER, 0.1), (6, 6, 234, 114)), rx=8, sw=3)
    lid.rect(22, 20, 196, 80, fill=None, stroke=TH.shade(LEATHER, 0.4), sw=3, rx=5)
    lid.rect(28, 50, 40, 20, fill=lid.shade(BRASS, (28, 50, 68, 70)), rx=6, sw=2.5)
    for x, y in ((16, 14), (224, 14), (16, 106), (224, 106)):
        lid.circle(x, y, 4, fill=BRASS, sw=1.5)
    lid.shine("M 18 14 L 200 14", 3, 0.35)
    room.save(lid, "lid.svg")


def draw_magnifier(d, ox, oy, s, glass=True):
    """Round-cornered square brass rim with its handle up; the rim's box is 190 px at scale 1."""
    def p(x, y):
        return "%s %s" % (round(ox + x * s, 2), round(oy + y * s, 2))
    # handle: a leather grip on a brass stem
    d.rect(ox + 82 * s, oy + 40 * s, 26 * s, 70 * s, fill=d.hshade(BRASS, ox + 82 * s, ox + 108 * s), sw=3)
    d.rect(ox + 76 * s, oy + 2 * s, 38 * s, 52 * s, fill=d.hshade(LEATHER, ox + 76 * s, ox + 114 * s), rx=12 * s, sw=3)
    for k in range(3):
        y = oy + (14 + k * 13) * s
        d.line([(ox + 78 * s, y), (ox + 112 * s, y)], TH.shade(LEATHER, 0.4), 2)
    rim = "M %s L %s Q %s %s L %s Q %s %s L %s Q %s %s L %s Q %s %s Z" % (
        p(26, 100), p(164, 100), p(190, 100), p(190, 126), p(190, 264), p(190, 290), p(164, 290), p(26, 290), p(0, 290), p(0, 264),
        p(0, 126), p(0, 100), p(26, 100))
    inner = "M %s L %s Q %s %s L %s Q %s %s L %s Q %s %s L %s Q %s %s Z" % (
        p(34, 120), p(156, 120), p(170, 120), p(170, 134), p(170, 256), p(170, 270), p(156, 270), p(34, 270), p(20, 270), p(20, 256),
        p(20, 134), p(20, 120), p(34, 120))
    d.path(rim + " " + inner, fill=d.shade(BRASS, (ox, oy + 100 * s, ox + 190 * s, oy + 290 * s), 0.55, 0.5), sw=3, extra='fill-rule="evenodd"')
    for x, y in ((10, 110), (180, 110), (10, 280), (180, 280)):
        d.circle(ox + x * s, oy + y * s, 4 * s, fill=COPPER, sw=1)
    if glass:
        d.path(inner, fill="#cfe6ea", opacity=0.35, sw=0)
        d.shine("M %s L %s" % (p(36, 132), p(80, 132)), 4, 0.7)


def magnifiers():
    d = props.new_doc(T, 200, 110, "The magnifier lying in the box")
    d.open_group("translate(200 8) rotate(90) scale(0.5)")
    draw_magnifier(d, 0, 0, 1.0)
    d.close_group()
    room.save(d, "magnifier.svg")
    i = props.new_doc(T, 130, 130, "Magnifier icon")
    i.open_group("translate(100 6) rotate(35) scale(0.42)")
    draw_magnifier(i, 0, 0, 1.0)
    i.close_group()
    room.save(i, "magnifier_icon.svg")
    # In the hand: the rim's opening is 150 px (1.5 units), its centre 195 px below the top.
    h = props.new_doc(T, 190, 290, "The magnifier in the hand: the glass hangs below the handle")
    draw_magnifier(h, 0, 0, 1.0, glass=False)
    room.save(h, "lens.svg")
    g = props.new_doc(T, 150, 150, "The magnifier's glass, faintly tinted")
    g.rect(0, 0, 150, 150, fill="#cfe6ea", sw=0, opacity=0.3)
    g.shine("M 16 12 L 70 12", 5, 0.6)
    room.save(g, "glass.svg")


def plate():
    d = props.new_doc(T, 130, 90, "Brass plate covered in engraving too fine to read")
    d.rect(5, 5, 120, 80, fill=d.shade(BRASS, (5, 5, 125, 85), 0.45, 0.45), rx=6, sw=3)
    for x, y in ((14, 14), (116, 14), (14, 76), (116, 76)):
        d.circle(x, y, 4, fill=TH.shade(BRASS, 0.4), sw=1)
    rng = Rng(42)
    for row in range(3):
        x = 26
        y = 30 + row * 15
        while x < 104:
            w = rng.uniform(3, 9)
            d.line([(x, y + rng.uniform(-1.5, 1.5)), (x + w, y + rng.uniform(-1.5, 1.5))], INK, 1.4, opacity=0.55)
            x += w + rng.uniform(2, 5)
    room.save(d, "plate.svg")


def fine_print():
    # World (X, Y) to this picture's pixels: ((X + 4.8) * 100, (5 - Y) * 100).
    d = props.new_doc(T, 960, 1000, "The room's fine print as the magnifier shows it: the code on the engraved plate")
    cx, cy = (PLATE[0] + 4.8) * 100, (5 - PLATE[1]) * 100
    for k, ch in enumerate(CODE):
        props.draw_glyph(d, T, ch, cx - 33 + k * 22, cy, scale=0.42, ink=INK, width=8)
    room.save(d, "fine_print.svg")


def keypad_plate():
    d = props.new_doc(T, 120, 150, "Keypad plate beside the door: twelve small brass keys")
    d.rect(5, 5, 110, 140, fill=d.shade(IRON, (5, 5, 115, 145), 0.35, 0.4), rx=8, sw=3)
    d.rect(18, 14, 84, 22, fill=d.vshade(TH.shade(GAUGE, 0.4), 14, 36, 0.2, 0.3), rx=4, sw=2)
    for r in range(4):
        for c in range(3):
            x, y = 30 + c * 30, 54 + r * 23
            d.circle(x, y, 9, fill=d.rg([TH.tint(BRASS, 0.4), BRASS, TH.shade(BRASS, 0.45)], x - 3, y - 3, 11), sw=2)
    room.save(d, "keypad_plate.svg")


if __name__ == "__main__":
    box()
    magnifiers()
    plate()
    fine_print()
    keypad_plate()
