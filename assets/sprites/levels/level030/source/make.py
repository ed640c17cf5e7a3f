#!/usr/bin/env python3
"""Room 30's sprites: the gem tablet above the door with its sockets and the three gem kinds (red
triangle, blue round, purple: a triangle set in a round, since both stones make it), the two
stones carved with their shapes, the step indicators (lit sun / empty ring, from the prop kit) and
the pull chain with its ring. Run from anywhere; writes the SVGs one folder up."""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "..", "..", "tools", "artkit"))
from artkit import props  # noqa: E402
from artkit.palettes import theme  # noqa: E402
from artkit.room import Room  # noqa: E402

room = Room(__file__)

TH = theme("maya")
STONE, MOSS, SHADE, SUN = "#8a9a6b", "#4f6b3a", "#2e3b2a", "#f2b233"
RED, BLUE, PURPLE = "#c8382c", "#2f6fd0", "#8a3fb8"


def triangle(d, cx, cy, r, colour):
    d.poly([(cx, cy - r), (cx + r * 0.95, cy + r * 0.75), (cx - r * 0.95, cy + r * 0.75)],
           fill=d.shade(colour, (cx - r, cy - r, cx + r, cy + r)), sw=3)


def round_(d, cx, cy, r, colour):
    d.circle(cx, cy, r, fill=d.rg([TH.tint(colour, 0.55), colour, TH.shade(colour, 0.4)], cx - r * 0.3, cy - r * 0.3, r * 1.3), sw=3)


def gems():
    for name, draw in (("red", lambda d: triangle(d, 40, 42, 30, RED)),
                       ("blue", lambda d: round_(d, 40, 40, 28, BLUE)),
                       ("purple", lambda d: (round_(d, 40, 40, 30, PURPLE), triangle(d, 40, 42, 17, TH.tint(PURPLE, 0.35))))):
        d = props.new_doc("maya", 80, 80, "Gem: %s" % name)
        d.circle(40, 40, 36, fill=TH.shade(SHADE, 0.2), sw=2)
        draw(d)
        d.shine("M 28 26 C 32 22 38 20 44 20", 3, 0.6)
        room.save(d, "gem_%s.svg" % name)
    d = props.new_doc("maya", 80, 80, "Unlit gem socket")
    d.circle(40, 40, 36, fill=TH.shade(SHADE, 0.2), sw=2)
    d.circle(40, 40, 22, fill=None, stroke=STONE, sw=4, opacity=0.6)
    room.save(d, "gem_socket.svg")


def tablet():
    d = props.new_doc("maya", 520, 130, "Stone tablet that holds the gem sockets")
    d.rect(4, 4, 512, 122, fill=d.shade(STONE, (4, 4, 516, 126)), rx=14, sw=4)
    d.rect(20, 18, 480, 94, fill=d.vshade(MOSS, 18, 112, 0.2, 0.35), rx=10, sw=2)
    d.shine("M 20 10 L 200 10", 4, 0.4)
    room.save(d, "tablet.svg")


def stone(name, colour, shape):
    d = props.new_doc("maya", 170, 140, "Stone button carved with a %s" % name)
    d.contact(85, 128, 78, 10, 0.3)
    d.rect(8, 10, 154, 116, fill=d.shade(STONE, (8, 10, 162, 126)), rx=18, sw=4)
    d.rect(22, 22, 126, 92, fill=d.vshade(TH.tint(STONE, 0.15), 22, 114, 0.3, 0.25), rx=12, sw=2)
    shape(d, 85, 68, 34, colour)
    d.shine("M 30 20 L 110 20", 4, 0.5)
    room.save(d, "stone_%s.svg" % name)


def indicators():
    props.cell("maya", on=True).save(room.path("indicator_on.svg"))
    props.cell("maya", on=False).save(room.path("indicator_off.svg"))


def chain():
    links = 8
    w, h = props.chain_size(links, vertical=True)
    d = props.new_doc("maya", 110, h + 90, "Pull chain with its ring")
    d.open_group(transform="translate(%d 0)" % ((110 - w) // 2))
    props.draw_chain(d, "maya", links=links, vertical=True)
    d.close_group()
    d.circle(55, h + 44, 34, fill=None, stroke=TH.shade(SUN, 0.3), sw=14)
    d.circle(55, h + 44, 34, fill=None, stroke=SUN, sw=8)
    room.save(d, "chain.svg")


gems()
tablet()
stone("triangle", RED, triangle)
stone("round", BLUE, round_)
indicators()
chain()
