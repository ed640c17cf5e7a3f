from kit import *
import glyphs as G

def brass_v(id, y0, y1):
    return lin(id, 0, y0, 0, y1, [(0, GOLD_HL), (0.18, GOLD_L), (0.5, GOLD), (0.8, BRASS), (1, BRONZE)])

def corner_bracket(fillid):
    # top-left brass corner piece, drawn in the corner's own 0..120 box
    d = ("M 8 44 A 36 36 0 0 1 44 8 L 100 8 L 117 21 L 100 36 L 64 36 C 48 36 36 48 36 64 "
         "L 36 100 L 21 117 L 8 100 Z")
    out = path(d, 'fill="url(#%s)" stroke="%s" stroke-width="2.5" stroke-opacity="0.9" stroke-linejoin="round"' % (fillid, UMBER))
    out += path("M 14 96 L 14 46 A 32 32 0 0 1 46 14 L 96 14", 'fill="none" stroke="%s" stroke-width="2" stroke-opacity="0.55" stroke-linecap="round"' % GOLD_HL)
    out += path("M 99 15 L 110 21 L 99 29 M 15 99 L 21 110 L 29 99", 'fill="none" stroke="%s" stroke-width="2" stroke-opacity="0.6" stroke-linejoin="round"' % BRONZE_D)
    # filigree scrolls curling into the face
    sc = 'fill="none" stroke="url(#%s)" stroke-width="4" stroke-linecap="round"' % fillid
    out += path("M 58 42 C 76 40 88 48 88 62 C 88 72 78 76 72 70 C 68 66 70 60 75 60", sc)
    out += path("M 42 58 C 40 76 48 88 62 88 C 72 88 76 78 70 72 C 66 68 60 70 60 75", sc)
    out += path("M 58 42 C 76 40 88 48 88 62 C 88 72 78 76 72 70 C 68 66 70 60 75 60", 'fill="none" stroke="%s" stroke-width="1.2" stroke-opacity="0.5" stroke-linecap="round" transform="translate(1.5 1.5)"' % UMBER)
    # medallion with a teal gem
    out += circle(34, 34, 17, 'fill="url(#%s)" stroke="%s" stroke-width="2.5"' % (fillid, UMBER))
    out += circle(34, 34, 11, 'fill="%s"' % BRONZE_D)
    out += circle(34, 34, 9, 'fill="url(#gem)"')
    out += circle(31, 31, 2.6, 'fill="#ffffff" opacity="0.75"')
    return out

def four_corners(piece, w, h):
    out = g(piece, '')
    out += g(piece, 'transform="translate(%s 0) scale(-1 1)"' % f(w))
    out += g(piece, 'transform="translate(0 %s) scale(1 -1)"' % f(h))
    out += g(piece, 'transform="translate(%s %s) scale(-1 -1)"' % (f(w), f(h)))
    return out

def dialog_panel():
    W = H = 400
    defs = [brass_v("frame", 10, 390),
            lin("bevel", 0, 34, 0, 366, [(0, UMBER), (0.5, BRONZE_D), (1, BRONZE)]),
            lin("face", 0, 38, 0, 362, [(0, TEAL_M), (0.3, TEAL), (1, TEAL_D)]),
            lin("cb", 0, 8, 110, 110, [(0, GOLD_HL), (0.35, GOLD_L), (0.7, GOLD), (1, BRASS)]),
            rad("gem", 31, 30, 11, [(0, "#a8efe4"), (0.45, TEAL_L), (1, TEAL_D)])]
    b = soft_shadow_rrect(10, 10, 380, 380, 38, steps=4, spread=2.5, op=0.14, dy=8)
    b += rrect(10, 10, 380, 380, 38, 'fill="url(#frame)" stroke="%s" stroke-width="3" stroke-opacity="0.85"' % UMBER)
    b += rrect(16, 16, 368, 368, 32, 'fill="none" stroke="%s" stroke-width="2" stroke-opacity="0.6"' % GOLD_HL)
    b += rrect(30, 30, 340, 340, 24, 'fill="none" stroke="%s" stroke-width="2" stroke-opacity="0.6"' % BRONZE)
    b += rrect(34, 34, 332, 332, 21, 'fill="url(#bevel)"')
    b += rrect(38, 38, 324, 324, 18, 'fill="url(#face)"')
    b += rrect(38, 38, 324, 324, 18, 'fill="none" stroke="%s" stroke-width="5" stroke-opacity="0.4"' % SHADOW)
    b += rrect(54, 54, 292, 292, 10, 'fill="none" stroke="%s" stroke-width="2" stroke-opacity="0.5"' % GOLD)
    b += four_corners(corner_bracket("cb"), W, H)
    return svg("dialog_panel.svg", W, H, defs, b, border=(120, 120, 120, 120),
               comment="Dialog panel: brass frame with filigree corners, deep teal face; nine-slice with 120 px corners")

def title_ribbon():
    W, H = 760, 170
    defs = [lin("band", 0, 22, 0, 134, [(0, BURG_L), (0.45, BURG), (1, BURG_D)]),
            lin("tail", 0, 52, 0, 160, [(0, BURG), (1, BURG_D)]),
            lin("edge", 0, 20, 0, 136, [(0, GOLD_HL), (0.5, GOLD), (1, BRONZE)])]
    b = ""
    # tails behind the band
    for flip in (False, True):
        t = path("M 10 58 L 120 58 L 120 160 L 10 160 L 46 109 Z", 'fill="url(#tail)" stroke="%s" stroke-width="3" stroke-opacity="0.8" stroke-linejoin="round"' % UMBER)
        t += path("M 22 72 L 112 72 M 22 146 L 112 146", 'stroke="%s" stroke-width="2.5" stroke-opacity="0.7" fill="none"' % GOLD)
        t += path("M 120 134 L 150 134 L 120 160 Z", 'fill="%s"' % BURG_D)  # fold
        b += g(t, 'transform="translate(%s 0) scale(-1 1)"' % f(W)) if flip else t
    # soft shadow under the band
    b += rrect(96, 28, 568, 112, 10, 'fill="%s" opacity="0.3"' % SHADOW)
    b += rrect(96, 20, 568, 114, 8, 'fill="url(#band)" stroke="%s" stroke-width="3" stroke-opacity="0.85"' % UMBER)
    b += path("M 96 31 L 664 31 M 96 123 L 664 123", 'stroke="url(#edge)" stroke-width="5" fill="none"')
    b += path("M 96 38 L 664 38", 'stroke="#ffffff" stroke-opacity="0.16" stroke-width="3" fill="none"')
    # stitching
    b += path("M 104 44 L 656 44 M 104 110 L 656 110", 'stroke="%s" stroke-opacity="0.45" stroke-width="2" stroke-dasharray="8 7" fill="none"' % GOLD_L)
    return svg("title_ribbon.svg", W, H, defs, b, border=(180, 0, 180, 0),
               comment="Title ribbon: burgundy band with gold edges; the middle stretches sideways")

def button(name, body_stops, rim_stops, line_col, comment):
    W, H = 300, 150
    defs = [lin("rim", 0, 6, 0, 140, rim_stops), lin("body", 0, 13, 0, 131, body_stops),
            lin("gloss", 0, 14, 0, 70, [(0, "#ffffff", 0.55), (1, "#ffffff", 0.04)])]
    b = soft_shadow_rrect(8, 8, 284, 132, 40, steps=3, spread=2.2, op=0.16, dy=7)
    b += rrect(7, 7, 286, 132, 40, 'fill="url(#rim)" stroke="%s" stroke-width="3" stroke-opacity="0.85"' % UMBER)
    b += rrect(14, 14, 272, 116, 33, 'fill="url(#body)"')
    b += rrect(14, 14, 272, 116, 33, 'fill="none" stroke="%s" stroke-width="3" stroke-opacity="0.35"' % SHADOW)
    b += rrect(22, 18, 256, 50, 25, 'fill="url(#gloss)"')
    b += rrect(19, 19, 262, 106, 29, 'fill="none" stroke="%s" stroke-width="2" stroke-opacity="0.5"' % line_col)
    return svg(name, W, H, defs, b, border=(72, 62, 72, 62), comment=comment)

def buttons():
    rim = [(0, GOLD_HL), (0.35, GOLD), (0.75, BRASS), (1, BRONZE_D)]
    button("button_primary.svg", [(0, "#fff1be"), (0.4, "#ecc970"), (0.75, "#cf9f45"), (1, "#9c6c28")],
           [(0, BRONZE), (0.5, BRONZE_D), (1, UMBER)], "#fff6d8",
           "Primary button: polished brass; dark brown caption. Nine-slice.")
    button("button_secondary.svg", [(0, TEAL_HL), (0.25, TEAL_L), (0.7, TEAL), (1, TEAL_D)], rim, GOLD_L,
           "Secondary button: teal enamel in a brass rim; cream caption. Nine-slice.")
    button("button_danger.svg", [(0, "#ee8a78"), (0.3, RUBY_L), (0.7, RUBY), (1, RUBY_D)], rim, GOLD_L,
           "Warning button (quit): ruby enamel in a brass rim; cream caption. Nine-slice.")
    button("button_disabled.svg", [(0, "#a9a9a0"), (0.4, "#85877f"), (1, "#585a55")],
           [(0, "#6a6a64"), (1, "#2c2d2a")], "#c8c8c0",
           "Disabled button: worn pewter. Nine-slice.")

if __name__ == "__main__":
    dialog_panel(); title_ribbon(); buttons()
