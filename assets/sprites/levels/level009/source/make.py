# Room 9's pictures: the young oak in its brick planter, the row of spears that guards it and sinks
# into the planter, the axe on its wall pegs (and its inventory icon), and the brass floor plate
# that the felled tree lands on. The tree's picture is twice its height with the tree in the upper
# half, so that the picture's centre is the foot of the trunk it falls about. Run it and commit.
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "..", "..", "tools", "artkit"))
from artkit.room import Room  # noqa: E402

room = Room(__file__)

def tree():
    w, h = 260, 880
    foot = h // 2
    body = ('<defs><linearGradient id="tk" gradientUnits="userSpaceOnUse" x1="100" y1="0" x2="160" y2="0">'
            '<stop offset="0%" stop-color="#8a5a3a"/><stop offset="100%" stop-color="#3e2416"/></linearGradient>\n'
            '<radialGradient id="cr" gradientUnits="userSpaceOnUse" cx="100" cy="90" r="170">'
            '<stop offset="0%" stop-color="#7fa36b"/><stop offset="55%" stop-color="#3e5f4a"/>'
            '<stop offset="100%" stop-color="#1f3326"/></radialGradient></defs>\n')
    body += f'<path d="M 112 {foot} L 118 150 L 142 150 L 148 {foot} Z" fill="url(#tk)" stroke="#1f140d" stroke-width="4" stroke-opacity="0.7"/>\n'
    body += '<path d="M 128 230 L 86 190 M 134 200 L 176 168" stroke="#4a2c1a" stroke-width="12" stroke-linecap="round"/>\n'
    for cx, cy, r in ((130, 120, 100), (70, 160, 62), (190, 158, 64), (96, 70, 58), (168, 72, 58)):
        body += f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="url(#cr)" stroke="#142018" stroke-width="4" stroke-opacity="0.7"/>\n'
    body += '<path d="M 70 70 A 70 70 0 0 1 130 30" fill="none" stroke="#c5dcae" stroke-width="6" stroke-linecap="round" stroke-opacity="0.6"/>\n'
    room.svg("tree.svg", w, h, "The young oak; the foot of its trunk is the picture's centre", body)

def spears():
    w, h = 260, 180
    body = ('<defs><linearGradient id="sp" gradientUnits="userSpaceOnUse" x1="0" y1="0" x2="24" y2="0">'
            '<stop offset="0%" stop-color="#e6ebf2"/><stop offset="50%" stop-color="#8d99ab"/>'
            '<stop offset="100%" stop-color="#3a4350"/></linearGradient></defs>\n')
    for i in range(6):
        x = 26 + i * 42
        body += f'<rect x="{x - 5}" y="44" width="10" height="{h - 44}" fill="#5c2e1f" stroke="#241008" stroke-width="2" stroke-opacity="0.7"/>\n'
        body += f'<path d="M {x} 4 L {x + 13} 46 L {x} 56 L {x - 13} 46 Z" fill="url(#sp)" stroke="#161b22" stroke-width="3" stroke-opacity="0.8"/>\n'
        body += f'<rect x="{x - 9}" y="56" width="18" height="8" rx="3" fill="#c9a54a"/>\n'
    body += f'<rect x="4" y="120" width="{w - 8}" height="14" rx="4" fill="#4a5566" stroke="#161b22" stroke-width="3" stroke-opacity="0.7"/>\n'
    room.svg("spears.svg", w, h, "A row of six steel-tipped spears on an iron bar", body)

def planter():
    w, h = 300, 200
    body = ('<defs><linearGradient id="pl" gradientUnits="userSpaceOnUse" x1="0" y1="0" x2="0" y2="200">'
            '<stop offset="0%" stop-color="#a0493a"/><stop offset="100%" stop-color="#5a2418"/></linearGradient></defs>\n')
    body += f'<ellipse cx="{w/2}" cy="{h - 8}" rx="{w/2 - 4}" ry="10" fill="#120a06" opacity="0.3"/>\n'
    body += f'<rect x="6" y="14" width="{w - 12}" height="{h - 24}" rx="6" fill="url(#pl)" stroke="#241008" stroke-width="4" stroke-opacity="0.7"/>\n'
    for row in range(4):
        y = 14 + 22 + row * 40
        body += f'<line x1="8" y1="{y}" x2="{w - 8}" y2="{y}" stroke="#efe6d2" stroke-width="3" stroke-opacity="0.5"/>\n'
        for k in range(4):
            x = 40 + k * 72 + (36 if row % 2 else 0)
            if x < w - 10:
                body += f'<line x1="{x}" y1="{y}" x2="{x}" y2="{y + 40 if row < 3 else h - 12}" stroke="#efe6d2" stroke-width="3" stroke-opacity="0.5"/>\n'
    body += f'<rect x="0" y="4" width="{w}" height="22" rx="6" fill="#7a7f88" stroke="#262d38" stroke-width="3" stroke-opacity="0.7"/>\n'
    room.svg("planter.svg", w, h, "The brick planter the oak grows in, with a stone rim", body)

def plate():
    w, h = 170, 50
    body = ('<defs><linearGradient id="pp" gradientUnits="userSpaceOnUse" x1="0" y1="0" x2="0" y2="50">'
            '<stop offset="0%" stop-color="#fbe9a6"/><stop offset="100%" stop-color="#6e5218"/></linearGradient></defs>\n')
    body += f'<ellipse cx="{w/2}" cy="{h/2 + 4}" rx="{w/2 - 2}" ry="{h/2 - 6}" fill="#120a06" opacity="0.3"/>\n'
    body += f'<ellipse cx="{w/2}" cy="{h/2}" rx="{w/2 - 6}" ry="{h/2 - 8}" fill="url(#pp)" stroke="#3a2a0a" stroke-width="3" stroke-opacity="0.7"/>\n'
    body += f'<ellipse cx="{w/2}" cy="{h/2}" rx="{w/2 - 30}" ry="{h/2 - 16}" fill="none" stroke="#5e4614" stroke-width="3"/>\n'
    room.svg("plate.svg", w, h, "The brass pressure plate in the floor in front of the door", body)

def axe_body(rot=0):
    body = ('<linearGradient id="ab" gradientUnits="userSpaceOnUse" x1="0" y1="0" x2="60" y2="0">'
            '<stop offset="0%" stop-color="#e6ebf2"/><stop offset="55%" stop-color="#8d99ab"/>'
            '<stop offset="100%" stop-color="#3a4350"/></linearGradient>\n'
            '<linearGradient id="ah" gradientUnits="userSpaceOnUse" x1="0" y1="0" x2="20" y2="0">'
            '<stop offset="0%" stop-color="#b07a4a"/><stop offset="100%" stop-color="#5c2e1f"/></linearGradient>\n')
    shape = ('<rect x="48" y="24" width="16" height="160" rx="7" fill="url(#ah)" stroke="#241008" stroke-width="3" stroke-opacity="0.7"/>\n'
             '<path d="M 56 22 L 100 8 Q 112 40 100 76 L 56 60 Z" fill="url(#ab)" stroke="#161b22" stroke-width="4" stroke-opacity="0.8"/>\n'
             '<path d="M 52 26 L 30 22 L 30 56 L 52 54 Z" fill="#4a5566" stroke="#161b22" stroke-width="3" stroke-opacity="0.8"/>\n'
             '<path d="M 100 14 Q 108 40 100 68" fill="none" stroke="#ffffff" stroke-width="4" stroke-linecap="round" stroke-opacity="0.8"/>\n'
             '<rect x="46" y="150" width="20" height="10" rx="3" fill="#7b1e2b"/>\n')
    return body, shape

def axe():
    defs, shape = axe_body()
    room.svg("axe.svg", 120, 190, "The woodcutter's axe hanging on the wall", f"<defs>\n{defs}</defs>\n{shape}")
    room.svg("axe_icon.svg", 130, 130, "Inventory icon of the axe, on the diagonal",
          f'<defs>\n{defs}</defs>\n<g transform="translate(65 65) rotate(40) scale(0.64) translate(-71 -96)">\n{shape}</g>\n')

def pegs():
    w, h = 150, 60
    body = ""
    for x in (40, 110):
        body += f'<circle cx="{x + 3}" cy="33" r="14" fill="#120a06" opacity="0.3"/>\n'
        body += f'<circle cx="{x}" cy="30" r="13" fill="#5c2e1f" stroke="#241008" stroke-width="3" stroke-opacity="0.7"/>\n'
        body += f'<circle cx="{x - 3}" cy="27" r="4" fill="#b07a4a"/>\n'
    room.svg("pegs.svg", w, h, "Two wooden pegs on the wall for the axe", body)

if __name__ == "__main__":
    tree(); spears(); planter(); plate(); axe(); pegs()
