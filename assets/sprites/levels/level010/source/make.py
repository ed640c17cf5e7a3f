# Room 10's pictures: the two brass slots beside the door, the pull ring that hangs in the left
# one, the empty hook in the right one, the lost ring lying on the side table (and its inventory
# icon), and the double lock on the door's lintel that both rings work. Run it and commit.
import os, sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "..", "..", "tools", "artkit"))
from artkit import palettes, props
from artkit.room import Room  # noqa: E402

room = Room(__file__)

THEME = "england"
EDGE = "#3a2a0a"


BRASS = ('<linearGradient id="{id}" gradientUnits="userSpaceOnUse" x1="{x1}" y1="{y1}" x2="{x2}" y2="{y2}">'
         '<stop offset="0%" stop-color="#fbe9a6"/><stop offset="40%" stop-color="#c9a54a"/>'
         '<stop offset="80%" stop-color="#8f6f24"/><stop offset="100%" stop-color="#5e4614"/></linearGradient>\n')

def ring_shape(cx, top):
    # A shank from the slot and a thick ring below it, the grip.
    return (f'<rect x="{cx - 9}" y="{top}" width="18" height="40" rx="6" fill="url(#rb)" stroke="{EDGE}" stroke-width="3" stroke-opacity="0.7"/>\n'
            f'<circle cx="{cx}" cy="{top + 80}" r="38" fill="none" stroke="{EDGE}" stroke-width="22" stroke-opacity="0.7"/>\n'
            f'<circle cx="{cx}" cy="{top + 80}" r="38" fill="none" stroke="url(#rb)" stroke-width="16"/>\n'
            f'<path d="M {cx - 30} {top + 62} A 34 34 0 0 1 {cx - 6} {top + 46}" fill="none" stroke="#fff6d0" stroke-width="4" stroke-linecap="round"/>\n')

def ring():
    w, h = 120, 160
    body = "<defs>\n" + BRASS.format(id="rb", x1=20, y1=20, x2=100, y2=150) + "</defs>\n"
    body += f'<circle cx="64" cy="104" r="44" fill="none" stroke="#120a06" stroke-width="14" stroke-opacity="0.25"/>\n'
    body += ring_shape(60, 14)
    room.svg("ring.svg", w, h, "The pull ring hanging in its slot", body)

def ring_item():
    w, h = 120, 80
    body = "<defs>\n" + BRASS.format(id="rb", x1=10, y1=10, x2=110, y2=70) + "</defs>\n"
    body += '<ellipse cx="62" cy="50" rx="50" ry="20" fill="#120a06" opacity="0.3"/>\n'
    body += f'<ellipse cx="60" cy="42" rx="44" ry="22" fill="none" stroke="{EDGE}" stroke-width="20" stroke-opacity="0.7"/>\n'
    body += '<ellipse cx="60" cy="42" rx="44" ry="22" fill="none" stroke="url(#rb)" stroke-width="14"/>\n'
    body += '<path d="M 26 36 A 40 18 0 0 1 56 22" fill="none" stroke="#fff6d0" stroke-width="4" stroke-linecap="round"/>\n'
    room.svg("ring_item.svg", w, h, "The lost pull ring lying flat on the side table", body)
    icon = "<defs>\n" + BRASS.format(id="rb", x1=10, y1=10, x2=120, y2=120) + "</defs>\n" + '<g transform="translate(5 -2)">\n' + ring_shape(60, 4) + "</g>\n"
    room.svg("ring_icon.svg", 130, 130, "Inventory icon of the pull ring, upright", icon)

def slot():
    w, h = 70, 260
    # Dark mahogany, so that the brass rings stand out from it.
    body = ('<defs><linearGradient id="sb" gradientUnits="userSpaceOnUse" x1="0" y1="0" x2="70" y2="260">'
            '<stop offset="0%" stop-color="#8a4a33"/><stop offset="60%" stop-color="#5c2e1f"/>'
            '<stop offset="100%" stop-color="#2e150d"/></linearGradient></defs>\n')
    body += f'<rect x="8" y="8" width="{w - 12}" height="{h - 12}" rx="14" fill="#120a06" opacity="0.3"/>\n'
    body += f'<rect x="4" y="4" width="{w - 12}" height="{h - 12}" rx="14" fill="url(#sb)" stroke="#c9a54a" stroke-width="4"/>\n'
    body += f'<rect x="{w/2 - 10}" y="20" width="14" height="{h - 50}" rx="6" fill="#1f140d"/>\n'
    # Marks at the bottom of the slot: the ring goes all the way down.
    body += f'<path d="M 14 {h - 30} L 24 {h - 22} L 14 {h - 14} M 52 {h - 30} L 42 {h - 22} L 52 {h - 14}" fill="none" stroke="#c9a54a" stroke-width="4" stroke-linecap="round"/>\n'
    room.svg("slot.svg", w, h, "A brass slot plate that a pull ring slides down", body)

def hook():
    w, h = 120, 160
    body = "<defs>\n" + BRASS.format(id="hb", x1=20, y1=10, x2=100, y2=80) + "</defs>\n"
    body += f'<rect x="51" y="14" width="18" height="40" rx="6" fill="url(#hb)" stroke="{EDGE}" stroke-width="3" stroke-opacity="0.7"/>\n'
    body += f'<path d="M 60 52 L 60 70 Q 60 82 48 80" fill="none" stroke="{EDGE}" stroke-width="12" stroke-linecap="round" stroke-opacity="0.7"/>\n'
    body += '<path d="M 60 52 L 60 70 Q 60 82 48 80" fill="none" stroke="url(#hb)" stroke-width="7" stroke-linecap="round"/>\n'
    # A faint ring-shaped mark on the plate where a ring used to hang.
    body += '<circle cx="60" cy="94" r="38" fill="none" stroke="#efe6d2" stroke-width="5" stroke-dasharray="10 8" stroke-opacity="0.7"/>\n'
    room.svg("hook.svg", w, h, "The empty hook where the right pull ring is missing, with the ring's outline", body)

def lock():
    # A mahogany plate on the lintel with two of the prop kit's keyholes, one for each ring.
    th = palettes.theme(THEME)
    w, h = 260, 130
    d = props.new_doc(THEME, w, h, "The double lock on the lintel, one keyhole for each pull ring")
    d.contact(130, 122, 118, 7, 0.3)
    d.rect(6, 6, w - 12, h - 16, fill=d.shade(th.stone, (6, 6, w - 6, h - 10), 0.35, 0.45), rx=12, sw=3)
    for x in (44, 156):
        d.open_group("translate(%d 12) scale(0.6 0.66)" % x)
        props.draw_keyhole(d, THEME)
        d.close_group()
    room.save(d, "lock.svg")

def table():
    w, h = 200, 170
    body = ('<defs><linearGradient id="tt" gradientUnits="userSpaceOnUse" x1="0" y1="0" x2="0" y2="40">'
            '<stop offset="0%" stop-color="#8a4a33"/><stop offset="100%" stop-color="#3a1c12"/></linearGradient></defs>\n')
    body += f'<ellipse cx="100" cy="{h - 8}" rx="86" ry="9" fill="#120a06" opacity="0.3"/>\n'
    for x in (34, 160):
        body += f'<rect x="{x}" y="30" width="14" height="{h - 40}" rx="4" fill="#5c2e1f" stroke="#241008" stroke-width="3" stroke-opacity="0.7"/>\n'
    body += '<rect x="6" y="10" width="188" height="26" rx="8" fill="url(#tt)" stroke="#241008" stroke-width="3" stroke-opacity="0.7"/>\n'
    body += '<path d="M 20 16 L 150 16" stroke="#c98a6a" stroke-width="3" stroke-opacity="0.7"/>\n'
    room.svg("table.svg", w, h, "A small mahogany side table", body)

if __name__ == "__main__":
    ring(); ring_item(); slot(); hook(); lock(); table()
