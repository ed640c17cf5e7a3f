#!/usr/bin/env python3
"""Room 16: four stone symbol buttons (the prop kit's symbol tiles), the wall painting that shows
the symbols that open the door, left to right, and the stone ledge the buttons sit in."""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "..", "..", "tools", "artkit"))
from artkit import props  # noqa: E402
from artkit.glyphs import SYMBOLS  # noqa: E402
from artkit.room import Room  # noqa: E402

room = Room(__file__)

LAPIS, GOLD, OCHRE, UMBER, TURQ, SAND = "#2a4d8f", "#e8c547", "#b8894a", "#6b4a2b", "#2fa39a", "#d9b56c"
VALUES = ["star", "eye", "sun", "moon"]   # every button turns through these, in this order
PAINTED = ["eye", "moon", "star", "sun"]  # what the painting shows, left to right


def painting():
    w, h = 380, 136
    d = props.new_doc("egypt", w, h, "The wall painting: the four symbols that open the door, left to right.")
    d.contact(w / 2 + 6, h - 6, w / 2 - 10, 7)
    d.rect(4, 4, w - 8, h - 14, fill=d.lg([GOLD, OCHRE, UMBER], 0, 0, w, h), rx=8, sw=4)
    d.rect(18, 18, w - 36, h - 42, fill=d.lg(["#f6e7bf", "#e3c98d"], 0, 18, 0, h - 24), rx=4, sw=0)
    for i, x in enumerate(range(24, w - 30, 24)):
        for y in (22, h - 42):
            d.rect(x, y, 14, 8, fill=TURQ if i % 2 else LAPIS, sw=0, opacity=0.8)
    for i, name in enumerate(PAINTED):
        d.path(SYMBOLS[name], fill=LAPIS, sw=2, transform="translate(%d 64) scale(0.78)" % (64 + i * 84),
               extra='fill-rule="evenodd"')
    room.save(d, "painting.svg")


def ledge():
    w, h = 620, 120
    d = props.new_doc("egypt", w, h, "The carved stone ledge that holds the four buttons.")
    d.contact(w / 2, h - 10, w / 2 - 6, 9, 0.35)
    d.path("M 16 20 L %d 20 L %d %d L 4 %d Z" % (w - 16, w - 4, h - 20, h - 20),
           fill=d.lg(["#9a7040", UMBER, "#3d2a17"], 0, 0, 0, h), sw=4)
    d.path("M 16 20 L %d 20 L %d 30 L 18 30 Z" % (w - 16, w - 14), fill="#e8c547", sw=0, opacity=0.45)
    room.save(d, "ledge.svg")


for name in VALUES:
    props.symbol_tile("egypt", name, colour=LAPIS).save(room.path("button_%s.svg" % name))
painting()
ledge()
