#!/usr/bin/env python3
"""Room 14's sprites: the three turning handles on their stone dials. Run from anywhere; writes
the SVGs one folder up."""
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "..", "..", "tools", "artkit"))
from artkit.room import Room, linear, radial  # noqa: E402

room = Room(__file__)

EDGE = 'stroke="#3a2614" stroke-opacity="0.7"'


def polar(cx, cy, r, degrees):
    # 0 degrees points up, positive turns counter-clockwise (as the handle turns).
    a = math.radians(degrees)
    return cx - r * math.sin(a), cy - r * math.cos(a)


def dial():
    c, r = 85, 78
    defs = "\n".join([
        radial("ds", 60, 55, 110, [(0, "#ecd39a"), (60, "#d9b56c"), (100, "#9c7a42")]),
        linear("dr", 0, 0, 170, 170, [(0, "#f1dcaa"), (100, "#8a6a38")]),
        linear("dg", 0, 0, 0, 170, [(0, "#f6e8b5"), (50, "#e8c547"), (100, "#97802e")]),
    ])
    body = [f'<ellipse cx="{c + 6}" cy="{c + 8}" rx="{r}" ry="{r}" fill="#2a1a0c" opacity="0.3"/>',
            f'<circle cx="{c}" cy="{c}" r="{r}" fill="url(#dr)" {EDGE} stroke-width="4"/>',
            f'<circle cx="{c}" cy="{c}" r="{r - 12}" fill="url(#ds)" stroke="#6b4a2b" stroke-width="3" stroke-opacity="0.6"/>']
    # The unlocking bands past 55 degrees on both sides: lapis, edged in gold.
    for sign in (1, -1):
        a0, a1 = 55 * sign, 90 * sign
        x0, y0 = polar(c, c, r - 6, a0)
        x1, y1 = polar(c, c, r - 6, a1)
        sweep = 0 if sign > 0 else 1
        body.append(f'<path d="M {x0:.1f} {y0:.1f} A {r - 6} {r - 6} 0 0 {sweep} {x1:.1f} {y1:.1f}" fill="none" '
                    f'stroke="#2a4d8f" stroke-width="9" stroke-linecap="round"/>')
        # A gold notch (a wedge pointing at the centre) right at 55 degrees.
        tx, ty = polar(c, c, r + 2, a0)
        lx, ly = polar(c, c, r - 22, a0)
        px, py = polar(c, c, r + 2, a0 + 9 * sign)
        qx, qy = polar(c, c, r + 2, a0 - 9 * sign)
        body.append(f'<path d="M {px:.1f} {py:.1f} L {lx:.1f} {ly:.1f} L {qx:.1f} {qy:.1f} Z" fill="url(#dg)" {EDGE} '
                    f'stroke-width="2.5" stroke-linejoin="round"/>')
    # The rest mark at the top: a small umber bar.
    x0, y0 = polar(c, c, r - 4, 0)
    x1, y1 = polar(c, c, r - 18, 0)
    body.append(f'<path d="M {x0:.1f} {y0:.1f} L {x1:.1f} {y1:.1f}" stroke="#6b4a2b" stroke-width="5" stroke-linecap="round"/>')
    body.append(f'<path d="M 38 52 A 58 58 0 0 1 80 24" fill="none" stroke="#fff3cf" stroke-width="4" '
                f'stroke-linecap="round" stroke-opacity="0.6"/>')
    room.svg_blocks("dial.svg", 170, 170, "The stone dial behind a handle: lapis bands with gold notches from 55 degrees either way",
          defs, "\n".join(body))


def handle():
    # Pivot at the sprite's centre (60, 80): the bar points up from it to a turquoise knob.
    defs = "\n".join([
        linear("hb", 48, 0, 72, 0, [(0, "#f6e8b5"), (45, "#e8c547"), (100, "#8a6f22")]),
        radial("hk", 52, 14, 26, [(0, "#a7e6df"), (55, "#2fa39a"), (100, "#17635d")]),
        radial("hh", 54, 76, 22, [(0, "#f6e8b5"), (60, "#c9a54a"), (100, "#6e5218")]),
    ])
    body = [
        '<rect x="49" y="22" width="22" height="60" rx="7" fill="url(#hb)" ' + EDGE + ' stroke-width="3"/>',
        '<circle cx="60" cy="22" r="21" fill="url(#hk)" ' + EDGE + ' stroke-width="3"/>',
        '<circle cx="60" cy="80" r="17" fill="url(#hh)" ' + EDGE + ' stroke-width="3"/>',
        '<circle cx="60" cy="80" r="5" fill="#3a2614" opacity="0.8"/>',
        '<path d="M 50 14 A 11 11 0 0 1 60 9" fill="none" stroke="#effffc" stroke-width="3.5" stroke-linecap="round" stroke-opacity="0.8"/>',
        '<path d="M 56 32 L 56 68" stroke="#fff6d0" stroke-width="3" stroke-linecap="round" stroke-opacity="0.7"/>',
    ]
    room.svg_blocks("handle.svg", 120, 160, "A handle: a gold bar with a turquoise knob, turning about its hub", defs, "\n".join(body))


if __name__ == "__main__":
    dial()
    handle()
