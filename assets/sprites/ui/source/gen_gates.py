from kit import *
import random

W, H = 960, 1920
SEAM = 960          # the inner edge, where the halves meet
MCY = 930           # medallion centre

def wood_grain(x0, x1, y0, y1, seed, n=34):
    random.seed(seed)
    out = ""
    for i in range(n):
        x = random.uniform(x0, x1)
        amp = random.uniform(3, 10)
        d = "M %s %s" % (f(x), f(y0))
        y = y0
        while y < y1:
            y2 = min(y1, y + random.uniform(180, 320))
            d += " Q %s %s %s %s" % (f(x + random.uniform(-amp, amp)), f((y + y2) / 2), f(x + random.uniform(-amp / 2, amp / 2)), f(y2))
            y = y2
        col = SHADOW if i % 3 else TEAL_HL
        op = random.uniform(0.08, 0.18) if col == SHADOW else random.uniform(0.03, 0.07)
        out += path(d, 'fill="none" stroke="%s" stroke-width="%s" stroke-opacity="%s"' % (col, f(random.uniform(1.5, 4)), f(round(op, 3))))
    return out

def clip(x0, y0, x1, y1, xmin, ymin, xmax, ymax):
    # Liang-Barsky line clipping; None when the segment misses the box
    dx, dy = x1 - x0, y1 - y0
    t0, t1 = 0.0, 1.0
    for p, q in ((-dx, x0 - xmin), (dx, xmax - x0), (-dy, y0 - ymin), (dy, ymax - y0)):
        if p == 0:
            if q < 0: return None
            continue
        t = q / p
        if p < 0:
            if t > t1: return None
            t0 = max(t0, t)
        else:
            if t < t0: return None
            t1 = min(t1, t)
    return (x0 + t0 * dx, y0 + t0 * dy, x0 + t1 * dx, y0 + t1 * dy)

def raised_panel(x, y, w, h, arch=False):
    # a carved panel: dark groove, bevel with light top-left and dark bottom-right, flat field
    out = rrect(x - 8, y - 8, w + 16, h + 16, 14, 'fill="%s" opacity="0.55"' % SHADOW)
    out += rrect(x, y, w, h, 10, 'fill="url(#bevelD)"')
    out += path("M %s %s L %s %s L %s %s L %s %s L %s %s L %s %s Z" % (
        f(x), f(y + h), f(x), f(y), f(x + w), f(y), f(x + w - 26), f(y + 26), f(x + 26), f(y + 26), f(x + 26), f(y + h - 26)),
        'fill="url(#bevelL)"')
    out += rrect(x + 26, y + 26, w - 52, h - 52, 6, 'fill="url(#field)"')
    out += rrect(x + 40, y + 40, w - 80, h - 80, 4, 'fill="none" stroke="%s" stroke-width="3" stroke-opacity="0.55"' % GOLD)
    return out

def studs_row(x0, x1, y, step):
    out = ""
    x = x0
    while x <= x1 + 0.1:
        out += circle(x, y + 2, 9, 'fill="%s" opacity="0.5"' % SHADOW)
        out += circle(x, y, 9, 'fill="%s" stroke="%s" stroke-width="2"' % (GOLD, UMBER))
        out += circle(x - 3, y - 3, 3, 'fill="#ffffff" opacity="0.6"')
        x += step
    return out

def band(y, h=54, W=1920):
    out = rrect(0, y + 6, W, h, 0, 'fill="%s" opacity="0.45"' % SHADOW)
    out += rrect(0, y, W, h, 0, 'fill="url(#band%d)"' % int(y))
    out += path("M 0 %s L %s %s M 0 %s L %s %s" % (f(y), f(W), f(y), f(y + h), f(W), f(y + h)), 'stroke="%s" stroke-width="3" stroke-opacity="0.9"' % UMBER)
    out += path("M 0 %s L %s %s" % (f(y + 6), f(W), f(y + 6)), 'stroke="#ffffff" stroke-width="2" stroke-opacity="0.35"')
    out += studs_row(40, W - 40, y + h / 2, 80)
    return out

def medallion(cx, cy):
    out = circle(cx, cy + 10, 262, 'fill="%s" opacity="0.5"' % SHADOW)
    teeth = []
    n = 36
    for i in range(n * 2):
        a = math.radians(i * 180.0 / n)
        r = 262 if i % 2 == 0 else 246
        teeth.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    out += poly(teeth, 'fill="url(#medRim)" stroke="%s" stroke-width="3" stroke-linejoin="round"' % UMBER)
    out += circle(cx, cy, 232, 'fill="url(#medRing)" stroke="%s" stroke-width="3"' % UMBER)
    out += circle(cx, cy, 222, 'fill="none" stroke="%s" stroke-width="2" stroke-opacity="0.6"' % GOLD_HL)
    for i in range(24):
        a = math.radians(i * 15 + 7.5)
        r0, r1 = (186, 214) if i % 2 == 0 else (196, 210)
        out += path("M %s %s L %s %s" % (f(cx + r0 * math.cos(a)), f(cy + r0 * math.sin(a)), f(cx + r1 * math.cos(a)), f(cy + r1 * math.sin(a))),
                    'stroke="%s" stroke-width="%s" stroke-linecap="round"' % (BRONZE_D, "6" if i % 2 == 0 else "3"))
    out += circle(cx, cy, 176, 'fill="url(#medFace)" stroke="%s" stroke-width="4"' % UMBER)
    out += circle(cx, cy, 166, 'fill="none" stroke="%s" stroke-width="2" stroke-opacity="0.55"' % GOLD)
    out += poly(star_pts(cx, cy, 150, 70, n=8, rot=-67.5), 'fill="none" stroke="%s" stroke-width="3" stroke-opacity="0.6" stroke-linejoin="round"' % GOLD)
    out += poly(star_pts(cx, cy, 150, 70, n=8, rot=-90), 'fill="none" stroke="%s" stroke-width="2" stroke-opacity="0.35" stroke-linejoin="round"' % GOLD)
    out += circle(cx, cy, 92, 'fill="url(#medRim)" stroke="%s" stroke-width="3"' % UMBER)
    out += circle(cx, cy, 78, 'fill="url(#medRing)"')
    # four bolts on the escutcheon, the seam runs between them
    for a in (45, 135, 225, 315):
        x = cx + 62 * math.cos(math.radians(a)); y = cy + 62 * math.sin(math.radians(a))
        out += circle(x, y, 9, 'fill="url(#medRim)" stroke="%s" stroke-width="2"' % UMBER) + circle(x - 2, y - 2, 3, 'fill="#ffffff" opacity="0.6"')
    # a horizontal keyhole slot glowing along the seam
    out += rrect(cx - 46, cy - 13, 92, 26, 13, 'fill="%s"' % NIGHT)
    out += rrect(cx - 38, cy - 7, 76, 14, 7, 'fill="url(#keyGlow)"')
    return out

def seam_lip(y0, h, W=1920):
    out = rrect(0, y0, W, h, 0, 'fill="url(#lip)"')
    out += path("M 0 %s L %s %s M 0 %s L %s %s" % (f(y0), f(W), f(y0), f(y0 + h), f(W), f(y0 + h)), 'stroke="%s" stroke-width="3" stroke-opacity="0.9"' % UMBER)
    x = 30
    while x < W:
        out += circle(x, y0 + h / 2, 5.5, 'fill="%s" stroke="%s" stroke-width="1.5"' % (GOLD_L, UMBER))
        x += 60
    return out

def gate(name, top):
    W = 1920
    H = 800 if top else 1120
    SY = H if top else 0        # the seam: bottom edge of the upper half, top edge of the lower one
    defs = [
        lin("wood", 0, 0, 0, H, [(0, "#17424b"), (0.5, "#113139"), (1, "#0a2026")] if top else [(0, "#153c45"), (0.5, "#0f2d35"), (1, "#091c22")]),
        rad("shade", 960, SY, 1300, [(0, SHADOW, 0.0), (0.5, SHADOW, 0.0), (1, SHADOW, 0.5)]),
        lin("bevelL", 0, 0, 200, 200, [(0, "#2f6f76"), (1, "#1b4a52")]),
        lin("bevelD", 0, 0, 0, H, [(0, "#07171b"), (1, "#040d10")]),
        lin("field", 0, 0, 0, H, [(0, "#17414a"), (1, "#0d272e")]),
        lin("stud", -10, -10, 10, 10, [(0, GOLD_HL), (0.5, GOLD), (1, BRONZE)]),
        lin("band50", 0, 50, 0, 104, [(0, GOLD_L), (0.45, GOLD), (1, BRONZE)]),
        lin("band%d" % (H - 104), 0, H - 104, 0, H - 50, [(0, GOLD_L), (0.45, GOLD), (1, BRONZE)]),
        lin("lip", 0, SY - 40, 0, SY + 40, [(0, GOLD_HL), (0.45, GOLD), (1, BRONZE)]),
        lin("medRim", 0, SY - 262, 0, SY + 262, [(0, GOLD_HL), (0.35, GOLD), (0.75, BRASS), (1, BRONZE)]),
        lin("medRing", 0, SY - 232, 0, SY + 232, [(0, BRONZE), (0.5, "#9a7530"), (1, GOLD)]),
        rad("medFace", 920, SY - 60, 220, [(0, TEAL_L), (0.6, TEAL), (1, TEAL_D)]),
        rad("keyGlow", 960, SY, 40, [(0, "#f4fffd"), (0.5, "#9ff0e6"), (1, TEAL_L)]),
    ]
    b = rrect(0, 0, W, H, 0, 'fill="url(#wood)"')
    b += wood_grain(0, W, 0, H, 11 if top else 12, n=60)
    # the band studs use a gradient per stud: place the studs' gradient in user space of each circle
    if top:
        for x0 in (60, 1540):
            b += raised_panel(x0, 150, 320, 560)
        b += raised_panel(470, 150, 400, 560)
        b += raised_panel(1050, 150, 400, 560)
        for cx in (670, 1250):
            for i in range(9):
                a = math.radians(-180 + i * 22.5)
                b += path("M %s %s L %s %s" % (f(cx + 40 * math.cos(a)), f(560 + 40 * math.sin(a)), f(cx + 150 * math.cos(a)), f(560 + 150 * math.sin(a))),
                          'stroke="%s" stroke-width="4" stroke-opacity="0.45" stroke-linecap="round"' % GOLD)
            b += path("M %s 560 A 40 40 0 0 1 %s 560" % (f(cx - 40), f(cx + 40)), 'fill="none" stroke="%s" stroke-width="4" stroke-opacity="0.55"' % GOLD)
        b += rrect(0, 0, W, H, 0, 'fill="url(#shade)"')
        b += band(50)
        b += seam_lip(H - 34, 34)
    else:
        for x0 in (60, 1540):
            b += raised_panel(x0, 130, 320, 860)
        b += raised_panel(470, 310, 400, 680)
        b += raised_panel(1050, 310, 400, 680)
        fx = [(496, 1270 - 424, 844, 964), (1076, 0, 1424, 0)]
        for (x0, x1) in ((496, 844), (1076, 1424)):
            cx = (x0 + x1) / 2
            for k in range(-8, 9):
                for sgn in (1, -1):
                    seg = clip(cx + k * 60 - sgn * 200, 336, cx + k * 60 + sgn * 200, 964, x0, 336, x1, 964)
                    if seg:
                        b += path("M %s %s L %s %s" % tuple(f(v) for v in seg), 'stroke="%s" stroke-width="2.5" stroke-opacity="0.28"' % GOLD)
        b += rrect(0, 0, W, H, 0, 'fill="url(#shade)"')
        b += band(H - 104)
        b += seam_lip(0, 34)
    b += medallion(960, SY)
    return svg(name, W, H, defs, b, pivot=(0.5, 0) if top else (0.5, 1),
               comment=("Upper" if top else "Lower") + " gate half: teal lacquered vault door with brass bands and half of the lock medallion on the seam. "
                       "1920 wide so wide screens stay covered; a portrait screen shows the middle 1080 columns")

def wing(name):
    # The plain lacquer that carries a gate half past its square on very wide or narrow windows:
    # the halves' wood, grain and shade, without panels, stretched to whatever it covers.
    W, H = 960, 960
    defs = [lin("wood", 0, 0, 0, H, [(0, "#143a42"), (0.5, "#102f37"), (1, "#0b2228")]),
            rad("shade", 480, 480, 900, [(0, SHADOW, 0.0), (0.6, SHADOW, 0.15), (1, SHADOW, 0.45)])]
    b = rrect(0, 0, W, H, 0, 'fill="url(#wood)"')
    b += wood_grain(0, W, 0, H, 13, n=30)
    b += rrect(0, 0, W, H, 0, 'fill="url(#shade)"')
    return svg(name, W, H, defs, b, comment="Gate wing: plain lacquer beside and beyond the gate halves on very wide or narrow windows")

if __name__ == "__main__":
    wing("gate_wing.svg")
    gate("gate_top.svg", True)
    gate("gate_bottom.svg", False)
