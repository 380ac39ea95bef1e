#!/usr/bin/env python3
"""Makes the pictures of the Suvex tutorial (the page mask, the tip box, the
guiding character and the two pointer effects) in the warm pastel palette of
the Suvex start clip.

Run from anywhere: python3 assets/tools/make_suvex_guide.py
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_orvi_index import write_png  # noqa: E402
from make_suvex_ui import HERE, PEACH, PLUM, ROSE, rounded  # noqa: E402

DARK = (0x3B, 0x2A, 0x4F)
CREAM = (0xFF, 0xF6, 0xE8)


def mask(x, y):
    """A flat dark veil; the page stretches it over the canvas."""
    return DARK + (170,)


def ring(d, width):
    """A glowing ring that circles the pointed control."""

    def pixel(x, y):
        r = ((x - d / 2) ** 2 + (y - d / 2) ** 2) ** 0.5
        band = abs(r - (d / 2 - width)) - width / 2
        a = max(0.0, min(1.0, 0.5 - band))
        glow = max(0.0, 1.0 - abs(r - (d / 2 - width)) / (width * 2.5)) * 0.35
        return PEACH + (255 * max(a, glow),)

    return pixel


def hand(w, h):
    """An arrow pointing up and to the left, at the control."""

    def pixel(x, y):
        # Distance along the diagonal from the tip (top left).
        u, v = (x + y) / 2 ** 0.5, (x - y) / 2 ** 0.5
        length = (w + h) / 2 ** 0.5
        head = u < length * 0.45 and abs(v) < u * 0.75
        stem = length * 0.3 <= u < length * 0.92 and abs(v) < w * 0.09
        if head or stem:
            edge = (u < 3) or abs(v) > (u * 0.75 - 3 if head and u < length * 0.45 else w * 0.09 - 3)
            return (PLUM if edge else ROSE) + (255,)
        return (0, 0, 0, 0)

    return pixel


def girl(w, h):
    """Mirrin in a few soft shapes: hair, face, a dress."""
    face_c, face_r = (w / 2, h * 0.24), w * 0.2
    hair_c, hair_r = (w / 2, h * 0.22), w * 0.27

    def pixel(x, y):
        dx, dy = x - face_c[0], y - face_c[1]
        if dx * dx + dy * dy < face_r * face_r:
            eye = y > h * 0.22 and y < h * 0.26 and (abs(x - w * 0.42) < 3 or abs(x - w * 0.58) < 3)
            mouth = abs(y - h * 0.31) < 1.5 and abs(x - w / 2) < w * 0.05
            return (DARK if eye or mouth else (0xFF, 0xE0, 0xCC)) + (255,)
        hx, hy = x - hair_c[0], y - hair_c[1]
        if hx * hx + hy * hy < hair_r * hair_r or (abs(x - w / 2) < hair_r and h * 0.22 < y < h * 0.46):
            return (0x5A, 0x3A, 0x2E, 255)
        # The dress widens from the shoulders to the hem.
        top, bottom = h * 0.44, h * 0.98
        if top <= y <= bottom:
            half = w * 0.16 + (y - top) / (bottom - top) * w * 0.3
            if abs(x - w / 2) < half:
                edge = abs(x - w / 2) > half - 3 or y > bottom - 3
                return (PLUM if edge else ROSE) + (255,)
        return (0, 0, 0, 0)

    return pixel


def main():
    os.makedirs(HERE, exist_ok=True)
    out = lambda name: os.path.join(HERE, name)  # noqa: E731
    write_png(out("suvex_ui_guide_mask.png"), 8, 8, mask)
    write_png(out("suvex_ui_guide_tip.png"), 420, 200, rounded(420, 200, 28, CREAM, PLUM, 4))
    write_png(out("suvex_ui_guide_role.png"), 220, 400, girl(220, 400))
    write_png(out("suvex_ui_guide_ring.png"), 150, 150, ring(150, 6))
    write_png(out("suvex_ui_guide_hand.png"), 72, 72, hand(72, 72))


if __name__ == "__main__":
    main()
