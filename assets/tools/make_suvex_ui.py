#!/usr/bin/env python3
"""Makes the pictures of the Suvex shared overlays (the reward tip's plate
and item frame) in the warm pastel palette of the Suvex start clip.

Run from anywhere: python3 assets/tools/make_suvex_ui.py
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_orvi_index import write_png  # noqa: E402

HERE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "launcher", "suvex", "ui")

PEACH = (0xFF, 0xE5, 0xB4)
ROSE = (0xF7, 0xA8, 0xB8)
PLUM = (0x7D, 0x5B, 0xA6)


def rounded(w, h, r, fill, border, width):
    """A rounded rectangle with an anti-aliased edge and a border band."""

    def inside(x, y):
        # Signed distance to the rounded rectangle (negative inside).
        dx = max(abs(x - w / 2) - (w / 2 - r), 0)
        dy = max(abs(y - h / 2) - (h / 2 - r), 0)
        return (dx * dx + dy * dy) ** 0.5 - r

    def pixel(x, y):
        d = inside(x, y)
        alpha = max(0.0, min(1.0, 0.5 - d))
        t = max(0.0, min(1.0, (-d - width + 0.5)))
        c = [border[i] + (fill[i] - border[i]) * t for i in range(3)]
        return (c[0], c[1], c[2], 255 * alpha)

    return pixel


def main():
    os.makedirs(HERE, exist_ok=True)
    write_png(os.path.join(HERE, "suvex_ui_prize_plate.png"), 200, 56, rounded(200, 56, 28, PEACH, ROSE, 3))
    write_png(os.path.join(HERE, "suvex_ui_prize_item_frame.png"), 56, 56, rounded(56, 56, 12, ROSE, PLUM, 3))


if __name__ == "__main__":
    main()
