# The Victorian study: green damask walls, full bookcases, a fireplace under a painting, a desk.
import math, random
from hogkit import *

GREEN, MAHOG, BURG, BRASS, SLATE, CREAM = palettes.theme("england").in_order()
INK = "#1c1410"
FOLDER = "england"
STEEL = "#8c96a3"

doc = doc_maker(INK, "#120c09")


def book():
    d = doc(130, 150, "Book")
    d.poly([(20, 24), (100, 12), (112, 22), (112, 138), (32, 146), (20, 136)], fill=d.shade(BURG, (20, 12, 112, 146), 0.35, 0.45), sil=True, sw=3.5)
    d.poly([(100, 12), (112, 22), (112, 138), (100, 128)], fill=CREAM, sw=2.5)
    d.path("M 102 30 L 110 34 M 102 60 L 110 64 M 102 90 L 110 94 M 102 118 L 110 122", stroke=dark(CREAM, 0.3), sw=1.5)
    d.poly([(20, 24), (32, 34), (32, 146), (20, 136)], fill=dark(BURG, 0.35), sw=2.5)
    d.rect(46, 50, 40, 28, fill=None, stroke=BRASS, sw=3, transform="skewY(-8)")
    d.path("M 40 104 L 92 96 M 40 116 L 92 108", stroke=BRASS, sw=3)
    d.shine("M 38 32 L 94 24", 3, 0.4)
    d.save("england/book.svg")


def candlestick():
    d = doc(100, 200, "Candlestick")
    d.path("M 44 40 L 56 40 L 56 120 L 44 120 Z", fill=d.hshade(CREAM, 44, 56, 0.3, 0.2), sil=True, sw=2.5)
    flame = "M 50 8 C 58 18 60 28 50 36 C 40 28 42 18 50 8 Z"
    d.path(flame, d.lg(["#fff6cc", "#ffcf6b", "#e07a2a"], 50, 8, 50, 36), stroke="#b5541a", sw=2)
    d.path("M 50 36 L 50 42", stroke=INK, sw=2)
    b = d.hshade(BRASS, 20, 80, 0.45, 0.45)
    d.path("M 34 120 L 66 120 L 60 130 L 40 130 Z", fill=b, sil=True, sw=3)
    d.path("M 42 130 L 58 130 L 56 160 L 44 160 Z", fill=b, sil=True, sw=3)
    d.ellipse(50, 146, 12, 6, fill=b, sw=2.5)
    d.path("M 44 160 C 30 170 18 176 16 186 L 84 186 C 82 176 70 170 56 160 Z", fill=b, sil=True, sw=3)
    d.rect(14, 184, 72, 8, fill=dark(BRASS, 0.2), rx=3, sw=2.5)
    d.shine("M 38 124 L 36 128 M 46 134 L 46 156 M 26 180 C 32 172 38 168 44 166", 3, 0.7)
    d.save("england/candlestick.svg")


def clock():
    d = doc(150, 170, "Mantel clock")
    body = "M 14 160 L 14 80 C 14 30 44 10 75 10 C 106 10 136 30 136 80 L 136 160 Z"
    d.path(body, d.shade(MAHOG, (14, 10, 136, 160), 0.35, 0.45), sil=True, sw=3.5)
    d.rect(6, 152, 138, 14, fill=d.vshade(MAHOG, 152, 166), rx=4, sil=True, sw=3)
    d.circle(75, 78, 46, fill=d.shade(BRASS, (29, 32, 121, 124), 0.5, 0.4), sw=3)
    d.circle(75, 78, 38, fill=d.rg(["#fffaf0", CREAM, dark(CREAM, 0.12)], 62, 64, 50), sw=2.5)
    for i in range(12):
        a = math.radians(i * 30)
        r0 = 30 if i % 3 else 26
        d.path("M %s %s L %s %s" % (f(75 + r0 * math.cos(a)), f(78 + r0 * math.sin(a)), f(75 + 35 * math.cos(a)), f(78 + 35 * math.sin(a))), stroke=INK, sw=3 if i % 3 == 0 else 2)
    d.path("M 75 78 L 75 52 M 75 78 L 94 88", stroke=INK, sw=4)
    d.circle(75, 78, 4, fill=INK, sw=0)
    d.shine("M 44 64 C 48 50 58 42 70 40", 4, 0.7)
    d.save("england/clock.svg")


def glasses():
    d = doc(180, 90, "Spectacles")
    for cx in (50, 130):
        d.circle(cx, 50, 30, fill=d.lg(["#ffffff", "#cfe0ea", "#9fb8c8"], cx - 30, 20, cx + 20, 80, [0.55, 0.35, 0.45]), stroke=dark(BRASS, 0.2), sw=6, sil=True)
        d.shine("M %d 36 C %d 30 %d 28 %d 28" % (cx - 20, cx - 16, cx - 10, cx - 4), 4, 0.8)
    d.path("M 80 46 C 84 36 96 36 100 46", stroke=dark(BRASS, 0.2), sw=6, fill=None, sil=True)
    d.path("M 20 42 L 4 30 M 160 42 L 176 30", stroke=dark(BRASS, 0.2), sw=5, fill=None, sil=True)
    d.save("england/glasses.svg")


def inkwell():
    d = doc(140, 150, "Inkwell with a quill")
    d.path("M 96 100 C 100 70 110 30 132 6 C 130 34 120 70 104 100 Z", fill=d.lg(["#ffffff", CREAM, dark(CREAM, 0.25)], 100, 6, 130, 100), sil=True, sw=2.5)
    d.path("M 100 100 L 128 12", stroke=dark(CREAM, 0.4), sw=2)
    d.ellipse(70, 134, 56, 10, fill=dark(BRASS, 0.3), sw=2.5, sil=True)
    d.path("M 24 130 L 30 76 C 34 64 106 64 110 76 L 116 130 Z", fill=d.shade(SLATE, (24, 64, 116, 130), 0.4, 0.5), sil=True, sw=3.5)
    d.rect(48, 56, 44, 14, fill=d.shade(BRASS, (48, 56, 92, 70)), rx=4, sw=3)
    d.ellipse(70, 56, 18, 5, fill=INK, sw=2)
    d.shine("M 38 84 L 36 120", 5, 0.55)
    d.save("england/inkwell.svg")


def key():
    d = doc(190, 90, "Key")
    b = d.vshade(BRASS, 14, 80, 0.5, 0.45)
    d.circle(42, 46, 32, fill=b, sil=True, sw=3.5)
    d.circle(42, 46, 14, fill="#3a2a14", sw=3)
    d.rect(70, 38, 106, 16, fill=b, rx=4, sil=True, sw=3.5)
    d.path("M 140 54 L 140 76 L 152 76 L 152 64 L 162 64 L 162 78 L 176 78 L 176 54 Z", fill=b, sil=True, sw=3)
    d.shine("M 22 34 C 28 24 38 20 48 20 M 80 42 L 168 42", 4, 0.65)
    d.save("england/key.svg")


def magnifier():
    d = doc(150, 190, "Magnifying glass")
    d.path("M 84 112 L 124 176", stroke=INK, sw=22, fill=None, sil=True)
    d.path("M 84 112 L 124 176", stroke=MAHOG, sw=16, fill=None)
    d.path("M 80 106 L 92 124", stroke=BRASS, sw=18, fill=None)
    d.circle(64, 64, 50, fill=d.lg(["#ffffff", "#cfe3ee", "#8fb0c6"], 20, 20, 100, 110, [0.7, 0.45, 0.6]), stroke=None, sw=0)
    d.circle(64, 64, 50, fill=None, stroke=d.shade(BRASS, (14, 14, 114, 114), 0.5, 0.4), sw=12, sil=True)
    d.circle(64, 64, 56, fill=None, stroke=INK, sw=2, opacity=0.6)
    d.shine("M 36 50 C 40 36 50 28 62 26", 6, 0.9)
    d.save("england/magnifier.svg")


def teapot():
    d = doc(190, 150, "Teapot")
    china = "#f4eee0"
    d.path("M 150 70 C 176 64 180 36 172 26 C 168 40 160 60 142 66", fill=None, stroke=INK, sw=12, sil=True)
    d.path("M 150 70 C 176 64 180 36 172 26 C 168 40 160 60 142 66", fill=None, stroke=china, sw=7)
    d.path("M 40 64 C 10 60 10 110 46 110", fill=None, stroke=INK, sw=16, sil=True)
    d.path("M 40 64 C 10 60 10 110 46 110", fill=None, stroke=d.shade(china, (10, 60, 46, 110)), sw=10)
    d.path("M 40 52 C 40 30 146 30 146 52 C 160 90 146 130 120 138 L 66 138 C 40 130 26 90 40 52 Z", fill=d.shade(china, (26, 30, 160, 138), 0.4, 0.3), sil=True, sw=3.5)
    d.ellipse(93, 44, 46, 10, fill=dark(china, 0.12), sw=2.5)
    d.path("M 76 40 C 76 22 110 22 110 40 Z", fill=d.shade(china, (76, 22, 110, 40)), sw=2.5)
    d.circle(93, 20, 7, fill=BRASS, sw=2.5)
    d.path("M 38 84 C 70 96 116 96 148 84", stroke=BURG, sw=7, fill=None)
    for x in (62, 93, 124):
        d.circle(x, 110, 7, fill=SLATE, sw=1.5, opacity=0.9)
    d.shine("M 52 60 C 48 76 50 96 58 112", 6, 0.7)
    d.save("england/teapot.svg")


def tallhat():
    d = doc(170, 170, "Top hat")
    blk = "#2b2a30"
    d.ellipse(85, 146, 78, 18, fill=d.lg([light(blk, 0.3), blk, dark(blk, 0.4)], 10, 128, 60, 164), sil=True, sw=3.5)
    d.path("M 40 142 L 44 22 C 60 12 110 12 126 22 L 130 142 Z", fill=d.hshade(blk, 40, 130, 0.3, 0.3), sil=True, sw=3.5)
    d.ellipse(85, 22, 41, 9, fill=light(blk, 0.2), sw=3)
    d.path("M 41 112 L 129 112 L 130 136 L 40 136 Z", fill=BURG, sw=2.5)
    d.shine("M 54 34 L 52 104", 5, 0.35)
    d.save("england/tallhat.svg")


def pipe():
    d = doc(190, 120, "Tobacco pipe")
    d.path("M 170 26 C 140 30 110 46 90 60", fill=None, stroke=INK, sw=14, sil=True)
    d.path("M 170 26 C 140 30 110 46 90 60", fill=None, stroke="#2b2220", sw=9)
    d.path("M 172 20 L 184 18 L 184 32 L 172 32 Z", fill="#1a1412", sw=2)
    d.path("M 98 52 L 116 44 L 122 56 L 104 66 Z", fill=BRASS, sw=2.5)
    bowl = "M 30 36 L 96 36 C 98 70 92 104 62 108 C 34 106 26 70 30 36 Z"
    d.path(bowl, d.shade("#8b4a2b", (26, 36, 98, 108), 0.35, 0.45), sil=True, sw=3.5)
    d.ellipse(63, 36, 33, 8, fill="#2a1a10", sw=3)
    d.shine("M 38 48 C 36 66 40 86 48 96", 5, 0.5)
    d.save("england/pipe.svg")


def umbrella():
    d = doc(110, 260, "Furled umbrella")
    d.path("M 55 20 L 55 236 C 55 254 30 254 30 238", fill=None, stroke=INK, sw=11, sil=True)
    d.path("M 55 20 L 55 236 C 55 254 30 254 30 238", fill=None, stroke=MAHOG, sw=7)
    canopy = "M 55 16 C 72 60 82 130 66 196 L 44 196 C 28 130 38 60 55 16 Z"
    d.path(canopy, d.hshade(SLATE, 34, 80, 0.35, 0.45), sil=True, sw=3.5)
    d.path("M 55 24 C 62 80 64 140 58 194 M 55 24 C 48 80 46 140 52 194", stroke=dark(SLATE, 0.45), sw=2, fill=None)
    d.rect(44, 120, 22, 10, fill=BURG, rx=3, sw=2)
    d.path("M 55 196 L 55 212", stroke=BRASS, sw=6)
    d.path("M 55 6 L 55 18", stroke=BRASS, sw=5)
    d.shine("M 46 60 C 42 90 42 130 46 170", 4, 0.35)
    d.save("england/umbrella.svg")


def cup():
    d = doc(150, 110, "Teacup and saucer")
    china = "#f4eee0"
    d.ellipse(72, 92, 66, 13, fill=d.shade(china, (6, 79, 138, 105), 0.3, 0.35), sil=True, sw=3)
    d.path("M 110 40 C 138 38 138 74 104 72", fill=None, stroke=INK, sw=13, sil=True)
    d.path("M 110 40 C 138 38 138 74 104 72", fill=None, stroke=china, sw=8)
    d.path("M 28 30 L 116 30 C 114 66 100 90 72 90 C 44 90 30 66 28 30 Z", fill=d.shade(china, (28, 30, 116, 90), 0.4, 0.3), sil=True, sw=3.5)
    d.ellipse(72, 30, 44, 9, fill="#8a5a32", sw=3)
    d.path("M 32 48 C 60 56 88 56 114 48", stroke=BURG, sw=5, fill=None)
    d.shine("M 40 44 C 40 58 46 72 54 80", 4, 0.65)
    d.save("england/cup.svg")


def bell():
    d = doc(140, 150, "Desk bell")
    d.rect(12, 118, 116, 20, fill=d.vshade(MAHOG, 118, 138), rx=6, sil=True, sw=3)
    dome = "M 20 118 C 20 60 40 36 70 36 C 100 36 120 60 120 118 Z"
    d.path(dome, d.shade(BRASS, (20, 36, 120, 118), 0.55, 0.45), sil=True, sw=3.5)
    d.rect(64, 14, 12, 24, fill=dark(BRASS, 0.2), rx=3, sw=2.5)
    d.ellipse(70, 14, 16, 6, fill=d.shade(BRASS, (54, 8, 86, 20)), sw=2.5)
    d.shine("M 38 100 C 38 70 48 54 64 48", 6, 0.75)
    d.save("england/bell.svg")


def card():
    d = doc(110, 150, "Playing card")
    d.rect(10, 8, 90, 132, fill=d.lg(["#ffffff", CREAM, dark(CREAM, 0.12)], 10, 8, 80, 140), rx=10, sil=True, sw=3)
    heart = "M 55 98 C 30 78 26 60 38 52 C 46 46 54 52 55 60 C 56 52 64 46 72 52 C 84 60 80 78 55 98 Z"
    d.path(heart, fill=d.shade("#b8242e", (26, 46, 84, 98)), sw=2.5)
    d.path("M 22 22 L 30 40 L 38 22 M 25 30 L 35 30", stroke="#b8242e", sw=3.5, fill=None)
    d.path("M 72 126 L 80 108 L 88 126 M 75 118 L 85 118", stroke="#b8242e", sw=3.5, fill=None)
    d.save("england/card.svg")


def spoon():
    d = doc(80, 200, "Silver spoon")
    sv = d.lg(["#ffffff", "#c8ced6", "#7c8692"], 20, 10, 60, 190)
    d.path("M 40 8 C 62 8 66 40 60 58 C 56 70 46 74 44 82 L 48 180 C 48 192 32 192 32 180 L 36 82 C 34 74 24 70 20 58 C 14 40 18 8 40 8 Z", fill=sv, sil=True, sw=3)
    d.ellipse(40, 40, 14, 24, fill=dark("#c8ced6", 0.15), sw=0, opacity=0.6)
    d.shine("M 30 22 C 26 32 26 46 30 56", 3, 0.9)
    d.save("england/spoon.svg")


def revolver():
    d = doc(200, 130, "Revolver")
    st = d.vshade(SLATE, 20, 80, 0.45, 0.5)
    d.rect(60, 28, 130, 18, fill=st, rx=4, sil=True, sw=3.5)
    d.rect(184, 22, 8, 8, fill=st, sw=2)
    d.path("M 48 24 L 96 24 L 100 68 L 54 74 Z", fill=st, sil=True, sw=3.5)
    d.rect(60, 36, 40, 30, fill=d.vshade(STEEL, 36, 66, 0.45, 0.4), rx=8, sw=3)
    d.path("M 60 46 L 100 46 M 60 56 L 100 56", stroke=dark(SLATE, 0.4), sw=2)
    d.path("M 54 70 C 44 90 28 112 20 118 L 46 124 C 56 110 66 94 72 74 Z", fill=d.shade(MAHOG, (20, 70, 72, 124), 0.35, 0.4), sil=True, sw=3.5)
    d.path("M 72 74 C 80 92 96 92 100 78", fill=None, stroke=INK, sw=4)
    d.path("M 40 22 L 48 14 L 56 24", fill=st, sw=2.5)
    d.shine("M 66 32 L 180 32", 3, 0.6)
    d.save("england/revolver.svg")


def violin():
    d = doc(110, 270, "Violin")
    wood = "#a8542a"
    body = ("M 55 96 C 30 96 18 110 22 130 C 24 142 34 146 34 156 C 34 166 18 172 18 198 C 18 240 40 252 55 252 "
            "C 70 252 92 240 92 198 C 92 172 76 166 76 156 C 76 146 86 142 88 130 C 92 110 80 96 55 96 Z")
    d.path(body, d.shade(wood, (18, 96, 92, 252), 0.45, 0.45), sil=True, sw=3.5)
    d.rect(49, 20, 12, 150, fill="#241a14", rx=4, sil=True, sw=2.5)
    d.path("M 46 22 C 40 10 56 2 62 10 C 66 16 60 22 55 20", fill=d.shade(wood, (40, 2, 66, 22)), sw=2.5, sil=True)
    d.path("M 44 30 L 40 30 M 66 30 L 70 30 M 44 44 L 40 44 M 66 44 L 70 44", stroke="#241a14", sw=5)
    d.path("M 40 176 C 36 184 40 192 44 196 M 70 176 C 74 184 70 192 66 196", stroke=INK, sw=3, fill=None)
    d.rect(44, 206, 22, 6, fill=CREAM, rx=2, sw=1.5)
    d.line([(52, 40), (52, 236)], "#efe6d2", sw=1.2)
    d.line([(58, 40), (58, 236)], "#efe6d2", sw=1.2)
    d.path("M 40 226 L 70 226 L 64 246 L 46 246 Z", fill="#241a14", sw=2)
    d.shine("M 30 116 C 28 126 32 136 38 142 M 26 196 C 26 220 34 236 46 244", 4, 0.5)
    d.save("england/violin.svg")


# decoys ----------------------------------------------------------------------------------------

def books_stack():
    d = doc(230, 170, "Stack of books (decoy)")
    d.contact(115, 160, 105, 10)
    cols = (GREEN, BURG, SLATE, MAHOG)
    y = 150
    for i, (w, c, dx) in enumerate(((200, GREEN, 0), (180, BURG, 10), (190, SLATE, -6), (160, MAHOG, 16))):
        x = 15 + dx
        d.rect(x, y - 32, w, 32, fill=d.vshade(c, y - 32, y, 0.35, 0.4), rx=4, sil=True, sw=3)
        d.rect(x + w - 14, y - 28, 10, 24, fill=CREAM, sw=1.5)
        d.path("M %d %d L %d %d" % (x + 20, y - 16, x + w - 40, y - 16), stroke=BRASS, sw=3)
        y -= 34
    d.save("england/books_stack.svg")


def flower_vase():
    d = doc(190, 280, "Vase of roses (decoy)")
    d.contact(95, 270, 60, 9)
    rnd = random.Random(4)
    for i in range(9):
        a = math.radians(-150 + i * 15)
        x = 95 + 80 * math.cos(a); y = 120 + 90 * math.sin(a)
        d.path("M 95 170 Q %s %s %s %s" % (f((95 + x) / 2 + rnd.uniform(-10, 10)), f((170 + y) / 2), f(x), f(y)), stroke="#2f5a30", sw=4, fill=None)
        d.ellipse(x + 12, y + 10, 16, 8, fill="#3f7a3a", sw=2, transform="rotate(%d %s %s)" % (rnd.randint(-40, 40), f(x + 12), f(y + 10)))
    for (x, y, r) in ((60, 60, 22), (100, 40, 24), (140, 66, 22), (80, 96, 20), (124, 100, 20), (40, 104, 17), (156, 110, 17)):
        d.circle(x, y, r, fill=d.rg([light("#c43a4a", 0.3), "#c43a4a", dark("#c43a4a", 0.4)], x - 6, y - 6, r * 1.3), sil=True, sw=2.5)
        d.path("M %d %d C %d %d %d %d %d %d" % (x - r / 2, y, x - r / 3, y - r / 2, x + r / 2, y - r / 2, x + r / 3, y + r / 3), stroke=dark("#c43a4a", 0.45), sw=2.5, fill=None)
    d.path("M 62 150 C 40 190 50 250 70 268 L 120 268 C 140 250 150 190 128 150 Z", fill=d.shade(SLATE, (40, 150, 150, 268), 0.45, 0.45), sil=True, sw=3.5)
    d.rect(56, 140, 78, 16, fill=d.vshade(SLATE, 140, 156), rx=6, sw=3)
    d.path("M 52 210 L 138 210", stroke=BRASS, sw=5)
    d.shine("M 62 176 C 56 200 58 230 66 250", 5, 0.4)
    d.save("england/flower_vase.svg")


def armchair():
    d = doc(420, 400, "Wing armchair (decoy)")
    d.contact(210, 384, 190, 16, 0.35)
    lea = BURG
    d.path("M 70 40 C 70 10 350 10 350 40 L 340 260 L 80 260 Z", fill=d.shade(lea, (70, 10, 350, 260), 0.3, 0.45), sil=True, sw=4)
    for x in (140, 210, 280):
        for y in (70, 130, 190):
            d.circle(x, y, 5, fill=BRASS, sw=1.5)
            d.path("M %d %d L %d %d" % (x - 30, y + 30, x, y), stroke=dark(lea, 0.4), sw=2, opacity=0.7)
    d.rect(70, 240, 280, 70, fill=d.vshade(lea, 240, 310, 0.3, 0.4), rx=20, sw=4)
    for sx in (14, 336):
        d.path("M %d 150 C %d 120 %d 120 %d 150 L %d 340 L %d 340 Z" % (sx, sx + 10, sx + 60, sx + 70, sx + 66, sx + 4), fill=d.hshade(lea, sx, sx + 70, 0.35, 0.45), sil=True, sw=4)
        d.path("M %d 150 C %d 130 %d 130 %d 150" % (sx + 4, sx + 14, sx + 56, sx + 66), stroke=light(lea, 0.3), sw=4, fill=None)
    d.rect(60, 310, 300, 40, fill=d.vshade(MAHOG, 310, 350), rx=6, sw=4)
    for x in (74, 330):
        d.rect(x, 350, 18, 34, fill=MAHOG, rx=4, sw=3)
    d.save("england/armchair.svg")


def papers():
    d = doc(240, 130, "Loose letters (decoy)")
    for i, (x, y, r) in enumerate(((30, 20, -8), (80, 30, 6), (120, 16, 14))):
        cx, cy = x + 50, y + 45
        d.rect(x, y, 100, 90, fill=d.lg(["#fffaf0", CREAM, dark(CREAM, 0.12)], x, y, x + 80, y + 90), rx=3, sil=True, sw=2.5,
               transform="rotate(%d %d %d)" % (r, cx, cy))
        for k in range(5):
            d.path("M %d %d L %d %d" % (x + 12, y + 18 + k * 14, x + 86 - (k % 2) * 18, y + 18 + k * 14), stroke=SLATE, sw=2, opacity=0.7,
                   transform="rotate(%d %d %d)" % (r, cx, cy))
    d.save("england/papers.svg")


def coal_scuttle():
    d = doc(200, 180, "Coal scuttle (decoy)")
    d.contact(100, 170, 86, 10)
    d.path("M 30 60 L 170 40 L 160 160 L 44 160 Z", fill=d.shade(BRASS, (30, 40, 170, 160), 0.45, 0.5), sil=True, sw=3.5)
    for (x, y, r) in ((60, 56, 18), (90, 46, 20), (124, 44, 18), (150, 40, 14), (76, 40, 14)):
        d.circle(x, y, r, fill=d.shade("#2b2a30", (x - r, y - r, x + r, y + r), 0.3, 0.3), sw=2)
    d.path("M 70 80 C 70 60 130 56 130 78", stroke=dark(BRASS, 0.45), sw=7, fill=None)
    d.rect(40, 156, 124, 12, fill=dark(BRASS, 0.35), rx=4, sw=2.5)
    d.shine("M 42 76 L 52 148", 5, 0.5)
    d.save("england/coal_scuttle.svg")


# background ------------------------------------------------------------------------------------

def background():
    W, H = 1400, 1920
    d = doc(W, H, "Victorian study: damask walls, bookcases, fireplace, painting, desk and rug")
    rnd = random.Random(21)
    WALL_END = 1250
    d.rect(0, 0, W, WALL_END, fill=d.lg([light(GREEN, 0.12), GREEN, dark(GREEN, 0.35)], 0, 0, W * 0.5, WALL_END), sw=0)
    # damask: stripes and a diamond motif
    for i in range(15):
        d.rect(i * 100 + 40, 0, 20, WALL_END, fill=dark(GREEN, 0.18), sw=0, opacity=0.8)
    for row in range(12):
        for col in range(15):
            x = col * 100 + (50 if row % 2 else 0)
            y = 60 + row * 100
            d.poly([(x, y - 26), (x + 16, y), (x, y + 26), (x - 16, y)], fill=light(GREEN, 0.12), sw=0, opacity=0.7)
    # picture rail and cornice
    d.rect(0, 0, W, 70, fill=d.vshade(CREAM, 0, 70, 0.2, 0.35), sw=3)
    d.rect(0, 70, W, 14, fill=MAHOG, sw=2)
    # wainscot
    d.rect(0, 960, W, WALL_END - 960, fill=d.vshade(MAHOG, 960, WALL_END, 0.25, 0.35), stroke=INK, sw=3)
    for i in range(8):
        d.rect(20 + i * 175, 990, 140, 220, fill=dark(MAHOG, 0.15), rx=6, stroke=INK, sw=3)
    # floorboards and rug
    d.rect(0, WALL_END, W, H - WALL_END, fill=d.lg([dark(MAHOG, 0.1), dark(MAHOG, 0.5)], 0, WALL_END, 0, H), sw=0)
    for i in range(-8, 10):
        d.path("M %d %d L %d %d" % (700 + i * 80, WALL_END, 700 + i * 230, H), stroke=INK, sw=2, opacity=0.5)
    d.poly([(330, 1330), (1070, 1330), (1300, 1920), (100, 1920)], fill=d.lg([BURG, dark(BURG, 0.35)], 0, 1330, 0, H), stroke=INK, sw=4)
    d.poly([(370, 1360), (1030, 1360), (1240, 1920), (160, 1920)], fill=None, stroke=BRASS, sw=8)
    for i in range(5):
        y = 1420 + i * 110
        d.poly([(700, y - 30), (760, y), (700, y + 30), (640, y)], fill=dark(BRASS, 0.2), sw=2, opacity=0.8)
    # bookcases on both sides
    for (x0, x1) in ((0, 420), (980, W)):
        d.rect(x0, 120, x1 - x0, WALL_END - 110, fill=d.hshade(MAHOG, x0, x1, 0.25, 0.4), stroke=INK, sw=4)
        d.rect(x0 - 10, 100, x1 - x0 + 20, 40, fill=d.vshade(MAHOG, 100, 140), rx=4, stroke=INK, sw=4)
        inner0, inner1 = x0 + 30, x1 - 30
        for k in range(6):
            top = 160 + k * 180
            d.rect(inner0, top, inner1 - inner0, 150, fill=dark(MAHOG, 0.55), sw=0)
            x = inner0 + 4
            while x < inner1 - 30:
                w = rnd.randint(20, 36)
                h = rnd.randint(96, 146)
                if rnd.random() < 0.12:
                    x += rnd.randint(30, 60)
                    continue
                c = rnd.choice((GREEN, BURG, SLATE, MAHOG, "#6b4a2b", dark(BURG, 0.2), "#35506a"))
                if x + w > inner1 - 4:
                    break
                d.rect(x, top + 150 - h, w, h, fill=d.hshade(c, x, x + w, 0.3, 0.35), stroke=INK, sw=2)
                d.path("M %d %d L %d %d M %d %d L %d %d" % (x + 4, top + 170 - h, x + w - 4, top + 170 - h, x + 4, top + 134, x + w - 4, top + 134),
                       stroke=BRASS, sw=2, opacity=0.8)
                x += w + 1
            d.rect(inner0 - 6, top + 150, inner1 - inner0 + 12, 22, fill=d.vshade(MAHOG, top + 150, top + 172, 0.35, 0.3), stroke=INK, sw=3)
    # painting above the fireplace
    d.rect(500, 230, 400, 330, fill=d.shade(BRASS, (500, 230, 900, 560), 0.45, 0.5), stroke=INK, sw=4)
    d.rect(530, 260, 340, 270, fill=d.lg(["#c9d6d8", "#8ea6a0", "#4e6a50"], 0, 260, 0, 530), stroke=INK, sw=3)
    d.path("M 530 440 C 600 400 660 420 720 380 C 780 350 830 400 870 380 L 870 530 L 530 530 Z", fill="#4e6a50", sw=0)
    d.path("M 530 480 C 620 460 700 490 870 450 L 870 530 L 530 530 Z", fill="#3e5a40", sw=0)
    d.circle(800, 320, 24, fill="#f1e6c0", sw=0, opacity=0.9)
    # fireplace
    d.rect(470, 760, 460, 40, fill=d.vshade(CREAM, 760, 800, 0.3, 0.35), rx=4, stroke=INK, sw=4)
    d.rect(500, 800, 400, 450, fill=d.hshade(CREAM, 500, 900, 0.15, 0.35), stroke=INK, sw=4)
    d.path("M 570 1250 L 570 940 C 570 880 830 880 830 940 L 830 1250 Z", fill="#1c1410", stroke=INK, sw=4)
    d.path("M 590 1250 L 590 950 C 590 900 810 900 810 950 L 810 1250 Z", fill=d.lg(["#2a1a12", "#3a2418"], 0, 900, 0, 1250), sw=0)
    for (x, y, r) in ((640, 1210, 40), (700, 1190, 46), (760, 1212, 38)):
        d.ellipse(x, y, r, 20, fill=d.lg(["#ffcf6b", "#e0602a", "#7a1e10"], x, y - 20, x, y + 20), stroke="#3a1208", sw=2)
    d.path("M 620 1200 C 640 1120 660 1140 670 1080 C 690 1130 700 1100 712 1050 C 730 1110 750 1120 760 1080 C 780 1130 790 1160 780 1200 Z",
           fill=d.lg(["#fff3b0", "#ffb34a", "#e0602a"], 0, 1050, 0, 1200), sw=0, opacity=0.9)
    d.rect(540, 1250, 320, 30, fill=d.vshade(SLATE, 1250, 1280), stroke=INK, sw=3)
    d.rect(560, 1236, 280, 16, fill=BRASS, rx=6, stroke=INK, sw=2)
    # a window of night light to the right of the fireplace, between shelf and chimney
    d.rect(930, 320, 40, 420, fill=dark(GREEN, 0.3), sw=0, opacity=0.6)
    # the desk in the front
    d.contact(700, 1880, 560, 40, 0.4)
    d.poly([(230, 1390), (1170, 1390), (1250, 1500), (150, 1500)], fill=d.lg([light(MAHOG, 0.12), MAHOG], 0, 1390, 0, 1500), stroke=INK, sw=4)
    d.poly([(300, 1402), (1100, 1402), (1150, 1486), (250, 1486)], fill=d.lg([light(GREEN, 0.1), dark(GREEN, 0.2)], 0, 1402, 0, 1486), stroke=BRASS, sw=3)
    d.rect(150, 1500, 1100, 50, fill=d.vshade(MAHOG, 1500, 1550, 0.35, 0.35), rx=6, stroke=INK, sw=4)
    d.rect(190, 1550, 1020, 370, fill=d.hshade(MAHOG, 190, 1210, 0.2, 0.45), stroke=INK, sw=4)
    for x in (230, 760):
        d.rect(x, 1590, 410, 120, fill=dark(MAHOG, 0.12), rx=6, stroke=INK, sw=3)
        d.rect(x + 185, 1640, 40, 14, fill=BRASS, rx=5, stroke=INK, sw=2)
    # a green-shaded reading lamp glow on the left shelf end
    d.ellipse(250, 1320, 200, 60, fill="#000000", sw=0, opacity=0.18)
    d.save("england/background.svg")


OBJECTS = [
    ("HOGBook", "book", -3.6, 3.55, 8, 0.75, 11, "Hard"),
    ("HOGCandlestick", "candlestick", -1.8, 2.55, 0, 0.85, 11, "Easy"),
    ("HOGClock", "clock", 0.0, 2.4, 0, 0.9, 11, "Easy"),
    ("HOGGlasses", "glasses", 2.1, -5.45, -10, 0.75, 14, "Medium"),
    ("HOGInkwell", "inkwell", -3.4, -4.8, 0, 0.85, 14, "Easy"),
    ("HOGKey", "key", 3.7, 1.7, -25, 0.78, 11, "Hard"),
    ("HOGMagnifier", "magnifier", -0.4, -5.0, -60, 0.8, 14, "Medium"),
    ("HOGTeapot", "teapot", 3.7, 5.6, 0, 0.7, 11, "Medium"),
    ("HOGTallHat", "tallhat", -1.6, -3.1, -14, 0.8, 13, "Medium"),
    ("HOGTobaccoPipe", "pipe", 1.7, 2.45, 0, 0.76, 11, "Medium"),
    ("HOGUmbrella", "umbrella", 4.4, -2.4, -12, 0.9, 12, "Medium"),
    ("HOGCup", "cup", 0.9, -4.7, 0, 0.8, 14, "Easy"),
    ("HOGBell", "bell", -3.9, 7.5, 0, 0.7, 11, "Hard"),
    ("HOGCard", "card", 2.95, 3.35, -8, 0.75, 11, "Hard"),
    ("HOGSpoon", "spoon", 3.35, -4.9, 74, 0.75, 14, "Medium"),
    ("HOGRevolver", "revolver", 3.8, -0.15, 0, 0.7, 11, "Hard"),
    ("HOGViolin", "violin", -4.4, 0.9, 10, 0.8, 11, "Medium"),
]

DECOYS = [
    ("armchair", -3.2, -2.1, 0, 1.0, 5),
    ("flower_vase", 4.2, -4.3, 0, 0.9, 15),
    ("books_stack", -2.0, -4.95, 0, 0.8, 13),
    ("papers", 0.6, -5.15, 0, 0.9, 12),
    ("coal_scuttle", 2.0, -2.7, 0, 0.8, 5),
]


def main():
    for fn in (book, candlestick, clock, glasses, inkwell, key, magnifier, teapot, tallhat, pipe, umbrella, cup, bell, card, spoon,
               revolver, violin, books_stack, flower_vase, armchair, papers, coal_scuttle, background):
        fn()
    write_layout("England", FOLDER, OBJECTS, DECOYS)


if __name__ == "__main__":
    main()
