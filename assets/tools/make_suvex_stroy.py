#!/usr/bin/env python3
"""Makes the pictures of the Suvex story screen (text boxes, name plate,
dialogue backdrop, choice button) and of the download pages, in the warm
pastel palette of the Suvex start clip.

Run from anywhere: python3 assets/tools/make_suvex_stroy.py
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_orvi_index import cover, mix, round_rect, write_png  # noqa: E402

HERE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "launcher", "suvex", "ui")

PEACH = (0xFF, 0xE5, 0xB4)
ROSE = (0xF7, 0xA8, 0xB8)
PLUM = (0x7D, 0x5B, 0xA6)
DARK = (0x3B, 0x2A, 0x4F)
CREAM = (0xFF, 0xF6, 0xEA)


def box(w, h, r, top, bottom, border, width, alpha=255):
    """A rounded box with a vertical gradient, a border band and a soft inner
    highlight along its top edge."""

    def pixel(x, y):
        d = round_rect(x, y, 0.5, 0.5, w - 0.5, h - 0.5, r)
        a = cover(d)
        if a <= 0:
            return (0, 0, 0, 0)
        fill = mix(top, bottom, y / h)
        if y < h * 0.22:
            fill = mix(fill, CREAM, 0.35 * (1 - y / (h * 0.22)))
        t = max(0.0, min(1.0, -d - width + 0.5))
        c = mix(border, fill, t)
        return (*c, alpha * a)

    return pixel


def backdrop(w, h):
    """A band that darkens the lower part of the screen behind the text."""

    def pixel(x, y):
        t = y / h
        return (*DARK, 230 * min(1.0, t * 1.6))

    return pixel


def heart_box(w, h):
    """The heroine's box: peach to rose with a small heart at the left end."""
    base = box(w, h, 28, CREAM, PEACH, ROSE, 4)

    def pixel(x, y):
        c = base(x, y)
        hx, hy, s = 40.0, 34.0, 11.0
        u, v = (x - hx) / s, (hy - y) / s
        f = (u * u + v * v - 1) ** 3 - u * u * v * v * v
        if f < 0 and c[3] > 0:
            return (*ROSE, 255)
        return c

    return pixel


def main():
    os.makedirs(HERE, exist_ok=True)
    out = lambda name: os.path.join(HERE, name)  # noqa: E731
    write_png(out("suvex_ui_stroy_box_female.png"), 1120, 190, heart_box(1120, 190))
    write_png(out("suvex_ui_stroy_box_male.png"), 1120, 190, box(1120, 190, 28, (0xEF, 0xE4, 0xF7), (0xD9, 0xC8, 0xEC), PLUM, 4))
    write_png(out("suvex_ui_stroy_name.png"), 240, 56, box(240, 56, 26, ROSE, (0xE8, 0x8E, 0xA4), PLUM, 3))
    write_png(out("suvex_ui_stroy_backdrop.png"), 64, 240, backdrop(64, 240))
    write_png(out("suvex_ui_stroy_choice.png"), 560, 72, box(560, 72, 34, CREAM, PEACH, ROSE, 4, 245))
    write_png(out("suvex_ui_stroy_debug.png"), 120, 48, box(120, 48, 16, PLUM, DARK, ROSE, 2))
    write_png(out("suvex_ui_loading_bar_bg.png"), 820, 28, box(820, 28, 14, DARK, DARK, ROSE, 3, 220))
    write_png(out("suvex_ui_loading_bar.png"), 800, 16, box(800, 16, 8, PEACH, ROSE, ROSE, 0))
    write_png(out("suvex_ui_loading_wardrobe.png"), 520, 200, box(520, 200, 30, CREAM, PEACH, PLUM, 4, 245))


if __name__ == "__main__":
    main()
