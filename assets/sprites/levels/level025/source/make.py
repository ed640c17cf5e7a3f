#!/usr/bin/env python3
"""Room 25's sprites: three calendar dials numbered 0 to 11 round the rim in dot-and-bar numerals
(a shell for 0), the close-up slab with a gold marker over each dial, the calendar stone in the
room that opens it, the stele that gives the three numbers, the close control and the veil. Run
from anywhere; writes the SVGs one folder up."""
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "..", "..", "tools", "artkit"))
from artkit.room import Room, linear  # noqa: E402

room = Room(__file__)

EDGE = "#2e3b2a"
INK = "#2e3b2a"
STONE = [(0, "#b7c495"), (55, "#8a9a6b"), (100, "#5d6c45")]
CLAY = [(0, "#d9895a"), (60, "#b5653a"), (100, "#7c3f21")]
JADE = [(0, "#7fd1a8"), (60, "#3fa37a"), (100, "#236b4c")]
SUN = [(0, "#ffd970"), (60, "#f2b233"), (100, "#b97c14")]
CLUE = [4, 7, 10]  # the stele: the first dial's value, then the pair


def numeral(n, cx, cy, s=1.0, ink=INK):
    """A dot-and-bar numeral centred on (cx, cy), upright: bars (fives) at the bottom, dots above,
    a shell for 0. About 44 x 40 px at s = 1."""
    out = []
    if n == 0:
        out.append(f'<ellipse cx="{cx}" cy="{cy}" rx="{20 * s}" ry="{12 * s}" fill="none" stroke="{ink}" stroke-width="{5 * s}"/>')
        out.append(f'<path d="M {cx - 12 * s} {cy} L {cx + 12 * s} {cy}" stroke="{ink}" stroke-width="{4 * s}"/>')
        return out
    bars, dots = divmod(n, 5)
    y = cy + 14 * s
    for _ in range(bars):
        out.append(f'<rect x="{cx - 22 * s}" y="{y - 4 * s}" width="{44 * s}" height="{8 * s}" rx="{3 * s}" fill="{ink}"/>')
        y -= 13 * s
    for k in range(dots):
        out.append(f'<circle cx="{cx + (k - (dots - 1) / 2) * 13 * s}" cy="{y - 1 * s}" r="{5 * s}" fill="{ink}"/>')
    return out


def dial(name, grad, about):
    size, c = 300, 150
    body = [f'<circle cx="{c}" cy="{c}" r="146" fill="url(#d)" stroke="{EDGE}" stroke-opacity="0.7" stroke-width="4"/>',
            f'<circle cx="{c}" cy="{c}" r="70" fill="#26301f" opacity="0.35"/>',
            f'<circle cx="{c}" cy="{c}" r="44" fill="url(#s)" stroke="{EDGE}" stroke-opacity="0.7" stroke-width="3"/>']
    for v in range(12):
        a = v * 30  # clockwise from the top, as the numeral reaches the marker when turned v steps
        x = c + math.sin(math.radians(a)) * 108
        y = c - math.cos(math.radians(a)) * 108
        body.append(f'<g transform="rotate({a} {x:.1f} {y:.1f})">' + "".join(numeral(v, round(x, 1), round(y, 1), 1.0)) + '</g>')
        x1, y1 = c + math.sin(math.radians(a + 15)) * 76, c - math.cos(math.radians(a + 15)) * 76
        x2, y2 = c + math.sin(math.radians(a + 15)) * 140, c - math.cos(math.radians(a + 15)) * 140
        body.append(f'<path d="M {x1:.1f} {y1:.1f} L {x2:.1f} {y2:.1f}" stroke="{EDGE}" stroke-opacity="0.5" stroke-width="3"/>')
    room.svg_blocks(name, size, size, about, linear("d", 0, 0, size, size, grad) + "\n" + linear("s", 100, 100, 200, 200, SUN), "\n".join(body))


dial("dial_first.svg", CLAY, "The first dial (clay): twelve numerals round the rim, 0 at the top")
dial("dial.svg", JADE, "One of the two paired dials (jade): twelve numerals round the rim, 0 at the top")

# The slab: three dial beds in a row, a gold marker over each; the first bed framed in clay.
w, h = 860, 440
body = [f'<rect x="6" y="6" width="{w - 12}" height="{h - 12}" rx="30" fill="url(#sl)" stroke="{EDGE}" stroke-opacity="0.7" stroke-width="6"/>']
for i in range(3):
    cx = 150 + i * 280
    ring = "#b5653a" if i == 0 else "#3fa37a"
    body.append(f'<circle cx="{cx}" cy="240" r="138" fill="#26301f" stroke="{ring}" stroke-width="8"/>')
    body.append(f'<path d="M {cx - 26} 34 L {cx + 26} 34 L {cx} 70 Z" fill="url(#su)" stroke="{EDGE}" stroke-opacity="0.7" stroke-width="3"/>')
room.svg_blocks("panel.svg", w, h, "The close-up slab of three dials, a gold marker over each",
      linear("sl", 0, 0, w, h, STONE) + "\n" + linear("su", 0, 30, 0, 70, SUN), "\n".join(body))

# The calendar stone in the room: a round relief with a small dial picture, the panel's tap target.
body = ['<circle cx="110" cy="110" r="104" fill="url(#st)" stroke="#2e3b2a" stroke-opacity="0.7" stroke-width="4"/>']
for i, g in enumerate(["#b5653a", "#3fa37a", "#3fa37a"]):
    body.append(f'<circle cx="{50 + i * 60}" cy="118" r="26" fill="{g}" stroke="{EDGE}" stroke-width="3"/>')
    body.append(f'<path d="M {50 + i * 60 - 8} 78 L {50 + i * 60 + 8} 78 L {50 + i * 60} 88 Z" fill="#f2b233"/>')
body.append('<path d="M 40 40 Q 70 20 110 18" fill="none" stroke="#ffffff" stroke-opacity="0.4" stroke-width="6" stroke-linecap="round"/>')
room.svg_blocks("stone.svg", 220, 220, "The calendar stone beside the door: three little dials, tap to look closer",
      linear("st", 0, 0, 220, 220, STONE), "\n".join(body))

# The stele with the three numbers: a clay-framed 4 over two jade-framed numbers.
w, h = 200, 320
body = [f'<rect x="6" y="6" width="{w - 12}" height="{h - 12}" rx="20" fill="url(#cl)" stroke="{EDGE}" stroke-opacity="0.7" stroke-width="4"/>',
        f'<rect x="40" y="26" width="120" height="90" rx="12" fill="#efe0c0" stroke="#b5653a" stroke-width="8"/>']
body += numeral(CLUE[0], 100, 70, 1.3)
for k, n in enumerate(CLUE[1:]):
    y = 140 + k * 84
    body.append(f'<rect x="40" y="{y}" width="120" height="72" rx="12" fill="#efe0c0" stroke="#3fa37a" stroke-width="8"/>')
    body += numeral(n, 100, y + 34, 1.2)
room.svg_blocks("stele.svg", w, h, "The stele: the clay dial's number, then the two jade dials' numbers", linear("cl", 0, 0, w, h, CLAY), "\n".join(body))

body = ['<circle cx="60" cy="60" r="54" fill="url(#cb)" stroke="#2e3b2a" stroke-opacity="0.7" stroke-width="4"/>',
        '<path d="M 38 38 L 82 82 M 82 38 L 38 82" stroke="#fff3d6" stroke-width="12" stroke-linecap="round"/>']
room.svg_blocks("close.svg", 120, 120, "The panel's close control: a clay button with a cross", linear("cb", 0, 0, 120, 120, CLAY), "\n".join(body))
room.svg_blocks("shadow.svg", 100, 100, "The veil that darkens the room behind the panel", "",
      '<rect x="0" y="0" width="100" height="100" fill="#0c120a" opacity="0.72"/>')
