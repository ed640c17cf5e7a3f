# DaVinci: an inventor's workshop of parchment plaster between walnut beams, ink sketches of gears,
# wings and proportions on the walls, terracotta tiles, a beamed ceiling, arched windows onto the sky,
# a walnut door with bronze studs under a round arch.
from frame_common import *

PARCH, SIENNA, WALNUT, BRONZE, SKY, INK = palettes.theme("davinci").in_order()
DARK = "#20150d"
POST_X = 2.75
BEAM_Y = (4.2, 4.55)


def ink(cv, pts, width=0.016, opacity=0.55):
    cv.line(pts, INK, width, opacity)


def arc_pts(c, r, a0, a1, n=24, ry=None):
    ry = ry or r
    return [(c[0] + r * math.cos(math.radians(a0 + (a1 - a0) * i / n)), c[1] + ry * math.sin(math.radians(a0 + (a1 - a0) * i / n))) for i in range(n + 1)]


def sketch_gear(cv, c, r, teeth=10):
    pts = []
    for i in range(teeth * 4 + 1):
        a = 2 * math.pi * i / (teeth * 4)
        rr = r if (i % 4) in (0, 1) else r * 0.82
        pts.append((c[0] + rr * math.cos(a), c[1] + rr * math.sin(a)))
    ink(cv, pts)
    ink(cv, arc_pts(c, r * 0.3, 0, 360))
    for k in range(4):
        a = math.radians(k * 45)
        ink(cv, [(c[0] + r * 0.3 * math.cos(a), c[1] + r * 0.3 * math.sin(a)), (c[0] + r * 0.7 * math.cos(a), c[1] + r * 0.7 * math.sin(a))], 0.01, 0.35)


def sketch_wing(cv, c, k):
    x, y = c
    ink(cv, [(x, y), (x + 0.5 * k, y + 0.35 * k), (x + 1.0 * k, y + 0.4 * k)], 0.016)
    for i in range(6):
        t = i / 5
        bx, by = x + 0.9 * k * t, y + 0.35 * k * math.sin(t * 1.6)
        ink(cv, [(bx, by), (bx + 0.12 * k, by - 0.5 * k * (1 - t * 0.5))], 0.011, 0.38)
    ink(cv, [(x + 0.12 * k, y - 0.45 * k), (x + 0.6 * k, y - 0.3 * k), (x + 1.0 * k, y + 0.4 * k)], 0.011, 0.35)


def sketch_figure(cv, c, r):
    """Proportion studies: a circle and a square sharing a base, with diagonal guide lines."""
    ink(cv, arc_pts(c, r, 0, 360, 40))
    s = r * 0.88
    ink(cv, [(c[0] - s, c[1] - r), (c[0] + s, c[1] - r), (c[0] + s, c[1] - r + 2 * s), (c[0] - s, c[1] - r + 2 * s), (c[0] - s, c[1] - r)])
    ink(cv, [(c[0] - s, c[1] - r), (c[0] + s, c[1] - r + 2 * s)], 0.008, 0.3)
    ink(cv, [(c[0] + s, c[1] - r), (c[0] - s, c[1] - r + 2 * s)], 0.008, 0.3)
    ink(cv, [(c[0], c[1] - r), (c[0], c[1] + r)], 0.008, 0.3)


def scribbles(cv, x, y, w, rows, seed):
    """Lines of mirror-writing notes, as wavy ink strokes."""
    rng = Rng(seed)
    for i in range(rows):
        xx = x
        while xx < x + w:
            ln = rng.uniform(0.08, 0.22)
            pts = [(xx + ln * t / 6, y - i * 0.09 + 0.012 * math.sin(t * 2.3 + i)) for t in range(7)]
            ink(cv, pts, 0.008, 0.35)
            xx += ln + 0.04


def timber(cv, x0, y0, x1, y1, vertical=True):
    cv.rect(x1 + 0.02 if vertical else x0, y0 - (0 if vertical else 0.07), x1 + 0.09 if vertical else x1, y1 if vertical else y0,
            fill=DARK, opacity=0.3)
    if vertical:
        fill = cv.lin((x0, 0), (x1, 0), [(0, tint(WALNUT, 0.15)), (1, shade(WALNUT, 0.4))])
    else:
        fill = cv.lin((0, y1), (0, y0), [(0, tint(WALNUT, 0.15)), (1, shade(WALNUT, 0.4))])
    cv.rect(x0, y0, x1, y1, fill=fill, stroke=DARK, width=0.02)
    rng = Rng(int(abs(x0 * 100 + y0 * 10)) + 1)
    for k in range(3):
        if vertical:
            gx = x0 + (x1 - x0) * rng.uniform(0.2, 0.8)
            cv.line([(gx, y0 + 0.1), (gx + 0.02, (y0 + y1) / 2), (gx, y1 - 0.1)], shade(WALNUT, 0.45), 0.01, 0.5)
        else:
            gy = y0 + (y1 - y0) * rng.uniform(0.2, 0.8)
            cv.line([(x0 + 0.1, gy), ((x0 + x1) / 2, gy + 0.015), (x1 - 0.1, gy)], shade(WALNUT, 0.45), 0.01, 0.5)
    if vertical:
        cv.line([(x0 + 0.03, y0), (x0 + 0.03, y1)], tint(WALNUT, 0.35), 0.015, 0.6)
    else:
        cv.line([(x0, y1 - 0.03), (x1, y1 - 0.03)], tint(WALNUT, 0.35), 0.015, 0.6)


def back(cv, pieces):
    plaster_back(cv, pieces, shade(PARCH, 0.1), seed=71, blotch=mix(PARCH, SIENNA, 0.45))
    for piece in pieces:
        cv.poly(piece, fill=cv.lin((-BACK_X, BACK_TOP), (BACK_X, BACK_BOTTOM), [(0, "#fff8e0", 0.12), (0.45, "#fff8e0", 0), (1, DARK, 0.22)]))
    # sketches pinned between the posts and the door, and above
    sketch_gear(cv, (-2.05, 2.7), 0.38)
    sketch_gear(cv, (-1.55, 3.25), 0.22, 8)
    sketch_wing(cv, (1.55, 2.95), 0.85)
    sketch_figure(cv, (3.3, 1.6), 0.38)
    sketch_gear(cv, (-3.3, 0.9), 0.26, 9)
    scribbles(cv, -3.55, 2.6, 0.65, 5, 72)
    scribbles(cv, 1.45, 1.05, 0.9, 4, 73)
    # half-timbering: posts at the sides, a beam under the ceiling, a sill near the floor
    for sign in (-1, 1):
        xa, xb = sorted((sign * POST_X, sign * (POST_X + 0.28)))
        timber(cv, xa, BACK_BOTTOM, xb, BEAM_Y[0])
    timber(cv, -BACK_X, BEAM_Y[0], BACK_X, BEAM_Y[1], vertical=False)
    for xa, xb in ((-BACK_X, -DOOR_X), (DOOR_X, BACK_X)):
        cv.rect(xa, BACK_BOTTOM, xb, BACK_BOTTOM + 0.28, fill=cv.lin((0, BACK_BOTTOM + 0.28), (0, BACK_BOTTOM), [(0, shade(SIENNA, 0.1)), (1, shade(SIENNA, 0.5))]))
        cv.line([(xa, BACK_BOTTOM + 0.27), (xb, BACK_BOTTOM + 0.27)], tint(SIENNA, 0.3), 0.015, 0.8)
    for piece in pieces:
        cv.poly(clip(rect(-BACK_X, BEAM_Y[1], BACK_X, BACK_TOP), piece), fill=shade(PARCH, 0.2))


def side(cv, sign, poly):
    plain_side(cv, sign, poly, shade(PARCH, 0.12), lit=sign > 0)
    # posts in perspective
    for s in depth_steps(1.0, SMAX, 3)[1:-1]:
        q = side_quad(sign, BACK_BOTTOM, BACK_TOP, s, s * 1.07)
        cv.poly(clip(q, poly), fill=shade(WALNUT, 0.1 if sign > 0 else 0.3), stroke=DARK, width=0.02)
    cv.poly(clip(side_quad(sign, BEAM_Y[0], BEAM_Y[1]), poly), fill=shade(WALNUT, 0.15 if sign > 0 else 0.35))
    cv.poly(clip(side_quad(sign, BEAM_Y[1], BACK_TOP), poly), fill=shade(PARCH, 0.35))
    cv.poly(clip(side_quad(sign, BACK_BOTTOM, BACK_BOTTOM + 0.28), poly), fill=shade(SIENNA, 0.35))
    # an arched window onto the sky between the first posts
    s0, s1 = 1.12, 1.38
    y0, y1 = 0.9, 3.0
    frame = side_quad(sign, y0 - 0.08, y1 + 0.08, s0 - 0.02, s1 + 0.03)
    cv.poly(clip(frame, poly), fill=shade(WALNUT, 0.2), stroke=DARK, width=0.02)
    glass = side_quad(sign, y0, y1, s0, s1)
    cv.poly(clip(glass, poly), fill=cv.lin(persp(sign * BACK_X, y1, s0), persp(sign * BACK_X, y0, s0), [(0, tint(SKY, 0.35)), (1, tint(SKY, 0.05))]))
    # clouds and the muntins
    cm = persp(sign * BACK_X, 2.35, (s0 + s1) / 2)
    cv.ellipse(cm, 0.12 * s0, 0.06, fill="#ffffff", opacity=0.7)
    cv.ellipse((cm[0] - sign * 0.06, cm[1] + 0.05), 0.08 * s0, 0.05, fill="#ffffff", opacity=0.7)
    sm = (s0 + s1) / 2
    cv.line([persp(sign * BACK_X, y0, sm), persp(sign * BACK_X, y1, sm)], shade(WALNUT, 0.2), 0.03, 1)
    cv.line([persp(sign * BACK_X, (y0 + y1) / 2, s0), persp(sign * BACK_X, (y0 + y1) / 2, s1)], shade(WALNUT, 0.2), 0.03, 1)
    # light falling from the window onto the floor, on the far side of the room
    if sign < 0:
        a = persp(sign * BACK_X, BACK_BOTTOM, s0); b = persp(sign * BACK_X, BACK_BOTTOM, s1)
        patch = [a, b, (b[0] + 1.6, b[1] - 0.4), (a[0] + 1.3, a[1] - 0.2)]
        cv.poly(patch, fill="#fff4d0", opacity=0.12)


def floor(cv, poly):
    tiles_floor(cv, poly, SIENNA, shade(PARCH, 0.45), tint(SIENNA, 0.3), tile=0.8, rows=10, seed=74, vary=0.05,
                checker=mix(SIENNA, PARCH, 0.16))
    cv.poly(poly, fill=cv.lin((0, BACK_BOTTOM), (0, EDGE_BOTTOM), [(0, "#fff0d0", 0.08), (0.4, DARK, 0), (1, DARK, 0.32)]))


def ceiling(cv, poly):
    beams_ceiling(cv, poly, shade(PARCH, 0.2), WALNUT, DARK, n=3)


def door_frame(cv):
    head = block_casing(cv, WALNUT, DARK, tint(WALNUT, 0.35), width=0.36, head=0.2, cornice=0, overhang=0)
    # a round arch with a lunette onto the sky above the door
    xo = DOOR_X + 0.36
    base = head[3]
    cv.path([("M", (-xo + 0.08, base - 0.08)), ("C", (-xo + 0.08, base + 1.5), (xo + 0.08, base + 1.5), (xo + 0.08, base - 0.08)), ("Z",)], fill=DARK, opacity=0.3)
    cv.path([("M", (-xo, base)), ("C", (-xo, base + 1.45), (xo, base + 1.45), (xo, base)), ("Z",)],
            fill=cv.lin((-xo, base + 1.1), (xo, base), [(0, tint(WALNUT, 0.2)), (1, shade(WALNUT, 0.35))]), stroke=DARK, width=0.02)
    cv.path([("M", (-DOOR_X, base)), ("C", (-DOOR_X, base + 1.02), (DOOR_X, base + 1.02), (DOOR_X, base)), ("Z",)],
            fill=cv.lin((0, base + 0.8), (0, base), [(0, tint(SKY, 0.3)), (1, tint(SKY, 0.05))]), stroke=shade(BRONZE, 0.3), width=0.03)
    for k in range(5):
        a = math.radians(180 - k * 45)
        cv.line([(0, base), (DOOR_X * math.cos(a), base + 0.77 * math.sin(a))], shade(BRONZE, 0.25), 0.025)
    cv.path([("M", (-0.85, base + 0.1)), ("Q", (-0.75, base + 0.5), (-0.35, base + 0.68))], stroke="#ffffff", width=0.025, opacity=0.6)
    # bronze keystone and corner bosses
    cv.poly([(-0.13, base + 1.12), (0.13, base + 1.12), (0.09, base + 0.8), (-0.09, base + 0.8)],
            fill=cv.lin((-0.13, base + 1.1), (0.13, base + 0.8), [(0, tint(BRONZE, 0.35)), (1, shade(BRONZE, 0.35))]), stroke=DARK, width=0.015)
    for sign in (-1, 1):
        c = (sign * (DOOR_X + 0.18), base - 0.1)
        cv.circle(c, 0.08, fill=cv.rad((c[0] - 0.03, c[1] + 0.03), 0.1, [(0, tint(BRONZE, 0.5)), (1, shade(BRONZE, 0.4))]), stroke=DARK, width=0.01)
        for y in (-1.2, -0.2, 0.8):
            cv.circle((sign * (DOOR_X + 0.18), y), 0.035, fill=BRONZE, stroke=DARK, width=0.008)
    cv.rect(-DOOR_X, DOOR_BOTTOM - 0.04, DOOR_X, DOOR_BOTTOM + 0.05, fill=shade(SIENNA, 0.35), stroke=DARK, width=0.01)


def leaf(cv, sign):
    xa, xb, meet = leaf_base(cv, sign, WALNUT, DARK, tint(WALNUT, 0.3))
    for y0, y1 in ((0.15, 1.45), (-1.45, -0.25)):
        sunk_rect(cv, xa + 0.16, y0, xb - 0.16, y1, WALNUT, tint(WALNUT, 0.35), DARK, DARK)
        bevel_rect(cv, xa + 0.25, y0 + 0.09, xb - 0.25, y1 - 0.09, tint(WALNUT, 0.05), tint(WALNUT, 0.4), shade(WALNUT, 0.5), DARK, lip=0.05, outline=0)
    # bronze studs along the rails and stiles
    studs = []
    for y in (1.58, 0.0, -1.58):
        studs += [(xa + 0.09 + (xb - xa - 0.18) * k / 4, y) for k in range(5)]
    for p in studs:
        cv.circle((p[0] + 0.01, p[1] - 0.012), 0.03, fill=DARK, opacity=0.4)
        cv.circle(p, 0.03, fill=cv.rad((p[0] - 0.01, p[1] + 0.01), 0.04, [(0, tint(BRONZE, 0.55)), (1, shade(BRONZE, 0.35))]))
    # a sketch of a gear pinned to the upper panel of the left leaf, the proportion study on the right
    px = (xa + xb) / 2
    cv.rect(px - 0.22, 0.55, px + 0.22, 1.08, fill=PARCH, stroke=shade(PARCH, 0.35), width=0.01)
    if sign < 0: sketch_gear(cv, (px, 0.82), 0.16, 8)
    else: sketch_figure(cv, (px, 0.82), 0.16)
    cv.circle((px, 1.03), 0.018, fill=SIENNA)
    leaf_edges(cv, xa, xb, meet, DARK)
    ring_handle(cv, (meet + sign * 0.14, 0.12), BRONZE, DARK)


def corridor(cv):
    def end_detail(cv, end, centre):
        cx, cy = centre
        cv.rect(end[0], end[1], end[2], cy - 0.1, fill=mix(SKY, "#6a9a5a", 0.5), opacity=0.5)
    passage(cv, PARCH, SIENNA, shade(PARCH, 0.2), "#f4f8ff", tint(SKY, 0.2), wall_band=(-1.15, shade(SIENNA, 0.1)),
            lamps=("#ffd27a", 0.35), end_detail=end_detail)


def corridor_light(cv):
    passage_light(cv, "#fff8e8")


THEME = Theme.of_painters("davinci", "DaVinci", DARK, globals())
