# Room 7's pictures: two burgundy velvet curtains on a brass rod across the door, and the tie-back
# hooks on the wall beside it. A curtain's picture is twice its width with the cloth in one half,
# so that the picture's centre is the end the curtain hangs from: scaling it sideways gathers the
# cloth towards that end. Run it and commit the SVGs.
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "..", "..", "tools", "artkit"))
from artkit.room import Room  # noqa: E402

room = Room(__file__)

EDGE = "#1f0a0d"


W, H = 155, 390  # one curtain, design pixels

def curtain(name, left):
    # The cloth spans x0..x0+W of a picture 2W wide; folds run from the rod to the hem.
    x0 = W if left else 0
    body = ('<defs><linearGradient id="cl" gradientUnits="userSpaceOnUse" x1="0" y1="0" x2="310" y2="390">'
            '<stop offset="0%" stop-color="#b23a49"/><stop offset="55%" stop-color="#7b1e2b"/>'
            '<stop offset="100%" stop-color="#4a0f18"/></linearGradient></defs>\n')
    hem = H - 8
    body += f'<path d="M {x0} 6 L {x0 + W} 6 L {x0 + W} {hem}' + "".join(
        f" Q {x0 + W - W * (i + 0.5) / 5:.0f} {hem + (10 if i % 2 == 0 else -4)} {x0 + W - W * (i + 1) / 5:.0f} {hem}" for i in range(5)
    ) + f' Z" fill="url(#cl)" stroke="{EDGE}" stroke-width="4" stroke-opacity="0.7"/>\n'
    for i in range(1, 5):
        x = x0 + W * i / 5
        body += f'<path d="M {x:.0f} 10 L {x:.0f} {hem - 4}" stroke="#3a0a12" stroke-width="7" stroke-opacity="0.55"/>\n'
        body += f'<path d="M {x + 9:.0f} 14 L {x + 9:.0f} {hem - 10}" stroke="#d86a78" stroke-width="4" stroke-opacity="0.45"/>\n'
    # A gold fringe along the hem.
    body += f'<path d="M {x0 + 4} {hem - 16} L {x0 + W - 4} {hem - 16}" stroke="#c9a54a" stroke-width="8" stroke-linecap="round"/>\n'
    # Rings on the rod.
    for i in range(6):
        x = x0 + 10 + (W - 20) * i / 5
        body += f'<circle cx="{x:.0f}" cy="10" r="8" fill="none" stroke="#c9a54a" stroke-width="4"/>\n'
    room.svg(name, 2 * W, H, f"The {'left' if left else 'right'} curtain, hanging from its {'left' if left else 'right'} end at the picture's centre", body)

def rod():
    w, h = 380, 40
    body = ('<defs><linearGradient id="rb" gradientUnits="userSpaceOnUse" x1="0" y1="8" x2="0" y2="32">'
            '<stop offset="0%" stop-color="#fbe9a6"/><stop offset="50%" stop-color="#c9a54a"/>'
            '<stop offset="100%" stop-color="#6e5218"/></linearGradient></defs>\n')
    body += f'<rect x="14" y="14" width="{w - 28}" height="12" rx="6" fill="url(#rb)" stroke="#3a2a0a" stroke-width="3" stroke-opacity="0.7"/>\n'
    for cx in (16, w - 16):
        body += f'<circle cx="{cx}" cy="20" r="14" fill="url(#rb)" stroke="#3a2a0a" stroke-width="3" stroke-opacity="0.7"/>\n'
    body += f'<path d="M 40 16 L {w - 40} 16" stroke="#fff6d0" stroke-width="3" stroke-opacity="0.8"/>\n'
    room.svg("rod.svg", w, h, "The brass curtain rod with round finials", body)

def tieback():
    body = ('<defs><linearGradient id="tb" gradientUnits="userSpaceOnUse" x1="0" y1="0" x2="60" y2="90">'
            '<stop offset="0%" stop-color="#fbe9a6"/><stop offset="60%" stop-color="#c9a54a"/>'
            '<stop offset="100%" stop-color="#6e5218"/></linearGradient></defs>\n')
    body += '<ellipse cx="33" cy="30" rx="20" ry="20" fill="#120a06" opacity="0.3"/>\n'
    body += '<circle cx="30" cy="26" r="18" fill="url(#tb)" stroke="#3a2a0a" stroke-width="3" stroke-opacity="0.7"/>\n'
    body += '<path d="M 30 44 L 30 70 Q 30 84 18 82" fill="none" stroke="#c9a54a" stroke-width="7" stroke-linecap="round"/>\n'
    body += '<path d="M 20 16 A 12 12 0 0 1 32 11" fill="none" stroke="#fff6d0" stroke-width="3" stroke-linecap="round"/>\n'
    room.svg("tieback.svg", 60, 90, "A brass tie-back hook on the wall beside the door", body)

if __name__ == "__main__":
    curtain("curtain_left.svg", True); curtain("curtain_right.svg", False); rod(); tieback()
