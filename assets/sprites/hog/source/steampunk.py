# The airship engine room: riveted iron walls, copper pipes, a boiler with a fire door, portholes
# on the clouds, shelves of instruments and a workbench.
import math, random
from hogkit import *

COPPER, LEATHER, IRON, BRASS, GAUGE, STEAM = palettes.theme("steampunk").in_order()
LINE = "#16181a"
FOLDER = "steampunk"
GLASS = "#bcd4dc"

doc = doc_maker(LINE, "#0c0d0e")


def gear():
    d = doc(150, 150, "Gear")
    d.poly(gear_pts(75, 75, 68, 54, 12, 8), fill=d.shade(BRASS, (7, 7, 143, 143), 0.5, 0.45), sil=True, sw=3.5)
    d.circle(75, 75, 40, fill=None, stroke=dark(BRASS, 0.35), sw=4)
    for i in range(5):
        a = math.radians(i * 72 - 90)
        d.circle(75 + 26 * math.cos(a), 75 + 26 * math.sin(a), 7, fill=dark(BRASS, 0.55), sw=2)
    d.circle(75, 75, 13, fill=d.shade(IRON, (62, 62, 88, 88)), sw=3)
    d.shine("M 30 56 C 36 40 48 30 62 26", 5, 0.6)
    d.save("steampunk/gear.svg")


def wrench():
    d = doc(100, 240, "Wrench")
    st = d.hshade("#9aa3ab", 30, 70, 0.5, 0.45)
    d.rect(38, 60, 24, 150, fill=st, rx=9, sil=True, sw=3.5)
    d.path("M 26 10 L 38 10 L 40 36 L 60 36 L 62 10 L 74 10 C 90 24 90 56 72 68 L 28 68 C 10 56 10 24 26 10 Z", fill=st, sil=True, sw=3.5)
    d.circle(50, 214, 20, fill=st, sil=True, sw=3.5)
    d.circle(50, 214, 9, fill=LINE, sw=2)
    d.rect(44, 90, 12, 100, fill=dark("#9aa3ab", 0.25), rx=5, sw=0)
    d.shine("M 42 76 L 42 200", 3, 0.6)
    d.save("steampunk/wrench.svg")


def screw():
    d = doc(80, 200, "Screw")
    st = d.hshade(BRASS, 22, 58, 0.5, 0.45)
    d.path("M 30 40 L 50 40 L 50 170 L 40 194 L 30 170 Z", fill=st, sil=True, sw=3)
    for k in range(9):
        y = 48 + k * 14
        d.path("M 26 %d L 54 %d" % (y, y + 8), stroke=dark(BRASS, 0.45), sw=3)
    d.path("M 8 40 C 8 10 72 10 72 40 Z", fill=d.shade(BRASS, (8, 14, 72, 40), 0.5, 0.4), sil=True, sw=3.5)
    d.path("M 24 28 L 56 28", stroke=LINE, sw=5)
    d.save("steampunk/screw.svg")


def chain():
    d = doc(90, 240, "Chain")
    st = "#8c949c"
    for k in range(6):
        y = 24 + k * 36
        if k % 2 == 0:
            d.rect(30, y - 20, 30, 44, fill=None, rx=15, stroke=LINE, sw=13, sil=True)
            d.rect(30, y - 20, 30, 44, fill=None, rx=15, stroke=d.hshade(st, 30, 60, 0.5, 0.4), sw=8)
        else:
            d.rect(40, y - 22, 10, 44, fill=None, rx=5, stroke=LINE, sw=11, sil=True)
            d.rect(40, y - 22, 10, 44, fill=None, rx=5, stroke=dark(st, 0.15), sw=6)
    d.save("steampunk/chain.svg")


def padlock():
    d = doc(130, 160, "Padlock")
    d.path("M 34 70 L 34 46 C 34 10 96 10 96 46 L 96 70", stroke=LINE, sw=20, fill=None, sil=True)
    d.path("M 34 70 L 34 46 C 34 10 96 10 96 46 L 96 70", stroke=d.hshade("#9aa3ab", 24, 106, 0.5, 0.4), sw=13, fill=None)
    d.rect(14, 64, 102, 84, fill=d.shade(BRASS, (14, 64, 116, 148), 0.5, 0.45), rx=12, sil=True, sw=3.5)
    d.circle(65, 98, 11, fill=LINE, sw=0)
    d.path("M 60 104 L 58 128 L 72 128 L 70 104 Z", fill=LINE, sw=0)
    for (x, y) in ((26, 76), (104, 76), (26, 136), (104, 136)):
        d.circle(x, y, 4, fill=dark(BRASS, 0.4), sw=1.5)
    d.shine("M 26 90 L 26 130", 4, 0.55)
    d.save("steampunk/lock.svg")


def keys():
    d = doc(160, 170, "Bunch of keys")
    d.circle(70, 34, 24, fill=None, stroke=LINE, sw=9, sil=True)
    d.circle(70, 34, 24, fill=None, stroke="#9aa3ab", sw=5)
    for (ang, col, L) in ((-28, BRASS, 110), (0, COPPER, 120), (28, "#9aa3ab", 100)):
        tr = "rotate(%d 70 56)" % ang
        c = d.hshade(col, 60, 80, 0.5, 0.45)
        d.circle(70, 62, 13, fill=c, sil=True, sw=3, transform=tr)
        d.circle(70, 62, 5, fill=LINE, sw=0, transform=tr)
        d.rect(65, 74, 10, L - 30, fill=c, rx=3, sil=True, sw=3, transform=tr)
        d.path("M 75 %d L 88 %d L 88 %d L 80 %d L 80 %d L 75 %d Z" % (44 + L - 22, 44 + L - 22, 44 + L - 8, 44 + L - 8, 44 + L - 14, 44 + L - 14),
               fill=c, sw=2.5, transform=tr)
    d.save("steampunk/keys.svg")


def lamp():
    d = doc(120, 190, "Oil lamp")
    d.path("M 40 20 C 40 6 80 6 80 20", stroke=LINE, sw=6, fill=None)
    d.rect(34, 20, 52, 18, fill=d.shade(BRASS, (34, 20, 86, 38)), rx=4, sil=True, sw=3)
    d.path("M 38 38 C 14 70 18 110 40 124 L 80 124 C 102 110 106 70 82 38 Z", fill=d.lg(["#ffffff", GLASS, dark(GLASS, 0.2)], 20, 38, 100, 124, [0.55, 0.4, 0.5]), sil=True, sw=3)
    d.path("M 60 64 C 70 78 72 94 60 104 C 48 94 50 78 60 64 Z", fill=d.lg(["#fff6cc", "#ffcf6b", "#e07a2a"], 60, 64, 60, 104), stroke="#b5541a", sw=2)
    d.circle(60, 86, 40, fill="#ffcf6b", sw=0, opacity=0.18)
    d.rect(28, 122, 64, 14, fill=d.shade(BRASS, (28, 122, 92, 136)), rx=4, sw=3)
    d.path("M 34 136 C 20 150 20 166 30 176 L 90 176 C 100 166 100 150 86 136 Z", fill=d.shade(COPPER, (20, 136, 100, 176), 0.45, 0.45), sil=True, sw=3)
    d.rect(86, 150, 20, 8, fill=BRASS, rx=3, sw=2)
    d.shine("M 32 62 C 28 80 30 100 38 112", 4, 0.8)
    d.save("steampunk/lamp.svg")


def lighter():
    d = doc(100, 150, "Lighter")
    d.path("M 50 6 C 64 22 66 36 50 48 C 34 36 36 22 50 6 Z", fill=d.lg(["#fff6cc", "#ffcf6b", "#e07a2a"], 50, 6, 50, 48), stroke="#b5541a", sw=2)
    d.rect(28, 40, 44, 28, fill=d.hshade("#9aa3ab", 28, 72, 0.5, 0.4), rx=3, sil=True, sw=3)
    for x in (36, 46, 56, 66):
        d.circle(x, 54, 3, fill=LINE, sw=0)
    d.rect(20, 66, 60, 76, fill=d.shade(BRASS, (20, 66, 80, 142), 0.55, 0.45), rx=8, sil=True, sw=3.5)
    d.path("M 20 80 L 80 80", stroke=dark(BRASS, 0.45), sw=3)
    d.circle(50, 112, 12, fill=None, stroke=dark(BRASS, 0.4), sw=3)
    d.shine("M 30 92 L 30 132", 4, 0.6)
    d.save("steampunk/lighter.svg")


def lightning():
    d = doc(130, 170, "Lightning bolt plate")
    d.poly([(64, 6), (124, 150), (4, 150)], fill=d.shade("#f2d14a", (4, 6, 124, 150), 0.4, 0.4), sil=True, sw=4)
    d.poly([(64, 22), (110, 140), (18, 140)], fill=None, stroke=LINE, sw=3)
    d.poly([(72, 40), (44, 96), (62, 96), (50, 132), (86, 82), (66, 82), (80, 40)], fill=LINE, sw=0)
    d.circle(64, 160, 6, fill=IRON, sw=2)
    d.path("M 64 150 L 64 156", stroke=IRON, sw=3)
    d.shine("M 56 30 L 30 90", 3.5, 0.5)
    d.save("steampunk/lightning.svg")


def binoculars():
    d = doc(170, 140, "Binoculars")
    for cx in (46, 124):
        d.rect(cx - 28, 24, 56, 84, fill=d.hshade(LEATHER, cx - 28, cx + 28, 0.35, 0.45), rx=10, sil=True, sw=3.5)
        d.rect(cx - 32, 98, 64, 30, fill=d.hshade(BRASS, cx - 32, cx + 32, 0.5, 0.45), rx=8, sil=True, sw=3.5)
        d.ellipse(cx, 126, 26, 8, fill=d.lg([light(GLASS, 0.4), dark(GLASS, 0.4)], cx - 20, 118, cx + 20, 134), sw=2.5)
        d.rect(cx - 22, 12, 44, 16, fill=d.hshade(BRASS, cx - 22, cx + 22), rx=5, sw=3)
        d.shine("M %d 40 L %d 90" % (cx - 18, cx - 18), 4, 0.4)
    d.rect(70, 46, 30, 30, fill=d.shade(BRASS, (70, 46, 100, 76)), rx=6, sw=3)
    d.circle(85, 36, 8, fill=d.shade(IRON, (77, 28, 93, 44)), sw=2.5)
    d.save("steampunk/binoculars.svg")


def spyglass():
    d = doc(110, 260, "Spyglass")
    d.path("M 36 40 L 74 40 L 70 100 L 40 100 Z", fill=d.hshade(BRASS, 36, 74, 0.55, 0.45), sil=True, sw=3.5)
    d.rect(38, 98, 34, 80, fill=d.hshade(LEATHER, 38, 72, 0.35, 0.45), rx=4, sil=True, sw=3.5)
    d.rect(42, 176, 26, 56, fill=d.hshade(BRASS, 42, 68, 0.55, 0.45), rx=3, sil=True, sw=3.5)
    d.rect(46, 230, 18, 22, fill=d.hshade(COPPER, 46, 64), rx=4, sw=3)
    d.rect(30, 20, 50, 24, fill=d.hshade(BRASS, 30, 80, 0.55, 0.45), rx=6, sil=True, sw=3.5)
    d.ellipse(55, 20, 22, 6, fill=d.lg([light(GLASS, 0.5), dark(GLASS, 0.3)], 36, 14, 74, 26), sw=2.5)
    for y in (60, 80, 196):
        d.path("M 40 %d L 70 %d" % (y, y), stroke=dark(BRASS, 0.45), sw=2)
    d.shine("M 42 48 L 44 94 M 48 182 L 48 226", 3.5, 0.6)
    d.save("steampunk/spyglass.svg")


def helmet():
    d = doc(170, 180, "Diving helmet")
    d.path("M 18 150 C 18 120 40 112 85 112 C 130 112 152 120 152 150 L 152 166 L 18 166 Z", fill=d.shade(COPPER, (18, 112, 152, 166), 0.45, 0.45), sil=True, sw=3.5)
    d.circle(85, 84, 66, fill=d.rg([light(COPPER, 0.55), COPPER, dark(COPPER, 0.5)], 62, 58, 86), sil=True, sw=3.5)
    d.circle(85, 88, 34, fill=d.shade(BRASS, (51, 54, 119, 122), 0.5, 0.4), sw=3.5)
    d.circle(85, 88, 25, fill=d.lg([light(GLASS, 0.4), GLASS, dark(GLASS, 0.45)], 60, 63, 110, 113), sw=3)
    d.path("M 72 88 L 98 88 M 85 75 L 85 101", stroke=dark(BRASS, 0.3), sw=4)
    for (x, y) in ((30, 70), (140, 70)):
        d.circle(x, y, 13, fill=d.shade(BRASS, (x - 13, y - 13, x + 13, y + 13)), sw=3)
    for x in (30, 58, 85, 112, 140):
        d.circle(x, 150, 4.5, fill=dark(BRASS, 0.2), sw=1.5)
    d.shine("M 40 60 C 46 40 60 28 76 24", 5, 0.55)
    d.save("steampunk/helmet.svg")


def crowbar():
    d = doc(110, 270, "Crowbar")
    red = "#a8322d"
    bar = "M 68 34 C 68 8 34 0 20 18 L 14 28 L 30 34 C 36 24 48 26 48 38 L 48 246 C 48 258 68 262 70 250 Z"
    d.path(bar, d.hshade(red, 14, 70, 0.45, 0.45), sil=True, sw=4)
    d.path("M 48 246 L 38 264 L 70 264 L 70 250 Z", fill=d.hshade("#9aa3ab", 38, 70), sw=3)
    d.path("M 14 28 L 8 34 L 24 40 L 30 34 Z", fill=d.hshade("#9aa3ab", 8, 30), sw=2.5)
    d.shine("M 54 44 L 54 238", 4, 0.5)
    d.save("steampunk/crowbar.svg")


def metalbox():
    d = doc(170, 140, "Metal box")
    d.rect(12, 46, 146, 84, fill=d.shade(IRON, (12, 46, 158, 130), 0.5, 0.45), rx=6, sil=True, sw=3.5)
    d.path("M 12 46 L 24 20 L 146 20 L 158 46 Z", fill=d.shade(light(IRON, 0.2), (12, 20, 158, 46), 0.4, 0.3), sil=True, sw=3.5)
    d.rect(12, 40, 146, 12, fill=d.hshade(BRASS, 12, 158, 0.5, 0.45), sw=3)
    d.rect(70, 60, 30, 26, fill=d.shade(BRASS, (70, 60, 100, 86)), rx=4, sw=3)
    d.circle(85, 72, 4, fill=LINE, sw=0)
    for (x, y) in ((22, 62), (148, 62), (22, 118), (148, 118)):
        d.circle(x, y, 4, fill=light(IRON, 0.35), sw=1.5)
    d.rect(34, 98, 36, 18, fill=None, rx=3, stroke=BRASS, sw=3)
    d.shine("M 26 28 L 140 28", 3.5, 0.45)
    d.save("steampunk/metalbox.svg")


def camera():
    d = doc(180, 160, "Bellows camera")
    d.rect(10, 30, 56, 104, fill=d.shade("#5e3b22", (10, 30, 66, 134), 0.35, 0.45), rx=5, sil=True, sw=3.5)
    d.poly([(64, 40), (124, 56), (124, 110), (64, 124)], fill=d.lg([light(LEATHER, 0.2), dark(LEATHER, 0.35)], 64, 40, 64, 124), sil=True, sw=3.5)
    for x in (80, 96, 112):
        d.path("M %d %s L %d %s" % (x, f(40 + (x - 64) * 0.27), x, f(124 - (x - 64) * 0.23)), stroke=LINE, sw=2.5)
    d.rect(122, 50, 18, 66, fill=d.hshade(BRASS, 122, 140), rx=3, sil=True, sw=3)
    d.circle(152, 83, 22, fill=d.shade(BRASS, (130, 61, 174, 105), 0.5, 0.45), sil=True, sw=3.5)
    d.circle(152, 83, 13, fill=d.lg([light(GLASS, 0.5), "#3a4a58"], 140, 70, 164, 96), sw=2.5)
    d.rect(22, 14, 30, 18, fill=d.shade(BRASS, (22, 14, 52, 32)), rx=3, sw=3)
    d.path("M 10 134 L 6 154 M 40 134 L 40 156 M 66 134 L 72 154", stroke=IRON, sw=5)
    d.shine("M 146 76 C 148 72 152 70 156 70", 3, 0.9)
    d.save("steampunk/camera.svg")


def trumpet():
    d = doc(210, 120, "Trumpet")
    b = d.vshade(BRASS, 30, 90, 0.55, 0.45)
    d.path("M 30 52 L 150 46 C 170 30 190 16 202 12 L 202 102 C 190 98 170 84 150 70 L 30 66 Z", fill=b, sil=True, sw=3.5)
    d.ellipse(202, 57, 8, 45, fill=d.lg([dark(BRASS, 0.5), dark(BRASS, 0.2)], 196, 12, 210, 102), sw=3)
    d.rect(8, 50, 26, 18, fill=b, rx=4, sil=True, sw=3)
    d.path("M 50 66 C 40 90 120 96 130 66", stroke=LINE, sw=13, fill=None, sil=True)
    d.path("M 50 66 C 40 90 120 96 130 66", stroke=BRASS, sw=8, fill=None)
    for x in (72, 90, 108):
        d.rect(x - 5, 30, 10, 22, fill=b, rx=2, sw=2.5)
        d.ellipse(x, 28, 8, 4, fill=light(BRASS, 0.4), sw=2)
    d.shine("M 40 54 L 148 50 M 160 40 C 172 30 184 24 196 20", 3, 0.7)
    d.save("steampunk/trumpet.svg")


def goggles():
    d = doc(190, 110, "Goggles")
    d.path("M 10 56 C 40 40 150 40 180 56", stroke=LINE, sw=16, fill=None, sil=True)
    d.path("M 10 56 C 40 40 150 40 180 56", stroke=LEATHER, sw=11, fill=None)
    for cx in (62, 128):
        d.circle(cx, 58, 34, fill=d.shade(COPPER, (cx - 34, 24, cx + 34, 92), 0.5, 0.45), sil=True, sw=3.5)
        d.circle(cx, 58, 24, fill=d.lg([light(GAUGE, 0.5), GAUGE, dark(GAUGE, 0.45)], cx - 24, 34, cx + 24, 82), sw=3)
        d.shine("M %d 50 C %d 42 %d 38 %d 38" % (cx - 14, cx - 12, cx - 8, cx - 2), 4, 0.8)
    d.rect(88, 50, 14, 14, fill=d.shade(BRASS, (88, 50, 102, 64)), rx=3, sw=2.5)
    d.save("steampunk/goggles.svg")


# decoys ----------------------------------------------------------------------------------------

def oil_can():
    d = doc(170, 170, "Oil can (decoy)")
    d.contact(76, 160, 60, 8)
    d.path("M 100 92 L 164 22", stroke=LINE, sw=11, fill=None, sil=True)
    d.path("M 100 92 L 164 22", stroke=BRASS, sw=6, fill=None)
    d.path("M 20 160 C 10 120 30 90 76 86 C 122 90 142 120 132 160 Z", fill=d.shade(COPPER, (10, 86, 142, 160), 0.45, 0.45), sil=True, sw=3.5)
    d.path("M 36 98 C 20 70 40 50 60 56", stroke=LINE, sw=10, fill=None)
    d.path("M 36 98 C 20 70 40 50 60 56", stroke=IRON, sw=5, fill=None)
    d.shine("M 30 130 C 30 114 38 104 50 98", 5, 0.5)
    d.save("steampunk/oil_can.svg")


def gauge():
    d = doc(180, 200, "Pressure gauge on a pipe (decoy)")
    d.rect(78, 130, 24, 70, fill=d.hshade(COPPER, 78, 102), sw=3, sil=True)
    d.circle(90, 82, 74, fill=d.shade(BRASS, (16, 8, 164, 156), 0.5, 0.45), sil=True, sw=3.5)
    d.circle(90, 82, 60, fill=d.rg(["#fffaf0", STEAM, dark(STEAM, 0.2)], 76, 66, 70), sw=3)
    for i in range(11):
        a = math.radians(140 + i * 26)
        d.path("M %s %s L %s %s" % (f(90 + 46 * math.cos(a)), f(82 + 46 * math.sin(a)), f(90 + 54 * math.cos(a)), f(82 + 54 * math.sin(a))), stroke=LINE, sw=3)
    d.path("M 64 112 A 40 40 0 0 0 116 112", stroke="#a8322d", sw=6, fill=None)
    d.path("M 90 82 L 128 54", stroke=LINE, sw=5)
    d.circle(90, 82, 7, fill=LINE, sw=0)
    d.shine("M 44 60 C 50 42 62 32 78 28", 5, 0.7)
    d.save("steampunk/gauge.svg")


def toolbox():
    d = doc(240, 160, "Toolbox (decoy)")
    d.contact(120, 150, 110, 10)
    d.path("M 86 40 L 86 20 L 154 20 L 154 40", stroke=LINE, sw=12, fill=None)
    d.path("M 86 40 L 86 20 L 154 20 L 154 40", stroke=IRON, sw=7, fill=None)
    d.rect(14, 40, 212, 110, fill=d.shade("#8a2a22", (14, 40, 226, 150), 0.35, 0.45), rx=8, sil=True, sw=3.5)
    d.rect(14, 40, 212, 26, fill=d.vshade("#8a2a22", 40, 66, 0.4, 0.3), rx=8, sw=3)
    d.rect(104, 58, 32, 20, fill=BRASS, rx=3, sw=2.5)
    d.save("steampunk/toolbox.svg")


def drum():
    d = doc(190, 250, "Iron drum (decoy)")
    d.contact(95, 240, 84, 12)
    d.rect(14, 24, 162, 214, fill=d.hshade(dark(GAUGE, 0.3), 14, 176, 0.35, 0.5), rx=10, sil=True, sw=3.5)
    for y in (70, 190):
        d.rect(10, y, 170, 14, fill=d.vshade(IRON, y, y + 14), rx=5, sw=3)
    d.ellipse(95, 24, 81, 14, fill=d.shade(dark(GAUGE, 0.2), (14, 10, 176, 38)), sw=3)
    d.circle(130, 22, 8, fill=IRON, sw=2)
    d.poly([(95, 108), (130, 168), (60, 168)], fill="#f2d14a", sw=3)
    d.path("M 95 124 L 95 148 M 95 156 L 95 160", stroke=LINE, sw=6)
    d.save("steampunk/drum.svg")


def valve():
    d = doc(200, 200, "Steam valve on a pipe (decoy)")
    d.rect(0, 150, 200, 36, fill=d.vshade(COPPER, 150, 186, 0.45, 0.45), sw=3, sil=True)
    d.rect(84, 86, 32, 70, fill=d.hshade(BRASS, 84, 116), sw=3, sil=True)
    d.ellipse(100, 70, 84, 22, fill=None, stroke=LINE, sw=14, sil=True)
    d.ellipse(100, 70, 84, 22, fill=None, stroke="#a8322d", sw=9)
    d.path("M 16 70 L 184 70 M 100 48 L 100 92", stroke="#a8322d", sw=7)
    d.circle(100, 70, 12, fill=BRASS, sw=3)
    for k in range(3):
        d.ellipse(150 + k * 16, 40 - k * 16, 18 + k * 6, 12 + k * 4, fill=STEAM, sw=0, opacity=0.55 - k * 0.12)
    d.save("steampunk/valve.svg")


# background ------------------------------------------------------------------------------------

def rivets(d, x0, x1, y, step=40, r=5):
    x = x0
    while x <= x1:
        d.circle(x, y, r, fill=light(IRON, 0.3), stroke=LINE, sw=1.5)
        x += step


def background():
    W, H = 1400, 1920
    d = doc(W, H, "Airship engine room: riveted iron, copper pipes, a boiler, portholes, shelves, a workbench")
    rnd = random.Random(9)
    WALL_END = 1250
    d.rect(0, 0, W, WALL_END, fill=d.lg([light(IRON, 0.15), IRON, dark(IRON, 0.4)], 0, 0, W * 0.5, WALL_END), sw=0)
    for row in range(6):
        y = row * 210
        for col in range(8):
            x = col * 190 - (row % 2) * 95
            d.rect(x + 3, y + 3, 184, 204, fill=mix(IRON, "#000000" if (row + col) % 2 else "#ffffff", 0.06), stroke=LINE, sw=3)
            rivets(d, x + 18, x + 170, y + 16, 38, 4)
    # portholes on the clouds
    for (cx, cy) in ((230, 330), (1170, 330)):
        d.circle(cx, cy, 130, fill=d.shade(BRASS, (cx - 130, cy - 130, cx + 130, cy + 130), 0.45, 0.5), stroke=LINE, sw=4)
        d.circle(cx, cy, 100, fill=d.lg(["#f2d6a8", "#bcd4dc", "#7fa6c9"], 0, cy - 100, 0, cy + 100), stroke=LINE, sw=4)
        for (dx, dy, r) in ((-40, 20, 36), (0, 10, 44), (44, 24, 32), (-10, 50, 40)):
            d.circle(cx + dx, cy + dy, r, fill="#f4f6f8", sw=0, opacity=0.9)
        d.path("M %d %d C %d %d %d %d %d %d" % (cx - 70, cy - 40, cx - 60, cy - 70, cx - 30, cy - 86, cx, cy - 88), stroke="#ffffff", sw=8, fill=None, opacity=0.5)
        for i in range(10):
            a = math.radians(i * 36)
            d.circle(cx + 115 * math.cos(a), cy + 115 * math.sin(a), 7, fill=light(BRASS, 0.3), stroke=LINE, sw=2)
    # pipes
    for (y, w) in ((140, 44), (1180, 36)):
        d.rect(0, y, W, w, fill=d.vshade(COPPER, y, y + w, 0.5, 0.45), stroke=LINE, sw=3)
        for x in range(60, W, 240):
            d.rect(x, y - 6, 26, w + 12, fill=d.hshade(BRASS, x, x + 26), rx=3, stroke=LINE, sw=2.5)
    for x in (470, 905):
        d.rect(x, 140, 30, 1060, fill=d.hshade(COPPER, x, x + 30, 0.5, 0.45), stroke=LINE, sw=3)
        for y in range(220, 1180, 200):
            d.rect(x - 6, y, 42, 22, fill=d.vshade(BRASS, y, y + 22), rx=3, stroke=LINE, sw=2.5)
    # boiler
    d.contact(700, 1260, 260, 30, 0.45)
    d.rect(520, 560, 360, 690, fill=d.hshade(COPPER, 520, 880, 0.4, 0.55), stroke=LINE, sw=4)
    d.path("M 520 560 C 520 400 880 400 880 560 Z", fill=d.shade(COPPER, (520, 420, 880, 560), 0.45, 0.5), stroke=LINE, sw=4)
    d.rect(680, 300, 40, 130, fill=d.hshade(IRON, 680, 720), stroke=LINE, sw=3)
    for k in range(4):
        d.ellipse(700 + k * 28, 270 - k * 46, 40 + k * 16, 26 + k * 8, fill=STEAM, sw=0, opacity=0.5 - k * 0.08)
    for y in (620, 820, 1020, 1200):
        d.rect(514, y, 372, 20, fill=d.vshade(BRASS, y, y + 20), stroke=LINE, sw=3)
        rivets(d, 540, 860, y + 10, 40, 4)
    d.rect(600, 880, 200, 150, fill=d.vshade(IRON, 880, 1030), rx=10, stroke=LINE, sw=4)
    d.rect(620, 900, 160, 110, fill=d.lg(["#fff3b0", "#ffb34a", "#c0401a"], 0, 900, 0, 1010), rx=6, stroke=LINE, sw=3)
    for x in (640, 680, 720, 760):
        d.rect(x, 900, 10, 110, fill=IRON, sw=0)
    d.rect(780, 940, 30, 14, fill=BRASS, rx=4, stroke=LINE, sw=2)
    d.circle(640, 700, 44, fill=d.shade(BRASS, (596, 656, 684, 744)), stroke=LINE, sw=3)
    d.circle(640, 700, 32, fill=STEAM, stroke=LINE, sw=2)
    d.path("M 640 700 L 660 680", stroke="#a8322d", sw=4)
    d.circle(760, 700, 44, fill=d.shade(BRASS, (716, 656, 804, 744)), stroke=LINE, sw=3)
    d.circle(760, 700, 32, fill=mix(GAUGE, "#ffffff", 0.4), stroke=LINE, sw=2)
    d.path("M 760 700 L 744 676", stroke=LINE, sw=4)
    # shelves
    for (x0, x1) in ((30, 440), (960, 1370)):
        for y in (620, 960):
            d.rect(x0, y, x1 - x0, 20, fill=d.vshade(dark(LEATHER, 0.1), y, y + 20), stroke=LINE, sw=3)
            for x in (x0 + 30, x1 - 40):
                d.poly([(x, y + 20), (x + 10, y + 20), (x + 10, y + 70), (x, y + 60)], fill=IRON, stroke=LINE, sw=2)
            x = x0 + 10
            while x < x1 - 70:
                kind = rnd.random()
                if kind < 0.3:
                    r = rnd.randint(22, 32)
                    d.poly(gear_pts(x + r, y - r, r, r * 0.78, 9, rnd.randint(0, 30)), fill=d.shade(dark(BRASS, 0.2), (x, y - 2 * r, x + 2 * r, y), 0.3, 0.4), stroke=LINE, sw=2)
                    d.circle(x + r, y - r, r * 0.3, fill=IRON, stroke=LINE, sw=1.5)
                    x += 2 * r + 14
                elif kind < 0.6:
                    w = rnd.randint(30, 44); h = rnd.randint(50, 80)
                    c = rnd.choice((GAUGE, COPPER, "#5a6e7a"))
                    d.rect(x, y - h, w, h, fill=d.hshade(c, x, x + w, 0.4, 0.45), rx=6, stroke=LINE, sw=2.5)
                    d.rect(x + 6, y - h - 10, w - 12, 12, fill=BRASS, rx=2, stroke=LINE, sw=2)
                    x += w + 14
                else:
                    x += rnd.randint(40, 70)
    # warning plates and pressure lines on the walls
    for (x, y) in ((330, 800), (1030, 790)):
        d.rect(x, y, 90, 56, fill=d.shade(BRASS, (x, y, x + 90, y + 56)), rx=4, stroke=LINE, sw=3)
        d.path("M %d %d L %d %d M %d %d L %d %d" % (x + 12, y + 20, x + 78, y + 20, x + 12, y + 36, x + 60, y + 36), stroke=LINE, sw=4)
    # iron floor plates
    d.rect(0, WALL_END, W, H - WALL_END, fill=d.lg([dark(IRON, 0.1), dark(IRON, 0.6)], 0, WALL_END, 0, H), sw=0)
    for i in range(6):
        y = WALL_END + (i * i) * 16 + i * 24
        d.path("M 0 %d L %d %d" % (y, W, y), stroke=LINE, sw=3)
    for i in range(-6, 8):
        d.path("M %d %d L %d %d" % (700 + i * 120, WALL_END, 700 + i * 320, H), stroke=LINE, sw=3)
    for i in range(60):
        x = rnd.uniform(0, W); y = rnd.uniform(WALL_END + 20, 1380)
        d.path("M %s %s l 14 -6" % (f(x), f(y)), stroke=light(IRON, 0.2), sw=3, opacity=0.6)
    # workbench
    d.contact(700, 1900, 640, 40, 0.45)
    d.poly([(170, 1390), (1230, 1390), (1320, 1500), (80, 1500)], fill=d.lg([light(LEATHER, 0.25), LEATHER], 0, 1390, 0, 1500), stroke=LINE, sw=4)
    d.rect(80, 1500, 1240, 50, fill=d.vshade(IRON, 1500, 1550, 0.3, 0.35), stroke=LINE, sw=4)
    rivets(d, 110, 1290, 1525, 60, 5)
    for x in (130, 1210):
        d.rect(x, 1550, 60, 370, fill=d.hshade(IRON, x, x + 60), stroke=LINE, sw=4)
    d.rect(190, 1560, 1020, 360, fill=dark(IRON, 0.55), sw=0)
    for (x, w) in ((230, 300), (560, 280), (870, 300)):
        d.rect(x, 1600, w, 130, fill=d.vshade(IRON, 1600, 1730, 0.25, 0.4), rx=6, stroke=LINE, sw=3)
        d.rect(x + w / 2 - 30, 1650, 60, 16, fill=BRASS, rx=6, stroke=LINE, sw=2)
    d.save("steampunk/background.svg")


OBJECTS = [
    ("HOGGear", "gear", -1.55, 2.3, 10, 0.75, 11, "Medium"),
    ("HOGWranch", "wrench", -1.7, -4.55, -72, 0.75, 14, "Easy"),
    ("HOGScrew", "screw", 0.35, -4.8, 64, 0.75, 14, "Medium"),
    ("HOGChain", "chain", -1.45, 6.3, 0, 0.8, 11, "Medium"),
    ("HOGLock", "lock", 2.7, 0.6, 0, 0.75, 11, "Medium"),
    ("HOGKeys", "keys", 4.3, 1.55, -8, 0.7, 11, "Hard"),
    ("HOGLamp", "lamp", -3.9, 4.25, 0, 0.76, 11, "Easy"),
    ("HOGLighter", "lighter", 1.5, -4.45, 0, 0.75, 14, "Medium"),
    ("HOGLightning", "lightning", 1.45, 6.55, 0, 0.76, 11, "Hard"),
    ("HOGBinoculars", "binoculars", -2.45, 3.9, 0, 0.76, 11, "Medium"),
    ("HOGSpyglass", "spyglass", 3.3, -4.7, 70, 0.8, 14, "Medium"),
    ("HOGHelmet", "helmet", 3.85, 4.1, 0, 0.76, 11, "Easy"),
    ("HOGCrowbar", "crowbar", 1.95, -1.65, 16, 0.8, 12, "Hard"),
    ("HOGMetalBox", "metalbox", -3.75, 0.6, 0, 0.76, 11, "Easy"),
    ("HOGCamera", "camera", -2.35, 0.65, 0, 0.76, 11, "Medium"),
    ("HOGTrumpet", "trumpet", 2.5, 3.8, -8, 0.76, 11, "Medium"),
    ("HOGGlasses", "goggles", -3.7, -4.45, 8, 0.76, 14, "Medium"),
]

DECOYS = [
    ("oil_can", -0.5, -4.2, 0, 0.8, 13),
    ("gauge", -0.2, 4.5, 0, 0.8, 5),
    ("toolbox", 3.9, -2.5, 0, 0.9, 6),
    ("drum", -3.9, -2.0, 0, 0.8, 5),
    ("valve", -2.45, -1.84, 0, 0.8, 6),
]


def main():
    for fn in (gear, wrench, screw, chain, padlock, keys, lamp, lighter, lightning, binoculars, spyglass, helmet, crowbar, metalbox, camera,
               trumpet, goggles, oil_can, gauge, toolbox, drum, valve, background):
        fn()
    write_layout("Steampunk", FOLDER, OBJECTS, DECOYS)


if __name__ == "__main__":
    main()
