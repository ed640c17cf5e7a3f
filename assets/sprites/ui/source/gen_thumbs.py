from kit import *
import random

W, H = 400, 270

def gear(cx, cy, r, teeth, fill, stroke, hole=None, rot=0):
    pts = []
    for i in range(teeth * 4):
        a = math.radians(rot + i * 360.0 / (teeth * 4))
        rr = r if (i % 4) in (0, 1) else r * 0.84
        pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    out = poly(pts, 'fill="%s" stroke="%s" stroke-width="2.5" stroke-linejoin="round"' % (fill, stroke))
    if hole: out += circle(cx, cy, r * 0.35, 'fill="%s" stroke="%s" stroke-width="2"' % (hole, stroke))
    return out

def maya():
    defs = [lin("sky", 0, 0, 0, 200, [(0, "#f2b233"), (0.5, "#e08a3a"), (1, "#8a4a2a")]),
            lin("stone", 0, 60, 0, 230, [(0, "#a8b27f"), (1, "#5d6b45")]),
            lin("ground", 0, 200, 0, 270, [(0, "#3e5a30"), (1, "#1f2c1a")])]
    b = rrect(0, 0, W, H, 0, 'fill="url(#sky)"')
    b += circle(300, 70, 34, 'fill="#fff0b8" opacity="0.9"') + circle(300, 70, 54, 'fill="#fff0b8" opacity="0.2"')
    # pyramid: stepped tiers
    for i in range(6):
        w = 300 - i * 44; y = 210 - i * 24
        b += rrect(200 - w / 2, y, w, 26, 2, 'fill="url(#stone)" stroke="#2e3b2a" stroke-width="2.5"')
    b += rrect(172, 42, 56, 34, 3, 'fill="url(#stone)" stroke="#2e3b2a" stroke-width="2.5"')
    b += rrect(190, 52, 20, 24, 2, 'fill="#2e3b2a"')
    b += poly([(186, 210), (214, 210), (208, 76), (192, 76)], 'fill="#8a9a6b" stroke="#2e3b2a" stroke-width="2"')
    for y in range(86, 206, 12): b += path("M 192 %d L 208 %d" % (y, y), 'stroke="#2e3b2a" stroke-width="1.5" stroke-opacity="0.7"')
    b += rrect(0, 226, W, 44, 0, 'fill="url(#ground)"')
    random.seed(5)
    for side in (0, 1):
        for k in range(7):
            x = (random.uniform(-10, 90) if side == 0 else random.uniform(310, 410)); y = random.uniform(150, 260)
            b += ellipse(x, y, random.uniform(24, 40), random.uniform(10, 16), 'fill="%s" transform="rotate(%d %s %s)"' % (
                random.choice(["#2e5a2a", "#3f7a3a", "#4f6b3a"]), random.randint(-40, 40), f(x), f(y)))
    return svg("hog_location_maya.svg", W, H, defs, b, comment="Hidden-object location card picture: a jungle temple")

def england():
    defs = [lin("wall", 0, 0, 0, 270, [(0, "#3e5f4a"), (1, "#24382c")]),
            lin("wood", 0, 0, 0, 270, [(0, "#6e3a26"), (1, "#3e1e12")]),
            rad("fire", 200, 230, 70, [(0, "#fff0a0"), (0.4, "#ffb84a"), (1, "#c4451d")])]
    b = rrect(0, 0, W, H, 0, 'fill="url(#wall)"')
    # shelves with books at both sides
    random.seed(9)
    cols = ["#7b1e2b", "#2a4d8f", "#c9a54a", "#3e5f4a", "#5c2e1f", "#efe6d2", "#4a5566"]
    for sx in (10, 290):
        b += rrect(sx, 20, 100, 250, 0, 'fill="url(#wood)" stroke="#2a140c" stroke-width="3"')
        for sy in (40, 110, 180):
            x = sx + 8
            while x < sx + 92:
                w = random.uniform(8, 14); h = random.uniform(44, 58)
                b += rrect(x, sy + 60 - h, w, h, 1, 'fill="%s" stroke="#1a0d08" stroke-width="1"' % random.choice(cols))
                x += w + 1
            b += rrect(sx, sy + 60, 100, 8, 0, 'fill="#2a140c"')
    # fireplace with mantel and clock
    b += rrect(120, 130, 160, 140, 0, 'fill="#efe6d2" stroke="#5c2e1f" stroke-width="3"')
    b += rrect(110, 122, 180, 16, 2, 'fill="#d8cdb2" stroke="#5c2e1f" stroke-width="3"')
    b += path("M 150 270 L 150 190 A 50 50 0 0 1 250 190 L 250 270 Z", 'fill="#1a0d08"')
    b += path("M 170 268 C 166 240 184 232 186 214 C 196 230 200 206 206 196 C 214 222 232 232 228 268 Z", 'fill="url(#fire)"')
    b += circle(200, 100, 20, 'fill="#c9a54a" stroke="#5c2e1f" stroke-width="3"') + circle(200, 100, 14, 'fill="#efe6d2"')
    b += path("M 200 100 L 200 90 M 200 100 L 207 104", 'stroke="#3b2f2f" stroke-width="2.5" stroke-linecap="round"')
    b += rrect(186, 116, 28, 8, 2, 'fill="#c9a54a"')
    b += rrect(0, 0, W, H, 0, 'fill="none" stroke="#000000" stroke-opacity="0.0"')
    return svg("hog_location_england.svg", W, H, defs, b, comment="Hidden-object location card picture: a study with a fireplace")

def davinci():
    defs = [rad("p", 200, 120, 300, [(0, "#f3e6c8"), (0.7, "#e9d8b4"), (1, "#c9a878")])]
    b = rrect(0, 0, W, H, 0, 'fill="url(#p)"')
    ink = 'fill="none" stroke="#5e3b22" stroke-linecap="round" stroke-linejoin="round"'
    # ornithopter wing sketch
    b += path("M 200 130 C 150 80 90 60 30 70 C 70 90 110 110 140 140", ink + ' stroke-width="3"')
    b += path("M 200 130 C 250 80 310 60 370 70 C 330 90 290 110 260 140", ink + ' stroke-width="3"')
    for k in range(6):
        t = k / 5.0
        b += path("M %s %s L %s %s" % (f(200 - 20 * t), f(130 - 4 * t), f(40 + 100 * t), f(72 + 60 * t)), ink + ' stroke-width="1.5" stroke-opacity="0.7"')
        b += path("M %s %s L %s %s" % (f(200 + 20 * t), f(130 - 4 * t), f(360 - 100 * t), f(72 + 60 * t)), ink + ' stroke-width="1.5" stroke-opacity="0.7"')
    b += ellipse(200, 150, 22, 34, ink + ' stroke-width="3"')
    # gears and notes
    b += gear(80, 210, 36, 10, "none", "#5e3b22", None)
    b += circle(80, 210, 12, ink + ' stroke-width="2"')
    b += gear(128, 232, 22, 8, "none", "#5e3b22", None, rot=11)
    for y in (190, 204, 218, 232):
        b += path("M 240 %d L %d %d" % (y, 240 + random.Random(y).randint(80, 130), y), ink + ' stroke-width="2" stroke-opacity="0.55"')
    b += circle(330, 40, 22, ink + ' stroke-width="2"') + path("M 330 18 L 330 62 M 308 40 L 352 40", ink + ' stroke-width="1.5"')
    return svg("hog_location_davinci.svg", W, H, defs, b, comment="Hidden-object location card picture: an inventor's sketch sheet")

def steampunk():
    defs = [lin("bg", 0, 0, 0, 270, [(0, "#4a4f55"), (1, "#24272a")]),
            lin("cu", 0, 0, 0, 30, [(0, "#e0a066"), (0.5, "#b87333"), (1, "#6b3f22")]),
            lin("br", 0, 0, 200, 200, [(0, "#f2d98c"), (0.5, "#c9a54a"), (1, "#7a5a24")]),
            rad("gauge", 300, 90, 60, [(0, "#f6f1e4"), (1, "#d8dde2")])]
    b = rrect(0, 0, W, H, 0, 'fill="url(#bg)"')
    for y in (40, 200):
        b += rrect(0, y, W, 26, 0, 'fill="url(#cu)" stroke="#3a2210" stroke-width="2"')
        for x in (60, 200, 340): b += rrect(x - 8, y - 4, 16, 34, 3, 'fill="#8a5428" stroke="#3a2210" stroke-width="2"')
    b += gear(110, 140, 80, 14, "url(#br)", "#3a2a12", "#4a4f55")
    b += gear(205, 205, 46, 10, "url(#br)", "#3a2a12", "#4a4f55", rot=9)
    b += circle(300, 95, 52, 'fill="url(#br)" stroke="#3a2a12" stroke-width="3"') + circle(300, 95, 42, 'fill="url(#gauge)"')
    for i in range(9):
        a = math.radians(150 + i * 30)
        b += path("M %s %s L %s %s" % (f(300 + 34 * math.cos(a)), f(95 + 34 * math.sin(a)), f(300 + 40 * math.cos(a)), f(95 + 40 * math.sin(a))), 'stroke="#24272a" stroke-width="2.5"')
    b += path("M 300 95 L 326 76", 'stroke="#a33b2b" stroke-width="4" stroke-linecap="round"') + circle(300, 95, 5, 'fill="#24272a"')
    b += rrect(276, 150, 48, 120, 4, 'fill="url(#cu)" stroke="#3a2210" stroke-width="2"')
    for i, (x, y, r) in enumerate(((330, 150, 16), (350, 128, 22), (372, 104, 28))):
        b += circle(x, y, r, 'fill="#d8dde2" opacity="%s"' % f(0.35 - i * 0.08))
    return svg("hog_location_steampunk.svg", W, H, defs, b, comment="Hidden-object location card picture: gears, pipes and a gauge")

if __name__ == "__main__":
    maya(); england(); davinci(); steampunk()
