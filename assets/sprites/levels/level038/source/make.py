#!/usr/bin/env python3
"""Room 38's sprites: the dark hold (a veil over the whole room that the fire lifts), the porthole
with its sunbeam, the burning lens hung on its chain and the focused ray it throws, the iron brazier
with the tinder and the fire, a wall shelf, the two items (a bundle of dry tinder, the right one, and a flask of
water) with their icons, and the marked floor tile, up and pressed. Run from anywhere; writes the
SVGs one folder up."""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "..", "..", "tools", "artkit"))
from artkit import props  # noqa: E402
from artkit.glyphs import SYMBOLS  # noqa: E402
from artkit.palettes import theme  # noqa: E402
from artkit.room import Room  # noqa: E402

room = Room(__file__)
TH = theme("pirate")
WOOD, ROPE, TAR, SEA, RUST, BRASS = "#8b5a2b", "#c9a46b", "#3a2a1a", "#2d6f8f", "#a33b2b", "#d4a73c"
IRON, SUN, FLAME = "#5d5a55", "#ffe7a0", "#ff9b2e"



def darkness():
    d = props.new_doc("pirate", 1500, 2000, "The dark of the hold, lifted when the fire burns")
    d.rect(0, 0, 1500, 2000, fill="#0d0904", sw=0, opacity=0.84)
    room.save(d, "darkness.svg")


def porthole():
    d = props.new_doc("pirate", 170, 170, "Brass porthole with daylight outside")
    d.circle(85, 85, 78, fill=d.shade(BRASS, (7, 7, 163, 163)), sw=4)
    d.circle(85, 85, 56, fill=d.rg(["#ffffff", SUN, "#9fd4e8"], 70, 70, 70), sw=3)
    for i in range(8):
        import math
        a = i * math.pi / 4
        d.circle(85 + 67 * math.cos(a), 85 + 67 * math.sin(a), 5, fill=TH.shade(BRASS, 0.4), sw=1.5)
    d.shine("M 40 60 C 48 42 62 34 80 32", 5, 0.7)
    room.save(d, "porthole.svg")


def sunbeam():
    # from the porthole (top left) down to the lens: 260 x 420 px
    d = props.new_doc("pirate", 260, 420, "The sunbeam through the porthole")
    d.poly([(10, 0), (120, 0), (250, 400), (150, 420)], fill=d.lg([SUN, SUN], 0, 0, 0, 420, opacities=[0.55, 0.25]), sw=0)
    room.save(d, "sunbeam.svg")


def lens():
    d = props.new_doc("pirate", 200, 170, "The burning lens in its brass ring, on a swivel")
    d.circle(100, 80, 70, fill=d.shade(BRASS, (30, 10, 170, 150)), sw=4)
    d.circle(100, 80, 54, fill=d.rg(["#ffffff", "#d8f0f5", "#8cc4d4"], 82, 62, 64), sw=3)
    d.path("M 100 150 L 100 168", stroke=TH.shade(BRASS, 0.4), sw=10)
    d.shine("M 62 64 C 68 46 82 36 98 34", 6, 0.85)
    d.shine("M 120 112 C 130 106 138 96 140 86", 4, 0.5)
    room.save(d, "lens.svg")


def ray():
    d = props.new_doc("pirate", 80, 240, "The ray the lens focuses on the brazier")
    d.poly([(0, 0), (80, 0), (42, 240), (38, 240)], fill=d.lg(["#ffffff", SUN, FLAME], 0, 0, 0, 240, opacities=[0.9, 0.8, 0.7]), sw=0)
    room.save(d, "ray.svg")


def brazier():
    d = props.new_doc("pirate", 240, 180, "Iron brazier on three feet")
    d.contact(120, 172, 100, 8, 0.32)
    for x in (50, 120, 190):
        d.line([(x, 100), (x + (x - 120) * 0.3, 170)], stroke=IRON, sw=12)
    d.path("M 16 40 L 224 40 C 214 100 180 120 120 120 C 60 120 26 100 16 40 Z", fill=d.shade(IRON, (16, 40, 224, 120)), sw=4)
    d.ellipse(120, 40, 104, 18, fill=TH.shade(TAR, 0.4), sw=4)
    room.save(d, "brazier.svg")


def draw_tinder(d, ox, oy, s=1.0, sw=3):
    straw = "#e0c069"
    for i in range(7):
        y = oy + (22 + i * 8) * s
        d.path("M %s %s C %s %s %s %s %s %s" % (ox + 8 * s, y, ox + 50 * s, y - 10 * s, ox + 90 * s, y + 8 * s, ox + 132 * s, y - 4 * s),
               stroke=TH.shade(straw, 0.3) if i % 2 else straw, sw=7 * s)
    for x in (46, 94):
        d.rect(ox + x * s, oy + 14 * s, 14 * s, 66 * s, fill=d.hshade(ROPE, ox + x * s, ox + (x + 14) * s), rx=4 * s, sw=sw)


def tinder():
    d = props.new_doc("pirate", 140, 100, "A bundle of dry tinder tied with rope")
    d.contact(70, 92, 60, 6, 0.3)
    draw_tinder(d, 0, 0)
    room.save(d, "tinder.svg")
    i = props.new_doc("pirate", 130, 130, "Tinder, inventory icon")
    draw_tinder(i, -5, 15, 1.0, 4)
    room.save(i, "tinder_icon.svg")


def draw_flask(d, ox, oy, s=1.0, sw=3):
    d.rect(ox + 40 * s, oy + 4 * s, 20 * s, 16 * s, fill=WOOD, sw=sw, rx=3 * s)
    d.path("M %s %s L %s %s L %s %s C %s %s %s %s %s %s C %s %s %s %s %s %s L %s %s Z" % (
        ox + 42 * s, oy + 20 * s, ox + 58 * s, oy + 20 * s, ox + 60 * s, oy + 40 * s, ox + 90 * s, oy + 50 * s, ox + 96 * s,
        oy + 110 * s, ox + 50 * s, oy + 112 * s, ox + 4 * s, oy + 110 * s, ox + 10 * s, oy + 50 * s, ox + 40 * s, oy + 40 * s,
        ox + 42 * s, oy + 20 * s), fill=d.rg(["#d8f0f5", "#6fb1c9", SEA], ox + 36 * s, oy + 60 * s, 60 * s), sw=sw)
    d.path(SYMBOLS["wave"], fill="#e6f6fa", sw=0, transform="translate(%s %s) scale(%s)" % (ox + 50 * s, oy + 80 * s, 0.8 * s))
    d.shine("M %s %s C %s %s %s %s %s %s" % (ox + 22 * s, oy + 64 * s, ox + 24 * s, oy + 56 * s, ox + 30 * s, oy + 50 * s,
                                             ox + 38 * s, oy + 48 * s), 4 * s, 0.7)


def flask():
    d = props.new_doc("pirate", 100, 124, "A flask of water, marked with a wave")
    d.contact(50, 116, 40, 6, 0.3)
    draw_flask(d, 0, 2)
    room.save(d, "flask.svg")
    i = props.new_doc("pirate", 130, 130, "Flask, inventory icon")
    draw_flask(i, 15, 6, 1.0, 4)
    room.save(i, "flask_icon.svg")


def fire():
    d = props.new_doc("pirate", 200, 200, "The fire in the brazier")
    d.path("M 30 190 C 10 130 50 110 60 60 C 80 100 90 90 100 10 C 120 80 140 90 150 50 C 160 100 200 130 170 190 Z",
           fill=d.lg(["#fff3b0", FLAME, RUST], 0, 10, 0, 190), sw=3)
    d.path("M 70 190 C 60 150 80 140 95 100 C 110 140 140 150 130 190 Z", fill="#fff7cc", sw=0, opacity=0.9)
    room.save(d, "fire.svg")
    t = props.new_doc("pirate", 180, 60, "The tinder lying in the brazier")
    for i in range(5):
        y = 14 + i * 8
        t.path("M 6 %d C 50 %d 120 %d 174 %d" % (y, y - 8, y + 6, y - 4), stroke="#e0c069" if i % 2 == 0 else "#b89a4a", sw=7)
    room.save(t, "tinder_laid.svg")


def tile():
    for pressed in (False, True):
        d = props.new_doc("pirate", 180, 130, "Deck hatch tile marked with a cross, %s" % ("pressed" if pressed else "up"))
        sink = 10 if pressed else 0
        if not pressed:
            d.rect(6, 104, 168, 20, fill=TH.shade(WOOD, 0.5), rx=6, sw=3)
        d.rect(6, 6 + sink, 168, 100, fill=d.shade(TH.tint(WOOD, 0.15 if not pressed else 0.0), (6, 6, 174, 106)), rx=8, sw=4)
        d.rect(20, 18 + sink, 140, 76, fill=None, stroke=BRASS, sw=5, rx=6)
        d.line([(62, 30 + sink), (118, 82 + sink)], stroke=RUST, sw=12)
        d.line([(62, 82 + sink), (118, 30 + sink)], stroke=RUST, sw=12)
        if not pressed:
            d.shine("M 16 14 L 120 14", 4, 0.45)
        room.save(d, "tile_%s.svg" % ("pressed" if pressed else "up"))


def shelf():
    d = props.new_doc("pirate", 200, 90, "A wall shelf on two brackets")
    d.rect(4, 6, 192, 22, fill=d.vshade(TH.tint(WOOD, 0.2), 6, 28, 0.35, 0.3), rx=4, sw=4)
    for x in (30, 170):
        d.poly([(x - 8, 28), (x + 8, 28), (x + 8, 84), (x - 8, 40)], fill=d.hshade(WOOD, x - 8, x + 8), sw=3)
    d.shine("M 12 10 L 120 10", 3, 0.4)
    room.save(d, "shelf.svg")


def chain():
    room.save(props.chain("pirate", links=10, vertical=True), "chain.svg")


if __name__ == "__main__":
    chain()
    shelf()
    darkness()
    porthole()
    sunbeam()
    lens()
    ray()
    brazier()
    tinder()
    flask()
    fire()
    tile()
