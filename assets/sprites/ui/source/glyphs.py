# Icon glyphs, centred on (0, 0), drawn within about +-36 units. c = paint of the glyph, h = colour of holes.
from kit import *

def _s(c, w, extra=""):
    return 'fill="none" stroke="%s" stroke-width="%s" stroke-linecap="round" stroke-linejoin="round" %s' % (c, f(w), extra)

def pause(c, h):
    return rrect(-23, -27, 16, 54, 5, 'fill="%s"' % c) + rrect(7, -27, 16, 54, 5, 'fill="%s"' % c)

def play(c, h):
    return path("M -13 -27 L 27 0 L -13 27 Z", 'fill="%s" stroke="%s" stroke-width="9" stroke-linejoin="round"' % (c, c))

def close(c, h):
    return (rrect(-33, -8.5, 66, 17, 8.5, 'fill="%s" transform="rotate(45)"' % c) +
            rrect(-33, -8.5, 66, 17, 8.5, 'fill="%s" transform="rotate(-45)"' % c))

def back(c, h):
    return path("M 28 -9 L -2 -9 L -2 -27 L -33 0 L -2 27 L -2 9 L 28 9 Z",
                'fill="%s" stroke="%s" stroke-width="6" stroke-linejoin="round"' % (c, c))

def arrow_right(c, h):
    return path("M -12 -26 L 14 0 L -12 26", _s(c, 15))

def arrow_left(c, h):
    return path("M 12 -26 L -14 0 L 12 26", _s(c, 15))

def bulb(c, h, glow="url(#bulbglow)"):
    # rays, glass, neck and screw base
    rays = ""
    for a in (-150, -120, -90, -60, -30):
        ca, sa = math.cos(math.radians(a)), math.sin(math.radians(a))
        rays += path("M %s %s L %s %s" % (f(ca * 31), f(-10 + sa * 31), f(ca * 40), f(-10 + sa * 40)), _s(c, 5))
    glass = path("M -17 10 C -17 2 -24 -2 -24 -12 C -24 -26 -13 -34 0 -34 C 13 -34 24 -26 24 -12 C 24 -2 17 2 17 10 Z",
                 'fill="%s"' % c)
    base = rrect(-14, 13, 28, 7, 3.5, 'fill="%s"' % c) + rrect(-13, 22, 26, 7, 3.5, 'fill="%s"' % c) + \
           path("M -8 31 L 8 31 L 4 36 L -4 36 Z", 'fill="%s"' % c)
    # filament drawn in the hole colour so it reads as a glass bulb
    fil = path("M -7 8 L -7 -4 L -3 -12 L 0 -6 L 3 -12 L 7 -4 L 7 8", _s(h, 3.2))
    return rays + glass + base + fil

def speaker(c, h):
    return path("M -32 -11 L -18 -11 L 0 -27 L 0 27 L -18 11 L -32 11 Z",
                'fill="%s" stroke="%s" stroke-width="5" stroke-linejoin="round"' % (c, c))

def sound_on(c, h):
    return (speaker(c, h) + path("M 10 -12 A 16 16 0 0 1 10 12", _s(c, 6.5)) +
            path("M 18 -23 A 30 30 0 0 1 18 23", _s(c, 6.5)))

def sound_off(c, h):
    return speaker(c, h) + path("M 12 -11 L 32 11 M 32 -11 L 12 11", _s(c, 7.5))

def levels(c, h):
    out = ""
    for i in range(3):
        for j in range(3):
            out += rrect(-30 + i * 21, -30 + j * 21, 18, 18, 4.5, 'fill="%s"' % c)
    return out

def globe(c, h):
    return (circle(0, 0, 31, _s(c, 6)) + ellipse(0, 0, 13, 31, _s(c, 5)) +
            path("M -31 0 L 31 0", _s(c, 5)) + path("M -25 -15 Q 0 -8 25 -15 M -25 15 Q 0 8 25 15", _s(c, 4.5)))

def shield(c, h):
    sh = path("M 0 -35 L 29 -24 L 29 0 C 29 19 16 30 0 37 C -16 30 -29 19 -29 0 L -29 -24 Z",
              'fill="%s" stroke="%s" stroke-width="3" stroke-linejoin="round"' % (c, c))
    return sh + path("M -13 1 L -3 11 L 15 -9", _s(h, 7.5))

def star(c, h):
    return poly(star_pts(0, 2, 36, 15), 'fill="%s" stroke="%s" stroke-width="5" stroke-linejoin="round"' % (c, c))

def door(c, h):
    # an arched door with its knob, and an arrow leaving through it
    leaf = path("M -30 34 L -30 -14 A 20 20 0 0 1 10 -14 L 10 34 Z", 'fill="%s" stroke="%s" stroke-width="3" stroke-linejoin="round"' % (c, c))
    panel = path("M -22 26 L -22 -12 A 12 12 0 0 1 2 -12 L 2 26 Z", 'fill="none" stroke="%s" stroke-width="3" stroke-opacity="0.55"' % h)
    knob = circle(-15, 8, 3.5, 'fill="%s"' % h)
    sill = path("M -36 35 L 16 35", _s(c, 5))
    arrow_hole = path("M -2 2 L 28 2", _s(h, 15)) + path("M 20 -10 L 34 2 L 20 14", _s(h, 15))
    arrow = path("M -2 2 L 28 2", _s(c, 7)) + path("M 20 -10 L 34 2 L 20 14", _s(c, 7))
    return leaf + panel + knob + sill + arrow_hole + arrow

def gamepad(c, h):
    body = path("M -20 -16 L 20 -16 C 32 -16 38 -6 38 8 C 38 22 32 28 26 28 C 19 28 16 18 10 14 L -10 14 "
                "C -16 18 -19 28 -26 28 C -32 28 -38 22 -38 8 C -38 -6 -32 -16 -20 -16 Z", 'fill="%s"' % c)
    dpad = rrect(-27, -2, 18, 6, 2, 'fill="%s"' % h) + rrect(-21, -8, 6, 18, 2, 'fill="%s"' % h)
    btns = circle(14, -3, 4, 'fill="%s"' % h) + circle(23, 5, 4, 'fill="%s"' % h)
    return body + dpad + btns

def question(c, h):
    return path("M -14 -14 C -14 -33 14 -35 15 -16 C 16 -3 1 -2 1 12", _s(c, 11)) + circle(1, 28, 7, 'fill="%s"' % c)

def home(c, h):
    roof = path("M -36 -2 L 0 -32 L 36 -2", _s(c, 8))
    body = path("M -24 -6 L 0 -26 L 24 -6 L 24 30 L -24 30 Z", 'fill="%s"' % c)
    dr = rrect(-7, 10, 14, 20, 3, 'fill="%s"' % h)
    return roof + body + dr

def restart(c, h):
    r = 28.0
    a0, a1 = math.radians(-75), math.radians(225)
    p0 = (r * math.cos(a0), r * math.sin(a0)); p1 = (r * math.cos(a1), r * math.sin(a1))
    arc = path("M %s %s A %s %s 0 1 1 %s %s" % (f(p0[0]), f(p0[1]), f(r), f(r), f(p1[0]), f(p1[1])), _s(c, 9, 'stroke-linecap="butt"'))
    t = (-math.sin(a1), math.cos(a1)); n = (math.cos(a1), math.sin(a1))
    tip = (p1[0] + t[0] * 16, p1[1] + t[1] * 16)
    b1 = (p1[0] + n[0] * 13 - t[0] * 2, p1[1] + n[1] * 13 - t[1] * 2); b2 = (p1[0] - n[0] * 13 - t[0] * 2, p1[1] - n[1] * 13 - t[1] * 2)
    head = poly([tip, b1, b2], 'fill="%s" stroke="%s" stroke-width="4" stroke-linejoin="round"' % (c, c))
    return arc + head

def skip(c, h):
    t = 'fill="%s" stroke="%s" stroke-width="5" stroke-linejoin="round"' % (c, c)
    return path("M -32 -22 L -4 0 L -32 22 Z", t) + path("M -4 -22 L 24 0 L -4 22 Z", t) + rrect(25, -24, 9, 48, 3, 'fill="%s"' % c)

def video(c, h):
    body = rrect(-35, -19, 46, 38, 8, 'fill="%s"' % c)
    lens = path("M 14 -6 L 35 -18 L 35 18 L 14 6 Z", 'fill="%s" stroke="%s" stroke-width="4" stroke-linejoin="round"' % (c, c))
    tri = path("M -19 -9 L -3 0 L -19 9 Z", 'fill="%s" stroke="%s" stroke-width="3" stroke-linejoin="round"' % (h, h))
    return body + lens + tri

def mail(c, h):
    return rrect(-34, -23, 68, 46, 7, 'fill="%s"' % c) + path("M -28 -16 L 0 6 L 28 -16", _s(h, 5))

def wifi_off(c, h):
    out = path("M -30 -8 A 44 44 0 0 1 30 -8", _s(c, 6.5))
    out += path("M -19 4 A 28 28 0 0 1 19 4", _s(c, 6.5))
    out += path("M -8 16 A 12 12 0 0 1 8 16", _s(c, 6.5))
    out += circle(0, 27, 5, 'fill="%s"' % c)
    out += path("M -28 -30 L 28 34", _s(h, 11)) + path("M -28 -30 L 28 34", _s(c, 6))
    return out

def wifi(c, h):
    out = path("M -30 -8 A 44 44 0 0 1 30 -8", _s(c, 6.5))
    out += path("M -19 4 A 28 28 0 0 1 19 4", _s(c, 6.5))
    out += path("M -8 16 A 12 12 0 0 1 8 16", _s(c, 6.5))
    out += circle(0, 27, 5, 'fill="%s"' % c)
    return out

def check(c, h):
    return path("M -26 1 L -8 19 L 27 -18", _s(c, 12))

def key(c, h):
    bow = path("M -34 -10 A 16 16 0 1 1 -34 10.01 Z", 'fill="%s"' % c)
    bow = circle(-20, 0, 17, 'fill="%s"' % c) + circle(-20, 0, 7, 'fill="%s"' % h)
    shaft = rrect(-6, -5, 42, 10, 3, 'fill="%s"' % c)
    bits = rrect(22, 4, 7, 13, 2, 'fill="%s"' % c) + rrect(31, 4, 6, 9, 2, 'fill="%s"' % c)
    return bow + shaft + bits

def hourglass(c, h):
    frame = rrect(-26, -36, 52, 8, 3, 'fill="%s"' % c) + rrect(-26, 28, 52, 8, 3, 'fill="%s"' % c)
    glass = path("M -20 -28 L 20 -28 C 20 -10 5 -6 5 0 C 5 6 20 10 20 28 L -20 28 C -20 10 -5 6 -5 0 C -5 -6 -20 -10 -20 -28 Z",
                 'fill="none" stroke="%s" stroke-width="5" stroke-linejoin="round"' % c)
    sand = path("M -12 -16 L 12 -16 L 2 -4 L -2 -4 Z", 'fill="%s"' % c) + path("M -13 25 L 13 25 L 0 12 Z", 'fill="%s"' % c)
    return frame + glass + sand

def lock(c, h):
    shackle = path("M -17 -4 L -17 -16 A 17 17 0 0 1 17 -16 L 17 -4", _s(c, 8))
    body = rrect(-26, -6, 52, 42, 8, 'fill="%s"' % c)
    kh = circle(0, 9, 6, 'fill="%s"' % h) + path("M -3 11 L -5 25 L 5 25 L 3 11 Z", 'fill="%s"' % h)
    return shackle + body + kh

def trophy(c, h):
    cup = path("M -24 -32 L 24 -32 L 24 -14 C 24 4 12 12 0 12 C -12 12 -24 4 -24 -14 Z", 'fill="%s"' % c)
    handles = path("M -24 -24 C -40 -24 -38 -2 -20 0 M 24 -24 C 40 -24 38 -2 20 0", _s(c, 5))
    stem = rrect(-5, 10, 10, 12, 2, 'fill="%s"' % c) + rrect(-18, 22, 36, 11, 4, 'fill="%s"' % c)
    st = poly(star_pts(0, -13, 10, 4.3), 'fill="%s"' % h)
    return cup + handles + stem + st
