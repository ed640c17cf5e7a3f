#!/usr/bin/env python3
"""Room 37's sprites: the deck cannon whose carriage stands in front of the key's bow (wheel
tracks on the planks show where it has been pushed before), the cargo crate whose loose lid slides off onto the low sea chest beside it, the two
halves of the broken key (bow and bit) that join into the whole key, each with its inventory icon,
and the padlock on the door with the key turned in it. Run from anywhere; writes the SVGs one
folder up."""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "..", "..", "tools", "artkit"))
from artkit import props  # noqa: E402
from artkit.palettes import theme  # noqa: E402
from artkit.room import Room  # noqa: E402

room = Room(__file__)
TH = theme("pirate")
WOOD, ROPE, TAR, SEA, RUST, BRASS = "#8b5a2b", "#c9a46b", "#3a2a1a", "#2d6f8f", "#a33b2b", "#d4a73c"
IRON = "#6e6a63"
BREAK = "L %d %d L %d %d L %d %d L %d %d"



def cannon():
    d = props.new_doc("pirate", 240, 230, "Deck cannon on its wooden carriage, pushed on its wheels")
    d.contact(120, 220, 108, 10, 0.32)
    # the carriage: a solid block of ship wood (it hides what lies behind it) on two wheels
    d.poly([(14, 120), (226, 104), (222, 196), (18, 200)], fill=d.shade(WOOD, (14, 104, 226, 200)), sw=4)
    for y in (140, 170):
        d.line([(20, y + 4), (220, y - 8)], stroke=TH.shade(WOOD, 0.4), sw=3)
    # the barrel, black iron with a brass ring at the muzzle
    d.path("M 30 66 C 30 46 50 40 70 44 L 214 54 C 226 56 230 64 230 74 C 230 84 226 92 214 94 L 70 108 "
           "C 50 112 30 104 30 84 Z", fill=d.vshade("#2f2c2a", 40, 110, 0.35, 0.35), sw=4)
    d.rect(206, 50, 16, 48, fill=d.hshade(BRASS, 206, 222), rx=4, sw=2)
    d.circle(30, 75, 14, fill=d.shade("#2f2c2a", (16, 61, 44, 89)), sw=3)
    d.shine("M 70 52 L 200 60", 4, 0.4)
    for cx in (56, 186):
        d.circle(cx, 196, 28, fill=d.shade(TH.shade(WOOD, 0.2), (cx - 28, 168, cx + 28, 224)), sw=4)
        d.circle(cx, 196, 9, fill=d.shade(IRON, (cx - 9, 187, cx + 9, 205)), sw=2)
    room.save(d, "cannon.svg")


def scrapes():
    d = props.new_doc("pirate", 300, 60, "Wheel tracks on the planks where the cannon was pushed")
    for i, y in enumerate((14, 26, 38, 48)):
        d.path("M %d %d C 90 %d 190 %d 290 %d" % (10 + 12 * i, y, y - 3, y + 2, y - 1), stroke=TH.tint(WOOD, 0.45),
               sw=3, opacity=0.8)
    room.save(d, "scrapes.svg")


def crate():
    d = props.new_doc("pirate", 260, 200, "Cargo crate, open at the top, with rope handles")
    d.contact(130, 192, 120, 9, 0.32)
    d.rect(8, 20, 244, 168, fill=d.shade(TH.tint(WOOD, 0.1), (8, 20, 252, 188)), rx=6, sw=4)
    d.rect(20, 20, 220, 34, fill=d.vshade(TAR, 20, 54, 0.1, 0.2), sw=3)
    for x in (8, 234):
        d.rect(x, 20, 18, 168, fill=d.hshade(TH.shade(WOOD, 0.2), x, x + 18), sw=3)
    d.line([(26, 186), (234, 58)], stroke=TH.shade(WOOD, 0.3), sw=12)
    d.path("M 100 120 C 110 140 150 140 160 120", stroke=ROPE, sw=7)
    room.save(d, "crate.svg")


def chest():
    # the low sea chest beside the crate, as high as the crate's rim, where the slid lid comes to rest
    d = props.new_doc("pirate", 150, 152, "Low sea chest with iron bands")
    d.contact(75, 146, 70, 6, 0.3)
    d.rect(6, 8, 138, 138, fill=d.shade(TH.shade(WOOD, 0.15), (6, 8, 144, 146)), rx=8, sw=4)
    for x in (30, 120):
        d.rect(x - 8, 8, 16, 138, fill=d.hshade(IRON, x - 8, x + 8), sw=2)
    d.rect(60, 60, 30, 34, fill=d.shade(BRASS, (60, 60, 90, 94)), rx=4, sw=2)
    room.save(d, "sea_chest.svg")


def lid():
    d = props.new_doc("pirate", 260, 60, "The crate's loose lid with a finger notch")
    d.rect(4, 10, 252, 40, fill=d.vshade(TH.tint(WOOD, 0.3), 10, 50, 0.35, 0.3), rx=5, sw=4)
    for x in (64, 128, 192):
        d.line([(x, 12), (x, 48)], stroke=TH.shade(WOOD, 0.35), sw=3)
    d.ellipse(34, 30, 16, 9, fill=TH.shade(WOOD, 0.5), sw=2)
    for x in (16, 244):
        d.circle(x, 30, 5, fill=IRON, sw=1.5)
    d.shine("M 12 16 L 120 16", 4, 0.4)
    room.save(d, "lid.svg")


def bow(d, ox, oy, s=1.0, sw=4):
    m = d.lg([TH.tint(BRASS, 0.5), BRASS, TH.shade(BRASS, 0.42)], ox, oy + 8 * s, ox, oy + 84 * s)
    # the bow ring and a stub of shaft broken off in a jag
    d.path("M %s %s L %s %s L %s %s L %s %s L %s %s L %s %s Z" % (
        ox + 70 * s, oy + 42 * s, ox + 124 * s, oy + 42 * s, ox + 116 * s, oy + 48 * s, ox + 126 * s, oy + 54 * s,
        ox + 118 * s, oy + 60 * s, ox + 70 * s, oy + 60 * s), fill=m, sw=sw)
    d.circle(ox + 46 * s, oy + 51 * s, 36 * s, fill=m, sw=sw)
    d.circle(ox + 46 * s, oy + 51 * s, 14 * s, fill=TAR, sw=sw * 0.6)
    d.shine("M %s %s C %s %s %s %s %s %s" % (ox + 22 * s, oy + 40 * s, ox + 26 * s, oy + 28 * s, ox + 36 * s, oy + 20 * s,
                                             ox + 48 * s, oy + 19 * s), 4 * s, 0.6)


def bit(d, ox, oy, s=1.0, sw=4):
    m = d.lg([TH.tint(BRASS, 0.5), BRASS, TH.shade(BRASS, 0.42)], ox, oy + 8 * s, ox, oy + 84 * s)
    pts = [(8, 42), (120, 42), (124, 46), (124, 78), (110, 78), (110, 60), (100, 60), (100, 72), (86, 72), (86, 60),
           (8, 60), (16, 54), (6, 48)]
    d.poly([(ox + x * s, oy + y * s) for x, y in pts], fill=m, sw=sw)
    d.shine("M %s %s L %s %s" % (ox + 20 * s, oy + 46 * s, ox + 116 * s, oy + 46 * s), 3 * s, 0.5)


def icon(name, draw_half, w):
    d = props.new_doc("pirate", 130, 130, "%s, inventory icon" % name)
    d.open_group("translate(65 65) rotate(-38) translate(%d -51)" % (-w // 2))
    draw_half(d, 0, 0, 1.0, 5)
    d.close_group()
    return d


def key_parts():
    d = props.new_doc("pirate", 140, 100, "The bow half of the broken key")
    d.contact(70, 90, 60, 6, 0.3)
    bow(d, 4, 0)
    room.save(d, "key_bow.svg")
    room.save(icon("Key bow", bow, 126), "key_bow_icon.svg")
    d = props.new_doc("pirate", 140, 100, "The bit half of the broken key")
    d.contact(70, 90, 60, 6, 0.3)
    bit(d, 4, 0)
    room.save(d, "key_bit.svg")
    room.save(icon("Key bit", bit, 124), "key_bit_icon.svg")
    room.save(props.key("pirate"), "key.svg")
    room.save(props.key_icon("pirate"), "key_icon.svg")


def lock():
    room.save(props.padlock("pirate"), "padlock.svg")
    d = props.new_doc("pirate", 140, 180, "The padlock with the key turned in it")
    props.draw_padlock(d, "pirate", opened=True)
    d.rect(64, 112, 12, 26, fill=BRASS, sw=2)
    d.circle(70, 150, 14, fill=d.shade(BRASS, (56, 136, 84, 164)), sw=3)
    d.circle(70, 150, 5, fill=TAR, sw=0)
    room.save(d, "padlock_open.svg")


if __name__ == "__main__":
    cannon()
    scrapes()
    crate()
    chest()
    lid()
    key_parts()
    lock()
