#!/usr/bin/env python3
"""Room 51's sprites: the niche with its stone button (prop kit, up and pressed), the two gems (a
round ruby and a pointed sapphire, so they differ by shape as well as colour) with their icons, the
heavy stone, the cracked floor and the pit under it, the skull with empty eye sockets, the sketch on
the wall that shows the stone dropped through the cracks, and a dust mote. Run from anywhere;
writes the SVGs one folder up."""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "..", "..", "tools", "artkit"))
from artkit import props  # noqa: E402
from artkit.palettes import theme  # noqa: E402
from artkit.room import Room  # noqa: E402

room = Room(__file__)
TH = theme("davinci")
PARCHMENT, SIENNA, WALNUT, BRONZE, SKY, INK = "#e9d8b4", "#a0522d", "#5e3b22", "#b08d57", "#7fa6c9", "#3b2f2f"
STONE = "#9c8f7c"
RUBY, SAPPHIRE = "#c0303a", "#3a64c0"



def niche():
    d = props.new_doc("davinci", 170, 170, "Square niche in the wall, dark inside")
    d.rect(4, 4, 162, 162, fill=d.shade(STONE, (4, 4, 166, 166)), rx=8, sw=4)
    d.rect(22, 22, 126, 126, fill=d.vshade(TH.shade(INK, 0.3), 22, 148, 0.05, 0.2), rx=4, sw=3)
    room.save(d, "niche.svg")
    for pressed in (False, True):
        b = props.button("davinci", pressed=pressed, colour=STONE)
        room.save(b, "wall_button%s.svg" % ("_pressed" if pressed else ""))


def draw_ruby(d, cx, cy, r):
    d.circle(cx, cy, r, fill=d.rg(["#ff9a9a", RUBY, "#6a1018"], cx - r * 0.3, cy - r * 0.35, r * 1.2), sw=3)
    pts = [(cx, cy - r * 0.55), (cx + r * 0.5, cy - r * 0.15), (cx + r * 0.3, cy + r * 0.45),
           (cx - r * 0.3, cy + r * 0.45), (cx - r * 0.5, cy - r * 0.15)]
    d.poly(pts, fill=TH.tint(RUBY, 0.25), stroke="#6a1018", sw=2)
    d.shine("M %s %s L %s %s" % (cx - r * 0.45, cy - r * 0.5, cx - r * 0.1, cy - r * 0.75), 4, 0.7)


def draw_sapphire(d, cx, cy, r):
    pts = [(cx, cy - r), (cx + r * 0.75, cy), (cx, cy + r), (cx - r * 0.75, cy)]
    d.poly(pts, fill=d.lg(["#bcd3ff", SAPPHIRE, "#15285a"], cx - r, cy - r, cx + r, cy + r), sw=3)
    d.line([(cx, cy - r), (cx, cy + r)], stroke="#15285a", sw=2)
    d.line([(cx - r * 0.75, cy), (cx + r * 0.75, cy)], stroke="#15285a", sw=2)
    d.shine("M %s %s L %s %s" % (cx - r * 0.45, cy - r * 0.25, cx - r * 0.1, cy - r * 0.7), 4, 0.7)


def gems():
    for name, draw in (("ruby", draw_ruby), ("sapphire", draw_sapphire)):
        d = props.new_doc("davinci", 90, 90, "Gem: %s" % name)
        d.contact(45, 84, 30, 5, 0.3)
        draw(d, 45, 44, 36)
        room.save(d, "gem_%s.svg" % name)
        i = props.new_doc("davinci", 130, 130, "Gem icon: %s" % name)
        draw(i, 65, 65, 52)
        room.save(i, "gem_%s_icon.svg" % name)
        e = props.new_doc("davinci", 60, 60, "Gem set in an eye: %s" % name)
        draw(e, 30, 30, 26)
        room.save(e, "eye_%s.svg" % name)


def stone():
    d = props.new_doc("davinci", 170, 140, "Heavy rough stone block")
    d.contact(85, 132, 80, 9, 0.35)
    d.poly([(12, 40), (40, 10), (130, 8), (160, 36), (164, 112), (140, 130), (30, 130), (8, 108)],
           fill=d.shade(STONE, (8, 8, 164, 130)), sw=4)
    d.path("M 40 10 L 52 40 L 130 38 L 130 8", stroke=TH.shade(STONE, 0.35), sw=3)
    d.path("M 52 40 L 30 130 M 130 38 L 140 130", stroke=TH.shade(STONE, 0.3), sw=2)
    d.path("M 70 70 L 86 86 L 80 104", stroke=TH.shade(STONE, 0.4), sw=3)
    d.shine("M 48 18 L 120 16", 4, 0.5)
    room.save(d, "stone.svg")


def floor():
    w, h = 440, 160
    d = props.new_doc("davinci", w, h, "Cracked terracotta tiles over the pit")
    d.poly([(40, 4), (400, 4), (436, 156), (4, 156)], fill=d.vshade(TH.tint(SIENNA, 0.15), 4, 156, 0.15, 0.2), sw=4)
    for x0, x1 in ((130, 120), (220, 220), (310, 320)):
        d.line([(x0, 4), (x1, 156)], stroke=TH.shade(SIENNA, 0.45), sw=4)
    d.line([(22, 80), (418, 80)], stroke=TH.shade(SIENNA, 0.45), sw=4)
    cracks = ["M 60 30 L 110 62 L 150 50 L 200 96 L 250 70 L 300 118 L 360 90 L 400 130",
              "M 150 50 L 170 20 M 200 96 L 180 140 M 250 70 L 280 30 M 300 118 L 330 150",
              "M 110 62 L 90 110 M 360 90 L 380 40"]
    for c in cracks:
        d.path(c, stroke=INK, sw=5)
    room.save(d, "floor_cracked.svg")
    p = props.new_doc("davinci", w, h, "The pit under the broken floor, with shards at its rim")
    p.poly([(40, 4), (400, 4), (436, 156), (4, 156)], fill=p.vshade(TH.shade(INK, 0.5), 4, 156, 0.05, 0.1), sw=4)
    for pts in ([(40, 4), (120, 4), (90, 30)], [(300, 4), (400, 4), (380, 40)], [(4, 156), (80, 156), (40, 120)],
                [(350, 156), (436, 156), (410, 110)]):
        p.poly(pts, fill=TH.tint(SIENNA, 0.1), sw=3)
    room.save(p, "pit.svg")


def skull():
    d = props.new_doc("davinci", 240, 250, "Carved skull with two empty eye sockets, on a plinth")
    d.contact(120, 242, 110, 9, 0.35)
    d.rect(20, 196, 200, 46, fill=d.shade(STONE, (20, 196, 220, 242)), rx=6, sw=4)
    bone = TH.shade(PARCHMENT, 0.08)
    d.path("M 120 8 C 190 8 220 54 218 104 C 216 136 200 150 190 160 L 186 196 L 54 196 L 50 160 "
           "C 40 150 24 136 22 104 C 20 54 50 8 120 8 Z", fill=d.shade(bone, (20, 8, 220, 196)), sw=4)
    for cx in (80, 160):
        d.ellipse(cx, 106, 30, 26, fill=TH.shade(INK, 0.45), sw=3)
    d.path("M 120 128 L 106 156 L 134 156 Z", fill=TH.shade(INK, 0.35), sw=3)
    for x in range(70, 180, 20):
        d.line([(x, 170), (x, 196)], stroke=TH.shade(bone, 0.4), sw=3)
    d.shine("M 70 30 C 90 18 120 14 150 18", 5, 0.5)
    room.save(d, "skull.svg")


def sketch():
    d = props.new_doc("davinci", 200, 240, "Sketch pinned to the wall: a stone dropped through cracked tiles")
    d.rect(4, 4, 192, 232, fill=d.vshade(PARCHMENT, 4, 236, 0.2, 0.15), rx=4, sw=3)
    d.rect(70, 26, 60, 48, fill=None, stroke=INK, sw=4)
    d.path("M 100 88 L 100 150 M 84 134 L 100 152 L 116 134", stroke=SIENNA, sw=6)
    d.path("M 24 170 L 176 170 L 186 214 L 14 214 Z", fill=None, stroke=INK, sw=4)
    d.path("M 40 180 L 80 196 L 100 178 L 130 204 L 160 184", stroke=INK, sw=4)
    for x in (30, 170):
        d.circle(x, 18, 6, fill=BRONZE, sw=2)
    room.save(d, "sketch.svg")


def dust():
    d = props.new_doc("davinci", 40, 40, "Dust mote")
    d.circle(20, 20, 16, fill=d.rg([TH.tint(STONE, 0.4), STONE], 16, 16, 18), sw=0)
    room.save(d, "dust.svg")


niche()
gems()
stone()
floor()
skull()
sketch()
dust()
