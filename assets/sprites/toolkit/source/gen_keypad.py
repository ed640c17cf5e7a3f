#!/usr/bin/env python3
# Writes the code keypad's sprites into the folder above this one:
#   keypad_panel.svg           the brass-framed teal plate with the display window and key wells
#   keypad_key_0..9.svg        ivory keys with their digit drawn as strokes (never SVG text)
#   keypad_key_delete.svg      teal key with a backspace sign ("c": remove the last character)
#   keypad_key_close.svg       rust-red key with a cross ("x": close the keypad)
# The colours follow the interface kit (brass frame, deep teal face). Only shapes, strokes and
# userSpaceOnUse gradients are used, which the game's rasteriser draws.
#
# Layout (design pixels, 100 to a world unit) shared with templates/toolkit/keyboard.json: the panel
# is 560x720 with its centre at the keypad's origin; key centres at x -1.4, 0, 1.4 and y 1.28, 0.04,
# -1.20, -2.44 units; the display window is centred at y 2.57, 4.36 x 0.90 units.
import os, sys

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
sys.path.insert(0, os.path.join(OUT, "..", "..", "..", "tools", "artkit"))
from artkit.glyphs import DIGITS  # noqa: E402
from artkit.markup import document, linear, rrect, stroke_attrs, write  # noqa: E402

PANEL_W, PANEL_H = 560, 720
KEY = 124          # key canvas (the key itself is 112 with a shadow margin)
COLS = [140, 280, 420]
ROWS = [232, 356, 480, 604]
DISPLAY = (62, 58, 436, 90)  # x, y, w, h

INK = "#3a2a1a"
CREAM = "#fbf3de"


def grad(id_, y1, y2, stops, x1=0, x2=0):
    """A vertical (or, with x1, x2, slanted) user-space gradient; stop offsets in per cent."""
    return linear(id_, x1, y1, x2, y2, [(s[0] / 100.0,) + tuple(s[1:]) for s in stops])


def svg(w, h, comment, defs, body):
    return document(w, h, body, [defs], comment, always_defs=True)


def stroke(col, width):
    return stroke_attrs(col, width).rstrip()


def glyph_digit(ch):
    # A soft engraved edge under the ink stroke, then the stroke itself.
    d = DIGITS[ch]
    return ('<path d="%s" %s stroke-opacity="0.55" transform="translate(0 2)"/>' % (d, stroke("#fffaf0", 10)) +
            '<path d="%s" %s/>' % (d, stroke(INK, 9)))


def glyph_delete():
    # A backspace sign: a tag pointing left with a small cross inside.
    tag = "M -30 0 L -14 -19 L 27 -19 C 29 -19 30 -18 30 -16 L 30 16 C 30 18 29 19 27 19 L -14 19 Z"
    cross = "M -1 -8 L 15 8 M 15 -8 L -1 8"
    return ('<path d="%s" %s stroke-opacity="0.35" transform="translate(0 2)"/>' % (tag, stroke("#0b2328", 8)) +
            '<path d="%s" %s/>' % (tag, stroke(CREAM, 7)) + '<path d="%s" %s/>' % (cross, stroke(CREAM, 7)))


def glyph_close():
    cross = "M -18 -18 L 18 18 M 18 -18 L -18 18"
    return ('<path d="%s" %s stroke-opacity="0.35" transform="translate(0 2)"/>' % (cross, stroke("#3a0f0a", 12)) +
            '<path d="%s" %s/>' % (cross, stroke(CREAM, 11)))


FACES = {
    # face gradient stops, inner edge colour
    "ivory": ([(0, "#fffaf0"), (45, "#efe6d2"), (100, "#cdbf9e")], "#6b5a3a"),
    "teal": ([(0, "#5fb8b6"), (45, "#2f7a80"), (100, "#1a4f56")], "#0b2328"),
    "rust": ([(0, "#e07a5f"), (45, "#a33b2b"), (100, "#6e2218")], "#3a0f0a"),
}


def key(face, glyph, comment):
    stops, edge = FACES[face]
    defs = (grad("rim", 6, 118, [(0, "#fbf0c8"), (30, "#e3c06a"), (70, "#b08a3e"), (100, "#7a5a24")]) +
            grad("face", 14, 108, stops) +
            grad("gloss", 14, 58, [(0, "#ffffff", 0.6), (100, "#ffffff", 0.0)]))
    body = (rrect(9, 12, 110, 110, 24, 'fill="#03090b" opacity="0.32"') +
            rrect(6, 6, 112, 112, 22, 'fill="url(#rim)" stroke="#241808" stroke-width="3" stroke-opacity="0.7"') +
            rrect(13, 12, 98, 96, 16, 'fill="url(#face)"') +
            rrect(13, 12, 98, 96, 16, 'fill="none" stroke="%s" stroke-width="2.5" stroke-opacity="0.45"' % edge) +
            rrect(19, 16, 86, 36, 13, 'fill="url(#gloss)"') +
            '<g transform="translate(62 61)">%s</g>' % glyph)
    return svg(KEY, KEY, comment, defs, body)


def panel():
    x, y, w, h = DISPLAY
    defs = (grad("frame", 10, 710, [(0, "#fbf0c8"), (15, "#f2d98c"), (50, "#d9b45a"), (85, "#b08a3e"), (100, "#7a5a24")]) +
            grad("bevel", 34, 686, [(0, "#241808"), (50, "#4a3414"), (100, "#7a5a24")]) +
            grad("plate", 38, 682, [(0, "#1f5660"), (35, "#16404a"), (100, "#0f2a31")]) +
            grad("glass", y, y + h, [(0, "#081417"), (60, "#0d2226"), (100, "#143238")]) +
            grad("shine", y, y + 34, [(0, "#ffffff", 0.22), (100, "#ffffff", 0.0)]) +
            grad("screw", 0, 18, [(0, "#fbf0c8"), (60, "#c9a54a"), (100, "#7a5a24")]))
    body = [
        # contact shadow of the floating plate
        rrect(18, 22, 534, 694, 44, 'fill="#03090b" opacity="0.3"'),
        rrect(10, 10, 540, 696, 40, 'fill="url(#frame)" stroke="#241808" stroke-width="3" stroke-opacity="0.8"'),
        rrect(17, 17, 526, 682, 34, 'fill="none" stroke="#fbf0c8" stroke-width="2" stroke-opacity="0.6"'),
        rrect(34, 34, 492, 648, 24, 'fill="url(#bevel)"'),
        rrect(38, 38, 484, 640, 21, 'fill="url(#plate)"'),
        rrect(38, 38, 484, 640, 21, 'fill="none" stroke="#03090b" stroke-width="5" stroke-opacity="0.4"'),
        rrect(52, 168, 456, 498, 16, 'fill="none" stroke="#d9b45a" stroke-width="2" stroke-opacity="0.35"'),
        # display window: brass bezel, dark glass, a shine along its top
        rrect(x - 8, y - 8, w + 16, h + 16, 20, 'fill="#7a5a24" stroke="#241808" stroke-width="2.5" stroke-opacity="0.8"'),
        rrect(x - 4, y - 4, w + 8, h + 8, 17, 'fill="#d9b45a"'),
        rrect(x, y, w, h, 14, 'fill="url(#glass)"'),
        rrect(x, y, w, h, 14, 'fill="none" stroke="#03090b" stroke-width="4" stroke-opacity="0.6"'),
        rrect(x + 10, y + 6, w - 20, 30, 11, 'fill="url(#shine)"'),
    ]
    # wells the keys sit in
    for cy in ROWS:
        for cx in COLS:
            body.append(rrect(cx - 62, cy - 60, 124, 124, 26, 'fill="#0a2126" opacity="0.55"'))
            body.append(rrect(cx - 62, cy - 60, 124, 124, 26,
                              'fill="none" stroke="#5fb8b6" stroke-width="1.5" stroke-opacity="0.18"'))
    # screws in the frame's corners
    for sx, sy in ((30, 30), (530, 30), (30, 686), (530, 686)):
        body.append('<g transform="translate(%d %d)">' % (sx - 9, sy - 9) +
                    '<circle cx="9" cy="9" r="7" fill="url(#screw)" stroke="#241808" stroke-width="1.5"/>' +
                    '<path d="M 5 9 L 13 9" %s/>' % stroke("#4a3414", 2) + "</g>")
    return svg(PANEL_W, PANEL_H, "Code keypad plate: brass frame, deep teal face, display window and key wells",
               defs, "".join(body))


def main():
    files = {"keypad_panel.svg": panel()}
    for ch in DIGITS:
        files["keypad_key_%s.svg" % ch] = key("ivory", glyph_digit(ch), "Keypad key %s: ivory face, digit drawn as a stroke" % ch)
    files["keypad_key_delete.svg"] = key("teal", glyph_delete(), "Keypad key that removes the last character")
    files["keypad_key_close.svg"] = key("rust", glyph_close(), "Keypad key that closes the keypad")
    for name, text in files.items():
        write(os.path.join(OUT, name), text)


if __name__ == "__main__":
    main()
