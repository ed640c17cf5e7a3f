# The Renaissance workshop: timber and plaster, an arched window on the hills, shelves of jars,
# pinned sketches of machines, a long workbench and a terracotta floor.
import math, random
from hogkit import *

PARCH, SIENNA, WALNUT, BRONZE, SKY, INK = palettes.theme("davinci").in_order()
LINE = "#2a1f1a"
FOLDER = "davinci"
GLASS = "#bcd4dc"

doc = doc_maker(LINE, "#1a110c")


def dividers():
    d = doc(130, 200, "Drawing compass")
    b = d.hshade(BRONZE, 20, 110, 0.5, 0.45)
    d.path("M 60 40 L 24 186 L 30 188 L 66 44 Z", fill=b, sil=True, sw=3)
    d.path("M 70 40 L 106 186 L 100 188 L 64 44 Z", fill=b, sil=True, sw=3)
    d.path("M 24 186 L 22 196 M 106 186 L 108 196", stroke="#5c6668", sw=3)
    d.path("M 40 118 C 60 110 70 110 90 118", stroke=dark(BRONZE, 0.35), sw=4, fill=None)
    d.circle(65, 38, 16, fill=d.shade(BRONZE, (49, 22, 81, 54), 0.5, 0.4), sil=True, sw=3)
    d.circle(65, 38, 5, fill=LINE, sw=0)
    d.rect(60, 6, 10, 18, fill=d.hshade(BRONZE, 60, 70), rx=3, sw=2.5)
    d.shine("M 58 52 L 32 160", 2.5, 0.6)
    d.save("davinci/compass.svg")


def scroll_map():
    d = doc(200, 140, "Map")
    p = d.lg([light(PARCH, 0.3), PARCH, dark(PARCH, 0.2)], 20, 10, 160, 130)
    d.path("M 28 24 L 172 16 L 176 118 L 32 126 Z", fill=p, sil=True, sw=3)
    d.path("M 50 50 C 70 30 100 50 110 40 C 130 30 150 50 146 70 C 140 96 110 84 96 100 C 80 112 56 100 54 84 C 52 70 40 64 50 50 Z",
           fill=mix(PARCH, "#8a9a6b", 0.45), stroke=dark(SIENNA, 0.2), sw=2)
    d.path("M 70 70 L 86 62 L 110 78 L 128 66", stroke=SIENNA, sw=2.5, fill=None, extra='stroke-dasharray="6 5"')
    d.path("M 124 58 L 134 74 M 134 58 L 124 74", stroke="#a8322d", sw=3.5)
    d.path("M 150 100 L 150 84 M 144 92 L 156 92", stroke=INK, sw=2.5)
    for (x, y0, y1) in ((28, 24, 126), (172, 16, 118)):
        d.rect(x - 12, y0 - 8, 24, y1 - y0 + 16, fill=d.hshade(dark(PARCH, 0.1), x - 12, x + 12, 0.4, 0.35), rx=11, sw=3, sil=True)
        d.rect(x - 6, y0 - 16, 12, 10, fill=WALNUT, rx=3, sw=2)
        d.rect(x - 6, y1 + 6, 12, 10, fill=WALNUT, rx=3, sw=2)
    d.save("davinci/map.svg")


def hourglass():
    d = doc(120, 190, "Hourglass")
    wood = d.vshade(WALNUT, 6, 30, 0.4, 0.35)
    glass = "M 28 26 L 92 26 C 92 70 64 80 64 95 C 64 110 92 120 92 164 L 28 164 C 28 120 56 110 56 95 C 56 80 28 70 28 26 Z"
    d.path(glass, d.lg(["#ffffff", GLASS, dark(GLASS, 0.2)], 28, 26, 92, 164, [0.6, 0.45, 0.55]), sil=True, sw=3)
    d.path("M 38 46 L 82 46 C 78 66 64 76 60 86 C 56 76 42 66 38 46 Z", fill=d.vshade("#e0b060", 46, 86), sw=0)
    d.path("M 60 96 L 60 140", stroke="#e0b060", sw=3)
    d.path("M 34 160 C 40 138 80 138 86 160 Z", fill=d.vshade("#e0b060", 138, 160), sw=0)
    d.rect(10, 8, 100, 20, fill=wood, rx=5, sil=True, sw=3)
    d.rect(10, 162, 100, 20, fill=d.vshade(WALNUT, 162, 182, 0.4, 0.35), rx=5, sil=True, sw=3)
    for x in (18, 96):
        d.rect(x, 26, 8, 138, fill=d.hshade(WALNUT, x, x + 8), rx=3, sw=2.5)
    d.shine("M 36 34 C 38 50 44 60 50 68", 3.5, 0.8)
    d.save("davinci/hourglass.svg")


def wheel():
    d = doc(170, 170, "Wooden wheel")
    c = 85
    d.circle(c, c, 74, fill=None, stroke=LINE, sw=22, sil=True)
    d.circle(c, c, 74, fill=None, stroke=d.shade(SIENNA, (11, 11, 159, 159), 0.35, 0.45), sw=16)
    d.circle(c, c, 82, fill=None, stroke="#5c6668", sw=5)
    for i in range(8):
        a = math.radians(i * 45 + 10)
        d.path("M %s %s L %s %s" % (f(c + 16 * math.cos(a)), f(c + 16 * math.sin(a)), f(c + 68 * math.cos(a)), f(c + 68 * math.sin(a))), stroke=LINE, sw=11)
        d.path("M %s %s L %s %s" % (f(c + 16 * math.cos(a)), f(c + 16 * math.sin(a)), f(c + 68 * math.cos(a)), f(c + 68 * math.sin(a))), stroke=light(SIENNA, 0.15), sw=6)
    d.circle(c, c, 20, fill=d.shade(WALNUT, (65, 65, 105, 105), 0.4, 0.4), sw=3)
    d.circle(c, c, 7, fill="#5c6668", sw=2)
    d.shine("M 30 60 C 40 36 58 22 80 18", 4, 0.4)
    d.save("davinci/wheel.svg")


def fiasco():
    d = doc(120, 230, "Straw-wrapped wine bottle")
    green = "#4e7a44"
    d.path("M 50 12 L 70 12 L 70 70 C 100 90 110 120 108 150 L 12 150 C 10 120 20 90 50 70 Z", fill=d.hshade(green, 12, 108, 0.45, 0.45), sil=True, sw=3)
    d.rect(48, 4, 24, 14, fill="#a8322d", rx=3, sw=2.5)
    straw = "#d9b25a"
    d.path("M 12 140 C 4 180 20 218 60 220 C 100 218 116 180 108 140 Z", fill=d.shade(straw, (4, 140, 116, 220), 0.4, 0.4), sil=True, sw=3)
    for i in range(7):
        x = 16 + i * 15
        d.path("M %d 144 C %d 170 %d 196 %d 216" % (x, x - 4, x - 2, x + 2 + (i - 3) * 4), stroke=dark(straw, 0.35), sw=2.5, fill=None)
    d.path("M 14 170 C 40 178 80 178 106 170 M 18 196 C 44 204 76 204 102 196", stroke=dark(straw, 0.4), sw=3, fill=None)
    d.shine("M 56 22 L 56 64 M 40 86 C 30 100 26 120 26 138", 4, 0.6)
    d.save("davinci/fiasco.svg")


def grapes():
    d = doc(130, 170, "Bunch of grapes")
    pur = "#6a3a7a"
    d.path("M 66 30 C 66 16 74 8 86 4", stroke=WALNUT, sw=6, fill=None, sil=True)
    d.path("M 66 24 C 90 8 116 20 118 36 C 100 40 82 36 66 24 Z", fill=d.shade("#5a8a3a", (66, 8, 118, 40)), sw=2.5, sil=True)
    rows = [(34, (40, 66, 92)), (60, (28, 54, 80, 104)), (86, (40, 66, 92)), (110, (50, 78)), (134, (64,))]
    for y, xs in rows:
        for x in xs:
            d.circle(x, y, 15, fill=d.rg([light(pur, 0.45), pur, dark(pur, 0.45)], x - 5, y - 6, 18), sil=True, sw=2.5)
            d.circle(x - 5, y - 6, 3.5, fill="#ffffff", sw=0, opacity=0.7)
    d.save("davinci/grapes.svg")


def apple():
    d = doc(120, 130, "Apple")
    red = "#c0392b"
    body = "M 60 36 C 40 20 10 30 12 66 C 14 100 38 122 60 114 C 82 122 106 100 108 66 C 110 30 80 20 60 36 Z"
    d.path(body, d.rg([light(red, 0.5), red, dark(red, 0.45)], 42, 52, 70), sil=True, sw=3.5)
    d.path("M 60 38 C 58 24 62 12 68 6", stroke=WALNUT, sw=5, fill=None)
    d.path("M 64 20 C 76 6 96 10 100 18 C 88 28 74 28 64 20 Z", fill=d.shade("#5a8a3a", (64, 6, 100, 28)), sw=2.5)
    d.shine("M 30 56 C 32 46 38 40 46 38", 5, 0.7)
    d.save("davinci/apple.svg")


def jug():
    d = doc(150, 170, "Terracotta jug")
    body = "M 44 30 L 94 30 C 92 46 86 52 92 62 C 126 80 128 140 98 160 L 40 160 C 10 140 12 80 46 62 C 52 52 46 46 44 30 Z"
    d.path("M 110 74 C 146 70 146 124 104 130", stroke=LINE, sw=16, fill=None, sil=True)
    d.path("M 110 74 C 146 70 146 124 104 130", stroke=SIENNA, sw=10, fill=None)
    d.path(body, d.shade(SIENNA, (12, 30, 128, 160), 0.4, 0.45), sil=True, sw=3.5)
    d.path("M 40 30 C 40 20 60 22 69 22 C 80 22 100 20 100 30 C 90 36 50 36 40 30 Z", fill=dark(SIENNA, 0.2), sw=3)
    d.path("M 30 104 C 56 112 84 112 110 104", stroke=PARCH, sw=5, fill=None)
    d.path("M 34 118 C 58 124 82 124 106 118", stroke=dark(SIENNA, 0.45), sw=3, fill=None)
    d.shine("M 36 84 C 28 100 28 124 36 140", 5, 0.45)
    d.save("davinci/jug.svg")


def goblet():
    d = doc(110, 170, "Goblet")
    b = d.hshade(BRONZE, 14, 96, 0.55, 0.45)
    d.path("M 14 14 L 96 14 C 96 60 80 80 55 84 C 30 80 14 60 14 14 Z", fill=b, sil=True, sw=3.5)
    d.ellipse(55, 14, 41, 7, fill=dark(BRONZE, 0.45), sw=2.5)
    d.rect(49, 84, 12, 50, fill=b, sw=2.5, sil=True)
    d.ellipse(55, 108, 12, 6, fill=b, sw=2.5)
    d.path("M 50 134 C 40 142 24 146 20 156 L 90 156 C 86 146 70 142 60 134 Z", fill=b, sil=True, sw=3)
    d.circle(40, 44, 7, fill="#a8322d", sw=2)
    d.circle(70, 44, 7, fill=SKY, sw=2)
    d.shine("M 24 24 C 24 44 30 60 40 70", 5, 0.7)
    d.save("davinci/goblet.svg")


def star():
    d = doc(140, 140, "Star")
    d.poly(star_pts(70, 74, 64, 26), fill=d.shade(BRONZE, (6, 10, 134, 138), 0.55, 0.45), sil=True, sw=3.5)
    for (x, y) in star_pts(70, 74, 64, 26)[::2]:
        d.path("M 70 74 L %s %s" % (f(x), f(y)), stroke=dark(BRONZE, 0.35), sw=2)
    d.circle(70, 74, 8, fill=light(BRONZE, 0.5), sw=2)
    d.shine("M 58 50 L 64 34", 4, 0.6)
    d.save("davinci/star.svg")


def moon():
    d = doc(130, 150, "Crescent moon")
    body = "M 88 10 C 30 10 8 60 14 92 C 22 130 70 148 110 130 C 70 130 44 104 44 72 C 44 40 62 18 88 10 Z"
    d.path(body, d.shade("#e8d890", (8, 10, 110, 148), 0.45, 0.4), sil=True, sw=3.5)
    d.path("M 34 100 C 30 96 30 90 34 86 M 30 66 C 32 60 36 56 40 58", stroke=dark("#e8d890", 0.4), sw=3, fill=None)
    d.circle(26, 78, 3, fill=LINE, sw=0)
    d.shine("M 30 50 C 36 34 50 22 66 18", 4, 0.6)
    d.save("davinci/moon.svg")


def globe():
    d = doc(150, 190, "Globe")
    d.path("M 40 166 L 110 166 L 100 182 L 50 182 Z", fill=d.shade(WALNUT, (40, 166, 110, 182)), sil=True, sw=3)
    d.rect(70, 140, 10, 28, fill=d.hshade(BRONZE, 70, 80), sw=2.5)
    d.circle(75, 80, 56, fill=d.rg([light(SKY, 0.45), SKY, dark(SKY, 0.45)], 56, 60, 76), sil=True, sw=3.5)
    d.path("M 44 52 C 56 40 76 48 80 60 C 84 74 66 82 70 96 C 72 108 54 112 48 100 C 42 88 30 70 44 52 Z", fill=mix(PARCH, "#8a9a6b", 0.4), sw=2)
    d.path("M 96 44 C 110 50 122 70 116 84 C 106 80 100 66 92 60 Z", fill=mix(PARCH, "#8a9a6b", 0.4), sw=2)
    d.path("M 21 80 C 40 92 110 92 129 80", stroke=dark(SKY, 0.4), sw=2, fill=None)
    d.path("M 75 20 A 60 60 0 0 1 75 140", stroke=d.hshade(BRONZE, 75, 140), sw=7, fill=None)
    d.shine("M 40 58 C 44 44 54 34 66 30", 5, 0.65)
    d.save("davinci/globe.svg")


def flask():
    d = doc(120, 170, "Alchemist's flask")
    body = "M 48 14 L 72 14 L 72 64 C 104 78 110 126 90 148 C 76 162 44 162 30 148 C 10 126 16 78 48 64 Z"
    d.path(body, d.lg(["#ffffff", GLASS, dark(GLASS, 0.25)], 14, 14, 100, 160, [0.65, 0.5, 0.6]), sil=True, sw=3)
    d.path("M 22 112 C 40 104 80 104 98 112 C 100 130 92 146 80 152 C 66 158 52 158 40 152 C 28 146 20 130 22 112 Z", fill=d.vshade("#c0392b", 104, 156, 0.35, 0.35), sw=0)
    d.circle(48, 126, 5, fill="#ffffff", sw=0, opacity=0.6)
    d.circle(66, 118, 3.5, fill="#ffffff", sw=0, opacity=0.6)
    d.rect(44, 6, 32, 12, fill=d.shade(WALNUT, (44, 6, 76, 18)), rx=3, sw=2.5)
    d.shine("M 52 24 L 52 60 M 34 90 C 28 102 26 116 28 128", 4, 0.85)
    d.save("davinci/flask.svg")


def garlic():
    d = doc(120, 140, "Garlic bulb")
    wh = "#f2ead8"
    for (x, r) in ((40, 26), (80, 26), (60, 30)):
        d.path("M %d 128 C %d 128 %d 100 %d 76 C %d 60 %d 46 60 34 C %d 46 %d 60 %d 76 C %d 100 %d 128 %d 128 Z" % (
            x, x - r - 8, x - r - 6, x - r, x - r + 10, x - r + 30, x + r - 30, x + r - 10, x + r, x + r + 6, x + r + 8, x),
            fill=d.shade(wh, (x - r - 8, 34, x + r + 8, 128), 0.3, 0.3), sil=True, sw=3)
    for x in (44, 60, 76):
        d.path("M 60 34 C %d 60 %d 100 %d 126" % (x, x, x), stroke="#b8a884", sw=2, fill=None)
    d.path("M 60 36 C 58 24 60 14 64 6", stroke="#b8a884", sw=6, fill=None)
    d.path("M 50 130 L 70 130", stroke="#8a7a5a", sw=4)
    d.shine("M 30 80 C 28 96 32 110 38 118", 4, 0.6)
    d.save("davinci/garlic.svg")


def ring():
    d = doc(120, 120, "Ring")
    gold = "#e0b84a"
    d.ellipse(60, 72, 40, 34, fill=None, stroke=LINE, sw=18, sil=True)
    d.ellipse(60, 72, 40, 34, fill=None, stroke=d.lg([light(gold, 0.55), gold, dark(gold, 0.4)], 20, 40, 90, 110), sw=12)
    d.poly([(46, 26), (74, 26), (82, 38), (60, 54), (38, 38)], fill=d.lg([light("#a8322d", 0.5), "#a8322d", dark("#a8322d", 0.45)], 40, 26, 80, 54), sil=True, sw=3)
    d.path("M 38 38 L 82 38 M 52 26 L 60 54 L 68 26", stroke=dark("#a8322d", 0.5), sw=1.5, fill=None)
    d.shine("M 26 66 C 28 56 34 50 42 46", 4, 0.7)
    d.save("davinci/ring.svg")


def bow():
    d = doc(110, 240, "Bow")
    d.path("M 30 10 L 30 230", stroke="#efe6d2", sw=3.5, fill=None, sil=True)
    bowp = "M 26 6 C 108 36 108 204 26 234 L 34 220 C 80 188 80 52 34 20 Z"
    d.path(bowp, d.hshade(SIENNA, 30, 90, 0.4, 0.45), sil=True, sw=3.5)
    d.rect(70, 100, 24, 40, fill=d.shade(WALNUT, (70, 100, 94, 140)), rx=5, sw=2.5)
    d.path("M 70 110 L 94 114 M 70 120 L 94 124 M 70 130 L 94 132", stroke=BRONZE, sw=2.5)
    d.shine("M 46 30 C 70 60 78 90 80 104", 3, 0.5)
    d.save("davinci/bow.svg")


def horse():
    d = doc(150, 180, "Carved horse head")
    wood = "#c79a62"
    head = ("M 40 168 L 44 120 C 30 112 18 92 22 78 C 26 64 44 62 52 56 C 60 40 62 26 70 10 L 80 30 C 96 34 116 44 124 62 "
            "C 132 80 130 108 120 128 L 118 168 Z")
    d.path("M 26 168 L 134 168 L 128 176 L 32 176 Z", fill=d.shade(WALNUT, (26, 168, 134, 176)), sil=True, sw=3)
    d.path(head, d.shade(wood, (18, 10, 132, 168), 0.4, 0.45), sil=True, sw=3.5)
    d.path("M 80 30 C 100 60 108 100 118 128", stroke=WALNUT, sw=9, fill=None)
    d.circle(56, 74, 5, fill=LINE, sw=0)
    d.path("M 28 88 C 32 92 36 92 38 90", stroke=LINE, sw=3, fill=None)
    d.path("M 44 120 C 60 124 76 118 84 108", stroke=dark(wood, 0.4), sw=3, fill=None)
    d.shine("M 30 76 C 38 66 48 64 56 60", 4, 0.5)
    d.save("davinci/horse.svg")


# decoys ----------------------------------------------------------------------------------------

def easel():
    d = doc(300, 420, "Easel with a panel (decoy)")
    d.contact(150, 410, 120, 10)
    for (x0, x1) in ((70, 40), (230, 260)):
        d.path("M %d 20 L %d 410" % ((x0 + x1) // 2 + (20 if x0 < 150 else -20), x1), stroke=LINE, sw=16)
        d.path("M %d 20 L %d 410" % ((x0 + x1) // 2 + (20 if x0 < 150 else -20), x1), stroke=SIENNA, sw=10)
    d.rect(40, 60, 220, 250, fill=d.shade(PARCH, (40, 60, 260, 310), 0.3, 0.3), rx=4, sil=True, sw=4)
    d.path("M 60 260 C 100 200 140 240 170 170 C 190 130 220 150 240 110", stroke="#8a9a6b", sw=8, fill=None, opacity=0.8)
    d.circle(200, 110, 26, fill="#e9b86a", sw=0, opacity=0.7)
    d.path("M 70 280 L 230 280", stroke=INK, sw=3, opacity=0.5)
    d.rect(30, 300, 240, 20, fill=d.vshade(WALNUT, 300, 320), rx=4, sw=3)
    d.save("davinci/easel.svg")


def barrel():
    d = doc(200, 240, "Barrel (decoy)")
    d.contact(100, 228, 86, 12)
    d.path("M 30 20 C 10 80 10 160 30 220 L 170 220 C 190 160 190 80 170 20 Z", fill=d.hshade(SIENNA, 14, 186, 0.35, 0.5), sil=True, sw=3.5)
    for x in (55, 80, 105, 130, 150):
        d.path("M %d 22 C %d 90 %d 150 %d 218" % (x, x - 8 if x < 100 else x + 8, x - 8 if x < 100 else x + 8, x), stroke=dark(SIENNA, 0.4), sw=2, fill=None)
    for y in (50, 190):
        d.path("M 22 %d C 70 %d 130 %d 178 %d" % (y, y + 10, y + 10, y), stroke="#4a4f55", sw=10, fill=None)
    d.ellipse(100, 20, 70, 12, fill=dark(SIENNA, 0.3), sw=3)
    d.save("davinci/barrel.svg")


def crate():
    d = doc(220, 180, "Crate (decoy)")
    d.contact(110, 170, 100, 10)
    d.rect(14, 20, 192, 150, fill=d.shade(light(WALNUT, 0.3), (14, 20, 206, 170), 0.3, 0.4), rx=3, sil=True, sw=3.5)
    for y in (58, 96, 134):
        d.path("M 14 %d L 206 %d" % (y, y), stroke=LINE, sw=2.5, opacity=0.7)
    d.path("M 20 26 L 200 164 M 200 26 L 20 164", stroke=dark(WALNUT, 0.1), sw=14)
    d.rect(14, 20, 192, 150, fill=None, rx=3, stroke=LINE, sw=3.5)
    d.save("davinci/crate.svg")


def wing_model():
    d = doc(420, 200, "Model of a flying machine (decoy)")
    for s in (-1, 1):
        pts_ = [(210, 90), (210 + s * 200, 30), (210 + s * 190, 70), (210 + s * 150, 120), (210 + s * 90, 150), (210 + s * 30, 130)]
        d.poly(pts_, fill=d.lg([light(PARCH, 0.3), PARCH], 210, 30, 210 + s * 200, 150, [0.92, 0.92]), sil=True, sw=3)
        for k in range(1, 5):
            t = k / 5.0
            x = 210 + s * 200 * t
            d.path("M 210 96 L %s %s" % (f(x), f(30 + 100 * t)), stroke=WALNUT, sw=3)
    d.path("M 0 20 L 210 90 L 420 20", stroke=dark(PARCH, 0.4), sw=1.5, fill=None)
    d.rect(196, 70, 28, 90, fill=d.hshade(WALNUT, 196, 224), rx=6, sw=3)
    d.save("davinci/wing_model.svg")


def stool():
    d = doc(200, 200, "Three-legged stool (decoy)")
    d.contact(100, 190, 80, 10)
    for (x0, x1) in ((60, 30), (100, 100), (140, 170)):
        d.path("M %d 60 L %d 190" % (x0, x1), stroke=LINE, sw=16)
        d.path("M %d 60 L %d 190" % (x0, x1), stroke=SIENNA, sw=10)
    d.ellipse(100, 52, 84, 22, fill=d.shade(WALNUT, (16, 30, 184, 74), 0.35, 0.35), sil=True, sw=3.5)
    d.ellipse(100, 46, 76, 16, fill=light(WALNUT, 0.25), sw=2)
    d.save("davinci/stool.svg")


# background ------------------------------------------------------------------------------------

def background():
    W, H = 1400, 1920
    d = doc(W, H, "Renaissance workshop: plaster and beams, arched window, shelves, sketches, a workbench")
    rnd = random.Random(5)
    WALL_END = 1250
    plaster = mix(PARCH, "#c9b48a", 0.35)
    d.rect(0, 0, W, WALL_END, fill=d.lg([light(plaster, 0.15), plaster, dark(plaster, 0.3)], 0, 0, W * 0.5, WALL_END), sw=0)
    for i in range(40):
        x = rnd.uniform(0, W); y = rnd.uniform(0, WALL_END)
        d.ellipse(x, y, rnd.uniform(30, 90), rnd.uniform(12, 30), fill=dark(plaster, 0.08), sw=0, opacity=0.5)
    # ceiling beams
    d.rect(0, 0, W, 110, fill=d.vshade(WALNUT, 0, 110, 0.25, 0.4), stroke=LINE, sw=3)
    for i in range(8):
        d.rect(i * 190 - 10, 60, 70, 80, fill=d.shade(WALNUT, (i * 190 - 10, 60, i * 190 + 60, 140), 0.3, 0.4), stroke=LINE, sw=3)
    # posts
    for x in (440, 920):
        d.rect(x, 110, 40, WALL_END - 110, fill=d.hshade(WALNUT, x, x + 40, 0.3, 0.45), stroke=LINE, sw=3)
    # arched window onto the hills
    d.path("M 520 720 L 520 360 C 520 230 880 230 880 360 L 880 720 Z", fill=dark(plaster, 0.25), stroke=LINE, sw=4)
    d.path("M 545 700 L 545 365 C 545 258 855 258 855 365 L 855 700 Z", fill=d.lg(["#cfe0ef", SKY, "#e9d8b4"], 0, 260, 0, 700), stroke=LINE, sw=3)
    d.path("M 545 600 C 600 560 650 590 700 560 C 760 530 800 570 855 550 L 855 700 L 545 700 Z", fill="#8a9a6b", sw=0)
    d.path("M 545 650 C 620 630 700 660 855 620 L 855 700 L 545 700 Z", fill="#6b7d52", sw=0)
    for (x, y) in ((600, 610), (760, 590), (820, 640)):
        d.path("M %d %d L %d %d" % (x, y, x, y - 60), stroke="#3e4a30", sw=10)
        d.ellipse(x, y - 70, 12, 30, fill="#3e4a30", sw=0)
    d.path("M 700 262 L 700 700 M 545 480 L 855 480", stroke=WALNUT, sw=10)
    d.rect(500, 700, 400, 30, fill=d.vshade(light(plaster, 0.1), 700, 730), rx=4, stroke=LINE, sw=3)
    # shelves with jars and books
    for (x0, x1) in ((30, 430), (970, 1370)):
        for y in (420, 700):
            d.rect(x0, y, x1 - x0, 22, fill=d.vshade(WALNUT, y, y + 22), rx=3, stroke=LINE, sw=3)
            d.poly([(x0 + 20, y + 22), (x0 + 40, y + 22), (x0 + 20, y + 70)], fill=WALNUT, stroke=LINE, sw=2)
            d.poly([(x1 - 20, y + 22), (x1 - 40, y + 22), (x1 - 20, y + 70)], fill=WALNUT, stroke=LINE, sw=2)
            x = x0 + 12
            while x < x1 - 60:
                kind = rnd.random()
                if kind < 0.35:
                    w = rnd.randint(40, 60); h = rnd.randint(50, 90)
                    c = rnd.choice((SIENNA, BRONZE, "#8a9a6b", light(SIENNA, 0.2)))
                    d.path("M %d %d C %d %d %d %d %d %d L %d %d C %d %d %d %d %d %d Z" % (
                        x + 10, y - h, x, y - h * 0.6, x, y - 10, x + 6, y, x + w - 6, y, x + w, y - 10, x + w, y - h * 0.6, x + w - 10, y - h),
                        fill=d.hshade(c, x, x + w, 0.35, 0.4), stroke=LINE, sw=2.5)
                    d.rect(x + 8, y - h - 10, w - 16, 12, fill=dark(c, 0.3), rx=3, stroke=LINE, sw=2)
                    x += w + 12
                elif kind < 0.7:
                    n = rnd.randint(2, 4)
                    for k in range(n):
                        w = rnd.randint(16, 24); h = rnd.randint(60, 84)
                        c = rnd.choice((SIENNA, WALNUT, "#6a4a8a", "#4e6a50", dark(SIENNA, 0.2)))
                        d.rect(x, y - h, w, h, fill=d.hshade(c, x, x + w), stroke=LINE, sw=2)
                        x += w + 1
                    x += 14
                else:
                    x += rnd.randint(40, 70)
    # pinned sketches of machines under the window and on the side walls
    for (x, y, w, h, r) in ((520, 790, 200, 150, -4), (740, 770, 170, 200, 5), (560, 960, 180, 160, 3), (760, 1000, 150, 140, -6),
                            (60, 860, 190, 170, 4), (250, 900, 160, 150, -5), (1000, 850, 200, 180, -3), (1200, 900, 160, 150, 6)):
        cx, cy = x + w / 2, y + h / 2
        tr = "rotate(%d %s %s)" % (r, f(cx), f(cy))
        d.rect(x, y, w, h, fill=d.lg([light(PARCH, 0.2), PARCH, dark(PARCH, 0.15)], x, y, x + w, y + h), stroke=dark(PARCH, 0.5), sw=2, transform=tr)
        kind = rnd.randint(0, 2)
        if kind == 0:
            d.flat('<polygon points="%s" fill="none" stroke="%s" stroke-width="2.5" stroke-opacity="0.75" transform="%s"/>'
                   % (pts(gear_pts(cx, cy, min(w, h) * 0.32, min(w, h) * 0.25, 10)), INK, tr))
            d.flat('<circle cx="%s" cy="%s" r="%s" fill="none" stroke="%s" stroke-width="2" stroke-opacity="0.75" transform="%s"/>' % (f(cx), f(cy), f(min(w, h) * 0.1), INK, tr))
        elif kind == 1:
            d.flat('<path d="M %s %s C %s %s %s %s %s %s C %s %s %s %s %s %s" fill="none" stroke="%s" stroke-width="2.5" stroke-opacity="0.75" transform="%s"/>' % (
                f(x + 14.0), f(cy), f(x + w * 0.3), f(y + 14.0), f(x + w * 0.45), f(y + 14.0), f(cx), f(cy), f(x + w * 0.55), f(y + 14.0),
                f(x + w * 0.7), f(y + 14.0), f(x + w - 14.0), f(cy), INK, tr))
            d.flat('<path d="M %s %s L %s %s" stroke="%s" stroke-width="3" stroke-opacity="0.75" transform="%s"/>' % (f(cx), f(cy), f(cx), f(y + h - 20.0), INK, tr))
        else:
            d.flat('<circle cx="%s" cy="%s" r="%s" fill="none" stroke="%s" stroke-width="2.5" stroke-opacity="0.75" transform="%s"/>' % (f(cx), f(cy), f(min(w, h) * 0.35), INK, tr))
            d.flat('<rect x="%s" y="%s" width="%s" height="%s" fill="none" stroke="%s" stroke-width="2" stroke-opacity="0.75" transform="%s"/>' % (
                f(cx - min(w, h) * 0.3), f(cy - min(w, h) * 0.3), f(min(w, h) * 0.6), f(min(w, h) * 0.6), INK, tr))
        for k in range(3):
            d.flat('<path d="M %s %s L %s %s" stroke="%s" stroke-width="1.5" stroke-opacity="0.5" transform="%s"/>' % (
                f(x + 12.0), f(y + h - 30.0 + k * 8), f(x + w * 0.6), f(y + h - 30.0 + k * 8), INK, tr))
        d.circle(cx, y + 8, 6, fill="#a8322d", sw=1.5)
    # terracotta floor
    d.rect(0, WALL_END, W, H - WALL_END, fill=d.lg([SIENNA, dark(SIENNA, 0.5)], 0, WALL_END, 0, H), sw=0)
    for i in range(7):
        y = WALL_END + (i * i) * 14 + i * 24
        d.path("M 0 %d L %d %d" % (y, W, y), stroke=dark(SIENNA, 0.55), sw=3)
    for i in range(-8, 10):
        d.path("M %d %d L %d %d" % (700 + i * 90, WALL_END, 700 + i * 250, H), stroke=dark(SIENNA, 0.55), sw=3)
    d.rect(0, WALL_END - 24, W, 24, fill=WALNUT, stroke=LINE, sw=3)
    # the workbench
    d.contact(700, 1900, 640, 40, 0.45)
    d.poly([(170, 1390), (1230, 1390), (1320, 1500), (80, 1500)], fill=d.lg([light(WALNUT, 0.3), light(WALNUT, 0.1)], 0, 1390, 0, 1500), stroke=LINE, sw=4)
    for k in range(1, 5):
        y = 1390 + k * 22
        d.path("M %s %d L %s %d" % (f(170 - 90 * k * 22 / 110.0), y, f(1230 + 90 * k * 22 / 110.0), y), stroke=LINE, sw=2, opacity=0.5)
    d.rect(80, 1500, 1240, 50, fill=d.vshade(WALNUT, 1500, 1550, 0.3, 0.35), stroke=LINE, sw=4)
    for x in (130, 1210):
        d.rect(x, 1550, 60, 370, fill=d.hshade(WALNUT, x, x + 60), stroke=LINE, sw=4)
    d.rect(190, 1560, 1020, 360, fill=dark(WALNUT, 0.45), sw=0)
    d.rect(190, 1760, 1020, 30, fill=WALNUT, stroke=LINE, sw=3)
    for (x, w) in ((260, 140), (470, 180), (720, 120), (900, 200)):
        d.rect(x, 1800, w, 120, fill=d.shade(SIENNA, (x, 1800, x + w, 1920), 0.25, 0.4), rx=6, stroke=LINE, sw=3)
    # tools hanging on the right post
    d.path("M 940 880 L 940 1000", stroke=LINE, sw=6)
    d.rect(920, 1000, 40, 60, fill=BRONZE, rx=4, stroke=LINE, sw=3)
    d.save("davinci/background.svg")


OBJECTS = [
    ("HOGCompass", "compass", -1.5, -4.65, -70, 0.8, 14, "Medium"),
    ("HOGMap", "map", 0.6, -4.7, 4, 0.85, 13, "Easy"),
    ("HOGHourglass", "hourglass", -4.1, 6.3, 0, 0.75, 11, "Medium"),
    ("HOGWheel", "wheel", 4.15, -2.15, 0, 0.85, 11, "Easy"),
    ("HOGFiascoBottle", "fiasco", -4.2, -3.65, 0, 0.75, 14, "Easy"),
    ("HOGGrape", "grapes", 3.05, -4.35, 0, 0.75, 14, "Medium"),
    ("HOGApple", "apple", 1.5, 2.95, 0, 0.75, 11, "Easy"),
    ("HOGJugful", "jug", -2.8, 3.4, 0, 0.8, 11, "Medium"),
    ("HOGGoblet", "goblet", 2.55, 3.45, 0, 0.75, 11, "Medium"),
    ("HOGStar", "star", -2.05, 6.75, 15, 0.75, 11, "Hard"),
    ("HOGMoon", "moon", 2.4, 6.8, -10, 0.75, 11, "Hard"),
    ("HOGGlobe", "globe", 3.9, 6.35, 0, 0.72, 11, "Medium"),
    ("HOGFlask", "flask", -2.7, 6.2, 0, 0.75, 11, "Medium"),
    ("HOGGarlic", "garlic", 4.2, 3.3, 0, 0.75, 11, "Hard"),
    ("HOGRing", "ring", -0.55, 1.95, 0, 0.75, 11, "Hard"),
    ("HOGBow", "bow", -4.35, 0.6, 12, 0.8, 11, "Medium"),
    ("HOGHorse", "horse", 1.7, -3.65, 0, 0.7, 13, "Medium"),
]

DECOYS = [
    ("easel", 2.6, -0.7, 0, 0.9, 5),
    ("barrel", -2.6, -2.0, 0, 0.85, 5),
    ("crate", -4.5, -2.4, 0, 0.8, 6),
    ("wing_model", 0.1, 6.0, 0, 1.0, 12),
    ("stool", 0.2, -2.6, 0, 0.8, 5),
]


def main():
    for fn in (dividers, scroll_map, hourglass, wheel, fiasco, grapes, apple, jug, goblet, star, moon, globe, flask, garlic, ring, bow, horse,
               easel, barrel, crate, wing_model, stool, background):
        fn()
    write_layout("DaVinci", FOLDER, OBJECTS, DECOYS)


if __name__ == "__main__":
    main()
