from kit import *
import glyphs as G

def faceted_star(cx, cy, ro, ri, light, dark, outline, ow=3):
    pts = star_pts(cx, cy, ro, ri)
    out = poly(pts, 'fill="%s" stroke="%s" stroke-width="%s" stroke-linejoin="round"' % (dark, outline, f(ow)))
    # light facet on the upper-left half of every point
    for i in range(0, 10, 2):
        tip = pts[i]; left = pts[(i - 1) % 10]
        out += poly([(cx, cy), left, tip], 'fill="%s"' % light)
    return out

def stars():
    defs = [lin("sl", 0, 10, 0, 110, [(0, "#fff6cc"), (0.5, "#ffd95a"), (1, "#f0a92a")]),
            lin("sd", 0, 10, 0, 110, [(0, "#f5c542"), (1, "#c77f1a")])]
    b = poly(star_pts(60, 66, 52, 23), 'fill="%s" opacity="0.35"' % SHADOW)
    b += faceted_star(60, 62, 52, 23, "url(#sl)", "url(#sd)", BRONZE_D, 3.5)
    b += ellipse(50, 42, 6, 3.5, 'fill="#ffffff" opacity="0.65" transform="rotate(-35 50 42)"')
    svg("star_filled.svg", 120, 120, defs, b, comment="Gold star: a collected star")
    defs = [lin("se", 0, 10, 0, 110, [(0, NIGHT), (1, TEAL_D)])]
    b = poly(star_pts(60, 62, 52, 23), 'fill="url(#se)" stroke="%s" stroke-width="3.5" stroke-linejoin="round"' % BRONZE)
    b += poly(star_pts(60, 62, 44, 19), 'fill="none" stroke="%s" stroke-opacity="0.45" stroke-width="2" stroke-linejoin="round"' % SHADOW)
    svg("star_empty.svg", 120, 120, defs, b, comment="Empty star socket: a star still to win")
    # five-star bars for filled images
    for name, filled in (("stars_bar_filled.svg", True), ("stars_bar_empty.svg", False)):
        d = []
        body = ""
        if filled:
            d = [lin("sl", 0, 10, 0, 110, [(0, "#fff6cc"), (0.5, "#ffd95a"), (1, "#f0a92a")]),
                 lin("sd", 0, 10, 0, 110, [(0, "#f5c542"), (1, "#c77f1a")])]
        else:
            d = [lin("se", 0, 10, 0, 110, [(0, NIGHT), (1, TEAL_D)])]
        for i in range(5):
            cx = 60 + i * 110
            if filled:
                body += poly(star_pts(cx, 66, 50, 22), 'fill="%s" opacity="0.35"' % SHADOW)
                body += faceted_star(cx, 62, 50, 22, "url(#sl)", "url(#sd)", BRONZE_D, 3.5)
                body += ellipse(cx - 10, 42, 6, 3.5, 'fill="#ffffff" opacity="0.65" transform="rotate(-35 %s 42)"' % f(cx - 10))
            else:
                body += poly(star_pts(cx, 62, 50, 22), 'fill="url(#se)" stroke="%s" stroke-width="3.5" stroke-linejoin="round"' % BRONZE)
        svg(name, 560, 120, d, body, comment="Five stars in a row, for a horizontally filled image")

def checkmark():
    defs = [lin("rim", 10, 4, 70, 76, [(0, GOLD_HL), (0.5, GOLD), (1, BRONZE)]),
            rad("face", 34, 30, 40, [(0, JADE_L), (0.45, JADE), (1, JADE_D)]),
            lin("ck", 0, -20, 0, 20, [(0, "#ffffff"), (1, CREAM)])]
    b = circle(44, 47, 36, 'fill="%s" opacity="0.35"' % SHADOW)
    b += circle(44, 44, 36, 'fill="url(#rim)" stroke="%s" stroke-width="2.5"' % UMBER)
    b += circle(44, 44, 29, 'fill="url(#face)"')
    b += g(G.check(SHADOW, SHADOW), 'transform="translate(44 48) scale(0.72)" opacity="0.45"')
    b += g(G.check("url(#ck)", JADE_D), 'transform="translate(44 45) scale(0.72)"')
    svg("checkmark.svg", 88, 88, defs, b, comment="Completed badge: jade disc with a check, for the level list")
    # a plain check for check boxes
    defs = [lin("ck", 0, -20, 0, 20, [(0, GOLD_HL), (1, GOLD)])]
    b = g(G.check(SHADOW, SHADOW), 'transform="translate(50 54) scale(1.2)" opacity="0.6"')
    b += g(G.check("url(#ck)", SHADOW), 'transform="translate(50 50) scale(1.2)"')
    svg("check_glyph.svg", 100, 100, defs, b, comment="Check mark for check boxes")
    defs = [lin("rim", 0, 6, 0, 94, [(0, GOLD_L), (0.5, GOLD), (1, BRONZE)]),
            lin("in", 0, 14, 0, 86, [(0, NIGHT), (1, TEAL)])]
    b = rrect(6, 9, 88, 88, 18, 'fill="%s" opacity="0.35"' % SHADOW)
    b += rrect(6, 6, 88, 88, 18, 'fill="url(#rim)" stroke="%s" stroke-width="2.5"' % UMBER)
    b += rrect(14, 14, 72, 72, 12, 'fill="url(#in)"')
    b += rrect(14, 14, 72, 72, 12, 'fill="none" stroke="%s" stroke-opacity="0.5" stroke-width="3"' % SHADOW)
    svg("checkbox.svg", 100, 100, defs, b, comment="Check box socket")

def padlock(name="padlock.svg", w=110, h=130, comment="Brass padlock for locked levels"):
    defs = [lin("body", 10, 50, 100, 126, [(0, GOLD_HL), (0.35, GOLD), (0.8, BRASS), (1, BRONZE)]),
            lin("shk", 0, 6, 0, 64, [(0, "#e8e4d8"), (0.5, "#a9a496"), (1, "#6d695f")])]
    b = path("M 30 62 L 30 40 A 25 25 0 0 1 80 40 L 80 62", 'fill="none" stroke="%s" stroke-width="17" stroke-linecap="round"' % UMBER)
    b += path("M 30 62 L 30 40 A 25 25 0 0 1 80 40 L 80 62", 'fill="none" stroke="url(#shk)" stroke-width="11" stroke-linecap="round"')
    b += rrect(12, 56, 86, 66, 14, 'fill="%s" opacity="0.35" transform="translate(0 4)"' % SHADOW)
    b += rrect(12, 56, 86, 66, 14, 'fill="url(#body)" stroke="%s" stroke-width="3"' % UMBER)
    b += rrect(18, 61, 74, 8, 4, 'fill="#ffffff" opacity="0.35"')
    b += circle(55, 84, 9, 'fill="%s"' % UMBER) + path("M 50 86 L 47 106 L 63 106 L 60 86 Z", 'fill="%s"' % UMBER)
    for x in (22, 88):
        b += circle(x, 112, 3, 'fill="%s" opacity="0.8"' % BRONZE_D)
    return svg(name, w, h, defs, b, comment=comment)

def level_tiles():
    W, H = 170, 190
    for name, face, numcol in (("level_tile_open.svg", (TEAL_HL, TEAL_L, TEAL, TEAL_D), None),
                                ("level_tile_closed.svg", ("#5d6a6c", "#46504f", "#333b3b", "#1e2424"), None)):
        closed = "closed" in name
        rim = [(0, GOLD_HL), (0.4, GOLD), (1, BRONZE)] if not closed else [(0, "#b9ad8c"), (0.5, "#857a5c"), (1, "#4d4532")]
        defs = [lin("rim", 0, 8, 0, 184, rim),
                lin("face", 0, 24, 0, 172, [(0, face[1]), (0.5, face[2]), (1, face[3])]),
                lin("gl", 0, 20, 0, 80, [(0, "#ffffff", 0.3), (1, "#ffffff", 0)])]
        arch = lambda x0, y0, x1, y1: "M %s %s L %s %s A %s %s 0 0 1 %s %s L %s %s Z" % (
            f(x0), f(y1), f(x0), f(y0 + (x1 - x0) / 2), f((x1 - x0) / 2), f((x1 - x0) / 2), f(x1), f(y0 + (x1 - x0) / 2), f(x1), f(y1))
        b = path(arch(10, 12, 160, 184), 'fill="%s" opacity="0.35" transform="translate(0 5)"' % SHADOW)
        b += path(arch(10, 8, 160, 182), 'fill="url(#rim)" stroke="%s" stroke-width="3" stroke-linejoin="round"' % UMBER)
        b += path(arch(22, 20, 148, 170), 'fill="url(#face)"')
        b += path(arch(22, 20, 148, 170), 'fill="none" stroke="%s" stroke-opacity="0.45" stroke-width="4"' % SHADOW)
        b += path(arch(32, 30, 138, 160), 'fill="none" stroke="%s" stroke-opacity="0.4" stroke-width="2"' % (GOLD if not closed else "#a09a88"))
        b += path("M 30 84 A 55 55 0 0 1 85 28", 'fill="none" stroke="#ffffff" stroke-opacity="0.22" stroke-width="5" stroke-linecap="round"')
        # threshold step
        b += rrect(6, 172, 158, 14, 5, 'fill="url(#rim)" stroke="%s" stroke-width="2.5"' % UMBER)
        if closed:
            # small padlock under the number, clear of its digits
            pl = ('<g transform="translate(66 141) scale(0.34)">'
                  + path("M 30 62 L 30 40 A 25 25 0 0 1 80 40 L 80 62", 'fill="none" stroke="%s" stroke-width="19" stroke-linecap="round"' % UMBER)
                  + path("M 30 62 L 30 40 A 25 25 0 0 1 80 40 L 80 62", 'fill="none" stroke="#b7b2a4" stroke-width="11" stroke-linecap="round"')
                  + rrect(12, 56, 86, 66, 14, 'fill="#c9a54a" stroke="%s" stroke-width="5"' % UMBER)
                  + circle(55, 84, 9, 'fill="%s"' % UMBER) + path("M 50 86 L 47 106 L 63 106 L 60 86 Z", 'fill="%s"' % UMBER)
                  + '</g>')
            b += pl
        svg(name, W, H, defs, b, comment=("Level button face, locked" if closed else "Level button face, playable") + "; the number is a text label")

def inventory():
    W, H = 1080, 260
    defs = [lin("body", 0, 30, 0, 260, [(0, TEAL), (0.35, TEAL_D), (1, NIGHT)]),
            lin("rail", 0, 6, 0, 40, [(0, GOLD_HL), (0.35, GOLD), (0.8, BRASS), (1, BRONZE_D)]),
            lin("cap", 0, 0, 0, 150, [(0, GOLD_HL), (0.4, GOLD), (1, BRONZE)])]
    b = rrect(0, 0, W, 40, 0, 'fill="%s" opacity="0.3"' % SHADOW)
    b += rrect(0, 18, W, 242, 0, 'fill="url(#body)"')
    # a faint lighter band behind the cells
    b += rrect(0, 48, W, 2, 0, 'fill="%s" opacity="0.5"' % TEAL_L)
    b += rrect(0, 250, W, 10, 0, 'fill="%s" opacity="0.6"' % SHADOW)
    b += rrect(0, 8, W, 26, 0, 'fill="url(#rail)"')
    b += path("M 0 8 L %d 8 M 0 34 L %d 34" % (W, W), 'stroke="%s" stroke-width="2.5" stroke-opacity="0.85" fill="none"' % UMBER)
    b += path("M 0 13 L %d 13" % W, 'stroke="#ffffff" stroke-width="2" stroke-opacity="0.4" fill="none"')
    # brass brackets at both ends, hanging from the rail
    for flip in (False, True):
        cap = path("M 0 30 L 110 30 C 104 40 96 44 84 44 L 44 44 C 30 44 22 52 22 66 L 22 104 C 22 116 14 124 0 128 Z",
                   'fill="url(#cap)" stroke="%s" stroke-width="2.5" stroke-opacity="0.9" stroke-linejoin="round"' % UMBER)
        cap += path("M 40 58 C 52 52 66 58 64 70 C 62 80 50 80 48 72", 'fill="none" stroke="url(#cap)" stroke-width="5" stroke-linecap="round"')
        cap += circle(12, 20, 13, 'fill="url(#cap)" stroke="%s" stroke-width="2.5"' % UMBER)
        cap += circle(12, 20, 7, 'fill="%s"' % TEAL_L) + circle(10, 18, 2.2, 'fill="#ffffff" opacity="0.7"')
        b += g(cap, 'transform="translate(%d 0) scale(-1 1)"' % W) if flip else cap
    svg("inventory_bar.svg", W, H, defs, b, border=(140, 60, 140, 60),
        comment="Inventory bar: brass rail over a deep teal tray; nine-slice, stretches sideways for wide screens")
    # cell
    defs = [lin("rim", 0, 4, 0, 166, [(0, GOLD_L), (0.5, BRASS), (1, BRONZE_D)]),
            rad("in", 85, 80, 80, [(0, TEAL_M), (0.6, TEAL_D), (1, NIGHT)])]
    b = rrect(6, 6, 158, 158, 26, 'fill="url(#rim)" stroke="%s" stroke-width="3"' % UMBER)
    b += rrect(13, 13, 144, 144, 20, 'fill="url(#in)"')
    b += rrect(13, 13, 144, 144, 20, 'fill="none" stroke="%s" stroke-opacity="0.6" stroke-width="5"' % SHADOW)
    b += path("M 26 150 L 144 150", 'stroke="%s" stroke-opacity="0.25" stroke-width="2"' % TEAL_HL)
    svg("inventory_cell.svg", 170, 170, defs, b, comment="Inventory cell: an inset socket that holds a 130 unit item picture")
    defs = [lin("gl", 0, 0, 0, 170, [(0, "#fff3b8"), (0.5, "#ffd55c"), (1, "#e8a93a")])]
    b = rrect(3, 3, 164, 164, 29, 'fill="none" stroke="#ffd55c" stroke-opacity="0.25" stroke-width="6"')
    b += rrect(7, 7, 156, 156, 25, 'fill="none" stroke="url(#gl)" stroke-width="7"')
    b += rrect(13, 13, 144, 144, 20, 'fill="none" stroke="#fff3b8" stroke-opacity="0.5" stroke-width="2"')
    b += rrect(13, 13, 144, 144, 20, 'fill="#ffd55c" opacity="0.10"')
    svg("inventory_cell_selected.svg", 170, 170, defs, b, comment="Glowing frame over a selected inventory cell")

def top_bar():
    W, H = 1080, 150
    defs = [lin("body", 0, 0, 0, 124, [(0, NIGHT), (0.6, TEAL_D), (1, TEAL)]),
            lin("rail", 0, 118, 0, 140, [(0, GOLD_L), (0.5, GOLD), (1, BRONZE_D)]),
            lin("fade", 0, 138, 0, 150, [(0, SHADOW, 0.5), (1, SHADOW, 0)])]
    b = rrect(0, 0, W, 126, 0, 'fill="url(#body)"')
    b += rrect(0, 138, W, 12, 0, 'fill="url(#fade)"')
    b += rrect(0, 120, W, 18, 0, 'fill="url(#rail)"')
    b += path("M 0 120 L %d 120 M 0 138 L %d 138" % (W, W), 'stroke="%s" stroke-width="2.5" stroke-opacity="0.85" fill="none"' % UMBER)
    b += path("M 0 124 L %d 124" % W, 'stroke="#ffffff" stroke-width="1.5" stroke-opacity="0.4" fill="none"')
    svg("top_bar.svg", W, H, defs, b, border=(40, 40, 40, 40),
        comment="Top bar: a dark band with a brass rail; nine-slice, stretches sideways")
    # level label plate (a cartouche hanging from the rail)
    W, H = 420, 120
    defs = [lin("rim", 0, 4, 0, 116, [(0, GOLD_HL), (0.4, GOLD), (1, BRONZE)]),
            lin("in", 0, 16, 0, 104, [(0, BURG_L), (0.5, BURG), (1, BURG_D)])]
    shape = lambda i: "M %s %s L %s %s C %s %s %s %s %s %s L %s %s C %s %s %s %s %s %s Z" % (
        f(60 + i), f(6 + i), f(W - 60 - i), f(6 + i), f(W - 20 - i), f(6 + i), f(W - 6 - i), f(40), f(W - 6 - i), f(60),
        f(60 + i), f(H - 6 - i), f(20 + i), f(H - 6 - i), f(6 + i), f(80), f(6 + i), f(60))
    pth = ("M 60 8 L 360 8 C 392 8 412 34 412 60 C 412 86 392 112 360 112 L 60 112 C 28 112 8 86 8 60 C 8 34 28 8 60 8 Z")
    pin = ("M 64 20 L 356 20 C 380 20 398 40 398 60 C 398 80 380 100 356 100 L 64 100 C 40 100 22 80 22 60 C 22 40 40 20 64 20 Z")
    b = path(pth, 'fill="%s" opacity="0.35" transform="translate(0 5)"' % SHADOW)
    b += path(pth, 'fill="url(#rim)" stroke="%s" stroke-width="3"' % UMBER)
    b += path(pin, 'fill="url(#in)"')
    b += path(pin, 'fill="none" stroke="%s" stroke-opacity="0.5" stroke-width="4"' % SHADOW)
    b += path("M 70 30 L 350 30", 'stroke="#ffffff" stroke-opacity="0.18" stroke-width="4" stroke-linecap="round"')
    svg("label_plate.svg", W, H, defs, b, border=(70, 0, 70, 0), comment="Label plate for the level number (burgundy in brass); stretches sideways")

def tip_plate():
    W, H = 640, 240
    defs = [lin("p", 0, 20, 0, 220, [(0, PARCH_L), (0.5, PARCH), (1, PARCH_D)]),
            lin("cap", 0, 0, 80, 80, [(0, GOLD_HL), (0.45, GOLD), (1, BRONZE)])]
    b = soft_shadow_rrect(16, 16, 608, 208, 18, steps=3, spread=2.5, op=0.16, dy=7)
    b += rrect(16, 16, 608, 208, 18, 'fill="url(#p)" stroke="%s" stroke-width="3" stroke-opacity="0.8"' % BRONZE_D)
    b += rrect(24, 24, 592, 192, 12, 'fill="none" stroke="%s" stroke-width="6" stroke-opacity="0.18"' % "#8a6a3a")
    b += rrect(34, 34, 572, 172, 8, 'fill="none" stroke="%s" stroke-width="2" stroke-opacity="0.55"' % "#8a6a3a")
    cap = path("M 8 30 A 22 22 0 0 1 30 8 L 70 8 L 58 22 L 30 22 A 8 8 0 0 0 22 30 L 22 58 L 8 70 Z",
               'fill="url(#cap)" stroke="%s" stroke-width="2.5" stroke-linejoin="round"' % UMBER)
    cap += circle(22, 22, 7, 'fill="%s" stroke="%s" stroke-width="2"' % (GOLD, UMBER)) + circle(21, 21, 2.2, 'fill="#ffffff" opacity="0.7"')
    b += g(cap, '')
    b += g(cap, 'transform="translate(%d 0) scale(-1 1)"' % W)
    b += g(cap, 'transform="translate(0 %d) scale(1 -1)"' % H)
    b += g(cap, 'transform="translate(%d %d) scale(-1 -1)"' % (W, H))
    svg("tip_plate.svg", W, H, defs, b, border=(90, 80, 90, 80), comment="Parchment plate with brass corners for the gate tips; dark ink text. Nine-slice.")

def overlays():
    svg("overlay_dim.svg", 16, 16, [], rrect(0, 0, 16, 16, 0, 'fill="%s"' % "#040b0e"),
        comment="Dim overlay behind dialogs: a flat colour stretched over the screen")

if __name__ == "__main__":
    stars(); checkmark(); padlock(); level_tiles(); inventory(); top_bar(); tip_plate(); overlays()
