#!/usr/bin/env python3
"""Room 31's sprites: the scorpion, the clay vase (in the room, dropped, its shadow and its icon),
the three keys (black, brass and sea-blue, each with its own symbol stamped in the bow, and their
icons), the three lock plates that show the same symbols, the key bows seen in the locks, the barrel
that hides one key and the shelf that holds another. Run from anywhere; writes the SVGs one folder
up."""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "..", "..", "tools", "artkit"))
from artkit import props  # noqa: E402
from artkit.glyphs import SYMBOLS  # noqa: E402
from artkit.palettes import theme  # noqa: E402

OUT = os.path.join(HERE, "..")
TH = theme("pirate")
WOOD, ROPE, TAR, SEA, RUST, BRASS = "#8b5a2b", "#c9a46b", "#3a2a1a", "#2d6f8f", "#a33b2b", "#d4a73c"
BONE = "#efe2c0"
# The keys: name, metal, the symbol stamped in the bow and on its lock's plate.
KEYS = [("black", "#4b4440", "moon"), ("brass", BRASS, "star"), ("sea", "#4f93b3", "triangle")]


def save(doc, name):
    doc.save(os.path.join(OUT, name))


def stamp(d, symbol, cx, cy, r, ink=TAR):
    """A bone-coloured medallion with the symbol in it."""
    d.circle(cx, cy, r, fill=d.rg([BONE, TH.shade(BONE, 0.15)], cx - r * 0.3, cy - r * 0.3, r * 1.3), sw=3)
    d.path(SYMBOLS[symbol], fill=ink, sw=0, transform="translate(%s %s) scale(%s)" % (cx, cy, round(r / 40.0, 3)), extra='fill-rule="evenodd"')


def keys():
    for name, metal, symbol in KEYS:
        d = props.new_doc("pirate", 220, 100, "The %s key, the %s in its bow" % (name, symbol))
        props.draw_key(d, "pirate", metal=metal)
        stamp(d, symbol, 46, 51, 27)
        save(d, "key_%s.svg" % name)
        i = props.new_doc("pirate", 130, 130, "The %s key, inventory icon" % name)
        i.open_group("translate(65 65) rotate(-38) scale(0.64) translate(-113 -51)")
        props.draw_key(i, "pirate", sw=5, shadow=False, metal=metal)
        stamp(i, symbol, 46, 51, 30)
        i.close_group()
        save(i, "key_%s_icon.svg" % name)
        b = props.new_doc("pirate", 90, 110, "The %s key's bow standing out of its lock" % name)
        b.rect(37, 60, 16, 46, fill=b.hshade(metal, 37, 53), rx=3, sw=3)
        b.circle(45, 42, 38, fill=b.rg([TH.tint(metal, 0.5), metal, TH.shade(metal, 0.4)], 35, 30, 44), sw=3)
        stamp(b, symbol, 45, 42, 27)
        save(b, "bow_%s.svg" % name)


def plates():
    for name, metal, symbol in KEYS:
        d = props.new_doc("pirate", 130, 230, "Lock plate with the %s over the keyhole" % symbol)
        d.rect(6, 6, 118, 218, fill=d.shade(TH.shade(WOOD, 0.25), (6, 6, 124, 224)), rx=14, sw=4)
        d.rect(14, 14, 102, 202, fill=None, stroke=metal, sw=6, rx=10)
        for x, y in ((24, 24), (106, 24), (24, 206), (106, 206)):
            d.circle(x, y, 5, fill=BRASS, sw=1.5)
        stamp(d, symbol, 65, 64, 36)
        d.open_group("translate(25 100) scale(0.8)")
        props.draw_keyhole(d, "pirate")
        d.close_group()
        save(d, "plate_%s.svg" % name)


def draw_vase(d, ox, oy, s=1.0):
    def p(x, y):
        return "%s %s" % (round(ox + x * s, 2), round(oy + y * s, 2))
    clay = d.shade("#b5653a", (ox, oy, ox + 160 * s, oy + 190 * s))
    d.path("M %s L %s C %s %s %s C %s %s %s C %s %s %s C %s %s %s L %s Z" % (
        p(58, 10), p(58, 32), p(20, 50), p(4, 90), p(12, 140), p(18, 176), p(46, 190), p(80, 190), p(114, 190),
        p(142, 176), p(148, 140), p(156, 90), p(140, 50), p(102, 32), p(102, 10)), fill=clay, sw=4)
    d.rect(ox + 50 * s, oy + 2 * s, 60 * s, 16 * s, fill=d.vshade("#c77a4c", oy + 2 * s, oy + 18 * s), rx=6 * s, sw=3)
    for y in (96, 130):
        d.path("M %s C %s %s %s" % (p(20, y), p(60, y + 12), p(100, y + 12), p(140, y)), stroke=ROPE, sw=8 * s)
    d.path("M %s C %s %s %s" % (p(20, 113), p(60, 125), p(100, 125), p(140, 113)), stroke=TAR, sw=3 * s, opacity=0.6)
    d.shine("M %s C %s %s %s" % (p(34, 80), p(24, 96), p(24, 120), p(32, 140)), 5, 0.45)


def vase():
    d = props.new_doc("pirate", 160, 200, "Clay vase with rope bands")
    draw_vase(d, 0, 4)
    save(d, "vase.svg")
    i = props.new_doc("pirate", 130, 130, "Clay vase, inventory icon")
    draw_vase(i, 24, 2, 0.66)
    save(i, "vase_icon.svg")
    s = props.new_doc("pirate", 180, 50, "The vase's shadow on the floor")
    s.ellipse(90, 25, 86, 20, fill=TAR, sw=0, opacity=0.45)
    save(s, "vase_shadow.svg")


def barrel():
    d = props.new_doc("pirate", 200, 240, "Barrel standing on the floor")
    d.contact(100, 230, 90, 9, 0.35)
    d.path("M 30 14 C 10 80 10 160 30 226 L 170 226 C 190 160 190 80 170 14 Z", fill=d.hshade(WOOD, 14, 186, 0.4, 0.5), sw=4)
    for x in (62, 100, 138):
        d.path("M %d 16 C %d 80 %d 160 %d 224" % (x, x + (x - 100) * 0.15, x + (x - 100) * 0.15, x), stroke=TH.shade(WOOD, 0.4), sw=3)
    for y, w in ((40, 148), (200, 148), (96, 166), (146, 166)):
        d.rect(100 - w / 2, y - 8, w, 16, fill=d.vshade("#6d6f73", y - 8, y + 8), rx=4, sw=3)
    d.ellipse(100, 16, 70, 10, fill=TH.tint(WOOD, 0.15), sw=3)
    d.shine("M 40 50 C 34 100 34 140 40 190", 5, 0.35)
    save(d, "barrel.svg")


def shelf():
    d = props.new_doc("pirate", 260, 70, "Wall shelf on two brackets")
    d.rect(4, 6, 252, 22, fill=d.vshade(WOOD, 6, 28, 0.35, 0.35), rx=4, sw=3)
    for x in (40, 220):
        d.path("M %d 28 L %d 64 L %d 28 Z" % (x - 14, x, x + 14), fill=TH.shade(WOOD, 0.45), sw=3)
    save(d, "shelf.svg")


def draw_scorpion(d):
    body = d.shade(RUST, (40, 80, 180, 150))
    for k in range(4):
        x = 70 + k * 22
        d.path("M %d 128 L %d 150 L %d 158" % (x, x - 16, x - 26), stroke=TH.shade(RUST, 0.45), sw=7)
        d.path("M %d 128 L %d 150 L %d 158" % (x + 8, x + 24, x + 34), stroke=TH.shade(RUST, 0.45), sw=7)
    for side in (-1, 1):
        cx = 110 + side * 76
        d.path("M %d 118 C %d 108 %d 100 %d 96" % (110 + side * 30, 110 + side * 50, cx - side * 6, cx), stroke=TH.shade(RUST, 0.3), sw=9)
        d.path("M %d 96 C %d 78 %d 74 %d 82 L %d 96 L %d 104 C %d 108 %d 106 %d 96 Z" % (
            cx, cx + side * 10, cx + side * 22, cx + side * 24, cx + side * 12, cx + side * 24, cx + side * 20, cx + side * 8, cx),
            fill=body, sw=3)
    d.ellipse(110, 126, 44, 22, fill=body, sw=3)
    d.ellipse(110, 110, 30, 16, fill=body, sw=3)
    pts = [(110, 100), (112, 80), (120, 60), (134, 44), (152, 36), (166, 40)]
    for i, (x, y) in enumerate(pts):
        d.circle(x, y, 13 - i, fill=body, sw=3)
    d.path("M 166 40 C 178 42 182 54 176 62 L 170 50 Z", fill=TAR, sw=2)
    d.circle(98, 104, 4, fill=TAR, sw=0)
    d.circle(122, 104, 4, fill=TAR, sw=0)
    d.shine("M 90 118 C 100 110 120 110 130 116", 4, 0.5)


def note():
    """The captain's sketch on the wall: the vase brought down over the scorpion, then slid aside."""
    d = props.new_doc("pirate", 300, 190, "Sketch: a vase over the scorpion, then slid aside")
    d.rect(6, 6, 288, 178, fill=d.vshade("#e8d7ae", 6, 184, 0.2, 0.2), rx=6, sw=3)
    d.open_group("translate(14 112) scale(0.42)")
    draw_scorpion(d)
    d.close_group()
    d.open_group("translate(40 14) scale(0.3)")
    draw_vase(d, 0, 0)
    d.close_group()
    d.path("M 64 76 L 64 104", stroke=RUST, sw=6)
    d.path("M 54 100 L 64 116 L 74 100 Z", fill=RUST, sw=2)
    d.path("M 134 120 L 196 120", stroke=RUST, sw=7)
    d.path("M 194 106 L 218 120 L 194 134 Z", fill=RUST, sw=2)
    d.open_group("translate(228 88) scale(0.3)")
    draw_vase(d, 0, 0)
    d.close_group()
    save(d, "sketch.svg")


def scorpion():
    d = props.new_doc("pirate", 220, 170, "Scorpion, tail raised over its back")
    d.contact(110, 158, 90, 9, 0.3)
    draw_scorpion(d)
    save(d, "scorpion.svg")


keys()
plates()
scorpion()
vase()
barrel()
shelf()
note()
