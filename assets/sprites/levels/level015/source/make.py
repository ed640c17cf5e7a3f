#!/usr/bin/env python3
"""Room 15's sprites: the loose bricks and the gap behind them, the dust, the stick, and the
lock and its key (from the prop kit). Run from anywhere; writes the SVGs one folder up."""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "..", "..", "tools", "artkit"))
from artkit import props  # noqa: E402
from artkit.room import Room, linear, radial  # noqa: E402

room = Room(__file__)

EDGE = 'stroke="#3a2614" stroke-opacity="0.7"'


SAND = [(0, "#ecd39a"), (55, "#d9b56c"), (100, "#a8844a")]
OCHRE = [(0, "#d4a866"), (55, "#b8894a"), (100, "#7e5a2c")]


def bricks():
    # Four bricks pushed a little out of line, with dark cracks around them: they look loose.
    defs = "\n".join([linear("b1", 0, 0, 200, 140, SAND), linear("b2", 0, 0, 200, 140, OCHRE)])
    rows = [(10, 12, 92, 52, "b1", -2), (106, 8, 84, 54, "b2", 3), (6, 70, 70, 56, "b2", 2),
            (80, 72, 112, 54, "b1", -3)]
    body = ['<rect x="4" y="4" width="192" height="132" rx="6" fill="#2a1a0c" opacity="0.55"/>']
    for x, y, w, h, g, turn in rows:
        cx, cy = x + w / 2, y + h / 2
        body.append(f'<g transform="rotate({turn} {cx} {cy})"><rect x="{x + 4}" y="{y + 5}" width="{w}" height="{h}" '
                    f'rx="4" fill="#2a1a0c" opacity="0.3"/><rect x="{x}" y="{y}" width="{w}" height="{h}" rx="4" '
                    f'fill="url(#{g})" {EDGE} stroke-width="3"/><path d="M {x + 6} {y + 6} L {x + w - 10} {y + 6}" '
                    f'stroke="#fff3cf" stroke-width="3" stroke-linecap="round" stroke-opacity="0.55"/></g>')
    body.append('<path d="M 60 20 L 68 34 L 62 44" fill="none" stroke="#3a2614" stroke-width="2.5" stroke-opacity="0.7"/>')
    body.append('<path d="M 150 88 L 140 100 L 146 114" fill="none" stroke="#3a2614" stroke-width="2.5" stroke-opacity="0.7"/>')
    room.svg_blocks("bricks.svg", 200, 140, "Four loose sandstone bricks, out of line, with dark gaps around them", defs, "\n".join(body))


def hole():
    defs = "\n".join([radial("h", 100, 60, 110, [(0, "#1a0f07"), (70, "#2e1d0e"), (100, "#5a3d22")]),
                      linear("r", 0, 110, 0, 140, OCHRE)])
    body = ['<path d="M 8 14 L 40 6 L 96 10 L 150 4 L 192 14 L 196 70 L 190 128 L 120 134 L 60 130 L 6 126 L 2 70 Z" '
            f'fill="url(#h)" {EDGE} stroke-width="4"/>',
            '<path d="M 14 124 L 30 108 L 52 114 L 70 104 L 96 116 L 130 106 L 160 116 L 186 110 L 188 128 L 12 130 Z" '
            f'fill="url(#r)" {EDGE} stroke-width="2.5"/>']
    room.svg_blocks("hole.svg", 200, 140, "The dark gap the bricks left, a little rubble at its foot", defs, "\n".join(body))


def dust():
    # Darker grains with a pale core, so they show on the sandstone.
    dots = [(50, 12, 10), (76, 28, 8), (62, 52, 9), (92, 46, 6), (52, 80, 8), (80, 88, 6), (68, 112, 5), (100, 72, 5),
            (34, 42, 6), (40, 104, 5), (86, 124, 4), (58, 132, 4)]
    body = "\n".join(f'<circle cx="{x}" cy="{y}" r="{r}" fill="#7e5a2c" opacity="0.8"/>'
                     f'<circle cx="{x - r * 0.25:.1f}" cy="{y - r * 0.25:.1f}" r="{r * 0.5:.1f}" fill="#f1dcaa"/>'
                     for x, y, r in dots)
    room.svg_blocks("dust.svg", 130, 140, "A trickle of sand dust", "", body)


def stick(name, width, height, about, transform):
    defs = "\n".join([linear("s", 0, 0, 30, 0, [(0, "#c89a62"), (50, "#8b5e34"), (100, "#5a3a1e")]),
                      linear("c", 0, 0, 30, 0, [(0, "#f6e8b5"), (50, "#e8c547"), (100, "#8a6f22")])])
    body = (f'<g transform="{transform}">'
            '<rect x="6" y="30" width="22" height="236" rx="10" fill="url(#s)" ' + EDGE + ' stroke-width="3"/>'
            '<rect x="2" y="8" width="30" height="34" rx="8" fill="url(#c)" ' + EDGE + ' stroke-width="3"/>'
            '<rect x="4" y="120" width="26" height="12" rx="4" fill="#2fa39a" ' + EDGE + ' stroke-width="2"/>'
            '<path d="M 12 48 L 12 250" stroke="#f0d6a8" stroke-width="3" stroke-linecap="round" stroke-opacity="0.6"/>'
            '<path d="M 9 14 L 9 34" stroke="#fff6d0" stroke-width="3" stroke-linecap="round" stroke-opacity="0.8"/>'
            '</g>')
    room.svg_blocks(name, width, height, about, defs, body)


def lock():
    # The kit's lock plate set into a carved sandstone block beside the door.
    d = props.new_doc("egypt", 140, 200, "The door's lock: the lock plate set in a carved sandstone block")
    d.contact(74, 190, 60, 7, 0.26)
    d.rect(8, 6, 124, 184, fill=d.lg(["#ecd39a", "#d9b56c", "#a8844a"], 0, 6, 0, 190), rx=10)
    d.rect(18, 16, 104, 164, fill=None, stroke="#2fa39a", sw=5, rx=6)
    d.open_group("translate(20 20)")
    props.draw_keyhole(d, "egypt")
    d.close_group()
    room.save(d, "lock.svg")
    # The key turned in it: the kit's key seen end-on, only its bow standing out of the keyhole.
    d = props.new_doc("egypt", 110, 100, "The key turned in the lock, its bow standing out")
    d.open_group("translate(0 0)")
    props.draw_key(d, "egypt", shadow=False)
    d.close_group()
    room.save(d, "key_in_lock.svg")


if __name__ == "__main__":
    bricks()
    hole()
    dust()
    stick("stick.svg", 40, 270, "A wooden staff with a gold cap and a turquoise band, leaning on the wall", "translate(3 0)")
    stick("stick_icon.svg", 130, 130, "Inventory icon of the staff, on the diagonal",
          "translate(65 65) rotate(45) scale(0.5) translate(-17 -137)")
    props.key("egypt").save(room.path("key.svg"))
    props.key_icon("egypt").save(room.path("key_icon.svg"))
    lock()
