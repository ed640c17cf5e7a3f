#!/usr/bin/env python3
"""Room 47's sprites: the two iron towers with brass coils that stand in front of the door, their
switches (the kit's toggle cells: lit with a sun when on, a dark ring when off) and three frames of
the lightning arc that jumps between the towers. Run from anywhere; writes the SVGs one folder up."""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "..", "..", "tools", "artkit"))
from artkit import props, rng  # noqa: E402
from artkit.palettes import theme  # noqa: E402

OUT = os.path.dirname(HERE)
THEME = "steampunk"
TH = theme(THEME)

for on in (False, True):
    props.cell(THEME, on=on).save(os.path.join(OUT, "switch_%s.svg" % ("on" if on else "off")))

# A tower: an iron column on a plinth, a copper coil wound round it and a brass sphere on top
# (where the arcs start). Mirrored for the right one.
w, h = 170, 560
for side in ("left", "right"):
    d = props.new_doc(THEME, w, h, "The %s iron tower with its copper coil and brass sphere" % side)
    d.contact(w / 2, h - 10, 76, 10)
    d.rect(12, h - 70, w - 24, 58, fill=d.shade(TH.stone, (12, h - 70, w - 12, h - 12), 0.4, 0.45), rx=8, sw=3)
    d.rect(36, 90, w - 72, h - 160, fill=d.hshade(TH.stone, 36, w - 36, 0.45, 0.5), rx=6, sw=3)
    for k in range(14):
        y = 110 + k * 24
        d.ellipse(w / 2, y, 52, 8, fill=d.hshade(TH.accent2, w / 2 - 52, w / 2 + 52, 0.5, 0.4), sw=2)
    d.circle(w / 2, 58, 44, fill=d.rg([TH.tint(TH.metal, 0.6), TH.metal, TH.shade(TH.metal, 0.4)], w / 2 - 14, 44, 56), sw=3)
    d.shine("M %d 40 C %d 32 %d 28 %d 28" % (w / 2 - 26, w / 2 - 20, w / 2 - 10, w / 2 + 2), 4, 0.6)
    d.save(os.path.join(OUT, "tower_%s.svg" % side))

# The arc: a jagged bolt from left to right with a soft glow, three shapes for the flicker.
w, h = 240, 80
r = rng.Rng(47)
for frame in range(3):
    d = props.new_doc(THEME, w, h, "Lightning arc between the towers, frame %d" % (frame + 1))
    points = [(4, h / 2)]
    for k in range(1, 9):
        points.append((4 + k * (w - 8) / 9, h / 2 + r.uniform(-26, 26)))
    points.append((w - 4, h / 2))
    d.line(points, stroke="#9fd8ff", sw=16, opacity=0.35)
    d.line(points, stroke="#e8f7ff", sw=6)
    d.line(points, stroke="#ffffff", sw=2.5)
    d.save(os.path.join(OUT, "bolt_%d.svg" % (frame + 1)))

# The wiring plates: one beside each switch, with the switch's own sign in a ring, an arrow, and the
# signs of the switches a tap on it also flips, read from the room's template (its Level047Button
# links), so the plates cannot drift from the puzzle. The player still has to work out which taps
# put every arc out.
from artkit.glyphs import SYMBOLS  # noqa: E402

SIGNS = {"left1": "sun", "left2": "moon", "left3": "star", "right1": "triangle", "right2": "cross", "right3": "drop"}


def template_links():
    """{"left1": ["right3", "right2"], ...}: each switch's linkedButtons in the room's template."""
    import json
    with open(os.path.join(HERE, "..", "..", "..", "..", "templates", "levels", "level047.json")) as f:
        room = json.load(f)

    def short(path):  # "Towers/Right/Switch3" -> "right3"
        parts = path.split("/")
        return parts[-2].lower() + parts[-1][len("Switch"):]

    links = {}

    def walk(node, path):
        for component in node.get("components", []):
            if component.get("type") == "Level047Button":
                links[short(path)] = [short(p) for p in component["fields"]["linkedButtons"]]
        for child in node.get("children", []):
            walk(child, path + "/" + child.get("name", "") if path else child.get("name", ""))

    for child in room.get("children", []):
        walk(child, child.get("name", ""))
    return links


LINKS = template_links()
INK = TH.darkest
w, h = 184, 64
for switch, sign in SIGNS.items():
    d = props.new_doc(THEME, w, h, "Wiring plate of switch %s: its sign, then the signs it also flips" % switch)
    d.rect(4, 4, w - 8, h - 8, fill=d.shade(TH.metal, (4, 4, w - 4, h - 4), 0.45, 0.4), rx=10, sw=3)
    d.circle(34, h / 2, 25, fill=TH.tint(TH.metal, 0.65), sw=2.5)
    d.path(SYMBOLS[sign], fill=INK, sw=0, transform="translate(34 %s) scale(0.56)" % (h / 2))
    d.line([(66, h / 2), (88, h / 2)], stroke=INK, sw=4)
    d.poly([(86, h / 2 - 9), (99, h / 2), (86, h / 2 + 9)], fill=INK, sw=0)
    for k, other in enumerate(LINKS[switch]):
        d.path(SYMBOLS[SIGNS[other]], fill=INK, sw=0, transform="translate(%d %s) scale(0.5)" % (124 + 38 * k, h / 2))
    d.shine("M 16 12 L %d 12" % (w - 16), 3, 0.45)
    d.save(os.path.join(OUT, "plate_%s.svg" % switch))
