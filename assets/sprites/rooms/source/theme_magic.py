# Magic: a wizard's hall of violet stone, teal runes that glow, candles, a starry vault, an indigo
# door under a pointed arch with a rose window, a crescent moon shared by the two leaves.
from frame_common import *
from artkit import signs

VIOLET, INDIGO, NIGHT, TEAL, ROSE, CANDLE = palettes.theme("magic").in_order()
DARK = "#0d0a1a"
STONE = mix(VIOLET, "#8a80a8", 0.35)
RUNES = (3.95, 4.6)


def glowing(cv, strokes, width=0.028, strength=1.0):
    for s in strokes:
        cv.line(s, TEAL, width * 3.2, 0.13 * strength)
        cv.line(s, TEAL, width * 1.8, 0.22 * strength)
    for s in strokes:
        cv.line(s, tint(TEAL, 0.55), width, 0.95 * strength)


def back(cv, pieces):
    masonry_back(cv, pieces, STONE, NIGHT, tint(STONE, 0.3), shade(STONE, 0.5), row_h=0.55, block_w=1.05, seed=41, vary=0.08)
    for piece in pieces:
        cv.poly(piece, fill=cv.lin((-BACK_X, BACK_TOP), (BACK_X, BACK_BOTTOM), [(0, "#e8e0ff", 0.1), (0.5, "#e8e0ff", 0), (1, DARK, 0.25)]))
    # a carved band of runes that glow
    for piece in pieces:
        cv.poly(clip(rect(-BACK_X, RUNES[0], BACK_X, RUNES[1]), piece), fill=shade(INDIGO, 0.35))
    cv.rect(-BACK_X, RUNES[1], BACK_X, RUNES[1] + 0.05, fill=tint(STONE, 0.2))
    cv.rect(-BACK_X, RUNES[0] - 0.05, BACK_X, RUNES[0], fill=DARK, opacity=0.5)
    x = -BACK_X + 0.25
    i = 0
    while x < BACK_X - 0.2:
        glowing(cv, signs.rune(i + 3, (x, (RUNES[0] + RUNES[1]) / 2), 0.5), 0.022, 0.85)
        x += 0.36
        i += 1
    # two rune circles low on the wall, either side of the door, faint
    for sign in (-1, 1):
        c = (sign * 2.75, 2.35)
        circle = [(c[0] + 0.55 * math.cos(a * math.pi / 24), c[1] + 0.55 * math.sin(a * math.pi / 24)) for a in range(49)]
        inner = [(c[0] + 0.42 * math.cos(a * math.pi / 24), c[1] + 0.42 * math.sin(a * math.pi / 24)) for a in range(49)]
        tri = [(c[0] + 0.42 * math.cos(math.radians(90 + k * 120)), c[1] + 0.42 * math.sin(math.radians(90 + k * 120))) for k in range(4)]
        core = [(c[0] + 0.16 * math.cos(a * math.pi / 12), c[1] - 0.04 + 0.16 * math.sin(a * math.pi / 12)) for a in range(25)]
        glowing(cv, [circle, inner, tri, core], 0.018, 0.6)
        for k in range(8):
            a = math.radians(k * 45 + 22.5)
            cv.circle((c[0] + 0.485 * math.cos(a), c[1] + 0.485 * math.sin(a)), 0.025, fill=tint(TEAL, 0.4), opacity=0.7)
    # skirting
    for xa, xb in ((-BACK_X, -DOOR_X), (DOOR_X, BACK_X)):
        cv.rect(xa, BACK_BOTTOM, xb, BACK_BOTTOM + 0.3, fill=cv.lin((0, BACK_BOTTOM + 0.3), (0, BACK_BOTTOM), [(0, shade(STONE, 0.3)), (1, shade(STONE, 0.6))]))
        cv.line([(xa, BACK_BOTTOM + 0.29), (xb, BACK_BOTTOM + 0.29)], tint(STONE, 0.3), 0.02, 0.8)


def side(cv, sign, poly):
    masonry_side(cv, sign, poly, STONE, NIGHT, tint(STONE, 0.25), shade(STONE, 0.5), row_h=0.55, columns=5, seed=42,
                 lit_k=-0.1 if sign > 0 else -0.25)
    cv.poly(clip(side_quad(sign, RUNES[0], RUNES[1]), poly), fill=shade(INDIGO, 0.45))
    steps = depth_steps(1.0, SMAX, 12)
    for i, (a, b) in enumerate(zip(steps, steps[1:])):
        m = (a + b) / 2
        p0 = persp(sign * BACK_X, RUNES[0] + 0.12, m)
        p1 = persp(sign * BACK_X, RUNES[1] - 0.12, m)
        glowing(cv, [[p0, p1]], 0.02 * m, 0.7)
    cv.poly(clip(side_quad(sign, BACK_BOTTOM, BACK_BOTTOM + 0.3), poly), fill=shade(STONE, 0.55))
    # a candle shelf on each side wall
    s = 1.3
    shelf = side_quad(sign, 1.35, 1.45, 1.18, 1.42)
    cv.poly(shelf, fill=shade(STONE, 0.2), stroke=DARK, width=0.015)
    for k, ss in enumerate((1.22, 1.3, 1.38)):
        p = persp(sign * BACK_X, 1.45, ss)
        candle(cv, (p[0] - sign * 0.05, p[1]), ss * (0.9 + 0.25 * (k % 2)), wax="#e8e0f0", flame=CANDLE, holder=shade(STONE, 0.1), dark=DARK)


def floor(cv, poly):
    tiles_floor(cv, poly, mix(INDIGO, NIGHT, 0.35), DARK, tint(INDIGO, 0.3), tile=1.0, rows=8, seed=43, vary=0.06,
                checker=mix(VIOLET, NIGHT, 0.2))
    # an inlaid teal circle on the floor, in perspective, faint so props read over it
    c_s = 2.0
    pts = []
    for a in range(65):
        t = a * math.pi / 32
        x = 1.9 * math.cos(t)
        zs = 1.0 / (1.0 / c_s + 0.12 * math.sin(t))
        pts.append(persp(x / zs * c_s, BACK_BOTTOM, zs))
    glowing(cv, [pts], 0.02, 0.45)
    cv.poly(poly, fill=cv.lin((0, BACK_BOTTOM), (0, EDGE_BOTTOM), [(0, "#c8f4ff", 0.05), (0.4, DARK, 0), (1, DARK, 0.3)]))


def ceiling(cv, poly):
    cv.poly(poly, fill=cv.lin((0, BACK_TOP), (0, EDGE_TOP), [(0, shade(INDIGO, 0.25)), (1, NIGHT)]))
    rng = Rng(44)
    for _ in range(90):
        p = (rng.uniform(-7.2, 7.2), rng.uniform(BACK_TOP, EDGE_TOP))
        if len(clip(rect(p[0] - 0.01, p[1] - 0.01, p[0] + 0.01, p[1] + 0.01), poly)) < 3: continue
        r = rng.uniform(0.012, 0.035)
        cv.circle(p, r * 2.5, fill="#e8f8ff", opacity=0.12)
        cv.circle(p, r, fill="#f4fbff" if rng.next() > 0.3 else TEAL)
    # vault ribs
    for x in (-3.0, 0.0, 3.0):
        cv.line(clip_line([persp(x, BACK_TOP, 1.0), persp(x, BACK_TOP, CEIL_S_MAX)], poly), shade(STONE, 0.3), 0.06, 0.9)
    for s in depth_steps(1.0, CEIL_S_MAX, 3)[1:]:
        cv.line(clip_line([persp(-EDGE_X * 2, BACK_TOP, s), persp(EDGE_X * 2, BACK_TOP, s)], poly), shade(STONE, 0.3), 0.06, 0.9)


def door_frame(cv):
    head = block_casing(cv, STONE, DARK, tint(STONE, 0.35), width=0.42, head=0.25, cornice=0, overhang=0)
    # the pointed arch and its tympanum with a rose window
    xo = DOOR_X + 0.42
    base = head[3]
    apex = base + 1.0
    outer = [("M", (-xo, base)), ("Q", (-xo, base + 0.7), (0, apex)), ("Q", (xo, base + 0.7), (xo, base)), ("Z",)]
    cv.path([("M", (-xo + 0.08, base - 0.08)), ("Q", (-xo + 0.08, base + 0.62), (0.08, apex - 0.08)), ("Q", (xo + 0.08, base + 0.62), (xo + 0.08, base - 0.08)), ("Z",)],
            fill=DARK, opacity=0.35)
    cv.path(outer, fill=cv.lin((-xo, apex), (xo, base), [(0, tint(STONE, 0.15)), (1, shade(STONE, 0.3))]), stroke=DARK, width=0.02)
    inner = [("M", (-DOOR_X, base)), ("Q", (-DOOR_X, base + 0.5), (0, apex - 0.28)), ("Q", (DOOR_X, base + 0.5), (DOOR_X, base)), ("Z",)]
    cv.path(inner, fill=shade(INDIGO, 0.35), stroke=DARK, width=0.02)
    c = (0, base + 0.32)
    cv.circle(c, 0.27, fill=cv.rad((c[0] - 0.08, c[1] + 0.08), 0.35, [(0, tint(ROSE, 0.5)), (0.6, ROSE), (1, shade(ROSE, 0.45))]), stroke=shade(STONE, 0.4), width=0.03)
    for k in range(8):
        a = math.radians(k * 45)
        cv.line([c, (c[0] + 0.27 * math.cos(a), c[1] + 0.27 * math.sin(a))], shade(STONE, 0.35), 0.025)
    cv.circle(c, 0.08, fill=TEAL, stroke=shade(STONE, 0.4), width=0.02)
    cv.path([("M", (c[0] - 0.18, c[1] + 0.06)), ("Q", (c[0] - 0.14, c[1] + 0.17), (c[0] - 0.04, c[1] + 0.21))], stroke="#ffffff", width=0.02, opacity=0.7)
    # a keystone, runes down the jambs
    cv.poly([(-0.13, apex + 0.08), (0.13, apex + 0.08), (0.09, apex - 0.2), (-0.09, apex - 0.2)], fill=tint(STONE, 0.1), stroke=DARK, width=0.015)
    for sign in (-1, 1):
        x = sign * (DOOR_X + 0.21)
        for k, y in enumerate((1.2, 0.55, -0.1, -0.75)):
            glowing(cv, signs.rune(k * 2 + (1 if sign > 0 else 0) + 11, (x, y), 0.36), 0.02, 0.8)
    cv.rect(-DOOR_X, DOOR_BOTTOM - 0.04, DOOR_X, DOOR_BOTTOM + 0.05, fill=shade(STONE, 0.3), stroke=DARK, width=0.01)


def leaf(cv, sign):
    wood = mix(INDIGO, NIGHT, 0.2)
    xa, xb, meet = leaf_base(cv, sign, wood, DARK, tint(wood, 0.3))
    silver = "#c8cde0"
    for y0, y1 in ((0.1, 1.45), (-1.45, -0.25)):
        sunk_rect(cv, xa + 0.15, y0, xb - 0.15, y1, wood, tint(wood, 0.25), DARK, DARK)
    # the crescent moon that the leaves share
    c = (0.0, 0.78)
    cv.circle(c, 0.36, fill=cv.rad((-0.1, 0.9), 0.5, [(0, "#fffbe8"), (0.6, "#f0e2b0"), (1, "#c8b478")]))
    cv.circle((0.14, 0.86), 0.3, fill=shade(wood, 0.1))
    for k, (x, y) in enumerate(((0.32, 0.5), (0.2, 1.2), (-0.3, 0.35))):
        cv.circle((x, y), 0.03, fill=TEAL)
        cv.circle((x, y), 0.07, fill=TEAL, opacity=0.25)
    # rune inlays on the lower panels, silver straps
    px = (xa + xb) / 2
    glowing(cv, signs.rune(5 if sign < 0 else 8, (px, -0.85), 0.5), 0.024, 0.9)
    for y in (1.55, -1.58):
        cv.rect(xa, y - 0.05, xb, y + 0.05, fill=cv.lin((xa, y + 0.05), (xb, y - 0.05), [(0, tint(silver, 0.4)), (1, shade(silver, 0.45))]), stroke=DARK, width=0.01)
        for k in range(4):
            cv.circle((xa + (xb - xa) * (k + 0.5) / 4, y), 0.02, fill=shade(silver, 0.5))
    leaf_edges(cv, xa, xb, meet, DARK)
    ring_handle(cv, (meet + sign * 0.14, -0.02), silver, DARK)


def corridor(cv):
    def end_detail(cv, end, centre):
        cx, cy = centre
        glowing(cv, [[(cx + 0.14 * math.cos(a * math.pi / 12), cy + 0.14 * math.sin(a * math.pi / 12)) for a in range(25)]], 0.015, 0.9)
    passage(cv, STONE, mix(INDIGO, NIGHT, 0.3), shade(INDIGO, 0.3), "#c8f8ff", TEAL, wall_band=(-1.2, shade(INDIGO, 0.2)),
            lamps=(CANDLE, 0.3), end_detail=end_detail, courses=7)


def corridor_light(cv):
    passage_light(cv, "#b8f4f8")


THEME = Theme.of_painters("magic", "Magic", DARK, globals())
