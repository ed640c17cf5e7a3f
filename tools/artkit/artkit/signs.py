"""Carved signs drawn as strokes (ancient pictographs, Mesoamerican day signs, arcane runes), each a
list of point lists in a box of size k around its centre, y up."""
import math

from .shapes import ellipse_pts as _circle_pts


def ankh(c, k):
    x, y = c
    return [_circle_pts((x, y + 0.28 * k), 0.13 * k, 0.17 * k), [(x - 0.26 * k, y + 0.08 * k), (x + 0.26 * k, y + 0.08 * k)],
            [(x, y + 0.1 * k), (x, y - 0.45 * k)]]


def eye(c, k):
    x, y = c
    top = [(x - 0.32 * k + 0.64 * k * i / 10, y + 0.16 * k * math.sin(math.pi * i / 10)) for i in range(11)]
    bot = [(x - 0.32 * k + 0.64 * k * i / 10, y - 0.1 * k * math.sin(math.pi * i / 10)) for i in range(11)]
    return [top, bot, _circle_pts((x, y + 0.02 * k), 0.07 * k, 0.07 * k, 10),
            [(x - 0.05 * k, y - 0.1 * k), (x - 0.05 * k, y - 0.32 * k), (x + 0.1 * k, y - 0.38 * k)],
            [(x + 0.05 * k, y - 0.08 * k), (x + 0.25 * k, y - 0.3 * k)]]


def bird(c, k):
    x, y = c
    return [[(x - 0.3 * k, y - 0.05 * k), (x - 0.1 * k, y + 0.12 * k), (x + 0.12 * k, y + 0.18 * k), (x + 0.2 * k, y + 0.3 * k),
             (x + 0.3 * k, y + 0.28 * k), (x + 0.22 * k, y + 0.14 * k), (x + 0.14 * k, y - 0.1 * k), (x - 0.3 * k, y - 0.05 * k)],
            [(x - 0.02 * k, y - 0.08 * k), (x - 0.05 * k, y - 0.4 * k)], [(x + 0.08 * k, y - 0.1 * k), (x + 0.08 * k, y - 0.4 * k)],
            [(x + 0.3 * k, y + 0.28 * k), (x + 0.4 * k, y + 0.25 * k)]]


def reed(c, k):
    x, y = c
    return [[(x, y - 0.42 * k), (x, y + 0.2 * k)], [(x, y + 0.2 * k), (x + 0.14 * k, y + 0.42 * k), (x + 0.04 * k, y + 0.14 * k)],
            [(x, y - 0.1 * k), (x - 0.14 * k, y + 0.1 * k)]]


def water(c, k):
    x, y = c
    pts = [(x - 0.36 * k + 0.09 * k * i, y + (0.06 if i % 2 else -0.06) * k) for i in range(9)]
    return [pts, [(p[0], p[1] - 0.2 * k) for p in pts]]


def sun(c, k):
    return [_circle_pts(c, 0.2 * k, 0.2 * k), _circle_pts(c, 0.05 * k, 0.05 * k, 8)]


def feather(c, k):
    x, y = c
    return [[(x, y - 0.42 * k), (x + 0.1 * k, y - 0.1 * k), (x + 0.12 * k, y + 0.3 * k), (x, y + 0.42 * k),
             (x - 0.05 * k, y + 0.2 * k), (x - 0.02 * k, y - 0.2 * k), (x, y - 0.42 * k)], [(x, y - 0.42 * k), (x + 0.04 * k, y + 0.3 * k)]]


def scarab(c, k):
    x, y = c
    return [_circle_pts((x, y - 0.05 * k), 0.18 * k, 0.24 * k), [(x, y + 0.19 * k), (x, y - 0.29 * k)],
            _circle_pts((x, y + 0.27 * k), 0.08 * k, 0.06 * k, 10),
            [(x - 0.18 * k, y), (x - 0.32 * k, y + 0.12 * k)], [(x + 0.18 * k, y), (x + 0.32 * k, y + 0.12 * k)],
            [(x - 0.17 * k, y - 0.15 * k), (x - 0.3 * k, y - 0.3 * k)], [(x + 0.17 * k, y - 0.15 * k), (x + 0.3 * k, y - 0.3 * k)]]


EGYPT = [ankh, eye, bird, reed, water, sun, feather, scarab]


# Mesoamerican day-sign like cartouches: a rounded frame with an inner motif.
def day_frame(c, k):
    x, y = c
    r = 0.36 * k
    return [[(x - r, y - r * 0.8), (x - r, y + r * 0.6), (x - r * 0.7, y + r * 0.9), (x + r * 0.7, y + r * 0.9),
             (x + r, y + r * 0.6), (x + r, y - r * 0.8), (x - r, y - r * 0.8)]]


def day_face(c, k):
    x, y = c
    return day_frame(c, k) + [_circle_pts((x - 0.12 * k, y + 0.08 * k), 0.06 * k, 0.06 * k, 8),
                              _circle_pts((x + 0.12 * k, y + 0.08 * k), 0.06 * k, 0.06 * k, 8),
                              [(x - 0.14 * k, y - 0.14 * k), (x + 0.14 * k, y - 0.14 * k)]]


def day_spiral(c, k):
    x, y = c
    sp = [(x + 0.02 * k * t * math.cos(t * 0.9), y + 0.02 * k * t * math.sin(t * 0.9)) for t in [i * 0.5 for i in range(26)]]
    return day_frame(c, k) + [sp]


def day_step(c, k):
    x, y = c
    return day_frame(c, k) + [[(x - 0.22 * k, y - 0.2 * k), (x - 0.22 * k, y - 0.05 * k), (x - 0.07 * k, y - 0.05 * k),
                               (x - 0.07 * k, y + 0.1 * k), (x + 0.08 * k, y + 0.1 * k), (x + 0.08 * k, y + 0.25 * k),
                               (x + 0.22 * k, y + 0.25 * k)]]


def day_dots(c, k):
    x, y = c
    return day_frame(c, k) + [_circle_pts((x + dx * k, y + dy * k), 0.05 * k, 0.05 * k, 8)
                              for dx, dy in ((-0.14, 0.12), (0.14, 0.12), (0, -0.02), (-0.14, -0.16), (0.14, -0.16))]


MAYA = [day_face, day_spiral, day_step, day_dots]


# Arcane runes: straight strokes and small circles.
def rune(seed, c, k):
    x, y = c
    v = (seed * 7919) % 97
    strokes = [[(x, y - 0.4 * k), (x, y + 0.4 * k)]]
    if v % 2: strokes.append([(x, y + 0.25 * k), (x + 0.22 * k, y + 0.4 * k)])
    if v % 3 == 0: strokes.append([(x, y + 0.05 * k), (x - 0.22 * k, y + 0.25 * k)])
    if v % 5 < 2: strokes.append([(x, y - 0.1 * k), (x + 0.22 * k, y - 0.3 * k)])
    if v % 7 < 3: strokes.append(_circle_pts((x, y + 0.05 * k), 0.12 * k, 0.12 * k, 10))
    if v % 4 == 1: strokes.append([(x - 0.2 * k, y - 0.2 * k), (x + 0.2 * k, y - 0.2 * k)])
    if len(strokes) == 1: strokes.append([(x - 0.18 * k, y + 0.1 * k), (x, y + 0.3 * k), (x + 0.18 * k, y + 0.1 * k)])
    return strokes


def draw(cv, strokes, colour, width, opacity=1.0, light=None, offset=0.012):
    """Strokes in `colour`; with `light`, a thin highlight below and to the right, as a carving."""
    if light:
        for s in strokes:
            cv.line([(p[0] + offset, p[1] - offset) for p in s], light, width * 0.55, opacity * 0.7)
    for s in strokes:
        cv.line(s, colour, width, opacity)
