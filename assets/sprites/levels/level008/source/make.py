# Room 8's pictures: the iron portcullis over the door and the winch box above it that it rises
# into, the brass lever beside the door and the dial plate behind it. The dial marks where the
# lever must be held to wind the gate up: a notch between two pins with the gate's bars drawn in
# it, 65 to 75 degrees clockwise from upright. Run it and commit the SVGs.
import math, os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "..", "..", "tools", "artkit"))
from artkit.room import Room  # noqa: E402

room = Room(__file__)

EDGE = "#161b22"


IRON = ('<linearGradient id="{id}" gradientUnits="userSpaceOnUse" x1="0" y1="0" x2="{w}" y2="0">'
        '<stop offset="0%" stop-color="#8a96a8"/><stop offset="45%" stop-color="#4a5566"/>'
        '<stop offset="100%" stop-color="#262d38"/></linearGradient>\n')

def gate():
    w, h = 236, 340
    body = "<defs>\n" + IRON.format(id="gi", w=w) + "</defs>\n"
    for i in range(6):
        x = 18 + i * 40
        body += f'<rect x="{x - 8}" y="0" width="16" height="{h - 22}" fill="url(#gi)" stroke="{EDGE}" stroke-width="3" stroke-opacity="0.7"/>\n'
        body += f'<path d="M {x - 8} {h - 22} L {x} {h - 2} L {x + 8} {h - 22} Z" fill="#4a5566" stroke="{EDGE}" stroke-width="3" stroke-opacity="0.7"/>\n'
        body += f'<path d="M {x - 3} 8 L {x - 3} {h - 30}" stroke="#c4ccd8" stroke-width="3" stroke-opacity="0.6"/>\n'
    for y in (40, 150, 260):
        body += f'<rect x="2" y="{y}" width="{w - 4}" height="18" fill="url(#gi)" stroke="{EDGE}" stroke-width="3" stroke-opacity="0.7"/>\n'
        for i in range(6):
            body += f'<circle cx="{18 + i * 40}" cy="{y + 9}" r="5" fill="#c9a54a"/>\n'
    room.svg("gate.svg", w, h, "The iron portcullis: six spiked bars held by three cross bars with brass rivets", body)

def housing():
    w, h = 300, 240
    body = ('<defs><linearGradient id="hm" gradientUnits="userSpaceOnUse" x1="0" y1="0" x2="0" y2="240">'
            '<stop offset="0%" stop-color="#8a4a33"/><stop offset="60%" stop-color="#5c2e1f"/>'
            '<stop offset="100%" stop-color="#3a1c12"/></linearGradient></defs>\n')
    body += f'<rect x="8" y="10" width="{w - 12}" height="{h - 12}" rx="10" fill="#120a06" opacity="0.3"/>\n'
    body += f'<rect x="4" y="4" width="{w - 12}" height="{h - 14}" rx="10" fill="url(#hm)" stroke="#241008" stroke-width="4" stroke-opacity="0.7"/>\n'
    body += f'<rect x="24" y="24" width="{w - 52}" height="{h - 54}" rx="6" fill="none" stroke="#c9a54a" stroke-width="5"/>\n'
    # The winch drum the gate's chains wind onto.
    body += '<rect x="70" y="92" width="154" height="40" rx="18" fill="#4a5566" stroke="#161b22" stroke-width="3" stroke-opacity="0.7"/>\n'
    body += '<path d="M 80 100 L 214 100" stroke="#c4ccd8" stroke-width="4" stroke-opacity="0.6"/>\n'
    body += '<circle cx="147" cy="112" r="11" fill="#c9a54a" stroke="#3a2a0a" stroke-width="3"/>\n'
    room.svg("housing.svg", w, h, "The mahogany winch box above the door that the portcullis rises into", body)

def dial():
    s, c = 320, 160
    body = ('<defs><linearGradient id="dp" gradientUnits="userSpaceOnUse" x1="0" y1="0" x2="320" y2="320">'
            '<stop offset="0%" stop-color="#fbe9a6"/><stop offset="45%" stop-color="#c9a54a"/>'
            '<stop offset="100%" stop-color="#6e5218"/></linearGradient></defs>\n')
    def at(deg, r):
        a = math.radians(deg)  # lever angle: 0 up, positive clockwise
        return c + math.sin(a) * r, c - math.cos(a) * r
    # A quarter plate from upright to horizontal (clockwise), on a mahogany backing.
    r = 150
    x0, y0 = at(-12, r); x1, y1 = at(102, r)
    body += f'<path d="M {c} {c} L {x0:.1f} {y0:.1f} A {r} {r} 0 0 1 {x1:.1f} {y1:.1f} Z" fill="#5c2e1f" stroke="#241008" stroke-width="4" stroke-opacity="0.7"/>\n'
    r2 = 136
    x0, y0 = at(-6, r2); x1, y1 = at(96, r2)
    body += f'<path d="M {c} {c} L {x0:.1f} {y0:.1f} A {r2} {r2} 0 0 1 {x1:.1f} {y1:.1f} Z" fill="url(#dp)" stroke="#3a2a0a" stroke-width="3" stroke-opacity="0.7"/>\n'
    # Ticks every 15 degrees.
    for deg in range(0, 91, 15):
        xa, ya = at(deg, 112); xb, yb = at(deg, 132)
        body += f'<line x1="{xa:.1f}" y1="{ya:.1f}" x2="{xb:.1f}" y2="{yb:.1f}" stroke="#3a2a0a" stroke-width="4" stroke-linecap="round"/>\n'
    # The notch where the lever winds the gate: a dark slate wedge between two pins, with the
    # portcullis' bars drawn in it (the shape, not only the colour, marks it).
    xa, ya = at(65, 60); xb, yb = at(65, 134); xc, yc = at(75, 134); xd, yd = at(75, 60)
    body += f'<path d="M {xa:.1f} {ya:.1f} L {xb:.1f} {yb:.1f} A 134 134 0 0 1 {xc:.1f} {yc:.1f} L {xd:.1f} {yd:.1f} A 60 60 0 0 0 {xa:.1f} {ya:.1f} Z" fill="#263040" stroke="#0e1218" stroke-width="3"/>\n'
    for k, rr in enumerate((80, 100, 120)):
        xa, ya = at(67, rr); xb, yb = at(73, rr)
        body += f'<line x1="{xa:.1f}" y1="{ya:.1f}" x2="{xb:.1f}" y2="{yb:.1f}" stroke="#c4ccd8" stroke-width="5" stroke-linecap="round"/>\n'
    for deg in (63, 77):
        x, y = at(deg, 128)
        body += f'<circle cx="{x:.1f}" cy="{y:.1f}" r="8" fill="#efe6d2" stroke="#3a2a0a" stroke-width="3"/>\n'
    body += f'<circle cx="{c}" cy="{c}" r="22" fill="#3a2a0a"/>\n'
    room.svg("dial.svg", s, s, "The brass dial plate behind the lever, with the gate notch at 65 to 75 degrees clockwise", body)

def lever():
    w, h = 90, 320
    body = ('<defs><linearGradient id="lv" gradientUnits="userSpaceOnUse" x1="0" y1="0" x2="90" y2="0">'
            '<stop offset="0%" stop-color="#fbe9a6"/><stop offset="45%" stop-color="#c9a54a"/>'
            '<stop offset="100%" stop-color="#6e5218"/></linearGradient></defs>\n')
    c = h // 2
    body += f'<rect x="36" y="34" width="18" height="{c - 30}" rx="8" fill="url(#lv)" stroke="#3a2a0a" stroke-width="3" stroke-opacity="0.7"/>\n'
    body += f'<rect x="20" y="8" width="50" height="44" rx="20" fill="#7b1e2b" stroke="#1f0a0d" stroke-width="4" stroke-opacity="0.8"/>\n'
    body += '<path d="M 30 20 Q 40 13 52 15" fill="none" stroke="#f4c9c9" stroke-width="4" stroke-linecap="round"/>\n'
    body += f'<circle cx="45" cy="{c}" r="24" fill="url(#lv)" stroke="#3a2a0a" stroke-width="4" stroke-opacity="0.7"/>\n'
    body += f'<circle cx="45" cy="{c}" r="8" fill="#3a2a0a"/>\n'
    body += f'<path d="M 41 56 L 41 {c - 30}" stroke="#fff6d0" stroke-width="3" stroke-opacity="0.8"/>\n'
    room.svg("lever.svg", w, h, "The brass lever with a burgundy grip; it turns about the picture's centre", body)

if __name__ == "__main__":
    gate(); housing(); dial(); lever()
