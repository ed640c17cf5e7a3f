# Maya: a temple chamber of mossy stone, a frieze of carved day signs with jade inlays, vines, a
# corbelled ceiling, stone leaves that share a golden sun disc.
from frame_common import *
from artkit import signs

STONE, MOSS, SHADE, CLAY, JADE, SUN = palettes.theme("maya").in_order()
DARK = "#172013"
FRIEZE = (3.75, 4.65)


def moss_patches(cv, surfaces, seed, n, area, scale=1.0):
    rng = Rng(seed)
    x0, y0, x1, y1 = area
    for _ in range(n):
        c = (rng.uniform(x0, x1), rng.uniform(y0, y1))
        r = rng.uniform(0.12, 0.35) * scale
        blob = [(c[0] + r * math.cos(a) * rng.uniform(0.7, 1.2), c[1] + r * 0.55 * math.sin(a) * rng.uniform(0.7, 1.2))
                for a in [i * math.pi / 5 for i in range(10)]]
        for surface in surfaces:
            cv.poly(clip(blob, surface), fill=MOSS, opacity=0.55)
            cv.poly(clip([(p[0], p[1] + 0.03) for p in blob[:6]] + [c], surface), fill=tint(MOSS, 0.25), opacity=0.4)


def carved_glyph(cv, g, c, k):
    signs.draw(cv, g(c, k), shade(STONE, 0.5), 0.03, 0.85, light=tint(STONE, 0.4))


def back(cv, pieces):
    masonry_back(cv, pieces, STONE, shade(SHADE, 0.1), tint(STONE, 0.35), shade(STONE, 0.45), row_h=0.62, block_w=1.15, seed=21, vary=0.09)
    for piece in pieces:
        cv.poly(piece, fill=cv.lin((-BACK_X, BACK_TOP), (BACK_X, BACK_BOTTOM), [(0, "#f4ffd8", 0.12), (0.5, "#f4ffd8", 0), (1, DARK, 0.2)]))
    # the frieze of day signs, jade discs between them
    for piece in pieces:
        cv.poly(clip(rect(-BACK_X, FRIEZE[0], BACK_X, FRIEZE[1]), piece),
                fill=cv.lin((0, FRIEZE[1]), (0, FRIEZE[0]), [(0, mix(CLAY, STONE, 0.3)), (1, shade(mix(CLAY, STONE, 0.3), 0.3))]))
    cv.rect(-BACK_X, FRIEZE[0] - 0.06, BACK_X, FRIEZE[0], fill=DARK, opacity=0.4)
    cv.rect(-BACK_X, FRIEZE[1], BACK_X, FRIEZE[1] + 0.05, fill=tint(STONE, 0.3))
    x = -BACK_X + 0.45
    i = 0
    while x < BACK_X - 0.3:
        carved_glyph(cv, signs.MAYA[i % 4], (x, (FRIEZE[0] + FRIEZE[1]) / 2), 1.05)
        if x + 0.45 < BACK_X - 0.2:
            jade_disc(cv, (x + 0.45, (FRIEZE[0] + FRIEZE[1]) / 2), 0.08)
        x += 0.9
        i += 1
    # a stepped plinth along the floor
    for xa, xb in ((-BACK_X, -DOOR_X), (DOOR_X, BACK_X)):
        cv.rect(xa, BACK_BOTTOM, xb, BACK_BOTTOM + 0.35, fill=cv.lin((0, BACK_BOTTOM + 0.35), (0, BACK_BOTTOM), [(0, shade(CLAY, 0.15)), (1, shade(CLAY, 0.5))]))
        cv.line([(xa, BACK_BOTTOM + 0.34), (xb, BACK_BOTTOM + 0.34)], tint(STONE, 0.35), 0.02, 0.8)
    moss_patches(cv, pieces, 22, 14, (-BACK_X, BACK_BOTTOM, -2.2, 0.3))
    moss_patches(cv, pieces, 23, 14, (2.2, BACK_BOTTOM, BACK_X, 0.3))
    moss_patches(cv, pieces, 24, 12, (-BACK_X, FRIEZE[1] - 0.1, BACK_X, BACK_TOP))


def jade_disc(cv, c, r):
    cv.circle((c[0] + 0.015, c[1] - 0.02), r, fill=DARK, opacity=0.35)
    cv.circle(c, r, fill=cv.rad((c[0] - r * 0.4, c[1] + r * 0.4), r * 1.4, [(0, tint(JADE, 0.5)), (0.5, JADE), (1, shade(JADE, 0.45))]),
              stroke=shade(JADE, 0.6), width=0.01)
    cv.path([("M", (c[0] - r * 0.6, c[1] + r * 0.1)), ("Q", (c[0] - r * 0.5, c[1] + r * 0.55), (c[0] - r * 0.05, c[1] + r * 0.65))],
            stroke="#e8fff2", width=0.014, opacity=0.85)


def side(cv, sign, poly):
    masonry_side(cv, sign, poly, STONE, shade(SHADE, 0.1), tint(STONE, 0.3), shade(STONE, 0.45), row_h=0.62, columns=5, seed=25,
                 lit_k=-0.06 if sign > 0 else -0.2, vary=0.09)
    cv.poly(clip(side_quad(sign, FRIEZE[0], FRIEZE[1]), poly), fill=shade(mix(CLAY, STONE, 0.3), 0.3))
    cv.poly(clip(side_quad(sign, BACK_BOTTOM, BACK_BOTTOM + 0.35), poly), fill=shade(CLAY, 0.45))
    moss_patches(cv, [poly], 26 + sign, 10, (sign * 3.9, -4.0, sign * 7.3, 0.0) if sign > 0 else (-7.3, -4.0, -3.9, 0.0), 1.5)
    # vines hanging from the ceiling line
    rng = Rng(27 + sign)
    for k in range(4):
        s = 1.1 + k * 0.22
        top = persp(sign * BACK_X, BACK_TOP, s)
        length = rng.uniform(1.8, 3.6) * s
        pts = [(top[0] + 0.08 * math.sin(i * 0.9 + k) * s, top[1] - length * i / 12) for i in range(13)]
        cv.line(pts, shade(MOSS, 0.3), 0.03 * s, 0.95)
        for i in range(2, 13, 2):
            p = pts[i]
            d = 1 if i % 4 else -1
            cv.path([("M", p), ("Q", (p[0] + d * 0.1 * s, p[1] + 0.08 * s), (p[0] + d * 0.16 * s, p[1] - 0.02 * s)),
                     ("Q", (p[0] + d * 0.08 * s, p[1] - 0.04 * s), p), ("Z",)], fill=tint(MOSS, 0.15 + 0.1 * (i % 3)))


def floor(cv, poly):
    tiles_floor(cv, poly, shade(STONE, 0.08), shade(MOSS, 0.35), tint(STONE, 0.3), tile=1.25, rows=7, seed=28, vary=0.1)
    cv.poly(poly, fill=cv.lin((0, BACK_BOTTOM), (0, EDGE_BOTTOM), [(0, "#f4ffd8", 0.08), (0.4, "#f4ffd8", 0), (1, DARK, 0.25)]))
    moss_patches(cv, [poly], 29, 6, (-7.2, -6.0, -5.0, -3.6), 1.3)
    moss_patches(cv, [poly], 30, 6, (5.0, -6.0, 7.2, -3.6), 1.3)


def ceiling(cv, poly):
    # the corbel vault: courses of stone stepping in
    stone_ceiling(cv, poly, shade(STONE, 0.1), shade(SHADE, 0.2), tint(STONE, 0.2), rows=4, tile=1.6, seed=31)
    ss = depth_steps(1.0, CEIL_S_MAX, 4)
    for s in ss[1:]:
        q = ceil_quad(-EDGE_X * 2, EDGE_X * 2, 1.0 / (1.0 / s - 0.01), s)
        cv.poly(clip(q, poly), fill=DARK, opacity=0.45)


def door_frame(cv):
    head = block_casing(cv, STONE, DARK, tint(STONE, 0.4), width=0.45, head=0.6, cornice=0.2, overhang=0.22)
    # stepped top
    top = head[3] + 0.2
    for i, w in enumerate((1.6, 1.1, 0.6)):
        y0 = top + i * 0.16
        cv.rect(-w, y0, w, y0 + 0.16, fill=cv.lin((0, y0 + 0.16), (0, y0), [(0, tint(STONE, 0.15)), (1, shade(STONE, 0.3))]), stroke=DARK, width=0.015)
        cv.line([(-w + 0.02, y0 + 0.14), (w - 0.02, y0 + 0.14)], tint(STONE, 0.4), 0.012, 0.7)
    # a jade mask in the middle of the lintel and day signs beside it
    cy = (head[1] + head[3]) / 2
    for sign in (-1, 1):
        carved_glyph(cv, signs.MAYA[(1 if sign < 0 else 3)], (sign * 0.95, cy), 0.8)
    cv.rect(-0.31, cy - 0.27, 0.33, cy + 0.25, fill=DARK, opacity=0.3, r=0.08)
    cv.rect(-0.32, cy - 0.25, 0.32, cy + 0.27, fill=cv.lin((-0.32, cy + 0.27), (0.32, cy - 0.25), [(0, tint(JADE, 0.4)), (0.5, JADE), (1, shade(JADE, 0.45))]),
            stroke=shade(JADE, 0.6), width=0.015, r=0.08)
    for x in (-0.13, 0.13):
        cv.rect(x - 0.08, cy + 0.04, x + 0.08, cy + 0.12, fill=shade(JADE, 0.6), r=0.03)
    cv.rect(-0.12, cy - 0.16, 0.12, cy - 0.08, fill=shade(JADE, 0.6), r=0.03)
    cv.line([(-0.25, cy + 0.2), (0.1, cy + 0.22)], "#e8fff2", 0.015, 0.8)
    for sign in (-1, 1):
        jade_disc(cv, (sign * 0.42, cy - 0.02), 0.05)
        x = sign * (DOOR_X + 0.225)
        for y in (1.0, 0.0, -1.0):
            carved_glyph(cv, signs.MAYA[int(y + 2 + sign) % 4], (x, y), 0.62)
    cv.rect(-DOOR_X, DOOR_BOTTOM - 0.04, DOOR_X, DOOR_BOTTOM + 0.05, fill=shade(STONE, 0.3), stroke=DARK, width=0.01)
    moss_patches(cv, [rect(-2.0, DOOR_BOTTOM, 2.0, 3.4)], 32, 6, (-1.9, head[3], 1.9, head[3] + 0.3), 0.8)


def leaf(cv, sign):
    slab = mix(STONE, SHADE, 0.25)
    xa, xb, meet = leaf_base(cv, sign, slab, DARK, tint(slab, 0.3))
    # the shared sun disc: each leaf draws its half, cut by the leaf's edge
    c = (0.0, 0.55)
    cv.circle((c[0] + 0.03, c[1] - 0.04), 0.46, fill=DARK, opacity=0.3)
    cv.circle(c, 0.46, fill=shade(slab, 0.3))
    cv.circle(c, 0.4, fill=cv.rad((-0.15, 0.72), 0.6, [(0, tint(SUN, 0.45)), (0.55, SUN), (1, shade(SUN, 0.4))]), stroke=shade(SUN, 0.6), width=0.015)
    for i in range(12):
        a = math.radians(i * 30 + 15)
        cv.line([(c[0] + 0.26 * math.cos(a), c[1] + 0.26 * math.sin(a)), (c[0] + 0.37 * math.cos(a), c[1] + 0.37 * math.sin(a))], shade(SUN, 0.45), 0.025, 0.9)
    cv.circle(c, 0.17, fill=JADE, stroke=shade(JADE, 0.6), width=0.012)
    cv.path([("M", (-0.3, 0.7)), ("Q", (-0.22, 0.88), (-0.02, 0.93))], stroke="#fff6d0", width=0.02, opacity=0.8)
    # carved day signs below, stepped frets on top and bottom
    px = (xa + xb) / 2
    sunk_rect(cv, xa + 0.15, -1.35, xb - 0.15, -0.2, slab, tint(slab, 0.3), DARK, DARK)
    signs.draw(cv, signs.MAYA[0 if sign < 0 else 2]((px, -0.5), 0.62), shade(slab, 0.55), 0.03, 0.9, light=tint(slab, 0.4))
    signs.draw(cv, signs.MAYA[1 if sign < 0 else 3]((px, -1.05), 0.62), shade(slab, 0.55), 0.03, 0.9, light=tint(slab, 0.4))
    for y in (1.42, -1.55):
        x = xa + 0.05
        while x < xb - 0.1:
            signs.draw(cv, [[(x, y - 0.05), (x, y + 0.07), (x + 0.12, y + 0.07), (x + 0.12, y - 0.01), (x + 0.06, y - 0.01)]],
                        shade(slab, 0.5), 0.02, 0.85, light=tint(slab, 0.35))
            x += 0.18
    leaf_edges(cv, xa, xb, meet, DARK)
    jade_disc(cv, (meet + sign * 0.12, -0.05), 0.06)


def corridor(cv):
    def end_detail(cv, end, centre):
        cx, cy = centre
        cv.circle((cx, cy + 0.05), 0.12, fill=SUN, opacity=0.6)
    passage(cv, STONE, shade(STONE, 0.1), shade(STONE, 0.25), "#ffe39a", "#d9a040", wall_band=(-1.1, MOSS),
            lamps=("#ffb347", 0.35), end_detail=end_detail, courses=6)


def corridor_light(cv):
    passage_light(cv, "#fff0b0")


THEME = Theme.of_painters("maya", "Maya", DARK, globals())
