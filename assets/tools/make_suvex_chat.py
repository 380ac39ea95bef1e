#!/usr/bin/env python3
"""Makes the pictures of the Suvex phone chat (phone frame, bubbles, answer
button, voice and back icons), of the WeChat chat (its frame, green
bubbles, answer button, input bar and Send button) and of the record rows,
in the warm pastel palette of the Suvex start clip.

Run from anywhere: python3 assets/tools/make_suvex_chat.py
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_orvi_index import write_png  # noqa: E402
from make_suvex_ui import HERE, PEACH, PLUM, ROSE, rounded  # noqa: E402

DARK = (0x3B, 0x2A, 0x4F)
CREAM = (0xFF, 0xF6, 0xE8)
LEAF = (0x9E, 0xDB, 0x8F)
PINE = (0x2F, 0x6B, 0x45)
MINT = (0xEE, 0xF7, 0xEA)


def circle(d, fill, border, width):
    return rounded(d, d, d / 2, fill, border, width)


def speaker(d):
    """A round button with a small speaker and two waves."""
    disc = circle(d, ROSE, PLUM, 3)

    def pixel(x, y):
        r, g, b, a = disc(x, y)
        cx, cy = x - d * 0.38, y - d / 2
        body = abs(cy) < d * 0.12 and -d * 0.12 < cx < d * 0.05
        cone = 0 <= cx < d * 0.16 and abs(cy) < d * 0.12 + cx * 1.2
        dist = ((x - d * 0.4) ** 2 + cy * cy) ** 0.5
        wave = x > d * 0.5 and (abs(dist - d * 0.22) < 1.6 or abs(dist - d * 0.32) < 1.6)
        if a > 0 and (body or cone or wave):
            return (255, 255, 255, a)
        return (r, g, b, a)

    return pixel


def arrow(d):
    """A round back button with a left arrow."""
    disc = circle(d, PEACH, PLUM, 3)

    def pixel(x, y):
        r, g, b, a = disc(x, y)
        cx, cy = x - d / 2, y - d / 2
        stem = abs(cy) < 2.2 and -d * 0.2 < cx < d * 0.22
        head = -d * 0.2 <= cx < d * 0.02 and abs(abs(cy) - (cx + d * 0.2)) < 2.4
        if a > 0 and (stem or head):
            return PLUM + (a,)
        return (r, g, b, a)

    return pixel


def frame(w, h, body=DARK, edge=PLUM, inner=CREAM, rim=ROSE):
    """The phone body: a dark rounded case around a cream screen."""
    case = rounded(w, h, 48, body, edge, 6)
    screen = rounded(w - 40, h - 80, 20, inner, rim, 2)

    def pixel(x, y):
        if 20 <= x < w - 20 and 40 <= y < h - 40:
            s = screen(x - 20, y - 40)
            if s[3] > 0:
                return s
        return case(x, y)

    return pixel


def main():
    os.makedirs(HERE, exist_ok=True)
    out = lambda name: os.path.join(HERE, name)  # noqa: E731
    write_png(out("suvex_ui_phone_frame.png"), 720, 700, frame(720, 700))
    write_png(out("suvex_ui_phone_bar.png"), 680, 64, rounded(680, 64, 20, ROSE, PLUM, 2))
    write_png(out("suvex_ui_phone_girl_bubble.png"), 380, 72, rounded(380, 72, 22, (255, 255, 255), ROSE, 3))
    write_png(out("suvex_ui_phone_my_bubble.png"), 380, 72, rounded(380, 72, 22, PEACH, PLUM, 3))
    write_png(out("suvex_ui_phone_girl_face.png"), 72, 72, circle(72, ROSE, PLUM, 4))
    write_png(out("suvex_ui_phone_my_face.png"), 72, 72, circle(72, PEACH, PLUM, 4))
    write_png(out("suvex_ui_phone_voice.png"), 48, 48, speaker(48))
    write_png(out("suvex_ui_phone_back.png"), 64, 64, arrow(64))
    write_png(out("suvex_ui_phone_select.png"), 560, 64, rounded(560, 64, 24, ROSE, PLUM, 3))
    write_png(out("suvex_ui_phone_debug.png"), 120, 48, rounded(120, 48, 12, PLUM, DARK, 2))
    write_png(out("suvex_ui_phone_record_row.png"), 640, 96, rounded(640, 96, 18, CREAM, ROSE, 2))
    write_png(out("suvex_ui_phone_record_line.png"), 600, 4, rounded(600, 4, 2, ROSE, ROSE, 0))
    write_png(out("suvex_ui_phone_record_phone.png"), 64, 64, circle(64, ROSE, PLUM, 3))
    write_png(out("suvex_ui_phone_record_wei_xin.png"), 64, 64, circle(64, (0xB8, 0xE0, 0xB0), PLUM, 3))
    write_png(out("suvex_ui_wei_xin_frame.png"), 720, 700, frame(720, 700, PINE, DARK, MINT, LEAF))
    write_png(out("suvex_ui_wei_xin_bar.png"), 680, 64, rounded(680, 64, 20, PINE, DARK, 2))
    write_png(out("suvex_ui_wei_xin_girl_bubble.png"), 380, 72, rounded(380, 72, 10, (255, 255, 255), LEAF, 2))
    write_png(out("suvex_ui_wei_xin_my_bubble.png"), 380, 72, rounded(380, 72, 10, LEAF, PINE, 2))
    write_png(out("suvex_ui_wei_xin_select.png"), 560, 64, rounded(560, 64, 8, (255, 255, 255), LEAF, 2))
    write_png(out("suvex_ui_wei_xin_line.png"), 520, 2, rounded(520, 2, 1, LEAF, LEAF, 0))
    write_png(out("suvex_ui_wei_xin_input.png"), 540, 48, rounded(540, 48, 10, (255, 255, 255), PINE, 2))
    write_png(out("suvex_ui_wei_xin_send.png"), 110, 48, rounded(110, 48, 10, PINE, DARK, 2))


if __name__ == "__main__":
    main()
