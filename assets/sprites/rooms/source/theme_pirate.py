# Pirate: a ship's cabin of planks and ribs, portholes on the sea, a rope along the deckhead, hanging
# lanterns, a deck floor, a planked door with iron straps and a brass ring.
from frame_common import *

WOOD, ROPE, TAR, SEA, RUST, BRASS = palettes.theme("pirate").in_order()
DARK = "#1c120a"
IRON = "#3b3633"
RIB_X = 2.55


def rope(cv, pts, width):
    """A twisted rope along a polyline."""
    cv.line([(p[0] + 0.01, p[1] - 0.02) for p in pts], DARK, width * 1.15, 0.4)
    cv.line(pts, ROPE, width)
    # the twist: short slanted strokes
    for (a, b) in zip(pts, pts[1:]):
        n = max(1, int(math.hypot(b[0] - a[0], b[1] - a[1]) / (width * 0.9)))
        for i in range(n):
            t = (i + 0.5) / n
            x, y = a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t
            cv.line([(x - width * 0.3, y - width * 0.4), (x + width * 0.3, y + width * 0.4)], shade(ROPE, 0.45), width * 0.18, 0.8)
    cv.line([(p[0], p[1] + width * 0.25) for p in pts], tint(ROPE, 0.5), width * 0.15, 0.6)


def porthole(cv, c, r):
    cv.circle((c[0] + 0.05, c[1] - 0.06), r * 1.25, fill=DARK, opacity=0.35)
    cv.circle(c, r * 1.25, fill=cv.rad((c[0] - r * 0.5, c[1] + r * 0.5), r * 1.8, [(0, tint(BRASS, 0.5)), (0.5, BRASS), (1, shade(BRASS, 0.5))]),
              stroke=shade(BRASS, 0.6), width=0.02)
    sea = [(c[0] + r * math.cos(a * math.pi / 20), c[1] + r * math.sin(a * math.pi / 20)) for a in range(41)]
    cv.poly(sea, fill=cv.lin((0, c[1] + r), (0, c[1] - r), [(0, "#bfe6f2"), (0.45, "#8fcbe0"), (0.5, tint(SEA, 0.15)), (1, shade(SEA, 0.35))]))
    # a wave line and the glass's highlight
    cv.line([(c[0] - r * 0.8, c[1] - r * 0.12), (c[0] - r * 0.4, c[1] - r * 0.04), (c[0], c[1] - r * 0.12), (c[0] + r * 0.4, c[1] - r * 0.04),
             (c[0] + r * 0.8, c[1] - r * 0.12)], tint(SEA, 0.4), 0.015, 0.8)
    cv.path([("M", (c[0] - r * 0.65, c[1] + r * 0.25)), ("Q", (c[0] - r * 0.55, c[1] + r * 0.6), (c[0] - r * 0.2, c[1] + r * 0.72))],
            stroke="#ffffff", width=0.035, opacity=0.75)
    cv.circle(c, r, stroke=shade(BRASS, 0.55), width=0.03)
    for k in range(8):
        a = math.radians(k * 45 + 22.5)
        cv.circle((c[0] + r * 1.12 * math.cos(a), c[1] + r * 1.12 * math.sin(a)), 0.025, fill=shade(BRASS, 0.45))


def rib(cv, x0, x1, y0, y1):
    cv.rect(x1 + 0.02, y0, x1 + 0.1, y1, fill=DARK, opacity=0.35)
    cv.rect(x0, y0, x1, y1, fill=cv.lin((x0, 0), (x1, 0), [(0, tint(WOOD, 0.1)), (1, shade(WOOD, 0.45))]), stroke=DARK, width=0.02)
    cv.line([(x0 + 0.04, y0), (x0 + 0.04, y1)], tint(WOOD, 0.35), 0.02, 0.6)


def back(cv, pieces):
    planks_back(cv, pieces, shade(WOOD, 0.16), TAR, tint(WOOD, 0.3), plank_h=0.34, seed=51, vary=0.1)
    for piece in pieces:
        cv.poly(piece, fill=cv.lin((-BACK_X, BACK_TOP), (BACK_X, BACK_BOTTOM), [(0, "#fff0d8", 0.06), (0.5, "#fff0d8", 0), (1, DARK, 0.3)]))
    for sign in (-1, 1):
        xa, xb = sorted((sign * RIB_X, sign * (RIB_X + 0.32)))
        rib(cv, xa, xb, BACK_BOTTOM, BACK_TOP)
        porthole(cv, (sign * 3.2, 2.4), 0.34)
    # the deckhead beam with a rope along it
    cv.rect(-BACK_X, 4.45, BACK_X, BACK_TOP, fill=cv.lin((0, BACK_TOP), (0, 4.45), [(0, shade(WOOD, 0.35)), (1, shade(WOOD, 0.55))]))
    cv.rect(-BACK_X, 4.36, BACK_X, 4.45, fill=RUST)
    cv.line([(-BACK_X, 4.44), (BACK_X, 4.44)], tint(RUST, 0.4), 0.015, 0.8)
    cv.rect(-BACK_X, 4.31, BACK_X, 4.36, fill=DARK, opacity=0.4)
    sag = []
    for i in range(41):
        t = i / 40
        x = -BACK_X + 2 * BACK_X * t
        sag.append((x, 4.25 - 0.18 * math.sin(math.pi * ((t * 3) % 1))))
    rope(cv, sag, 0.1)
    for x in (-BACK_X + 0.02, -BACK_X * 1 / 3, BACK_X / 3, BACK_X - 0.02):
        cv.circle((x, 4.28), 0.05, fill=IRON)
    # a tarred skirting
    for xa, xb in ((-BACK_X, -DOOR_X), (DOOR_X, BACK_X)):
        cv.rect(xa, BACK_BOTTOM, xb, BACK_BOTTOM + 0.2, fill=shade(TAR, 0.1))
        cv.line([(xa, BACK_BOTTOM + 0.19), (xb, BACK_BOTTOM + 0.19)], tint(WOOD, 0.1), 0.02, 0.7)


def side(cv, sign, poly):
    planks_side(cv, sign, poly, shade(WOOD, 0.15 if sign > 0 else 0.28), TAR, tint(WOOD, 0.2), plank_h=0.34, seed=52)
    for s in depth_steps(1.0, SMAX, 3)[1:-1]:
        q = side_quad(sign, BACK_BOTTOM, BACK_TOP, s, s * 1.06)
        cv.poly(clip(q, poly), fill=shade(WOOD, 0.2), stroke=DARK, width=0.02)
    cv.poly(clip(side_quad(sign, 4.45, BACK_TOP), poly), fill=shade(WOOD, 0.55))
    cv.poly(clip(side_quad(sign, BACK_BOTTOM, BACK_BOTTOM + 0.2), poly), fill=shade(TAR, 0.2))
    lantern(cv, persp(sign * BACK_X, 3.2, 1.3), 1.3, sign)


def lantern(cv, p, k, sign):
    x, y = p
    candle_glow(cv, (x, y - 0.45 * k), 1.0 * k, "#ffc060", 0.4)
    cv.line([(x + sign * 0.2 * k, y + 0.12 * k), (x, y + 0.12 * k), (x, y - 0.1 * k)], IRON, 0.03 * k)
    cv.poly([(x - 0.12 * k, y - 0.1 * k), (x + 0.12 * k, y - 0.1 * k), (x + 0.04 * k, y - 0.02 * k), (x - 0.04 * k, y - 0.02 * k)], fill=IRON)
    cv.rect(x - 0.11 * k, y - 0.55 * k, x + 0.11 * k, y - 0.12 * k,
            fill=cv.rad((x, y - 0.35 * k), 0.2 * k, [(0, "#fff6d0"), (0.6, "#ffc860"), (1, "#d88a30")]), stroke=IRON, width=0.02 * k)
    for dx in (-0.11, 0.0, 0.11):
        cv.line([(x + dx * k, y - 0.55 * k), (x + dx * k, y - 0.12 * k)], IRON, 0.018 * k)
    cv.rect(x - 0.14 * k, y - 0.62 * k, x + 0.14 * k, y - 0.55 * k, fill=IRON)
    cv.line([(x - 0.07 * k, y - 0.17 * k), (x - 0.07 * k, y - 0.5 * k)], "#ffffff", 0.012 * k, 0.6)


def floor(cv, poly):
    planks_floor(cv, poly, mix(WOOD, ROPE, 0.15), TAR, plank=0.3, seed=53)


def ceiling(cv, poly):
    beams_ceiling(cv, poly, shade(WOOD, 0.3), shade(WOOD, 0.15), DARK, n=3)


def door_frame(cv):
    head = block_casing(cv, mix(WOOD, TAR, 0.2), DARK, tint(WOOD, 0.3), width=0.34, head=0.42, cornice=0.14, overhang=0.12)
    for sign in (-1, 1):
        x = sign * (DOOR_X + 0.17)
        for y in (1.3, -1.3):
            cv.rect(x - 0.19, y - 0.06, x + 0.19, y + 0.06, fill=IRON, stroke=DARK, width=0.01)
            cv.circle((x, y), 0.025, fill=tint(IRON, 0.3))
    # rope laid along the lintel, hanging in loops at its ends
    top = head[3] + 0.14
    rope(cv, [(-1.6, top + 0.06), (1.6, top + 0.06)], 0.1)
    for sign in (-1, 1):
        pts = [(sign * 1.6, top + 0.06)] + [(sign * (1.6 + 0.12 * math.sin(t * math.pi)), top + 0.06 - 0.5 * t) for t in (0.25, 0.5, 0.75, 1.0)]
        rope(cv, pts, 0.07)
    # a brass plate with an anchor on the head
    cy = (head[1] + head[3]) / 2
    cv.rect(-0.4, cy - 0.14, 0.4, cy + 0.14, fill=cv.lin((-0.4, cy + 0.14), (0.4, cy - 0.14), [(0, tint(BRASS, 0.4)), (0.5, BRASS), (1, shade(BRASS, 0.4))]),
            stroke=shade(BRASS, 0.6), width=0.012, r=0.04)
    a = (0.0, cy)
    cv.line([(a[0], a[1] + 0.09), (a[0], a[1] - 0.09)], shade(BRASS, 0.65), 0.02)
    cv.line([(a[0] - 0.05, a[1] + 0.05), (a[0] + 0.05, a[1] + 0.05)], shade(BRASS, 0.65), 0.02)
    cv.path([("M", (a[0] - 0.09, a[1] - 0.03)), ("Q", (a[0] - 0.08, a[1] - 0.1), (a[0], a[1] - 0.1)), ("Q", (a[0] + 0.08, a[1] - 0.1), (a[0] + 0.09, a[1] - 0.03))],
            stroke=shade(BRASS, 0.65), width=0.02)
    cv.circle((a[0], a[1] + 0.11), 0.025, stroke=shade(BRASS, 0.65), width=0.015)
    cv.line([(-0.35, cy + 0.1), (0.3, cy + 0.1)], "#fff4cf", 0.012, 0.8)
    cv.rect(-DOOR_X, DOOR_BOTTOM - 0.04, DOOR_X, DOOR_BOTTOM + 0.06, fill=shade(WOOD, 0.4), stroke=DARK, width=0.01)


def leaf(cv, sign):
    boards = mix(WOOD, TAR, 0.4)
    xa, xb, meet = leaf_base(cv, sign, boards, DARK, tint(boards, 0.3))
    rng = Rng(54 + sign)
    n = 4
    for k in range(n):
        x0 = xa + (xb - xa) * k / n
        x1 = xa + (xb - xa) * (k + 1) / n
        cv.rect(x0, DOOR_BOTTOM, x1, DOOR_TOP, fill=tone(boards, rng.uniform(-0.1, 0.08)), opacity=0.6)
        cv.line([(x1, DOOR_BOTTOM), (x1, DOOR_TOP)], DARK, 0.018, 0.7)
        cv.line([(x0 + 0.02, DOOR_BOTTOM), (x0 + 0.02, DOOR_TOP)], tint(boards, 0.3), 0.01, 0.5)
    # iron straps with rivets, a diagonal brace
    cv.poly([(xa + 0.08, -1.15), (xa + 0.16, -1.15), (xb - 0.08, 0.95), (xb - 0.16, 0.95)] if sign < 0 else
            [(xb - 0.08, -1.15), (xb - 0.16, -1.15), (xa + 0.08, 0.95), (xa + 0.16, 0.95)], fill=shade(boards, 0.35), opacity=0.9)
    for y in (1.15, -1.2):
        cv.rect(xa, y - 0.09, xb, y + 0.09, fill=cv.lin((xa, y + 0.09), (xb, y - 0.09), [(0, tint(IRON, 0.25)), (1, shade(IRON, 0.3))]), stroke=DARK, width=0.01)
        cv.line([(xa, y + 0.07), (xb, y + 0.07)], tint(IRON, 0.5), 0.01, 0.6)
        for k in range(5):
            cv.circle((xa + 0.1 + (xb - xa - 0.2) * k / 4, y), 0.025, fill=tint(IRON, 0.35), stroke=DARK, width=0.006)
    leaf_edges(cv, xa, xb, meet, DARK)
    ring_handle(cv, (meet + sign * 0.15, 0.05), BRASS, DARK, r=0.1)


def corridor(cv):
    def end_detail(cv, end, centre):
        cx, cy = centre
        cv.rect(end[0], end[1], end[2], cy - 0.05, fill=tint(SEA, 0.3), opacity=0.8)
        cv.line([(end[0], cy - 0.05), (end[2], cy - 0.05)], "#ffffff", 0.015, 0.7)
    passage(cv, WOOD, mix(WOOD, ROPE, 0.35), shade(WOOD, 0.3), "#e8f6ff", "#9ccde0", wall_band=None,
            runner=None, lamps=("#ffc060", 0.6), end_detail=end_detail, courses=11)


def corridor_light(cv):
    passage_light(cv, "#f0f8ff")


THEME = Theme.of_painters("pirate", "Pirate", DARK, globals())
