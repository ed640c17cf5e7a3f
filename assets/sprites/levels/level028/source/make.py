#!/usr/bin/env python3
"""Room 28's sprites: the low chest and its long drawer, the revolver (empty, loaded, shooting with
its muzzle flash) and its inventory icons, the bullets and their icon, the wall ledge that holds
them, the plank across the door and the two padlocks (prop kit). Run from anywhere; writes the SVGs
one folder up."""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "..", "..", "tools", "artkit"))
from artkit import props  # noqa: E402
from artkit.palettes import theme  # noqa: E402
from artkit.room import Room  # noqa: E402

room = Room(__file__)

TH = theme("maya")
STONE, MOSS, SHADE, CLAY, SUN = "#8a9a6b", "#4f6b3a", "#2e3b2a", "#b5653a", "#f2b233"
STEEL, GRIP, BRASS = "#8d96a0", "#6b3a22", "#d9a93a"


def chest():
    d = props.new_doc("maya", 260, 170, "Low clay chest with the drawer slot")
    d.contact(130, 162, 120, 9, 0.3)
    d.rect(6, 10, 248, 150, fill=d.shade(CLAY, (6, 10, 254, 160)), rx=10, sw=4)
    d.rect(16, 40, 228, 70, fill=d.vshade(TH.shade(CLAY, 0.55), 40, 110, 0.1, 0.2), rx=6, sw=3)
    d.rect(6, 10, 248, 18, fill=d.vshade(TH.tint(CLAY, 0.2), 10, 28, 0.3, 0.2), rx=8, sw=3)
    d.shine("M 16 18 L 140 18", 4, 0.4)
    room.save(d, "chest.svg")
    w = props.new_doc("maya", 230, 70, "The chest's drawer with its ring pull")
    w.rect(4, 4, 222, 62, fill=w.shade(TH.tint(CLAY, 0.1), (4, 4, 226, 66)), rx=6, sw=3)
    w.rect(14, 12, 202, 46, fill=w.vshade(TH.shade(CLAY, 0.4), 12, 58, 0.1, 0.2), rx=4, sw=2)
    w.circle(20, 35, 11, fill=None, stroke=BRASS, sw=6)
    room.save(w, "drawer.svg")


def draw_revolver(d, ox, oy, s, loaded):
    def p(x, y):
        return "%s %s" % (round(ox + x * s, 2), round(oy + y * s, 2))
    # barrel, frame, cylinder, grip (pointing right)
    d.path("M %s L %s L %s L %s Z" % (p(40, 16), p(118, 16), p(118, 30), p(40, 30)), fill=d.vshade(STEEL, oy + 16 * s, oy + 30 * s), sw=3)
    d.path("M %s L %s L %s L %s L %s Z" % (p(20, 12), p(60, 12), p(62, 44), p(36, 50), p(20, 40)), fill=d.shade(STEEL, (ox + 20 * s, oy + 12 * s, ox + 62 * s, oy + 50 * s)), sw=3)
    d.circle(ox + 44 * s, oy + 30 * s, 13 * s, fill=d.rg([TH.tint(STEEL, 0.5), STEEL, TH.shade(STEEL, 0.4)], ox + 40 * s, oy + 26 * s, 16 * s), sw=3)
    for k in range(3):
        cx = ox + (38 + k * 6) * s
        d.circle(cx, oy + 30 * s, 3 * s, fill=BRASS if loaded else SHADE, sw=1)
    d.path("M %s L %s L %s L %s Z" % (p(22, 40), p(38, 46), p(30, 84), p(10, 80)), fill=d.shade(GRIP, (ox + 10 * s, oy + 40 * s, ox + 38 * s, oy + 84 * s)), sw=3)
    d.path("M %s C %s %s %s" % (p(44, 46), p(44, 58), p(56, 60), p(58, 50)), stroke=SHADE, sw=3 * s)
    d.shine("M %s L %s" % (p(46, 19), p(112, 19)), 3, 0.6)


def revolvers():
    for loaded in (False, True):
        d = props.new_doc("maya", 130, 95, "Revolver, %s" % ("loaded" if loaded else "empty"))
        draw_revolver(d, 4, 4, 1.0, loaded)
        room.save(d, "revolver%s.svg" % ("_loaded" if loaded else ""))
        i = props.new_doc("maya", 130, 130, "Revolver icon, %s" % ("loaded" if loaded else "empty"))
        draw_revolver(i, 2, 22, 1.05, loaded)
        if loaded:
            for k in range(3):
                i.rect(84 + k * 14, 96, 10, 26, fill=BRASS, rx=4, sw=2)
        room.save(i, "revolver%s_icon.svg" % ("_loaded" if loaded else ""))
    f = props.new_doc("maya", 90, 70, "Muzzle flash")
    f.poly([(0, 35), (40, 8), (36, 26), (88, 20), (48, 36), (86, 54), (36, 46), (40, 64)], fill=SUN, stroke="#c0571e", sw=3)
    f.circle(22, 35, 12, fill="#fff6cc", sw=0)
    room.save(f, "flash.svg")


def bullets():
    d = props.new_doc("maya", 36, 70, "Bullet standing")
    d.rect(6, 26, 24, 40, fill=d.hshade(BRASS, 6, 30), rx=3, sw=3)
    d.path("M 6 28 C 6 10 12 4 18 4 C 24 4 30 10 30 28 Z", fill=d.hshade("#b87333", 6, 30), sw=3)
    d.shine("M 12 32 L 12 60", 3, 0.6)
    room.save(d, "bullet.svg")
    i = props.new_doc("maya", 130, 130, "Bullet icon")
    i.open_group(transform="translate(65 65) rotate(35) translate(-22 -50)")
    i.rect(6, 40, 32, 56, fill=i.hshade(BRASS, 6, 38), rx=4, sw=3)
    i.path("M 6 42 C 6 16 14 6 22 6 C 30 6 38 16 38 42 Z", fill=i.hshade("#b87333", 6, 38), sw=3)
    i.close_group()
    room.save(i, "bullet_icon.svg")


def ledge():
    d = props.new_doc("maya", 200, 44, "Wall ledge")
    d.rect(4, 4, 192, 20, fill=d.shade(STONE, (4, 4, 196, 24)), rx=5, sw=3)
    d.path("M 30 24 L 40 40 L 160 40 L 170 24 Z", fill=SHADE, sw=2)
    room.save(d, "ledge.svg")


def plank():
    d = props.new_doc("maya", 280, 56, "Plank nailed across the door")
    d.rect(4, 6, 272, 44, fill=d.vshade("#8b5e34", 6, 50, 0.3, 0.35), rx=5, sw=3)
    for x in (20, 260):
        d.circle(x, 28, 6, fill=STEEL, sw=2)
    d.path("M 40 20 C 90 16 150 24 220 18", stroke="#5a3a1e", sw=3)
    room.save(d, "plank.svg")


chest()
revolvers()
bullets()
ledge()
plank()
props.padlock("maya").save(room.path("padlock.svg"))
