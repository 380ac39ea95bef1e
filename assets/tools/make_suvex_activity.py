#!/usr/bin/env python3
"""Makes the pictures of the Suvex activities, the memorandum and sign-in
(panels, activity buttons, tabs, state marks, the claimed stamp, day tiles
and their marks) in the warm pastel palette of the Suvex start clip.

Run from anywhere: python3 assets/tools/make_suvex_activity.py
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_orvi_index import write_png  # noqa: E402
from make_suvex_ui import HERE, PEACH, PLUM, ROSE, rounded  # noqa: E402

DARK = (0x3B, 0x2A, 0x4F)
CREAM = (0xFF, 0xF6, 0xE8)
GOLD = (0xF6, 0xC1, 0x5C)
MINT = (0x9F, 0xD8, 0xB0)
SKY = (0x9C, 0xCA, 0xF5)
GREY = (0xB8, 0xB0, 0xC0)
RED = (0xD9, 0x4F, 0x6A)


def circle(d, fill, border, width):
    return rounded(d, d, d / 2, fill, border, width)


def lined(w, h, r, fill, border, width, step, line):
    """A rounded card with faint ruled lines, like a notebook page."""
    card = rounded(w, h, r, fill, border, width)

    def pixel(x, y):
        c = card(x, y)
        if c[3] > 0 and 40 < x < w - 40 and 90 < y < h - 40 and (y % step) < 2:
            return line + (c[3],)
        return c

    return pixel


def cross(d):
    """A round close button with an X."""
    disc = circle(d, ROSE, PLUM, 3)

    def pixel(x, y):
        r, g, b, a = disc(x, y)
        cx, cy = x - d / 2, y - d / 2
        if a > 0 and abs(cx) < d * 0.22 and (abs(cx - cy) < 2.6 or abs(cx + cy) < 2.6):
            return (255, 255, 255, a)
        return (r, g, b, a)

    return pixel


def arrow(d, left):
    """A round paging button with a chevron."""
    disc = circle(d, PEACH, PLUM, 3)

    def pixel(x, y):
        r, g, b, a = disc(x, y)
        cx, cy = x - d / 2, y - d / 2
        if not left:
            cx = -cx
        if a > 0 and -d * 0.12 <= cx <= d * 0.12 and abs(abs(cy) - (cx + d * 0.12)) < 2.8:
            return PLUM + (a,)
        return (r, g, b, a)

    return pixel


def check(d):
    """The signed mark: a mint disc with a white tick."""
    disc = circle(d, MINT, (0x4E, 0x9A, 0x6A), 3)

    def pixel(x, y):
        r, g, b, a = disc(x, y)
        u, v = x / d, y / d
        short = 0.25 <= u <= 0.45 and abs(v - (0.5 + (u - 0.25))) < 0.06
        long_ = 0.42 <= u <= 0.75 and abs(v - (0.7 - (u - 0.45) * 1.3)) < 0.06
        if a > 0 and (short or long_):
            return (255, 255, 255, a)
        return (r, g, b, a)

    return pixel


def bang(d):
    """The claim mark: a gold disc with a white exclamation mark."""
    disc = circle(d, GOLD, (0xC2, 0x7C, 0x2E), 3)

    def pixel(x, y):
        r, g, b, a = disc(x, y)
        cx = x - d / 2
        stem = abs(cx) < d * 0.07 and d * 0.2 < y < d * 0.6
        dot = (cx * cx + (y - d * 0.74) ** 2) ** 0.5 < d * 0.08
        if a > 0 and (stem or dot):
            return (255, 255, 255, a)
        return (r, g, b, a)

    return pixel


def stamp(d):
    """The claimed stamp: a red double ring, slightly see-through."""

    def pixel(x, y):
        dist = ((x - d / 2) ** 2 + (y - d / 2) ** 2) ** 0.5
        outer = abs(dist - d * 0.45) < 3.5
        inner = abs(dist - d * 0.36) < 1.8
        if outer or inner:
            return RED + (220,)
        return (0, 0, 0, 0)

    return pixel


def main():
    os.makedirs(HERE, exist_ok=True)
    out = lambda name: os.path.join(HERE, name)  # noqa: E731
    # Activities.
    write_png(out("suvex_ui_activity_panel.png"), 1100, 620, rounded(1100, 620, 36, CREAM, ROSE, 5))
    write_png(out("suvex_ui_activity_btn.png"), 220, 90, rounded(220, 90, 22, PEACH, PLUM, 2))
    write_png(out("suvex_ui_activity_btn_select.png"), 220, 90, rounded(220, 90, 22, ROSE, PLUM, 4))
    write_png(out("suvex_ui_activity_banner.png"), 620, 220, rounded(620, 220, 18, (0xFD, 0xE2, 0xE4), ROSE, 4))
    write_png(out("suvex_ui_activity_go.png"), 180, 64, rounded(180, 64, 30, ROSE, PLUM, 3))
    write_png(out("suvex_ui_activity_claim.png"), 180, 64, rounded(180, 64, 30, GOLD, (0xC2, 0x7C, 0x2E), 3))
    write_png(out("suvex_ui_activity_close.png"), 64, 64, cross(64))
    # Memorandum.
    write_png(out("suvex_ui_memorandum_panel.png"), 960, 620, lined(960, 620, 30, CREAM, PLUM, 5, 44, (0xF3, 0xD9, 0xE0)))
    write_png(out("suvex_ui_memorandum_tab.png"), 170, 60, rounded(170, 60, 20, PEACH, PLUM, 2))
    write_png(out("suvex_ui_memorandum_tab_select.png"), 170, 60, rounded(170, 60, 20, ROSE, PLUM, 4))
    write_png(out("suvex_ui_memorandum_runing.png"), 100, 36, rounded(100, 36, 18, SKY, (0x5B, 0x7F, 0xC4), 2))
    write_png(out("suvex_ui_memorandum_finish.png"), 100, 36, rounded(100, 36, 18, MINT, (0x4E, 0x9A, 0x6A), 2))
    write_png(out("suvex_ui_memorandum_over_time.png"), 100, 36, rounded(100, 36, 18, GREY, (0x80, 0x78, 0x88), 2))
    write_png(out("suvex_ui_memorandum_geted.png"), 130, 130, stamp(130))
    write_png(out("suvex_ui_arrow_left.png"), 64, 64, arrow(64, True))
    write_png(out("suvex_ui_arrow_right.png"), 64, 64, arrow(64, False))
    # Sign-in.
    write_png(out("suvex_ui_sign_panel.png"), 1060, 600, rounded(1060, 600, 36, CREAM, ROSE, 5))
    write_png(out("suvex_ui_sign_week.png"), 900, 300, rounded(900, 300, 24, (0xFD, 0xEE, 0xF0), ROSE, 2))
    write_png(out("suvex_ui_sign_day.png"), 116, 170, rounded(116, 170, 16, (255, 255, 255), ROSE, 3))
    write_png(out("suvex_ui_sign_day_signed.png"), 116, 170, rounded(116, 170, 16, PEACH, GOLD, 4))
    write_png(out("suvex_ui_sign_check.png"), 48, 48, check(48))
    write_png(out("suvex_ui_sign_get.png"), 48, 48, bang(48))


if __name__ == "__main__":
    main()
