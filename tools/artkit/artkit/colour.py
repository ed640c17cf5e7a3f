"""Colour mixing on "#rrggbb" strings."""


def rgb(c):
    c = c.lstrip("#")
    return tuple(int(c[i:i + 2], 16) for i in (0, 2, 4))


def hexcol(channels):
    return "#%02x%02x%02x" % tuple(max(0, min(255, int(round(v)))) for v in channels)


def mix(a, b, t):
    """a blended towards b by t (0: a, 1: b)."""
    ra, rb = rgb(a), rgb(b)
    return hexcol([ra[i] + (rb[i] - ra[i]) * t for i in range(3)])


def tint(c, t=0.35):
    """Lighter by t (0..1) towards white."""
    return mix(c, "#ffffff", t)


def shade(c, t=0.35):
    """Darker by t (0..1) towards black."""
    return mix(c, "#000000", t)


def luminance(c):
    r, g, b = rgb(c)
    return 0.2126 * r + 0.7152 * g + 0.0722 * b
