#!/usr/bin/env python3
"""Room 11's sprites: the bow (lying, aiming and as an icon), the arrow, the rope and the box it
holds, the broken box, the padlock on the door and its key (both
from the prop kit). Run from anywhere; writes the SVGs one
folder up."""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "..", "..", "tools", "artkit"))
from artkit import props  # noqa: E402
from artkit.room import Room, linear  # noqa: E402

room = Room(__file__)

EDGE = 'stroke="#3a2614" stroke-opacity="0.7"'


WOOD = [(0, "#c8955c"), (50, "#8b5e34"), (100, "#5a3a1e")]
GOLD = [(0, "#f6e8b5"), (45, "#e8c547"), (100, "#8a6f22")]
ROPE = [(0, "#e2c48c"), (50, "#b8894a"), (100, "#7e5a2c")]


def bow_shape(cx, cy, size):
    """A recurved bow facing +x with its grip at (cx, cy); `size` is half its height."""
    s = size
    limb = (f'M {cx - 0.05 * s:.1f} {cy - s:.1f} C {cx + 0.30 * s:.1f} {cy - 0.75 * s:.1f} {cx + 0.42 * s:.1f} '
            f'{cy - 0.25 * s:.1f} {cx + 0.08 * s:.1f} {cy:.1f} C {cx + 0.42 * s:.1f} {cy + 0.25 * s:.1f} '
            f'{cx + 0.30 * s:.1f} {cy + 0.75 * s:.1f} {cx - 0.05 * s:.1f} {cy + s:.1f}')
    return [f'<path d="M {cx - 0.05 * s:.1f} {cy - s:.1f} L {cx - 0.05 * s:.1f} {cy + s:.1f}" stroke="#f1e6cf" '
            f'stroke-width="3"/>',
            f'<path d="{limb}" fill="none" stroke="#3a2614" stroke-opacity="0.7" stroke-width="{0.16 * s:.1f}" '
            'stroke-linecap="round"/>',
            f'<path d="{limb}" fill="none" stroke="url(#bw)" stroke-width="{0.10 * s:.1f}" stroke-linecap="round"/>',
            f'<rect x="{cx - 0.02 * s:.1f}" y="{cy - 0.14 * s:.1f}" width="{0.2 * s:.1f}" height="{0.28 * s:.1f}" rx="4" '
            f'fill="#2fa39a" {EDGE} stroke-width="2.5"/>',
            f'<circle cx="{cx - 0.05 * s:.1f}" cy="{cy - s:.1f}" r="{0.07 * s:.1f}" fill="url(#bg)" {EDGE} stroke-width="2"/>',
            f'<circle cx="{cx - 0.05 * s:.1f}" cy="{cy + s:.1f}" r="{0.07 * s:.1f}" fill="url(#bg)" {EDGE} stroke-width="2"/>']


def bows():
    defs = linear("bw", 0, 0, 0, 200, WOOD) + "\n" + linear("bg", 0, 0, 30, 30, GOLD)
    # The bow in the hand: grip at the sprite's centre (the pivot), a dotted aim line ahead of it.
    body = bow_shape(250, 90, 80)
    body.append('<path d="M 330 90 L 490 90" stroke="#fff3cf" stroke-width="5" stroke-linecap="round" '
                'stroke-dasharray="2 16" stroke-opacity="0.9"/>')
    room.svg_blocks("bow.svg", 500, 180, "The bow in the player's hand, grip at the centre, a dotted aim line ahead", defs, "\n".join(body))
    body = ['<ellipse cx="110" cy="86" rx="96" ry="10" fill="#2a1a0c" opacity="0.3"/>',
            '<g transform="rotate(-80 110 50)">'] + bow_shape(110, 50, 90) + ['</g>']
    room.svg_blocks("bow_item.svg", 220, 100, "The bow lying on the floor", defs, "\n".join(body))
    body = ['<g transform="rotate(-45 65 65)">'] + bow_shape(52, 65, 56) + ['</g>']
    room.svg_blocks("bow_icon.svg", 130, 130, "Inventory icon of the bow, on the diagonal", defs, "\n".join(body))


def arrow():
    defs = linear("sh", 0, 6, 0, 16, WOOD) + "\n" + linear("tp", 0, 0, 0, 22, GOLD)
    body = ['<rect x="16" y="9" width="86" height="6" rx="3" fill="url(#sh)" ' + EDGE + ' stroke-width="1.5"/>',
            '<path d="M 98 3 L 118 12 L 98 21 Z" fill="url(#tp)" ' + EDGE + ' stroke-width="2" stroke-linejoin="round"/>',
            '<path d="M 4 2 L 26 10 L 26 14 L 4 22 L 12 12 Z" fill="#2fa39a" ' + EDGE + ' stroke-width="2" stroke-linejoin="round"/>']
    room.svg_blocks("arrow.svg", 120, 24, "An arrow pointing +x: turquoise fletching, gold head", defs, "\n".join(body))


def rope():
    defs = linear("r", 0, 0, 24, 0, ROPE)
    body = ['<rect x="4" y="0" width="16" height="260" rx="6" fill="url(#r)" ' + EDGE + ' stroke-width="2.5"/>']
    for y in range(8, 256, 16):
        body.append(f'<path d="M 5 {y} L 19 {y + 10}" stroke="#6b4a2b" stroke-width="2.5" stroke-opacity="0.7"/>')
    room.svg_blocks("rope.svg", 24, 260, "The rope from the ceiling that holds the box", defs, "\n".join(body))


def hook():
    defs = linear("h", 0, 0, 60, 40, GOLD)
    body = [f'<rect x="4" y="2" width="52" height="14" rx="5" fill="url(#h)" {EDGE} stroke-width="3"/>',
            '<circle cx="30" cy="26" r="10" fill="none" stroke="#3a2614" stroke-opacity="0.7" stroke-width="8"/>',
            '<circle cx="30" cy="26" r="10" fill="none" stroke="url(#h)" stroke-width="5"/>']
    room.svg_blocks("hook.svg", 60, 40, "The gold hook under the frieze the rope hangs from", defs, "\n".join(body))


def box():
    defs = linear("w", 0, 0, 120, 100, WOOD)
    body = ['<rect x="8" y="10" width="112" height="90" rx="5" fill="#2a1a0c" opacity="0.3"/>',
            f'<rect x="4" y="4" width="112" height="88" rx="5" fill="url(#w)" {EDGE} stroke-width="4"/>',
            '<path d="M 6 34 L 114 34 M 6 62 L 114 62" stroke="#5a3a1e" stroke-width="3" stroke-opacity="0.8"/>',
            '<path d="M 10 10 L 110 86 M 110 10 L 10 86" stroke="#5a3a1e" stroke-width="6" stroke-opacity="0.7"/>',
            '<path d="M 46 0 L 74 0 L 74 10 L 46 10 Z" fill="#6b4a2b"/>',
            '<path d="M 12 12 L 60 12" stroke="#f0d6a8" stroke-width="3" stroke-linecap="round" stroke-opacity="0.6"/>']
    room.svg_blocks("box.svg", 120, 100, "A wooden crate hanging from the rope", defs, "\n".join(body))
    body = ['<ellipse cx="80" cy="62" rx="76" ry="8" fill="#2a1a0c" opacity="0.3"/>',
            f'<path d="M 6 50 L 60 30 L 66 44 L 12 62 Z" fill="url(#w)" {EDGE} stroke-width="3"/>',
            f'<path d="M 150 52 L 96 26 L 88 40 L 144 64 Z" fill="url(#w)" {EDGE} stroke-width="3"/>',
            f'<path d="M 44 60 L 120 56 L 120 66 L 44 68 Z" fill="url(#w)" {EDGE} stroke-width="3"/>',
            f'<path d="M 70 20 L 100 8 L 104 18 L 74 30 Z" fill="url(#w)" {EDGE} stroke-width="3"/>']
    room.svg_blocks("box_broken.svg", 160, 72, "The crate smashed on the floor", defs, "\n".join(body))


if __name__ == "__main__":
    bows()
    arrow()
    rope()
    hook()
    box()
    props.key("egypt").save(room.path("key.svg"))
    props.key_icon("egypt").save(room.path("key_icon.svg"))
    props.padlock("egypt").save(room.path("padlock.svg"))
