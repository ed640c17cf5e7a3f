from kit import *
import random

def overlay_texture():
    W = H = 1920
    defs = [rad("base", 960, 900, 1300, [(0, "#16404a"), (0.55, "#0f2a31"), (1, "#050d10")]),
            rad("vig", 960, 960, 1360, [(0, SHADOW, 0), (0.55, SHADOW, 0), (1, SHADOW, 0.75)])]
    b = rrect(0, 0, W, H, 0, 'fill="url(#base)"')
    # a faint damask of eight-point rosettes on a diagonal lattice
    step = 240
    for j in range(-1, 10):
        for i in range(-1, 10):
            cx = i * step + (step / 2 if j % 2 else 0); cy = j * step * 0.87
            b += poly(star_pts(cx, cy, 62, 30, n=8, rot=-90), 'fill="none" stroke="%s" stroke-width="2.5" stroke-opacity="0.11" stroke-linejoin="round"' % GOLD)
            b += circle(cx, cy, 18, 'fill="none" stroke="%s" stroke-width="2" stroke-opacity="0.10"' % GOLD)
            b += poly([(cx + step / 4, cy + step * 0.435 - 30), (cx + step / 4 + 14, cy + step * 0.435), (cx + step / 4, cy + step * 0.435 + 30), (cx + step / 4 - 14, cy + step * 0.435)],
                      'fill="%s" opacity="0.06"' % GOLD)
    b += rrect(0, 0, W, H, 0, 'fill="url(#vig)"')
    svg("overlay_texture.svg", W, H, defs, b, comment="Textured overlay: deep teal with a faint brass damask and a vignette (shown opaque behind hidden-object messages)")

def loading_background():
    W = H = 1920
    defs = [rad("base", 960, 900, 1250, [(0, "#1b4c55"), (0.45, "#10303a"), (1, "#040b0e")]),
            rad("glow", 960, 980, 520, [(0, "#bff7ee", 0.6), (0.3, "#5fd1c6", 0.25), (1, "#2f7a80", 0)]),
            rad("rayfade", 960, 980, 1000, [(0, "#bff7ee", 0.35), (0.5, "#bff7ee", 0.08), (1, "#bff7ee", 0)]),
            lin("rim", 0, 720, 0, 1240, [(0, GOLD_HL), (0.4, GOLD), (1, BRONZE)]),
            rad("plate", 930, 930, 300, [(0, TEAL_L), (0.6, TEAL), (1, TEAL_D)]),
            rad("kh", 960, 1000, 120, [(0, "#ffffff"), (0.5, "#a8f2e8"), (1, "#3fa3a0")])]
    b = rrect(0, 0, W, H, 0, 'fill="url(#base)"')
    for i in range(16):
        a0 = math.radians(i * 22.5 - 4); a1 = math.radians(i * 22.5 + 4)
        b += poly([(960, 980), (960 + 1100 * math.cos(a0), 980 + 1100 * math.sin(a0)), (960 + 1100 * math.cos(a1), 980 + 1100 * math.sin(a1))],
                  'fill="url(#rayfade)" opacity="0.55"')
    b += circle(960, 980, 520, 'fill="url(#glow)"')
    # a great keyhole escutcheon
    b += circle(960, 990, 268, 'fill="%s" opacity="0.45"' % SHADOW)
    b += circle(960, 980, 262, 'fill="url(#rim)" stroke="%s" stroke-width="4"' % UMBER)
    b += circle(960, 980, 226, 'fill="url(#plate)" stroke="%s" stroke-width="4"' % UMBER)
    for i in range(12):
        a = math.radians(i * 30)
        b += circle(960 + 244 * math.cos(a), 980 + 244 * math.sin(a), 8, 'fill="%s" stroke="%s" stroke-width="2"' % (GOLD_L, UMBER))
    b += circle(960, 980, 206, 'fill="none" stroke="%s" stroke-width="2.5" stroke-opacity="0.6"' % GOLD)
    b += circle(960, 930, 62, 'fill="%s"' % NIGHT) + path("M 932 950 L 905 1110 L 1015 1110 L 988 950 Z", 'fill="%s"' % NIGHT)
    b += circle(960, 930, 50, 'fill="url(#kh)"') + path("M 940 955 L 918 1098 L 1002 1098 L 980 955 Z", 'fill="url(#kh)"')
    random.seed(3)
    for i in range(60):
        x = random.uniform(300, 1620); y = random.uniform(200, 1800)
        b += circle(x, y, random.uniform(1.5, 4), 'fill="#cfeee8" opacity="%s"' % f(round(random.uniform(0.08, 0.3), 2)))
    svg("loading_background.svg", W, H, defs, b, comment="Loading screen: a lit keyhole in a brass escutcheon, light streaming out. 1920x1920, portrait frame in the middle")

def loading_ring():
    defs = []
    b = ""
    for i in range(12):
        a = math.radians(-90 + i * 30)
        op = 0.15 + 0.85 * (i / 11.0)
        b += circle(80 + 62 * math.cos(a), 80 + 62 * math.sin(a), 6 + 5 * (i / 11.0), 'fill="%s" opacity="%s"' % (GOLD_L, f(round(op, 2))))
    svg("loading_ring.svg", 160, 160, defs, b, comment="Loading spinner: twelve brass beads fading round; turn it to animate")

if __name__ == "__main__":
    overlay_texture(); loading_background(); loading_ring()

def stage_backdrop():
    # Behind every room and location, carried by the camera: what a window wider or narrower than
    # the art shows past it. A deep teal wall with slim brass-edged pilasters and a vignette, calm
    # enough to stay behind any theme and darker than the dialogs' panels.
    W = H = 960
    defs = [rad("wall", 480, 480, 700, [(0, "#0a1d22"), (0.6, "#07151a"), (1, "#030a0c")]),
            lin("pil", 0, 0, 60, 0, [(0, "#061418"), (0.5, "#0f2b32"), (1, "#061418")])]
    b = rrect(0, 0, W, H, 0, 'fill="url(#wall)"')
    for x in (60, 300, 540, 780):
        b += rrect(x, 0, 60, H, 0, 'fill="url(#pil)" opacity="0.8"')
        b += rrect(x - 3, 0, 3, H, 0, 'fill="%s" opacity="0.35"' % BRONZE)
        b += rrect(x + 60, 0, 3, H, 0, 'fill="%s" opacity="0.35"' % BRONZE)
    # The middle, where the stage itself is (10.8 x 19.2 of the 48 x 48 units the camera carries),
    # stays black: the room's own art covers it, and nothing of the backdrop shows through it.
    b += rrect(360, 276, 240, 408, 0, 'fill="#000000"')
    svg("stage_backdrop.svg", W, H, defs, b, comment="Stage backdrop: past the art of rooms and locations on very wide or narrow windows")
