#!/usr/bin/env python3
"""Makes the Suvex home screen's pictures and its templates (the home and
its gift bag), and puts the home as the "index" node of the Suvex STROY
scene template, under "ui" as its first child.

The day counter's pictures are suvex_ui_index_day_<piece>: the digits, and
"u7b2c" for the character 第; suvex_ui_index_day_tian is the fixed day
picture (天). The rising reward tips' figures are
suvex_ui_prize_num_<digit>, _plus and _minus.

Run from anywhere: python3 assets/tools/make_suvex_home.py [--no-art]
"""
import copy
import json
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_orvi_index import cover, mix, over, round_rect, write_png  # noqa: E402

HERE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "launcher", "suvex", "ui")
SCENE = os.path.join(HERE, "..", "scene_stroy_suvex.json")

PEACH = (0xFF, 0xE5, 0xB4)
ROSE = (0xF7, 0xA8, 0xB8)
PLUM = (0x7D, 0x5B, 0xA6)
DARK = (0x3B, 0x2A, 0x4F)
CREAM = (0xFF, 0xF6, 0xEA)

# Stroke glyphs in a unit box (x right, y down): lists of polylines.
GLYPHS = {
    "0": [[(0.5, 0.05), (0.8, 0.2), (0.85, 0.5), (0.8, 0.8), (0.5, 0.95), (0.2, 0.8), (0.15, 0.5), (0.2, 0.2),
           (0.5, 0.05)]],
    "1": [[(0.3, 0.22), (0.55, 0.05), (0.55, 0.95)], [(0.3, 0.95), (0.8, 0.95)]],
    "2": [[(0.2, 0.25), (0.35, 0.08), (0.65, 0.08), (0.8, 0.25), (0.75, 0.45), (0.2, 0.95), (0.82, 0.95)]],
    "3": [[(0.2, 0.1), (0.78, 0.1), (0.45, 0.43), (0.7, 0.5), (0.82, 0.7), (0.7, 0.9), (0.45, 0.95),
           (0.18, 0.85)]],
    "4": [[(0.7, 0.95), (0.7, 0.05), (0.15, 0.68), (0.88, 0.68)]],
    "5": [[(0.8, 0.08), (0.25, 0.08), (0.2, 0.45), (0.55, 0.4), (0.8, 0.55), (0.8, 0.8), (0.55, 0.95),
           (0.18, 0.88)]],
    "6": [[(0.75, 0.08), (0.45, 0.12), (0.22, 0.4), (0.2, 0.75), (0.4, 0.95), (0.65, 0.95), (0.82, 0.78),
           (0.75, 0.55), (0.5, 0.48), (0.22, 0.62)]],
    "7": [[(0.18, 0.08), (0.82, 0.08), (0.4, 0.95)]],
    "8": [[(0.5, 0.48), (0.25, 0.3), (0.3, 0.1), (0.5, 0.05), (0.7, 0.1), (0.75, 0.3), (0.5, 0.48), (0.2, 0.7),
           (0.3, 0.92), (0.5, 0.96), (0.7, 0.92), (0.8, 0.7), (0.5, 0.48)]],
    "9": [[(0.78, 0.42), (0.55, 0.52), (0.3, 0.45), (0.2, 0.25), (0.35, 0.07), (0.6, 0.05), (0.78, 0.2),
           (0.78, 0.55), (0.6, 0.9), (0.3, 0.95)]],
    # 第: the bamboo top, then the cross, the folding stroke and the sweep.
    "u7b2c": [[(0.2, 0.04), (0.1, 0.2)], [(0.15, 0.12), (0.42, 0.12)], [(0.28, 0.12), (0.33, 0.24)],
              [(0.62, 0.04), (0.52, 0.2)], [(0.57, 0.12), (0.9, 0.12)], [(0.72, 0.12), (0.77, 0.24)],
              [(0.2, 0.36), (0.8, 0.36), (0.8, 0.52), (0.22, 0.52), (0.22, 0.68), (0.86, 0.68), (0.82, 0.88),
               (0.7, 0.92)],
              [(0.5, 0.3), (0.5, 0.98)], [(0.46, 0.68), (0.14, 0.96)]],
    "plus": [[(0.5, 0.2), (0.5, 0.8)], [(0.2, 0.5), (0.8, 0.5)]],
    "minus": [[(0.2, 0.5), (0.8, 0.5)]],
    # 天
    "tian": [[(0.22, 0.18), (0.78, 0.18)], [(0.1, 0.45), (0.9, 0.45)], [(0.5, 0.18), (0.5, 0.45), (0.14, 0.95)],
             [(0.5, 0.45), (0.88, 0.95)]],
}


def seg_dist(px, py, a, b):
    ax, ay = a
    bx, by = b
    dx, dy = bx - ax, by - ay
    t = ((px - ax) * dx + (py - ay) * dy) / max(1e-9, dx * dx + dy * dy)
    t = max(0.0, min(1.0, t))
    return math.hypot(px - ax - t * dx, py - ay - t * dy)


def glyph(name, w, h, pad, stroke):
    """A stroke glyph in plum with a cream outline on a clear ground."""
    lines = GLYPHS[name]
    segs = []
    for line in lines:
        pts = [(pad + x * (w - 2 * pad), pad + y * (h - 2 * pad)) for x, y in line]
        segs += list(zip(pts, pts[1:]))

    def pixel(x, y):
        d = min(seg_dist(x, y, a, b) for a, b in segs)
        ink = (*PLUM, 255 * cover(d - stroke / 2))
        rim = (*CREAM, 255 * cover(d - stroke / 2 - 2.5))
        return over(ink, rim)
    return pixel


def art():
    p = lambda n: os.path.join(HERE, n + ".png")

    def bg(x, y):
        # A warm room at dusk: a window with a peach sky and a low sun,
        # curtains at its sides, a floor line and a soft lamp glow.
        c = mix(PEACH, ROSE, y / 180)
        c = mix(c, CREAM, 0.5 * math.exp(-((x - 250) ** 2 + (y - 40) ** 2) / (2 * 40 * 40)))
        win = round_rect(x, y, 96, 22, 224, 118, 6)
        if win < 0:
            sky = mix((255, 214, 170), (247, 168, 184), (y - 22) / 96)
            sky = mix(sky, (255, 246, 220), cover(math.hypot(x - 178, y - 84) - 14, 2.0))
            # Window bars.
            if abs(x - 160) < 1.6 or abs(y - 70) < 1.6:
                sky = CREAM
            c = sky
        elif win < 4:
            c = CREAM
        # Curtains: soft folds in plum-rose.
        for cx in (86, 234):
            if abs(x - cx) < 14 and 14 < y < 132:
                fold = 0.5 + 0.5 * math.sin((x - cx) * 0.9)
                c = mix((214, 138, 166), (125, 91, 166), 0.25 + 0.3 * fold)
        if y > 140:
            c = mix(c, (125, 91, 166), 0.35 + 0.3 * (y - 140) / 40)
        c = mix(c, (255, 240, 215), 0.35 * math.exp(-((x - 40) ** 2 + (y - 120) ** 2) / (2 * 25 * 25)))
        return (*c, 255)
    write_png(p("suvex_ui_index_bg"), 320, 180, bg)

    def btn(x, y):
        d = round_rect(x, y, 3, 3, 101, 101, 26)
        base = (*mix(CREAM, PEACH, y / 104), 245 * cover(d))
        gloss = (255, 255, 255, 90 * cover(round_rect(x, y, 12, 8, 92, 44, 18)))
        rim = (*ROSE, 255 * cover(abs(d + 2) - 2))
        return over(rim, over(gloss, base))
    write_png(p("suvex_ui_index_btn"), 104, 104, btn)

    def dot(x, y):
        d = math.hypot(x - 12, y - 12) - 10
        return over((230, 70, 100, 255 * cover(d + 2)), (255, 255, 255, 255 * cover(d)))
    write_png(p("suvex_ui_index_dot"), 24, 24, dot)

    def heart(cx, cy, scale, x, y):
        u = (x - cx) / scale
        v = -(y - cy) / scale
        return (u * u + v * v - 1) ** 3 - u * u * v ** 3 <= 0

    def love(x, y):
        inner = 1.0 if heart(80, 84, 54, x, y) else 0.0
        edge = 1.0 if heart(80, 84, 60, x, y) else 0.0
        fill = (*mix(ROSE, (214, 96, 140), y / 160), 255 * inner)
        shine = (255, 255, 255, 120 * inner * cover(math.hypot(x - 58, y - 58) - 12, 3.0))
        return over(shine, over(fill, (*CREAM, 255 * edge)))
    write_png(p("suvex_ui_index_love"), 160, 160, love)

    def love_fx(x, y):
        r = math.hypot(x - 110, y - 110)
        a = math.exp(-((r - 86) ** 2) / (2 * 9 * 9))
        return (*mix(PEACH, ROSE, 0.5), 220 * a)
    write_png(p("suvex_ui_index_love_fx"), 220, 220, love_fx)

    def gift(x, y):
        # A wrapped box with a ribbon and a bow.
        box = round_rect(x, y, 18, 44, 102, 108, 8)
        lid = round_rect(x, y, 12, 32, 108, 52, 6)
        c = (0, 0, 0, 0)
        c = over((*mix(ROSE, (214, 96, 140), (y - 44) / 64), 255 * cover(box)), c)
        c = over((*mix(PEACH, ROSE, 0.3), 255 * cover(lid)), c)
        if (abs(x - 60) < 7 and (box < 0 or lid < 0)):
            c = over((*PLUM, 255), c)
        for bx in (44, 76):
            d = math.hypot((x - bx) / 1.4, y - 24) - 11
            c = over((*PLUM, 255 * cover(abs(d) - 3)), c)
        return c
    write_png(p("suvex_ui_index_gift"), 120, 120, gift)

    def panel(x, y):
        d = round_rect(x, y, 3, 3, 577, 437, 30)
        base = (*mix(CREAM, PEACH, y / 440), 250 * cover(d))
        rim = (*ROSE, 255 * cover(abs(d + 3) - 3))
        return over(rim, base)
    write_png(p("suvex_ui_index_gift_panel"), 580, 440, panel)

    def wide_btn(x, y):
        d = round_rect(x, y, 3, 3, 217, 69, 33)
        base = (*mix(ROSE, PLUM, y / 72), 255 * cover(d))
        gloss = (255, 255, 255, 70 * cover(round_rect(x, y, 14, 7, 206, 32, 14)))
        return over(gloss, base)
    write_png(p("suvex_ui_index_buy_btn"), 220, 72, wide_btn)

    def close(x, y):
        d = math.hypot(x - 28, y - 28) - 25
        c = (*ROSE, 255 * cover(d))
        cross = min(seg_dist(x, y, (18, 18), (38, 38)), seg_dist(x, y, (38, 18), (18, 38)))
        return over((*CREAM, 255 * cover(cross - 3)), c)
    write_png(p("suvex_ui_index_close"), 56, 56, close)

    # The gift bag's own picture: a built-in icon of game 1, named by the
    # sample content's shop row.
    icons = os.path.join(HERE, "..", "..", "..", "1images")
    os.makedirs(icons, exist_ok=True)
    write_png(os.path.join(icons, "suvex_shop_gift.png"), 200, 200, lambda x, y: gift(x * 120 / 200, y * 120 / 200))

    for d in "0123456789":
        write_png(p("suvex_ui_index_day_" + d), 36, 48, glyph(d, 36, 48, 6, 5))
    write_png(p("suvex_ui_index_day_u7b2c"), 48, 48, glyph("u7b2c", 48, 48, 5, 4))
    write_png(p("suvex_ui_index_day_tian"), 48, 48, glyph("tian", 48, 48, 5, 4.5))
    # The rising reward tips' figures (their own names hold "+", which no
    # asset name may).
    for d in "0123456789":
        write_png(p("suvex_ui_prize_num_" + d), 22, 30, glyph(d, 22, 30, 3, 3.5))
    for n in ("plus", "minus"):
        write_png(p("suvex_ui_prize_num_" + n), 22, 30, glyph(n, 22, 30, 3, 3.5))


def rect(pos=(0, 0), size=(100, 100), **kw):
    r = {"position": list(pos), "size": list(size)}
    r.update({k: list(v) for k, v in kw.items()})
    return r


FILL = {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0]}


def text(name, value, size, pos, box, color="#3B2A4F", align="MiddleCenter", **kw):
    spec = {"text": value, "fontSize": size, "alignment": align, "color": color}
    spec.update(kw)
    return {"name": name, "rect": rect(pos, box), "text": spec}


def marker(name, pos=(36, 36)):
    return {"name": name, "rect": rect(pos, (24, 24)), "image": {"sprite": "suvex_ui_index_dot"}}


def menu_btn(name, tip, caption, pos):
    kids = [text(caption, "", 24, (0, 0), (100, 40))] if caption else []
    return {"name": name, "rect": rect(pos, (104, 104)),
            "image": {"sprite": "suvex_ui_index_btn", "raycastTarget": True}, "button": {},
            "children": kids + [marker(tip)]}


def menu_node():
    # Seven page buttons along the bottom, the love button at the right.
    names = [("phoneBtn", "phoneTip"), ("weiXinBtn", "weiXinTip"), ("memoryBtn", "memoryTip"),
             ("shopBtn", "shopTip"), ("bagBtn", "bagTip"), ("wardrobeBtn", "wardrobeTip"),
             ("dailyBtn", "dailyBtnTip")]
    kids = []
    for i, (n, t) in enumerate(names):
        kids.append(menu_btn(n, t, n + "Text", (-560 + i * 124, -292)))
    # Shown only as the tutorial's copy; its caption is fixed.
    calendar = menu_btn("calendarBtn", "calendarTip", None, (444, -40))
    calendar["children"].insert(0, text("label", "日曆", 24, (0, 0), (100, 40)))
    kids.append(calendar)
    kids.append({"name": "loveBtn", "rect": rect((520, -200), (160, 160)),
                 "image": {"sprite": "suvex_ui_index_love", "raycastTarget": True}, "button": {},
                 "children": [{"name": "loveBtnEffect", "rect": rect((0, 0), (220, 220)),
                               "image": {"sprite": "suvex_ui_index_love_fx"}},
                              text("label", "戀愛", 30, (0, -2), (160, 44), color="#FFF6EA", outline=True,
                                   outlineColor="#7D5BA6"),
                              marker("loveBtnTip", (56, 56))]})
    return {"name": "menu", "rect": FILL, "components": [{"kind": "SuvexUiIndexMenu"}], "children": kids}


def week_node():
    return {"name": "week", "rect": rect((500, 250), (300, 56)),
            "components": [{"kind": "SuvexUiIndexWeek"}],
            "children": [{"name": "plate", "rect": rect((-16, 0), (208, 60)), "image": {"sprite": "suvex_ui_prize_plate"}},
                         {"name": "tianImg", "rect": rect((56, 0), (48, 48)),
                          "image": {"sprite": "suvex_ui_index_day_tian"}}]}


def gift_bag_node():
    panel = {"name": "panel", "rect": rect((0, 0), (580, 440)), "image": {"sprite": "suvex_ui_index_gift_panel"},
             "children": [
                 text("titleText", "新手禮包", 34, (0, 168), (400, 50)),
                 {"name": "gifeBagPageIcon", "rect": rect((0, 30), (200, 200)), "rawImage": {}},
                 text("priceText", "", 30, (0, -104), (300, 44), color="#7D5BA6"),
                 {"name": "gifeBagPageBuyBtn", "rect": rect((0, -168), (220, 72)),
                  "image": {"sprite": "suvex_ui_index_buy_btn", "raycastTarget": True}, "button": {},
                  "children": [text("label", "購買", 30, (0, 0), (200, 60), color="#FFF6EA")]},
                 {"name": "gifeBagPageCloseBtn", "rect": rect((262, 192), (56, 56)),
                  "image": {"sprite": "suvex_ui_index_close", "raycastTarget": True}, "button": {}}]}
    return {"name": "giftBag", "rect": FILL, "components": [{"kind": "SuvexUiIndexGiftBag"}],
            "children": [
                {"name": "gifeBagBtn", "rect": rect((560, 110), (120, 120)),
                 "image": {"sprite": "suvex_ui_index_gift", "raycastTarget": True}, "button": {},
                 "children": [text("label", "禮包", 24, (0, -70), (120, 34), color="#FFF6EA", outline=True,
                                   outlineColor="#7D5BA6")]},
                {"name": "gifeBagPage", "active": False, "rect": FILL,
                 "children": [{"name": "shade", "rect": FILL, "image": {"color": "#3B2A4FA0"},
                               "blocker": {"fullScreen": True}},
                              panel]}]}


def widget(template, pos):
    """The root of a widget template of the home's, placed at `pos`."""
    with open(os.path.join(HERE, template + ".json"), encoding="utf-8") as f:
        root = json.load(f)["root"]
    root["rect"] = dict(root.get("rect", {}), position=list(pos))
    return root


def index_node(gift_bag):
    return {
        "name": "index",
        "rect": FILL,
        "components": [{"kind": "SuvexUiIndex"}],
        "children": [
            {"name": "bgImg", "rect": FILL, "image": {"sprite": "suvex_ui_index_bg"}},
            # The heroine badge, the stat bar and the live notice come from
            # their own widget templates.
            widget("suvex_ui_girl_info", (-440, 250)),
            menu_node(),
            widget("suvex_ui_my_info", (330, 318)),
            widget("suvex_ui_live", (-560, 40)),
            week_node(),
            gift_bag,
        ],
    }


def dumps(value, indent=0, width=110):
    """JSON with every object or list that fits in `width` on one line."""
    flat = json.dumps(value, ensure_ascii=False)
    if len(flat) + indent <= width or not isinstance(value, (dict, list)) or not value:
        return flat
    pad = " " * (indent + 2)
    if isinstance(value, dict):
        items = [pad + json.dumps(k, ensure_ascii=False) + ": " + dumps(v, indent + 2, width)
                 for k, v in value.items()]
        return "{\n" + ",\n".join(items) + "\n" + " " * indent + "}"
    items = [pad + dumps(v, indent + 2, width) for v in value]
    return "[\n" + ",\n".join(items) + "\n" + " " * indent + "]"


def write_json(path, value):
    with open(path, "w", encoding="utf-8") as f:
        f.write(dumps(value) + "\n")


def main():
    if "--no-art" not in sys.argv:
        art()
    gift = gift_bag_node()
    write_json(os.path.join(HERE, "suvex_ui_index_gift_bag.json"), {"name": "suvex_ui_index_gift_bag", "root": gift})
    node = index_node(copy.deepcopy(gift))
    write_json(os.path.join(HERE, "suvex_ui_index.json"), {"name": "suvex_ui_index", "root": node})
    with open(SCENE, encoding="utf-8") as f:
        scene = json.load(f)
    ui = next(c for c in scene["root"]["children"] if c["name"] == "ui")
    # The home replaces the plain title and is drawn under every page.
    # The attribute page lies over it.
    kids = [c for c in ui.get("children", []) if c["name"] not in ("index", "titleText", "roleInfo")]
    ui["children"] = [node] + kids + [widget("suvex_ui_role_info", (0, 0))]
    for comp in ui["components"]:
        if comp["kind"] == "SuvexUi":
            comp.setdefault("fields", {}).update({"index": "index", "roleInfo": "roleInfo"})
    res = next(c for c in scene["root"]["components"] if c["kind"] == "SuvexResources")
    res["fields"]["liveTip"] = "suvex_ui_live_tip"
    res["fields"]["dayNumberSpriteList"] = ["suvex_ui_index_day_" + d for d in "0123456789"] + [
        "suvex_ui_index_day_u7b2c"]
    write_json(SCENE, scene)


if __name__ == "__main__":
    main()
