#!/usr/bin/env python3
"""Makes the chapter screens' pictures, clips and templates, and puts the
chapter screen as the "chapter" node of the Orvi STROY scene template (with
the shared image template, the numeral sprites and the win and lose clips on
the game resources).

Numerals, multiplier and score pieces are looked up by name; their files are
named <set>_<name>, a non-ASCII name spelt as "u" and its code point in hex
("orvi_ui_chapter_num_u7b2c" is the piece "第"; any character other than a
letter, digit or "_" is spelt so).

Run from anywhere: python3 assets/tools/make_orvi_chapter.py [--no-art]
"""
import json
import math
import os
import struct
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_orvi_index import HERE, SCENE, FILL, cover, mix, over, rect, round_rect, widget, write_png  # noqa: E402

P = "orvi_ui_chapter"


def ascii_name(name):
    return "".join(c if (c.isascii() and (c.isalnum() or c == "_")) else "u%x" % ord(c) for c in name)


def seg_dist(px, py, ax, ay, bx, by):
    dx, dy = bx - ax, by - ay
    L = dx * dx + dy * dy
    t = 0 if L == 0 else max(0.0, min(1.0, ((px - ax) * dx + (py - ay) * dy) / L))
    return math.hypot(px - (ax + t * dx), py - (ay + t * dy))


def glyph_png(name, w, h, polylines, fill, edge=(70, 30, 40), thick=0.07, ring=None):
    """Strokes in a unit box (y down), drawn thick with a dark edge."""
    segs = []
    for line in polylines:
        for a, b in zip(line, line[1:]):
            segs.append((a[0], a[1], b[0], b[1]))
    pad = 0.12
    def px(x, y):
        u = (x / w - pad) / (1 - 2 * pad)
        v = (y / h - pad) / (1 - 2 * pad)
        d = min([seg_dist(u, v, *s) for s in segs] or [9])
        if ring:
            d = min(d, abs(math.hypot(u - 0.5, v - 0.5) - ring))
        s = 1.0 / max(w, h)
        inner = cover((d - thick) / s, 1.2)
        outer = cover((d - thick - 0.05) / s, 1.2)
        col = mix(fill, (255, 255, 255), max(0.0, 0.45 - v * 0.6))
        return over((*col, 255 * inner), (*edge, 255 * outer))
    write_png(os.path.join(HERE, name + ".png"), w, h, px)


CN = {
    "1": [[(0.05, 0.5), (0.95, 0.5)]],
    "2": [[(0.2, 0.3), (0.8, 0.3)], [(0.05, 0.75), (0.95, 0.75)]],
    "3": [[(0.2, 0.18), (0.8, 0.18)], [(0.25, 0.5), (0.75, 0.5)], [(0.05, 0.84), (0.95, 0.84)]],
    "4": [[(0.1, 0.2), (0.1, 0.86), (0.9, 0.86), (0.9, 0.2), (0.1, 0.2)], [(0.4, 0.2), (0.32, 0.6)],
          [(0.6, 0.2), (0.6, 0.55), (0.75, 0.6)]],
    "5": [[(0.15, 0.12), (0.85, 0.12)], [(0.45, 0.12), (0.38, 0.86)], [(0.22, 0.48), (0.76, 0.48), (0.72, 0.86)],
          [(0.05, 0.86), (0.95, 0.86)]],
    "6": [[(0.48, 0.04), (0.56, 0.18)], [(0.05, 0.34), (0.95, 0.34)], [(0.38, 0.55), (0.18, 0.9)],
          [(0.62, 0.55), (0.84, 0.9)]],
    "7": [[(0.05, 0.46), (0.95, 0.36)], [(0.42, 0.06), (0.42, 0.82), (0.52, 0.9), (0.92, 0.9)]],
    "8": [[(0.4, 0.15), (0.12, 0.88)], [(0.6, 0.15), (0.65, 0.5), (0.92, 0.88)]],
    "9": [[(0.08, 0.34), (0.62, 0.34), (0.62, 0.82), (0.76, 0.9), (0.94, 0.8)], [(0.42, 0.06), (0.4, 0.55), (0.1, 0.9)]],
    "10": [[(0.05, 0.45), (0.95, 0.45)], [(0.5, 0.05), (0.5, 0.95)]],
    "第": [[(0.14, 0.02), (0.05, 0.18)], [(0.12, 0.08), (0.42, 0.08)], [(0.24, 0.1), (0.3, 0.2)],
          [(0.62, 0.02), (0.53, 0.18)], [(0.6, 0.08), (0.92, 0.08)], [(0.72, 0.1), (0.78, 0.2)],
          [(0.18, 0.32), (0.8, 0.32), (0.8, 0.5), (0.2, 0.5), (0.2, 0.68), (0.86, 0.68), (0.82, 0.86), (0.74, 0.9)],
          [(0.5, 0.24), (0.5, 0.98)], [(0.44, 0.7), (0.12, 0.96)]],
    "章": [[(0.5, 0.0), (0.53, 0.08)], [(0.2, 0.13), (0.8, 0.13)], [(0.34, 0.19), (0.4, 0.29)],
          [(0.66, 0.19), (0.6, 0.29)], [(0.06, 0.33), (0.94, 0.33)],
          [(0.25, 0.42), (0.75, 0.42), (0.75, 0.66), (0.25, 0.66), (0.25, 0.42)], [(0.25, 0.54), (0.75, 0.54)],
          [(0.06, 0.8), (0.94, 0.8)], [(0.5, 0.66), (0.5, 1.0)]],
}

# Seven-segment digits for scores and the multiplier.
SEG = {"a": [(0.18, 0.06), (0.82, 0.06)], "b": [(0.86, 0.1), (0.86, 0.46)], "c": [(0.86, 0.54), (0.86, 0.9)],
       "d": [(0.18, 0.94), (0.82, 0.94)], "e": [(0.14, 0.54), (0.14, 0.9)], "f": [(0.14, 0.1), (0.14, 0.46)],
       "g": [(0.18, 0.5), (0.82, 0.5)]}
DIGIT = {"0": "abcdef", "1": "bc", "2": "abged", "3": "abgcd", "4": "fgbc", "5": "afgcd", "6": "afgedc",
         "7": "abc", "8": "abcdefg", "9": "abcfgd"}

BEI = [[(0.25, 0.04), (0.06, 0.44)], [(0.17, 0.3), (0.17, 0.98)], [(0.62, 0.0), (0.64, 0.1)],
       [(0.38, 0.14), (0.94, 0.14)], [(0.5, 0.2), (0.55, 0.3)], [(0.82, 0.2), (0.76, 0.3)],
       [(0.34, 0.38), (0.96, 0.38)], [(0.46, 0.55), (0.86, 0.55), (0.86, 0.92), (0.46, 0.92), (0.46, 0.55)]]


def wav(name, notes, seconds):
    rate = 11025
    n = int(rate * seconds)
    data = bytearray()
    for i in range(n):
        t = i / rate
        k = min(len(notes) - 1, int(t / seconds * len(notes)))
        f = notes[k]
        env = math.exp(-3 * ((t * len(notes) / seconds) % 1))
        v = 0.35 * env * (math.sin(2 * math.pi * f * t) + 0.3 * math.sin(4 * math.pi * f * t))
        data += struct.pack("<h", int(max(-1, min(1, v)) * 32000))
    hdr = b"RIFF" + struct.pack("<I", 36 + len(data)) + b"WAVEfmt " + struct.pack("<IHHIIHH", 16, 1, 1, rate, rate * 2, 2, 16)
    with open(os.path.join(HERE, name + ".wav"), "wb") as f:
        f.write(hdr + b"data" + struct.pack("<I", len(data)) + data)


def art():
    p = lambda n: os.path.join(HERE, n + ".png")
    gold = (255, 206, 92)
    for name, lines in CN.items():
        glyph_png(P + "_num_" + ascii_name(name), 40, 48, lines, gold)
    glyph_png(P + "_num_0", 40, 48, [], gold, ring=0.36)
    pink = (255, 140, 190)
    for d, segs in DIGIT.items():
        lines = [SEG[s] for s in segs]
        glyph_png(P + "_mul_" + d, 32, 52, lines, pink, thick=0.09)
        glyph_png(P + "_score_" + d, 30, 46, lines, gold, thick=0.09)
    glyph_png(P + "_mul_x", 32, 52, [[(0.2, 0.35), (0.8, 0.85)], [(0.8, 0.35), (0.2, 0.85)]], pink, thick=0.09)
    glyph_png(P + "_mul_dian", 16, 52, [[(0.5, 0.86), (0.5, 0.87)]], pink, thick=0.16)
    glyph_png(P + "_mul_bei", 48, 52, BEI, pink)
    glyph_png(P + "_score_" + ascii_name("!"), 18, 46, [[(0.5, 0.08), (0.5, 0.62)], [(0.5, 0.88), (0.5, 0.89)]],
              gold, thick=0.14)

    def banner(x, y):
        # A ribbon with a star: the score's lead-in.
        d = round_rect(x, y, 6, 10, 154, 38, 8)
        c = mix((214, 70, 120), (150, 40, 100), y / 48)
        a = cover(d)
        sx, sy = x - 80, y - 24
        ang = math.atan2(sy, sx)
        r = math.hypot(sx, sy)
        star = 11 * (0.55 + 0.45 * math.cos(5 * ang)) - r
        c = mix(c, (255, 230, 140), cover(-star))
        return (*c, 255 * a)
    write_png(p(P + "_score_" + ascii_name("本次得分")), 160, 48, banner)

    def heart(on):
        def px(x, y):
            u, v = (x - 32) / 26, (36 - y) / 26
            d = (u * u + v * v - 1) ** 3 - u * u * v ** 3
            a = 1.0 if d <= 0 else max(0.0, 1 - d * 20)
            c = mix((255, 120, 160), (230, 40, 90), y / 64) if on else (120, 110, 130)
            return (*c, 255 * a * (1 if on else 0.8))
        return px
    write_png(p(P + "_heart_on"), 64, 64, heart(True))
    write_png(p(P + "_heart_off"), 64, 64, heart(False))

    def lock(x, y):
        body = round_rect(x, y, 8, 18, 32, 36, 4)
        shackle = abs(math.hypot(x - 20, y - 16) - 7) - 2.2 if y < 19 else 9
        c = mix((240, 240, 250), (150, 150, 180), y / 40)
        a = max(cover(body), cover(shackle))
        return (*c, 255 * a)
    write_png(p(P + "_lock"), 40, 40, lock)

    def panel(x, y):
        d = round_rect(x, y, 2, 2, 126, 94, 14)
        c = mix((255, 244, 248), (246, 214, 230), y / 96)
        c = mix(c, (214, 120, 170), cover(-d - 3) * 0 + (1 - cover(d + 4)) * 0.8)
        return (*c, 255 * cover(d))
    write_png(p(P + "_panel"), 128, 96, panel)

    def bg(x, y):
        c = mix((255, 226, 236), (190, 160, 220), y / 180)
        for cx, cy, r in ((60, 40, 30), (250, 120, 45), (170, 30, 18)):
            c = mix(c, (255, 250, 252), 0.5 * math.exp(-((x - cx) ** 2 + (y - cy) ** 2) / (2 * r * r)))
        return (*c, 255)
    write_png(p(P + "_bg"), 320, 180, bg)

    def road(x, y):
        # The map: a soft meadow with a winding path.
        c = mix((214, 240, 214), (170, 214, 190), y / 140)
        py = 70 + 40 * math.sin(x / 48)
        c = mix(c, (250, 232, 200), cover(abs(y - py) - 7, 2))
        return (*c, 255)
    write_png(p(P + "_map"), 480, 140, road)

    def node(x, y):
        d = math.hypot(x - 32, y - 32) - 27
        c = mix((255, 190, 215), (214, 92, 150), y / 64)
        c = mix(c, (255, 255, 255), cover(abs(d + 3) - 1.5) * 0.7)
        return (*c, 255 * cover(d))
    write_png(p(P + "_node"), 64, 64, node)

    def btn(x, y):
        d = round_rect(x, y, 2, 2, 126, 46, 12)
        c = mix((255, 170, 205), (208, 84, 146), y / 48)
        return (*c, 255 * cover(d))
    write_png(p(P + "_btn"), 128, 48, btn)

    def bar(fill):
        def px(x, y):
            d = round_rect(x, y, 1, 1, 63, 15, 7)
            c = mix((255, 214, 120), (240, 120, 170), x / 64) if fill else (90, 60, 90)
            return (*c, 255 * cover(d) * (1 if fill else 0.7))
        return px
    write_png(p(P + "_bar"), 64, 16, bar(True))
    write_png(p(P + "_bar_bg"), 64, 16, bar(False))

    def arrow(x, y):
        d = max(abs(x - 10) - (y - 2) * 0.5, y - 18)
        return (255, 246, 200, 255 * cover(d))
    write_png(p(P + "_arrow"), 20, 20, arrow)

    def heroine(x, y):
        # A head-and-shoulders silhouette with long hair.
        head = math.hypot(x - 60, y - 58) - 30
        body = math.hypot((x - 60) / 1.6, (y - 170) / 1.0) - 55
        hair = math.hypot((x - 60) / 1.15, (y - 70) / 1.25) - 40
        c = (0, 0, 0, 0)
        c = over((120, 60, 110, 255 * cover(hair) * (y > 30 or 1)), c)
        c = over((*mix((255, 180, 210), (200, 90, 150), y / 200), 255 * cover(body)), c)
        c = over((250, 222, 206, 255 * cover(head)), c)
        return c
    write_png(p(P + "_heroine"), 120, 200, heroine)

    def frame(col, w, h, r, t):
        def px(x, y):
            d = round_rect(x, y, 1, 1, w - 1, h - 1, r)
            ring = max(d, -(d + t))
            return (*col, 255 * cover(ring))
        return px
    for q, col in (("s", (255, 210, 90)), ("a", (190, 150, 255)), ("b", (120, 190, 255)), ("c", (200, 200, 210))):
        # The card's frame is shown at its native size, the card's own.
        write_png(p(P + "_frame_" + q), 220, 320, frame(col, 220, 320, 18, 8))

    # Label badges by the sample labels' icon names: a colour and a sign each.
    def label(col, sign):
        def px(x, y):
            d = math.hypot(x - 20, y - 20) - 17
            c = mix(col, (255, 255, 255), 0.35 - y / 80)
            u, v = (x - 20) / 8, (20 - y) / 8
            if sign == "heart":
                k = (u * u + v * v - 1) ** 3 - u * u * v ** 3 <= 0
            elif sign == "star":
                a, r = math.atan2(v, u), math.hypot(u, v)
                k = r < 0.55 + 0.45 * math.cos(5 * (a - math.pi / 2))
            elif sign == "diamond":
                k = abs(u) + abs(v) < 1.1
            else:
                k = abs(u) < 1 and -0.6 < v < 0.6 - 0.5 * abs(math.sin(u * 4.7))
            c = mix(c, (255, 255, 255), 0.9 if k else 0)
            return (*c, 255 * cover(d))
        return px
    for name, col, sign in (("l3", (240, 110, 150), "heart"), ("l9", (230, 140, 90), "heart"),
                            ("l7", (250, 180, 60), "star"), ("l11", (90, 160, 230), "diamond"),
                            ("l12", (160, 110, 220), "crown"), ("l13", (110, 90, 160), "crown")):
        write_png(p(name), 40, 40, label(col, sign))

    def badge(col, letter):
        def px(x, y):
            d = math.hypot(x - 16, y - 16) - 14
            c = mix(col, (255, 255, 255), 0.3 - y / 64)
            return (*c, 255 * cover(d))
        return px
    for q, col in (("s", (250, 180, 40)), ("a", (160, 110, 240)), ("b", (80, 160, 240)), ("c", (150, 150, 160))):
        write_png(p(P + "_quality_" + q), 32, 32, badge(col, q))

    def glow(col):
        def px(x, y):
            u, v = (x - 40) / 38, (y - 56) / 54
            r = math.hypot(u, v)
            return (*col, 255 * max(0.0, 1 - r) ** 1.5)
        return px
    for q, col in (("s", (255, 220, 110)), ("a", (200, 170, 255)), ("b", (140, 200, 255)), ("c", (230, 230, 240))):
        write_png(p(P + "_glow_" + q), 80, 112, glow(col))

    def marker(on):
        def px(x, y):
            d = math.hypot(x - 16, y - 16) - 13
            c = (236, 80, 140) if on else (255, 255, 255)
            tick = seg_dist(x, y, 9, 16, 14, 22) - 2.2
            tick = min(tick, seg_dist(x, y, 14, 22, 23, 10) - 2.2)
            a = cover(d)
            col = mix(c, (255, 255, 255), cover(tick) if on else 0)
            return (*col, 255 * a)
        return px
    write_png(p(P + "_mark_on"), 32, 32, marker(True))
    write_png(p(P + "_mark_off"), 32, 32, marker(False))

    # Built-in icons of the sample game (id 2): the cast's pictures and the
    # chapter titles, read by name from the packed "2images" folder.
    icons = os.path.join(HERE, "..", "..", "..", "2images")
    os.makedirs(icons, exist_ok=True)
    looks = {"c21": ((248, 220, 200), (43, 29, 58), (255, 214, 120)), "c22": ((243, 210, 191), (122, 59, 46), (200, 170, 255)),
             "c23": ((246, 213, 195), (201, 139, 74), (140, 200, 255)), "c24": ((239, 205, 184), (79, 107, 138), (220, 220, 230)),
             "c25": ((249, 224, 208), (138, 47, 92), (255, 214, 120))}
    for name, (skin, hair, back) in looks.items():
        def face(x, y, skin=skin, hair=hair, back=back):
            c = (*mix(back, (255, 255, 255), 0.5 - y / 280), 255)
            hr = math.hypot((x - 48) / 1.1, (y - 62) / 1.2) - 38
            c = over((*hair, 255 * cover(hr)), c)
            c = over((*mix((255, 190, 215), (210, 100, 160), y / 140), 255 * cover(math.hypot((x - 48) / 1.7, y - 150) - 42)), c)
            c = over((*skin, 255 * cover(math.hypot(x - 48, (y - 60) / 1.15) - 26)), c)
            for ex in (38, 58):
                c = over((60, 40, 60, 255 * cover(math.hypot(x - ex, y - 60) - 2.6)), c)
            return c
        write_png(os.path.join(icons, name + ".png"), 96, 140, face)
    def gift(x, y):
        d = round_rect(x, y, 6, 16, 58, 58, 6)
        c = mix((255, 200, 150), (230, 110, 110), y / 64)
        c = mix(c, (255, 240, 200), cover(abs(x - 32) - 4) + cover(abs(y - 34) - 4))
        bow = min(math.hypot(x - 24, y - 12) - 7, math.hypot(x - 40, y - 12) - 7)
        return over((255, 230, 160, 255 * cover(bow)), (*c, 255 * cover(d)))
    # "piece" is the shop's item icon too; the shop art script draws it.
    if not os.path.exists(os.path.join(icons, "piece.png")):
        write_png(os.path.join(icons, "piece.png"), 64, 64, gift)
    for name, text_col, (a, b) in (("t1", None, ((255, 209, 227), (224, 112, 159))), ("t2", None, ((217, 204, 255), (138, 111, 214)))):
        n = int(name[1])
        def title(x, y, a=a, b=b, n=n):
            d = round_rect(x, y, 2, 2, 238, 58, 26)
            c = mix(a, b, y / 60)
            # One heart per chapter number between two ribbons.
            for k in range(n):
                u, v = (x - (120 - 14 * (n - 1) + 28 * k)) / 11, (30 - y) / 11 + 0.2
                h = (u * u + v * v - 1) ** 3 - u * u * v ** 3
                c = mix(c, (255, 250, 252), 1.0 if h <= 0 else max(0.0, 1 - h * 30))
            c = mix(c, (255, 240, 246), cover(abs(y - 30) - 1.5) * (1 if abs(x - 120) > 40 else 0) * 0.8)
            return (*c, 255 * cover(d))
        write_png(os.path.join(icons, name + ".png"), 240, 60, title)

    wav(P + "_win", [523.25, 659.25, 783.99, 1046.5], 0.8)
    wav(P + "_lose", [392.0, 329.63, 261.63], 0.8)


def txt(name, text, pos, size=(200, 32), font=22, align="MiddleCenter", color=None, active=True):
    t = {"text": text, "fontSize": font, "alignment": align, "outline": True}
    if color:
        t["color"] = color
    n = {"name": name, "rect": rect(pos, size), "text": t}
    if not active:
        n["active"] = False
    return n


def img(name, sprite, pos, size, active=True, **kw):
    n = {"name": name, "rect": rect(pos, size), "image": {"sprite": sprite}}
    n["image"].update(kw)
    if not active:
        n["active"] = False
    return n


def button(name, text, pos, size=(140, 48), sprite=P + "_btn", font=22):
    return {"name": name, "rect": rect(pos, size), "image": {"sprite": sprite, "raycastTarget": True},
            "button": {}, "children": [txt("label", text, (0, 0), size, font)]}


def blocker():
    return {"name": "shade", "rect": FILL, "image": {"color": "#2a103080"}, "blocker": {"fullScreen": True}}


def panel(name, size, children, pos=(0, 0)):
    return {"name": name, "rect": rect(pos, size), "image": {"sprite": P + "_panel"}, "children": children}


def card(name, pos, scale):
    fields = {"frameS": P + "_frame_s", "frameA": P + "_frame_a", "frameB": P + "_frame_b", "frameC": P + "_frame_c",
              "qualityS": P + "_quality_s", "qualityA": P + "_quality_a", "qualityB": P + "_quality_b",
              "qualityC": P + "_quality_c", "pieceS": P + "_quality_s", "pieceA": P + "_quality_a",
              "pieceB": P + "_quality_b", "pieceC": P + "_quality_c", "cardScale": [scale, scale, 1]}
    n = widget("orvi_ui_card.json", name, pos, fields)
    n["rect"]["scale"] = [scale, scale, 1]
    return n


def hearts(name, y, x0=-28, gap=28, size=24):
    return {"name": name, "rect": rect((0, y), (90, 30)),
            "children": [img("%s_%d" % (name, i), P + "_heart_off", (x0 + i * gap, 0), (size, size)) for i in range(3)]}


MAP_SLOTS = [(-400, -90), (-300, 10), (-200, 110), (-100, 30), (0, -80), (100, -150), (200, -60), (300, 40),
             (380, 140), (420, -130)]


def node_normal(i, pos):
    return {"name": "normal_%d" % i, "rect": rect(pos, (80, 80)),
            "components": [{"kind": "OrviUiChapterNodeNormal",
                            "fields": {"heartNormalSprite": P + "_heart_off", "heartGetSprite": P + "_heart_on"}}],
            "children": [
                {"name": "nodeBtn", "rect": rect((0, 0), (72, 72)),
                 "image": {"sprite": P + "_node", "raycastTarget": True}, "button": {}},
                txt("chapterText", "", (-14, 8), (30, 24), 16),
                txt("nodeText", "", (0, -4), (60, 36), 28),
                hearts("heartList", -48, -22, 22, 20),
                # On the corner, clear of the chapter and node numbers.
                img("lockImg", P + "_lock", (30, 30), (30, 30))]}


def node_img(i, pos):
    return {"name": "picture_%d" % i, "active": False, "rect": rect(pos, (80, 80)),
            "components": [{"kind": "OrviUiChapterNodeImg",
                            "fields": {"heartNormalSprite": P + "_heart_off", "heartGetSprite": P + "_heart_on"}}],
            "children": [
                {"name": "icon", "rect": rect((0, 0), (80, 80)), "rawImage": {"texture": P + "_heroine"}},
                {"name": "nodeBtn", "rect": rect((0, 0), (80, 80)),
                 "image": {"color": "#FFFFFF00", "raycastTarget": True}, "button": {}},
                hearts("heartList", -52, -22, 22, 20),
                img("lockImg", P + "_lock", (30, 30), (30, 30))]}


def index_node():
    return {
        "name": "index", "rect": FILL, "components": [{"kind": "OrviUiChapterIndex",
                                                        "fields": {"chapterBtn": P + "_btn_item"}}],
        "children": [
            img("bg", P + "_bg", (0, 0), (0, 0)) | {"rect": FILL},
            {"name": "btnScroll", "rect": rect((-530, -40), (190, 560)), "image": {"color": "#FFFFFF40", "raycastTarget": True},
             "scroll": {"horizontal": False}, "mask": {},
             "children": [{"name": "Content", "rect": rect((0, 270), (190, 540), pivot=(0.5, 1))}]},
            {"name": "mapScroll", "rect": rect((110, -40), (980, 560)), "image": {"color": "#FFFFFF00", "raycastTarget": True},
             "scroll": {"vertical": False}, "mask": {},
             "children": [{"name": "Content", "rect": rect((0, 0), (980, 560)), "children": [
                 img("road", P + "_map", (0, 0), (980, 560)),
                 {"name": "map", "rect": rect((0, 0), (980, 560)), "components": [{"kind": "OrviUiChapterMap"}],
                  "children": [
                      {"name": "normaNodelList", "rect": rect((0, 0), (980, 560)),
                       "children": [node_normal(i, p) for i, p in enumerate(MAP_SLOTS)]},
                      {"name": "imgNodeList", "rect": rect((0, 0), (980, 560)),
                       "children": [node_img(i, p) for i, p in enumerate(MAP_SLOTS)]}]}]}]},
            button("backBtn", "返回", (-560, 310), (110, 48)),
            img("heartIcon", P + "_heart_on", (-400, 310), (36, 36)),
            txt("heartText", "0/0", (-330, 310), (100, 40), 26, "MiddleLeft"),
            # Between the heart count and the counters (from x -24), clear of both.
            {"name": "titleImg", "rect": rect((-155, 310), (240, 60)), "rawImage": {}},
            widget("orvi_ui_my_info.json", "myInfo", (296, 318)),
        ]}


def node_info():
    labels = {"name": "labelList", "rect": rect((0, -20), (200, 40)),
              "children": [img("label_%d" % i, P + "_quality_c", (-60 + 60 * i, 0), (40, 40), False) for i in range(3)]}
    scores = {"name": "scoreTextList", "rect": rect((0, -80), (420, 40)),
              "children": [txt("score_%d" % i, "", (-140 + 140 * i, 0), (120, 32), 22) for i in range(3)]}
    stars = [img("scoreHeart_%d" % i, P + "_heart_on", (-140 + 140 * i - 60, -80), (22, 22)) for i in range(3)]
    return {"name": "nodeInfo", "rect": FILL, "components": [{"kind": "OrviUiChapterNodeInfo"}],
            "children": [blocker(), panel("panel", (560, 400), [
                {"name": "titleImg", "rect": rect((0, 150), (240, 60)), "rawImage": {}},
                {"name": "icon", "rect": rect((-200, 90), (80, 80)), "rawImage": {"texture": P + "_heroine"}},
                txt("chapterText", "", (0, 90), (300, 48), 34, color="#8a2a60"),
                txt("descText", "", (0, 40), (460, 40), 24, color="#6a3050"),
                labels, scores] + stars + [
                button("closeBtn", "關閉", (-110, -150)),
                button("enterBtn", "進入", (110, -150))])]}


def select_item(name, pos, active=True):
    n = {"name": name, "rect": rect(pos, (140, 360)), "components": [{"kind": "OrviUiChapterSelectItem",
          "fields": {"notSelectSprite": P + "_mark_off", "selectSprite": P + "_mark_on"}}],
         "children": [
             card("card", (0, 60), 0.6),
             {"name": "selectBtn", "rect": rect((52, 140), (32, 32)),
              "image": {"sprite": P + "_mark_off", "raycastTarget": True}, "button": {}},
             txt("actingTitleText", "", (-20, -58), (100, 24), 16, "MiddleRight"),
             txt("actingText", "", (48, -58), (40, 24), 16, "MiddleLeft"),
             txt("talentTitleText", "", (-20, -84), (100, 24), 16, "MiddleRight"),
             txt("talentText", "", (48, -84), (40, 24), 16, "MiddleLeft"),
             txt("exertTitleText", "", (-20, -110), (100, 24), 16, "MiddleRight"),
             txt("exertText", "", (48, -110), (40, 24), 16, "MiddleLeft")]}
    if not active:
        n["active"] = False
    return n


def select_page():
    cells = [(-220, 0), (0, 0), (220, 0)]
    return {"name": "selectPage", "rect": FILL, "components": [{"kind": "OrviUiChapterSelect"}],
            "children": [blocker(), panel("panel", (820, 600), [
                txt("titleText", "", (0, 260), (300, 44), 30, color="#8a2a60"),
                {"name": "labelList", "rect": rect((0, 210), (200, 40)),
                 "children": [img("label_%d" % i, P + "_quality_c", (-60 + 60 * i, 0), (40, 40), False)
                              for i in range(3)]},
                {"name": "addBtnList", "rect": rect((0, 0), (700, 360)),
                 "children": [{"name": "addBtn_%d" % i, "rect": rect((x, y + 40), (132, 192)),
                               "image": {"color": "#ffffffa0", "raycastTarget": True}, "button": {},
                               "children": [txt("label", "+", (0, 0), (132, 192), 64, color="#d0609a")]}
                              for i, (x, y) in enumerate(cells)]},
                {"name": "selectItemList", "rect": rect((0, 0), (700, 360)),
                 "children": [select_item("cell_%d" % i, p) for i, p in enumerate(cells)]},
                button("closeBtn", "關閉", (-250, -250)),
                button("quickBtn", "一鍵選擇", (0, -250), (160, 48)),
                button("okBtn", "出演", (250, -250))])]}


def select_character():
    return {"name": "selectCharacter", "rect": FILL,
            "components": [{"kind": "OrviUiChapterSelectCharacter", "fields": {"selectItem": P + "_select_item"}}],
            "children": [blocker(), panel("panel", (900, 640), [
                {"name": "characterScroll", "rect": rect((0, 10), (860, 540)), "image": {"color": "#FFFFFF30", "raycastTarget": True},
                 "scroll": {"horizontal": False}, "mask": {},
                 "children": [{"name": "Content", "rect": rect((-430, 270), (860, 540), pivot=(0, 1))}]},
                button("closeBtn", "完成", (0, -290))])]}


def animation():
    cards = [(-300, 60), (0, 60), (300, 60)]
    return {"name": "animation", "rect": FILL, "components": [{"kind": "OrviUiChapterAnimation", "fields": {
        "cardEffectS": P + "_glow_s_fx", "cardEffectA": P + "_glow_a_fx", "cardEffectB": P + "_glow_b_fx",
        "cardEffectC": P + "_glow_c_fx", "cardEffectQualityS": P + "_badge_s_fx",
        "cardEffectQualityA": P + "_badge_a_fx",
        "heroineScoreSpriteList": [P + "_mul_" + n for n in ["x", "dian", "bei"] + [str(d) for d in range(10)]]}}],
        "children": [
            {"name": "shade", "rect": FILL, "image": {"color": "#2a1030c0"}},
            {"name": "labelList", "rect": rect((0, 290), (200, 40)),
             "children": [img("label_%d" % i, P + "_quality_c", (-60 + 60 * i, 0), (40, 40), False) for i in range(3)]},
            {"name": "cardList", "rect": rect((0, 0), (900, 400)),
             "children": [card("card_%d" % i, p, 0.8) for i, p in enumerate(cards)]},
            {"name": "scoreTextList", "rect": rect((0, 0), (900, 60)),
             "children": [txt("score_%d" % i, "", (x, -110), (200, 40), 30, active=False)
                          for i, (x, _) in enumerate(cards)]},
            img("heroineImg", P + "_heroine", (760, 40), (200, 330), False),
            {"name": "heroineScoreObj", "active": False, "rect": rect((0, -150), (300, 60))},
            img("scoreBarBg", P + "_bar_bg", (0, -220), (515, 24)),
            {"name": "scoreBar", "rect": rect((-252, -220), (505, 18), pivot=(0, 0.5)), "image": {"sprite": P + "_bar"}},
            {"name": "arrowList", "rect": rect((0, -190), (600, 40)),
             "children": [{"name": "arrow_%d" % i, "active": False, "rect": rect((0, 0), (60, 40)),
                           "components": [{"kind": "OrviUiChapterAnimationArrow"}],
                           "children": [img("mark", P + "_arrow", (0, -6), (20, 20)),
                                        txt("scoreText", "", (0, 14), (60, 22), 16)]} for i in range(3)]},
            txt("tapText", "點擊繼續", (0, -300), (300, 30), 20, color="#ffe0f0"),
            {"name": "pageBtn", "rect": FILL, "image": {"color": "#FFFFFF00", "raycastTarget": True}, "button": {}},
        ]}


def finish():
    icons = [(-200, 30), (0, 30), (200, 30)]
    return {"name": "finish", "rect": FILL, "components": [{"kind": "OrviUiChapterFinish", "fields": {
        "frameS": P + "_frame_s", "frameA": P + "_frame_a", "frameB": P + "_frame_b", "frameC": P + "_frame_c",
        "heartNormalSprite": P + "_heart_off", "heartGetSprite": P + "_heart_on",
        "scoreSpriteList": [P + "_score_" + ascii_name(n) for n in ["本次得分", "!"] + [str(d) for d in range(10)]]}}],
        "children": [blocker(), panel("panel", (760, 600), [
            {"name": "heartImgList", "rect": rect((0, 240), (300, 80)),
             "children": [img("heart_%d" % i, P + "_heart_off", (-100 + 100 * i, 0), (72, 72)) for i in range(3)]},
            {"name": "scoreObj", "rect": rect((0, 160), (400, 60))},
            {"name": "characterIconList", "rect": rect((0, 0), (700, 200)),
             "children": [{"name": "character_%d" % i, "rect": rect(p, (120, 170)),
                           "components": [{"kind": "OrviUiChapterFinishCharacterIcon"}],
                           "children": [{"name": "icon", "rect": rect((0, 12), (96, 138)), "rawImage": {}},
                                        img("frame", P + "_frame_c", (0, 12), (100, 142)),
                                        txt("iconText", "", (0, -75), (120, 26), 20, color="#fff3a0")]}
                          for i, p in enumerate(icons)]},
            txt("prizeTitleText", "", (-300, -130), (100, 36), 24, color="#8a2a60"),
            {"name": "equipItemList", "rect": rect((0, -150), (600, 80)),
             "children": [{"name": "item_%d" % i, "active": False, "rect": rect((-150 + 150 * i, 0), (64, 64)),
                           "rawImage": {}} for i in range(3)]},
            {"name": "equipItemTextList", "rect": rect((0, -200), (600, 30)),
             "children": [txt("itemText_%d" % i, "", (-150 + 150 * i, 0), (100, 26), 20) for i in range(3)]},
            button("closeBtn", "返回", (-130, -260)),
            button("againBtn", "再來一次", (130, -260), (160, 48))])]}


def fx(sprite, size):
    return {"name": "fx", "rect": rect((0, 0), size), "image": {"sprite": sprite},
            "components": [{"kind": "OrviUiEffectItem"}]}


def chapter_node():
    return {"name": "chapter", "active": False, "rect": FILL, "components": [{"kind": "OrviUiChapter"}],
            "children": [index_node(), node_info(), select_page(), select_character(), animation(), finish()]}


def dump(name, root):
    with open(os.path.join(HERE, name + ".json"), "w", encoding="utf-8") as f:
        json.dump({"name": name, "root": root}, f, ensure_ascii=False, indent=2)
        f.write("\n")


def main():
    if "--no-art" not in sys.argv:
        art()
    node = chapter_node()
    dump(P, node)
    dump(P + "_btn_item", {
        "name": "chapterBtn", "rect": rect((0, 0), (180, 60), pivot=(0.5, 1)),
        "components": [{"kind": "OrviUiChapterBtn"}],
        "children": [{"name": "btnImg", "rect": rect((0, -30), (180, 60)),
                      "image": {"sprite": P + "_btn", "raycastTarget": True}},
                     {"name": "btn", "rect": rect((0, -30), (180, 60)),
                      "image": {"color": "#FFFFFF00", "raycastTarget": True}, "button": {}},
                     img("lockImg", P + "_lock", (72, -16), (28, 28))]})
    # Grid items are placed by their top-left corner.
    item = select_item("selectItem", (0, 0))
    item["rect"]["pivot"] = [0, 1]
    for child in item["children"]:
        x, y = child["rect"]["position"][:2]
        child["rect"]["position"] = [x + 70, y - 180]
    dump(P + "_select_item", item)
    dump(P + "_img", {"name": "img", "rect": rect((0, 0), (10, 10)), "image": {}})
    for q, size in (("s", (200, 280)), ("a", (200, 280)), ("b", (200, 280)), ("c", (200, 280))):
        dump(P + "_glow_%s_fx" % q, fx(P + "_glow_" + q, size))
    for q in ("s", "a"):
        dump(P + "_badge_%s_fx" % q, fx(P + "_quality_" + q, (36, 36)))
    with open(SCENE, encoding="utf-8") as f:
        scene = json.load(f)
    for comp in scene["root"]["components"]:
        if comp["kind"] == "OrviResources":
            fields = comp.setdefault("fields", {})
            fields["img"] = P + "_img"
            fields["labelList"] = ["l3", "l7", "l9", "l11", "l12", "l13"]
            fields["chapterWinSound"] = P + "_win"
            fields["chapterLoseSound"] = P + "_lose"
            fields["chapterNumSpriteList"] = [P + "_num_" + ascii_name(n) for n in
                                              ["第", "章", "10"] + [str(d) for d in range(10)]]
    ui = next(c for c in scene["root"]["children"] if c["name"] == "ui")
    kids = ui.get("children", [])
    at = next((i for i, c in enumerate(kids) if c["name"] == "chapter"), None)
    if at is not None:
        # Where it is: other screens may have been placed around it since.
        kids[at] = node
    else:
        # Above the home page, below the overlays (download, prize, tips).
        at = next((i for i, c in enumerate(kids) if c["name"] == "index"), -1) + 1
        ui["children"] = kids[:at] + [node] + kids[at:]
    with open(SCENE, "w", encoding="utf-8") as f:
        json.dump(scene, f, ensure_ascii=False, indent=2)
        f.write("\n")


if __name__ == "__main__":
    main()
