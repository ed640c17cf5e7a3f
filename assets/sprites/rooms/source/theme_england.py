# England: a Victorian study. Green striped wallpaper with a faint damask, a mahogany wainscot,
# oak boards with a burgundy rug, a plaster ceiling, brass fittings.
from frame_parts import *

GREEN, MAHOGANY, BURGUNDY, BRASS, SLATE, CREAM = palettes.theme("england").in_order()
DARK = "#1e0f0a"
OAK = mix(MAHOGANY, BRASS, 0.32)

WAIN_TOP = -0.15      # top of the wainscot (dado rail)
RAIL_Y = 4.05         # picture rail
CORNICE_Y = 4.72


def brass_knob(cv, c, r):
    cv.circle((c[0] + 0.02, c[1] - 0.03), r * 1.05, fill=DARK, opacity=0.35)
    cv.circle(c, r, fill=cv.rad((c[0] - r * 0.35, c[1] + r * 0.35), r * 1.3,
                                [(0, tint(BRASS, 0.55)), (0.45, BRASS), (1, shade(BRASS, 0.45))]), stroke=shade(BRASS, 0.6), width=0.012)
    cv.path([("M", (c[0] - r * 0.55, c[1] + r * 0.2)), ("Q", (c[0] - r * 0.45, c[1] + r * 0.6), (c[0] - r * 0.05, c[1] + r * 0.65))],
            stroke="#fff4cf", width=0.018, opacity=0.9)


def back(cv, pieces):
    wall = cv.lin((-BACK_X, BACK_TOP), (BACK_X, BACK_BOTTOM), [(0, tint(GREEN, 0.1)), (0.6, GREEN), (1, shade(GREEN, 0.22))])
    for piece in pieces:
        cv.poly(piece, fill=wall)
    # stripes: a narrow darker one and a fine light line in every 0.4
    x = -BACK_X
    while x < BACK_X:
        for piece in pieces:
            cv.poly(clip(rect(x + 0.2, WAIN_TOP, x + 0.34, RAIL_Y), piece), fill=shade(GREEN, 0.25), opacity=0.45)
            cv.poly(clip(rect(x + 0.37, WAIN_TOP, x + 0.385, RAIL_Y), piece), fill=tint(GREEN, 0.3), opacity=0.35)
        x += 0.4
    # a faint damask: small lilies in the wide bands, every other row shifted
    hole = (-DOOR_X - 0.45, DOOR_BOTTOM, DOOR_X + 0.45, DOOR_TOP + 0.9)
    row = 0
    y = 0.35
    while y < RAIL_Y - 0.2:
        x = -BACK_X + 0.1 + (0.4 if row % 2 else 0.0)
        while x < BACK_X - 0.1:
            box = (x - 0.07, y - 0.12, x + 0.07, y + 0.12)
            if not overlaps(box, hole) and box[0] > -BACK_X + 0.02 and box[2] < BACK_X - 0.02:
                lily(cv, (x, y), 0.1, tint(GREEN, 0.28), 0.4)
            x += 0.8
        y += 0.55
        row += 1
    # frieze above the picture rail, the cornice
    for piece in pieces:
        cv.poly(clip(rect(-BACK_X, RAIL_Y, BACK_X, CORNICE_Y), piece),
                fill=cv.lin((0, CORNICE_Y), (0, RAIL_Y), [(0, shade(GREEN, 0.35)), (1, shade(GREEN, 0.2))]))
    x = -BACK_X + 0.2
    while x < BACK_X:
        if not (-DOOR_X - 0.5 < x < DOOR_X + 0.5) or True:
            cv.poly([(x - 0.12, RAIL_Y + 0.33), (x, RAIL_Y + 0.5), (x + 0.12, RAIL_Y + 0.33), (x, RAIL_Y + 0.16)],
                    fill=tint(GREEN, 0.2), opacity=0.35)
            cv.circle((x + 0.2, RAIL_Y + 0.33), 0.03, fill=BRASS, opacity=0.35)
        x += 0.4
    cornice(cv, -BACK_X, BACK_X)
    picture_rail(cv, -BACK_X, BACK_X)
    wainscot_back(cv)


def lily(cv, c, s, colour, opacity):
    x, y = c
    cv.path([("M", (x, y + s * 1.2)), ("Q", (x + s * 0.7, y + s * 0.2), (x, y - s * 1.0)),
             ("Q", (x - s * 0.7, y + s * 0.2), (x, y + s * 1.2)), ("Z",)], fill=colour, opacity=opacity)
    cv.path([("M", (x - s * 0.9, y - s * 0.2)), ("Q", (x - s * 0.3, y - s * 0.2), (x, y - s * 1.0)),
             ("Q", (x + s * 0.3, y - s * 0.2), (x + s * 0.9, y - s * 0.2))], stroke=colour, width=0.018, opacity=opacity)


def cornice(cv, x0, x1):
    cv.rect(x0, CORNICE_Y, x1, BACK_TOP, fill=cv.lin((0, BACK_TOP), (0, CORNICE_Y), [(0, shade(CREAM, 0.25)), (0.5, CREAM), (1, shade(CREAM, 0.35))]))
    cv.rect(x0, CORNICE_Y - 0.05, x1, CORNICE_Y, fill=DARK, opacity=0.35)
    cv.line([(x0, CORNICE_Y + 0.12), (x1, CORNICE_Y + 0.12)], shade(CREAM, 0.4), 0.02, 0.7)
    x = x0 + 0.06
    while x < x1 - 0.05:
        cv.rect(x, CORNICE_Y + 0.02, x + 0.06, CORNICE_Y + 0.1, fill=shade(CREAM, 0.3), opacity=0.8)
        x += 0.12


def picture_rail(cv, x0, x1):
    cv.rect(x0, RAIL_Y - 0.05, x1, RAIL_Y - 0.12, fill=DARK, opacity=0.3)
    cv.rect(x0, RAIL_Y - 0.06, x1, RAIL_Y + 0.06, fill=cv.lin((0, RAIL_Y + 0.06), (0, RAIL_Y - 0.06), [(0, tint(MAHOGANY, 0.25)), (1, shade(MAHOGANY, 0.3))]))
    cv.line([(x0, RAIL_Y + 0.045), (x1, RAIL_Y + 0.045)], tint(MAHOGANY, 0.5), 0.012, 0.8)


def wainscot_back(cv):
    for sign in (-1, 1):
        xa, xb = (-BACK_X, -DOOR_X) if sign < 0 else (DOOR_X, BACK_X)
        cv.rect(xa, BACK_BOTTOM, xb, WAIN_TOP,
                fill=cv.lin((-BACK_X, WAIN_TOP), (BACK_X, BACK_BOTTOM), [(0, tint(MAHOGANY, 0.08)), (1, shade(MAHOGANY, 0.25))]))
        # two raised-and-fielded panels each side (the door casing covers the inner edge)
        panels = [(-3.66, -2.68), (-2.54, -1.62)] if sign < 0 else [(1.62, 2.54), (2.68, 3.66)]
        for px0, px1 in panels:
            sunk_rect(cv, px0, -1.33, px1, -0.42, MAHOGANY, tint(MAHOGANY, 0.35), DARK, DARK)
            bevel_rect(cv, px0 + 0.09, -1.24, px1 - 0.09, -0.51, tint(MAHOGANY, 0.05), tint(MAHOGANY, 0.4), shade(MAHOGANY, 0.5), DARK, lip=0.05, outline=0)
            cv.line([(px0 + 0.2, -0.6), (px0 + 0.2, -1.15)], tint(MAHOGANY, 0.45), 0.012, 0.35)
        # dado rail and skirting
        cv.rect(xa, WAIN_TOP - 0.07, xb, WAIN_TOP - 0.02, fill=DARK, opacity=0.35)
        cv.rect(xa, WAIN_TOP - 0.03, xb, WAIN_TOP + 0.1,
                fill=cv.lin((0, WAIN_TOP + 0.1), (0, WAIN_TOP - 0.03), [(0, tint(MAHOGANY, 0.3)), (1, shade(MAHOGANY, 0.35))]))
        cv.line([(xa, WAIN_TOP + 0.08), (xb, WAIN_TOP + 0.08)], tint(MAHOGANY, 0.55), 0.012, 0.8)
        cv.rect(xa, WAIN_TOP + 0.1, xb, WAIN_TOP + 0.16, fill=DARK, opacity=0.22)
        cv.rect(xa, BACK_BOTTOM, xb, BACK_BOTTOM + 0.26,
                fill=cv.lin((0, BACK_BOTTOM + 0.26), (0, BACK_BOTTOM), [(0, shade(MAHOGANY, 0.15)), (1, shade(MAHOGANY, 0.5))]))
        cv.line([(xa, BACK_BOTTOM + 0.25), (xb, BACK_BOTTOM + 0.25)], tint(MAHOGANY, 0.4), 0.014, 0.8)


def side(cv, sign, poly):
    lit = sign > 0
    cv.poly(poly, fill=cv.lin((sign * BACK_X, BACK_TOP), (sign * EDGE_X, BACK_BOTTOM),
                              [(0, shade(GREEN, 0.05 if lit else 0.18)), (1, shade(GREEN, 0.3 if lit else 0.42))]))
    # stripes: evenly spaced in depth, so they widen towards the viewer
    steps = depth_steps(1.0, SMAX * 1.02, 14)
    for a, b in zip(steps, steps[1:]):
        m0 = a + (b - a) * 0.5; m1 = a + (b - a) * 0.85
        cv.poly(clip(side_quad(sign, WAIN_TOP, RAIL_Y, m0, m1), poly), fill=shade(GREEN, 0.3), opacity=0.4)
    # frieze, cornice, picture rail, wainscot
    cv.poly(clip(side_quad(sign, RAIL_Y, CORNICE_Y), poly), fill=shade(GREEN, 0.42))
    cv.poly(clip(side_quad(sign, CORNICE_Y, BACK_TOP), poly), fill=shade(CREAM, 0.35 if lit else 0.45))
    cv.poly(clip(side_quad(sign, RAIL_Y - 0.06, RAIL_Y + 0.06), poly), fill=shade(MAHOGANY, 0.1))
    cv.poly(clip(side_quad(sign, BACK_BOTTOM, WAIN_TOP), poly), fill=shade(MAHOGANY, 0.12 if lit else 0.25))
    steps = depth_steps(1.0, SMAX, 3)
    for a, b in zip(steps, steps[1:]):
        da = (b - a) * 0.1
        q = side_quad(sign, -1.33, -0.42, a + da, b - da)
        cv.poly(clip(q, poly), fill=shade(MAHOGANY, 0.32 if lit else 0.42))
        q = side_quad(sign, -1.24, -0.51, a + da * 2.2, b - da * 2.2)
        cv.poly(clip(q, poly), fill=shade(MAHOGANY, 0.08 if lit else 0.2))
        cv.line([persp(sign * BACK_X, -0.51, a + da * 2.2), persp(sign * BACK_X, -0.51, b - da * 2.2)], tint(MAHOGANY, 0.3), 0.015, 0.6)
    cv.poly(clip(side_quad(sign, WAIN_TOP - 0.03, WAIN_TOP + 0.1), poly), fill=tint(MAHOGANY, 0.1))
    cv.poly(clip(side_quad(sign, BACK_BOTTOM, BACK_BOTTOM + 0.26), poly), fill=shade(MAHOGANY, 0.45))
    # a brass gas sconce on each side wall
    s = 1.28
    base = persp(sign * BACK_X, 2.3, s)
    sconce(cv, base, sign, s)


def sconce(cv, p, sign, s):
    k = s
    x, y = p
    cv.circle((x - sign * 0.02, y + 0.55 * k), 0.9 * k, fill=cv.rad((x - sign * 0.02, y + 0.55 * k), 0.9 * k,
                                                                    [(0, "#ffe7a8", 0.35), (0.5, "#ffcf6b", 0.1), (1, "#ffcf6b", 0)]))
    cv.ellipse((x, y), 0.06 * k, 0.11 * k, fill=shade(BRASS, 0.3), stroke=shade(BRASS, 0.6), width=0.01)
    cv.path([("M", (x, y)), ("Q", (x - sign * 0.16 * k, y + 0.05 * k), (x - sign * 0.14 * k, y + 0.22 * k))],
            stroke=BRASS, width=0.035 * k)
    gx, gy = x - sign * 0.14 * k, y + 0.22 * k
    cv.path([("M", (gx - 0.1 * k, gy + 0.02 * k)), ("Q", (gx - 0.13 * k, gy + 0.3 * k), (gx - 0.05 * k, gy + 0.38 * k)),
             ("L", (gx + 0.05 * k, gy + 0.38 * k)), ("Q", (gx + 0.13 * k, gy + 0.3 * k), (gx + 0.1 * k, gy + 0.02 * k)), ("Z",)],
            fill=cv.rad((gx - 0.02 * k, gy + 0.2 * k), 0.16 * k, [(0, "#fff6d8"), (0.6, "#ffd98a"), (1, "#e8b25a")]),
            stroke=shade(BRASS, 0.4), width=0.012)
    cv.rect(gx - 0.11 * k, gy - 0.01 * k, gx + 0.11 * k, gy + 0.04 * k, fill=BRASS, r=0.01)
    cv.line([(gx - 0.06 * k, gy + 0.3 * k), (gx - 0.08 * k, gy + 0.1 * k)], "#ffffff", 0.012, 0.7)


def floor(cv, poly):
    cv.poly(poly, fill=cv.lin((0, BACK_BOTTOM), (0, EDGE_BOTTOM), [(0, shade(OAK, 0.2)), (0.35, OAK), (1, shade(OAK, 0.3))]))
    rng = Rng(7)
    xs = [i * 0.22 for i in range(-18, 19)]
    for i, (a, b) in enumerate(zip(xs, xs[1:])):
        tone = rng.uniform(-0.08, 0.1)
        q = floor_quad(a, b, 1.0, FLOOR_S_MAX * 1.1)
        col = tint(OAK, tone) if tone > 0 else shade(OAK, -tone)
        cv.poly(clip(q, poly), fill=col, opacity=0.55)
        # butt joints at random depths
        for _ in range(2):
            s = rng.uniform(1.1, FLOOR_S_MAX)
            cv.line(clip_line([persp(a, BACK_BOTTOM, s), persp(b, BACK_BOTTOM, s)], poly), DARK, 0.012 * s, 0.35)
    for a in xs:
        seg = clip_line([persp(a, BACK_BOTTOM, 1.0), persp(a, BACK_BOTTOM, FLOOR_S_MAX * 1.1)], poly)
        cv.line(seg, DARK, 0.018, 0.45)
    rug(cv, poly)


def rug(cv, poly):
    s0, s1 = 1.3, 2.9
    x0, x1 = -2.3, 2.3
    outer = floor_quad(x0, x1, s0, s1)
    cv.poly([(p[0], p[1] - 0.06) for p in outer], fill=DARK, opacity=0.3)
    cv.poly(outer, fill=cv.lin(persp(0, BACK_BOTTOM, s0), persp(0, BACK_BOTTOM, s1),
                               [(0, shade(BURGUNDY, 0.32)), (0.5, shade(BURGUNDY, 0.1)), (1, shade(BURGUNDY, 0.38))]))
    # border bands, followed in perspective
    def inset(k, dz):
        return floor_quad(x0 + k, x1 - k, 1.0 / (1.0 / s0 - dz), 1.0 / (1.0 / s1 + dz))
    cv.poly(inset(0.12, 0.012), fill=shade(CREAM, 0.15))
    cv.poly(inset(0.16, 0.017), fill=shade(BURGUNDY, 0.35))
    cv.poly(inset(0.36, 0.05), fill=shade(BRASS, 0.25), opacity=0.9)
    cv.poly(inset(0.4, 0.056), fill=cv.lin(persp(0, BACK_BOTTOM, s0), persp(0, BACK_BOTTOM, s1),
                                         [(0, shade(BURGUNDY, 0.38)), (0.5, shade(BURGUNDY, 0.2)), (1, shade(BURGUNDY, 0.45))]))
    # a row of small diamonds in the dark band
    steps = depth_steps(1.0 / (1.0 / s0 - 0.03), 1.0 / (1.0 / s1 + 0.03), 9)
    for xe in (x0 + 0.26, x1 - 0.26):
        for a, b in zip(steps, steps[1:]):
            m = (a + b) / 2
            c = persp(xe, BACK_BOTTOM, m)
            h = (persp(xe, BACK_BOTTOM, b)[1] - persp(xe, BACK_BOTTOM, a)[1]) * 0.35
            cv.poly([(c[0], c[1] + h), (c[0] + 0.05 * m, c[1]), (c[0], c[1] - h), (c[0] - 0.05 * m, c[1])], fill=shade(CREAM, 0.2), opacity=0.8)
    # fringes front and back
    for s, sgn in ((s0, 1), (s1, -1)):
        n = 34
        for i in range(n + 1):
            x = x0 + (x1 - x0) * i / n
            p = persp(x, BACK_BOTTOM, s)
            cv.line([p, (p[0], p[1] - sgn * -0.06 * s)], shade(CREAM, 0.1), 0.012 * s, 0.8)


def ceiling(cv, poly):
    plaster = mix(CREAM, MAHOGANY, 0.12)
    cv.poly(poly, fill=cv.lin((0, BACK_TOP), (0, EDGE_TOP), [(0, shade(plaster, 0.08)), (1, shade(plaster, 0.42))]))
    # coffers between moulded ribs, in perspective
    xs = [-7.5, -5.0, -2.5, 0.0, 2.5, 5.0, 7.5]
    ss = depth_steps(1.0, CEIL_S_MAX, 3)
    for a, b in zip(xs, xs[1:]):
        for s0, s1 in zip(ss, ss[1:]):
            inner = ceil_quad(a + 0.18, b - 0.18, 1.0 / (1.0 / s0 - 0.012), 1.0 / (1.0 / s1 + 0.012))
            cv.poly(clip(inner, poly), fill=shade(plaster, 0.12), opacity=0.8)
            near_edge = [inner[2], inner[3]]
            cv.line(clip_line(near_edge, poly), shade(plaster, 0.45), 0.02, 0.6)
            cv.line(clip_line([inner[0], inner[1]], poly), tint(plaster, 0.35), 0.015, 0.6)
    for s in ss[1:]:
        cv.line(clip_line([persp(-BACK_X * 2.5, BACK_TOP, s), persp(BACK_X * 2.5, BACK_TOP, s)], poly), shade(plaster, 0.35), 0.03, 0.6)
    for x in xs:
        cv.line(clip_line([persp(x, BACK_TOP, 1.0), persp(x, BACK_TOP, CEIL_S_MAX)], poly), shade(plaster, 0.35), 0.03, 0.6)
    for sign in (-1, 1):
        cv.poly(clip(ceil_quad(sign * BACK_X, sign * (BACK_X - 0.25), 1.0, CEIL_S_MAX), poly), fill=shade(CREAM, 0.3))


# ---- the door frame, the leaves, the corridor --------------------------------------------------
def door_frame(cv):
    # the casing's shadow on the wall (light from the top left)
    cv.poly([(-1.5 + 0.07, DOOR_BOTTOM), (1.5 + 0.09, DOOR_BOTTOM), (1.5 + 0.09, 2.05 - 0.08), (1.74 + 0.09, 2.05 - 0.08),
             (1.74 + 0.09, 2.6 - 0.08), (-1.74 + 0.09, 2.6 - 0.08)], fill=DARK, opacity=0.35)
    wood = cv.lin((-1.6, 2.6), (1.6, DOOR_BOTTOM), [(0, tint(MAHOGANY, 0.15)), (1, shade(MAHOGANY, 0.3))])
    for sign in (-1, 1):
        xa, xb = sorted((sign * DOOR_X, sign * 1.5))
        cv.rect(xa, DOOR_BOTTOM, xb, 1.75, fill=wood, stroke=DARK, width=0.02)
        # fluting
        for k in range(3):
            fx = xa + 0.1 + k * 0.1
            cv.rect(fx - 0.022, -1.2, fx + 0.022, 1.5, fill=shade(MAHOGANY, 0.45), r=0.02)
            cv.line([(fx - 0.02, -1.15), (fx - 0.02, 1.45)], tint(MAHOGANY, 0.35), 0.01, 0.6)
        # plinth block
        pa, pb = sorted((sign * DOOR_X, sign * 1.54))
        bevel_rect(cv, pa, DOOR_BOTTOM, pb, -1.25, MAHOGANY, tint(MAHOGANY, 0.35), shade(MAHOGANY, 0.55), DARK, lip=0.04)
        # corner block with a rosette
        ca, cb = sorted((sign * DOOR_X, sign * 1.54))
        bevel_rect(cv, ca, 1.7, cb, 2.12, MAHOGANY, tint(MAHOGANY, 0.35), shade(MAHOGANY, 0.55), DARK, lip=0.04)
        c = ((ca + cb) / 2, 1.91)
        cv.circle(c, 0.13, fill=shade(MAHOGANY, 0.35))
        cv.circle(c, 0.1, fill=cv.rad((c[0] - 0.04, c[1] + 0.04), 0.14, [(0, tint(MAHOGANY, 0.35)), (1, shade(MAHOGANY, 0.2))]))
        cv.circle(c, 0.035, fill=BRASS)
    # head casing between the corner blocks, with a brass plate in the middle
    cv.rect(-DOOR_X, 1.7, DOOR_X, 2.12, fill=wood, stroke=DARK, width=0.02)
    cv.rect(-DOOR_X, 1.78, DOOR_X, 2.04, fill=shade(MAHOGANY, 0.25))
    cv.line([(-DOOR_X, 2.03), (DOOR_X, 2.03)], tint(MAHOGANY, 0.35), 0.012, 0.6)
    cv.rect(-0.36, 1.82, 0.36, 2.0, fill=cv.lin((-0.36, 2.0), (0.36, 1.82), [(0, tint(BRASS, 0.35)), (0.5, BRASS), (1, shade(BRASS, 0.4))]),
            stroke=shade(BRASS, 0.55), width=0.012, r=0.03)
    cv.line([(-0.3, 1.97), (0.25, 1.97)], "#fff4cf", 0.012, 0.8)
    for x in (-0.3, 0.3):
        cv.circle((x, 1.91), 0.018, fill=shade(BRASS, 0.5))
    # cornice on top
    cv.rect(-1.62, 2.12, 1.62, 2.32, fill=cv.lin((0, 2.32), (0, 2.12), [(0, tint(MAHOGANY, 0.1)), (1, shade(MAHOGANY, 0.35))]), stroke=DARK, width=0.018)
    cv.rect(-1.74, 2.32, 1.74, 2.46, fill=cv.lin((0, 2.46), (0, 2.32), [(0, tint(MAHOGANY, 0.3)), (1, shade(MAHOGANY, 0.2))]), stroke=DARK, width=0.018)
    cv.rect(-1.8, 2.46, 1.8, 2.56, fill=cv.lin((0, 2.56), (0, 2.46), [(0, tint(MAHOGANY, 0.2)), (1, shade(MAHOGANY, 0.4))]), stroke=DARK, width=0.018)
    cv.line([(-1.78, 2.545), (1.78, 2.545)], tint(MAHOGANY, 0.5), 0.012, 0.8)
    x = -1.58
    while x < 1.6:
        cv.rect(x, 2.26, x + 0.07, 2.32, fill=shade(MAHOGANY, 0.45))
        x += 0.14
    # a brass threshold
    cv.rect(-DOOR_X, DOOR_BOTTOM - 0.04, DOOR_X, DOOR_BOTTOM + 0.06,
            fill=cv.lin((0, DOOR_BOTTOM + 0.06), (0, DOOR_BOTTOM - 0.04), [(0, tint(BRASS, 0.3)), (1, shade(BRASS, 0.45))]), stroke=shade(BRASS, 0.6), width=0.01)
    cv.line([(-DOOR_X + 0.05, DOOR_BOTTOM + 0.045), (DOOR_X - 0.05, DOOR_BOTTOM + 0.045)], "#fff4cf", 0.01, 0.7)


def leaf(cv, sign):
    """sign -1: the left leaf (x -1.1..0), +1: the right one (0..1.1)."""
    xa, xb = (-DOOR_X, 0.0) if sign < 0 else (0.0, DOOR_X)
    cv.rect(xa, DOOR_BOTTOM, xb, DOOR_TOP, fill=cv.lin((xa, DOOR_TOP), (xb, DOOR_BOTTOM),
                                                        [(0, tint(MAHOGANY, 0.12)), (0.5, MAHOGANY), (1, shade(MAHOGANY, 0.3))]))
    for y0, y1 in ((0.12, 1.45), (-1.42, -0.28)):
        sunk_rect(cv, xa + 0.16, y0, xb - 0.16, y1, MAHOGANY, tint(MAHOGANY, 0.35), DARK, DARK, lip=0.04)
        bevel_rect(cv, xa + 0.25, y0 + 0.09, xb - 0.25, y1 - 0.09, tint(MAHOGANY, 0.06), tint(MAHOGANY, 0.4), shade(MAHOGANY, 0.5), DARK, lip=0.06, outline=0)
        cv.line([(xa + 0.36, y1 - 0.2), (xa + 0.36, y0 + 0.25)], tint(MAHOGANY, 0.5), 0.014, 0.35)
    # the meeting stile and the outer edge
    meet = xb if sign < 0 else xa
    cv.line([(meet, DOOR_BOTTOM), (meet, DOOR_TOP)], DARK, 0.03, 0.9)
    cv.rect(xa, DOOR_BOTTOM, xb, DOOR_TOP, stroke=DARK, width=0.025, opacity=0.8)
    # brass knob and keyhole next to the meeting edge
    kx = meet + sign * 0.16
    cv.rect(kx - 0.05, -0.42, kx + 0.05, 0.12, fill=cv.lin((kx - 0.05, 0.12), (kx + 0.05, -0.42), [(0, tint(BRASS, 0.3)), (1, shade(BRASS, 0.4))]),
            stroke=shade(BRASS, 0.6), width=0.01, r=0.04)
    brass_knob(cv, (kx, -0.04), 0.075)
    cv.circle((kx, -0.27), 0.022, fill=DARK)
    cv.poly([(kx - 0.012, -0.28), (kx + 0.012, -0.28), (kx + 0.02, -0.35), (kx - 0.02, -0.35)], fill=DARK)


CORRIDOR_VP = (0.0, VP[1])


def corridor(cv):
    vp = CORRIDOR_VP
    t_end = 0.72
    near, end, P = corridor_frame(cv, vp, t_end)
    warm = "#ffe3a0"
    corridor_box(cv, vp, end,
                 cv.lin((0, near[1]), (0, end[1]), [(0, shade(OAK, 0.55)), (1, tint(OAK, 0.1))]),
                 cv.lin((near[0], 0), (end[0], 0), [(0, shade(GREEN, 0.55)), (1, tint(GREEN, 0.15))]),
                 cv.lin((near[2], 0), (end[2], 0), [(0, shade(GREEN, 0.45)), (1, tint(GREEN, 0.2))]),
                 cv.lin((0, near[3]), (0, end[3]), [(0, shade(CREAM, 0.6)), (1, shade(CREAM, 0.1))]),
                 cv.rad(((end[0] + end[2]) / 2, (end[1] + end[3]) / 2), 0.4, [(0, "#fffaf0"), (0.6, warm), (1, "#f0c070")]))
    # wainscot on both walls, a burgundy runner on the floor
    wt = -0.55
    for x in (near[0], near[2]):
        q = [P(x, near[1], 0), P(x, wt, 0), P(x, wt, t_end), P(x, near[1], t_end)]
        cv.poly(q, fill=cv.lin(q[0], q[3], [(0, shade(MAHOGANY, 0.5)), (1, tint(MAHOGANY, 0.1))]))
        cv.line([P(x, wt, 0), P(x, wt, t_end)], tint(MAHOGANY, 0.4), 0.03, 0.8)
    run = [P(-0.6, near[1], 0), P(0.6, near[1], 0), P(0.6, near[1], t_end), P(-0.6, near[1], t_end)]
    cv.poly(run, fill=cv.lin((0, near[1]), (0, end[1]), [(0, shade(BURGUNDY, 0.5)), (1, tint(BURGUNDY, 0.15))]))
    for k in (0.48, -0.48):
        cv.line([P(k, near[1], 0), P(k, near[1], t_end)], shade(CREAM, 0.3), 0.025, 0.7)
    # gas lamps along the walls, a window of light at the end
    for t in (0.2, 0.45, 0.62):
        for x in (near[0], near[2]):
            p = P(x, 0.45, t)
            k = 1 - t
            cv.circle(p, 0.45 * k, fill=cv.rad(p, 0.45 * k, [(0, warm, 0.55), (1, warm, 0)]))
            cv.ellipse(p, 0.04 * k, 0.07 * k, fill="#fff4d0")
    cx, cy = (end[0] + end[2]) / 2, (end[1] + end[3]) / 2
    cv.rect(cx - 0.12, end[1] + 0.12, cx + 0.12, end[3] - 0.1, fill="#fffdf6", opacity=0.9)
    cv.line([(cx, end[1] + 0.12), (cx, end[3] - 0.1)], shade(MAHOGANY, 0.2), 0.025, 0.8)
    cv.line([(cx - 0.12, cy + 0.1), (cx + 0.12, cy + 0.1)], shade(MAHOGANY, 0.2), 0.025, 0.8)


def corridor_light(cv):
    """Light spilling from the far end towards the door."""
    c = (0.0, 0.5)
    cv.rect(cv.x0, cv.y0, cv.x1, cv.y1, fill=cv.rad(c, 1.9, [(0, "#fff2c8", 0.35), (0.5, "#ffd98a", 0.12), (1, "#ffd98a", 0)]))
    # light on the floor, in front of the far end
    cv.poly([(-0.35, 0.05), (0.35, 0.05), (0.9, cv.y0), (-0.9, cv.y0)],
            fill=cv.lin((0, 0.05), (0, cv.y0), [(0, "#ffe8b0", 0.35), (1, "#ffe8b0", 0)]))


THEME = Theme.of_painters("england", "England", DARK, globals())
