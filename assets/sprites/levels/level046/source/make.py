#!/usr/bin/env python3
"""Room 46's sprites: four brass shields, each with its own raised symbol and enamel, and the
engraved plate that shows the order to press them: the symbols in order, each over a row of one to
five rivets. Run from anywhere; writes the SVGs one folder up."""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "..", "..", "tools", "artkit"))
from artkit import props  # noqa: E402
from artkit.glyphs import SYMBOLS  # noqa: E402
from artkit.palettes import theme  # noqa: E402

OUT = os.path.dirname(HERE)
THEME = "steampunk"
TH = theme(THEME)
# The shields left to right: symbol and enamel (each differs by symbol, not only by colour).
SHIELDS = [("sun", "#c0392b"), ("moon", "#2e6f9e"), ("star", "#3f8a4a"), ("drop", "#7a4b94")]
COMBINATION = [2, 0, 3, 0, 1]  # the order to press them (the template's `shieldsCombination`)


def shield_outline(w, h, inset=0):
    """A heater shield's outline in a w x h box, `inset` px inside it."""
    i = inset
    return ("M %d %d L %d %d L %d %d C %d %d %d %d %d %d C %d %d %d %d %d %d Z"
            % (i + 6, i + 6, w - i - 6, i + 6, w - i - 6, h * 0.45,
               w - i - 6, h * 0.75, w * 0.62, h - i - 18, w / 2, h - i - 4,
               w * 0.38, h - i - 18, i + 6, h * 0.75, i + 6, h * 0.45))


def draw_shield(d, symbol, enamel, x=0, y=0, scale=1.0):
    w, h = 200, 240
    d.open_group(transform="translate(%d %d) scale(%s)" % (x, y, scale))
    d.path(shield_outline(w, h), fill=d.shade(TH.metal, (0, 0, w, h), 0.5, 0.45), sw=4)
    d.path(shield_outline(w, h, 16), fill=d.lg([TH.tint(enamel, 0.25), enamel, TH.shade(enamel, 0.35)], 0, 20, 0, h), sw=2.5)
    for rx, ry in ((22, 22), (w - 22, 22), (22, h * 0.5), (w - 22, h * 0.5), (w / 2, h - 22)):
        d.circle(rx, ry, 6, fill=TH.tint(TH.metal, 0.4), sw=1.5)
    d.path(SYMBOLS[symbol], fill=TH.shade(TH.darkest, 0.4), sw=0, transform="translate(%d %d) scale(1.25)" % (w / 2 + 3, h * 0.43 + 4),
           extra=props.EVENODD, opacity=0.45)
    d.path(SYMBOLS[symbol], fill=d.lg([TH.tint(TH.light, 0.5), TH.metal, TH.shade(TH.metal, 0.3)], -30, -36, 20, 36), sw=3,
           transform="translate(%d %d) scale(1.25)" % (w / 2, h * 0.43), extra=props.EVENODD)
    d.shine("M 30 40 C 34 30 44 26 56 25", 4, 0.55)
    d.close_group()


for symbol, enamel in SHIELDS:
    d = props.new_doc(THEME, 200, 240, "A brass shield with a raised %s on %s enamel" % (symbol, enamel))
    draw_shield(d, symbol, enamel)
    d.save(os.path.join(OUT, "shield_%s.svg" % symbol))

# The engraved plate: the order, read like a page (three, then two), each symbol over its rivets.
w, h = 300, 400
d = props.new_doc(THEME, w, h, "The engraved plate on the left wall: the shields' order, symbol by symbol, counted in rivets")
d.rect(6, 6, w - 12, h - 12, fill=d.shade(TH.accent2, (0, 0, w, h), 0.4, 0.45), rx=16, sw=4)
d.rect(22, 22, w - 44, h - 44, fill=TH.shade(TH.accent2, 0.45), rx=8, sw=0, opacity=0.45)
for corner in ((18, 18), (w - 18, 18), (18, h - 18), (w - 18, h - 18)):
    d.circle(corner[0], corner[1], 7, fill=TH.tint(TH.metal, 0.3), sw=1.5)
for step, shield in enumerate(COMBINATION):
    col, row = (step % 2, step // 2)
    cx = 95 + col * 110 if row < 2 else w / 2
    cy = 70 + row * 115
    symbol, enamel = SHIELDS[shield]
    d.circle(cx, cy, 38, fill=d.lg([TH.tint(enamel, 0.25), enamel, TH.shade(enamel, 0.35)], 0, cy - 38, 0, cy + 38), sw=2.5)
    d.path(SYMBOLS[symbol], fill=TH.tint(TH.light, 0.3), sw=2, transform="translate(%d %d) scale(0.62)" % (cx, cy),
           extra=props.EVENODD)
    rivets = step + 1
    for k in range(rivets):
        d.circle(cx + (k - (rivets - 1) / 2) * 15, cy + 50, 6, fill=TH.tint(TH.metal, 0.35), sw=1.5)
d.shine("M 30 44 C 34 34 44 30 60 29", 4, 0.5)
d.save(os.path.join(OUT, "plate.svg"))

# The iron beam the shields hang from.
w, h = 900, 60
d = props.new_doc(THEME, w, h, "The riveted iron beam the shields hang under")
d.rect(4, 8, w - 8, h - 18, fill=d.shade(TH.stone, (0, 8, w, h - 10), 0.45, 0.45), rx=10, sw=3)
for k in range(12):
    d.circle(40 + k * 74, h / 2 - 1, 5, fill=TH.tint(TH.stone, 0.45), sw=1.5)
d.save(os.path.join(OUT, "beam.svg"))
