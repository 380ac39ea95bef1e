#!/usr/bin/env python3
"""Makes the pictures of the Suvex settings panel and its dialogs (panel and
dialog plates with a soft header band, volume track, fill and heart handle,
pill buttons, input fields and the round close button), in the warm pastel
palette of the Suvex start clip.

Run from anywhere: python3 assets/tools/make_suvex_settings.py
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_orvi_index import write_png  # noqa: E402
from make_suvex_ui import HERE, PEACH, PLUM, ROSE, rounded  # noqa: E402

CREAM = (0xFF, 0xF6, 0xE8)
LILAC = (0xD9, 0xC8, 0xF0)
MINT = (0xB8, 0xE0, 0xC8)


def plate(w, h, band):
    """A cream plate with a rose header band of `band` pixels."""
    body = rounded(w, h, 32, CREAM, PLUM, 5)

    def pixel(x, y):
        r, g, b, a = body(x, y)
        if a > 0 and 5 < y < band and (r, g, b) == CREAM:
            t = (y - 5) / band
            return tuple(ROSE[i] + (CREAM[i] - ROSE[i]) * t * t for i in range(3)) + (a,)
        return (r, g, b, a)

    return pixel


def handle(d):
    """A white disc with a rose heart on it."""
    disc = rounded(d, d, d / 2, (255, 255, 255), PLUM, 3)

    def pixel(x, y):
        r, g, b, a = disc(x, y)
        u, v = (x - d / 2) / (d * 0.22), (y - d / 2 + d * 0.04) / (d * 0.22)
        # The heart curve (x² + y² − 1)³ − x² y³ < 0, y upwards.
        heart = (u * u + v * v - 1) ** 3 - u * u * (-v) ** 3 < 0
        if a > 0 and heart:
            return ROSE + (a,)
        return (r, g, b, a)

    return pixel


def cross(d):
    """The round close button with a white cross."""
    disc = rounded(d, d, d / 2, ROSE, PLUM, 3)

    def pixel(x, y):
        r, g, b, a = disc(x, y)
        cx, cy = x - d / 2, y - d / 2
        on = abs(cx) < d * 0.22 and abs(cy) < d * 0.22 and (abs(cx - cy) < 2.6 or abs(cx + cy) < 2.6)
        if a > 0 and on:
            return (255, 255, 255, a)
        return (r, g, b, a)

    return pixel


def main():
    os.makedirs(HERE, exist_ok=True)
    out = lambda name: os.path.join(HERE, "suvex_ui_game_set_" + name + ".png")  # noqa: E731
    write_png(out("panel"), 760, 580, plate(760, 580, 90))
    write_png(out("dialog"), 600, 400, plate(600, 400, 80))
    write_png(out("dialog_tall"), 640, 560, plate(640, 560, 80))
    write_png(out("track"), 400, 20, rounded(400, 20, 10, LILAC, PLUM, 2))
    write_png(out("fill"), 400, 20, rounded(400, 20, 10, ROSE, PLUM, 2))
    write_png(out("handle"), 44, 44, handle(44))
    write_png(out("btn"), 200, 64, rounded(200, 64, 30, ROSE, PLUM, 3))
    write_png(out("btn_soft"), 200, 64, rounded(200, 64, 30, PEACH, PLUM, 3))
    write_png(out("btn_link"), 200, 64, rounded(200, 64, 30, MINT, PLUM, 3))
    write_png(out("field"), 360, 52, rounded(360, 52, 14, (255, 255, 255), ROSE, 2))
    write_png(out("close"), 56, 56, cross(56))


if __name__ == "__main__":
    main()
