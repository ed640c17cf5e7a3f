# Painters several themes share: masonry, planks and tiles on the back wall, the side walls, the floor
# and the ceiling (all in the room's perspective), a plain casing, panelled leaves and a passage.
from frame_parts import *


def tone(colour, v):
    return tint(colour, v) if v > 0 else shade(colour, -v)


# ---- back wall -------------------------------------------------------------------------------
def masonry_back(cv, pieces, base, mortar, light, dark, row_h=0.5, block_w=1.0, seed=1, vary=0.07, lip=0.035,
                 y0=BACK_BOTTOM, y1=BACK_TOP):
    """Staggered blocks over the back wall, lit from the top left, with a tone per block."""
    rng = Rng(seed)
    for piece in pieces:
        cv.poly(clip(rect(-BACK_X, y0, BACK_X, y1), piece), fill=mortar)
    y = y0
    row = 0
    gap = 0.025
    while y < y1 - 1e-6:
        yt = min(y + row_h, y1)
        x = -BACK_X - (block_w / 2 if row % 2 else 0.0) - rng.uniform(0, 0.2)
        while x < BACK_X:
            w = block_w * rng.uniform(0.75, 1.2)
            b = rect(x + gap, y + gap, x + w - gap, yt - gap)
            col = tone(base, rng.uniform(-vary, vary))
            for piece in pieces:
                cv.poly(clip(b, piece), fill=col)
                cv.poly(clip([(x + gap, yt - gap), (x + w - gap, yt - gap), (x + w - gap - lip, yt - gap - lip), (x + gap + lip, yt - gap - lip)], piece), fill=light, opacity=0.55)
                cv.poly(clip([(x + gap, y + gap), (x + gap + lip, y + gap + lip), (x + gap + lip, yt - gap - lip), (x + gap, yt - gap)], piece), fill=light, opacity=0.3)
                cv.poly(clip([(x + gap, y + gap), (x + w - gap, y + gap), (x + w - gap - lip, y + gap + lip), (x + gap + lip, y + gap + lip)], piece), fill=dark, opacity=0.5)
            x += w
        y = yt
        row += 1


def planks_back(cv, pieces, base, seam, light, plank_h=0.32, seed=2, vary=0.08, y0=BACK_BOTTOM, y1=BACK_TOP):
    """Horizontal boards with staggered butt joints and nail heads."""
    rng = Rng(seed)
    y = y0
    while y < y1 - 1e-6:
        yt = min(y + plank_h, y1)
        col = tone(base, rng.uniform(-vary, vary))
        for piece in pieces:
            cv.poly(clip(rect(-BACK_X, y, BACK_X, yt), piece),
                    fill=cv.lin((0, yt), (0, y), [(0, tint(col, 0.06)), (1, shade(col, 0.12))]))
            cv.poly(clip(rect(-BACK_X, yt - 0.02, BACK_X, yt), piece), fill=light, opacity=0.35)
            cv.poly(clip(rect(-BACK_X, y, BACK_X, y + 0.025), piece), fill=seam, opacity=0.8)
        x = -BACK_X + rng.uniform(0.3, 1.6)
        while x < BACK_X:
            for piece in pieces:
                cv.poly(clip(rect(x - 0.012, y, x + 0.012, yt), piece), fill=seam, opacity=0.7)
            for nx in (x - 0.07, x + 0.07):
                if -BACK_X < nx < BACK_X and not (-DOOR_X - 0.1 < nx < DOOR_X + 0.1 and yt < DOOR_TOP + 0.1):
                    cv.circle((nx, (y + yt) / 2), 0.018, fill=seam, opacity=0.8)
            x += rng.uniform(1.6, 2.6)
        y = yt


def plaster_back(cv, pieces, base, seed=3, blotch=None):
    fill = cv.lin((-BACK_X, BACK_TOP), (BACK_X, BACK_BOTTOM), [(0, tint(base, 0.12)), (0.55, base), (1, shade(base, 0.2))])
    for piece in pieces:
        cv.poly(piece, fill=fill)
    if blotch:
        rng = Rng(seed)
        for _ in range(16):
            c = (rng.uniform(-BACK_X, BACK_X), rng.uniform(BACK_BOTTOM, BACK_TOP))
            r = rng.uniform(0.3, 0.8)
            if abs(c[0]) < DOOR_X + r and c[1] < DOOR_TOP + r: continue
            if abs(c[0]) + r > BACK_X or c[1] + r > BACK_TOP or c[1] - r < BACK_BOTTOM: continue
            cv.ellipse(c, r, r * 0.7, fill=blotch, opacity=0.1)
            cv.ellipse(c, r * 0.6, r * 0.42, fill=blotch, opacity=0.08)


# ---- side walls ----------------------------------------------------------------------------------
def masonry_side(cv, sign, poly, base, mortar, light, dark, row_h=0.5, columns=6, seed=4, vary=0.07, lit_k=0.0,
                 y0=BACK_BOTTOM, y1=BACK_TOP):
    rng = Rng(seed + (10 if sign > 0 else 0))
    cv.poly(poly, fill=mortar)
    steps = depth_steps(1.0, SMAX * 1.05, columns)
    y = y0
    row = 0
    while y < y1 - 1e-6:
        yt = min(y + row_h, y1)
        sts = steps if row % 2 == 0 else [steps[0]] + [(a + b) / 2 for a, b in zip(steps, steps[1:])] + [steps[-1]]
        for a, b in zip(sts, sts[1:]):
            da = (b - a) * 0.03
            q = side_quad(sign, y + 0.025, yt - 0.025, a + da, b - da)
            col = tone(base, rng.uniform(-vary, vary) + lit_k)
            cv.poly(clip(q, poly), fill=col)
            top = side_quad(sign, yt - 0.055, yt - 0.025, a + da, b - da)
            cv.poly(clip(top, poly), fill=light, opacity=0.45)
            bot = side_quad(sign, y + 0.025, y + 0.05, a + da, b - da)
            cv.poly(clip(bot, poly), fill=dark, opacity=0.45)
        y = yt
        row += 1


def planks_side(cv, sign, poly, base, seam, light, plank_h=0.32, seed=5, vary=0.08, lit_k=0.0, y0=BACK_BOTTOM, y1=BACK_TOP):
    rng = Rng(seed + (10 if sign > 0 else 0))
    y = y0
    while y < y1 - 1e-6:
        yt = min(y + plank_h, y1)
        col = tone(base, rng.uniform(-vary, vary) + lit_k)
        cv.poly(clip(side_quad(sign, y, yt, 1.0, SMAX * 1.05), poly), fill=col)
        cv.poly(clip(side_quad(sign, yt - 0.02, yt, 1.0, SMAX * 1.05), poly), fill=light, opacity=0.3)
        cv.poly(clip(side_quad(sign, y, y + 0.025, 1.0, SMAX * 1.05), poly), fill=seam, opacity=0.8)
        y = yt
    for s in depth_steps(1.0, SMAX, 4)[1:-1]:
        cv.line(clip_line([persp(sign * BACK_X, y0, s), persp(sign * BACK_X, y1, s)], poly), seam, 0.02, 0.6)


def plain_side(cv, sign, poly, base, lit=True):
    cv.poly(poly, fill=cv.lin((sign * BACK_X, BACK_TOP), (sign * EDGE_X, BACK_BOTTOM),
                              [(0, shade(base, 0.02 if lit else 0.14)), (1, shade(base, 0.28 if lit else 0.4))]))


# ---- floor ---------------------------------------------------------------------------------------
def tiles_floor(cv, poly, base, grout, light, tile=0.9, rows=9, seed=6, vary=0.06, checker=None, lip=True):
    """Square tiles (or flagstones) in perspective: columns of `tile` width at the back, `rows` deep."""
    rng = Rng(seed)
    cv.poly(poly, fill=grout)
    n = int(BACK_X * 2.2 / tile) + 2
    xs = [(-n / 2 + i) * tile for i in range(n + 1)]
    ss = depth_steps(1.0, FLOOR_S_MAX * 1.05, rows)
    for j, (s0, s1) in enumerate(zip(ss, ss[1:])):
        for i, (a, b) in enumerate(zip(xs, xs[1:])):
            g = 0.03
            q = floor_quad(a + g, b - g, 1.0 / (1.0 / s0 - 0.004), 1.0 / (1.0 / s1 + 0.004))
            col = tone(checker if (checker and (i + j) % 2) else base, rng.uniform(-vary, vary))
            pts = clip(q, poly)
            if len(pts) < 3: continue
            cv.poly(pts, fill=col)
            if lip:
                cv.line(clip_line([q[2], q[3]], poly), light, 0.02 * s1, 0.35)


def planks_floor(cv, poly, base, seam, plank=0.22, seed=7):
    cv.poly(poly, fill=cv.lin((0, BACK_BOTTOM), (0, EDGE_BOTTOM), [(0, shade(base, 0.2)), (0.35, base), (1, shade(base, 0.3))]))
    rng = Rng(seed)
    n = int(BACK_X / plank) + 1
    xs = [i * plank for i in range(-n, n + 1)]
    for a, b in zip(xs, xs[1:]):
        t = rng.uniform(-0.08, 0.1)
        cv.poly(clip(floor_quad(a, b, 1.0, FLOOR_S_MAX * 1.1), poly), fill=tone(base, t), opacity=0.55)
        for _ in range(2):
            s = rng.uniform(1.1, FLOOR_S_MAX)
            cv.line(clip_line([persp(a, BACK_BOTTOM, s), persp(b, BACK_BOTTOM, s)], poly), seam, 0.012 * s, 0.35)
    for a in xs:
        cv.line(clip_line([persp(a, BACK_BOTTOM, 1.0), persp(a, BACK_BOTTOM, FLOOR_S_MAX * 1.1)], poly), seam, 0.018, 0.45)


# ---- ceiling -------------------------------------------------------------------------------------
def beams_ceiling(cv, poly, base, beam, dark, n=4, across=True):
    """A boarded ceiling with heavy beams running across the room (or along it)."""
    cv.poly(poly, fill=cv.lin((0, BACK_TOP), (0, EDGE_TOP), [(0, shade(base, 0.1)), (1, shade(base, 0.45))]))
    for x in [i * 0.5 for i in range(-16, 17)]:
        cv.line(clip_line([persp(x, BACK_TOP, 1.0), persp(x, BACK_TOP, CEIL_S_MAX)], poly), dark, 0.015, 0.4)
    if across:
        ss = depth_steps(1.0, CEIL_S_MAX, n)
        for s in ss[1:]:
            s2 = 1.0 / (1.0 / s + 0.035)
            q = ceil_quad(-EDGE_X * 2, EDGE_X * 2, s, s2)
            cv.poly(clip(q, poly), fill=cv.lin(q[0], q[3], [(0, shade(beam, 0.1)), (1, tint(beam, 0.08))]))
            cv.line(clip_line([q[0], q[1]], poly), dark, 0.03, 0.7)
            side = ceil_quad(-EDGE_X * 2, EDGE_X * 2, 1.0 / (1.0 / s - 0.012), s)
            cv.poly(clip(side, poly), fill=shade(beam, 0.35))
    else:
        for x in (-2.4, 0.0, 2.4):
            q = ceil_quad(x - 0.2, x + 0.2, 1.0, CEIL_S_MAX)
            cv.poly(clip(q, poly), fill=beam)
            cv.line(clip_line([q[1], q[2]], poly), dark, 0.03, 0.7)


def stone_ceiling(cv, poly, base, grout, light, rows=3, tile=1.2, seed=8):
    cv.poly(poly, fill=grout)
    rng = Rng(seed)
    ss = depth_steps(1.0, CEIL_S_MAX, rows)
    n = int(EDGE_X * 2 / tile) + 2
    xs = [(-n / 2 + i) * tile for i in range(n + 1)]
    for s0, s1 in zip(ss, ss[1:]):
        for a, b in zip(xs, xs[1:]):
            q = ceil_quad(a + 0.03, b - 0.03, 1.0 / (1.0 / s0 - 0.004), 1.0 / (1.0 / s1 + 0.004))
            cv.poly(clip(q, poly), fill=tone(base, rng.uniform(-0.06, 0.06) - 0.1))
            cv.line(clip_line([q[0], q[1]], poly), light, 0.015, 0.3)


# ---- casing, leaves, passage -------------------------------------------------------------------
def block_casing(cv, wood, dark, light, width=0.4, head=0.6, cornice=0.18, overhang=0.2, shadow=0.35):
    """Jambs beside the opening and a head across it, with a projecting cornice; returns the head's box."""
    top = DOOR_TOP + head
    xo = DOOR_X + width
    cv.poly([(-xo + 0.08, DOOR_BOTTOM), (xo + 0.09, DOOR_BOTTOM), (xo + 0.09, top - 0.08),
             (xo + overhang + 0.09, top - 0.08), (xo + overhang + 0.09, top + cornice - 0.08), (-xo - overhang + 0.09, top + cornice - 0.08)],
            fill=dark, opacity=shadow)
    fill = cv.lin((-xo, top), (xo, DOOR_BOTTOM), [(0, tint(wood, 0.12)), (1, shade(wood, 0.3))])
    for sign in (-1, 1):
        xa, xb = sorted((sign * DOOR_X, sign * xo))
        cv.rect(xa, DOOR_BOTTOM, xb, top, fill=fill, stroke=dark, width=0.02)
        cv.line([(xa + 0.03, DOOR_BOTTOM + 0.03), (xa + 0.03, top - 0.03)], light, 0.02, 0.5)
    cv.rect(-xo, DOOR_TOP, xo, top, fill=fill, stroke=dark, width=0.02)
    cv.line([(-xo + 0.03, top - 0.03), (xo - 0.03, top - 0.03)], light, 0.02, 0.55)
    if cornice:
        cv.rect(-xo - overhang, top, xo + overhang, top + cornice,
                fill=cv.lin((0, top + cornice), (0, top), [(0, tint(wood, 0.2)), (1, shade(wood, 0.35))]), stroke=dark, width=0.02)
        cv.line([(-xo - overhang + 0.03, top + cornice - 0.025), (xo + overhang - 0.03, top + cornice - 0.025)], light, 0.015, 0.7)
        cv.rect(-xo - overhang, top - 0.05, xo + overhang, top, fill=dark, opacity=0.3)
    return (-xo, DOOR_TOP, xo, top)


def leaf_base(cv, sign, wood, dark, light):
    """The leaf's board lit from the top left, its outline and the dark line where the leaves meet.
    Returns (x0, x1, meeting edge x)."""
    xa, xb = (-DOOR_X, 0.0) if sign < 0 else (0.0, DOOR_X)
    cv.rect(xa, DOOR_BOTTOM, xb, DOOR_TOP, fill=cv.lin((xa, DOOR_TOP), (xb, DOOR_BOTTOM),
                                                        [(0, tint(wood, 0.12)), (0.5, wood), (1, shade(wood, 0.3))]))
    return xa, xb, (xb if sign < 0 else xa)


def leaf_edges(cv, xa, xb, meet, dark):
    cv.line([(meet, DOOR_BOTTOM), (meet, DOOR_TOP)], dark, 0.03, 0.9)
    cv.rect(xa, DOOR_BOTTOM, xb, DOOR_TOP, stroke=dark, width=0.025, opacity=0.8)


def ring_handle(cv, c, metal, dark, r=0.09):
    """A metal ring pull hanging from a boss, with a highlight."""
    cv.circle((c[0] + 0.02, c[1] - 0.03), r * 0.55, fill=dark, opacity=0.35)
    cv.circle(c, r * 0.45, fill=cv.rad((c[0] - r * 0.15, c[1] + r * 0.15), r * 0.6, [(0, tint(metal, 0.5)), (1, shade(metal, 0.4))]), stroke=dark, width=0.012)
    ring_c = (c[0], c[1] - r * 0.85)
    cv.ellipse((ring_c[0] + 0.015, ring_c[1] - 0.02), r, r * 1.05, stroke=dark, width=0.035, opacity=0.35)
    cv.ellipse(ring_c, r, r * 1.05, stroke=metal, width=0.03)
    cv.path([("M", (ring_c[0] - r * 0.8, ring_c[1] + r * 0.5)), ("Q", (ring_c[0] - r * 0.5, ring_c[1] + r), (ring_c[0], ring_c[1] + r * 1.05))],
            stroke=tint(metal, 0.6), width=0.012, opacity=0.9)


def passage(cv, wall, floor, ceil, light, end_light, t_end=0.72, wall_band=None, runner=None, lamps=None, end_detail=None, courses=0):
    """The passage behind the door: walls, floor and ceiling running to a lit far end."""
    vp = (0.0, VP[1])
    near, end, P = corridor_frame(cv, vp, t_end)
    corridor_box(cv, vp, end,
                 cv.lin((0, near[1]), (0, end[1]), [(0, shade(floor, 0.6)), (1, tint(floor, 0.1))]),
                 cv.lin((near[0], 0), (end[0], 0), [(0, shade(wall, 0.6)), (1, tint(wall, 0.12))]),
                 cv.lin((near[2], 0), (end[2], 0), [(0, shade(wall, 0.5)), (1, tint(wall, 0.18))]),
                 cv.lin((0, near[3]), (0, end[3]), [(0, shade(ceil, 0.65)), (1, shade(ceil, 0.1))]),
                 cv.rad(((end[0] + end[2]) / 2, (end[1] + end[3]) / 2), 0.45, [(0, "#fffaf0"), (0.55, light), (1, end_light)]))
    # the seams of the passage's walls, every so often, lead the eye to the light
    for t in (0.25, 0.45, 0.6):
        for x in (near[0], near[2]):
            cv.line([P(x, near[1], t), P(x, near[3], t)], shade(wall, 0.5), 0.02, 0.5)
        cv.line([P(near[0], near[1], t), P(near[2], near[1], t)], shade(floor, 0.5), 0.02, 0.4)
    for i in range(1, courses):
        h = near[1] + (near[3] - near[1]) * i / courses
        for x in (near[0], near[2]):
            cv.line([P(x, h, 0), P(x, h, t_end)], shade(wall, 0.45), 0.014, 0.55)
    if wall_band:
        y, colour = wall_band
        for x in (near[0], near[2]):
            q = [P(x, near[1], 0), P(x, y, 0), P(x, y, t_end), P(x, near[1], t_end)]
            cv.poly(q, fill=cv.lin(q[0], q[3], [(0, shade(colour, 0.5)), (1, tint(colour, 0.1))]))
    if runner:
        w, colour = runner
        q = [P(-w, near[1], 0), P(w, near[1], 0), P(w, near[1], t_end), P(-w, near[1], t_end)]
        cv.poly(q, fill=cv.lin((0, near[1]), (0, end[1]), [(0, shade(colour, 0.5)), (1, tint(colour, 0.15))]))
    if lamps:
        colour, height = lamps
        for t in (0.2, 0.45, 0.62):
            for x in (near[0], near[2]):
                p = P(x, height, t)
                k = 1 - t
                cv.circle(p, 0.45 * k, fill=cv.rad(p, 0.45 * k, [(0, colour, 0.55), (1, colour, 0)]))
                cv.ellipse(p, 0.04 * k, 0.07 * k, fill="#fff6dc")
    if end_detail: end_detail(cv, end, ((end[0] + end[2]) / 2, (end[1] + end[3]) / 2))
    return end


def passage_light(cv, colour):
    cv.rect(cv.x0, cv.y0, cv.x1, cv.y1, fill=cv.rad((0.0, 0.5), 1.9, [(0, colour, 0.32), (0.5, colour, 0.1), (1, colour, 0)]))
    cv.poly([(-0.35, 0.05), (0.35, 0.05), (0.9, cv.y0), (-0.9, cv.y0)],
            fill=cv.lin((0, 0.05), (0, cv.y0), [(0, colour, 0.3), (1, colour, 0)]))


def candle_glow(cv, c, r, colour="#ffcf6b", strength=0.4):
    cv.circle(c, r, fill=cv.rad(c, r, [(0, colour, strength), (0.5, colour, strength * 0.3), (1, colour, 0)]))


def candle(cv, c, k, wax="#efe2c0", flame="#ffcf6b", holder="#c9a54a", dark="#1a1530"):
    """A candle on a small dish; c is the base of the candle; k its scale."""
    x, y = c
    candle_glow(cv, (x, y + 0.34 * k), 0.8 * k, flame, 0.38)
    cv.ellipse((x, y - 0.01 * k), 0.14 * k, 0.04 * k, fill=holder, stroke=dark, width=0.01)
    cv.rect(x - 0.045 * k, y, x + 0.045 * k, y + 0.26 * k, fill=cv.lin((x - 0.045 * k, 0), (x + 0.045 * k, 0), [(0, tint(wax, 0.3)), (1, shade(wax, 0.25))]))
    cv.path([("M", (x, y + 0.42 * k)), ("Q", (x + 0.05 * k, y + 0.32 * k), (x, y + 0.27 * k)), ("Q", (x - 0.05 * k, y + 0.32 * k), (x, y + 0.42 * k)), ("Z",)],
            fill=flame)
    cv.ellipse((x, y + 0.31 * k), 0.012 * k, 0.03 * k, fill="#fff8e0")
