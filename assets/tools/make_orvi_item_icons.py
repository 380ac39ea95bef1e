#!/usr/bin/env python3
"""Makes the Orvi built-in item pictures (assets/2images/) that the item rows
name, one per kind of item, drawn like the shop's offer pictures (120 x 120
on a clear ground): character fragments, the experience book, the flower,
the hair ornament, the stamina potion, the chocolate and the necklace; and
the heroine's card picture "c1", drawn like the roster's cards. The bag, the
sign-in, mail and finish rewards read them by the row's icon name.

Run from anywhere: python3 assets/tools/make_orvi_item_icons.py
"""
import importlib.util
import math
import os

TOOLS = os.path.dirname(os.path.abspath(__file__))


def _load(name):
    spec = importlib.util.spec_from_file_location(name, os.path.join(TOOLS, name + ".py"))
    module = importlib.util.module_from_spec(spec)
    spec.loader.exec_module(module)
    return module


idx = _load("make_orvi_index")
company = _load("make_orvi_company")
write_png, mix, cover, over, round_rect = idx.write_png, idx.mix, idx.cover, idx.over, idx.round_rect
BUILT_IN = os.path.join(idx.HERE, "..", "..", "..", "2images")
S = 120


def fragment(x, y):
    """A torn corner of a character card: a pink card with a star."""
    d = round_rect(x, y, 26, 18, 94, 102, 8)
    # The torn edge: a zigzag cut across the lower right.
    cut = (x + y) - 150 - 6 * math.sin(x * 0.45)
    d = max(d, cut / 1.4)
    out = over((*mix((255, 214, 232), (226, 110, 160), y / S), 255 * cover(d)), (0, 0, 0, 0))
    out = over((255, 255, 255, 200 * cover(abs(d + 4) - 1.2) * cover(d)), out)
    ang = math.atan2(y - 52, x - 52) + math.pi / 2
    k = (ang % (2 * math.pi / 5)) / (2 * math.pi / 5)
    star = math.hypot(x - 52, y - 52) - 16 * (0.5 + 0.5 * abs(1 - 2 * k) ** 1.6)
    return over((255, 236, 140, 255 * cover(star)), out)


def book(x, y):
    """A closed blue book with gold pages and a bookmark."""
    cover_d = round_rect(x, y, 28, 20, 92, 100, 6)
    pages = round_rect(x, y, 34, 84, 92, 98, 3)
    out = over((*mix((110, 160, 240), (50, 90, 190), y / S), 255 * cover(cover_d)), (0, 0, 0, 0))
    out = over((255, 244, 214, 255 * cover(pages)), out)
    out = over((40, 70, 160, 255 * cover(abs(x - 36) - 3) * cover(cover_d)), out)
    out = over((255, 210, 90, 255 * cover(round_rect(x, y, 66, 14, 76, 48, 2))), out)
    return over((255, 255, 255, 200 * cover(round_rect(x, y, 48, 38, 82, 46, 3))), out)


def flower(x, y):
    """A pink five-petal flower with a yellow heart."""
    out = over((90, 170, 90, 255 * cover(round_rect(x, y, 57, 64, 63, 110, 3))), (0, 0, 0, 0))
    for k in range(5):
        a = k * 2 * math.pi / 5 - math.pi / 2
        cx, cy = 60 + 20 * math.cos(a), 50 + 20 * math.sin(a)
        out = over((*mix((255, 190, 215), (235, 90, 150), math.hypot(x - cx, y - cy) / 18), 255 * cover(
            math.hypot(x - cx, y - cy) - 16)), out)
    return over((255, 214, 80, 255 * cover(math.hypot(x - 60, y - 50) - 9)), out)


def ornament(x, y):
    """A hair band: a violet arc with a bow."""
    arc = abs(math.hypot(x - 60, (y - 78) * 1.2) - 38) - 5
    arc = max(arc, y - 78)
    out = over((*mix((190, 150, 255), (120, 80, 220), y / S), 255 * cover(arc)), (0, 0, 0, 0))
    for sx in (-1, 1):
        wing = math.hypot((x - 60 - sx * 16) / 1.3, y - 36) - 13
        out = over((255, 140, 190, 255 * cover(wing)), out)
    return over((230, 90, 150, 255 * cover(math.hypot(x - 60, y - 36) - 6)), out)


def stamina_potion(x, y):
    """A round flask of green tonic."""
    body = math.hypot(x - 60, y - 74) - 34
    neck = round_rect(x, y, 50, 22, 70, 48, 4)
    out = over((*mix((255, 255, 255), (230, 240, 235), y / S), 200 * cover(min(body, neck))), (0, 0, 0, 0))
    if y > 62:
        out = over((*mix((150, 235, 130), (40, 160, 70), (y - 50) / 60), 255 * cover(body + 3)), out)
    out = over((160, 110, 60, 255 * cover(round_rect(x, y, 48, 14, 72, 24, 3))), out)
    return over((255, 255, 255, 140 * cover(math.hypot(x - 46, y - 66) - 7)), out)


def chocolate(x, y):
    """A bar of chocolate in a red wrapper, its squares showing."""
    bar = round_rect(x, y, 24, 30, 96, 96, 6)
    out = over((*mix((140, 80, 50), (90, 45, 25), y / S), 255 * cover(bar)), (0, 0, 0, 0))
    gx, gy = (x - 24) % 24, (y - 30) % 22
    groove = min(gx, 24 - gx, gy, 22 - gy)
    out = over((70, 35, 20, 200 * cover(groove - 1.2) * cover(bar)), out)
    wrap = round_rect(x, y, 20, 66, 100, 100, 6)
    out = over((*mix((235, 70, 80), (180, 30, 50), y / S), 255 * cover(wrap)), out)
    return over((255, 220, 120, 255 * cover(abs(y - 80) - 2) * cover(wrap)), out)


def necklace(x, y):
    """A thin gold chain with a teal pendant."""
    chain = abs(math.hypot((x - 60) / 1.15, y - 30) - 44) - 2
    chain = max(chain, 30 - y)
    out = over((230, 180, 60, 255 * cover(chain)), (0, 0, 0, 0))
    drop = abs(x - 60) / 14 + abs(y - 88) / 18 - 1
    out = over((*mix((150, 240, 230), (20, 150, 160), (y - 70) / 36), 255 * cover(drop * 14)), out)
    return over((255, 255, 255, 170 * cover(math.hypot(x - 56, y - 82) - 3.5)), out)


PICTURES = {
    "icon_fragment": fragment,
    "icon_book": book,
    "icon_flower": flower,
    "icon_ornament": ornament,
    "icon_stamina_potion": stamina_potion,
    "icon_chocolate": chocolate,
    "icon_necklace": necklace,
}


def main():
    os.makedirs(BUILT_IN, exist_ok=True)
    for name, pixel in PICTURES.items():
        write_png(os.path.join(BUILT_IN, name + ".png"), S, S, pixel)
    # The heroine's card (the bag's piece of her, her badge and card).
    company.portrait(os.path.join(BUILT_IN, "c1.png"), (249, 224, 207), (47, 42, 74), (214, 200, 255))


if __name__ == "__main__":
    main()
