#!/usr/bin/env python3
"""Room 22's sprites: four carved symbol buttons (from the prop kit) and the carving that shows the
order to press them: the four symbols, each over one to four dots. Run from anywhere; writes the
SVGs one folder up."""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "..", "..", "tools", "artkit"))
from artkit import props  # noqa: E402
from artkit.room import Room  # noqa: E402

room = Room(__file__)

THEME = "maya"
SYMBOLS = ["sun", "moon", "star", "eye", "wave"]  # the buttons, left to right
SEQUENCE = [2, 0, 3, 1]  # the order to press them (the template's `sequence`)

for name in SYMBOLS:
    props.symbol_tile(THEME, name).save(room.path("button_%s.svg" % name))

# The carving: a clay tablet with the symbols in the order they are pressed, read like a page
# (top row, then bottom row), each over one to four dots.
w, h = 300, 320
d = props.new_doc(THEME, w, h, "The carving beside the door: the buttons' order, symbol by symbol, counted in dots")
d.rect(6, 6, w - 12, h - 12, fill=d.lg(["#d9895a", "#b5653a", "#7c3f21"], 0, 0, w, h), rx=18, sw=4)
d.rect(20, 20, w - 40, h - 40, fill="#5a2f18", rx=10, sw=0, opacity=0.35)
for step, button in enumerate(SEQUENCE):
    x, y = 30 + (step % 2) * 130, 26 + (step // 2) * 144
    d.open_group(transform="translate(%d %d) scale(0.9)" % (x, y))
    props.draw_symbol_tile(d, THEME, SYMBOLS[button])
    d.close_group()
    dots = step + 1
    for k in range(dots):
        cx = x + 54 + (k - (dots - 1) / 2) * 24
        d.circle(cx, y + 124, 9, fill="#f2b233", sw=2)
room.save(d, "carving.svg")

# The low altar the buttons sit on, standing out from the floor.
w, h = 920, 200
d = props.new_doc(THEME, w, h, "The low stone altar under the row of buttons")
d.contact(w / 2, h - 14, w / 2 - 20, 12)
d.rect(10, 30, w - 20, h - 54, fill=d.lg(["#b7c495", "#8a9a6b", "#5d6c45"], 0, 30, 0, h - 24), rx=16, sw=4)
d.rect(10, 30, w - 20, 26, fill="#dfe8c4", rx=12, sw=0, opacity=0.35)
room.save(d, "altar.svg")
