#!/usr/bin/env python3
"""Makes the Orvi large icons of the currencies and role values (diamonds,
gold, stamina, favour, flowers, pieces, crystals and the seven story values),
their small copies for price tags, daily buttons and the story line, and the
download overlay's background, and lists them as the iconList, iconSmallList
and loading background lists of the game resources in the Orvi STROY scene
template. Counters and reward values without their picture show its name
instead: the name text of the currency bar's counter (orvi_ui_my_info.json)
and of the settlement's value row (orvi_ui_stroy_settlement.json) is added
to the copies of those rows in the scene and in the home, chapter and
character page templates that lack it.

The widgets ask for these icons by their Chinese names ("金币"); the files
are named orvi_ui_icon_<name> with the name spelt in ASCII ("u" and the code
point in hex for each character other than a letter, digit or "_":
"orvi_ui_icon_u91d1u5e01" is "金币"; the small ones orvi_ui_icon_small_<name>),
which the look-up accepts.

Run from anywhere: python3 assets/tools/make_orvi_icons.py [--no-art]
"""
import copy
import json
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_orvi_chapter import ascii_name  # noqa: E402
from make_orvi_index import HERE, SCENE, cover, mix, over, round_rect, write_png  # noqa: E402

P = "orvi_ui_icon_"
PS = "orvi_ui_icon_small_"
S = 44  # the counters show their icon at its native size
SMALL = 26  # the story line's need icons; price tags and daily buttons too
BG = "orvi_ui_loading_bg"
BG_W, BG_H = 1280, 720  # shown at its native size over the whole screen


def heart_d(x, y, cx, tip, r):
    """Distance to a heart of about r wide, its tip at (cx, tip)."""
    u, v = abs(x - cx) / r, (tip - y) / r
    if u + v > 1:
        return (math.hypot(u - 0.25, v - 0.75) - math.sqrt(2) / 4) * r
    t = 0.5 * max(u + v, 0.0)
    d = math.sqrt(min(u * u + (v - 1) ** 2, (u - t) ** 2 + (v - t) ** 2))
    return d * (1 if u > v else -1) * r


def star_d(x, y, cx, cy, r, points=5, inner=0.5):
    ang = math.atan2(y - cy, x - cx) + math.pi / 2
    k = (ang % (2 * math.pi / points)) / (2 * math.pi / points)
    lim = r * (inner + (1 - inner) * abs(1 - 2 * k) ** 1.6)
    return math.hypot(x - cx, y - cy) - lim


def seg_d(x, y, ax, ay, bx, by):
    dx, dy = bx - ax, by - ay
    t = max(0.0, min(1.0, ((x - ax) * dx + (y - ay) * dy) / (dx * dx + dy * dy)))
    return math.hypot(x - ax - t * dx, y - ay - t * dy)


def poly_d(x, y, pts):
    """Signed distance to a closed polygon (negative inside)."""
    d = min(seg_d(x, y, *pts[i], *pts[(i + 1) % len(pts)]) for i in range(len(pts)))
    inside = False
    for i in range(len(pts)):
        (ax, ay), (bx, by) = pts[i], pts[(i + 1) % len(pts)]
        if (ay > y) != (by > y) and x < ax + (y - ay) * (bx - ax) / (by - ay):
            inside = not inside
    return -d if inside else d


def badge(d, top, bottom, y, rim=(255, 255, 255)):
    """A filled shape with a white rim and a soft shine, from its distance."""
    body = (*mix(top, bottom, y / S), 255 * cover(d))
    edge = (*rim, 235 * cover(abs(d + 1.2) - 1.0))
    return over(edge, body)


def diamond(x, y):
    pts = [(10, 15), (17, 7), (27, 7), (34, 15), (22, 38)]
    d = poly_d(x, y, pts)
    c = badge(d, (170, 240, 255), (40, 120, 230), y)
    facet = min(seg_d(x, y, 10, 15, 34, 15), seg_d(x, y, 17, 7, 22, 38) + 0.3, seg_d(x, y, 27, 7, 22, 38) + 0.3)
    return over((255, 255, 255, 170 * cover(facet - 0.7) * cover(d)), c)


def gold(x, y):
    d = math.hypot(x - 22, y - 22) - 18
    c = badge(d, (255, 238, 140), (222, 150, 30), y, (255, 248, 210))
    ring = (200, 120, 20, 220 * cover(abs(math.hypot(x - 22, y - 22) - 12.5) - 1.0))
    # A square hole, as on an old coin.
    hole = (190, 110, 10, 255 * cover(abs(max(abs(x - 22), abs(y - 22)) - 4.5) - 1.2))
    return over(hole, over(ring, c))


def stamina(x, y):
    d = math.hypot(x - 22, y - 22) - 18
    c = badge(d, (140, 230, 140), (40, 150, 70), y)
    bolt = poly_d(x, y, [(25, 6), (12, 24), (21, 24), (18, 38), (32, 18), (23, 18)])
    return over((255, 240, 90, 255 * cover(bolt)), c)


def favour(x, y):
    return badge(heart_d(x, y, 22, 39, 31), (255, 160, 195), (225, 50, 110), y)


def flower(x, y):
    u, v = x - 22, y - 22
    r = math.hypot(u, v)
    petal = r - (12 + 7 * math.cos(5 * math.atan2(v, u)))
    c = badge(petal, (255, 150, 170), (220, 60, 100), y)
    return over((255, 214, 80, 255 * cover(r - 6)), c)


def piece(x, y):
    d = star_d(x, y, 22, 23, 19, 4, 0.45)
    c = badge(d, (220, 170, 255), (130, 60, 210), y)
    return over((255, 255, 255, 200 * cover(math.hypot(x - 22, y - 23) - 3.5)), c)


def crystal(x, y):
    d = poly_d(x, y, [(22, 4), (32, 14), (28, 40), (16, 40), (12, 14)])
    c = badge(d, (230, 200, 255), (150, 90, 230), y)
    return over((255, 255, 255, 140 * cover(seg_d(x, y, 22, 4, 22, 40) - 0.6) * cover(d)), c)


def face(top, bottom):
    def px(x, y):
        d = math.hypot(x - 22, y - 22) - 18
        c = badge(d, top, bottom, y)
        eyes = min(math.hypot(x - 16, y - 18), math.hypot(x - 28, y - 18)) - 2.4
        r = math.hypot(x - 22, y - 22)
        smile = abs(r - 10) - 1.4 if y > 24 else 9
        ink = (90, 50, 40, 255 * max(cover(eyes), cover(smile)))
        return over(ink, c)
    return px


def drop(x, y):
    u, v = x - 22, y - 27
    d = math.hypot(u, v) - 13 if v > 0 else max(abs(u) - 13 * (1 + v / 24), -v - 22)
    return badge(d, (150, 240, 230), (20, 150, 170), y)


def book(x, y):
    d = round_rect(x, y, 8, 8, 36, 37, 4)
    c = badge(d, (170, 225, 150), (60, 140, 70), y)
    spine = (40, 100, 50, 255 * cover(abs(x - 13) - 1.2) * cover(d + 2))
    lines = (255, 255, 255, 200 * cover(min(seg_d(x, y, 18, 16, 31, 16), seg_d(x, y, 18, 22, 31, 22)) - 1.0))
    return over(lines, over(spine, c))


def charm(x, y):
    return badge(star_d(x, y, 22, 23, 19), (255, 150, 230), (200, 40, 160), y)


def sun(x, y):
    u, v = x - 22, y - 22
    r = math.hypot(u, v)
    rays = r - (15 + 4 * max(0.0, math.cos(8 * math.atan2(v, u))) ** 3)
    c = badge(rays, (255, 200, 120), (240, 90, 50), y)
    return over((255, 240, 180, 230 * cover(r - 8)), c)


ICONS = [
    ("钻石", diamond), ("金币", gold), ("体力", stamina), ("好感度", favour), ("花花", flower),
    ("万能", piece), ("水晶", crystal),
    ("心情男", face((170, 210, 255), (70, 120, 220))), ("精力", drop), ("修养", book),
    ("魅力", charm), ("心情", face((255, 236, 140), (240, 170, 40))), ("活力", sun),
]


def small(draw):
    """The icon drawn at SMALL pixels, four samples a pixel."""
    k = S / SMALL
    def px(x, y):
        acc = [0.0] * 4
        for dx in (-0.25, 0.25):
            for dy in (-0.25, 0.25):
                r, g, b, a = draw((x + dx) * k, (y + dy) * k)
                acc = [acc[0] + r * a, acc[1] + g * a, acc[2] + b * a, acc[3] + a]
        a = acc[3]
        return (0, 0, 0, 0) if a <= 0 else (acc[0] / a, acc[1] / a, acc[2] / a, a / 4)
    return px


def loading_bg(x, y):
    """A dusk-rose field with soft lights, dark enough under the progress bar."""
    c = (*mix((58, 36, 92), (214, 120, 150), y / BG_H), 255)
    for lx, ly, lr, la in ((210, 150, 90, 60), (1010, 120, 130, 45), (640, 300, 220, 28), (1120, 520, 70, 50),
                           (160, 560, 110, 35)):
        d = math.hypot(x - lx, y - ly) - lr
        c = over((255, 235, 220, la * cover(d, lr * 0.6)), c)
    # A band behind the progress bar and its text.
    band = abs(y - 610) - 70
    return over((30, 18, 48, 110 * cover(band, 30)), c)


def load(path):
    with open(path, encoding="utf-8") as f:
        return json.load(f)


def save(path, data):
    with open(path, "w", encoding="utf-8") as f:
        json.dump(data, f, ensure_ascii=False, indent=2)
        f.write("\n")


def find(node, kind):
    """The first node (depth first) carrying a component of that kind."""
    if any(c.get("kind") == kind for c in node.get("components", [])):
        return node
    for child in node.get("children", []):
        found = find(child, kind)
        if found:
            return found
    return None


def add_name_texts(node, names):
    """Gives every row of a kind in `names` its name text, after its icon."""
    changed = False
    kinds = [c.get("kind") for c in node.get("components", [])]
    for kind in kinds:
        if kind in names:
            kids = node.setdefault("children", [])
            if not any(k.get("name") == "nameText" for k in kids):
                at = next((i + 1 for i, k in enumerate(kids) if k.get("name") == "icon"), len(kids))
                kids.insert(at, copy.deepcopy(names[kind]))
                changed = True
    for child in node.get("children", []):
        changed = add_name_texts(child, names) or changed
    return changed


def name_text(template, kind):
    row = find(load(os.path.join(HERE, template))["root"], kind)
    return next(k for k in row["children"] if k["name"] == "nameText")


def main():
    names = [P + ascii_name(name) for name, _ in ICONS]
    smalls = [PS + ascii_name(name) for name, _ in ICONS]
    if "--no-art" not in sys.argv:
        for file, small_file, (_, draw) in zip(names, smalls, ICONS):
            write_png(os.path.join(HERE, file + ".png"), S, S, draw)
            write_png(os.path.join(HERE, small_file + ".png"), SMALL, SMALL, small(draw))
        write_png(os.path.join(HERE, BG + ".png"), BG_W, BG_H, loading_bg)
    scene = load(SCENE)
    for comp in scene["root"]["components"]:
        if comp["kind"] == "OrviResources":
            fields = comp.setdefault("fields", {})
            fields["iconList"] = names
            fields["iconSmallList"] = smalls
            fields["loadingResBgList"] = [BG]
            fields["loadingResSuvexBgList"] = [BG]
    texts = {"OrviUiMyInfoItem": name_text("orvi_ui_my_info.json", "OrviUiMyInfoItem"),
             "OrviUiStroySettlementValue": name_text("orvi_ui_stroy_settlement.json", "OrviUiStroySettlementValue")}
    add_name_texts(scene["root"], texts)
    save(SCENE, scene)
    for template in ("orvi_ui_index.json", "orvi_ui_chapter.json", "orvi_ui_company_character_info.json"):
        data = load(os.path.join(HERE, template))
        if add_name_texts(data["root"], texts):
            save(os.path.join(HERE, template), data)


if __name__ == "__main__":
    main()
