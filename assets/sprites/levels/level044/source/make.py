#!/usr/bin/env python3
"""Room 44's sprites: the brass panel of two overlapping rings of eight sockets in front of the door,
the sockets, the ten digit discs, the two stone push buttons (each marked with its ring and the way
it turns), the blueprint on the wall that shows every socket's digit, and the shadow behind the
panel. Run from anywhere; writes the SVGs one folder up."""
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "..", "..", "tools", "artkit"))
from artkit import props  # noqa: E402
from artkit.palettes import theme  # noqa: E402
from artkit.room import Room  # noqa: E402

room = Room(__file__)
T = "steampunk"
TH = theme(T)
COPPER, LEATHER, IRON, BRASS, GAUGE, STEAM = TH.in_order()
DARK = "#15171a"
PAPER = "#dfe7ee"
BLUE_INK = "#1f3d66"
# Ring centres and radius in units (panel space), eight cells 45 degrees apart.
D, R = 1.2, 1.697
REQUIRED = [3, 1, 4, 1, 5, 9, 2, 6, 5, 3, 5, 8, 9, 7]


def cell_positions():
    """Every cell's centre: left ring k = 0..7 at 45k degrees round (-D, 0), then the right ring's own
    cells (k = 0 and 2..6 at 180 + 45k degrees round (D, 0)); its k = 1 and 7 are the left's 7 and 1."""
    pts = []
    for k in range(8):
        a = math.radians(45 * k)
        pts.append((-D + R * math.cos(a), R * math.sin(a)))
    for k in (0, 2, 3, 4, 5, 6):
        a = math.radians(180 + 45 * k)
        pts.append((D + R * math.cos(a), R * math.sin(a)))
    return pts



def panel():
    w, h = 760, 440
    d = props.new_doc(T, w, h, "Brass panel with the grooves of two overlapping rings")
    d.rect(4, 4, w - 8, h - 8, fill=d.shade(IRON, (4, 4, w - 4, h - 4), 0.3, 0.45), rx=24, sw=4)
    d.rect(18, 18, w - 36, h - 36, fill=None, stroke=BRASS, sw=4, rx=16)
    for cx in (-D, D):
        x, y = w / 2 + cx * 100, h / 2
        d.circle(x, y, R * 100, fill=None, stroke=TH.shade(IRON, 0.55), sw=26)
        d.circle(x, y, R * 100, fill=None, stroke=TH.tint(IRON, 0.15), sw=3)
        d.circle(x, y, 34, fill=d.rg([TH.tint(BRASS, 0.4), BRASS, TH.shade(BRASS, 0.5)], x - 8, y - 8, 40), sw=3)
    for x, y in ((30, 30), (w - 30, 30), (30, h - 30), (w - 30, h - 30)):
        d.circle(x, y, 7, fill=TH.tint(IRON, 0.35), sw=2)
    room.save(d, "panel.svg")
    s = props.new_doc(T, 100, 100, "Soft shadow behind the panel")
    s.rect(0, 0, 100, 100, fill="#000000", sw=0, opacity=0.45)
    room.save(s, "shadow.svg")


def socket():
    d = props.new_doc(T, 100, 100, "Socket of a ring")
    d.circle(50, 50, 45, fill=d.rg([TH.shade(IRON, 0.6), TH.shade(IRON, 0.3)], 44, 44, 50), stroke=BRASS, sw=4)
    room.save(d, "socket.svg")


def digits():
    for n in range(10):
        d = props.new_doc(T, 86, 86, "Digit disc %d" % n)
        d.circle(43, 43, 38, fill=d.rg([TH.tint(STEAM, 0.5), STEAM, TH.shade(STEAM, 0.3)], 34, 34, 46), sw=3)
        props.draw_glyph(d, T, str(n), 43, 43, scale=0.85, ink=DARK, width=9)
        room.save(d, "digit_%d.svg" % n)


def draw_turn_arrow(d, cx, cy, r, colour):
    """Three quarters of a circle turning clockwise (the way a press moves the discs), with its head."""
    pts = []
    for k in range(0, 271, 15):
        a = math.radians(90 - k)
        pts.append((cx + r * math.cos(a), cy - r * math.sin(a)))
    d.line(pts, colour, 7)
    a = math.radians(90 - 270)
    ex, ey = pts[-1]
    # travel direction on screen (clockwise): (sin a, cos a) in y-down coordinates
    tx, ty = math.sin(a), math.cos(a)
    nx, ny = -ty, tx
    d.poly([(ex + tx * 14, ey + ty * 14), (ex + nx * 10, ey + ny * 10), (ex - nx * 10, ey - ny * 10)], fill=colour, sw=2)


def buttons():
    for side in ("left", "right"):
        d = props.new_doc(T, 140, 120, "Stone push button that turns the %s ring" % side)
        props.draw_button(d, T, colour=COPPER)
        # a small ring mark on the button's side: which ring it turns, by shape and place
        draw_turn_arrow(d, 70, 48, 22, DARK)
        x = 26 if side == "left" else 114
        d.circle(x, 20, 12, fill=None, stroke=DARK, sw=4)
        room.save(d, "button_%s.svg" % side)


def blueprint():
    w, h = 420, 240
    d = props.new_doc(T, w, h, "Blueprint pinned above the door: both rings with every digit in its place")
    d.rect(6, 6, w - 12, h - 12, fill=PAPER, rx=6, sw=3)
    s = 52  # px per unit
    cx0, cy0 = w / 2, h / 2
    for cx in (-D, D):
        d.circle(cx0 + cx * s, cy0, R * s, fill=None, stroke=BLUE_INK, sw=2.5, opacity=0.7)
    for (x, y), n in zip(cell_positions(), REQUIRED):
        px, py = cx0 + x * s, cy0 - y * s
        d.circle(px, py, 19, fill="#ffffff", stroke=BLUE_INK, sw=2)
        props.draw_glyph(d, T, str(n), px, py, scale=0.5, ink=BLUE_INK, width=7)
    for x, y in ((18, 18), (w - 18, 18)):
        d.circle(x, y, 6, fill=COPPER, sw=2)
    room.save(d, "blueprint.svg")


if __name__ == "__main__":
    panel()
    socket()
    digits()
    buttons()
    blueprint()
