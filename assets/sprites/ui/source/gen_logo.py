from kit import *

def letters():
    # skeleton strokes per letter, cap height 150, with advance widths
    L = []
    L.append(("R", 112, ["M 16 150 L 16 0", "M 16 1 L 58 1 C 104 1 104 76 58 76 L 16 76", "M 56 76 L 102 150"]))
    L.append(("O", 118, ["ring"]))
    L.append(("O", 118, ["ring"]))
    L.append(("M", 132, ["M 15 150 L 15 0 L 66 96 L 117 0 L 117 150"]))
    L.append(("L", 98, ["M 16 0 L 16 149 L 92 149"]))
    L.append(("O", 118, ["keyring"]))
    L.append(("C", 112, ["C"]))
    L.append(("K", 112, ["M 16 0 L 16 150", "M 100 0 L 22 86", "M 46 60 L 104 150"]))
    return L

def ring_d(cx, cy, rx, ry):
    return "M %s %s A %s %s 0 1 1 %s %s A %s %s 0 1 1 %s %s" % (f(cx - rx), f(cy), f(rx), f(ry), f(cx + rx), f(cy), f(rx), f(ry), f(cx - rx), f(cy))

def c_d(cx, cy, rx, ry):
    a0, a1 = math.radians(-42), math.radians(42)
    p0 = (cx + rx * math.cos(a0), cy + ry * math.sin(a0)); p1 = (cx + rx * math.cos(a1), cy + ry * math.sin(a1))
    return "M %s %s A %s %s 0 1 0 %s %s" % (f(p0[0]), f(p0[1]), f(rx), f(ry), f(p1[0]), f(p1[1]))

def logo():
    W, H = 1000, 380
    defs = [lin("gold", 0, -15, 0, 165, [(0, GOLD_HL), (0.3, GOLD_L), (0.52, GOLD), (0.53, "#c0963f"), (1, "#7a5520")]),
            lin("shine", 0, -15, 0, 165, [(0, "#ffffff"), (0.5, GOLD_HL), (1, GOLD)]),
            lin("ext", 0, 0, 0, 170, [(0, BRONZE), (1, UMBER)]),
            rad("back", 500, 185, 520, [(0, SHADOW, 0.75), (0.6, SHADOW, 0.45), (1, SHADOW, 0)]),
            rad("kh", 0, 0, 60, [(0, "#eafffb"), (0.5, "#8fe6dc"), (1, "#2f7a80")]),
            lin("bar", 0, 262, 0, 322, [(0, GOLD_HL), (0.5, GOLD), (1, BRONZE)])]
    x = 0
    strokes = []
    keyhole_at = None
    for ch, adv, parts in letters():
        for p in parts:
            if p == "ring": strokes.append((x, ring_d(59, 75, 42, 60)))
            elif p == "keyring":
                strokes.append((x, ring_d(59, 75, 42, 60))); keyhole_at = x + 59
            elif p == "C": strokes.append((x, c_d(60, 75, 44, 60)))
            else: strokes.append((x, p))
        x += adv + 16
    total = x - 16
    sc = 900.0 / total
    ox = (W - total * sc) / 2
    def layer(style, dx=0, dy=0):
        out = ""
        for lx, d in strokes:
            out += path(d, 'transform="translate(%s %s)" %s' % (f(lx + dx), f(dy), style))
        return out
    word = ""
    word += layer('fill="none" stroke="url(#ext)" stroke-width="40" stroke-linejoin="round"', 0, 10)
    word += layer('fill="none" stroke="%s" stroke-width="40" stroke-linejoin="round"' % UMBER)
    word += layer('fill="none" stroke="url(#gold)" stroke-width="30" stroke-linejoin="round"')
    word += layer('fill="none" stroke="url(#shine)" stroke-width="10" stroke-opacity="0.4" stroke-linejoin="round"', 0, 0)
    # keyhole inside the last O
    kx = keyhole_at
    word += circle(kx, 62, 17, 'fill="%s"' % UMBER) + path("M %s 66 L %s 112 L %s 112 L %s 66 Z" % (f(kx - 8), f(kx - 15), f(kx + 15), f(kx + 8)), 'fill="%s"' % UMBER)
    word += circle(kx, 62, 12, 'fill="url(#khg)"') + path("M %s 68 L %s 106 L %s 106 L %s 68 Z" % (f(kx - 5), f(kx - 10), f(kx + 10), f(kx + 5)), 'fill="url(#khg)"')
    defs.append(rad("khg", kx, 70, 40, [(0, "#eafffb"), (0.6, "#8fe6dc"), (1, TEAL_L)]))
    body = "".join(ellipse(500, 185, 490 - i * 26, 178 - i * 11, 'fill="%s" opacity="0.07"' % SHADOW) for i in range(12))
    body += g(word, 'transform="translate(%s 70) scale(%s)"' % (f(ox), f(sc)))
    # ornamental bar with a diamond under the word
    by = 292
    body += path("M 120 %d L 430 %d M 570 %d L 880 %d" % (by, by, by, by), 'stroke="%s" stroke-width="9" stroke-linecap="round"' % UMBER)
    body += path("M 120 %d L 430 %d M 570 %d L 880 %d" % (by, by, by, by), 'stroke="url(#bar)" stroke-width="5" stroke-linecap="round"')
    for sx in (1, -1):
        cx = 500 + sx * 395
        body += circle(cx, by, 9, 'fill="url(#bar)" stroke="%s" stroke-width="2.5"' % UMBER)
    body += poly([(500, by - 28), (532, by), (500, by + 28), (468, by)], 'fill="url(#bar)" stroke="%s" stroke-width="3" stroke-linejoin="round"' % UMBER)
    body += poly([(500, by - 15), (516, by), (500, by + 15), (484, by)], 'fill="%s"' % TEAL_L)
    body += circle(496, by - 4, 3, 'fill="#ffffff" opacity="0.7"')
    for sx in (1, -1):
        body += path("M %s %d C %s %d %s %d %s %d" % (f(500 + sx * 40), by, f(500 + sx * 60), by - 18, f(500 + sx * 80), by - 18, f(500 + sx * 92), by - 4),
                     'fill="none" stroke="url(#bar)" stroke-width="4" stroke-linecap="round"')
    svg("logo.svg", W, H, defs, body, comment="Game title drawn as brass letters (no text element); the last O holds a lit keyhole")

if __name__ == "__main__":
    logo()
