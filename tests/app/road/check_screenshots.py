#!/usr/bin/env python3
"""Checks a run's screenshots in the order taken: each must be a picture
(many colours, little black) and differ from the one before it (a share of
sampled pixels changed). Reads 8-bit RGB/RGBA PNGs with zlib alone.

    check_screenshots.py PNG...
    check_screenshots.py --self-test   # the checker against pictures it makes
"""

import os
import struct
import sys
import tempfile
import zlib

STEP = 8  # sample every STEP-th pixel of every STEP-th row
MIN_COLOURS = 40
MAX_BLACK_SHARE = 0.25
MIN_CHANGED_SHARE = 0.03
CHANGED = 48  # summed channel difference that counts a sample as changed


def paeth(a, b, c):
    p = a + b - c
    pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
    if pa <= pb and pa <= pc:
        return a
    return b if pb <= pc else c


def samples(path):
    """The sampled (r, g, b) grid of a PNG, row by row."""
    data = open(path, "rb").read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError("not a PNG")
    pos, idat, w, h, bpp = 8, b"", 0, 0, 0
    while pos + 8 <= len(data):
        n, kind = struct.unpack(">I4s", data[pos : pos + 8])
        body = data[pos + 8 : pos + 8 + n]
        if kind == b"IHDR":
            w, h, depth, ctype, _, _, interlace = struct.unpack(">IIBBBBB", body[:13])
            if depth != 8 or ctype not in (2, 6) or interlace:
                raise ValueError("only 8-bit RGB or RGBA, not interlaced")
            bpp = 3 if ctype == 2 else 4
        elif kind == b"IDAT":
            idat += body
        pos += 12 + n
    if not w or not h:
        raise ValueError("no image header")
    raw = zlib.decompress(idat)
    stride = w * bpp
    if len(raw) < h * (stride + 1):
        raise ValueError("short image data")
    prev = bytearray(stride)
    grid = []
    for y in range(h):
        f = raw[y * (stride + 1)]
        line = bytearray(raw[y * (stride + 1) + 1 : (y + 1) * (stride + 1)])
        for i in range(stride):
            a = line[i - bpp] if i >= bpp else 0
            b = prev[i]
            c = prev[i - bpp] if i >= bpp else 0
            line[i] = (line[i] + (0, a, b, (a + b) // 2, paeth(a, b, c))[f]) & 255
        if y % STEP == 0:
            grid.append([tuple(line[x * bpp : x * bpp + 3]) for x in range(0, w, STEP)])
        prev = line
    return w, h, grid


def main(paths):
    if not paths:
        print("screenshots: none given")
        return 1
    bad, before = 0, None
    for path in paths:
        name = os.path.basename(path)
        try:
            w, h, grid = samples(path)
        except (OSError, ValueError, zlib.error) as e:
            print("screenshots: %s: %s" % (name, e))
            bad += 1
            before = None
            continue
        flat = [p for row in grid for p in row]
        colours = {(r >> 3, g >> 3, b >> 3) for r, g, b in flat}
        black = sum(r + g + b < 30 for r, g, b in flat)
        picture = len(colours) > MIN_COLOURS and black < MAX_BLACK_SHARE * len(flat)
        verdict = "ok" if picture else "BLANK"
        changed = None
        if before is not None:
            if len(before) != len(flat):
                changed = 1.0
            else:
                diff = sum(abs(a[0] - b[0]) + abs(a[1] - b[1]) + abs(a[2] - b[2]) > CHANGED for a, b in zip(before, flat))
                changed = diff / len(flat)
            if picture and changed < MIN_CHANGED_SHARE:
                verdict = "SAME AS BEFORE"
        print(
            "screenshots: %s %dx%d, %d colours, %d%% black%s: %s"
            % (
                name,
                w,
                h,
                len(colours),
                100 * black // len(flat),
                "" if changed is None else ", %d%% changed" % round(100 * changed),
                verdict,
            )
        )
        bad += verdict != "ok"
        before = flat
    return 1 if bad else 0


def write_png(path, w, h, pixel, rgba=False):
    """A PNG of pixel(x, y) -> (r, g, b), rows filtered with Sub and Paeth."""
    bpp = 4 if rgba else 3
    raw = bytearray()
    prev = bytearray(w * bpp)
    for y in range(h):
        line = bytearray()
        for x in range(w):
            line += bytes(pixel(x, y)) + (b"\xff" if rgba else b"")
        f = 1 + 3 * (y % 2)  # Sub on even rows, Paeth on odd ones
        out = bytearray([f])
        for i in range(len(line)):
            a = line[i - bpp] if i >= bpp else 0
            pred = a if f == 1 else paeth(a, prev[i], prev[i - bpp] if i >= bpp else 0)
            out.append((line[i] - pred) & 255)
        raw += out
        prev = line

    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF)

    ihdr = struct.pack(">IIBBBBB", w, h, 8, 6 if rgba else 2, 0, 0, 0)
    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", ihdr) + chunk(b"IDAT", zlib.compress(bytes(raw))) + chunk(b"IEND", b""))


def self_test():
    def scene(shift):
        return lambda x, y: ((x * 3 + shift) % 256, (y * 5) % 256, ((x + y) * 2 + shift // 2) % 256)

    cases = [  # (pictures in order, passes)
        (["a"], True),
        (["a", "b"], True),
        (["a", "a"], False),  # the second is the first again
        (["black"], False),
        (["grey"], False),  # one flat colour
        (["a", "b_rgba"], True),
        (["broken"], False),
        ([], False),
    ]
    with tempfile.TemporaryDirectory() as tmp:
        write_png(os.path.join(tmp, "a.png"), 160, 120, scene(0))
        write_png(os.path.join(tmp, "b.png"), 160, 120, scene(90))
        write_png(os.path.join(tmp, "b_rgba.png"), 160, 120, scene(90), rgba=True)
        write_png(os.path.join(tmp, "black.png"), 160, 120, lambda x, y: (0, 0, 0))
        write_png(os.path.join(tmp, "grey.png"), 160, 120, lambda x, y: (128, 128, 128))
        with open(os.path.join(tmp, "broken.png"), "wb") as f:
            f.write(b"not a picture")
        failed = 0
        for names, passes in cases:
            got = main([os.path.join(tmp, n + ".png") for n in names]) == 0
            if got != passes:
                print("self-test: %s %s, want %s" % (names, "passed" if got else "failed", "pass" if passes else "fail"))
                failed += 1
    print("self-test: %s" % ("FAILED" if failed else "ok"))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(self_test() if sys.argv[1:] == ["--self-test"] else main(sys.argv[1:]))
