#!/usr/bin/env python3
"""Room 58's sprites: the shield on the wall with the two swords through it, the key that hangs
behind the shield, the chest (shut and open) with its chain and padlock, the keyhole plate on the
padlock, the crowbar behind the chest, the door's empty handle socket and the handle (in the room,
in the socket, and as icons). Run from anywhere; writes the SVGs one folder up."""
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
PARCHMENT, SIENNA, WALNUT, BRONZE, SKY, INK = "#e9d8b4", "#a0522d", "#5e3b22", "#b08d57", "#7fa6c9", "#3b2f2f"
STEEL = "#b9c2c9"


def shield():
    d = props.new_doc("davinci", 220, 260, "Shield on the wall, sienna with a bronze rim and a sky-blue wheel emblem")
    outline = "M 110 6 C 150 14 190 18 212 20 C 214 120 190 200 110 254 C 30 200 6 120 8 20 C 30 18 70 14 110 6 Z"
    d.path(outline, fill=d.shade(BRONZE, (0, 0, 220, 260)), sw=4, sil=True)
    d.path("M 110 22 C 145 28 178 32 196 34 C 196 120 176 188 110 234 C 44 188 24 120 24 34 C 42 32 75 28 110 22 Z",
           fill=d.shade(SIENNA, (24, 22, 196, 234)), sw=3)
    d.circle(110, 118, 44, fill=None, stroke=SKY, sw=8)
    for k in range(6):
        a = k * math.pi / 3
        d.line([(110, 118), (110 + 44 * math.cos(a), 118 + 44 * math.sin(a))], stroke=SKY, sw=5)
    d.circle(110, 118, 12, fill=BRONZE, sw=3)
    d.shine("M 40 40 C 60 34 80 30 104 28", 5, 0.5)
    room.save(d, "shield.svg")


def sword():
    # 60 x 300 px, hilt at the top: pulled upwards by it.
    d = props.new_doc("davinci", 60, 300, "Sword, hilt up, a bronze guard and walnut grip")
    d.poly([(30, 296), (20, 270), (20, 96), (40, 96), (40, 270)], fill=d.hshade(STEEL, 20, 40, 0.45, 0.35), sw=3)
    d.line([(30, 100), (30, 280)], stroke=TH.shade(STEEL, 0.3), sw=2)
    d.rect(4, 84, 52, 14, fill=d.shade(BRONZE, (4, 84, 56, 98)), rx=6, sw=3)
    d.rect(22, 30, 16, 56, fill=d.vshade(WALNUT, 30, 86, 0.3, 0.3), rx=4, sw=3)
    d.circle(30, 22, 14, fill=d.rg([TH.tint(BRONZE, 0.5), BRONZE, TH.shade(BRONZE, 0.4)], 26, 18, 16), sw=3)
    d.shine("M 24 110 L 24 250", 3, 0.6)
    room.save(d, "sword.svg")


def chest():
    for opened in (False, True):
        d = props.new_doc("davinci", 260, 234, "Chest, %s" % ("open" if opened else "shut"))
        d.open_group(transform="scale(1.3)")
        props.draw_chest(d, "davinci", opened=opened)
        d.close_group()
        room.save(d, "chest_%s.svg" % ("open" if opened else "shut"))


def lock_and_chain():
    d = props.new_doc("davinci", 140, 180, "Padlock on the chest's chain")
    props.draw_padlock(d, "davinci")
    room.save(d, "padlock.svg")
    d = props.new_doc("davinci", 100, 160, "Keyhole plate on the padlock")
    props.draw_keyhole(d, "davinci")
    room.save(d, "keyhole.svg")
    w, h = props.chain_size(7)
    d = props.new_doc("davinci", w, h, "Chain across the chest")
    props.draw_chain(d, "davinci", links=7)
    room.save(d, "chain.svg")


def key():
    room.save(props.key("davinci"), "key.svg")
    room.save(props.key_icon("davinci"), "key_icon.svg")


def crowbar(size, name, comment, icon=False):
    w, h = size
    d = props.new_doc("davinci", w, h, comment)
    s = w / 180.0
    if not icon:
        d.contact(w / 2, h - 8, w * 0.45, 6, 0.3)
    d.open_group(transform=("translate(%s %s) rotate(-35) scale(%s)" % (w / 2, h / 2, s * 0.8)) if icon else
                 "translate(%s %s) scale(%s)" % (w / 2, h / 2, s))
    d.path("M -80 6 L 60 6 C 74 6 82 -4 84 -18 L 90 -26 L 96 -20 L 90 -12 C 88 6 76 18 60 18 L -80 18 Z",
           fill=d.vshade(TH.shade(STEEL, 0.25), -26, 18, 0.4, 0.35), sw=3)
    d.path("M -80 6 L -92 0 L -88 12 L -80 18 Z", fill=TH.shade(STEEL, 0.35), sw=2)
    d.close_group()
    room.save(d, name)


def handle(name, comment, size=(110, 110)):
    w, h = size
    d = props.new_doc("davinci", w, h, comment)
    c = w / 2
    d.circle(c, h / 2, w * 0.42, fill=None, stroke=BRONZE, sw=w * 0.11)
    d.circle(c, h / 2, w * 0.42, fill=None, stroke=TH.shade(BRONZE, 0.4), sw=2)
    d.circle(c, h * 0.14, w * 0.12, fill=d.rg([TH.tint(BRONZE, 0.5), BRONZE], c - 4, h * 0.1, w * 0.14), sw=3)
    d.shine("M %s %s A %s %s 0 0 1 %s %s" % (c - w * 0.36, h * 0.42, w * 0.4, w * 0.4, c - w * 0.1, h * 0.1), 3, 0.6)
    room.save(d, name)


def socket():
    d = props.new_doc("davinci", 90, 130, "Empty handle socket on the door")
    d.rect(6, 6, 78, 118, fill=d.shade(BRONZE, (6, 6, 84, 124)), rx=12, sw=3)
    d.circle(45, 30, 12, fill=TH.shade(WALNUT, 0.5), sw=2)
    d.circle(45, 30, 5, fill=INK, sw=0)
    room.save(d, "socket.svg")


def main():
    shield()
    sword()
    chest()
    lock_and_chain()
    key()
    crowbar((180, 60), "crowbar.svg", "Crowbar lying behind the chest")
    crowbar((130, 130), "crowbar_icon.svg", "Crowbar, inventory icon", icon=True)
    handle("handle.svg", "Door handle: a bronze ring")
    handle("handle_icon.svg", "Door handle, inventory icon", (130, 130))
    handle("handle_placed.svg", "The handle hung in the door's socket", (80, 80))
    socket()


if __name__ == "__main__":
    main()
