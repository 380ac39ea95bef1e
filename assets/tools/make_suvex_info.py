#!/usr/bin/env python3
"""Makes the pictures of the Suvex stat bars, heroine badges, attribute page
and live notice in the warm pastel palette of the Suvex start clip.

Run from anywhere: python3 assets/tools/make_suvex_info.py
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_orvi_index import cover, mix, over, round_rect, write_png  # noqa: E402

HERE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "launcher", "suvex", "ui")

PEACH = (0xFF, 0xE5, 0xB4, 255)
ROSE = (0xF7, 0xA8, 0xB8, 255)
PLUM = (0x7D, 0x5B, 0xA6, 255)
DARK = (0x3B, 0x2A, 0x4F, 255)
WHITE = (0xFF, 0xFF, 0xFF, 255)
GOLD = (0xF2, 0xC1, 0x4E, 255)
CLEAR = (0, 0, 0, 0)


def alpha(c, a):
    return (c[0], c[1], c[2], c[3] * a)


def plate(w, h, r, fill, border, width=3, shade=0.12):
    """A rounded plate with a border band and a soft top-to-bottom shade."""

    def pixel(x, y):
        d = round_rect(x, y, 0, 0, w, h, r)
        body = mix(fill, mix(fill, DARK, shade), y / h)
        c = mix(border, body, -d - width + 0.5)
        return alpha(c, cover(d))

    return pixel


def disc(w, h, fill, border, width=3):
    return plate(w, h, min(w, h) / 2, fill, border, width)


def layered(base, *shapes):
    """base, with each (distance(x, y), colour) shape drawn over it in turn."""

    def pixel(x, y):
        c = base(x, y)
        for dist, colour in shapes:
            c = over(alpha(colour, cover(dist(x, y))), c)
        return c

    return pixel


def segment(ax, ay, bx, by, r):
    def dist(x, y):
        px, py = x - ax, y - ay
        dx, dy = bx - ax, by - ay
        t = max(0.0, min(1.0, (px * dx + py * dy) / (dx * dx + dy * dy)))
        return math.hypot(px - dx * t, py - dy * t) - r

    return dist


def polygon(points):
    """Signed distance to a convex polygon given clockwise (y down)."""

    def dist(x, y):
        inside = True
        best = 1e9
        n = len(points)
        for i in range(n):
            ax, ay = points[i]
            bx, by = points[(i + 1) % n]
            best = min(best, segment(ax, ay, bx, by, 0)(x, y))
            if (bx - ax) * (y - ay) - (by - ay) * (x - ax) < 0:
                inside = False
        return -best if inside else best

    return dist


def circle(cx, cy, r):
    return lambda x, y: math.hypot(x - cx, y - cy) - r


def heart(cx, cy, s):
    def dist(x, y):
        u, v = (x - cx) / s, (y - cy) / s
        lobes = min(math.hypot(u + 0.5, v + 0.3), math.hypot(u - 0.5, v + 0.3)) - 0.55
        tip = polygon([(-1.02, -0.05), (1.02, -0.05), (0, 1.05)])(u, v)
        return min(lobes, tip) * s

    return dist


def icons():
    out = {}
    # Stamina: a lightning bolt on a rose disc.
    upper = polygon([(22, 5), (27, 5), (22, 19), (13, 23)])
    lower = polygon([(20, 18), (29, 18), (16, 36), (18, 23)])
    bolt = lambda x, y: min(upper(x, y), lower(x, y))  # noqa: E731
    out["suvex_ui_info_power"] = (40, 40, layered(disc(40, 40, ROSE, PLUM), (bolt, PEACH)))
    # Money: a gold coin with an inner ring.
    ring = lambda x, y: abs(math.hypot(x - 20, y - 20) - 11) - 1.5  # noqa: E731
    out["suvex_ui_info_money"] = (40, 40, layered(disc(40, 40, GOLD, (0xB8, 0x86, 0x2E, 255)), (ring, PEACH)))
    # Diamonds: a cut gem.
    gem = polygon([(12, 8), (28, 8), (35, 16), (20, 34), (5, 16)])
    facet = segment(5, 16, 35, 16, 1)
    out["suvex_ui_info_diamond"] = (40, 40, layered(lambda x, y: CLEAR, (gem, (0xA8, 0xD8, 0xF0, 255)), (facet, WHITE)))
    plus = lambda x, y: min(segment(18, 10, 18, 26, 2.5)(x, y), segment(10, 18, 26, 18, 2.5)(x, y))  # noqa: E731
    out["suvex_ui_info_plus"] = (36, 36, layered(disc(36, 36, PLUM, DARK), (plus, WHITE)))
    gear = lambda x, y: abs(math.hypot(x - 20, y - 20) - 8) - 3  # noqa: E731
    out["suvex_ui_info_set"] = (40, 40, layered(disc(40, 40, PLUM, DARK), (gear, PEACH)))
    arrow = lambda x, y: min(segment(14, 20, 26, 10, 2.5)(x, y), segment(14, 20, 26, 30, 2.5)(x, y))  # noqa: E731
    out["suvex_ui_info_back"] = (40, 40, layered(disc(40, 40, PLUM, DARK), (arrow, WHITE)))
    ticket = lambda x, y: round_rect(x, y, 6, 11, 34, 29, 4)  # noqa: E731
    out["suvex_ui_info_item"] = (40, 40, layered(lambda x, y: CLEAR, (ticket, PLUM), (circle(20, 20, 4), PEACH)))
    out["suvex_ui_info_favor"] = (32, 32, layered(lambda x, y: CLEAR, (heart(16, 15, 11), ROSE)))
    up = polygon([(8, 2), (14, 10), (2, 10)])
    out["suvex_ui_girl_info_arrow"] = (16, 16, layered(lambda x, y: CLEAR, (up, PLUM), (segment(8, 9, 8, 14, 2), PLUM)))
    return out


def face(w, h):
    """The heroine's face: hair, a peach face and two closed-eye arcs."""

    def pixel(x, y):
        c = plate(w, h, w / 2, PEACH, ROSE, 4, 0)(x, y)
        hair = min(circle(w / 2, h * 0.42, w * 0.34)(x, y), round_rect(x, y, w * 0.16, h * 0.4, w * 0.84, h * 0.8, 10))
        c = over(alpha(PLUM, cover(hair)), c)
        skin = circle(w / 2, h * 0.52, w * 0.25)(x, y)
        c = over(alpha((0xFF, 0xEE, 0xD8, 255), cover(skin)), c)
        for ex in (w * 0.41, w * 0.59):
            eye = abs(math.hypot(x - ex, y - h * 0.5) - 4) - 1
            if y > h * 0.5:
                c = over(alpha(DARK, cover(eye)), c)
        mouth = abs(math.hypot(x - w / 2, y - h * 0.58) - 5) - 1
        if y > h * 0.6:
            c = over(alpha(ROSE, cover(mouth)), c)
        return c

    return pixel


def glow(w, h):
    def pixel(x, y):
        d = math.hypot(x - w / 2, y - h / 2) / (w / 2)
        a = max(0.0, 1 - abs(d - 0.78) / 0.22)
        return alpha(GOLD, a)

    return pixel


def main():
    os.makedirs(HERE, exist_ok=True)
    pictures = icons()
    pictures.update({
        "suvex_ui_info_bar": (640, 56, plate(640, 56, 28, alpha(PEACH, 0.92), ROSE)),
        "suvex_ui_info_slot": (150, 40, plate(150, 40, 20, WHITE, ROSE, 2, 0.05)),
        "suvex_ui_info_bubble": (260, 56, plate(260, 56, 14, WHITE, PLUM, 2, 0.05)),
        "suvex_ui_girl_info_frame": (300, 150, plate(300, 150, 30, alpha(PEACH, 0.92), ROSE)),
        "suvex_ui_girl_info_face": (112, 112, face(112, 112)),
        "suvex_ui_girl_info_btn": (72, 72, disc(72, 72, ROSE, PLUM)),
        "suvex_ui_girl_info_effect": (96, 96, glow(96, 96)),
        "suvex_ui_girl_info_tip": (300, 56, plate(300, 56, 14, WHITE, PLUM, 2, 0.05)),
        "suvex_ui_role_info_panel": (620, 540, plate(620, 540, 36, PEACH, ROSE, 5)),
        "suvex_ui_role_info_track": (260, 22, plate(260, 22, 11, alpha(DARK, 0.25), alpha(DARK, 0.4), 1, 0)),
        "suvex_ui_role_info_fill": (260, 22, plate(260, 22, 11, ROSE, PLUM, 2, 0.2)),
        "suvex_ui_role_info_close": (56, 56, layered(disc(56, 56, PLUM, DARK),
                                                     (segment(19, 19, 37, 37, 3), WHITE),
                                                     (segment(37, 19, 19, 37, 3), WHITE))),
        "suvex_ui_live_btn": (96, 96, layered(disc(96, 96, ROSE, PLUM), (circle(48, 48, 14), WHITE),
                                              (circle(48, 48, 8), (0xE0, 0x40, 0x60, 255)))),
        "suvex_ui_live_tip": (280, 64, plate(280, 64, 32, WHITE, ROSE, 3, 0.05)),
        "suvex_ui_live_popup": (560, 380, plate(560, 380, 30, PEACH, ROSE, 5)),
        "suvex_ui_live_go": (220, 64, plate(220, 64, 32, PLUM, DARK, 3)),
        "suvex_ui_live_wait": (220, 64, plate(220, 64, 32, (0xC9, 0xBF, 0xD4, 255), PLUM, 3)),
    })
    for name, (w, h, pixel) in sorted(pictures.items()):
        write_png(os.path.join(HERE, name + ".png"), w, h, pixel)


if __name__ == "__main__":
    main()
