# Egypt: a tomb chamber of sandstone blocks, columns of carved signs beside the door, a painted
# frieze, a lapis ceiling with gold stars, torches, a gilded cedar door under a winged sun.
from frame_common import *
from artkit import signs

SAND, OCHRE, UMBER, TURQ, LAPIS, GOLD = palettes.theme("egypt").in_order()
DARK = "#2a1a0c"
FRIEZE = (4.15, 4.75)
DADO = -1.1


def frieze_band(cv, x0, x1, y0, y1):
    """Upright stripes of lapis, gold, turquoise and ochre between two gold lines."""
    x = x0
    cols = [LAPIS, GOLD, TURQ, GOLD, OCHRE, GOLD]
    i = 0
    while x < x1:
        w = 0.12 if cols[i % len(cols)] != GOLD else 0.05
        cv.rect(x, y0 + 0.06, min(x + w, x1), y1 - 0.06, fill=cols[i % len(cols)])
        x += w
        i += 1
    cv.rect(x0, y0, x1, y0 + 0.06, fill=shade(GOLD, 0.15))
    cv.rect(x0, y1 - 0.06, x1, y1, fill=shade(GOLD, 0.15))
    cv.line([(x0, y1 - 0.015), (x1, y1 - 0.015)], tint(GOLD, 0.5), 0.015, 0.8)
    cv.rect(x0, y0 - 0.05, x1, y0, fill=DARK, opacity=0.3)


def glyph_column(cv, x, y0, y1, seed):
    """A column of carved signs between two incised lines."""
    cv.line([(x - 0.27, y0), (x - 0.27, y1)], shade(SAND, 0.45), 0.025, 0.8)
    cv.line([(x + 0.27, y0), (x + 0.27, y1)], shade(SAND, 0.45), 0.025, 0.8)
    cv.line([(x - 0.255, y0), (x - 0.255, y1)], tint(SAND, 0.4), 0.012, 0.7)
    cv.line([(x + 0.285, y0), (x + 0.285, y1)], tint(SAND, 0.4), 0.012, 0.7)
    y = y1 - 0.3
    i = seed
    while y > y0 + 0.25:
        g = signs.EGYPT[i % len(signs.EGYPT)]
        signs.draw(cv, g((x, y), 0.42), shade(UMBER, 0.1), 0.03, 0.75, light=tint(SAND, 0.45))
        y -= 0.48
        i += 3


def back(cv, pieces):
    masonry_back(cv, pieces, SAND, shade(OCHRE, 0.25), tint(SAND, 0.45), shade(OCHRE, 0.3), row_h=0.56, block_w=1.3, seed=11)
    for piece in pieces:
        cv.poly(clip(rect(-BACK_X, BACK_BOTTOM, BACK_X, BACK_TOP), piece),
                fill=cv.lin((-BACK_X, BACK_TOP), (BACK_X, BACK_BOTTOM), [(0, "#fff3d0", 0.18), (0.5, "#fff3d0", 0), (1, DARK, 0.15)]))
    for sign in (-1, 1):
        glyph_column(cv, sign * 3.2, DADO + 0.15, FRIEZE[0] - 0.1, 2 if sign < 0 else 6)
    frieze_band(cv, -BACK_X, BACK_X, FRIEZE[0], FRIEZE[1])
    # a painted dado: ochre with a lapis and a turquoise line
    for xa, xb in ((-BACK_X, -DOOR_X), (DOOR_X, BACK_X)):
        cv.rect(xa, BACK_BOTTOM, xb, DADO, fill=cv.lin((0, DADO), (0, BACK_BOTTOM), [(0, OCHRE), (1, shade(OCHRE, 0.35))]))
        cv.rect(xa, DADO - 0.1, xb, DADO - 0.05, fill=LAPIS)
        cv.rect(xa, DADO - 0.18, xb, DADO - 0.13, fill=TURQ)
        cv.rect(xa, DADO, xb, DADO + 0.04, fill=shade(GOLD, 0.1))
        cv.rect(xa, BACK_BOTTOM, xb, BACK_BOTTOM + 0.12, fill=shade(UMBER, 0.2))


def side(cv, sign, poly):
    masonry_side(cv, sign, poly, SAND, shade(OCHRE, 0.3), tint(SAND, 0.4), shade(OCHRE, 0.3), row_h=0.56, columns=5, seed=12,
                 lit_k=-0.05 if sign > 0 else -0.18)
    cv.poly(clip(side_quad(sign, FRIEZE[0], FRIEZE[1]), poly), fill=shade(LAPIS, 0.25))
    steps = depth_steps(1.0, SMAX * 1.05, 16)
    for i, (a, b) in enumerate(zip(steps, steps[1:])):
        if i % 2: cv.poly(clip(side_quad(sign, FRIEZE[0] + 0.06, FRIEZE[1] - 0.06, a, b), poly), fill=shade(TURQ, 0.25))
    for y in (FRIEZE[0], FRIEZE[1] - 0.06):
        cv.poly(clip(side_quad(sign, y, y + 0.06), poly), fill=shade(GOLD, 0.3))
    cv.poly(clip(side_quad(sign, BACK_BOTTOM, DADO), poly), fill=shade(OCHRE, 0.3))
    cv.poly(clip(side_quad(sign, DADO - 0.1, DADO - 0.05), poly), fill=shade(LAPIS, 0.2))
    cv.poly(clip(side_quad(sign, DADO - 0.18, DADO - 0.13), poly), fill=shade(TURQ, 0.2))
    cv.poly(clip(side_quad(sign, BACK_BOTTOM, BACK_BOTTOM + 0.12), poly), fill=shade(UMBER, 0.35))
    torch(cv, persp(sign * BACK_X, 2.0, 1.3), 1.3)


def torch(cv, p, k):
    x, y = p
    candle_glow(cv, (x, y + 0.45 * k), 1.0 * k, "#ffb347", 0.42)
    cv.poly([(x - 0.05 * k, y - 0.3 * k), (x + 0.05 * k, y - 0.3 * k), (x + 0.09 * k, y + 0.2 * k), (x - 0.09 * k, y + 0.2 * k)],
            fill=cv.lin((x - 0.09 * k, 0), (x + 0.09 * k, 0), [(0, tint(UMBER, 0.2)), (1, shade(UMBER, 0.4))]), stroke=DARK, width=0.01)
    cv.rect(x - 0.12 * k, y + 0.18 * k, x + 0.12 * k, y + 0.27 * k, fill=GOLD, stroke=shade(GOLD, 0.5), width=0.01)
    cv.path([("M", (x - 0.11 * k, y + 0.27 * k)), ("Q", (x - 0.14 * k, y + 0.5 * k), (x, y + 0.72 * k)),
             ("Q", (x + 0.14 * k, y + 0.5 * k), (x + 0.11 * k, y + 0.27 * k)), ("Z",)], fill="#ff9a2a")
    cv.path([("M", (x - 0.06 * k, y + 0.27 * k)), ("Q", (x - 0.07 * k, y + 0.43 * k), (x, y + 0.56 * k)),
             ("Q", (x + 0.07 * k, y + 0.43 * k), (x + 0.06 * k, y + 0.27 * k)), ("Z",)], fill="#ffe08a")
    cv.rect(x - 0.16 * k, y - 0.36 * k, x + 0.16 * k, y - 0.3 * k, fill=shade(GOLD, 0.2))


def floor(cv, poly):
    tiles_floor(cv, poly, tint(SAND, 0.05), shade(OCHRE, 0.4), tint(SAND, 0.5), tile=1.1, rows=8, seed=13, checker=shade(SAND, 0.12))
    cv.poly(poly, fill=cv.lin((0, BACK_BOTTOM), (0, EDGE_BOTTOM), [(0, "#fff0c8", 0.1), (0.4, "#fff0c8", 0), (1, DARK, 0.2)]))


def ceiling(cv, poly):
    cv.poly(poly, fill=cv.lin((0, BACK_TOP), (0, EDGE_TOP), [(0, shade(LAPIS, 0.1)), (1, shade(LAPIS, 0.5))]))
    rng = Rng(14)
    for _ in range(70):
        x = rng.uniform(-7.0, 7.0)
        s = 1.0 / rng.uniform(1.0 / CEIL_S_MAX, 1.0)
        p = persp(x / s, BACK_TOP, s)
        if len(clip(rect(p[0] - 0.01, p[1] - 0.01, p[0] + 0.01, p[1] + 0.01), poly)) < 3: continue
        r = 0.055 * s
        pts = []
        for i in range(10):
            a = math.radians(90 + i * 36)
            rr = r if i % 2 == 0 else r * 0.42
            pts.append((p[0] + rr * math.cos(a), p[1] + rr * math.sin(a) * 0.8))
        cv.poly(pts, fill=GOLD, opacity=0.85)
    # stone beams along the walls
    for sign in (-1, 1):
        cv.poly(clip(ceil_quad(sign * BACK_X, sign * (BACK_X - 0.3), 1.0, CEIL_S_MAX), poly), fill=shade(SAND, 0.3))
    cv.poly(clip(ceil_quad(-EDGE_X * 2, EDGE_X * 2, 1.0, 1.06), poly), fill=shade(SAND, 0.35))


def door_frame(cv):
    head = block_casing(cv, SAND, DARK, tint(SAND, 0.5), width=0.5, head=0.55, cornice=0, overhang=0)
    # carved jambs
    for sign in (-1, 1):
        x = sign * (DOOR_X + 0.25)
        y = DOOR_TOP - 0.25
        i = 1 if sign < 0 else 5
        while y > DOOR_BOTTOM + 0.3:
            signs.draw(cv, signs.EGYPT[i % len(signs.EGYPT)]((x, y), 0.34), shade(UMBER, 0.15), 0.026, 0.8, light=tint(SAND, 0.5))
            y -= 0.42
            i += 1
    # the cavetto cornice: a flaring band and a torus roll
    top = head[3]
    cv.rect(-1.72, top, 1.72, top + 0.08, fill=shade(GOLD, 0.2), stroke=DARK, width=0.015)
    cv.path([("M", (-1.72, top + 0.08)), ("Q", (-1.75, top + 0.35), (-1.95, top + 0.5)), ("L", (1.95, top + 0.5)),
             ("Q", (1.75, top + 0.35), (1.72, top + 0.08)), ("Z",)],
            fill=cv.lin((0, top + 0.5), (0, top + 0.08), [(0, tint(SAND, 0.25)), (1, shade(SAND, 0.25))]), stroke=DARK, width=0.02)
    x = -1.66
    i = 0
    while x < 1.7:
        w = 0.07
        cv.poly([(x - w, top + 0.1), (x + w, top + 0.1), (x * 1.1 + w * 1.15, top + 0.47), (x * 1.1 - w * 1.15, top + 0.47)],
                fill=[LAPIS, TURQ, OCHRE][i % 3], opacity=0.85)
        x += 0.19
        i += 1
    cv.rect(-1.97, top + 0.5, 1.97, top + 0.58, fill=tint(SAND, 0.15), stroke=DARK, width=0.015)
    # the winged sun on the head
    cy = (head[1] + head[3]) / 2
    for sign in (-1, 1):
        for i in range(4):
            y = cy + 0.09 - i * 0.06
            cv.path([("M", (sign * 0.16, y + 0.02)), ("Q", (sign * 0.7, y + 0.08 - i * 0.02), (sign * (1.35 - i * 0.12), y - 0.02)),
                     ("L", (sign * (1.3 - i * 0.12), y - 0.06)), ("Q", (sign * 0.7, y + 0.01 - i * 0.02), (sign * 0.16, y - 0.04)), ("Z",)],
                    fill=[LAPIS, TURQ, GOLD, LAPIS][i], stroke=DARK, width=0.008)
    cv.circle((0.01, cy - 0.02), 0.16, fill=DARK, opacity=0.3)
    cv.circle((0, cy), 0.15, fill=cv.rad((-0.05, cy + 0.05), 0.2, [(0, tint(GOLD, 0.6)), (0.6, GOLD), (1, shade(GOLD, 0.35))]), stroke=shade(GOLD, 0.55), width=0.015)
    cv.path([("M", (-0.09, cy + 0.06)), ("Q", (-0.06, cy + 0.11), (0.0, cy + 0.12))], stroke="#fffbe0", width=0.02, opacity=0.9)
    # threshold
    cv.rect(-DOOR_X, DOOR_BOTTOM - 0.04, DOOR_X, DOOR_BOTTOM + 0.05, fill=shade(SAND, 0.25), stroke=DARK, width=0.01)


def leaf(cv, sign):
    cedar = mix(UMBER, OCHRE, 0.35)
    xa, xb, meet = leaf_base(cv, sign, cedar, DARK, tint(cedar, 0.4))
    # vertical boards
    for k in range(1, 4):
        x = xa + (xb - xa) * k / 4
        cv.line([(x, DOOR_BOTTOM), (x, DOOR_TOP)], shade(cedar, 0.45), 0.015, 0.7)
    # gilded bands and a lapis panel with an eye
    for y in (1.25, -1.25):
        cv.rect(xa, y - 0.08, xb, y + 0.08, fill=cv.lin((xa, y + 0.08), (xb, y - 0.08), [(0, tint(GOLD, 0.35)), (0.5, GOLD), (1, shade(GOLD, 0.35))]),
                stroke=shade(GOLD, 0.6), width=0.01)
        cv.line([(xa + 0.04, y + 0.05), (xb - 0.04, y + 0.05)], "#fffbe0", 0.012, 0.7)
        for k in range(4):
            cv.circle((xa + (xb - xa) * (k + 0.5) / 4, y), 0.025, fill=shade(GOLD, 0.45))
    px0, px1 = xa + 0.18, xb - 0.18
    sunk_rect(cv, px0, 0.2, px1, 0.95, LAPIS, tint(LAPIS, 0.3), shade(LAPIS, 0.6), DARK)
    signs.draw(cv, signs.eye(((px0 + px1) / 2, 0.57), 0.55), GOLD, 0.03, 0.95)
    sunk_rect(cv, px0, -0.95, px1, -0.35, TURQ, tint(TURQ, 0.3), shade(TURQ, 0.6), DARK)
    signs.draw(cv, signs.ankh(((px0 + px1) / 2, -0.62), 0.5), GOLD, 0.03, 0.95)
    leaf_edges(cv, xa, xb, meet, DARK)
    ring_handle(cv, (meet + sign * 0.14, 0.02), GOLD, DARK)


def corridor(cv):
    def end_detail(cv, end, centre):
        cx, cy = centre
        signs.draw(cv, signs.sun((cx, cy + 0.12), 0.7), shade(GOLD, 0.1), 0.025, 0.7)
    passage(cv, SAND, OCHRE, shade(SAND, 0.2), "#ffd27a", "#e8a040", wall_band=(-0.9, OCHRE), runner=None,
            lamps=("#ffb347", 0.4), end_detail=end_detail, courses=7)


def corridor_light(cv):
    passage_light(cv, "#ffd890")


THEME = Theme.of_painters("egypt", "Egypt", DARK, globals())
