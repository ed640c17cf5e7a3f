# Room 6's pictures: the brass wheel below the door, the ball, and the pipe that the ball rolls
# along from the wheel to the latch beside the door. Run it and commit the SVGs.
import math, os, sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "..", "..", "tools", "artkit"))
from artkit import props
from artkit.room import Room  # noqa: E402

room = Room(__file__)

THEME = "england"
EDGE = "#1f140d"


BRASS = ('<linearGradient id="{id}" gradientUnits="userSpaceOnUse" x1="{x1}" y1="{y1}" x2="{x2}" y2="{y2}">'
         '<stop offset="0%" stop-color="#fbe9a6"/><stop offset="40%" stop-color="#c9a54a"/>'
         '<stop offset="80%" stop-color="#8f6f24"/><stop offset="100%" stop-color="#5e4614"/></linearGradient>\n')

def wheel():
    # The prop kit's valve wheel, its centre at the picture's centre (the game turns the picture),
    # without a floor shadow: that stays put in wheel_shadow.svg.
    d = props.new_doc(THEME, 240, 240, "The brass valve wheel with six spokes and a burgundy grip knob on its rim")
    d.open_group("translate(120 120) scale(1.36) translate(-90 -88)")
    props.draw_wheel(d, THEME, spokes=6, shadow=False)
    d.close_group()
    room.save(d, "wheel.svg")
    s = props.new_doc(THEME, 260, 80, "The wheel's shadow on the floor")
    s.contact(130, 40, 118, 26, 0.34)
    room.save(s, "wheel_shadow.svg")

def ball():
    body = ('<defs><radialGradient id="bb" gradientUnits="userSpaceOnUse" cx="28" cy="26" r="44">'
            '<stop offset="0%" stop-color="#f6f8fb"/><stop offset="45%" stop-color="#8d99ab"/>'
            '<stop offset="100%" stop-color="#2c3440"/></radialGradient></defs>\n')
    body += '<circle cx="38" cy="38" r="33" fill="url(#bb)" stroke="#1a1f27" stroke-width="3" stroke-opacity="0.7"/>\n'
    body += '<path d="M 18 30 A 22 22 0 0 1 33 15" fill="none" stroke="#ffffff" stroke-width="4" stroke-linecap="round" stroke-opacity="0.9"/>\n'
    room.svg("ball.svg", 76, 76, "The steel ball", body)

# Track corners in room units (the template's Track points), drawn in a picture whose centre sits
# at TRACK_CENTRE.
# It keeps below the door's lintel, clear of the tutorial's message plate above it.
POINTS = [(0.4, -3.5), (3.3, -3.5), (3.3, 0.55)]
TRACK_CENTRE = (2.0, -1.5)
TW, TH = 390, 480

def px(p):
    return (TW / 2 + (p[0] - TRACK_CENTRE[0]) * 100, TH / 2 - (p[1] - TRACK_CENTRE[1]) * 100)

def track():
    pts = [px(p) for p in POINTS]
    d = "M " + " L ".join(f"{x:.0f} {y:.0f}" for x, y in pts)
    body = "<defs>\n" + BRASS.format(id="tb", x1=0, y1=0, x2=TW, y2=TH)
    body += ('<linearGradient id="cup" gradientUnits="userSpaceOnUse" x1="0" y1="0" x2="0" y2="800">'
             '<stop offset="0%" stop-color="#8a4a33"/><stop offset="100%" stop-color="#3a1c12"/></linearGradient>\n</defs>\n')
    body += f'<path d="{d}" fill="none" stroke="#120a06" stroke-width="52" stroke-opacity="0.25" stroke-linejoin="round" transform="translate(6 8)"/>\n'
    body += f'<path d="{d}" fill="none" stroke="{EDGE}" stroke-width="50" stroke-opacity="0.75" stroke-linejoin="round"/>\n'
    body += f'<path d="{d}" fill="none" stroke="url(#tb)" stroke-width="44" stroke-linejoin="round"/>\n'
    body += f'<path d="{d}" fill="none" stroke="#2b1a10" stroke-width="30" stroke-linejoin="round"/>\n'
    # Brackets that hold the pipe to the wall.
    for (a, b) in zip(pts, pts[1:]):
        for t in (0.33, 0.66):
            x, y = a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t
            vertical = abs(b[0] - a[0]) < 1
            w, h = (60, 14) if vertical else (14, 60)
            body += f'<rect x="{x - w/2:.0f}" y="{y - h/2:.0f}" width="{w}" height="{h}" rx="4" fill="#8f6f24" stroke="{EDGE}" stroke-width="3" stroke-opacity="0.7"/>\n'
    # The latch at the end: a mahogany box with a brass cup that the ball drops into.
    ex, ey = pts[-1]
    body += f'<rect x="{ex-46:.0f}" y="{ey-6:.0f}" width="92" height="104" rx="10" fill="url(#cup)" stroke="{EDGE}" stroke-width="4" stroke-opacity="0.75"/>\n'
    body += f'<circle cx="{ex:.0f}" cy="{ey+28:.0f}" r="26" fill="#120a06" stroke="#c9a54a" stroke-width="6"/>\n'
    body += f'<path d="M {ex-30:.0f} {ey+78:.0f} L {ex+30:.0f} {ey+78:.0f}" stroke="#c9a54a" stroke-width="8" stroke-linecap="round"/>\n'
    # Highlight along the rising run.
    (x1, y1), (x2, y2) = pts[1], pts[2]
    body += f'<path d="M {x1-12:.0f} {y1-30:.0f} L {x2-12:.0f} {y2+110:.0f}" stroke="#fff6d0" stroke-width="5" stroke-linecap="round" stroke-opacity="0.7"/>\n'
    room.svg("track.svg", TW, TH, "The brass pipe the ball runs in, from the wheel along the floor and up the wall to the latch beside the door", body)

if __name__ == "__main__":
    wheel(); ball(); track()
