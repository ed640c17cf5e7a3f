#!/usr/bin/env python3
"""Room 39's sprites: the picture hung over the door (a framed canvas with a faint sketch of the
scene and the lines of its tears, so a player sees where each piece belongs) and its four torn
pieces: a sunset sea with a ship whose mast, sails and hull run across the tears, a palm island
and the sun. Each piece is the scene clipped to its quarter, on a torn paper edge. Run from
anywhere; writes the SVGs one folder up."""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "..", "..", "tools", "artkit"))
from artkit import props  # noqa: E402
from artkit.geometry import clip_box  # noqa: E402
from artkit.palettes import theme  # noqa: E402
from artkit.room import Room  # noqa: E402
from artkit.shapes import ellipse_pts  # noqa: E402

room = Room(__file__)
TH = theme("pirate")
WOOD, ROPE, TAR, SEA, RUST, BRASS = "#8b5a2b", "#c9a46b", "#3a2a1a", "#2d6f8f", "#a33b2b", "#d4a73c"
PAPER = "#efe2c0"
W, H = 240, 320          # the scene, px; each piece is a quarter of it
PW, PH = W // 2, H // 2
# Pieces by name and the quarter they show (column, row); the template's required positions are
# the quarters' centres around the canvas centre: (-0.6, 0.8), (0.6, 0.8), (-0.6, -0.8), (0.6, -0.8).
PIECES = [("top_left", 0, 0), ("top_right", 1, 0), ("bottom_left", 0, 1), ("bottom_right", 1, 1)]


def scene():
    """The scene as (points, fill, stroke, width) polygons in scene px, drawn in order."""
    def rect(x0, y0, x1, y1):
        return [(x0, y0), (x1, y0), (x1, y1), (x0, y1)]
    s = [
        (rect(0, 0, W, 176), "sky", None, 0),
        (rect(0, 176, W, H), "sea", None, 0),
        (ellipse_pts((58, 66), 30, 30, 28), "#ffd25e", None, 0),
        ([(0, 268), (16, 244), (56, 232), (96, 240), (116, 268)], "#d9b56c", None, 0),
        ([(52, 236), (60, 236), (76, 186), (70, 184)], WOOD, None, 0),
        ([(72, 186), (34, 176), (20, 190), (52, 180)], "#3f8a4a", None, 0),
        ([(72, 186), (110, 170), (118, 186), (90, 180)], "#3f8a4a", None, 0),
        ([(72, 186), (60, 152), (74, 146), (78, 176)], "#3f8a4a", None, 0),
        ([(104, 198), (224, 198), (206, 232), (122, 232)], TAR, None, 0),
        ([(110, 198), (218, 198), (214, 206), (114, 206)], RUST, None, 0),
        (rect(161, 60, 169, 198), WOOD, None, 0),
        ([(169, 74), (216, 90), (212, 148), (169, 146)], "#f4ecd6", None, 0),
        ([(169, 156), (208, 164), (204, 192), (169, 192)], "#f4ecd6", None, 0),
        ([(161, 76), (124, 96), (128, 188), (161, 186)], "#e6dcc0", None, 0),
        ([(169, 60), (194, 67), (169, 74)], RUST, None, 0),
    ]
    for y in (250, 276, 300):
        for x0 in (130, 20) if y != 250 else (140,):
            s.append(([(x0, y), (x0 + 20, y - 6), (x0 + 40, y), (x0 + 60, y - 6), (x0 + 80, y)], None, "#bfe3ea", 4))
    return s


def fill_of(d, f):
    if f == "sky":
        return d.lg(["#f6b46b", "#f9d9a0", "#a9d1dc"], 0, 0, 0, 176)
    if f == "sea":
        return d.lg(["#3f8fae", SEA, TH.shade(SEA, 0.4)], 0, 176, 0, H)
    return f


def torn_edge(col, row):
    """The piece's outline in piece px: straight on the scene's outer edges, ragged on its tears."""
    import random
    rng = random.Random(7 + col * 2 + row)
    pts = []
    def side(a, b, ragged):
        n = 8
        for i in range(n):
            t = i / n
            x = a[0] + (b[0] - a[0]) * t
            y = a[1] + (b[1] - a[1]) * t
            if ragged and i:
                j = rng.uniform(-4, 4)
                if a[0] == b[0]:
                    x += j
                else:
                    y += j
            pts.append((x, y))
    m = 4
    corners = [(-m, -m), (PW + m, -m), (PW + m, PH + m), (-m, PH + m)]
    ragged = [row == 1, col == 0, row == 0, col == 1]  # top, right, bottom, left sides
    for k in range(4):
        side(corners[k], corners[(k + 1) % 4], ragged[k])
    return pts


def piece(name, col, row):
    d = props.new_doc("pirate", PW + 16, PH + 16, "Torn picture piece: the %s quarter" % name.replace("_", " "))
    d.open_group("translate(8 8)")
    d.poly(torn_edge(col, row), fill=PAPER, sw=3)
    x0, y0 = col * PW, row * PH
    d.open_group("translate(%d %d)" % (-x0, -y0))
    for pts, f, stroke, width in scene():
        if f is None:
            inside = [p for p in pts if x0 + 2 <= p[0] <= x0 + PW - 2 and y0 + 2 <= p[1] <= y0 + PH - 2]
            if len(inside) >= 2:
                d.line(inside, stroke=stroke, sw=width)
            continue
        clipped = clip_box(pts, x0 + 3, y0 + 3, x0 + PW - 3, y0 + PH - 3)
        if len(clipped) >= 3:
            d.poly(clipped, fill=fill_of(d, f), sw=0)
    d.close_group()
    d.close_group()
    room.save(d, "piece_%s.svg" % name)


def canvas():
    # 280 x 360 px: the scene's area sits at (20, 20)..(260, 340), its centre at the canvas centre.
    d = props.new_doc("pirate", 280, 360, "The picture's frame over the door with the sketch under the torn pieces")
    d.contact(140, 352, 130, 7, 0.3)
    d.rect(2, 2, 276, 356, fill=d.shade(WOOD, (2, 2, 278, 358)), rx=6, sw=4)
    d.rect(16, 16, 248, 328, fill=d.vshade(TH.shade(ROPE, 0.55), 16, 344, 0.15, 0.25), sw=3)
    d.open_group("translate(20 20)", opacity=0.45)
    for pts, f, stroke, width in scene()[2:]:
        if f is not None:
            d.poly(pts, fill=None, stroke="#f4ecd6", sw=2.5)
    d.close_group()
    d.line([(140, 20), (140, 340)], stroke="#f4ecd6", sw=2, opacity=0.5)
    d.line([(20, 180), (260, 180)], stroke="#f4ecd6", sw=2, opacity=0.5)
    for x, y in ((24, 24), (256, 24), (24, 336), (256, 336)):
        d.circle(x, y, 5, fill=BRASS, sw=1.5)
    d.shine("M 8 10 L 140 10", 4, 0.35)
    room.save(d, "canvas.svg")



if __name__ == "__main__":
    for p in PIECES:
        piece(*p)
    canvas()
