from kit import *
import glyphs as G

FACES = {
    "teal": (TEAL_HL, TEAL_L, TEAL, TEAL_D),
    "ruby": ("#ee8a78", RUBY_L, RUBY, RUBY_D),
    "jade": (JADE_L, "#5cb883", JADE, JADE_D),
}

def round_button(name, glyph, face="teal", size=160, glyph_scale=1.0, comment=None):
    s = size / 160.0
    hl, l, m, d = FACES[face]
    defs = [
        lin("rim", 24, 8, 136, 152, [(0, GOLD_HL), (0.3, GOLD_L), (0.55, GOLD), (0.8, BRASS), (1, BRONZE)]),
        lin("rimin", 0, 22, 0, 138, [(0, BRONZE_D), (0.45, BRONZE), (1, GOLD_L)]),
        rad("face", 64, 50, 92, [(0, hl), (0.25, l), (0.65, m), (1, d)]),
        lin("gl", 0, -36, 0, 36, [(0, GOLD_HL), (0.45, GOLD_L), (1, GOLD)]),
        rad("bulbglow", 0, -14, 30, [(0, "#fffbe0"), (0.6, "#ffe27a"), (1, "#f0b93a")]),
    ]
    body = soft_shadow_circle(80, 80, 72, steps=3, spread=2.5, op=0.16, dy=5)
    body += circle(80, 80, 74, 'fill="url(#rim)" stroke="%s" stroke-width="3" stroke-opacity="0.8"' % UMBER)
    # four rivets on the rim
    for a in (45, 135, 225, 315):
        x = 80 + 68.5 * math.cos(math.radians(a)); y = 80 + 68.5 * math.sin(math.radians(a))
        body += circle(x, y, 3.2, 'fill="%s" opacity="0.55"' % BRONZE_D) + circle(x - 0.8, y - 0.8, 1.6, 'fill="%s" opacity="0.9"' % GOLD_HL)
    body += circle(80, 80, 63, 'fill="url(#rimin)"')
    body += circle(80, 80, 58.5, 'fill="url(#face)"')
    body += circle(80, 80, 57, 'fill="none" stroke="%s" stroke-opacity="0.45" stroke-width="3"' % SHADOW)
    body += path("M 37 66 A 45 45 0 0 1 66 37", 'fill="none" stroke="#ffffff" stroke-opacity="0.28" stroke-width="5" stroke-linecap="round"')
    gs = glyph_scale
    paint = "url(#bulbglow)" if glyph is G.bulb else "url(#gl)"
    sh = g(glyph(SHADOW, SHADOW), 'transform="translate(80 84) scale(%s)" opacity="0.55"' % f(gs))
    main = g(glyph(paint, d), 'transform="translate(80 80) scale(%s)"' % f(gs))
    # glyph outline: a dark copy stroked under the glyph
    body += sh + main
    if s != 1.0:
        body = g(body, 'transform="scale(%s)"' % f(s))
    return svg(name, size, size, defs, body, comment=comment)

ICONS = [
    ("icon_pause.svg", G.pause, "teal"), ("icon_hint.svg", G.bulb, "teal"), ("icon_sound_on.svg", G.sound_on, "teal"),
    ("icon_sound_off.svg", G.sound_off, "teal"), ("icon_close.svg", G.close, "ruby"), ("icon_back.svg", G.back, "teal"),
    ("icon_play.svg", G.play, "jade"), ("icon_levels.svg", G.levels, "teal"), ("icon_language.svg", G.globe, "teal"),
    ("icon_privacy.svg", G.shield, "teal"), ("icon_rate.svg", G.star, "teal"), ("icon_quit.svg", G.door, "teal"),
    ("icon_more_games.svg", G.gamepad, "teal"), ("icon_help.svg", G.question, "teal"), ("icon_home.svg", G.home, "teal"),
    ("icon_restart.svg", G.restart, "teal"), ("icon_skip.svg", G.skip, "teal"), ("icon_video.svg", G.video, "teal"),
    ("icon_mail.svg", G.mail, "teal"), ("icon_arrow_left.svg", G.arrow_left, "teal"), ("icon_arrow_right.svg", G.arrow_right, "teal"),
]

if __name__ == "__main__":
    for n, gl, face in ICONS:
        round_button(n, gl, face)
