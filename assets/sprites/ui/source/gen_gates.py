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
        out += circle(x, y, 9, 'fill="url(#stud)" stroke="%s" stroke-width="2"' % UMBER)
        out += circle(x - 3, y - 3, 3, 'fill="#ffffff" opacity="0.6"')
        x += step
    return out

def band(y, h=54):
    out = rrect(0, y + 6, W, h, 0, 'fill="%s" opacity="0.45"' % SHADOW)
    out += rrect(0, y, W, h, 0, 'fill="url(#band%d)"' % y)
    out += path("M 0 %s L %s %s M 0 %s L %s %s" % (f(y), f(W), f(y), f(y + h), f(W), f(y + h)), 'stroke="%s" stroke-width="3" stroke-opacity="0.9"' % UMBER)
    out += path("M 0 %s L %s %s" % (f(y + 6), f(W), f(y + 6)), 'stroke="#ffffff" stroke-width="2" stroke-opacity="0.35"')
    out += studs_row(40, W - 40, y + h / 2, 80)
    return out

def medallion():
    cx, cy = SEAM, MCY
    out = circle(cx, cy + 10, 262, 'fill="%s" opacity="0.5"' % SHADOW)
    # toothed outer ring
    teeth = []
    n = 36
    for i in range(n * 2):
        a = math.radians(i * 180.0 / n)
        r = 262 if i % 2 == 0 else 246
        teeth.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    out += poly(teeth, 'fill="url(#medRim)" stroke="%s" stroke-width="3" stroke-linejoin="round"' % UMBER)
    out += circle(cx, cy, 232, 'fill="url(#medRing)" stroke="%s" stroke-width="3"' % UMBER)
    out += circle(cx, cy, 222, 'fill="none" stroke="%s" stroke-width="2" stroke-opacity="0.6"' % GOLD_HL)
    # dial marks
    for i in range(24):
        a = math.radians(i * 15)
        r0, r1 = (186, 214) if i % 2 == 0 else (196, 210)
        out += path("M %s %s L %s %s" % (f(cx + r0 * math.cos(a)), f(cy + r0 * math.sin(a)), f(cx + r1 * math.cos(a)), f(cy + r1 * math.sin(a))),
                    'stroke="%s" stroke-width="%s" stroke-linecap="round"' % (BRONZE_D, "6" if i % 2 == 0 else "3"))
    out += circle(cx, cy, 176, 'fill="url(#medFace)" stroke="%s" stroke-width="4"' % UMBER)
    out += circle(cx, cy, 166, 'fill="none" stroke="%s" stroke-width="2" stroke-opacity="0.55"' % GOLD)
    # star rosette
    out += poly(star_pts(cx, cy, 150, 70, n=8, rot=-90), 'fill="none" stroke="%s" stroke-width="3" stroke-opacity="0.6" stroke-linejoin="round"' % GOLD)
    out += poly(star_pts(cx, cy, 150, 70, n=8, rot=-67.5), 'fill="none" stroke="%s" stroke-width="2" stroke-opacity="0.35" stroke-linejoin="round"' % GOLD)
    # keyhole escutcheon
    out += circle(cx, cy, 86, 'fill="url(#medRim)" stroke="%s" stroke-width="3"' % UMBER)
    out += circle(cx, cy, 74, 'fill="url(#medRing)"')
    out += circle(cx, cy - 12, 24, 'fill="%s"' % NIGHT) + path("M %s %s L %s %s L %s %s L %s %s Z" % (
        f(cx - 11), f(cy - 4), f(cx - 22), f(cy + 50), f(cx + 22), f(cy + 50), f(cx + 11), f(cy - 4)), 'fill="%s"' % NIGHT)
    out += circle(cx, cy - 12, 16, 'fill="url(#keyGlow)"') + path("M %s %s L %s %s L %s %s L %s %s Z" % (
        f(cx - 6), f(cy - 4), f(cx - 14), f(cy + 42), f(cx + 14), f(cy + 42), f(cx + 6), f(cy - 4)), 'fill="url(#keyGlow)"')
    return out

def gate(name, mirror):
    defs = [
        lin("wood", 0, 0, 0, H, [(0, "#17424b"), (0.5, "#113139"), (1, "#0a2026")]),
        lin("shade", 0, 0, W, 0, [(0, SHADOW, 0.45), (0.45, SHADOW, 0.0), (1, SHADOW, 0.0)]),
        lin("bevelL", 0, 0, 200, 200, [(0, "#2f6f76"), (1, "#1b4a52")]),
        lin("bevelD", 0, 0, 0, H, [(0, "#07171b"), (1, "#040d10")]),
        lin("field", 0, 0, 0, H, [(0, "#17414a"), (1, "#0d272e")]),
        lin("stud", -10, -10, 10, 10, [(0, GOLD_HL), (0.5, GOLD), (1, BRONZE)]),
        lin("medRim", 0, MCY - 262, 0, MCY + 262, [(0, GOLD_HL), (0.35, GOLD), (0.75, BRASS), (1, BRONZE)]),
        lin("medRing", 0, MCY - 232, 0, MCY + 232, [(0, BRONZE), (0.5, "#9a7530"), (1, GOLD)]),
        rad("medFace", SEAM - 40, MCY - 60, 220, [(0, TEAL_L), (0.6, TEAL), (1, TEAL_D)]),
        rad("keyGlow", SEAM, MCY + 5, 50, [(0, "#f4fffd"), (0.5, "#9ff0e6"), (1, TEAL_L)]),
        lin("astragal", SEAM - 34, 0, SEAM, 0, [(0, BRONZE), (0.35, GOLD_L), (0.7, GOLD), (1, BRONZE_D)]),
    ]
    for y in (96, 1770):
        defs.append(lin("band%d" % y, 0, y, 0, y + 54, [(0, GOLD_L), (0.45, GOLD), (1, BRONZE)]))
    b = rrect(0, 0, W, H, 0, 'fill="url(#wood)"')
    b += wood_grain(0, W, 0, H, 11 if not mirror else 12)
    # outer panels (seen only on wide screens) and the inner, main panels
    b += raised_panel(60, 210, 300, 1480)
    b += raised_panel(440, 210, 440, 470)
    b += raised_panel(440, 1230, 440, 460)
    # carved sunburst in the upper panel
    cx, cy = 660, 445
    for i in range(9):
        a = math.radians(-180 + i * 22.5)
        b += path("M %s %s L %s %s" % (f(cx + 40 * math.cos(a)), f(cy + 120 + 40 * math.sin(a)), f(cx + 170 * math.cos(a)), f(cy + 120 + 170 * math.sin(a))),
                  'stroke="%s" stroke-width="4" stroke-opacity="0.45" stroke-linecap="round"' % GOLD)
    b += path("M %s %s A 40 40 0 0 1 %s %s" % (f(cx - 40), f(cy + 120), f(cx + 40), f(cy + 120)), 'fill="none" stroke="%s" stroke-width="4" stroke-opacity="0.55"' % GOLD)
    # lower panel: a diamond lattice inside the field
    fx0, fy0, fx1, fy1 = 480, 1270, 840, 1650
    for k in range(-8, 9):
        for sgn in (1, -1):
            x0, y0 = 660 + k * 60 - sgn * 190, fy0
            x1, y1 = 660 + k * 60 + sgn * 190, fy1
            seg = clip(x0, y0, x1, y1, fx0, fy0, fx1, fy1)
            if seg:
                b += path("M %s %s L %s %s" % tuple(f(v) for v in seg), 'stroke="%s" stroke-width="2.5" stroke-opacity="0.3"' % GOLD)
    for (sx, sy) in ((660, 1460),):
        b += poly([(sx, sy - 60), (sx + 40, sy), (sx, sy + 60), (sx - 40, sy)], 'fill="none" stroke="%s" stroke-width="4" stroke-opacity="0.5"' % GOLD)
    b += rrect(440, 1230, 440, 460, 10, 'fill="none"')
    # light falls from the left: darken the outer side a little
    b += rrect(0, 0, W, H, 0, 'fill="url(#shade)"')
    # studded brass bands across the leaf
    b += band(96) + band(1770)
    # seam: astragal strip on this half's inner edge
    b += rrect(SEAM - 34, 0, 34, H, 0, 'fill="url(#astragal)"')
    b += path("M %s 0 L %s %s" % (f(SEAM - 34), f(SEAM - 34), f(H)), 'stroke="%s" stroke-width="3" stroke-opacity="0.9"' % UMBER)
    for y in range(60, H, 120):
        b += circle(SEAM - 17, y, 6, 'fill="%s" stroke="%s" stroke-width="1.5"' % (GOLD_L, UMBER))
    b += medallion()
    if mirror:
        b = g(b, 'transform="translate(%d 0) scale(-1 1)"' % W)
    return svg(name, W, H, defs, b, pivot=(0 if mirror else 1, 0.5),
               comment="Gate half: teal lacquered door leaf with brass bands and half of the lock medallion. "
                       "960x1920 with the pivot on the inner edge: the inner 540 columns cover half a portrait screen, "
                       "the rest covers wide screens")

if __name__ == "__main__":
    gate("gate_left.svg", False)
    gate("gate_right.svg", True)
