#!/usr/bin/env python3
"""Makes the pictures of the Suvex calendar (day columns, hour slots, event
buttons with their marks, the event page, its list entries, tabs and
buttons, the missing-attribute tip and the attribute icons) in the warm
pastel palette of the Suvex start clip.

Run from anywhere: python3 assets/tools/make_suvex_calendar.py
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_orvi_index import write_png  # noqa: E402
from make_suvex_ui import HERE, PEACH, PLUM, ROSE, rounded  # noqa: E402

DARK = (0x3B, 0x2A, 0x4F)
CREAM = (0xFF, 0xF6, 0xE8)
MINT = (0xB8, 0xE0, 0xB0)
SKY = (0xA8, 0xCC, 0xF0)
GOLD = (0xF5, 0xC8, 0x5A)
WHITE = (255, 255, 255)


def circle(d, fill, border, width):
    return rounded(d, d, d / 2, fill, border, width)


def vertical(w, h, r, top, bottom, border, width):
    """A rounded panel shaded from top to bottom."""
    shape = rounded(w, h, r, top, border, width)

    def pixel(x, y):
        cr, cg, cb, a = shape(x, y)
        t = y / max(1, h - 1)
        inner = [top[i] + (bottom[i] - top[i]) * t for i in range(3)]
        # Keep the border band as drawn, shade only the fill.
        if (cr, cg, cb)[:3] == tuple(float(c) for c in top):
            return (inner[0], inner[1], inner[2], a)
        return (cr, cg, cb, a)

    return pixel


def mark(d, fill, glyph):
    """A round mark with a white glyph drawn by a predicate."""
    disc = circle(d, fill, PLUM, 2)

    def pixel(x, y):
        r, g, b, a = disc(x, y)
        u, v = (x - d / 2) / (d / 2), (y - d / 2) / (d / 2)
        if a > 0 and glyph(u, v):
            return WHITE + (a,)
        return (r, g, b, a)

    return pixel


def heart(u, v):
    v = -v + 0.15
    u *= 1.35
    v *= 1.35
    return (u * u + v * v - 0.5) ** 3 - u * u * v * v * v < 0


def briefcase(u, v):
    body = abs(u) < 0.55 and -0.1 < v < 0.5
    handle = abs(u) < 0.25 and -0.32 < v < -0.1 and not (abs(u) < 0.12 and v > -0.22)
    return body or handle


def leaf(u, v):
    return (u - v) ** 2 * 0.9 + (u + v) ** 2 * 3.2 < 0.45


def star(u, v):
    ang = math.atan2(v, u)
    rad = math.hypot(u, v)
    edge = 0.35 + 0.3 * (0.5 + 0.5 * math.cos(5 * (ang + math.pi / 2)))
    return rad < edge


def play(u, v):
    return -0.3 < u < 0.45 and abs(v) < (0.45 - u) * 0.7


def padlock(u, v):
    body = abs(u) < 0.45 and 0.0 < v < 0.55
    ring = -0.5 < v <= 0.0 and 0.2 < math.hypot(u, v) < 0.36
    return body or ring


def dot(u, v):
    return math.hypot(u, v) < 0.4


def cross(u, v):
    return (abs(u - v) < 0.16 or abs(u + v) < 0.16) and abs(u) < 0.5 and abs(v) < 0.5


def chevron(left):
    def glyph(u, v):
        u = -u if left else u
        return -0.25 < u < 0.3 and abs(abs(v) - (0.3 - u)) < 0.16

    return glyph


def plus(u, v):
    return (abs(u) < 0.14 and abs(v) < 0.5) or (abs(v) < 0.14 and abs(u) < 0.5)


def frame(w, h, colour, width):
    """A see-through rounded frame."""
    outer = rounded(w, h, 12, colour, colour, 0)
    inner = rounded(w - 2 * width, h - 2 * width, max(2, 12 - width), colour, colour, 0)

    def pixel(x, y):
        r, g, b, a = outer(x, y)
        ia = inner(x - width, y - width)[3] if width <= x < w - width and width <= y < h - width else 0
        return (r, g, b, max(0, a - ia))

    return pixel


def slot(w, h):
    """An hour slot: a faint band with a dotted line at its top."""

    def pixel(x, y):
        if y < 1 and (x // 4) % 2 == 0:
            return ROSE + (150,)
        return CREAM + (60,)

    return pixel


def main():
    os.makedirs(HERE, exist_ok=True)
    out = lambda name: os.path.join(HERE, "suvex_ui_calendar_" + name + ".png")  # noqa: E731
    write_png(out("bg"), 64, 64, vertical(64, 64, 1, (0xFF, 0xEE, 0xDD), (0xF6, 0xD6, 0xE2), (0xFF, 0xEE, 0xDD), 0))
    write_png(out("day"), 150, 480, rounded(150, 480, 16, (0xFF, 0xFB, 0xF4), ROSE, 2))
    write_png(out("day_head"), 140, 40, rounded(140, 40, 12, ROSE, PLUM, 2))
    write_png(out("slot"), 140, 48, slot(140, 48))
    # One set per button height: 1, 2 and 4 hour slots of 48, less a gap.
    for slots in (1, 2, 4):
        h = 48 * slots - 4
        write_png(out("btn_normal%d" % slots), 140, h, rounded(140, h, 10, WHITE, ROSE, 3))
        write_png(out("btn_bg%d" % slots), 140, h, rounded(140, h, 10, PLUM, DARK, 3))
        write_png(out("btn_food%d" % slots), 140, h, rounded(140, h, 10, PEACH, GOLD, 3))
        write_png(out("select%d" % slots), 140, h, frame(140, h, GOLD, 4))
    write_png(out("line"), 140, 4, rounded(140, 4, 2, PLUM, PLUM, 0))
    write_png(out("type_love"), 24, 24, mark(24, ROSE, heart))
    write_png(out("type_job"), 24, 24, mark(24, SKY, briefcase))
    write_png(out("type_life"), 24, 24, mark(24, MINT, leaf))
    write_png(out("main"), 24, 24, mark(24, GOLD, star))
    write_png(out("video"), 24, 24, mark(24, PLUM, play))
    write_png(out("lock"), 24, 24, mark(24, DARK, padlock))
    write_png(out("current"), 20, 20, mark(20, GOLD, dot))
    write_png(out("run"), 220, 52, rounded(220, 52, 26, ROSE, PLUM, 3))
    write_png(out("arrow_left"), 48, 48, mark(48, PEACH, chevron(True)))
    write_png(out("arrow_right"), 48, 48, mark(48, PEACH, chevron(False)))
    write_png(out("week"), 240, 48, rounded(240, 48, 24, CREAM, ROSE, 2))
    write_png(out("page"), 960, 480, rounded(960, 480, 24, (0xFF, 0xFA, 0xF2), PLUM, 3))
    write_png(out("tab"), 120, 40, rounded(120, 40, 14, PEACH, ROSE, 2))
    write_png(out("tab_mark"), 110, 6, rounded(110, 6, 3, PLUM, PLUM, 0))
    write_png(out("leave"), 44, 44, mark(44, ROSE, cross))
    write_png(out("item"), 180, 180, rounded(180, 180, 18, WHITE, ROSE, 2))
    write_png(out("item_select"), 180, 180, frame(180, 180, GOLD, 5))
    write_png(out("item_picture"), 150, 70, rounded(150, 70, 10, (0xF6, 0xD6, 0xE2), ROSE, 1))
    write_png(out("desc"), 940, 200, rounded(940, 200, 18, CREAM, ROSE, 2))
    write_png(out("cost"), 120, 36, rounded(120, 36, 18, WHITE, PEACH, 2))
    write_png(out("action"), 160, 48, rounded(160, 48, 24, ROSE, PLUM, 3))
    write_png(out("tip"), 520, 360, rounded(520, 360, 26, CREAM, PLUM, 4))
    write_png(out("shop"), 160, 48, rounded(160, 48, 24, GOLD, PLUM, 3))
    write_png(out("shade"), 8, 8, lambda x, y: DARK + (140,))
    icons = {
        "money": (GOLD, dot),
        "power": (MINT, plus),
        "charm": (ROSE, star),
        "heart": (SKY, heart),
        "health": (MINT, leaf),
        "talent": (PLUM, briefcase),
        "girl_heart": (ROSE, heart),
        "hot": (PEACH, star),
        "favor": ((0xE8, 0x7A, 0x9A), heart),
        "crystal": (SKY, star),
    }
    for name, (fill, glyph) in icons.items():
        write_png(out("icon_" + name), 28, 28, mark(28, fill, glyph))


if __name__ == "__main__":
    main()
