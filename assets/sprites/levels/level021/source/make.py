#!/usr/bin/env python3
"""Room 21's sprites: the stone picture of three carved rings (its close-up rings, the framed
picture on the wall scrambled and whole), the close-up slab, its close control and the dark veil
behind the panel. Run from anywhere; writes the SVGs one folder up."""
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "..", "..", "tools", "artkit"))
from artkit.room import Room, linear  # noqa: E402

room = Room(__file__)

EDGE = "#2e3b2a"
STONE = [(0, "#b7c495"), (55, "#8a9a6b"), (100, "#5d6c45")]
MOSS = [(0, "#7d9a5f"), (60, "#4f6b3a"), (100, "#34482a")]
CLAY = [(0, "#d9895a"), (60, "#b5653a"), (100, "#7c3f21")]
SUN = [(0, "#ffd970"), (60, "#f2b233"), (100, "#b97c14")]
JADE = "#3fa37a"

# The rings' outer radii in px (100 px a unit) and where each starts turned in the room.
RADII = [(200, 320), (110, 200), (0, 110)]
START_ANGLES = [120, 250, 70]


def ring_shapes(index, cx, cy, prefix):
    """One ring (or the centre disc) drawn about (cx, cy): stone, carved notches round it, and the
    one sun ray that lines up with the others only when the ring is upright."""
    r1, r2 = RADII[index]
    grad = ["s", "m", "c"][index]
    out = []
    if r1 == 0:
        out.append(f'<circle cx="{cx}" cy="{cy}" r="{r2}" fill="url(#{prefix}{grad})" stroke="{EDGE}" '
                   f'stroke-opacity="0.7" stroke-width="4"/>')
    else:
        mid, width = (r1 + r2) / 2, r2 - r1
        out.append(f'<circle cx="{cx}" cy="{cy}" r="{mid}" fill="none" stroke="url(#{prefix}{grad})" '
                   f'stroke-width="{width}"/>')
        for r in (r1, r2):
            out.append(f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="none" stroke="{EDGE}" stroke-opacity="0.7" '
                       f'stroke-width="4"/>')
    # Carved notches: calm decoration that turns with the ring.
    inner = max(r1, 30) + 12
    for k in range(12):
        a = math.radians(k * 30 + 15)
        x1, y1 = cx + math.sin(a) * inner, cy - math.cos(a) * inner
        x2, y2 = cx + math.sin(a) * (r2 - 14), cy - math.cos(a) * (r2 - 14)
        out.append(f'<path d="M {x1:.1f} {y1:.1f} L {x2:.1f} {y2:.1f}" stroke="{EDGE}" stroke-opacity="0.45" '
                   f'stroke-width="5" stroke-linecap="round"/>')
    # The ray: a gold band with a jade spine pointing up, cut by the ring's edges.
    lo = r1 if r1 else 0
    half = 34
    out.append(f'<path d="M {cx - half} {cy - lo} L {cx - half * 0.7} {cy - r2 + 6} L {cx + half * 0.7} '
               f'{cy - r2 + 6} L {cx + half} {cy - lo} Z" fill="url(#{prefix}u)" stroke="{EDGE}" '
               f'stroke-opacity="0.7" stroke-width="3"/>')
    out.append(f'<path d="M {cx} {cy - lo - (8 if lo else -10)} L {cx} {cy - r2 + 16}" stroke="{JADE}" '
               f'stroke-width="12" stroke-linecap="round"/>')
    if r1 == 0:
        # The centre disc carries the sun's face: eyes and mouth also tell up from down.
        out.append(f'<circle cx="{cx - 38}" cy="{cy + 10}" r="13" fill="{EDGE}"/>')
        out.append(f'<circle cx="{cx + 38}" cy="{cy + 10}" r="13" fill="{EDGE}"/>')
        out.append(f'<path d="M {cx - 40} {cy + 50} Q {cx} {cy + 80} {cx + 40} {cy + 50}" fill="none" '
                   f'stroke="{EDGE}" stroke-width="9" stroke-linecap="round"/>')
    return out


def gradients(prefix, size):
    return "\n".join([linear(prefix + "s", 0, 0, size, size, STONE), linear(prefix + "m", 0, 0, size, size, MOSS),
                      linear(prefix + "c", 0, 0, size, size, CLAY), linear(prefix + "u", 0, 0, size, size, SUN)])


def rings():
    for i, name in enumerate(["ring_outer", "ring_middle", "ring_inner"]):
        r2 = RADII[i][1]
        size = 2 * r2 + 8
        c = size / 2
        room.svg_blocks(f"{name}.svg", size, size, f"Ring {i + 1} of the carved sun, drawn upright (its ray points up)",
              gradients("g", size), "\n".join(ring_shapes(i, c, c, "g")))


def framed(name, angles, about):
    # The picture on the wall: the same rings in a carved frame, scaled down; 260 px square.
    size = 260
    inner = []
    for i, angle in enumerate(angles):
        shapes = "\n".join(ring_shapes(i, 330, 330, "g"))
        inner.append(f'<g transform="rotate({-angle} 330 330)">{shapes}</g>')
    body = [f'<rect x="4" y="4" width="{size - 8}" height="{size - 8}" rx="16" fill="url(#fr)" stroke="{EDGE}" '
            f'stroke-opacity="0.7" stroke-width="4"/>',
            f'<rect x="22" y="22" width="{size - 44}" height="{size - 44}" rx="8" fill="#26301f"/>',
            f'<g transform="translate(30 30) scale(0.3030)">{"".join(inner)}</g>',
            f'<path d="M 110 8 L 150 8 L 130 30 Z" fill="url(#gu)" stroke="{EDGE}" stroke-opacity="0.7" '
            f'stroke-width="3"/>']
    room.svg_blocks(name, size, size, about, gradients("g", 660) + "\n" + linear("fr", 0, 0, size, size, CLAY), "\n".join(body))


def slab():
    # The close-up: a square stone slab with a sunken round bed and the gold marker at the top
    # that every ray must point at.
    size = 800
    c = size / 2
    body = [f'<rect x="6" y="6" width="{size - 12}" height="{size - 12}" rx="36" fill="url(#sl)" stroke="{EDGE}" '
            f'stroke-opacity="0.7" stroke-width="6"/>',
            f'<rect x="30" y="30" width="{size - 60}" height="{size - 60}" rx="24" fill="none" stroke="#dfe8c4" '
            f'stroke-opacity="0.35" stroke-width="4"/>',
            f'<circle cx="{c}" cy="{c}" r="336" fill="#26301f" stroke="{EDGE}" stroke-width="6"/>',
            f'<path d="M {c - 40} 18 L {c + 40} 18 L {c} 70 Z" fill="url(#su)" stroke="{EDGE}" stroke-opacity="0.7" '
            f'stroke-width="4"/>',
            f'<path d="M {c - 40} {size - 18} L {c + 40} {size - 18} L {c} {size - 52} Z" fill="#5d6c45" '
            f'stroke="{EDGE}" stroke-opacity="0.7" stroke-width="3"/>']
    room.svg_blocks("panel.svg", size, size, "The close-up slab: a round bed for the rings, a gold marker at the top",
          linear("sl", 0, 0, size, size, STONE) + "\n" + linear("su", 0, 0, 80, 60, SUN), "\n".join(body))


def close():
    body = [f'<circle cx="60" cy="60" r="54" fill="url(#cl)" stroke="{EDGE}" stroke-opacity="0.7" stroke-width="4"/>',
            '<path d="M 38 38 L 82 82 M 82 38 L 38 82" stroke="#fff3d6" stroke-width="12" stroke-linecap="round"/>',
            '<path d="M 30 34 Q 44 18 66 16" fill="none" stroke="#ffffff" stroke-opacity="0.5" stroke-width="5" '
            'stroke-linecap="round"/>']
    room.svg_blocks("close.svg", 120, 120, "The panel's close control: a clay button with a cross",
          linear("cl", 0, 0, 120, 120, CLAY), "\n".join(body))


def veil():
    room.svg_blocks("shadow.svg", 100, 100, "The veil that darkens the room behind the panel", "",
          '<rect x="0" y="0" width="100" height="100" fill="#0c120a" opacity="0.72"/>')


rings()
framed("picture.svg", START_ANGLES, "The framed picture of rings on the wall, its rings out of line")
framed("picture_done.svg", [0, 0, 0], "The framed picture whole: every ray points at the gold marker")
slab()
close()
veil()
