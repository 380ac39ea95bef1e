#!/usr/bin/env python3
"""Makes the story-line page's pictures and templates (the page, its event
item, its two connector lines) and the story reward popup, and puts the page
and the popup as the "stroyLine" and "stroySettlement" nodes of the Orvi
STROY scene template, right above the home page.

Run from anywhere: python3 assets/tools/make_orvi_stroy_line.py [--no-art]
"""
import copy
import importlib.util
import json
import math
import os
import sys

TOOLS = os.path.dirname(os.path.abspath(__file__))
_found = importlib.util.spec_from_file_location("make_orvi_index", os.path.join(TOOLS, "make_orvi_index.py"))
idx = importlib.util.module_from_spec(_found)
_found.loader.exec_module(idx)

HERE, SCENE = idx.HERE, idx.SCENE
write_png, mix, cover, over, round_rect = idx.write_png, idx.mix, idx.cover, idx.over, idx.round_rect
rect, FILL, widget = idx.rect, idx.FILL, idx.widget

# Event item: the icon's rectangle is the item (its top-left is the item's place).
ITEM = 130
VIEW_H = 470


def art():
    p = lambda n: os.path.join(HERE, n + ".png")

    def bg(x, y):
        # A dawn sky of lilac to peach with soft floating lights.
        c = mix((92, 66, 140), (250, 190, 190), y / 180)
        for i in range(14):
            lx = (i * 53 + 17) % 320
            ly = (i * 37 + 11) % 180
            lr = 3 + (i * 7) % 9
            c = mix(c, (255, 245, 235), 0.35 * math.exp(-((x - lx) ** 2 + (y - ly) ** 2) / (2 * lr * lr)))
        # A faint ribbon of road across the middle.
        band = math.exp(-((y - 98 - 8 * math.sin(x / 40)) ** 2) / 180)
        c = mix(c, (255, 230, 240), 0.25 * band)
        return (*c, 255)
    write_png(p("orvi_stroy_line_bg"), 320, 180, bg)

    def frame(x, y):
        d = round_rect(x, y, 3, 3, ITEM - 3, ITEM - 3, 22)
        rim = (255, 255, 255, 235 * cover(abs(d + 2.5) - 2.5))
        inner = (255, 190, 215, 120 * cover(abs(d + 7) - 1.2))
        return over(rim, inner)
    write_png(p("orvi_stroy_line_frame"), ITEM, ITEM, frame)

    def mask(x, y):
        d = round_rect(x, y, 3, 3, ITEM - 3, ITEM - 3, 22)
        c = (40, 28, 60, 170 * cover(d))
        # A padlock: shackle ring and body.
        cx, cy = ITEM / 2, ITEM / 2 + 8
        shackle = abs(math.hypot(x - cx, y - (cy - 14)) - 14) - 3.5
        if y > cy - 6:
            shackle = 99
        body = round_rect(x, y, cx - 22, cy - 6, cx + 22, cy + 26, 6)
        hole = math.hypot(x - cx, y - (cy + 8)) - 4
        lock = min(shackle, body)
        c = over((245, 235, 250, 235 * cover(lock)), c)
        c = over((40, 28, 60, 235 * cover(hole)), c)
        return c
    write_png(p("orvi_stroy_line_mask"), ITEM, ITEM, mask)

    def select(x, y):
        n = 160
        d = round_rect(x, y, 6, 6, n - 6, n - 6, 30)
        glow = (255, 214, 120, 200 * math.exp(-(d + 4) ** 2 / 30))
        ring = (255, 244, 200, 255 * cover(abs(d + 3) - 2.5))
        return over(ring, glow)
    write_png(p("orvi_stroy_line_select"), 160, 160, select)

    def heart(x, y):
        u = (x - 20) / 15
        v = -(y - 21) / 15
        inside = (u * u + v * v - 1) ** 3 - u * u * v ** 3 <= 0
        u2, v2 = (x - 20) / 18, -(y - 21) / 18
        edge = (u2 * u2 + v2 * v2 - 1) ** 3 - u2 * u2 * v2 ** 3 <= 0
        fill = (*mix((255, 120, 160), (225, 50, 100), y / 40), 255 if inside else 0)
        return over(fill, (255, 255, 255, 255 if edge else 0))
    write_png(p("orvi_stroy_line_heart"), 40, 40, heart)

    def line(light):
        a, b = ((255, 236, 160), (255, 130, 175)) if light else ((200, 186, 222), (160, 142, 190))
        return lambda x, y: (*mix(a, b, y / 8), 255 if light else 200)
    write_png(p("orvi_stroy_line_line"), 8, 8, line(False))
    write_png(p("orvi_stroy_line_line_light"), 8, 8, line(True))

    def band(x, y):
        d = round_rect(x, y, 0, 0, 130, 34, 10)
        return (60, 36, 80, 170 * cover(d))
    write_png(p("orvi_stroy_line_band"), 130, 34, band)

    def need(x, y):
        # A small heart badge for a requirement.
        d = math.hypot(x - 13, y - 13) - 12
        u, v = (x - 13) / 7, -(y - 14) / 7
        heart = (u * u + v * v - 1) ** 3 - u * u * v ** 3 <= 0
        c = over((255, 255, 255, 255 if heart else 0), (*mix((255, 150, 185), (220, 80, 130), y / 26), 255 * cover(d)))
        return c
    write_png(p("orvi_stroy_line_need"), 26, 26, need)

    def coin(x, y):
        d = math.hypot(x - 18, y - 18) - 16
        c = mix((255, 236, 150), (230, 160, 40), y / 36)
        ring = (255, 250, 220, 255 * cover(abs(d + 4) - 1.2))
        star = abs(x - 18) + abs(y - 18) - 6
        return over((255, 250, 220, 230 * cover(star)), over(ring, (*c, 255 * cover(d))))
    write_png(p("orvi_stroy_settlement_coin"), 36, 36, coin)

    def panel(x, y):
        d = round_rect(x, y, 2, 2, 318, 218, 20)
        c = mix((255, 246, 250), (250, 214, 228), y / 220)
        fill = (*c, 255 * cover(d))
        rim = (214, 120, 170, 255 * cover(abs(d + 3) - 2))
        return over(rim, fill)
    write_png(p("orvi_stroy_settlement_panel"), 320, 220, panel)

    def ribbon(x, y):
        d = round_rect(x, y, 10, 4, 250, 52, 14)
        notch = min(abs(x - 0) + abs(y - 28) - 24, abs(x - 260) + abs(y - 28) - 24)
        c = mix((240, 110, 150), (200, 70, 120), y / 56)
        return (*c, 255 * max(cover(d), cover(notch)) if True else 0)
    write_png(p("orvi_stroy_settlement_ribbon"), 260, 56, ribbon)

    def row(x, y):
        d = round_rect(x, y, 1, 1, 239, 45, 14)
        return (*mix((255, 255, 255), (255, 236, 244), y / 46), 230 * cover(d))
    write_png(p("orvi_stroy_settlement_row"), 240, 46, row)


def text(name, value, size, pos, box, color=None, align="MiddleCenter", outline=False):
    t = {"text": value, "fontSize": size, "alignment": align}
    if color:
        t["color"] = color
    if outline:
        t["outline"] = True
    return {"name": name, "rect": rect(pos, box), "text": t}


def item_template():
    c = ITEM / 2
    need_icons = [{"name": "unlockIcon%d" % k, "rect": rect((ITEM + 16, -14 - 98 * k), (26, 26)),
                   "image": {"sprite": "orvi_stroy_line_need"}} for k in range(2)]
    need_texts = [text("unlockText%d" % k, "", 18, (ITEM + 52, -14 - 98 * k), (50, 26), "#FFFFFF",
                       "MiddleLeft", True) for k in range(2)]
    top_left = {"anchorMin": [0, 1], "anchorMax": [0, 1], "pivot": [0, 1]}
    return {"name": "orvi_ui_stroy_line_item", "root": {
        "name": "OrviUiStroyLineItem",
        "rect": dict(rect((0, 0), (ITEM, ITEM)), **top_left),
        "components": [{"kind": "OrviUiStroyLineItem"}],
        "children": [
            {"name": "selectImg", "active": False, "rect": rect((c, -c), (160, 160)),
             "image": {"sprite": "orvi_stroy_line_select"},
             "children": [{"name": "currentMark", "rect": rect((58, 62), (40, 40)),
                           "image": {"sprite": "orvi_stroy_line_heart"}}]},
            {"name": "iconImg", "rect": dict(rect((0, 0), (ITEM, ITEM)), pivot=[0, 1]),
             "rawImage": {"color": "#FFFFFF"}},
            {"name": "frame", "rect": rect((c, -c), (ITEM, ITEM)), "image": {"sprite": "orvi_stroy_line_frame"}},
            {"name": "band", "rect": rect((c, -ITEM + 19), (ITEM - 8, 34)), "image": {"sprite": "orvi_stroy_line_band"}},
            text("tipText", "", 20, (c, -ITEM + 19), (ITEM - 8, 30), "#FFFFFF"),
            {"name": "dayBg", "rect": rect((40, -16), (70, 24)), "image": {"color": "#E0608CD8"}},
            text("dayText", "", 16, (40, -16), (70, 24), "#FFFFFF"),
            {"name": "maskImg", "rect": rect((c, -c), (ITEM, ITEM)), "image": {"sprite": "orvi_stroy_line_mask"}},
            {"name": "unlockIconList", "rect": rect((0, 0), (0, 0)), "children": need_icons},
            {"name": "unlockTextList", "rect": rect((0, 0), (0, 0)), "children": need_texts},
        ]}}


def line_template(name, vertical):
    r = rect((0, 0), (8, 10) if vertical else (10, 8))
    r["pivot"] = [0.5, 1] if vertical else [0, 0.5]
    return {"name": name, "root": {
        "name": "OrviUiStroyLineLine", "rect": r,
        "image": {"sprite": "orvi_stroy_line_line"},
        "components": [{"kind": "OrviUiStroyLineLine",
                        "fields": {"lineImg": ".", "normalSprite": "orvi_stroy_line_line",
                                   "lightSprite": "orvi_stroy_line_line_light"}}]}}


def page_node():
    view_y = -35
    content = {"name": "Content",
               "rect": {"position": [-640, VIEW_H / 2], "size": [1280, VIEW_H],
                        "anchorMin": [0, 1], "anchorMax": [0, 1], "pivot": [0, 1]}}
    btn = lambda name, label, pos, box, sprite, fs: {
        "name": name, "rect": rect(pos, box), "image": {"sprite": sprite, "raycastTarget": True}, "button": {},
        "children": [text("label", label, fs, (0, 2), box, "#FFFFFF", outline=True)]}
    return {
        "name": "stroyLine",
        "rect": FILL,
        "components": [{"kind": "OrviUiStroyLine",
                        "fields": {"line0": "orvi_ui_stroy_line_line0", "line1": "orvi_ui_stroy_line_line1",
                                   "lineItem": "orvi_ui_stroy_line_item"}}],
        "children": [
            {"name": "bgImg", "rect": FILL, "image": {"sprite": "orvi_stroy_line_bg", "raycastTarget": True}},
            {"name": "title", "rect": rect((-180, 300), (300, 60)), "image": {"sprite": "orvi_stroy_settlement_ribbon"},
             "children": [text("titleText", "戀愛主線", 28, (0, 2), (260, 50), "#FFFFFF", outline=True)]},
            {"name": "itemScroll", "rect": rect((0, view_y), (1280, VIEW_H)),
             "image": {"color": "#FFFFFF1A", "raycastTarget": True},
             "scroll": {"vertical": False}, "mask": {}, "children": [content]},
            widget("orvi_ui_girl_info.json", "girlInfo", (-440, 268),
                   {"orviIconTexture": "orvi_index_girl", "suvexIconTexture": "orvi_index_girl"}),
            widget("orvi_ui_my_info.json", "myInfo", (296, 318)),
            btn("backBtn", "返回", (-585, 318), (96, 56), "orvi_index_btn", 24),
            btn("loveBtn", "開始", (555, -290), (120, 120), "orvi_index_love", 26),
        ]}


def settlement_node():
    def value_row(k):
        return {"name": "value%d" % k, "rect": rect((-150 + 150 * k, 10), (140, 46)),
                "components": [{"kind": "OrviUiStroySettlementValue"}],
                "children": [{"name": "bg", "rect": rect((0, 0), (140, 46)),
                              "image": {"sprite": "orvi_stroy_settlement_row"}},
                             {"name": "icon", "rect": rect((-44, 0), (36, 36)), "image": {"sprite": "orvi_stroy_settlement_coin"}},
                             # The value's name, where its picture is missing.
                             text("nameText", "", 15, (-40, 0), (56, 36), "#B05080") | {"active": False},
                             text("valueText", "", 22, (18, 0), (90, 40), "#8A3A64")]}

    def equip_row(k):
        return {"name": "equip%d" % k, "rect": rect((-150 + 150 * k, -92), (140, 46)),
                "components": [{"kind": "OrviUiStroySettlementEquip"}],
                "children": [{"name": "bg", "rect": rect((0, 0), (140, 46)),
                              "image": {"sprite": "orvi_stroy_settlement_row"}},
                             {"name": "icon", "rect": rect((-48, 0), (36, 36)), "rawImage": {"color": "#FFFFFF"}},
                             text("nameText", "", 16, (10, 9), (90, 22), "#8A3A64"),
                             text("countText", "", 16, (10, -11), (90, 22), "#B05080")]}

    return {
        "name": "stroySettlement",
        "rect": FILL,
        "components": [{"kind": "OrviUiStroySettlement"}],
        "children": [
            {"name": "mask", "rect": FILL, "image": {"color": "#1A102899", "raycastTarget": True},
             "blocker": {"fullScreen": True}},
            {"name": "panel", "rect": rect((0, 0), (640, 440)), "image": {"sprite": "orvi_stroy_settlement_panel"},
             "children": [
                 {"name": "ribbon", "rect": rect((0, 206), (360, 70)),
                  "image": {"sprite": "orvi_stroy_settlement_ribbon"},
                  "children": [text("title", "劇情完成", 30, (0, 2), (300, 50), "#FFFFFF", outline=True)]},
                 text("stroyNameText", "", 26, (0, 136), (500, 40), "#8A3A64"),
                 text("valueTitleText", "", 22, (-205, 62), (160, 32), "#B05080", "MiddleLeft"),
                 {"name": "valueList", "rect": rect((0, 0), (0, 0)), "children": [value_row(k) for k in range(3)]},
                 text("equipTitleText", "", 22, (-205, -40), (160, 32), "#B05080", "MiddleLeft"),
                 {"name": "equipList", "rect": rect((0, 0), (0, 0)), "children": [equip_row(k) for k in range(3)]},
                 {"name": "okBtn", "rect": rect((0, -172), (180, 60)),
                  "image": {"sprite": "orvi_index_btn", "raycastTarget": True}, "button": {},
                  "children": [text("label", "確定", 26, (0, 2), (180, 50), "#FFFFFF", outline=True)]},
             ]},
        ]}


def dump(path, data):
    with open(path, "w", encoding="utf-8") as f:
        json.dump(data, f, ensure_ascii=False, indent=2)
        f.write("\n")


def main():
    if "--no-art" not in sys.argv:
        art()
    dump(os.path.join(HERE, "orvi_ui_stroy_line_item.json"), item_template())
    dump(os.path.join(HERE, "orvi_ui_stroy_line_line0.json"), line_template("orvi_ui_stroy_line_line0", False))
    dump(os.path.join(HERE, "orvi_ui_stroy_line_line1.json"), line_template("orvi_ui_stroy_line_line1", True))
    page, popup = page_node(), settlement_node()
    dump(os.path.join(HERE, "orvi_ui_stroy_line.json"), {"name": "orvi_ui_stroy_line", "root": page})
    dump(os.path.join(HERE, "orvi_ui_stroy_settlement.json"), {"name": "orvi_ui_stroy_settlement", "root": popup})
    with open(SCENE, encoding="utf-8") as f:
        scene = json.load(f)
    ui = next(c for c in scene["root"]["children"] if c["name"] == "ui")
    kids = [c for c in ui.get("children", []) if c["name"] not in ("stroyLine", "stroySettlement")]
    at = next((i + 1 for i, c in enumerate(kids) if c["name"] == "index"), 0)
    ui["children"] = kids[:at] + [copy.deepcopy(page), copy.deepcopy(popup)] + kids[at:]
    dump(SCENE, scene)


if __name__ == "__main__":
    main()
