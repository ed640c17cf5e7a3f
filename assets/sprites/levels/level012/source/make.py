#!/usr/bin/env python3
"""Room 12's sprites: the altar, the three offerings (plinth, scarab, crystal ball) with the ball's
glow, the wall painting that shows how they stack, the shelf, the lightning bolt and the chained
lock across the door (chains and padlock from the prop kit). Run from anywhere; writes the SVGs one folder up."""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "..", "..", "tools", "artkit"))
from artkit import props  # noqa: E402
from artkit.room import Room, linear, radial  # noqa: E402

room = Room(__file__)

EDGE = 'stroke="#3a2614" stroke-opacity="0.7"'


SAND = [(0, "#ecd39a"), (55, "#d9b56c"), (100, "#a8844a")]
GOLD = [(0, "#f6e8b5"), (45, "#e8c547"), (100, "#8a6f22")]
LAPIS = [(0, "#5a7fc4"), (55, "#2a4d8f"), (100, "#172b52")]
WOOD = [(0, "#c8955c"), (50, "#8b5e34"), (100, "#5a3a1e")]
IRON = [(0, "#8a8f96"), (50, "#4a4f55"), (100, "#2a2d31")]


def plinth(x, y, w, h, fill="url(#lp)"):
    return [f'<rect x="{x}" y="{y}" width="{w}" height="{h}" rx="4" fill="{fill}" {EDGE} stroke-width="3"/>',
            f'<path d="M {x + 6} {y + h * 0.5} L {x + w - 6} {y + h * 0.5}" stroke="#e8c547" stroke-width="4"/>',
            f'<path d="M {x + 6} {y + 6} L {x + w * 0.6} {y + 6}" stroke="#c7d6f5" stroke-width="3" stroke-linecap="round" '
            'stroke-opacity="0.7"/>']


def scarab_closed(cx, cy, s):
    return [f'<ellipse cx="{cx}" cy="{cy}" rx="{34 * s}" ry="{26 * s}" fill="url(#sg)" {EDGE} stroke-width="3"/>',
            f'<circle cx="{cx}" cy="{cy - 28 * s}" r="{12 * s}" fill="url(#sg)" {EDGE} stroke-width="3"/>',
            f'<path d="M {cx} {cy - 24 * s} L {cx} {cy + 24 * s}" stroke="#3a2614" stroke-width="3" stroke-opacity="0.7"/>',
            f'<path d="M {cx - 18 * s} {cy - 14 * s} A {20 * s} {14 * s} 0 0 1 {cx - 2 * s} {cy - 22 * s}" fill="none" '
            'stroke="#fff6d0" stroke-width="3" stroke-linecap="round"/>']


def scarab_open(cx, cy, s):
    wing = (f'M {cx} {cy - 6 * s} C {cx - 30 * s} {cy - 34 * s} {cx - 66 * s} {cy - 28 * s} {cx - 72 * s} {cy - 6 * s} '
            f'C {cx - 60 * s} {cy + 6 * s} {cx - 30 * s} {cy + 10 * s} {cx} {cy + 4 * s} Z')
    right = (f'M {cx} {cy - 6 * s} C {cx + 30 * s} {cy - 34 * s} {cx + 66 * s} {cy - 28 * s} {cx + 72 * s} {cy - 6 * s} '
             f'C {cx + 60 * s} {cy + 6 * s} {cx + 30 * s} {cy + 10 * s} {cx} {cy + 4 * s} Z')
    return [f'<path d="{wing}" fill="url(#tw)" {EDGE} stroke-width="3"/>', f'<path d="{right}" fill="url(#tw)" {EDGE} stroke-width="3"/>',
            # A cup on its back for the ball to sit in.
            f'<path d="M {cx - 22 * s} {cy - 14 * s} L {cx + 22 * s} {cy - 14 * s} L {cx + 14 * s} {cy - 4 * s} '
            f'L {cx - 14 * s} {cy - 4 * s} Z" fill="url(#sg)" {EDGE} stroke-width="2.5"/>'] + scarab_closed(cx, cy + 10 * s, s * 0.8)[:1]


def orb(cx, cy, r):
    return [f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="url(#og)" {EDGE} stroke-width="3"/>',
            f'<path d="M {cx - r * 0.6} {cy - r * 0.2} A {r * 0.65} {r * 0.65} 0 0 1 {cx - r * 0.1} {cy - r * 0.65}" fill="none" '
            'stroke="#ffffff" stroke-width="4" stroke-linecap="round" stroke-opacity="0.9"/>']


DEFS = "\n".join([linear("lp", 0, 0, 0, 60, LAPIS), linear("sg", 0, 0, 80, 80, GOLD),
                  linear("tw", 0, 0, 0, 40, [(0, "#8fe0d8"), (50, "#2fa39a"), (100, "#17635d")]),
                  radial("og", 38, 36, 50, [(0, "#e9fffc", None), (50, "#7fd6cf", None), (100, "#2a4d8f", None)])])


def offerings():
    room.svg_blocks("plinth.svg", 130, 50, "The lapis plinth, first on the altar", DEFS, "\n".join(plinth(2, 2, 126, 46)))
    room.svg_blocks("scarab.svg", 90, 100, "The gold scarab, wings folded", DEFS, "\n".join(scarab_closed(45, 60, 1.2)))
    room.svg_blocks("scarab_open.svg", 160, 80, "The scarab on the altar, turquoise wings spread and a cup on its back",
          DEFS, "\n".join(scarab_open(80, 44, 1.05)))
    room.svg_blocks("orb.svg", 90, 90, "The crystal ball", DEFS, "\n".join(orb(45, 45, 40)))
    glow = radial("gw", 100, 100, 100, [(0, "#e9fffc", 0.95), (35, "#7fd6cf", 0.6), (100, "#2fa39a", 0)])
    room.svg_blocks("glow.svg", 200, 200, "The light of the charged ball", glow, '<circle cx="100" cy="100" r="100" fill="url(#gw)"/>')


def altar():
    defs = linear("a", 0, 0, 160, 220, SAND) + "\n" + linear("t", 0, 0, 0, 30, GOLD)
    body = ['<ellipse cx="84" cy="212" rx="80" ry="9" fill="#2a1a0c" opacity="0.3"/>',
            f'<path d="M 30 30 L 130 30 L 122 208 L 38 208 Z" fill="url(#a)" {EDGE} stroke-width="4"/>',
            f'<rect x="8" y="8" width="144" height="26" rx="4" fill="url(#t)" {EDGE} stroke-width="3"/>',
            '<path d="M 40 70 L 120 70 M 42 170 L 118 170" stroke="#2fa39a" stroke-width="6"/>',
            '<path d="M 80 90 L 96 120 L 80 150 L 64 120 Z" fill="#2a4d8f" ' + EDGE + ' stroke-width="2"/>',
            '<path d="M 16 14 L 90 14" stroke="#fff6d0" stroke-width="3" stroke-linecap="round" stroke-opacity="0.8"/>']
    room.svg_blocks("altar.svg", 160, 220, "The sandstone altar with a gold top", defs, "\n".join(body))


def fresco():
    # The painting shows the altar with the three offerings stacked in order, and a bolt from the
    # ball to a lock: the room's clue.
    defs = DEFS + "\n" + linear("fb", 0, 0, 200, 240, [(0, "#f1dcaa"), (100, "#c9a56a")]) + "\n" + \
        linear("fr", 0, 0, 200, 240, GOLD)
    body = ['<rect x="6" y="8" width="194" height="232" rx="6" fill="#2a1a0c" opacity="0.3"/>',
            f'<rect x="2" y="2" width="194" height="232" rx="6" fill="url(#fr)" {EDGE} stroke-width="4"/>',
            '<rect x="14" y="14" width="170" height="208" fill="url(#fb)" stroke="#6b4a2b" stroke-width="2"/>',
            '<path d="M 62 214 L 70 150 L 116 150 L 124 214 Z" fill="#b8894a" stroke="#6b4a2b" stroke-width="3"/>',
            '<rect x="54" y="140" width="78" height="12" fill="#e8c547" stroke="#6b4a2b" stroke-width="2"/>']
    body += plinth(64, 118, 58, 22)
    body += scarab_open(93, 100, 0.55)
    body += orb(93, 70, 17)
    body.append('<path d="M 112 62 L 132 50 L 126 44 L 150 30 L 142 44 L 150 46 L 126 62" fill="#e8c547" '
                'stroke="#6b4a2b" stroke-width="2" stroke-linejoin="round"/>')
    body.append('<rect x="150" y="24" width="22" height="18" rx="3" fill="#4a4f55" stroke="#2a2d31" stroke-width="2"/>')
    body.append('<path d="M 154 24 L 154 18 C 154 10 168 10 168 18 L 168 24" fill="none" stroke="#4a4f55" stroke-width="4"/>')
    room.svg_blocks("fresco.svg", 200, 240, "A wall painting: the altar with the plinth, the scarab and the ball on it, and a "
          "bolt from the ball to a lock", defs, "\n".join(body))


def shelf():
    defs = linear("w", 0, 0, 0, 30, WOOD)
    body = [f'<rect x="2" y="2" width="176" height="20" rx="4" fill="url(#w)" {EDGE} stroke-width="3"/>',
            f'<path d="M 24 22 L 24 50 L 50 22 Z" fill="#6b4a2b" {EDGE} stroke-width="2"/>',
            f'<path d="M 156 22 L 156 50 L 130 22 Z" fill="#6b4a2b" {EDGE} stroke-width="2"/>']
    room.svg_blocks("shelf.svg", 180, 52, "A wooden wall shelf", defs, "\n".join(body))


def lightning():
    defs = linear("l", 0, 0, 0, 60, [(0, "#ffffff"), (50, "#bff5f0"), (100, "#2fa39a")])
    body = ['<path d="M 2 30 L 70 16 L 64 30 L 150 10 L 140 30 L 230 14 L 220 34 L 298 30 L 226 44 L 232 30 L 144 50 '
            'L 152 34 L 66 46 L 72 34 Z" fill="url(#l)" stroke="#2a4d8f" stroke-width="3" stroke-linejoin="round" '
            'stroke-opacity="0.8"/>']
    room.svg_blocks("lightning.svg", 300, 60, "A lightning bolt, drawn along +x", defs, "\n".join(body))


def chains():
    # Two of the kit's chains crossing the door leaves, held by its padlock in the middle.
    d = props.new_doc("egypt", 260, 200, "Chains across the door leaves, held by a padlock")
    links = 8
    w, h = props.chain_size(links)
    for angle in (30, -30):
        d.open_group("translate(130 104) rotate(%d) translate(%d %d)" % (angle, -w // 2, -h // 2))
        props.draw_chain(d, "egypt", links)
        d.close_group()
    d.open_group("translate(88 40) scale(0.6)")
    props.draw_padlock(d, "egypt")
    d.close_group()
    room.save(d, "chains.svg")


if __name__ == "__main__":
    offerings()
    altar()
    fresco()
    shelf()
    lightning()
    chains()
