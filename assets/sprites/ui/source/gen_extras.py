from kit import *
from artkit.geometry import clip_box
import glyphs as G
from gen_parts import faceted_star

def medallion(name, glyph, face="teal", rays=False, comment=None, size=280):
    faces = {"teal": (TEAL_HL, TEAL_L, TEAL, TEAL_D), "ruby": ("#ee8a78", RUBY_L, RUBY, RUBY_D),
             "jade": (JADE_L, "#5cb883", JADE, JADE_D), "burg": ("#d86a7a", BURG_L, BURG, BURG_D)}
    hl, l, m, d = faces[face]
    c = size / 2.0
    defs = [lin("rim", c - 100, c - 110, c + 100, c + 110, [(0, GOLD_HL), (0.3, GOLD_L), (0.55, GOLD), (0.8, BRASS), (1, BRONZE)]),
            lin("rimin", 0, c - 92, 0, c + 92, [(0, BRONZE_D), (0.45, BRONZE), (1, GOLD_L)]),
            rad("face", c - 22, c - 40, 140, [(0, hl), (0.25, l), (0.65, m), (1, d)]),
            lin("gl", 0, -36, 0, 36, [(0, GOLD_HL), (0.45, GOLD_L), (1, GOLD)]),
            rad("bulbglow", 0, -14, 30, [(0, "#fffbe0"), (0.6, "#ffe27a"), (1, "#f0b93a")]),
            rad("rays", c, c, c, [(0, "#ffe9a8", 0.9), (0.7, "#ffcf6b", 0.45), (0.85, "#ffcf6b", 0.12), (1, "#ffcf6b", 0)])]
    b = ""
    if rays:
        # a warm halo behind the medallion
        b += circle(c, c, c, 'fill="url(#rays)"')
    R = 104
    b += soft_shadow_circle(c, c, R, steps=3, spread=3, op=0.16, dy=7)
    # toothed rim like the gate lock
    teeth = []
    n = 28
    for i in range(n * 2):
        a = math.radians(i * 180.0 / n)
        r = R + 8 if i % 2 == 0 else R
        teeth.append((c + r * math.cos(a), c + r * math.sin(a)))
    b += poly(teeth, 'fill="url(#rim)" stroke="%s" stroke-width="3" stroke-linejoin="round"' % UMBER)
    b += circle(c, c, R - 6, 'fill="url(#rim)"')
    b += circle(c, c, R - 16, 'fill="url(#rimin)"')
    b += circle(c, c, R - 22, 'fill="url(#face)"')
    b += circle(c, c, R - 24, 'fill="none" stroke="%s" stroke-opacity="0.45" stroke-width="4"' % SHADOW)
    b += path("M %s %s A 64 64 0 0 1 %s %s" % (f(c - 58), f(c - 22), f(c - 22), f(c - 58)), 'fill="none" stroke="#ffffff" stroke-opacity="0.25" stroke-width="7" stroke-linecap="round"')
    if glyph:
        paint = "url(#bulbglow)" if glyph is G.bulb else "url(#gl)"
        b += g(glyph(SHADOW, SHADOW), 'transform="translate(%s %s) scale(1.55)" opacity="0.55"' % (f(c), f(c + 6)))
        b += g(glyph(paint, d), 'transform="translate(%s %s) scale(1.55)"' % (f(c), f(c)))
    return svg(name, size, size, defs, b, comment=comment)

def emblems():
    medallion("emblem_quit.svg", G.door, comment="Dialog emblem: leaving the game")
    medallion("emblem_help.svg", G.question, comment="Dialog emblem: help")
    medallion("emblem_privacy.svg", G.shield, comment="Dialog emblem: privacy policy")
    medallion("emblem_hint.svg", G.bulb, rays=True, comment="Dialog emblem: a hint")
    medallion("emblem_no_hints.svg", G.bulb, comment="Dialog emblem: no hint left")
    medallion("emblem_video.svg", G.video, comment="Dialog emblem: watch a video")
    medallion("emblem_no_connection.svg", G.wifi_off, face="ruby", comment="Dialog emblem: no video, no connection")
    medallion("emblem_trophy.svg", G.trophy, rays=True, comment="Dialog emblem: every level done")
    medallion("emblem_hourglass.svg", G.hourglass, face="ruby", comment="Dialog emblem: time is up")
    medallion("emblem_pause.svg", G.pause, comment="Dialog emblem: paused")
    medallion("emblem_timer.svg", None, rays=True, comment="Countdown medallion: the number is a text label in the middle")
    medallion("emblem_star.svg", G.star, rays=True, comment="Dialog emblem: rating")
    medallion("emblem_globe.svg", G.globe, comment="Dialog emblem: languages")
    medallion("emblem_levels.svg", G.levels, comment="Dialog emblem: level list")

def rate_stars():
    W, H = 600, 220
    defs = [lin("sl", 0, 10, 0, 200, [(0, "#fff6cc"), (0.5, "#ffd95a"), (1, "#f0a92a")]),
            lin("sd", 0, 10, 0, 200, [(0, "#f5c542"), (1, "#c77f1a")]),
            rad("glow", 300, 120, 300, [(0, "#ffe9a8", 0.5), (0.6, "#ffcf6b", 0.12), (1, "#ffcf6b", 0)])]
    b = "".join(ellipse(300, 118, 290 - i * 14, 100 - i * 4.7, 'fill="#ffcf6b" opacity="0.03"') for i in range(18))
    pos = [(70, 140, 42), (185, 100, 52), (300, 82, 64), (415, 100, 52), (530, 140, 42)]
    for (x, y, r) in pos:
        b += poly(star_pts(x, y + 5, r, r * 0.44), 'fill="%s" opacity="0.35"' % SHADOW)
        b += faceted_star(x, y, r, r * 0.44, "url(#sl)", "url(#sd)", BRONZE_D, 3.5)
        b += ellipse(x - r * 0.2, y - r * 0.38, r * 0.12, r * 0.07, 'fill="#ffffff" opacity="0.7" transform="rotate(-35 %s %s)"' % (f(x - r * 0.2), f(y - r * 0.38)))
    svg("rate_stars.svg", W, H, defs, b, comment="Five gold stars in an arc for the rating dialog")

def band_poly(ax, ay, bx, by, w):
    dx, dy = bx - ax, by - ay
    L = math.hypot(dx, dy); nx, ny = -dy / L * w / 2, dx / L * w / 2
    return [(ax + nx, ay + ny), (bx + nx, by + ny), (bx - nx, by - ny), (ax - nx, ay - ny)]

def flags():
    FW, FH = 200, 120
    X0, Y0 = 16, 16
    W, H = FW + 2 * X0, FH + 2 * X0
    def frame(inner):
        defs = [lin("rim", 0, 4, 0, H - 4, [(0, GOLD_HL), (0.4, GOLD), (1, BRONZE)]),
                lin("sheen", 0, Y0, 0, Y0 + FH, [(0, "#ffffff", 0.28), (0.45, "#ffffff", 0.05), (0.5, "#000000", 0), (1, "#000000", 0.18)])]
        b = rrect(6, 10, W - 12, H - 12, 16, 'fill="%s" opacity="0.35"' % SHADOW)
        b += rrect(6, 6, W - 12, H - 12, 16, 'fill="url(#rim)" stroke="%s" stroke-width="3"' % UMBER)
        b += inner
        b += rrect(X0, Y0, FW, FH, 6, 'fill="url(#sheen)"')
        b += rrect(X0, Y0, FW, FH, 6, 'fill="none" stroke="%s" stroke-width="3" stroke-opacity="0.6"' % UMBER)
        return defs, b
    def stripes_h(cols):
        h = FH / len(cols)
        return "".join(rrect(X0, Y0 + i * h, FW, h + (0.5 if i < len(cols) - 1 else 0), 0, 'fill="%s"' % c) for i, c in enumerate(cols))
    def stripes_v(cols):
        w = FW / len(cols)
        return "".join(rrect(X0 + i * w, Y0, w + (0.5 if i < len(cols) - 1 else 0), FH, 0, 'fill="%s"' % c) for i, c in enumerate(cols))
    d, b = frame(stripes_h(["#f4f4f0", "#1c4fa0", "#d0342c"]))
    svg("flag_ru.svg", W, H, d, b, comment="Language button picture: Russian")
    d, b = frame(stripes_h(["#1a1a1a", "#d0342c", "#f2c230"]))
    svg("flag_de.svg", W, H, d, b, comment="Language button picture: German")
    d, b = frame(stripes_v(["#1c3f94", "#f4f4f0", "#d0342c"]))
    svg("flag_fr.svg", W, H, d, b, comment="Language button picture: French")
    # union flag, clipped by hand
    x0, y0, x1, y1 = X0, Y0, X0 + FW, Y0 + FH
    u = rrect(x0, y0, FW, FH, 0, 'fill="#1c2f74"')
    diag_w = FH * 0.2
    for (a, bb) in (((x0, y0), (x1, y1)), ((x0, y1), (x1, y0))):
        u += poly(clip_box(band_poly(a[0], a[1], bb[0], bb[1], diag_w), x0, y0, x1, y1), 'fill="#f4f4f0"')
    # red diagonals, offset (counterchanged)
    cx, cy = (x0 + x1) / 2, (y0 + y1) / 2
    rw = FH * 0.0667
    for (a, bb, side) in (((x0, y0), (cx, cy), 1), ((cx, cy), (x1, y1), -1), ((x0, y1), (cx, cy), -1), ((cx, cy), (x1, y0), 1)):
        dx, dy = bb[0] - a[0], bb[1] - a[1]; L = math.hypot(dx, dy)
        ox, oy = -dy / L * rw / 2 * side, dx / L * rw / 2 * side
        u += poly(clip_box(band_poly(a[0] + ox, a[1] + oy, bb[0] + ox, bb[1] + oy, rw), x0, y0, x1, y1), 'fill="#c8102e"')
    u += rrect(x0, cy - FH * 1 / 6, FW, FH / 3, 0, 'fill="#f4f4f0"') + rrect(cx - FH / 6, y0, FH / 3, FH, 0, 'fill="#f4f4f0"')
    u += rrect(x0, cy - FH * 0.1, FW, FH * 0.2, 0, 'fill="#c8102e"') + rrect(cx - FH * 0.1, y0, FH * 0.2, FH, 0, 'fill="#c8102e"')
    d, b = frame(u)
    svg("flag_en.svg", W, H, d, b, comment="Language button picture: English")

def pointer():
    # a hand tapping, with two ripple arcs
    defs = [lin("skin", 0, 20, 0, 150, [(0, "#ffffff"), (1, "#e9dcc0")])]
    hand = ("M 62 128 L 44 96 C 38 86 48 78 56 86 L 64 96 L 64 36 C 64 26 80 26 80 36 L 80 78 "
            "C 80 70 96 70 96 80 L 96 84 C 96 76 112 76 112 86 L 112 92 C 112 84 128 84 128 94 L 128 118 "
            "C 128 134 118 146 104 146 L 78 146 C 70 146 66 136 62 128 Z")
    b = path(hand, 'fill="%s" opacity="0.45" transform="translate(3 5)"' % SHADOW)
    b += path(hand, 'fill="url(#skin)" stroke="%s" stroke-width="5" stroke-linejoin="round"' % UMBER)
    b += path("M 80 80 L 80 100 M 96 84 L 96 102 M 112 92 L 112 104", 'stroke="%s" stroke-width="3" stroke-opacity="0.5" stroke-linecap="round"' % UMBER)
    b += path("M 48 30 A 26 26 0 0 1 96 30", 'fill="none" stroke="%s" stroke-width="5" stroke-linecap="round" stroke-opacity="0.9"' % GOLD_L)
    b += path("M 36 22 A 40 40 0 0 1 108 22", 'fill="none" stroke="%s" stroke-width="4" stroke-linecap="round" stroke-opacity="0.55"' % GOLD_L)
    svg("tap_pointer.svg", 150, 156, defs, b, comment="A hand tapping: next to the tap-to-continue prompt")

def badges():
    defs = [lin("rim", 0, 2, 0, 70, [(0, GOLD_HL), (0.5, GOLD), (1, BRONZE)]),
            rad("face", 30, 26, 36, [(0, "#ee8a78"), (0.45, RUBY), (1, RUBY_D)]),
            lin("gl", 0, -30, 0, 30, [(0, "#ffffff"), (1, CREAM)])]
    b = circle(36, 39, 32, 'fill="%s" opacity="0.4"' % SHADOW)
    b += circle(36, 36, 32, 'fill="url(#rim)" stroke="%s" stroke-width="2.5"' % UMBER)
    b += circle(36, 36, 26, 'fill="url(#face)"')
    b += g(G.video("url(#gl)", RUBY_D), 'transform="translate(37 36) scale(0.55)"')
    svg("badge_video.svg", 72, 72, defs, b, comment="Small badge: this button plays a video")
    # hint cool-down timer disc
    defs = [lin("rim", 0, 4, 0, 96, [(0, GOLD_HL), (0.5, GOLD), (1, BRONZE)]),
            rad("face", 44, 40, 50, [(0, TEAL_M), (0.6, TEAL_D), (1, NIGHT)])]
    b = circle(50, 53, 44, 'fill="%s" opacity="0.4"' % SHADOW)
    b += circle(50, 50, 44, 'fill="url(#rim)" stroke="%s" stroke-width="3"' % UMBER)
    b += circle(50, 50, 36, 'fill="url(#face)"')
    svg("timer_badge.svg", 100, 100, defs, b, comment="Disc behind a count-down number (hint cool-down)")
    # glow behind the hint button
    defs = [rad("g", 130, 130, 130, [(0, "#fff2b0", 0.95), (0.35, "#ffd55c", 0.5), (0.7, "#ffb84a", 0.15), (1, "#ffb84a", 0)])]
    svg("hint_glow.svg", 260, 260, defs, circle(130, 130, 130, 'fill="url(#g)"'), comment="Warm glow behind the hint button")
    # multiplier ring (filled radially in the game) and its track
    defs = [lin("r", 0, 0, 0, 150, [(0, GOLD_HL), (0.5, "#ffd55c"), (1, "#e8a93a")])]
    svg("multiplier_ring.svg", 150, 150, defs, circle(75, 75, 62, 'fill="none" stroke="url(#r)" stroke-width="14"'),
        comment="Multiplier timer ring, drawn as a radial fill")
    defs = [rad("face", 70, 66, 70, [(0, TEAL_M), (0.6, TEAL_D), (1, NIGHT)])]
    b = circle(75, 78, 72, 'fill="%s" opacity="0.4"' % SHADOW) + circle(75, 75, 72, 'fill="%s" stroke="%s" stroke-width="3"' % (BRONZE_D, UMBER))
    b += circle(75, 75, 62, 'fill="none" stroke="%s" stroke-width="14"' % NIGHT) + circle(75, 75, 54, 'fill="url(#face)"')
    svg("multiplier_back.svg", 150, 150, defs, b, comment="Track and face behind the multiplier ring")

def misc_plates():
    # recessed inset for lists and long texts inside a dialog
    W = H = 200
    defs = [lin("in", 0, 0, 0, H, [(0, "#061316"), (1, "#0c252b")])]
    b = rrect(4, 4, W - 8, H - 8, 22, 'fill="url(#in)"')
    b += rrect(4, 4, W - 8, H - 8, 22, 'fill="none" stroke="%s" stroke-width="6" stroke-opacity="0.55"' % SHADOW)
    b += rrect(4, 4, W - 8, H - 8, 22, 'fill="none" stroke="%s" stroke-width="2" stroke-opacity="0.55"' % BRONZE)
    b += path("M 26 %d L %d %d" % (H - 5, W - 26, H - 5), 'stroke="%s" stroke-opacity="0.35" stroke-width="2"' % TEAL_HL)
    svg("dialog_inset.svg", W, H, defs, b, border=(40, 40, 40, 40), comment="Recessed area inside a dialog (level list, long texts). Nine-slice.")
    # divider ornament
    W, H = 620, 40
    defs = [lin("bar", 0, 10, 0, 30, [(0, GOLD_HL), (0.5, GOLD), (1, BRONZE)])]
    b = path("M 20 20 L 270 20 M 350 20 L 600 20", 'stroke="%s" stroke-width="7" stroke-linecap="round"' % UMBER)
    b += path("M 20 20 L 270 20 M 350 20 L 600 20", 'stroke="url(#bar)" stroke-width="3.5" stroke-linecap="round"')
    b += poly([(310, 4), (330, 20), (310, 36), (290, 20)], 'fill="url(#bar)" stroke="%s" stroke-width="2.5" stroke-linejoin="round"' % UMBER)
    b += poly([(310, 12), (320, 20), (310, 28), (300, 20)], 'fill="%s"' % TEAL_L)
    for x in (20, 600): b += circle(x, 20, 6, 'fill="url(#bar)" stroke="%s" stroke-width="2"' % UMBER)
    svg("divider.svg", W, H, defs, b, comment="Ornamental divider between a dialog's parts")
    # hidden-object list slot (picture above, name below)
    W, H = 320, 220
    defs = [lin("p", 0, 10, 0, 210, [(0, PARCH_L), (0.6, PARCH), (1, PARCH_D)]),
            lin("rim", 0, 4, 0, 216, [(0, GOLD_L), (0.5, BRASS), (1, BRONZE_D)])]
    b = rrect(8, 12, W - 16, H - 16, 22, 'fill="%s" opacity="0.35"' % SHADOW)
    b += rrect(8, 8, W - 16, H - 16, 22, 'fill="url(#rim)" stroke="%s" stroke-width="3"' % UMBER)
    b += rrect(16, 16, W - 32, H - 32, 16, 'fill="url(#p)"')
    b += rrect(16, 16, W - 32, H - 32, 16, 'fill="none" stroke="#8a6a3a" stroke-width="4" stroke-opacity="0.25"')
    svg("hog_slot.svg", W, H, defs, b, border=(40, 40, 40, 40), comment="Parchment slot in the hidden-object list: the object's picture and name. Nine-slice.")
    # location card frame (transparent middle; the location picture goes beneath)
    W, H = 460, 330
    defs = [lin("rim", 0, 0, 0, H, [(0, GOLD_HL), (0.3, GOLD_L), (0.6, GOLD), (1, BRONZE)]),
            lin("in", 0, 0, 0, H, [(0, BRONZE_D), (1, BRONZE)])]
    outer = "M 10 36 A 26 26 0 0 1 36 10 L %d 10 A 26 26 0 0 1 %d 36 L %d %d A 26 26 0 0 1 %d %d L 36 %d A 26 26 0 0 1 10 %d Z" % (
        W - 36, W - 10, W - 10, H - 36, W - 36, H - 10, H - 10, H - 36)
    inner = "M 34 40 A 6 6 0 0 1 40 34 L %d 34 A 6 6 0 0 1 %d 40 L %d %d A 6 6 0 0 1 %d %d L 40 %d A 6 6 0 0 1 34 %d Z" % (
        W - 40, W - 34, W - 34, H - 40, W - 40, H - 34, H - 34, H - 40)
    b = path(outer + " " + inner, 'fill="url(#rim)" fill-rule="evenodd" stroke="%s" stroke-width="3"' % UMBER)
    b += path(inner, 'fill="none" stroke="%s" stroke-width="4" stroke-opacity="0.8"' % UMBER)
    b += path("M 22 40 A 18 18 0 0 1 40 22 L %d 22" % (W - 40), 'fill="none" stroke="#ffffff" stroke-width="2" stroke-opacity="0.45"')
    for (x, y) in ((22, 22), (W - 22, 22), (22, H - 22), (W - 22, H - 22)):
        b += circle(x, y, 10, 'fill="url(#rim)" stroke="%s" stroke-width="2.5"' % UMBER) + circle(x, y, 5, 'fill="%s"' % TEAL_L)
    svg("location_frame.svg", W, H, defs, b, border=(50, 50, 50, 50), comment="Brass picture frame of a hidden-object location card; the middle is empty. Nine-slice without centre.")
    # dark plate behind the locked message of a location card
    W, H = 380, 110
    defs = []
    b = rrect(4, 4, W - 8, H - 8, 30, 'fill="%s" opacity="0.78"' % NIGHT) + rrect(4, 4, W - 8, H - 8, 30, 'fill="none" stroke="%s" stroke-width="2.5" stroke-opacity="0.8"' % BRASS)
    svg("message_plate.svg", W, H, defs, b, border=(40, 40, 40, 40), comment="Dark rounded plate behind short messages over pictures. Nine-slice.")

if __name__ == "__main__":
    emblems(); rate_stars(); flags(); pointer(); badges(); misc_plates()

def location_stars_plate():
    # dark plate with five empty star sockets on top and room for the points below; the filled
    # stars (stars_bar_filled.svg, scaled to 0.4) are laid over the sockets at 58..282 x 8..56
    W, H = 340, 100
    defs = [lin("se", 0, 8, 0, 56, [(0, NIGHT), (1, TEAL_D)])]
    b = rrect(4, 4, W - 8, H - 8, 26, 'fill="%s" opacity="0.82"' % NIGHT)
    b += rrect(4, 4, W - 8, H - 8, 26, 'fill="none" stroke="%s" stroke-width="2.5" stroke-opacity="0.85"' % BRASS)
    for i in range(5):
        cx = 58 + 24 + i * 44
        b += poly(star_pts(cx, 8 + 24.8, 20, 8.8), 'fill="url(#se)" stroke="%s" stroke-width="2" stroke-linejoin="round"' % BRONZE)
    svg("location_stars_plate.svg", W, H, defs, b, comment="Plate of a location card: five empty stars and room for the points below them")
