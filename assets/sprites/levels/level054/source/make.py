#!/usr/bin/env python3
"""Room 54's sprites: the bronze crank that fits the door's lock (and its icon), the work bench it
lies on, the lock box on the door, the close-up plate with two pick dials (a fixed ring of twelve
ticks, longer at every third, and a turning pick with a pointer), the close control, the veil
behind the panel, and the sketch on the wall: the two dials with their pointers at the third and
the seventh tick (directions, not colours, give the answer). Run from anywhere; writes the SVGs
one folder up."""
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "..", "..", "tools", "artkit"))
from artkit import props  # noqa: E402
from artkit.palettes import theme  # noqa: E402
from artkit.room import Room  # noqa: E402

room = Room(__file__)
TH = theme("davinci")
PARCHMENT, SIENNA, WALNUT, BRONZE, SKY, INK = TH.in_order()
STONE = "#9c8f7c"
# The positions the sketch shows, counted anticlockwise from the top in twelfths of a turn; keep in
# step with the lock's rule (3 and 7).
ANSWER = (3, 7)



def at(cx, cy, r, position):
    """The point `r` from the centre towards `position` (0 up, anticlockwise, 30 degrees a step)."""
    a = math.radians(90 + 30 * position)
    return cx + math.cos(a) * r, cy - math.sin(a) * r


def draw_crank(d, ox, oy, s):
    def p(x, y):
        return (ox + x * s, oy + y * s)
    d.line([p(20, 20), p(20, 70), p(90, 70)], stroke=TH.shade(BRONZE, 0.45), sw=16 * s + 6)
    d.line([p(20, 20), p(20, 70), p(90, 70)], stroke=BRONZE, sw=16 * s)
    d.rect(ox + 8 * s, oy + 4 * s, 24 * s, 22 * s, fill=d.shade(WALNUT, (ox, oy, ox + 32 * s, oy + 26 * s)), rx=5 * s, sw=3)
    d.poly([p(86, 60), p(104, 60), p(104, 80), p(86, 80)], fill=TH.shade(BRONZE, 0.3), sw=3)
    d.shine("M %s %s L %s %s" % (p(16, 30) + p(16, 64)), 4, 0.6)


def crank():
    d = props.new_doc("davinci", 120, 100, "Bronze crank with a walnut grip")
    d.contact(60, 94, 50, 6, 0.3)
    draw_crank(d, 4, 4, 1.0)
    room.save(d, "crank.svg")
    i = props.new_doc("davinci", 130, 130, "Crank icon")
    draw_crank(i, 8, 14, 1.05)
    room.save(i, "crank_icon.svg")


def bench():
    d = props.new_doc("davinci", 300, 180, "Low work bench")
    d.contact(150, 174, 140, 8, 0.3)
    d.rect(6, 10, 288, 34, fill=d.vshade(TH.tint(WALNUT, 0.2), 10, 44, 0.3, 0.3), rx=6, sw=4)
    for x in (24, 252):
        d.rect(x, 44, 24, 128, fill=d.hshade(WALNUT, x, x + 24), sw=3)
    d.rect(40, 120, 220, 16, fill=d.vshade(WALNUT, 120, 136), sw=3)
    d.shine("M 20 18 L 200 18", 4, 0.45)
    room.save(d, "bench.svg")


def lock():
    d = props.new_doc("davinci", 160, 160, "Lock box on the door, with a crank socket")
    d.rect(6, 6, 148, 148, fill=d.shade(BRONZE, (6, 6, 154, 154)), rx=14, sw=4)
    d.rect(22, 22, 116, 116, fill=None, stroke=TH.shade(BRONZE, 0.35), sw=3, rx=8)
    for x, y in ((20, 20), (140, 20), (20, 140), (140, 140)):
        d.circle(x, y, 6, fill=TH.shade(BRONZE, 0.3), sw=2)
    d.circle(80, 80, 26, fill=TH.shade(INK, 0.4), sw=3)
    d.rect(72, 66, 16, 28, fill=TH.shade(INK, 0.1), sw=2)
    d.shine("M 26 16 L 110 16", 4, 0.55)
    room.save(d, "lock.svg")


def dial_face(d, cx, cy, r):
    d.circle(cx, cy, r + 10, fill=d.shade(BRONZE, (cx - r - 10, cy - r - 10, cx + r + 10, cy + r + 10)), sw=4)
    d.circle(cx, cy, r - 4, fill=d.rg([TH.tint(PARCHMENT, 0.3), PARCHMENT], cx - 20, cy - 20, r), sw=3)
    for k in range(12):
        inner = r - (30 if k % 3 == 0 else 18)
        d.line([at(cx, cy, inner, k), at(cx, cy, r - 6, k)], stroke=INK, sw=6 if k % 3 == 0 else 4)


def panel():
    w, h = 820, 520
    d = props.new_doc("davinci", w, h, "Close-up plate of the lock: two pick dials")
    d.rect(6, 6, w - 12, h - 12, fill=d.vshade(TH.tint(WALNUT, 0.1), 6, h - 6, 0.25, 0.3), rx=26, sw=5)
    d.rect(30, 30, w - 60, h - 60, fill=None, stroke=TH.tint(BRONZE, 0.2), sw=4, rx=18)
    for cx in (230, 590):
        dial_face(d, cx, 260, 150)
    room.save(d, "panel.svg")
    p = props.new_doc("davinci", 260, 260, "Pick: a turning disc whose pointer shows its position")
    p.circle(130, 130, 90, fill=p.rg([TH.tint(SIENNA, 0.3), SIENNA, TH.shade(SIENNA, 0.3)], 110, 110, 100), sw=4)
    p.poly([(130, 14), (152, 70), (108, 70)], fill=TH.tint(BRONZE, 0.2), sw=3)
    p.rect(120, 60, 20, 70, fill=TH.tint(BRONZE, 0.2), sw=3)
    p.circle(130, 130, 20, fill=p.rg([TH.tint(BRONZE, 0.5), BRONZE], 124, 124, 22), sw=3)
    p.shine("M 70 90 C 80 70 96 58 116 52", 5, 0.5)
    room.save(p, "pick.svg")
    c = props.new_doc("davinci", 120, 120, "The panel's close control: a bronze button with a cross")
    c.circle(60, 60, 52, fill=c.shade(BRONZE, (8, 8, 112, 112)), sw=4)
    c.line([(38, 38), (82, 82)], stroke=PARCHMENT, sw=12)
    c.line([(82, 38), (38, 82)], stroke=PARCHMENT, sw=12)
    room.save(c, "close.svg")
    v = props.new_doc("davinci", 100, 100, "The veil that darkens the room behind the panel")
    v.rect(0, 0, 100, 100, fill="#120c08", sw=0, opacity=0.72)
    room.save(v, "shadow.svg")


def sketch():
    d = props.new_doc("davinci", 240, 200, "Sketch of the lock's dials, their pointers set")
    d.rect(4, 4, 232, 192, fill=d.vshade(PARCHMENT, 4, 196, 0.2, 0.15), rx=4, sw=3)
    for x in (30, 210):
        d.circle(x, 18, 6, fill=BRONZE, sw=2)
    for cx, position in zip((66, 174), ANSWER):
        cy, r = 110, 48
        d.circle(cx, cy, r, fill=None, stroke=INK, sw=4)
        for k in range(12):
            d.line([at(cx, cy, r - (14 if k % 3 == 0 else 8), k), at(cx, cy, r, k)], stroke=INK, sw=3)
        tip = at(cx, cy, r - 8, position)
        d.line([(cx, cy), tip], stroke=SIENNA, sw=7)
        d.circle(tip[0], tip[1], 6, fill=SIENNA, sw=2)
        d.circle(cx, cy, 6, fill=INK, sw=0)
    room.save(d, "sketch.svg")


crank()
bench()
lock()
panel()
sketch()
