# Steampunk: an engine room of riveted iron plates, copper pipes with valves, pressure gauges, a
# plated floor, an iron door with a brass gear shared by the two leaves.
from frame_common import *

COPPER, LEATHER, IRON, BRASS, GAUGE, STEAM = palettes.theme("steampunk").in_order()
DARK = "#15171a"
PIPE_Y = (3.95, 4.2)


def rivets_row(cv, pts, r=0.03, colour=None):
    for p in pts:
        cv.circle((p[0] + 0.008, p[1] - 0.01), r, fill=DARK, opacity=0.5)
        cv.circle(p, r, fill=cv.rad((p[0] - r * 0.4, p[1] + r * 0.4), r * 1.5, [(0, tint(colour or IRON, 0.55)), (1, shade(colour or IRON, 0.3))]))


def pipe_h(cv, x0, x1, y0, y1, metal=COPPER):
    cv.rect(x0, y0 - 0.06, x1, y0, fill=DARK, opacity=0.3)
    cv.rect(x0, y0, x1, y1, fill=cv.lin((0, y1), (0, y0), [(0, tint(metal, 0.35)), (0.35, metal), (1, shade(metal, 0.5))]), stroke=shade(metal, 0.6), width=0.01)
    cv.line([(x0, y1 - (y1 - y0) * 0.25), (x1, y1 - (y1 - y0) * 0.25)], "#ffe8d0", 0.015, 0.7)


def pipe_v(cv, x0, x1, y0, y1, metal=COPPER):
    cv.rect(x1, y0, x1 + 0.06, y1, fill=DARK, opacity=0.3)
    cv.rect(x0, y0, x1, y1, fill=cv.lin((x0, 0), (x1, 0), [(0, tint(metal, 0.35)), (0.35, metal), (1, shade(metal, 0.5))]), stroke=shade(metal, 0.6), width=0.01)
    cv.line([(x0 + (x1 - x0) * 0.25, y0), (x0 + (x1 - x0) * 0.25, y1)], "#ffe8d0", 0.015, 0.7)


def collar(cv, c, w, h, metal=BRASS):
    cv.rect(c[0] - w / 2, c[1] - h / 2, c[0] + w / 2, c[1] + h / 2, fill=cv.lin((c[0] - w / 2, c[1] + h / 2), (c[0] + w / 2, c[1] - h / 2),
                                                                                [(0, tint(metal, 0.4)), (1, shade(metal, 0.45))]), stroke=shade(metal, 0.6), width=0.01, r=0.01)


def gauge(cv, c, r, dim=False):
    cv.circle((c[0] + 0.04, c[1] - 0.05), r * 1.15, fill=DARK, opacity=0.35)
    cv.circle(c, r * 1.15, fill=cv.rad((c[0] - r * 0.5, c[1] + r * 0.5), r * 1.7, [(0, tint(BRASS, 0.5)), (0.5, BRASS), (1, shade(BRASS, 0.5))]), stroke=shade(BRASS, 0.6), width=0.015)
    face = ("#bdb59c", "#8f8872") if dim else ("#fbf8ee", "#d8d2c0")
    cv.circle(c, r, fill=cv.rad((c[0] - r * 0.3, c[1] + r * 0.3), r * 1.3, [(0, face[0]), (1, face[1])]), stroke=shade(BRASS, 0.5), width=0.012)
    # the green working range and the scale
    arc = [(c[0] + r * 0.78 * math.cos(math.radians(a)), c[1] + r * 0.78 * math.sin(math.radians(a))) for a in range(200, 110, -6)]
    cv.line(arc, GAUGE, 0.045 * r / 0.3)
    for a in range(225, -60, -30):
        t = math.radians(a)
        cv.line([(c[0] + r * 0.66 * math.cos(t), c[1] + r * 0.66 * math.sin(t)), (c[0] + r * 0.88 * math.cos(t), c[1] + r * 0.88 * math.sin(t))], DARK, 0.012, 0.8)
    t = math.radians(135)
    cv.line([c, (c[0] + r * 0.75 * math.cos(t), c[1] + r * 0.75 * math.sin(t))], "#8a2a1a", 0.02)
    cv.circle(c, r * 0.1, fill=DARK)
    cv.path([("M", (c[0] - r * 0.7, c[1] + r * 0.2)), ("Q", (c[0] - r * 0.6, c[1] + r * 0.62), (c[0] - r * 0.2, c[1] + r * 0.75))], stroke="#ffffff", width=0.02, opacity=0.8)


def valve(cv, c, r):
    cv.circle((c[0] + 0.03, c[1] - 0.04), r, stroke=DARK, width=0.04, opacity=0.35)
    cv.circle(c, r, stroke=shade(IRON, 0.2), width=0.045)
    for k in range(4):
        a = math.radians(k * 45)
        cv.line([(c[0] - r * math.cos(a), c[1] - r * math.sin(a)), (c[0] + r * math.cos(a), c[1] + r * math.sin(a))], shade(IRON, 0.35), 0.025)
    cv.circle(c, r * 0.22, fill=BRASS, stroke=shade(BRASS, 0.5), width=0.01)
    cv.path([("M", (c[0] - r * 0.75, c[1] + r * 0.35)), ("Q", (c[0] - r * 0.55, c[1] + r * 0.75), (c[0] - r * 0.1, c[1] + r * 0.85))], stroke=tint(IRON, 0.5), width=0.015, opacity=0.7)


def plates_back(cv, pieces):
    for piece in pieces:
        cv.poly(piece, fill=DARK)
    rows = [(BACK_BOTTOM, -0.1), (-0.1, 1.9), (1.9, 3.85), (3.85, BACK_TOP)]
    rng = Rng(61)
    for j, (y0, y1) in enumerate(rows):
        x = -BACK_X
        w = 1.52
        while x < BACK_X - 1e-6:
            x1 = min(x + w, BACK_X)
            col = tone(IRON, rng.uniform(-0.05, 0.08))
            plate = rect(x + 0.02, y0 + 0.02, x1 - 0.02, y1 - 0.02)
            for piece in pieces:
                cv.poly(clip(plate, piece), fill=cv.lin((x, y1), (x1, y0), [(0, tint(col, 0.12)), (1, shade(col, 0.2))]))
                cv.poly(clip(rect(x + 0.02, y1 - 0.05, x1 - 0.02, y1 - 0.02), piece), fill=tint(IRON, 0.35), opacity=0.6)
                cv.poly(clip(rect(x + 0.02, y0 + 0.02, x1 - 0.02, y0 + 0.05), piece), fill=DARK, opacity=0.5)
            # rivets along the plate edges, skipping the door opening
            pts = []
            n = 6
            for k in range(n + 1):
                px = x + 0.08 + (x1 - x - 0.16) * k / n
                pts += [(px, y1 - 0.08), (px, y0 + 0.08)]
            pts = [p for p in pts if not (abs(p[0]) < DOOR_X + 0.05 and p[1] < DOOR_TOP + 0.05)]
            rivets_row(cv, pts, 0.025)
            x = x1
    # a leather-padded wainscot
    for xa, xb in ((-BACK_X, -DOOR_X), (DOOR_X, BACK_X)):
        cv.rect(xa, BACK_BOTTOM, xb, -0.15, fill=cv.lin((0, -0.15), (0, BACK_BOTTOM), [(0, tint(LEATHER, 0.1)), (1, shade(LEATHER, 0.4))]))
        x = xa + 0.25
        while x < xb - 0.1:
            for y in (-0.55, -1.1):
                cv.circle((x, y), 0.03, fill=BRASS)
                cv.line([(x - 0.25, y + 0.25), (x, y), (x + 0.25, y + 0.25)], shade(LEATHER, 0.4), 0.012, 0.8)
            x += 0.5
        cv.rect(xa, -0.18, xb, -0.08, fill=cv.lin((0, -0.08), (0, -0.18), [(0, tint(BRASS, 0.3)), (1, shade(BRASS, 0.4))]))
        cv.rect(xa, BACK_BOTTOM, xb, BACK_BOTTOM + 0.14, fill=shade(IRON, 0.4))


def back(cv, pieces):
    plates_back(cv, pieces)
    for piece in pieces:
        cv.poly(piece, fill=cv.lin((-BACK_X, BACK_TOP), (BACK_X, BACK_BOTTOM), [(0, "#fff4e0", 0.1), (0.5, "#fff4e0", 0), (1, DARK, 0.2)]))
    # pipes: one along the top, risers at the sides with valves and gauges
    pipe_h(cv, -BACK_X, BACK_X, PIPE_Y[0], PIPE_Y[1])
    for x in (-3.0, -1.8, 1.8, 3.0):
        collar(cv, (x, (PIPE_Y[0] + PIPE_Y[1]) / 2), 0.12, 0.34)
    for sign in (-1, 1):
        x = sign * 3.35
        pipe_v(cv, x - 0.1, x + 0.1, -0.1, PIPE_Y[0], BRASS)
        collar(cv, (x, PIPE_Y[0] - 0.06), 0.3, 0.1, COPPER)
        collar(cv, (x, 0.0), 0.3, 0.12, COPPER)
        valve(cv, (x, 1.1), 0.2)
        gauge(cv, (sign * 2.6, 3.45), 0.2, dim=True)
        pipe_v(cv, sign * 2.6 - 0.035, sign * 2.6 + 0.035, 3.65, PIPE_Y[0], COPPER)


def side(cv, sign, poly):
    lit = sign > 0
    cv.poly(poly, fill=DARK)
    steps = depth_steps(1.0, SMAX * 1.05, 4)
    rows = [(BACK_BOTTOM, -0.1), (-0.1, 1.9), (1.9, 3.85), (3.85, BACK_TOP)]
    for y0, y1 in rows:
        for a, b in zip(steps, steps[1:]):
            da = (b - a) * 0.02
            q = side_quad(sign, y0 + 0.02, y1 - 0.02, a + da, b - da)
            cv.poly(clip(q, poly), fill=shade(IRON, 0.05 if lit else 0.22))
            for k in range(5):
                s = a + (b - a) * (k + 0.5) / 5
                for y in (y0 + 0.08, y1 - 0.08):
                    p = persp(sign * BACK_X, y, s)
                    cv.circle(p, 0.022 * s, fill=tint(IRON, 0.3 if lit else 0.15))
    cv.poly(clip(side_quad(sign, BACK_BOTTOM, -0.15), poly), fill=shade(LEATHER, 0.2 if lit else 0.35))
    cv.poly(clip(side_quad(sign, -0.18, -0.08), poly), fill=shade(BRASS, 0.2))
    # the pipe runs on along the side wall, with a second one lower down
    for (y0, y1, metal) in ((PIPE_Y[0], PIPE_Y[1], COPPER), (2.55, 2.75, BRASS)):
        q = side_quad(sign, y0, y1, 1.0, SMAX * 1.05)
        cv.poly(clip(q, poly), fill=cv.lin(persp(sign * BACK_X, y1, 1.2), persp(sign * BACK_X, y0, 1.2),
                                           [(0, tint(metal, 0.3)), (0.4, metal), (1, shade(metal, 0.5))]))
        for s in (1.2, 1.55):
            cq = side_quad(sign, y0 - 0.04, y1 + 0.04, s, s * 1.04)
            cv.poly(clip(cq, poly), fill=shade(BRASS, 0.1))
    # steam from a vent
    v = persp(sign * BACK_X, 1.0, 1.3)
    for k in range(7):
        cv.circle((v[0] - sign * (0.06 * k + 0.03 * math.sin(k * 2.1)), v[1] + 0.18 * k), 0.12 + 0.06 * k, fill=STEAM, opacity=0.16 - 0.018 * k)
    # the vent itself: a brass-rimmed grille of slanted louvres, not a bare hole
    cv.poly(clip(side_quad(sign, 0.8, 1.2, 1.23, 1.37), poly), fill=shade(BRASS, 0.35), stroke=shade(BRASS, 0.6), width=0.015)
    cv.poly(clip(side_quad(sign, 0.85, 1.15, 1.25, 1.35), poly), fill=DARK)
    for k in range(4):
        y = 0.87 + 0.07 * k
        cv.poly(clip(side_quad(sign, y, y + 0.035, 1.255, 1.345), poly), fill=tint(BRASS, 0.15))


def floor(cv, poly):
    tiles_floor(cv, poly, shade(IRON, 0.1), DARK, tint(IRON, 0.3), tile=1.3, rows=7, seed=62, vary=0.04)
    # tread pattern: short raised dashes in perspective
    rng = Rng(63)
    ss = depth_steps(1.0, FLOOR_S_MAX, 28)
    for j, s in enumerate(ss[1:-1]):
        xs = [-7 + 0.32 * i + (0.16 if j % 2 else 0) for i in range(45)]
        for x in xs:
            xb = x / s
            p = persp(xb, BACK_BOTTOM, s)
            if abs(xb) > BACK_X: continue
            cv.line([(p[0] - 0.04 * s, p[1] - 0.01 * s), (p[0] + 0.04 * s, p[1] + 0.01 * s)], tint(IRON, 0.25), 0.018 * s, 0.5)
    cv.poly(poly, fill=cv.lin((0, BACK_BOTTOM), (0, EDGE_BOTTOM), [(0, "#fff4e0", 0.06), (0.4, DARK, 0), (1, DARK, 0.3)]))


def ceiling(cv, poly):
    cv.poly(poly, fill=cv.lin((0, BACK_TOP), (0, EDGE_TOP), [(0, shade(IRON, 0.35)), (1, shade(IRON, 0.7))]))
    for x in (-3.0, 0.0, 3.0):
        q = ceil_quad(x - 0.14, x + 0.14, 1.0, CEIL_S_MAX)
        cv.poly(clip(q, poly), fill=cv.lin(q[0], q[1], [(0, tint(IRON, 0.1)), (1, shade(IRON, 0.4))]))
        for s in depth_steps(1.0, CEIL_S_MAX, 6)[1:]:
            cv.circle(persp(x, BACK_TOP, s), 0.025 * s, fill=tint(IRON, 0.3))
    for x in (-1.5, 1.5):
        q = ceil_quad(x - 0.08, x + 0.08, 1.0, CEIL_S_MAX)
        cv.poly(clip(q, poly), fill=cv.lin(q[0], q[1], [(0, tint(COPPER, 0.3)), (1, shade(COPPER, 0.4))]))


def gear(cv, c, r, teeth, fill, edge):
    pts = []
    for i in range(teeth * 4):
        a = 2 * math.pi * i / (teeth * 4)
        rr = r if (i % 4) in (0, 1) else r * 0.84
        pts.append((c[0] + rr * math.cos(a), c[1] + rr * math.sin(a)))
    cv.poly([(p[0] + 0.03, p[1] - 0.04) for p in pts], fill=DARK, opacity=0.35)
    cv.poly(pts, fill=fill, stroke=edge, width=0.015)


def door_frame(cv):
    head = block_casing(cv, shade(IRON, 0.1), DARK, tint(IRON, 0.35), width=0.4, head=0.5, cornice=0.12, overhang=0.14)
    for sign in (-1, 1):
        x = sign * (DOOR_X + 0.2)
        rivets_row(cv, [(x - 0.12, y) for y in [DOOR_BOTTOM + 0.15 + 0.3 * k for k in range(12)]] +
                   [(x + 0.12, y) for y in [DOOR_BOTTOM + 0.15 + 0.3 * k for k in range(12)]], 0.025, BRASS)
        # copper pipes bending over the casing
        pipe_v(cv, sign * 1.62 - 0.06, sign * 1.62 + 0.06, DOOR_BOTTOM, head[3] + 0.05)
    pipe_h(cv, -1.68, 1.68, head[3] + 0.17, head[3] + 0.29)
    for sign in (-1, 1):
        collar(cv, (sign * 1.62, head[3] + 0.23), 0.2, 0.2)
    gauge(cv, (0.0, head[3] + 0.3), 0.3)
    cy = (head[1] + head[3]) / 2
    for sign in (-1, 1):
        cv.rect(sign * 0.45 - 0.25, cy - 0.06, sign * 0.45 + 0.25, cy + 0.06, fill=GAUGE, opacity=0.9, r=0.03)
        cv.rect(sign * 0.45 - 0.25, cy - 0.06, sign * 0.45 + 0.25, cy + 0.06, stroke=BRASS, width=0.015, r=0.03)
        cv.circle((sign * 0.45, cy), 0.16, fill="#b8f0a8", opacity=0.18)
    cv.rect(-DOOR_X, DOOR_BOTTOM - 0.04, DOOR_X, DOOR_BOTTOM + 0.06, fill=cv.lin((0, DOOR_BOTTOM + 0.06), (0, DOOR_BOTTOM - 0.04), [(0, tint(BRASS, 0.3)), (1, shade(BRASS, 0.45))]),
            stroke=DARK, width=0.01)


def leaf(cv, sign):
    xa, xb, meet = leaf_base(cv, sign, shade(IRON, 0.05), DARK, tint(IRON, 0.3))
    for y0, y1 in ((0.05, 1.5), (-1.5, -0.1)):
        bevel_rect(cv, xa + 0.1, y0, xb - 0.1, y1, IRON, tint(IRON, 0.35), shade(IRON, 0.55), DARK, lip=0.04)
        rivets_row(cv, [(xa + 0.17, y) for y in (y0 + 0.08, y1 - 0.08)] + [(xb - 0.17, y) for y in (y0 + 0.08, y1 - 0.08)], 0.025, BRASS)
    # a copper band and the shared gear
    cv.rect(xa, -0.08, xb, 0.04, fill=cv.lin((0, 0.04), (0, -0.08), [(0, tint(COPPER, 0.3)), (1, shade(COPPER, 0.45))]))
    c = (0.0, 0.78)
    gear(cv, c, 0.46, 12, cv.rad((-0.15, 0.95), 0.6, [(0, tint(BRASS, 0.45)), (0.6, BRASS), (1, shade(BRASS, 0.4))]), shade(BRASS, 0.6))
    cv.circle(c, 0.22, fill=shade(IRON, 0.2), stroke=shade(BRASS, 0.6), width=0.015)
    cv.circle(c, 0.08, fill=COPPER, stroke=shade(COPPER, 0.5), width=0.01)
    cv.path([("M", (-0.34, 0.88)), ("Q", (-0.27, 1.06), (-0.08, 1.14))], stroke="#fff4cf", width=0.02, opacity=0.8)
    # a louvred vent low on each leaf
    vx = (xa + xb) / 2
    cv.rect(vx - 0.22, -1.15, vx + 0.22, -0.45, fill=DARK, stroke=BRASS, width=0.015, r=0.03)
    for k in range(6):
        y = -1.08 + k * 0.11
        cv.rect(vx - 0.19, y, vx + 0.19, y + 0.05, fill=cv.lin((0, y + 0.05), (0, y), [(0, tint(IRON, 0.35)), (1, shade(IRON, 0.3))]))
    leaf_edges(cv, xa, xb, meet, DARK)
    kx = meet + sign * 0.13
    cv.rect(kx - 0.04, -0.45, kx + 0.04, 0.45, fill=cv.lin((kx - 0.04, 0), (kx + 0.04, 0), [(0, tint(BRASS, 0.4)), (1, shade(BRASS, 0.45))]), stroke=DARK, width=0.01, r=0.03)
    cv.line([(kx - 0.015, -0.4), (kx - 0.015, 0.4)], "#fff4cf", 0.01, 0.7)


def corridor(cv):
    def end_detail(cv, end, centre):
        cx, cy = centre
        gear(cv, (cx, cy + 0.1), 0.16, 10, shade(BRASS, 0.1), shade(BRASS, 0.5))
        cv.circle((cx, cy + 0.1), 0.07, fill="#fff4d8")
    passage(cv, IRON, shade(IRON, 0.1), shade(IRON, 0.3), "#fff0c8", "#e0a860", wall_band=(0.5, COPPER),
            lamps=("#b8f0a8", 0.1), end_detail=end_detail, courses=3)


def corridor_light(cv):
    passage_light(cv, "#fff0c8")
    for k in range(5):
        cv.circle((0.3 * math.sin(k * 1.7), -0.2 + 0.35 * k), 0.3 + 0.05 * k, fill=STEAM, opacity=0.07)


THEME = Theme.of_painters("steampunk", "Steampunk", DARK, globals())
