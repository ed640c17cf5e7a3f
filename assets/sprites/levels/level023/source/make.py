#!/usr/bin/env python3
"""Room 23's sprites: a carved sun mask cut into nine tiles (the polygons clipped tile by tile, so
no clip paths), the small painting of the whole mask that shows how the tiles belong, and the
field's stone tray. Run from anywhere; writes the SVGs one folder up."""
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "..", "..", "tools", "artkit"))
from artkit import geometry  # noqa: E402
from artkit.room import Room  # noqa: E402

room = Room(__file__)

EDGE = "#2e3b2a"
TILE = 200
N = 3
FULL = TILE * N


def circle(cx, cy, r, n=48):
    return [(cx + r * math.cos(2 * math.pi * k / n), cy + r * math.sin(2 * math.pi * k / n)) for k in range(n)]


def picture():
    """The mask as (polygon, fill) in 600 px picture coordinates, back to front."""
    c = FULL / 2
    shapes = [([(0, 0), (FULL, 0), (FULL, FULL), (0, FULL)], "#4f6b3a")]
    for k in range(12):  # rays, alternating clay and jade
        a0, a1 = math.radians(k * 30 - 9), math.radians(k * 30 + 9)
        tip = math.radians(k * 30)
        shapes.append(([(c + 170 * math.cos(a0), c + 170 * math.sin(a0)), (c + 292 * math.cos(tip), c + 292 * math.sin(tip)),
                        (c + 170 * math.cos(a1), c + 170 * math.sin(a1))], "#b5653a" if k % 2 else "#3fa37a"))
    shapes.append((circle(c, c, 200), "#b97c14"))
    shapes.append((circle(c, c, 184), "#f2b233"))
    shapes.append(([(c - 120, c - 60), (c - 40, c - 80), (c - 40, c - 30), (c - 120, c - 20)], "#2e3b2a"))  # eyes
    shapes.append(([(c + 40, c - 80), (c + 120, c - 60), (c + 120, c - 20), (c + 40, c - 30)], "#2e3b2a"))
    shapes.append(([(c - 14, c - 20), (c + 14, c - 20), (c + 30, c + 40), (c - 30, c + 40)], "#b5653a"))  # nose
    shapes.append(([(c - 90, c + 70), (c + 90, c + 70), (c + 60, c + 120), (c - 60, c + 120)], "#7c3f21"))  # mouth
    shapes.append(([(c - 60, c + 84), (c + 60, c + 84), (c + 44, c + 104), (c - 44, c + 104)], "#fff3d6"))
    shapes.append(([(c - 150, c - 150), (c - 110, c - 170), (c - 100, c - 140)], "#fff3d6"))  # a glint, top left
    # A different carved mark in each corner, so the four corner tiles differ by shape as well.
    shapes.append(([(30, 130), (80, 30), (130, 130)], "#b5653a"))                    # a pyramid
    shapes.append(([(480, 40), (560, 40), (560, 120), (480, 120)], "#b5653a"))         # a block
    shapes.append(([(80, 460), (130, 520), (80, 580), (30, 520)], "#b5653a"))          # a diamond
    for cx, cy in ((480, 540), (520, 490), (560, 540)):                                # three stones
        shapes.append((circle(cx, cy, 22, 20), "#b5653a"))
    return shapes


def poly(points, fill, dx=0, dy=0, scale=1.0):
    d = " ".join("%s%.1f %.1f" % ("M " if i == 0 else "L ", (x - dx) * scale, (y - dy) * scale) for i, (x, y) in enumerate(points))
    return '<path d="%s Z" fill="%s"/>' % (d, fill)


shapes = picture()
for row in range(N):
    for col in range(N):
        x0, y0 = col * TILE, row * TILE
        body = []
        for pts, fill in shapes:
            cut = geometry.clip_box(pts, x0, y0, x0 + TILE, y0 + TILE)
            if len(cut) >= 3:
                body.append(poly(cut, fill, x0, y0))
        body.append('<rect x="2" y="2" width="%d" height="%d" rx="6" fill="none" stroke="%s" stroke-opacity="0.7" '
                    'stroke-width="4"/>' % (TILE - 4, TILE - 4, EDGE))
        body.append('<path d="M 10 12 L %d 12" stroke="#ffffff" stroke-opacity="0.3" stroke-width="4" '
                    'stroke-linecap="round"/>' % (TILE - 20))
        room.svg_blocks("tile_%d.svg" % (row * N + col), TILE, TILE, "Tile %d of the sun mask (row %d, column %d)" % (row * N + col, row, col),
              None, "\n".join(body))

# The painting of the whole mask on the wall: 240 px square in a clay frame.
s = 200 / FULL
body = ['<rect x="2" y="2" width="236" height="236" rx="14" fill="#b5653a" stroke="%s" stroke-opacity="0.7" stroke-width="4"/>' % EDGE]
body.append('<g transform="translate(20 20)">%s</g>' % "".join(poly(p, f, 0, 0, s) for p, f in shapes))
body.append('<rect x="20" y="20" width="200" height="200" fill="none" stroke="%s" stroke-width="3"/>' % EDGE)
room.svg_blocks("painting.svg", 240, 240, "The painting of the whole sun mask: how the tiles belong", None, "\n".join(body))

# The tray the tiles sit in.
W = FULL + 60
room.svg_blocks("tray.svg", W, W, "The stone tray under the nine tiles",
      None, '<rect x="4" y="4" width="%d" height="%d" rx="24" fill="#8a9a6b" stroke="%s" stroke-opacity="0.7" stroke-width="6"/>'
      '<rect x="26" y="26" width="%d" height="%d" rx="8" fill="#1f2a1b"/>' % (W - 8, W - 8, EDGE, W - 52, W - 52))
