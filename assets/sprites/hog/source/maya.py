# The jungle temple: a carved stone hall open to the forest, with an altar, steps and vines.
import math, random
from hogkit import *

STONE, MOSS, SHADE, CLAY, JADE, SUN = palettes.theme("maya").in_order()
INK = "#1b2417"
BONE = "#e8dcc0"
FOLDER = "maya"

doc = doc_maker(INK, "#141b11")


# findable objects ------------------------------------------------------------------------------

def banana():
    d = doc(170, 120, "Banana")
    body = "M 16 38 C 34 110 126 112 158 50 C 152 44 146 42 140 46 C 110 72 64 70 34 30 Z"
    d.path(body, d.lg([light(SUN, 0.5), SUN, dark(SUN, 0.3)], 30, 30, 90, 110), sil=True)
    d.path("M 32 52 C 60 92 112 94 148 52", stroke=dark(SUN, 0.3), sw=3, fill=None)
    d.path("M 12 30 L 20 28 L 34 38 L 26 44 Z", fill="#5e4420")
    d.path("M 144 50 L 160 46 L 162 56 L 152 60 Z", fill="#3a2a14")
    d.shine("M 36 48 C 56 70 86 76 112 70", 4, 0.5)
    d.save("maya/banana.svg")


def mask():
    d = doc(150, 160, "Jade mask")
    face = "M 30 30 C 30 14 120 14 120 30 L 124 92 C 122 128 100 146 75 148 C 50 146 28 128 26 92 Z"
    d.path(face, d.shade(JADE, (26, 14, 124, 148)), sil=True, sw=3.5)
    d.rect(10, 54, 20, 40, fill=d.shade(SUN, (10, 54, 30, 94)), rx=8, sil=True)
    d.rect(120, 54, 20, 40, fill=d.shade(SUN, (120, 54, 140, 94)), rx=8, sil=True)
    d.path("M 30 34 C 50 26 100 26 120 34 L 120 46 C 100 40 50 40 30 46 Z", fill=d.shade(SUN, (30, 26, 120, 46)))
    d.path("M 42 66 C 50 58 62 58 68 68 C 60 74 50 74 42 66 Z", fill=SHADE)
    d.path("M 82 68 C 88 58 100 58 108 66 C 100 74 90 74 82 68 Z", fill=SHADE)
    d.path("M 75 72 L 68 102 L 82 102 Z", fill=dark(JADE, 0.25), sw=2)
    d.path("M 54 118 C 64 126 86 126 96 118 C 90 130 60 130 54 118 Z", fill=dark(CLAY, 0.3), sw=2.5)
    d.circle(20, 74, 5, fill=JADE, sw=2)
    d.circle(130, 74, 5, fill=JADE, sw=2)
    d.shine("M 40 52 C 38 80 42 104 52 120", 5, 0.4)
    d.save("maya/mask.svg")


def totem():
    d = doc(100, 210, "Totem pole")
    wood = "#8b5a2b"
    d.rect(22, 14, 56, 186, fill=d.hshade(wood, 22, 78), rx=6, sil=True)
    d.path("M 12 20 L 50 4 L 88 20 L 78 30 L 22 30 Z", fill=d.shade(CLAY, (12, 4, 88, 30)), sil=True)
    for i, y in enumerate((40, 100, 158)):
        col = (JADE, CLAY, SUN)[i]
        d.rect(26, y, 48, 48, fill=d.shade(col, (26, y, 74, y + 48), 0.3, 0.3), rx=5, sw=2.5)
        d.rect(34, y + 12, 12, 9, fill=INK, sw=0)
        d.rect(54, y + 12, 12, 9, fill=INK, sw=0)
        d.rect(40, y + 30, 20, 8, fill=INK, sw=0)
        d.rect(12, y + 10, 12, 20, fill=d.shade(wood, (12, y, 24, y + 30)), rx=3, sw=2.5)
        d.rect(76, y + 10, 12, 20, fill=d.shade(wood, (76, y, 88, y + 30)), rx=3, sw=2.5)
    d.shine("M 30 40 L 30 190", 3, 0.3)
    d.save("maya/totem.svg")


def skull():
    d = doc(130, 130, "Skull")
    head = "M 22 62 C 16 24 46 8 66 8 C 90 8 116 24 110 62 C 108 76 100 80 98 90 L 96 108 L 36 108 L 34 90 C 30 80 24 76 22 62 Z"
    d.path(head, d.shade(BONE, (16, 8, 116, 108), 0.4, 0.3), sil=True, sw=3.5)
    d.path("M 36 104 L 40 122 L 92 122 L 96 104 Z", fill=d.shade(BONE, (36, 104, 96, 122)), sil=True)
    for x in (50, 60, 70, 80):
        d.path("M %d 108 L %d 121" % (x, x), stroke=dark(BONE, 0.5), sw=2)
    d.path("M 32 58 C 34 44 56 44 58 58 C 58 72 36 74 32 58 Z", fill="#2a2118")
    d.path("M 74 58 C 76 44 98 44 100 58 C 98 74 76 72 74 58 Z", fill="#2a2118")
    d.path("M 66 74 L 58 92 L 74 92 Z", fill="#2a2118", sw=0)
    d.shine("M 38 30 C 46 20 58 16 66 16", 5, 0.6)
    d.save("maya/skull.svg")


def spear():
    d = doc(90, 290, "Spear")
    d.rect(40, 70, 10, 210, fill=d.hshade("#8b5a2b", 40, 50), rx=4, sil=True, sw=2.5)
    d.path("M 45 6 C 64 34 66 62 54 82 L 36 82 C 24 62 26 34 45 6 Z", fill=d.lg(["#d9e2d6", "#8c9a95", "#4e5a58"], 30, 10, 60, 82), sil=True)
    d.path("M 45 14 L 45 78", stroke="#4e5a58", sw=2)
    d.rect(34, 80, 22, 16, fill=d.shade(CLAY, (34, 80, 56, 96)), rx=3, sw=2.5)
    d.path("M 36 84 L 54 92 M 36 92 L 54 84", stroke=INK, sw=2)
    d.path("M 50 104 C 70 114 72 130 62 142 C 58 126 54 118 50 116 Z", fill=d.shade(JADE, (50, 104, 72, 142)))
    d.path("M 40 104 C 20 114 18 130 28 142 C 32 126 36 118 40 116 Z", fill=d.shade(SUN, (18, 104, 40, 142)))
    d.shine("M 40 24 C 36 42 36 58 40 72", 3, 0.6)
    d.save("maya/spear.svg")


def machete():
    d = doc(120, 250, "Machete")
    blade = "M 40 96 L 36 40 C 36 20 52 6 76 6 C 88 8 92 20 86 40 C 80 60 76 80 74 96 Z"
    d.path(blade, d.lg(["#eef2f0", "#a8b2b4", "#5c6668"], 30, 10, 90, 70), sil=True, sw=3.5)
    d.path("M 74 96 C 76 80 80 60 86 40 C 92 20 88 8 76 6", stroke="#f8fbfa", sw=3, fill=None, opacity=0.8)
    d.path("M 48 90 L 46 44", stroke="#5c6668", sw=2.5, fill=None)
    d.rect(28, 94, 62, 14, fill=d.shade("#6a5a40", (28, 94, 90, 108)), rx=5, sil=True, sw=3)
    d.rect(44, 106, 30, 130, fill=d.hshade("#5e3b22", 44, 74), rx=10, sil=True, sw=3)
    for y in (128, 160, 192, 220):
        d.circle(59, y, 4.5, fill=light(SUN, 0.3), sw=1.5)
    d.shine("M 44 86 L 42 42 C 42 28 50 18 62 14", 4, 0.7)
    d.save("maya/machete.svg")


def gem():
    d = doc(120, 110, "Gem")
    out = [(30, 14), (90, 14), (112, 42), (60, 100), (8, 42)]
    d.poly(out, fill=d.lg([light(JADE, 0.6), JADE, dark(JADE, 0.5)], 20, 14, 80, 100), sil=True, sw=3.5)
    d.poly([(30, 14), (46, 42), (8, 42)], fill=light(JADE, 0.45), sw=2)
    d.poly([(46, 42), (74, 42), (60, 14), (30, 14)], fill=light(JADE, 0.3), sw=2)
    d.poly([(74, 42), (90, 14), (112, 42)], fill=JADE, sw=2)
    d.poly([(8, 42), (46, 42), (60, 100)], fill=mix(JADE, "#ffffff", 0.1), sw=2)
    d.poly([(74, 42), (112, 42), (60, 100)], fill=dark(JADE, 0.35), sw=2)
    d.shine("M 36 22 L 48 36", 5, 0.85)
    d.save("maya/gem.svg")


def sun():
    d = doc(150, 150, "Sun disc")
    c = 75
    rays = star_pts(c, c, 70, 48, 12, -90)
    d.poly(rays, fill=d.shade(SUN, (10, 10, 140, 140), 0.35, 0.35), sil=True)
    d.circle(c, c, 44, fill=d.shade(SUN, (31, 31, 119, 119), 0.5, 0.25), sw=3)
    d.circle(c, c, 34, fill=None, stroke=dark(SUN, 0.35), sw=3)
    d.path("M 58 66 C 60 60 68 60 70 66 M 80 66 C 82 60 90 60 92 66", stroke=INK, sw=4, fill=None)
    d.path("M 60 88 C 68 96 82 96 90 88", stroke=INK, sw=4, fill=None)
    d.shine("M 44 60 C 48 48 58 40 70 38", 5, 0.6)
    d.save("maya/sun.svg")


def pyramid():
    d = doc(160, 130, "Step pyramid")
    steps = [(10, 100, 140), (26, 78, 108), (42, 56, 76), (58, 34, 44)]
    for i, (x, y, w) in enumerate(steps):
        d.rect(x, y, w, 24, fill=d.vshade(STONE, y, y + 24, 0.35, 0.35), rx=2, sil=True, sw=3)
    d.rect(64, 12, 32, 24, fill=d.shade(CLAY, (64, 12, 96, 36)), rx=2, sil=True)
    d.rect(74, 20, 12, 16, fill=INK, sw=0)
    d.poly([(70, 124), (90, 124), (86, 36), (74, 36)], fill=d.hshade(light(STONE, 0.15), 70, 90), sw=2.5)
    for y in (46, 58, 70, 82, 94, 106, 116):
        d.path("M 73 %d L 87 %d" % (y, y), stroke=INK, sw=1.5, opacity=0.7)
    d.save("maya/pyramid.svg")


def spider():
    d = doc(150, 130, "Spider")
    legc = "#2a211c"
    for s in (-1, 1):
        for i, (a, b) in enumerate(((30, 28), (42, 52), (48, 80), (40, 112))):
            x0 = 75 + s * 14
            x1 = 75 + s * (a + 20)
            x2 = 75 + s * (a + 36)
            y0 = 58 + i * 6
            d.line([(x0, y0), (x1, y0 - 20 + i * 8), (x2, b)], legc, sw=6, sil=True)
    d.ellipse(75, 84, 24, 30, fill=d.shade("#4a3a30", (51, 54, 99, 114), 0.3, 0.5), sil=True)
    d.circle(75, 50, 16, fill=d.shade("#4a3a30", (59, 34, 91, 66), 0.3, 0.5), sil=True)
    d.path("M 66 80 L 84 80 L 75 96 Z", fill=CLAY, sw=1.5)
    d.circle(69, 46, 3.5, fill=SUN, sw=0)
    d.circle(81, 46, 3.5, fill=SUN, sw=0)
    d.shine("M 60 72 C 62 64 66 60 72 58", 4, 0.45)
    d.save("maya/spider.svg")


def butterfly():
    d = doc(150, 120, "Butterfly")
    blue = "#3a8fc9"
    for s in (-1, 1):
        up = "M 75 56 C %d 10 %d 0 %d 20 C %d 40 %d 52 75 60 Z" % (75 + s * 30, 75 + s * 70, 75 + s * 66, 75 + s * 64, 75 + s * 40)
        lo = "M 75 62 C %d 60 %d 80 %d 100 C %d 112 %d 100 75 66 Z" % (75 + s * 40, 75 + s * 56, 75 + s * 44, 75 + s * 24, 75 + s * 10)
        d.path(up, fill=d.lg([light(blue, 0.5), blue, dark(blue, 0.4)], 75 - s * 0, 10, 75 + s * 60, 60), sil=True)
        d.path(lo, fill=d.lg([SUN, CLAY], 75, 60, 75 + s * 40, 108), sil=True)
        d.circle(75 + s * 48, 26, 7, fill="#f6f0dc", sw=2)
        d.circle(75 + s * 30, 88, 5, fill=INK, sw=0)
    d.ellipse(75, 64, 6, 30, fill="#2a211c", sw=2)
    d.path("M 72 36 C 66 20 60 14 54 12 M 78 36 C 84 20 90 14 96 12", stroke="#2a211c", sw=3, fill=None)
    d.save("maya/butterfly.svg")


def shell():
    d = doc(130, 120, "Shell")
    pink = "#e8a77a"
    fan = "M 65 110 L 20 70 C 10 40 36 10 65 10 C 94 10 120 40 110 70 Z"
    d.path(fan, d.shade(pink, (10, 10, 120, 110), 0.45, 0.35), sil=True, sw=3.5)
    for a in (-52, -34, -17, 0, 17, 34, 52):
        t = math.radians(a - 90)
        r = 84 - abs(a) * 0.45
        d.path("M %s %s L %s %s" % (f(65 + 14 * math.cos(t)), f(104 + 14 * math.sin(t)), f(65 + r * math.cos(t)), f(104 + r * math.sin(t))), stroke=dark(pink, 0.35), sw=2.5)
    d.path("M 48 108 L 82 108 L 74 120 L 56 120 Z", fill=d.shade(pink, (48, 108, 82, 120)), sw=3)
    d.shine("M 30 58 C 34 38 46 24 60 20", 5, 0.55)
    d.save("maya/shell.svg")


def axe():
    d = doc(140, 200, "Stone axe")
    d.rect(62, 20, 14, 172, fill=d.hshade("#8b5a2b", 62, 76), rx=6, sil=True)
    head = "M 70 32 C 40 20 16 30 10 60 C 20 70 30 76 40 76 C 52 70 62 70 72 72 Z"
    d.path(head, d.shade("#6e7f86", (10, 20, 72, 76), 0.4, 0.45), sil=True, sw=3.5)
    d.path("M 10 60 C 20 70 30 76 40 76", stroke="#e6eef0", sw=3, fill=None, opacity=0.9)
    d.rect(58, 30, 22, 46, fill=d.shade(CLAY, (58, 30, 80, 76)), rx=4, sw=3)
    for y in (38, 48, 58, 68):
        d.path("M 58 %d L 80 %d" % (y, y + 4), stroke=INK, sw=2)
    d.path("M 76 90 C 96 96 100 110 96 124 C 90 110 84 104 76 102 Z", fill=d.shade(JADE, (76, 90, 100, 124)))
    d.shine("M 24 44 C 30 36 40 32 50 32", 4, 0.55)
    d.save("maya/axe.svg")


def pepper():
    d = doc(100, 170, "Chili pepper")
    red = "#c8362a"
    body = "M 38 34 C 20 60 22 110 46 152 C 52 160 58 156 56 148 C 50 116 60 70 66 34 Z"
    d.path(body, d.lg([light(red, 0.45), red, dark(red, 0.4)], 24, 34, 70, 140), sil=True, sw=3.5)
    d.path("M 32 36 C 40 26 60 26 70 36 C 60 42 42 42 32 36 Z", fill=d.shade(MOSS, (32, 26, 70, 42)), sil=True)
    d.path("M 52 28 C 52 18 58 10 70 8", stroke=dark(MOSS, 0.2), sw=6, fill=None, sil=True)
    d.shine("M 36 52 C 30 76 32 106 42 130", 5, 0.5)
    d.save("maya/pepper.svg")


def bone():
    d = doc(200, 90, "Bone")
    shape = ("M 40 36 C 28 16 6 24 12 40 C 2 48 10 68 28 60 C 34 58 38 56 42 54 L 158 54 C 162 56 166 58 172 60 "
             "C 190 68 198 48 188 40 C 194 24 172 16 160 36 Z")
    d.path(shape, d.lg([light(BONE, 0.5), BONE, dark(BONE, 0.3)], 0, 20, 0, 66), sil=True, sw=3.5)
    d.shine("M 44 42 L 156 42", 4, 0.6)
    d.save("maya/bone.svg")


def rope():
    d = doc(150, 130, "Coil of rope")
    rc = "#c9a46b"
    d.ellipse(75, 72, 64, 46, fill=d.shade(rc, (11, 26, 139, 118), 0.3, 0.45), sil=True, sw=3.5)
    for k, (rx, ry) in enumerate(((52, 36), (38, 26), (24, 16))):
        d.ellipse(75, 70, rx, ry, fill=None, stroke=dark(rc, 0.35 + k * 0.05), sw=3)
    d.ellipse(75, 70, 12, 7, fill=dark(rc, 0.6), sw=2)
    for i in range(18):
        a = math.radians(i * 20)
        x = 75 + 58 * math.cos(a); y = 71 + 41 * math.sin(a)
        d.path("M %s %s l 6 -6" % (f(x - 3), f(y + 3)), stroke=dark(rc, 0.4), sw=2)
    d.path("M 130 80 C 144 96 140 112 122 120", stroke=rc, sw=9, fill=None, sil=True)
    d.path("M 130 80 C 144 96 140 112 122 120", stroke=dark(rc, 0.4), sw=2, fill=None)
    d.shine("M 30 52 C 40 36 60 30 80 30", 5, 0.45)
    d.save("maya/rope.svg")


def horns():
    d = doc(200, 150, "Horns")
    hc = "#e2d2a8"
    for sgn in (-1, 1):
        c = lambda v: f(100.0 + sgn * v)
        h = ("M %s 96 C %s 70 %s 60 %s 24 C %s 10 %s 8 %s 6 C %s 26 %s 64 %s 86 C %s 110 %s 122 %s 120 Z"
             % (c(14), c(40), c(70), c(76), c(80), c(90), c(96), c(100), c(96), c(74), c(50), c(30), c(14)))
        d.path(h, d.lg([light(hc, 0.45), hc, dark(hc, 0.5)], 100, 6, 100 + sgn * 90, 120), sil=True, sw=3.5)
        for (x, y) in ((38, 104), (58, 92), (72, 74), (82, 52)):
            d.path("M %s %s L %s %s" % (c(x - 6), f(y - 8.0), c(x + 8), f(y + 6.0)), stroke=dark(hc, 0.45), sw=2.5)
        d.path("M %s 24 C %s 12 %s 10 %s 8" % (c(76), c(80), c(88), c(94)), stroke="#5a4a30", sw=6, fill=None)
    d.rect(70, 88, 60, 46, fill=d.shade("#8b5a2b", (70, 88, 130, 134)), rx=16, sil=True, sw=3.5)
    d.circle(100, 110, 9, fill=d.shade(JADE, (91, 101, 109, 119)), sw=2)
    d.shine("M %s 90 C %s 70 %s 50 %s 28" % (f(100 - 30.0), f(100 - 56.0), f(100 - 68.0), f(100 - 72.0)), 4, 0.5)
    d.save("maya/horns.svg")


# decoys ----------------------------------------------------------------------------------------

def pot():
    d = doc(190, 200, "Clay pot (decoy)")
    d.contact(95, 188, 80, 12)
    body = "M 60 40 C 10 70 10 160 56 186 L 134 186 C 180 160 180 70 130 40 Z"
    d.path(body, d.shade(CLAY, (14, 40, 176, 186), 0.3, 0.4), sil=True, sw=3.5)
    d.rect(52, 24, 86, 20, fill=d.vshade(CLAY, 24, 44), rx=6, sw=3)
    d.path("M 26 100 L 164 100 M 24 130 L 166 130", stroke=dark(CLAY, 0.5), sw=4)
    for i in range(7):
        x = 36 + i * 20
        d.poly([(x, 104), (x + 10, 126), (x + 20, 104)], fill=light(SUN, 0.1), sw=2)
    d.shine("M 40 72 C 30 96 30 130 42 160", 6, 0.3)
    d.save("maya/pot.svg")


def fern(name, w, h, seed, comment):
    rnd = random.Random(seed)
    d = doc(w, h, comment)
    cx = w / 2
    for i in range(11):
        a = math.radians(-160 + i * 14 + rnd.uniform(-5, 5))
        L = h * rnd.uniform(0.6, 0.9)
        tx = cx + L * math.cos(a) * 1.1; ty = h - 6 + L * math.sin(a)
        mx = cx + L * 0.5 * math.cos(a + 0.25); my = h - 6 + L * 0.55 * math.sin(a + 0.25)
        col = (MOSS, dark(MOSS, 0.2), light(MOSS, 0.15), JADE)[i % 4]
        leaf = "M %s %s Q %s %s %s %s Q %s %s %s %s Z" % (f(cx), f(h - 6.0), f(mx - 16), f(my - 10), f(tx), f(ty), f(mx + 16), f(my + 10), f(cx + 4), f(h - 6.0))
        d.path(leaf, d.lg([light(col, 0.3), col, dark(col, 0.35)], cx, h, tx, ty), sil=True, sw=2.5)
        d.path("M %s %s Q %s %s %s %s" % (f(cx), f(h - 8.0), f(mx), f(my), f(tx), f(ty)), stroke=dark(col, 0.4), sw=2, fill=None)
    d.save("maya/%s.svg" % name)


def block():
    d = doc(240, 150, "Fallen carved block (decoy)")
    d.contact(120, 138, 110, 12)
    d.poly([(14, 40), (40, 14), (226, 14), (226, 124), (200, 140), (14, 140)], fill=d.vshade(STONE, 14, 140, 0.3, 0.45), sil=True, sw=3.5)
    d.poly([(14, 40), (40, 14), (226, 14), (200, 40)], fill=light(STONE, 0.25), sw=3)
    d.poly([(200, 40), (226, 14), (226, 124), (200, 140)], fill=dark(STONE, 0.3), sw=3)
    d.rect(30, 56, 150, 70, fill=dark(STONE, 0.12), rx=8, sw=3)
    d.path("M 50 100 C 50 70 90 66 96 90 C 100 110 76 112 74 96 M 116 72 L 160 72 M 116 92 L 150 92 M 116 110 L 160 110",
           stroke=SHADE, sw=5, fill=None)
    d.path("M 40 30 C 90 40 150 20 200 34", stroke=MOSS, sw=8, fill=None, opacity=0.8)
    d.save("maya/block.svg")


def torch():
    d = doc(100, 250, "Wall torch (decoy)")
    d.rect(42, 80, 16, 160, fill=d.hshade("#6b4a2b", 42, 58), rx=5, sil=True)
    d.path("M 28 70 L 72 70 L 62 100 L 38 100 Z", fill=d.shade(CLAY, (28, 70, 72, 100)), sil=True)
    flame = "M 50 8 C 70 30 80 50 70 66 C 64 74 36 74 30 66 C 20 50 34 36 42 24 C 44 38 50 40 50 8 Z"
    d.path(flame, d.lg(["#fff3b0", SUN, "#e06a2a"], 50, 10, 50, 70), stroke="#b5441a", sw=2.5)
    d.path("M 50 36 C 60 48 60 60 50 66 C 42 60 42 48 50 36 Z", fill="#fff6cc", sw=0)
    d.save("maya/torch.svg")


def basket():
    d = doc(200, 140, "Woven basket (decoy)")
    d.contact(100, 130, 90, 10)
    wc = "#b88a4a"
    d.path("M 14 40 L 186 40 L 166 128 L 34 128 Z", fill=d.shade(wc, (14, 40, 186, 128), 0.3, 0.4), sil=True, sw=3.5)
    for i in range(1, 4):
        y = 40 + i * 22
        d.path("M %d %d L %d %d" % (14 + i * 5, y, 186 - i * 5, y), stroke=dark(wc, 0.4), sw=3)
    for i in range(1, 9):
        x0 = 14 + i * 19; x1 = 34 + i * 14.7
        d.path("M %s 40 L %s 128" % (f(float(x0)), f(x1)), stroke=dark(wc, 0.3), sw=2)
    d.ellipse(100, 40, 86, 12, fill=dark(wc, 0.5), sw=3)
    d.ellipse(64, 34, 22, 16, fill=d.shade("#d9892e", (42, 18, 86, 50)), sw=2.5)
    d.ellipse(104, 30, 24, 18, fill=d.shade(SUN, (80, 12, 128, 48)), sw=2.5)
    d.ellipse(140, 36, 20, 14, fill=d.shade("#c8362a", (120, 22, 160, 50)), sw=2.5)
    d.save("maya/basket.svg")


# background ------------------------------------------------------------------------------------

def background():
    W, H = 1400, 1920
    d = doc(W, H, "Jungle temple hall: carved walls, a sunlit gateway, steps, an altar, vines")
    rnd = random.Random(7)
    # the sky and forest seen through the great gateway
    d.rect(0, 0, W, H, fill=d.lg([SHADE, "#25301f"], 0, 0, 0, H), sw=0)
    # back wall of stone blocks
    d.rect(0, 0, W, 1240, fill=d.lg([light(STONE, 0.05), STONE, dark(STONE, 0.35)], 0, 0, W * 0.4, 1240), sw=0)
    for row in range(16):
        y = row * 78
        off = (row % 2) * 70
        for col in range(-1, 11):
            x = col * 140 + off
            t = rnd.uniform(-0.08, 0.12)
            c = mix(STONE, "#ffffff" if t > 0 else "#000000", abs(t))
            d.rect(x + 3, y + 3, 134, 72, fill=c, rx=6, stroke=SHADE, sw=3)
    # gateway: a corbelled arch opening onto the jungle
    gate = [(420, 1240), (420, 640), (480, 560), (540, 480), (600, 400), (800, 400), (860, 480), (920, 560), (980, 640), (980, 1240)]
    d.poly([(x + (-30 if x < 700 else 30), y + (0 if y == 1240 else -30)) for x, y in gate], fill=dark(STONE, 0.3), stroke=SHADE, sw=4)
    d.poly(gate, fill=d.lg(["#f7d98a", "#bcd27a", "#4f7a3a"], 0, 400, 0, 1240), stroke=SHADE, sw=4)
    # distant trees in the gateway
    for i in range(9):
        x = 440 + i * 64 + rnd.uniform(-10, 10)
        hgt = rnd.uniform(260, 520)
        d.rect(x, 1240 - hgt, 16, hgt, fill=mix(MOSS, "#bcd27a", 0.3), sw=0)
        d.ellipse(x + 8, 1240 - hgt, 70, 56, fill=mix(MOSS, "#bcd27a", 0.25 + 0.1 * (i % 2)), sw=0)
    d.rect(420, 1100, 560, 140, fill=mix(MOSS, "#bcd27a", 0.1), sw=0)
    # a sunbeam falling in from the top left
    d.poly([(200, 0), (520, 0), (1100, 1700), (640, 1700)], fill="#fff1b8", sw=0, opacity=0.10)
    d.poly([(280, 0), (420, 0), (980, 1700), (800, 1700)], fill="#fff1b8", sw=0, opacity=0.08)
    # pillars left and right with carved glyph panels
    for px in (180, 1040):
        d.rect(px, 300, 180, 960, fill=d.hshade(STONE, px, px + 180, 0.25, 0.4), stroke=SHADE, sw=4)
        d.rect(px - 20, 260, 220, 60, fill=d.vshade(STONE, 260, 320), rx=6, stroke=SHADE, sw=4)
        d.rect(px - 20, 1200, 220, 60, fill=d.vshade(STONE, 1200, 1260), rx=6, stroke=SHADE, sw=4)
        for k in range(4):
            y = 360 + k * 210
            d.rect(px + 24, y, 132, 170, fill=dark(STONE, 0.12), rx=14, stroke=SHADE, sw=3)
            d.circle(px + 62, y + 58, 20, fill=None, stroke=SHADE, sw=6)
            d.circle(px + 62, y + 58, 6, fill=SHADE, sw=0)
            d.path("M %d %d L %d %d M %d %d L %d %d M %d %d C %d %d %d %d %d %d" % (
                px + 96, y + 40, px + 136, y + 40, px + 96, y + 76, px + 136, y + 76,
                px + 44, y + 130, px + 70, y + 100, px + 110, y + 100, px + 136, y + 130), stroke=SHADE, sw=6, fill=None)
    # a frieze across the top
    d.rect(0, 160, W, 100, fill=d.vshade(dark(STONE, 0.05), 160, 260), stroke=SHADE, sw=4)
    for i in range(14):
        x = i * 100 + 20
        d.path("M %d 240 L %d 180 L %d 180 L %d 210 L %d 210 L %d 240" % (x, x, x + 60, x + 60, x + 30, x + 30), stroke=SHADE, sw=6, fill=None)
    # floor of slabs, receding
    d.rect(0, 1240, W, 680, fill=d.lg([dark(STONE, 0.15), dark(STONE, 0.45)], 0, 1240, 0, H), sw=0)
    for i in range(7):
        y = 1240 + (i * i) * 14 + i * 20
        d.path("M 0 %d L %d %d" % (y, W, y), stroke=SHADE, sw=3, opacity=0.7)
    for i in range(-6, 8):
        d.path("M %d 1240 L %d %d" % (700 + i * 90, 700 + i * 260, H), stroke=SHADE, sw=3, opacity=0.6)
    # steps up to the gateway
    for k in range(4):
        y = 1240 + k * 36
        d.rect(380 - k * 40, y, 640 + k * 80, 38, fill=d.vshade(STONE, y, y + 38, 0.3, 0.3), stroke=SHADE, sw=3)
    # the altar in front
    d.contact(700, 1560, 330, 40, 0.4)
    d.rect(420, 1360, 560, 60, fill=d.vshade(light(STONE, 0.1), 1360, 1420), rx=8, stroke=SHADE, sw=4)
    d.rect(460, 1420, 480, 140, fill=d.hshade(STONE, 460, 940, 0.2, 0.45), stroke=SHADE, sw=4)
    for i in range(5):
        x = 490 + i * 90
        d.rect(x, 1444, 64, 92, fill=dark(STONE, 0.15), rx=8, stroke=SHADE, sw=3)
        d.path("M %d 1470 L %d 1470 L %d 1510 L %d 1510" % (x + 12, x + 52, x + 52, x + 12), stroke=SHADE, sw=5, fill=None)
    # side rubble and tree roots
    for (x, y, r) in ((120, 1400, 80), (1300, 1460, 90), (60, 1700, 110), (1340, 1760, 120), (300, 1780, 70), (1120, 1820, 70)):
        d.ellipse(x, y, r * 1.3, r * 0.7, fill=d.shade(STONE, (x - r, y - r, x + r, y + r), 0.2, 0.5), stroke=SHADE, sw=3)
    for (x0, s) in ((0, 1), (W, -1)):
        d.path("M %d 700 C %d 900 %d 1100 %d 1400 C %d 1500 %d 1600 %d 1700" % (x0, x0 + s * 160, x0 + s * 60, x0 + s * 200, x0 + s * 240, x0 + s * 120, x0 + s * 260),
               fill=None, stroke="#5e4a2e", sw=34)
        d.path("M %d 700 C %d 900 %d 1100 %d 1400 C %d 1500 %d 1600 %d 1700" % (x0, x0 + s * 160, x0 + s * 60, x0 + s * 200, x0 + s * 240, x0 + s * 120, x0 + s * 260),
               fill=None, stroke="#7a6240", sw=14)
    # hanging vines with leaves
    for i in range(11):
        x = 40 + i * 130 + rnd.uniform(-20, 20)
        L = rnd.uniform(240, 620)
        d.path("M %s 0 C %s %s %s %s %s %s" % (f(x), f(x + 40), f(L * 0.3), f(x - 40), f(L * 0.7), f(x + 10), f(L)), fill=None, stroke=dark(MOSS, 0.25), sw=7)
        for j in range(int(L / 60)):
            y = 30 + j * 60
            xx = x + 20 * math.sin(y / 80.0)
            s = 1 if j % 2 else -1
            col = (MOSS, JADE, light(MOSS, 0.2))[j % 3]
            d.path("M %s %s q %s -20 %s 4 q %s 16 %s -4 Z" % (f(xx), f(float(y)), f(s * 18.0), f(s * 40.0), f(-s * 20.0), f(-s * 40.0)), fill=col, stroke=SHADE, sw=2)
    # foliage clumps over the lower corners
    for (x, y, r, c) in ((40, 1560, 150, MOSS), (160, 1680, 120, dark(MOSS, 0.2)), (1360, 1560, 150, MOSS), (1240, 1700, 120, dark(MOSS, 0.2)),
                         (700, 1900, 220, dark(MOSS, 0.3)), (360, 1900, 160, MOSS), (1040, 1900, 160, MOSS)):
        for k in range(7):
            a = math.radians(-170 + k * 27)
            tx = x + r * math.cos(a); ty = y + r * math.sin(a)
            d.path("M %s %s Q %s %s %s %s Q %s %s %s %s Z" % (f(float(x)), f(float(y)), f((x + tx) / 2 - 30), f((y + ty) / 2 - 10), f(tx), f(ty),
                                                              f((x + tx) / 2 + 30), f((y + ty) / 2 + 10), f(float(x + 6)), f(float(y))),
                   fill=d.lg([light(c, 0.2), c, dark(c, 0.3)], x, y, tx, ty), stroke=SHADE, sw=3)
    d.save("maya/background.svg")


OBJECTS = [
    # key, sprite, x, y, rotation, scale, order, difficulty
    ("HOGBanana", "banana", 2.0, -3.15, 12, 0.85, 12, "Easy"),
    ("HOGMask", "mask", -3.9, 3.6, 0, 0.8, 11, "Medium"),
    ("HOGTotem", "totem", 3.5, 0.9, 0, 0.75, 11, "Medium"),
    ("HOGSkull", "skull", -1.9, -3.3, -8, 0.8, 12, "Easy"),
    ("HOGSpear", "spear", 4.3, 5.0, -18, 0.9, 11, "Hard"),
    ("HOGMachete", "machete", -4.1, -5.3, 64, 0.8, 14, "Medium"),
    ("HOGGem", "gem", 0.75, -3.4, -12, 0.8, 12, "Hard"),
    ("HOGSun", "sun", 0.0, 6.8, 0, 0.75, 11, "Medium"),
    ("HOGPyramid", "pyramid", -1.2, 1.6, 0, 0.78, 11, "Hard"),
    ("HOGSpider", "spider", 2.4, 7.3, 180, 0.78, 11, "Hard"),
    ("HOGButterfly", "butterfly", 1.7, 3.2, -20, 0.8, 11, "Medium"),
    ("HOGShell", "shell", 3.7, -5.1, 20, 0.8, 14, "Easy"),
    ("HOGAxe", "axe", -3.6, 0.3, -30, 0.8, 11, "Medium"),
    ("HOGPepper", "pepper", -0.5, -5.6, 70, 0.8, 14, "Easy"),
    ("HOGBone", "bone", 1.0, -6.0, -10, 0.75, 14, "Easy"),
    ("HOGCoilOfRope", "rope", -2.7, -1.4, 0, 0.8, 12, "Medium"),
    ("HOGHorns", "horns", 1.9, -0.2, 0, 0.75, 11, "Hard"),
]

DECOYS = [
    # sprite, x, y, rotation, scale, order
    ("pot", 3.9, -2.9, 0, 0.9, 5),
    ("block", -2.5, -4.3, 0, 1.0, 5),
    ("fern_a", -4.7, -4.4, 0, 1.0, 20),
    ("fern_b", 4.9, -6.5, 0, 1.0, 20),
    ("torch", -3.4, 6.0, 0, 0.8, 5),
    ("torch", 3.2, 3.2, 0, 0.8, 5),
    ("basket", 0.3, -3.95, 0, 0.9, 16),
]


def main():
    for fn in (banana, mask, totem, skull, spear, machete, gem, sun, pyramid, spider, butterfly, shell, axe, pepper, bone, rope, horns,
               pot, block, torch, basket, background):
        fn()
    fern("fern_a", 260, 200, 3, "Fern (decoy)")
    fern("fern_b", 280, 220, 11, "Broad fern (decoy)")
    write_layout("Maya", FOLDER, [(k, s, x, y, r, sc, o, dd) for (k, s, x, y, r, sc, o, dd) in OBJECTS],
                 [(s, x, y, r, sc, o) for (s, x, y, r, sc, o) in DECOYS])


if __name__ == "__main__":
    main()
