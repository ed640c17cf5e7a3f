"""Room props in any theme's colours, in the house style: gradient light from the top left, an
outline in the theme's darkest colour at 70 %, a contact shadow under things that stand, and one
highlight stroke on shiny parts.

Every prop has a function that returns a ready document (`key("egypt").save(path)`) and a `draw_*`
function that paints it into a given Doc in its own box from (0, 0) to its size, so several props can
share one picture (the sample sheet does). Sizes are design pixels (100 px = 1 world unit)."""
import math

from .doc import Doc
from .colour import luminance, mix
from .glyphs import DIGITS, SYMBOLS, SYMBOL_NAMES, glyph_path
from .num import fnum
from .palettes import theme as _theme

OUTLINE = 3            # px of outline at design size
OUTLINE_OPACITY = 0.7
SHADOW_OPACITY = 0.26  # per contact shadow; the stacked centre comes out near 0.3

# name: (width, height) of the prop's box
SIZES = {
    "key": (220, 100), "key_icon": (130, 130), "padlock": (140, 180), "keyhole": (100, 160),
    "button": (140, 120), "lever": (140, 220), "chest": (200, 180), "cell": (110, 110),
    "symbol_tile": (120, 120), "digit_tile": (100, 130), "handle": (180, 90), "wheel": (180, 180),
    "close_control": (110, 110),
}


def new_doc(theme, w, h, comment, fit=None):
    """A document in the theme's outline and shadow colours."""
    th = _theme(theme)
    return Doc(w, h, comment, outline=th.darkest, shadow=th.shadow, fit=fit, outline_opacity=OUTLINE_OPACITY, id_prefix="p")


def _alone(theme, size, what, draw, *args, **kw):
    """A prop in a document of its own: `what` it is, then the theme, as the file's comment."""
    d = new_doc(theme, size[0], size[1], "%s (%s)" % (what, _theme(theme).name))
    draw(d, theme, *args, **kw)
    return d


def _p(*xy):
    return " ".join(fnum(float(v)) for v in xy)


def _ring(cx, cy, ro, ri):
    """A ring as one path of two circles (drawn with fill-rule evenodd)."""
    return ("M %s A %s 0 1 0 %s A %s 0 1 0 %s Z M %s A %s 0 1 1 %s A %s 0 1 1 %s Z"
            % (_p(cx - ro, cy), _p(ro, ro), _p(cx + ro, cy), _p(ro, ro), _p(cx - ro, cy),
               _p(cx - ri, cy), _p(ri, ri), _p(cx + ri, cy), _p(ri, ri), _p(cx - ri, cy)))


EVENODD = 'fill-rule="evenodd"'


def _metal(d, th, box, base=None):
    return d.shade(base or th.metal, box, 0.5, 0.45)


def _standing_out(base, *candidates):
    """The first candidate colour whose lightness differs clearly from `base` (a symbol on a tile
    must read at a glance), else the one that differs most."""
    diffs = [(abs(luminance(c) - luminance(base)), c) for c in candidates]
    for diff, c in diffs:
        if diff >= 60:
            return c
    return max(diffs)[1]


def _steel(th):
    """Iron and steel parts (shackles, chains): a neutral grey leaning to the theme's stone."""
    return mix(th.stone, "#a7adb4", 0.65)


# ---- keys ----------------------------------------------------------------------------------------
def draw_key(d, theme, sw=OUTLINE, shadow=True, metal=None):
    """A key lying flat, bow on the left, bits down at the tip; box 220 x 100."""
    th = _theme(theme)
    m = metal or th.metal
    if shadow:
        d.contact(112, 88, 98, 7, SHADOW_OPACITY)
    fill = d.lg([th.tint(m, 0.5), m, th.shade(m, 0.42)], 0, 14, 0, 84)
    # shaft and bits as one silhouette, then the bow over its end
    d.path("M 78 42 L 198 42 C 202 42 204 44 204 48 L 204 78 L 190 78 L 190 60 L 180 60 L 180 72 L 166 72 L 166 60 "
           "L 78 60 Z", fill=fill, sw=sw)
    d.rect(82, 38, 12, 26, fill=d.lg([th.tint(m, 0.35), th.shade(m, 0.2)], 0, 38, 0, 64), rx=3, sw=sw)
    d.path(_ring(46, 51, 36, 14), fill=fill, sw=sw, extra=EVENODD)
    d.path(_ring(46, 51, 26, 14), fill=None, stroke=th.shade(m, 0.3), sw=2, opacity=0.6)
    d.shine("M 22 40 C 26 28 36 20 48 19", 4, 0.6)
    d.shine("M 100 46 L 196 46", 3, 0.5)


def key(theme, metal=None):
    """The key as it lies in a room."""
    return _alone(theme, SIZES["key"], "Key", draw_key, metal=metal)


def draw_key_icon(d, theme, metal=None):
    """The key for a 130 px inventory cell: diagonal, filling the cell, bolder outline, no floor shadow."""
    d.open_group("translate(65 65) rotate(-38) scale(0.64) translate(-113 -51)")
    draw_key(d, theme, sw=5, shadow=False, metal=metal)
    d.close_group()


def key_icon(theme, metal=None):
    return _alone(theme, SIZES["key_icon"], "Key, inventory icon", draw_key_icon, metal=metal)


# ---- locks ---------------------------------------------------------------------------------------
def draw_padlock(d, theme, opened=False):
    """A padlock, shackle shut or sprung open (the right leg out of the body); box 140 x 180."""
    th = _theme(theme)
    d.contact(70, 168, 58, 7, SHADOW_OPACITY)
    lift = 28 if opened else 0
    steel = _steel(th)
    shackle = "M 40 96 L 40 %s C 40 %s 52 %s 70 %s C 88 %s 100 %s 100 %s L 100 %s" % (
        fnum(60.0 - lift), fnum(36.0 - lift), fnum(22.0 - lift), fnum(22.0 - lift), fnum(22.0 - lift), fnum(36.0 - lift),
        fnum(60.0 - lift), fnum(96.0 - lift if opened else 96.0))
    d.path(shackle, stroke=th.darkest, sw=22)
    d.path(shackle, stroke=d.lg([th.tint(steel, 0.4), steel, th.shade(steel, 0.45)], 20, 0, 120, 0), sw=16)
    d.shine("M 44 %s C 46 %s 54 %s 64 %s" % (fnum(58.0 - lift), fnum(42.0 - lift), fnum(32.0 - lift), fnum(30.0 - lift)), 3.5, 0.6)
    body = (18, 82, 122, 164)
    d.rect(18, 82, 104, 82, fill=_metal(d, th, body), rx=16, sw=OUTLINE)
    d.rect(26, 90, 88, 66, fill=None, stroke=th.shade(th.metal, 0.35), rx=11, sw=2, opacity=0.55)
    d.path("M 70 106 C 64 106 60 110 60 116 C 60 120 62 123 65 125 L 62 142 L 78 142 L 75 125 C 78 123 80 120 80 116 "
           "C 80 110 76 106 70 106 Z", fill=th.shade(th.darkest, 0.3), stroke=th.tint(th.metal, 0.4), sw=1.5)
    d.shine("M 28 96 C 30 90 34 88 42 88", 4, 0.55)


def padlock(theme, opened=False):
    return _alone(theme, SIZES["padlock"], "Padlock, %s" % ("open" if opened else "locked"), draw_padlock, opened)


def draw_keyhole(d, theme):
    """A lock plate with its keyhole, for a door or a box; box 100 x 160."""
    th = _theme(theme)
    plate = "M 50 8 C 70 8 84 20 84 38 L 84 122 C 84 140 70 152 50 152 C 30 152 16 140 16 122 L 16 38 C 16 20 30 8 50 8 Z"
    d.path(plate, fill=_metal(d, th, (16, 8, 84, 152)), sw=OUTLINE)
    d.path("M 50 18 C 64 18 74 27 74 40 L 74 120 C 74 133 64 142 50 142 C 36 142 26 133 26 120 L 26 40 C 26 27 36 18 50 18 Z",
           fill=None, stroke=th.shade(th.metal, 0.35), sw=2, opacity=0.5)
    d.path("M 50 52 C 41 52 35 58 35 67 C 35 73 38 77 42 80 L 38 108 L 62 108 L 58 80 C 62 77 65 73 65 67 "
           "C 65 58 59 52 50 52 Z", fill=th.shade(th.darkest, 0.45), stroke=th.tint(th.metal, 0.45), sw=1.5)
    for y in (28, 132):
        d.circle(50, y, 5, fill=d.lg([th.tint(th.metal, 0.5), th.shade(th.metal, 0.35)], 0, y - 5, 0, y + 5), sw=1.5)
    d.shine("M 24 40 C 24 28 32 18 44 16", 3.5, 0.55)


def keyhole(theme):
    return _alone(theme, SIZES["keyhole"], "Lock plate with keyhole", draw_keyhole)


# ---- buttons and levers ----------------------------------------------------------------------------
def draw_button(d, theme, pressed=False, colour=None):
    """A round push button in a metal collar, up or pressed down; box 140 x 120."""
    th = _theme(theme)
    cap = colour or th.accent2
    d.contact(70, 104, 62, 9, SHADOW_OPACITY)
    # collar: a short cylinder, its top ring and its dark well
    d.path("M 12 72 L 12 84 C 12 98 38 106 70 106 C 102 106 128 98 128 84 L 128 72 Z",
           fill=d.hshade(th.metal, 12, 128, 0.2, 0.55), sw=OUTLINE)
    d.ellipse(70, 72, 58, 22, fill=_metal(d, th, (12, 50, 128, 94)), sw=OUTLINE)
    d.ellipse(70, 72, 44, 15, fill=th.shade(th.darkest, 0.35), sw=0)
    top = 66 if pressed else 40
    h = 72 - top
    face = th.shade(cap, 0.2) if pressed else cap
    d.path("M 28 %s L 28 %s C 28 %s 47 %s 70 %s C 93 %s 112 %s 112 %s L 112 %s Z" % (
        fnum(float(top)), fnum(top + h * 1.0), fnum(top + h + 10.0), fnum(top + h + 15.0), fnum(top + h + 15.0),
        fnum(top + h + 15.0), fnum(top + h + 10.0), fnum(top + h * 1.0), fnum(float(top))),
        fill=d.hshade(face, 28, 112, 0.15, 0.55), sw=OUTLINE)
    d.ellipse(70, top, 42, 16, fill=d.rg([th.tint(face, 0.55), face, th.shade(face, 0.25)], 56, top - 8, 46), sw=OUTLINE)
    if pressed:
        # pressed: the face sits in the collar and a small lit dot shows it took
        d.circle(70, top, 5, fill=th.tint(th.light, 0.5), stroke=None, sw=0, opacity=0.9)
    else:
        d.shine("M 42 %s C 48 %s 58 %s 70 %s" % (fnum(top - 4.0), fnum(top - 10.0), fnum(top - 12.0), fnum(top - 12.0)), 4, 0.7)


def button(theme, pressed=False, colour=None):
    return _alone(theme, SIZES["button"], "Push button, %s" % ("down" if pressed else "up"), draw_button, pressed, colour)


def draw_lever(d, theme, down=False):
    """A lever on a wall plate, knob up or down; box 140 x 220, pivot at (70, 110)."""
    th = _theme(theme)
    d.contact(70, 182, 40, 6, SHADOW_OPACITY)
    d.rect(40, 44, 60, 132, fill=d.shade(th.wood, (40, 44, 100, 176), 0.3, 0.45), rx=12, sw=OUTLINE)
    d.rect(46, 50, 48, 120, fill=None, stroke=th.tint(th.wood, 0.35), rx=9, sw=1.5, opacity=0.6)
    d.rect(62, 58, 16, 104, fill=th.shade(th.darkest, 0.35), rx=8, sw=0)
    for y in (54, 166):
        d.circle(70, y, 4, fill=th.shade(th.metal, 0.2), sw=1.5)
    kx, ky = (96, 186) if down else (96, 34)
    d.line([(70, 110), (kx, ky)], stroke=th.darkest, sw=18)
    d.line([(70, 110), (kx, ky)], stroke=d.lg([th.tint(th.metal, 0.45), th.metal, th.shade(th.metal, 0.4)], 60, 0, 90, 0), sw=12)
    d.circle(70, 110, 16, fill=_metal(d, th, (54, 94, 86, 126)), sw=OUTLINE)
    d.circle(70, 110, 5, fill=th.shade(th.metal, 0.45), sw=0)
    d.circle(kx, ky, 20, fill=d.rg([th.tint(th.accent2, 0.55), th.accent2, th.shade(th.accent2, 0.4)], kx - 7, ky - 8, 26), sw=OUTLINE)
    d.shine("M %s A 12 12 0 0 1 %s" % (_p(kx - 13, ky - 2), _p(kx - 3, ky - 13)), 4, 0.7)


def lever(theme, down=False):
    return _alone(theme, SIZES["lever"], "Lever, %s" % ("down" if down else "up"), draw_lever, down)


# ---- boxes -----------------------------------------------------------------------------------------
def draw_chest(d, theme, opened=False):
    """A wooden chest with metal bands and a lock plate, shut or with its lid thrown back; box 200 x 180."""
    th = _theme(theme)
    wood = th.wood
    d.contact(100, 166, 92, 9, SHADOW_OPACITY)
    body = (14, 90, 186, 160)
    if opened:
        # the lid's inside, standing up behind the body, and the dark inside of the box
        d.path("M 22 88 L 30 14 L 170 14 L 178 88 Z", fill=d.lg([th.shade(wood, 0.1), th.shade(wood, 0.45)], 0, 14, 0, 88), sw=OUTLINE)
        for x0, x1 in ((46, 52), (148, 154)):
            d.path("M %s L %s L %s L %s Z" % (_p(x0 - 3, 88), _p(x0 + 1, 14), _p(x1 + 1, 14), _p(x1 + 3, 88)),
                   fill=th.shade(th.metal, 0.3), sw=1.5)
        d.path("M 14 90 L 24 74 L 176 74 L 186 90 Z", fill=th.shade(th.darkest, 0.45), sw=OUTLINE)
        d.rect(14, 90, 172, 70, fill=d.shade(wood, body, 0.3, 0.45), rx=4, sw=OUTLINE)
    else:
        d.rect(14, 90, 172, 70, fill=d.shade(wood, body, 0.3, 0.45), rx=4, sw=OUTLINE)
        d.path("M 14 92 L 14 62 C 14 36 52 26 100 26 C 148 26 186 36 186 62 L 186 92 Z",
               fill=d.shade(wood, (14, 26, 186, 92), 0.38, 0.4), sw=OUTLINE)
        d.path("M 14 92 L 186 92", stroke=th.shade(wood, 0.55), sw=3)
    # planks
    for y in (112, 136):
        d.path("M 18 %s L 182 %s" % (fnum(float(y)), fnum(float(y))), stroke=th.shade(wood, 0.4), sw=1.5, opacity=0.6)
    # bands and corners
    for x in (38, 148):
        if not opened:
            d.path("M %s L %s C %s %s L %s Z" % (_p(x, 92), _p(x, 34), _p(x + 4, 32), _p(x + 10, 31), _p(x + 14, 92)),
                   fill=_metal(d, th, (x, 30, x + 14, 92)), sw=2)
        d.rect(x, 90, 14, 70, fill=_metal(d, th, (x, 90, x + 14, 160)), sw=2)
    d.path("M 80 96 L 120 96 L 120 124 C 120 132 110 138 100 138 C 90 138 80 132 80 124 Z",
           fill=_metal(d, th, (80, 96, 120, 138)), sw=2.5)
    d.path("M 100 106 C 96 106 94 109 94 112 C 94 114 95 115 97 116 L 95 126 L 105 126 L 103 116 C 105 115 106 114 106 112 "
           "C 106 109 104 106 100 106 Z", fill=th.shade(th.darkest, 0.4), sw=0)
    if opened:
        d.shine("M 36 22 L 164 22", 3, 0.25)
    else:
        d.shine("M 26 56 C 40 40 70 34 96 33", 4, 0.45)
    d.shine("M 84 100 L 84 122", 3, 0.55)


def chest(theme, opened=False):
    return _alone(theme, SIZES["chest"], "Chest, %s" % ("open" if opened else "shut"), draw_chest, opened)


# ---- cells, tiles, digits --------------------------------------------------------------------------
def _tile(d, th, x0, y0, w, h, base, r=14):
    d.rect(x0, y0, w, h, fill=d.shade(base, (x0, y0, x0 + w, y0 + h), 0.3, 0.45), rx=r, sw=OUTLINE)
    d.rect(x0 + 7, y0 + 7, w - 14, h - 14, fill=d.lg([th.shade(base, 0.25), th.tint(base, 0.08)], 0, y0 + 7, 0, y0 + h - 7),
           rx=max(2, r - 6), stroke=th.tint(base, 0.35), sw=1.5)


def draw_cell(d, theme, on=False):
    """A toggle cell: lit with a filled sun when on, dark with an empty ring when off, so the state
    reads by shape as well as by colour; box 110 x 110."""
    th = _theme(theme)
    _tile(d, th, 5, 5, 100, 100, th.stone)
    if on:
        d.rect(13, 13, 84, 84, fill=d.rg([th.tint(th.accent, 0.6), th.accent, th.shade(th.accent, 0.3)], 48, 44, 62), rx=8, sw=0)
        d.path(SYMBOLS["sun"], fill=th.tint(th.light, 0.55), stroke=th.shade(th.accent, 0.45), sw=2.5,
               transform="translate(55 55) scale(0.95)", extra=EVENODD)
        d.shine("M 22 30 C 24 24 28 21 34 20", 3.5, 0.6)
    else:
        d.path(_ring(55, 55, 20, 11), fill=th.shade(th.stone, 0.5), stroke=th.tint(th.stone, 0.2), sw=1.5, extra=EVENODD)


def cell(theme, on=False):
    return _alone(theme, SIZES["cell"], "Toggle cell, %s" % ("on" if on else "off"), draw_cell, on)


def draw_symbol_tile(d, theme, symbol, colour=None):
    """A stone tile with a raised symbol (one of glyphs.SYMBOL_NAMES, or its index); box 120 x 120."""
    th = _theme(theme)
    name = SYMBOL_NAMES[symbol % len(SYMBOL_NAMES)] if isinstance(symbol, int) else symbol
    if name not in SYMBOLS:
        raise KeyError("unknown symbol %r (known: %s)" % (symbol, ", ".join(SYMBOL_NAMES)))
    c = colour or _standing_out(th.stone, th.accent, th.shade(th.accent, 0.45), th.tint(th.accent, 0.45), th.light, th.metal)
    _tile(d, th, 5, 5, 110, 110, th.stone)
    d.path(SYMBOLS[name], fill=th.shade(th.darkest, 0.4), sw=0, transform="translate(62 63) scale(1.05)", extra=EVENODD, opacity=0.45)
    d.path(SYMBOLS[name], fill=d.lg([th.tint(c, 0.4), c, th.shade(c, 0.35)], -30, -36, 20, 36), sw=2.5,
           transform="translate(60 60) scale(1.05)", extra=EVENODD)


def symbol_tile(theme, symbol, colour=None):
    return _alone(theme, SIZES["symbol_tile"], "Symbol tile %s" % symbol, draw_symbol_tile, symbol, colour)


def draw_glyph(d, theme, ch, cx, cy, scale=1.0, ink=None, width=9):
    """A digit or letter as a stroke path, with a soft engraved edge below it."""
    th = _theme(theme)
    path_d = glyph_path(ch)
    t = "translate(%s) scale(%s)" % (_p(cx, cy), fnum(float(scale)))
    d.path(path_d, stroke=th.tint(th.light, 0.5), sw=width + 1, opacity=0.5,
           transform="translate(%s) scale(%s)" % (_p(cx, cy + 2 * scale), fnum(float(scale))))
    d.path(path_d, stroke=ink or th.darkest, sw=width, transform=t)


def draw_digit_tile(d, theme, digit):
    """A plate with a digit 0-9 (or a letter) drawn as a path; box 100 x 130."""
    th = _theme(theme)
    _tile(d, th, 5, 5, 90, 120, th.light, r=12)
    draw_glyph(d, theme, str(digit), 50, 65, 1.45, ink=th.shade(th.darkest, 0.15), width=7)


def digit_tile(theme, digit):
    return _alone(theme, SIZES["digit_tile"], "Digit tile %s" % digit, draw_digit_tile, digit)


# ---- chains, handles, wheels ---------------------------------------------------------------------
def chain_size(links, vertical=False):
    w, h = 28 + links * 34, 56
    return (h, w) if vertical else (w, h)


def draw_chain(d, theme, links=6, vertical=False):
    """A chain of `links` links, alternately seen face-on (rings) and edge-on (bars)."""
    th = _theme(theme)
    steel = _steel(th)
    if vertical:
        d.open_group("translate(56 0) rotate(90)")
    for i in range(links):
        x = 14 + i * 34
        if i % 2 == 0:
            d.path("M %s L %s A 18 18 0 0 1 %s L %s A 18 18 0 0 1 %s Z M %s L %s A 8 8 0 0 1 %s L %s A 8 8 0 0 1 %s Z" % (
                _p(x + 10, 10), _p(x + 38, 10), _p(x + 38, 46), _p(x + 10, 46), _p(x + 10, 10),
                _p(x + 12, 20), _p(x + 36, 20), _p(x + 36, 36), _p(x + 12, 36), _p(x + 12, 20)),
                fill=d.lg([th.tint(steel, 0.45), steel, th.shade(steel, 0.45)], 0, 10, 0, 46), sw=2.5, extra=EVENODD)
            d.shine("M %s L %s" % (_p(x + 12, 14), _p(x + 34, 14)), 2.5, 0.55)
        else:
            d.rect(x - 4, 22, 56, 12, fill=d.lg([th.tint(steel, 0.3), th.shade(steel, 0.4)], 0, 22, 0, 34), rx=6, sw=2.5)
    if vertical:
        d.close_group()


def chain(theme, links=6, vertical=False):
    w, h = chain_size(links, vertical)
    return _alone(theme, (w, h), "Chain of %d links" % links, draw_chain, links, vertical)


def draw_handle(d, theme):
    """A pull handle on two posts, for a drawer or a door; box 180 x 90."""
    th = _theme(theme)
    for x in (22, 130):
        d.rect(x, 52, 28, 30, fill=_metal(d, th, (x, 52, x + 28, 82), th.shade(th.metal, 0.15)), rx=6, sw=OUTLINE)
        d.circle(x + 14, 67, 4, fill=th.shade(th.metal, 0.5), sw=0)
    d.path("M 36 60 L 36 34 C 36 20 46 14 58 14 L 122 14 C 134 14 144 20 144 34 L 144 60", stroke=th.darkest, sw=20)
    d.path("M 36 60 L 36 34 C 36 20 46 14 58 14 L 122 14 C 134 14 144 20 144 34 L 144 60",
           stroke=d.lg([th.tint(th.metal, 0.55), th.metal, th.shade(th.metal, 0.4)], 0, 6, 0, 60), sw=14)
    d.shine("M 44 30 C 46 24 52 21 60 21 L 118 21", 3.5, 0.65)


def handle(theme):
    return _alone(theme, SIZES["handle"], "Pull handle", draw_handle)


def draw_wheel(d, theme, angle=0, spokes=5, shadow=True):
    """A valve wheel with a knob on its rim, turned by `angle` degrees; box 180 x 180, the wheel's
    centre at (90, 88). Without `shadow` no contact shadow: for a wheel whose picture the game turns,
    which keeps its shadow in a picture of its own."""
    th = _theme(theme)
    if shadow:
        d.contact(90, 168, 70, 8, SHADOW_OPACITY)
    d.open_group("rotate(%s 90 88)" % fnum(float(angle)))
    m = th.metal
    for i in range(spokes):
        a = math.radians(-90 + 360.0 * i / spokes)
        d.line([(90, 88), (90 + 64 * math.cos(a), 88 + 64 * math.sin(a))], stroke=th.darkest, sw=15)
        d.line([(90, 88), (90 + 64 * math.cos(a), 88 + 64 * math.sin(a))], stroke=th.shade(m, 0.15), sw=10)
    d.path(_ring(90, 88, 76, 60), fill=d.lg([th.tint(m, 0.5), m, th.shade(m, 0.45)], 30, 12, 150, 164), sw=OUTLINE, extra=EVENODD)
    d.circle(90, 88, 20, fill=d.rg([th.tint(m, 0.5), m, th.shade(m, 0.4)], 82, 80, 26), sw=OUTLINE)
    d.circle(90, 88, 6, fill=th.shade(m, 0.5), sw=0)
    d.circle(90, 20, 11, fill=d.rg([th.tint(th.accent2, 0.5), th.accent2, th.shade(th.accent2, 0.4)], 86, 16, 14), sw=2.5)
    d.close_group()
    d.shine("M 30 62 C 38 40 56 24 78 18", 4, 0.55)


def wheel(theme, angle=0, spokes=5):
    return _alone(theme, SIZES["wheel"], "Valve wheel", draw_wheel, angle, spokes)


def draw_close_control(d, theme):
    """A slide-in panel's close control: a disc in the theme's second accent with a light cross;
    box 110 x 110."""
    th = _theme(theme)
    d.circle(55, 55, 48, fill=d.shade(th.accent2, (7, 7, 103, 103), 0.5, 0.45), sw=3)
    d.line([(35, 35), (75, 75)], stroke=th.light, sw=10, sil=True)
    d.line([(75, 35), (35, 75)], stroke=th.light, sw=10, sil=True)


def close_control(theme):
    return _alone(theme, SIZES["close_control"], "Close control of a panel", draw_close_control)
