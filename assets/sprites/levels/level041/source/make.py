#!/usr/bin/env python3
"""Room 41's sprites: the top hat on its hook (on, and tipped back with the key showing), the key and
its icon, the workbench, the chest (shut and open, prop kit), the brass ring and its icon, the brass
skull beside the door and the chain that drops from its jaw. Run from anywhere; writes the SVGs one
folder up."""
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



def draw_hook(d, x, y):
    d.rect(x - 14, y - 10, 28, 20, fill=d.shade(BRASS, (x - 14, y - 10, x + 14, y + 10)), rx=5, sw=3)
    d.path("M %s %s L %s %s C %s %s %s %s %s %s" % (x, y + 8, x, y + 34, x, y + 50, x + 22, y + 50, x + 22, y + 36),
           stroke=TH.shade(BRASS, 0.45), sw=7)


def draw_hat(d, ox, oy, tilt=0):
    d.open_group("rotate(%s %s %s)" % (tilt, ox + 75, oy + 40))
    # crown, band with goggles, brim
    d.path("M %s %s L %s %s C %s %s %s %s %s %s L %s %s Z" % (ox + 34, oy + 112, ox + 40, oy + 22, ox + 52, oy + 12, ox + 98, oy + 12,
                                                              ox + 110, oy + 22, ox + 116, oy + 112),
           fill=d.shade(TH.shade(LEATHER, 0.25), (ox + 34, oy + 12, ox + 116, oy + 112)), sw=3)
    d.rect(ox + 36, oy + 78, 78, 20, fill=d.vshade(COPPER, oy + 78, oy + 98), sw=2.5)
    for gx in (ox + 58, ox + 92):
        d.circle(gx, oy + 88, 15, fill=d.rg([BRASS, TH.shade(BRASS, 0.5)], gx - 4, oy + 84, 18), sw=2.5)
        d.circle(gx, oy + 88, 9, fill=d.rg(["#d7f0d2", GAUGE, TH.shade(GAUGE, 0.5)], gx - 3, oy + 85, 11), sw=2)
    d.path("M %s %s C %s %s %s %s %s %s C %s %s %s %s %s %s Z" % (ox + 6, oy + 114, ox + 30, oy + 102, ox + 120, oy + 102, ox + 144, oy + 114,
                                                                 ox + 120, oy + 130, ox + 30, oy + 130, ox + 6, oy + 114),
           fill=d.vshade(TH.shade(LEATHER, 0.15), oy + 104, oy + 128), sw=3)
    d.shine("M %s %s L %s %s" % (ox + 48, oy + 28, ox + 46, oy + 72), 4, 0.4)
    d.close_group()


def hats():
    d = props.new_doc(T, 150, 150, "Top hat with goggles hanging on a brass hook")
    draw_hook(d, 75, 12)
    draw_hat(d, 0, 14)
    room.save(d, "hat.svg")
    o = props.new_doc(T, 170, 150, "The hat knocked back on its hook, the hook bare")
    draw_hook(d=o, x=75, y=12)
    draw_hat(o, 18, 20, tilt=28)
    room.save(o, "hat_opened.svg")


def keys():
    k = props.new_doc(T, 140, 70, "Small brass key on a loop of string")
    k.open_group("translate(4 6) scale(0.6)")
    props.draw_key(k, T)
    k.close_group()
    room.save(k, "key.svg")
    room.save(props.key_icon(T), "key_icon.svg")


def bench():
    d = props.new_doc(T, 380, 200, "Iron workbench with a vice")
    d.rect(6, 20, 368, 30, fill=d.vshade(TH.tint(IRON, 0.1), 20, 50), rx=4, sw=3)
    d.rect(6, 44, 368, 10, fill=TH.shade(IRON, 0.4), sw=2)
    for x in (22, 334):
        d.rect(x, 54, 24, 140, fill=d.hshade(IRON, x, x + 24), sw=3)
    d.rect(300, 0, 54, 22, fill=d.shade(COPPER, (300, 0, 354, 22)), rx=3, sw=2.5)
    d.rect(286, 6, 18, 12, fill=TH.shade(IRON, 0.2), sw=2)
    for x in (40, 120, 200, 280, 350):
        d.circle(x, 35, 3.5, fill=TH.tint(IRON, 0.4), sw=1)
    d.shine("M 16 26 L 360 26", 3, 0.4)
    room.save(d, "bench.svg")


def chests():
    for opened in (False, True):
        room.save(props.chest(T, opened=opened), "chest%s.svg" % ("_opened" if opened else ""))


def draw_ring(d, cx, cy, r, w):
    d.path("M %s %s A %s %s 0 1 0 %s %s A %s %s 0 1 0 %s %s Z M %s %s A %s %s 0 1 1 %s %s A %s %s 0 1 1 %s %s Z"
           % (cx - r, cy, r, r, cx + r, cy, r, r, cx - r, cy, cx - r + w, cy, r - w, r - w, cx + r - w, cy, r - w, r - w, cx - r + w, cy),
           fill=d.shade(BRASS, (cx - r, cy - r, cx + r, cy + r), 0.55, 0.5), sw=2.5, extra='fill-rule="evenodd"')
    d.shine("M %s %s A %s %s 0 0 1 %s %s" % (cx - r + w / 2, cy, r - w / 2, r - w / 2, cx, cy - r + w / 2), 3, 0.6)


def rings():
    d = props.new_doc(T, 100, 100, "Heavy brass ring")
    d.contact(50, 92, 34, 5, 0.3)
    draw_ring(d, 50, 48, 36, 12)
    room.save(d, "ring.svg")
    i = props.new_doc(T, 130, 130, "Brass ring icon")
    draw_ring(i, 65, 65, 48, 15)
    room.save(i, "ring_icon.svg")


def draw_skull(d, ox, oy):
    d.path("M %s %s C %s %s %s %s %s %s C %s %s %s %s %s %s L %s %s L %s %s L %s %s C %s %s %s %s %s %s Z" % (
        ox + 90, oy + 6, ox + 150, oy + 6, ox + 176, oy + 52, ox + 170, oy + 104, ox + 166, oy + 130, ox + 150, oy + 138, ox + 136, oy + 142,
        ox + 134, oy + 172, ox + 46, oy + 172, ox + 44, oy + 142, ox + 30, oy + 138, ox + 14, oy + 130, ox + 10, oy + 104),
        fill=d.shade(BRASS, (ox + 10, oy + 6, ox + 176, oy + 172), 0.5, 0.5), sw=3)
    # cheat: close the outline on the left
    d.path("M %s %s C %s %s %s %s %s %s" % (ox + 10, oy + 104, ox + 4, oy + 52, ox + 30, oy + 6, ox + 90, oy + 6),
           fill=d.shade(BRASS, (ox + 4, oy + 6, ox + 90, oy + 104), 0.5, 0.5), sw=3)
    for ex in (ox + 58, ox + 122):
        d.ellipse(ex, oy + 88, 24, 20, fill=DARK, sw=2.5)
        d.circle(ex + 3, oy + 90, 6, fill=COPPER, sw=0)
    d.path("M %s %s L %s %s L %s %s Z" % (ox + 90, oy + 104, ox + 80, oy + 124, ox + 100, oy + 124), fill=DARK, sw=2)
    # teeth and the empty loop in the jaw where a ring belongs
    for k in range(5):
        x = ox + 54 + k * 16
        d.rect(x, oy + 142, 12, 22, fill=TH.tint(BRASS, 0.3), rx=2, sw=2)
    d.circle(ox + 90, oy + 176, 9, fill=DARK, stroke=TH.shade(BRASS, 0.5), sw=3)
    d.shine("M %s %s C %s %s %s %s %s %s" % (ox + 40, oy + 40, ox + 54, oy + 22, ox + 74, oy + 16, ox + 96, oy + 16), 5, 0.45)


def skull():
    d = props.new_doc(T, 180, 190, "Brass skull on the wall, an empty loop under its jaw")
    draw_skull(d, 0, 4)
    room.save(d, "skull.svg")


def chain():
    w, h = props.chain_size(6, vertical=True)
    d = props.new_doc(T, w + 44, h + 70, "The ring in the skull's loop and the chain hanging from it, a handle at its end")
    draw_ring(d, (w + 44) / 2, 30, 26, 9)
    d.open_group("translate(22 46)")
    props.draw_chain(d, T, links=6, vertical=True)
    d.close_group()
    d.rect((w + 44) / 2 - 30, h + 44, 60, 22, fill=d.shade(COPPER, ((w + 44) / 2 - 30, h + 44, (w + 44) / 2 + 30, h + 66)), rx=10, sw=3)
    room.save(d, "chain.svg")


if __name__ == "__main__":
    hats()
    keys()
    bench()
    chests()
    rings()
    skull()
    chain()
