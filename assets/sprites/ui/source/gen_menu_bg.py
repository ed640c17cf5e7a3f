from kit import *
import random

VPX, VPY = 960.0, 760.0
HALF_W, CEIL, FLOOR = 640.0, -760.0, 1160.0
ZFAR = 4.6

def P(x, y, z):
    s = 1.0 / z
    return (VPX + x * s, VPY + y * s)

def quad(pts, extra):
    return poly(pts, extra)

def wall_quad(side, y0, y1, z0, z1, extra):
    x = side * HALF_W
    return quad([P(x, y0, z0), P(x, y0, z1), P(x, y1, z1), P(x, y1, z0)], extra)

def menu_background(name="menu_background.svg", far_glow=True):
    W = H = 1920
    random.seed(7)
    defs = [
        lin("ceil", 0, 0, 0, 600, [(0, "#050c0f"), (1, "#0c2026")]),
        lin("floor", 0, 1000, 0, 1920, [(0, "#10262b"), (1, "#06100f")]),
        lin("wallL", 300, 0, 860, 0, [(0, "#07141a"), (1, "#163a42")]),
        lin("wallR", 1620, 0, 1060, 0, [(0, "#07141a"), (1, "#163a42")]),
        rad("farglow", VPX, 830, 420, [(0, "#bff7ee", 0.95), (0.25, "#5fd1c6", 0.55), (0.6, "#2f7a80", 0.18), (1, "#2f7a80", 0)]),
        lin("fardoor", 0, 600, 0, 1015, [(0, "#1d4f58"), (1, "#0c2429")]),
        lin("beam", 0, 0, 0, 1, [(0, "#3a2a16"), (1, "#1a120a")]),
        rad("candle", 0, 0, 1, [(0, "#ffe9a8", 0.85), (0.35, "#ffb84a", 0.35), (1, "#ff9a2a", 0)]),
        rad("vig", VPX, 900, 1250, [(0, SHADOW, 0), (0.5, SHADOW, 0), (0.8, SHADOW, 0.55), (1, SHADOW, 0.9)]),
        lin("ray", 0, 1015, 0, 1920, [(0, "#8fe6dc", 0.35), (1, "#8fe6dc", 0)]),
        rad("rayfade", VPX, 820, 900, [(0, "#bff7ee", 0.5), (0.4, "#bff7ee", 0.15), (1, "#bff7ee", 0)]),
        lin("fog", 0, 1300, 0, 1920, [(0, "#2f7a80", 0), (0.5, "#2f7a80", 0.18), (1, "#2f7a80", 0.05)]),
    ]
    b = rrect(0, 0, W, H, 0, 'fill="%s"' % NIGHT)
    # ceiling, floor, walls (near edge far beyond the picture)
    zn = 0.55
    b += quad([P(-HALF_W, CEIL, zn), P(HALF_W, CEIL, zn), P(HALF_W, CEIL, ZFAR), P(-HALF_W, CEIL, ZFAR)], 'fill="url(#ceil)"')
    b += quad([P(-HALF_W, FLOOR, zn), P(HALF_W, FLOOR, zn), P(HALF_W, FLOOR, ZFAR), P(-HALF_W, FLOOR, ZFAR)], 'fill="url(#floor)"')
    b += wall_quad(-1, CEIL, FLOOR, zn, ZFAR, 'fill="url(#wallL)"')
    b += wall_quad(1, CEIL, FLOOR, zn, ZFAR, 'fill="url(#wallR)"')
    # floor tiles: a chequer of two dark tones
    z = 0.6
    row = 0
    while z < ZFAR - 0.01:
        z1 = min(ZFAR, z + 0.16 * z / 1.1 if False else z + 0.17)
        for i in range(8):
            x0 = -HALF_W + i * 160; x1 = x0 + 160
            if (i + row) % 2 == 0:
                shade = 0.16 + 0.5 * (1 - (z - 0.6) / (ZFAR - 0.6))
                b += quad([P(x0, FLOOR, z), P(x1, FLOOR, z), P(x1, FLOOR, z1), P(x0, FLOOR, z1)],
                          'fill="#1f4a50" opacity="%s"' % f(round(shade * 0.6, 2)))
        z = z1; row += 1
    # grout lines along the corridor
    for i in range(9):
        x = -HALF_W + i * 160
        a = P(x, FLOOR, 0.6); c = P(x, FLOOR, ZFAR)
        b += path("M %s %s L %s %s" % (f(a[0]), f(a[1]), f(c[0]), f(c[1])), 'stroke="%s" stroke-width="2" stroke-opacity="0.5"' % SHADOW)
    # wainscot rail and skirting on both walls
    for side in (-1, 1):
        b += wall_quad(side, 430, 470, zn, ZFAR, 'fill="#0a1c21"')
        b += wall_quad(side, 430, 442, zn, ZFAR, 'fill="%s" opacity="0.55"' % BRASS)
        b += wall_quad(side, 1100, FLOOR, zn, ZFAR, 'fill="#06110f"')
        b += wall_quad(side, 1100, 1110, zn, ZFAR, 'fill="%s" opacity="0.45"' % BRONZE)
        b += wall_quad(side, CEIL, CEIL + 70, zn, ZFAR, 'fill="#08161a"')
        b += wall_quad(side, CEIL + 60, CEIL + 70, zn, ZFAR, 'fill="%s" opacity="0.4"' % BRONZE)
    # far wall with the glowing door
    fl, ft = P(-HALF_W, CEIL, ZFAR), P(HALF_W, FLOOR, ZFAR)
    b += rrect(fl[0], fl[1], ft[0] - fl[0], ft[1] - fl[1], 0, 'fill="#0b1d22"')
    b += circle(VPX, 830, 420, 'fill="url(#farglow)"')
    # light spilling on the floor
    dl, dr = P(-110, FLOOR, ZFAR), P(110, FLOOR, ZFAR)
    b += poly([dl, dr, (VPX + 520, 1920), (VPX - 520, 1920)], 'fill="url(#ray)"')
    # soft rays fanning out of the far door
    for ang, wdt, op in ((-62, 7, 0.07), (-35, 9, 0.09), (-12, 6, 0.08), (12, 6, 0.08), (35, 9, 0.09), (62, 7, 0.07)):
        a = math.radians(ang - 90); a0 = math.radians(ang - 90 - wdt / 2); a1 = math.radians(ang - 90 + wdt / 2)
        o = (VPX, 820); L = 900
        b += poly([o, (o[0] + L * math.cos(a0), o[1] + L * math.sin(a0)), (o[0] + L * math.cos(a1), o[1] + L * math.sin(a1))],
                  'fill="url(#rayfade)" opacity="%s"' % f(op * 3))
    # far door: arched, brass frame, light at the seam
    dx0, dx1 = VPX - 92, VPX + 92
    dtop, dbot = 640, ft[1]
    arch = "M %s %s L %s %s A 92 92 0 0 1 %s %s L %s %s Z" % (f(dx0), f(dbot), f(dx0), f(dtop + 92), f(dx1), f(dtop + 92), f(dx1), f(dbot))
    archf = "M %s %s L %s %s A 110 110 0 0 1 %s %s L %s %s Z" % (f(dx0 - 18), f(dbot), f(dx0 - 18), f(dtop + 92), f(dx1 + 18), f(dtop + 92), f(dx1 + 18), f(dbot))
    b += path(archf, 'fill="%s"' % BRONZE)
    b += path(archf, 'fill="none" stroke="%s" stroke-width="3"' % GOLD)
    b += path(arch, 'fill="url(#fardoor)"')
    b += path("M %s %s L %s %s" % (f(VPX), f(dtop), f(VPX), f(dbot)), 'stroke="#d8fff8" stroke-width="5" stroke-opacity="0.9"')
    b += path("M %s %s L %s %s" % (f(VPX), f(dtop), f(VPX), f(dbot)), 'stroke="#8fe6dc" stroke-width="16" stroke-opacity="0.25"')
    for side in (-1, 1):
        for yy in (700, 820, 930):
            b += rrect(VPX + side * 14 + (-60 if side < 0 else 0), yy, 60, 80, 4, 'fill="none" stroke="%s" stroke-width="3" stroke-opacity="0.6"' % TEAL_L)
    b += circle(VPX, 860, 16, 'fill="%s"' % GOLD) + circle(VPX, 860, 9, 'fill="#eafffb"')
    b += path("M %s 864 L %s 890 L %s 890 Z" % (f(VPX - 4), f(VPX - 8), f(VPX + 8)), 'fill="#eafffb"')
    b += circle(VPX, 860, 60, 'fill="#bff7ee" opacity="0.18"')
    # side doors in perspective
    doors = [(-1, 1.05, 1.55, "#5c2e1f", "#2e150c"), (1, 1.25, 1.75, "#1d4f58", "#0c2429"),
             (-1, 2.2, 2.55, "#1d4f58", "#0c2429"), (1, 2.5, 2.85, "#7b1e2b", "#3e0d15"),
             (-1, 3.35, 3.6, "#7b1e2b", "#3e0d15"), (1, 3.55, 3.8, "#5c2e1f", "#2e150c")]
    for k, (side, z0, z1, col, dark) in enumerate(doors):
        x = side * HALF_W
        top, bot = 120, FLOOR
        # frame
        fr = [P(x, top - 60, z0 - 0.06), P(x, top - 60, z1 + 0.06), P(x, bot, z1 + 0.06), P(x, bot, z0 - 0.06)]
        b += quad(fr, 'fill="#3a2a16"')
        b += quad(fr, 'fill="none" stroke="%s" stroke-width="%s" stroke-opacity="0.7"' % (BRASS, f(4 / z0)))
        leaf = [P(x, top, z0), P(x, top, z1), P(x, bot, z1), P(x, bot, z0)]
        gid = "door%d" % k
        defs.append(lin(gid, leaf[0][0], 0, leaf[1][0], 0, [(0, col), (1, dark)]))
        b += quad(leaf, 'fill="url(#%s)"' % gid)
        # two raised panels
        for (py0, py1) in ((top + 90, top + 470), (top + 560, bot - 90)):
            zz0 = z0 + (z1 - z0) * 0.16; zz1 = z0 + (z1 - z0) * 0.84
            pn = [P(x, py0, zz0), P(x, py0, zz1), P(x, py1, zz1), P(x, py1, zz0)]
            b += quad(pn, 'fill="none" stroke="%s" stroke-width="%s" stroke-opacity="0.35"' % (GOLD, f(3 / z0)))
            b += quad(pn, 'fill="%s" opacity="0.18"' % SHADOW)
        # knob and a faint keyhole glow
        kz = z0 + (z1 - z0) * (0.82 if side < 0 else 0.18)
        kn = P(x, 640, kz)
        b += circle(kn[0], kn[1], 14 / kz, 'fill="%s"' % GOLD) + circle(kn[0] - 3 / kz, kn[1] - 3 / kz, 5 / kz, 'fill="%s"' % GOLD_HL)
        kh = P(x, 720, kz)
        b += circle(kh[0], kh[1], 26 / kz, 'fill="#ffcf6b" opacity="0.18"') + rrect(kh[0] - 3 / kz, kh[1] - 8 / kz, 6 / kz, 16 / kz, 2 / kz, 'fill="#ffdf8a" opacity="0.8"')
    # one door stands ajar: light leaks along its edge
    ajar = [P(HALF_W, 120, 2.5), P(HALF_W, FLOOR, 2.5)]
    b += path("M %s %s L %s %s" % (f(ajar[0][0]), f(ajar[0][1]), f(ajar[1][0]), f(ajar[1][1])), 'stroke="#ffcf6b" stroke-width="7" stroke-opacity="0.8"')
    b += path("M %s %s L %s %s" % (f(ajar[0][0]), f(ajar[0][1]), f(ajar[1][0]), f(ajar[1][1])), 'stroke="#ffcf6b" stroke-width="22" stroke-opacity="0.15"')
    # ribs: beams and pillars at several depths
    for zr in (0.9, 1.9, 3.0, 4.05):
        dz = 0.07
        for side in (-1, 1):
            b += wall_quad(side, CEIL, FLOOR, zr, zr + dz, 'fill="#2a1d10"')
            x = side * HALF_W
            a, c = P(x, CEIL, zr), P(x, FLOOR, zr)
            b += path("M %s %s L %s %s" % (f(a[0]), f(a[1]), f(c[0]), f(c[1])), 'stroke="%s" stroke-width="%s" stroke-opacity="0.6"' % (BRASS, f(5 / zr)))
        # arched beam across the ceiling
        l0, r0 = P(-HALF_W, CEIL + 160, zr), P(HALF_W, CEIL + 160, zr)
        top0 = P(0, CEIL - 40, zr)
        thick = 70 / zr
        b += path("M %s %s Q %s %s %s %s L %s %s Q %s %s %s %s Z" % (
            f(l0[0]), f(l0[1]), f(VPX), f(top0[1] - 20 / zr), f(r0[0]), f(r0[1]),
            f(r0[0]), f(r0[1] - thick * 2), f(VPX), f(top0[1] - thick * 3), f(l0[0]), f(l0[1] - thick * 2)), 'fill="#1f150b"')
        b += path("M %s %s Q %s %s %s %s" % (f(l0[0]), f(l0[1]), f(VPX), f(top0[1] - 20 / zr), f(r0[0]), f(r0[1])),
                  'fill="none" stroke="%s" stroke-width="%s" stroke-opacity="0.65"' % (BRASS, f(5 / zr)))
    # wall sconces with candles
    for side, zc in ((-1, 1.75), (1, 2.1), (-1, 2.95), (1, 3.25), (-1, 0.8), (1, 0.85)):
        cx, cy = P(side * (HALF_W - 10), 300, zc)
        s = 1 / zc
        b += circle(cx, cy - 40 * s, 230 * s, 'fill="url(#candleG%d)"' % int(zc * 100))
        defs.append(rad("candleG%d" % int(zc * 100), cx, cy - 40 * s, 230 * s, [(0, "#ffd98a", 0.55), (0.3, "#ffad42", 0.2), (1, "#ff9a2a", 0)]))
        b += path("M %s %s L %s %s L %s %s Z" % (f(cx - 30 * s), f(cy), f(cx + 30 * s), f(cy), f(cx), f(cy + 50 * s)), 'fill="%s"' % BRONZE)
        b += rrect(cx - 36 * s, cy - 8 * s, 72 * s, 12 * s, 4 * s, 'fill="%s"' % GOLD)
        b += rrect(cx - 10 * s, cy - 70 * s, 20 * s, 62 * s, 4 * s, 'fill="%s"' % CREAM)
        b += ellipse(cx, cy - 92 * s, 10 * s, 22 * s, 'fill="#ffcf6b"') + ellipse(cx, cy - 88 * s, 5 * s, 12 * s, 'fill="#fff6d8"')
    # a hanging lantern in the middle of the corridor
    for zl in (1.45,):
        s = 1 / zl
        top = P(0, CEIL - 20, zl); lx, ly = P(0, -330, zl)
        b += path("M %s %s L %s %s" % (f(top[0]), f(top[1]), f(lx), f(ly - 90 * s)), 'stroke="%s" stroke-width="%s"' % (BRONZE_D, f(6 * s)))
        gid = "lanternG%d" % int(zl * 100)
        defs.append(rad(gid, lx, ly, 300 * s, [(0, "#ffe3a0", 0.5), (0.3, "#ffb84a", 0.16), (1, "#ff9a2a", 0)]))
        b += circle(lx, ly, 300 * s, 'fill="url(#%s)"' % gid)
        b += path("M %s %s L %s %s L %s %s Z" % (f(lx - 50 * s), f(ly - 60 * s), f(lx + 50 * s), f(ly - 60 * s), f(lx), f(ly - 100 * s)), 'fill="%s"' % BRONZE)
        b += rrect(lx - 42 * s, ly - 60 * s, 84 * s, 120 * s, 10 * s, 'fill="#ffcf6b" stroke="%s" stroke-width="%s"' % (BRONZE_D, f(8 * s)))
        b += rrect(lx - 22 * s, ly - 40 * s, 44 * s, 80 * s, 6 * s, 'fill="#fff3c8"')
        b += path("M %s %s L %s %s M %s %s L %s %s" % (f(lx - 14 * s), f(ly - 60 * s), f(lx - 14 * s), f(ly + 60 * s), f(lx + 14 * s), f(ly - 60 * s), f(lx + 14 * s), f(ly + 60 * s)),
                  'stroke="%s" stroke-width="%s"' % (BRONZE_D, f(5 * s)))
        b += path("M %s %s L %s %s L %s %s Z" % (f(lx - 50 * s), f(ly + 60 * s), f(lx + 50 * s), f(ly + 60 * s), f(lx), f(ly + 85 * s)), 'fill="%s"' % BRONZE)
    # fog over the floor and drifting motes
    b += rrect(0, 1300, W, 620, 0, 'fill="url(#fog)"')
    for i in range(70):
        x = random.uniform(200, 1720); y = random.uniform(200, 1800); r = random.uniform(1.5, 4.5)
        b += circle(x, y, r, 'fill="#cfeee8" opacity="%s"' % f(round(random.uniform(0.08, 0.3), 2)))
    b += rrect(0, 0, W, H, 0, 'fill="url(#vig)"')
    return svg(name, W, H, defs, b,
               comment="Menu background: a candle-lit corridor of doors ending in a glowing door. 1920x1920; the portrait frame is the middle 1080 columns.")

if __name__ == "__main__":
    menu_background()
