#!/usr/bin/env python3
"""Makes the Suvex built-in event pictures (assets/1images/) that the affair
rows name as icons, drawn like the built-in item pictures (120 x 120 on a
clear ground): work, love and daily life for the calendar's events, and the
two story events' pictures in the colours of their story-line icons. The
calendar's event list reads them by the row's icon name.

Run from anywhere: python3 assets/tools/make_suvex_event_icons.py
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_orvi_index import cover, mix, over, round_rect, write_png  # noqa: E402

BUILT_IN = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "1images")
S = 120


def disc(x, y, top, bottom):
    """The round ground every event picture sits on."""
    d = math.hypot(x - 60, y - 60) - 52
    out = (*mix(top, bottom, y / S), 255 * cover(d))
    return over((255, 255, 255, 190 * cover(abs(d + 3) - 1.2)), out)


def job(x, y):
    """A briefcase."""
    out = disc(x, y, (190, 210, 255), (110, 140, 220))
    case = round_rect(x, y, 30, 46, 90, 88, 7)
    handle = abs(round_rect(x, y, 46, 34, 74, 50, 5)) - 3
    out = over((120, 70, 50, 255 * cover(min(handle, 99) if y < 48 else 99)), out)
    out = over((*mix((190, 120, 80), (140, 80, 50), (y - 46) / 42), 255 * cover(case)), out)
    return over((240, 200, 110, 255 * cover(round_rect(x, y, 54, 60, 66, 70, 2))), out)


def love(x, y):
    """A heart."""
    out = disc(x, y, (255, 210, 225), (240, 130, 170))
    u, v = abs(x - 60) / 30, (y - 56) / 30
    d = math.hypot(u - 0.5, v) - 0.55 if v < 0.1 else (u + v - 1.05) / 1.4
    out = over((*mix((255, 110, 150), (210, 40, 100), (y - 30) / 60), 255 * cover(d * 30)), out)
    return over((255, 255, 255, 150 * cover(math.hypot(x - 48, y - 50) - 5)), out)


def life(x, y):
    """A little house with a green roof."""
    out = disc(x, y, (220, 245, 205), (130, 200, 120))
    wall = round_rect(x, y, 36, 58, 84, 92, 3)
    roof = max(abs(x - 60) * 0.9 - (y - 30), y - 60) / 1.3
    out = over((255, 244, 222, 255 * cover(wall)), out)
    out = over((*mix((120, 190, 100), (60, 140, 70), (y - 30) / 30), 255 * cover(roof)), out)
    return over((190, 120, 80, 255 * cover(round_rect(x, y, 54, 72, 66, 92, 2))), out)


def story(top, bottom):
    """A story event: an open book on the colours of its story-line icon."""
    def f(x, y):
        out = disc(x, y, top, bottom)
        for sx in (-1, 1):
            page = round_rect(x, y, 60 + min(0, sx * 30), 44, 60 + max(0, sx * 30), 80, 4)
            out = over((255, 250, 244, 255 * cover(page)), out)
        out = over((*bottom, 255 * cover(abs(x - 60) - 1.2) * (44 < y < 80)), out)
        for ly in (54, 62, 70):
            for sx in (-1, 1):
                line = abs(y - ly) - 0.8
                inside = 36 < x < 56 if sx < 0 else 64 < x < 84
                out = over((*bottom, 140 * cover(line) * inside), out)
        return out
    return f


PICTURES = {
    "suvex_event_job": job,
    "suvex_event_love": love,
    "suvex_event_life": life,
    "suvex_line_1": story((247, 168, 184), (125, 91, 166)),
    "suvex_line_4": story((250, 200, 170), (125, 91, 166)),
}


def main():
    os.makedirs(BUILT_IN, exist_ok=True)
    for name, pixel in PICTURES.items():
        write_png(os.path.join(BUILT_IN, name + ".png"), S, S, pixel)


if __name__ == "__main__":
    main()
