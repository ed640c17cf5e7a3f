#!/usr/bin/env python3
"""Room 13's sprites: the wall niche with the bell chain inside (its chain from
the prop kit), and the three boards nailed across
it with their iron clips. Run from anywhere; writes the SVGs one folder up."""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "..", "..", "tools", "artkit"))
from artkit import props  # noqa: E402
from artkit.room import Room, linear  # noqa: E402

room = Room(__file__)

EDGE = 'stroke="#3a2614" stroke-opacity="0.7"'


SAND = [(0, "#ecd39a"), (55, "#d9b56c"), (100, "#a8844a")]
WOOD = [(0, "#c8955c"), (50, "#8b5e34"), (100, "#5a3a1e")]
IRON = [(0, "#8a8f96"), (50, "#4a4f55"), (100, "#2a2d31")]


def niche():
    # 200 x 300: a stone surround whose opening (x 30..170, y 70..270) is left empty, with a deep
    # lintel that hides the top of the chain.
    defs = linear("f", 0, 0, 200, 300, SAND) + "\n" + linear("l", 0, 0, 0, 70, [(0, "#f1dcaa"), (100, "#b8894a")])
    body = [f'<path d="M 0 0 L 200 0 L 200 300 L 0 300 Z M 30 70 L 30 270 L 170 270 L 170 70 Z" fill="url(#f)" '
            f'fill-rule="evenodd" {EDGE} stroke-width="4"/>',
            f'<rect x="-2" y="0" width="204" height="70" fill="url(#l)" {EDGE} stroke-width="4"/>',
            '<path d="M 20 34 L 180 34" stroke="#2fa39a" stroke-width="8"/>',
            '<path d="M 20 46 L 180 46" stroke="#2a4d8f" stroke-width="5"/>',
            '<path d="M 30 70 L 170 70" stroke="#3a2614" stroke-width="6" stroke-opacity="0.5"/>',
            '<path d="M 12 12 L 188 12" stroke="#fff3cf" stroke-width="3" stroke-opacity="0.6"/>']
    room.svg_blocks("niche_frame.svg", 200, 300, "The stone surround of the wall niche, its opening left clear", defs, "\n".join(body))
    defs = linear("b", 0, 0, 0, 200, [(0, "#1a0f07"), (100, "#4a321b")])
    room.svg_blocks("niche_back.svg", 140, 200, "The dark back of the niche", defs,
          '<rect x="0" y="0" width="140" height="200" fill="url(#b)"/>')


def chain():
    # 60 x 240: the kit's chain hanging down to a gold pull ring.
    d = props.new_doc("egypt", 60, 240, "A bell chain ending in a gold pull ring")
    d.open_group("translate(2 -6)")
    props.draw_chain(d, "egypt", links=5, vertical=True)
    d.close_group()
    gold = d.lg(["#f6e8b5", "#e8c547", "#8a6f22"], 0, 180, 0, 232)
    d.path("M 30 178 A 26 26 0 1 0 30.01 178 Z M 30 190 A 14 14 0 1 1 29.99 190 Z", fill=gold, extra='fill-rule="evenodd"')
    d.shine("M 12 196 A 20 20 0 0 1 26 184", 3, 0.8)
    room.save(d, "chain.svg")


def board(name, width, height, about):
    horizontal = width > height
    g = linear("w", 0, 0, 0, height, WOOD) if horizontal else linear("w", 0, 0, width, 0, WOOD)
    body = [f'<rect x="4" y="6" width="{width - 6}" height="{height - 8}" rx="5" fill="#2a1a0c" opacity="0.3"/>',
            f'<rect x="2" y="2" width="{width - 6}" height="{height - 8}" rx="5" fill="url(#w)" {EDGE} stroke-width="3"/>']
    if horizontal:
        for y in (height * 0.35, height * 0.6):
            body.append(f'<path d="M 14 {y:.0f} L {width - 20} {y + 2:.0f}" stroke="#5a3a1e" stroke-width="2" stroke-opacity="0.6"/>')
        body.append(f'<path d="M 10 8 L {width - 16} 8" stroke="#f0d6a8" stroke-width="3" stroke-linecap="round" stroke-opacity="0.6"/>')
    else:
        for x in (width * 0.35, width * 0.62):
            body.append(f'<path d="M {x:.0f} 14 L {x + 2:.0f} {height - 20}" stroke="#5a3a1e" stroke-width="2" stroke-opacity="0.6"/>')
        body.append(f'<path d="M 8 10 L 8 {height - 16}" stroke="#f0d6a8" stroke-width="3" stroke-linecap="round" stroke-opacity="0.6"/>')
    room.svg_blocks(name, width, height, about, g, "\n".join(body))


def clips(name, width, height, about, spots):
    # Iron clips the boards are pushed through; each spot is (x, y, w, h) of one clip.
    defs = linear("i", 0, 0, width, height, IRON)
    body = []
    for x, y, w, h in spots:
        body.append(f'<rect x="{x}" y="{y}" width="{w}" height="{h}" rx="4" fill="url(#i)" {EDGE} stroke-width="3"/>')
        body.append(f'<circle cx="{x + w / 2}" cy="{y + 6}" r="3" fill="#d8dde2"/><circle cx="{x + w / 2}" cy="{y + h - 6}" r="3" fill="#d8dde2"/>')
    room.svg_blocks(name, width, height, about, defs, "\n".join(body))


if __name__ == "__main__":
    niche()
    chain()
    board("board_h.svg", 220, 50, "A plank nailed across the niche, slid sideways out of its clips")
    board("board_v.svg", 50, 300, "A plank set upright over the niche, slid down out of its clips")
    # Clips of a sideways board: at the niche's left and right edge (the sprite spans 2.2 units).
    clips("clips_h.svg", 220, 70, "The iron clips of a sideways board", [(8, 0, 22, 70), (190, 0, 22, 70)])
    clips("clips_v.svg", 70, 300, "The iron clips of the upright board", [(0, 20, 70, 22), (0, 250, 70, 22)])
