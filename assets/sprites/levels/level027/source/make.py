#!/usr/bin/env python3
"""Room 27's sprites: the tablet above the door with a socket per letter of the word, the letters
as they hide in the room (carved in a darker stone, a faint gold rim so a searching eye catches
them) and as they shine in their slots. Run from anywhere; writes the SVGs one folder up."""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "..", "..", "tools", "artkit"))
from artkit import props  # noqa: E402
from artkit.glyphs import glyph_path  # noqa: E402
from artkit.room import Room  # noqa: E402

room = Room(__file__)

STONE, MOSS, SHADE, SUN = "#8a9a6b", "#4f6b3a", "#2e3b2a", "#f2b233"
WORD = "JADE"


def tablet():
    n = len(WORD)
    d = props.new_doc("maya", 90 * n + 40, 120, "Tablet with a socket for each letter of the word")
    d.rect(4, 4, 90 * n + 32, 112, fill=d.shade(STONE, (4, 4, 90 * n + 36, 116)), rx=14, sw=4)
    for i in range(n):
        x = 20 + i * 90
        d.rect(x + 6, 16, 78, 88, fill=d.vshade(SHADE, 16, 104, 0.15, 0.3), rx=10, sw=2)
    d.shine("M 20 10 L 160 10", 4, 0.4)
    room.save(d, "tablet.svg")


def letters():
    for ch in sorted(set(WORD)):
        hidden = props.new_doc("maya", 60, 80, "Hidden letter %s, carved" % ch)
        hidden.path(glyph_path(ch), stroke=SUN, sw=13, transform="translate(30 40) scale(1.05)", opacity=0.55)
        hidden.path(glyph_path(ch), stroke="#3b4a2c", sw=8, transform="translate(30 40) scale(1.05)")
        room.save(hidden, "hidden_%s.svg" % ch.lower())
        slot = props.new_doc("maya", 70, 86, "Letter %s in its slot" % ch)
        slot.path(glyph_path(ch), stroke="#5a3d0c", sw=15, transform="translate(35 43) scale(1.15)")
        slot.path(glyph_path(ch), stroke=SUN, sw=9, transform="translate(35 43) scale(1.15)")
        room.save(slot, "slot_%s.svg" % ch.lower())


tablet()
letters()
