#!/usr/bin/env python3
"""Room 24's sprites: the stone cover over the door, three symbol windows with their wheel of
symbols (prop kit tiles), the arrow buttons under them (prop kit buttons, up and pressed) and the
painted tablet that shows which symbol each window wants. Run from anywhere; writes the SVGs one
folder up."""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "..", "..", "tools", "artkit"))
from artkit import props  # noqa: E402
from artkit.room import Room  # noqa: E402

room = Room(__file__)

THEME = "maya"
SYMBOLS = ["sun", "moon", "star", "eye", "wave"]  # every window's wheel, in order
REQUIRED = [1, 3, 4]  # the template's requiredSymbolID, window by window
STONE = ["#b7c495", "#8a9a6b", "#5d6c45"]
CLAY = ["#d9895a", "#b5653a", "#7c3f21"]

for name in SYMBOLS:
    props.symbol_tile(THEME, name).save(room.path("symbol_%s.svg" % name))

for pressed in (False, True):
    d = props.new_doc(THEME, 140, 120, "An arrow button under a window (%s); it points left, the right one is mirrored"
                      % ("pressed" if pressed else "up"))
    props.draw_button(d, THEME, pressed=pressed)
    dy = 8 if pressed else 0
    d.path("M 84 %d L 54 %d L 84 %d" % (38 + dy, 56 + dy, 74 + dy), fill="none", stroke="#fff3d6", sw=11)
    room.save(d, "button_%s.svg" % ("down" if pressed else "up"))

w = h = 150
d = props.new_doc(THEME, w, h, "A symbol window: a deep stone frame")
d.rect(4, 4, w - 8, h - 8, fill=d.lg(CLAY, 0, 0, w, h), rx=14, sw=4)
d.rect(14, 14, w - 28, h - 28, fill="#1f2a1b", rx=8, sw=2)
room.save(d, "window.svg")

w, h = 250, 370
d = props.new_doc(THEME, w, h, "The stone cover over the door, carved with the three windows' frames")
d.rect(4, 4, w - 8, h - 8, fill=d.lg(STONE, 0, 0, w, h), rx=10, sw=4)
for y in (70, 170, 270):
    d.rect(40, y, w - 80, 60, fill="#5d6c45", rx=8, sw=2, opacity=0.6)
room.save(d, "cover.svg")

w, h = 300, 190
d = props.new_doc(THEME, w, h, "The painted tablet: the symbol of each window, left to right")
d.rect(6, 6, w - 12, h - 12, fill=d.lg(CLAY, 0, 0, w, h), rx=16, sw=4)
d.rect(18, 18, w - 36, h - 36, fill="#5a2f18", rx=10, sw=0, opacity=0.35)
for i, s in enumerate(REQUIRED):
    x = 24 + i * 88
    d.open_group(transform="translate(%d 34) scale(0.7)" % x)
    props.draw_symbol_tile(d, THEME, SYMBOLS[s])
    d.close_group()
    d.rect(x + 26, 134, 32, 22, fill="#1f2a1b", rx=4, sw=2)  # a little window under each: "this one here"
room.save(d, "tablet.svg")
