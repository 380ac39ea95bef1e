#!/usr/bin/env python3
"""Makes the Suvex story-line map's pictures and templates (the map page,
its node, its two link segments) and the settlement popup's, in the warm
pastel palette of the Suvex start clip. The screen root makes both pages
from these templates when they are first needed.

Run from anywhere: python3 assets/tools/make_suvex_stroy_line.py [--no-art]
"""
import json
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_orvi_index import FILL, cover, mix, over, rect, round_rect, write_png  # noqa: E402
from make_suvex_store import equip_item_node  # noqa: E402

HERE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "launcher", "suvex", "ui")

PEACH = (0xFF, 0xE5, 0xB4)
ROSE = (0xF7, 0xA8, 0xB8)
PLUM = (0x7D, 0x5B, 0xA6)
DARK = (0x3B, 0x2A, 0x4F)

# The node: its picture's rectangle is the node (top-left is its place).
ITEM = 130
# The map's view and content.
VIEW_W, VIEW_H = 1280, 480


def heart(x, y, cx, cy, s):
    u, v = (x - cx) / s, -(y - cy) / s
    return (u * u + v * v - 1) ** 3 - u * u * v ** 3


def art():
    p = lambda n: os.path.join(HERE, n + ".png")

    def bg(x, y):
        # Dusk over a quiet town: plum at the top to peach at the horizon.
        c = mix(DARK, PLUM, y / 110)
        c = mix(c, PEACH, (y - 100) / 80)
        for i in range(18):
            lx, ly = (i * 71 + 13) % 320, (i * 29 + 7) % 90
            lr = 1.2 + (i * 5) % 3
            c = mix(c, (255, 246, 230), 0.8 * math.exp(-((x - lx) ** 2 + (y - ly) ** 2) / (2 * lr * lr)))
        # Rooftops along the bottom.
        roof = 150 + 10 * math.sin(x / 23) + 6 * math.sin(x / 7.0)
        if y > roof:
            c = mix(c, (90, 62, 110), 0.85)
        return (*c, 255)
    write_png(p("suvex_ui_stroy_line_bg"), 320, 180, bg)

    def frame(x, y):
        d = round_rect(x, y, 3, 3, ITEM - 3, ITEM - 3, 24)
        rim = (255, 250, 240, 245 * cover(abs(d + 3) - 3))
        inner = (*ROSE, 160 * cover(abs(d + 8) - 1.2))
        return over(rim, inner)
    write_png(p("suvex_ui_stroy_line_frame"), ITEM, ITEM, frame)

    def lock(x, y):
        d = round_rect(x, y, 3, 3, ITEM - 3, ITEM - 3, 24)
        return (*DARK, 175 * cover(d))
    write_png(p("suvex_ui_stroy_line_lock"), ITEM, ITEM, lock)

    def padlock(x, y):
        cx, cy = 24, 34
        shackle = abs(math.hypot(x - cx, y - (cy - 12)) - 12) - 3.5
        if y > cy - 8:
            shackle = 99
        body = round_rect(x, y, cx - 19, cy - 8, cx + 19, cy + 20, 6)
        hole = math.hypot(x - cx, y - (cy + 5)) - 4
        c = over((*PEACH, 245 * cover(min(shackle, body))), (0, 0, 0, 0))
        return over((*DARK, 240 * cover(hole)), c)
    write_png(p("suvex_ui_stroy_line_padlock"), 48, 56, padlock)

    def select(x, y):
        n = 170
        d = round_rect(x, y, 8, 8, n - 8, n - 8, 32)
        glow = (*PEACH, 210 * math.exp(-(d + 5) ** 2 / 40))
        ring = (255, 250, 235, 255 * cover(abs(d + 4) - 2.5))
        return over(ring, glow)
    write_png(p("suvex_ui_stroy_line_select"), 170, 170, select)

    def band(x, y):
        d = round_rect(x, y, 0, 0, 150, 34, 17)
        return (*mix(PLUM, DARK, y / 34), 220 * cover(d))
    write_png(p("suvex_ui_stroy_line_band"), 150, 34, band)

    def day(x, y):
        d = round_rect(x, y, 1, 3, 27, 27, 5)
        c = (*ROSE, 255 * cover(d))
        top = round_rect(x, y, 1, 3, 27, 10, 4)
        c = over((*PLUM, 255 * cover(top)), c)
        return c
    write_png(p("suvex_ui_stroy_line_day"), 28, 28, day)

    def link(on, vertical):
        a, b = (PEACH, ROSE) if on else ((190, 172, 210), (150, 128, 180))
        def px(x, y):
            t = (x if vertical else y) / 8
            return (*mix(a, b, t), 255 if on else 190)
        return px
    write_png(p("suvex_ui_stroy_line_link_h"), 8, 6, link(False, False))
    write_png(p("suvex_ui_stroy_line_link_v"), 6, 8, link(False, True))
    write_png(p("suvex_ui_stroy_line_link_on_h"), 8, 10, link(True, False))
    write_png(p("suvex_ui_stroy_line_link_on_v"), 10, 8, link(True, True))

    def love(x, y):
        d = math.hypot(x - 65, y - 65) - 60
        c = (*mix(ROSE, (225, 95, 140), y / 130), 255 * cover(d))
        rim = (255, 250, 240, 255 * cover(abs(d + 3) - 2.5))
        h = heart(x, y, 65, 60, 30)
        return over((255, 252, 246, 255 if h <= 0 else 0), over(rim, c))
    write_png(p("suvex_ui_stroy_line_love"), 130, 130, love)

    def love_glow(x, y):
        d = math.hypot(x - 90, y - 90)
        return (*PEACH, 230 * math.exp(-((d - 66) ** 2) / 120))
    write_png(p("suvex_ui_stroy_line_love_glow"), 180, 180, love_glow)

    def button(x, y):
        d = round_rect(x, y, 2, 2, 138, 58, 28)
        c = (*mix(PLUM, DARK, y / 60), 255 * cover(d))
        return over((255, 240, 230, 200 * cover(abs(d + 2) - 1.5)), c)
    write_png(p("suvex_ui_stroy_line_btn"), 140, 60, button)

    def panel(w, h, r):
        def px(x, y):
            d = round_rect(x, y, 2, 2, w - 2, h - 2, r)
            c = (*mix((255, 248, 238), PEACH, y / h), 250 * cover(d))
            return over((*ROSE, 255 * cover(abs(d + 3) - 2.5)), c)
        return px
    write_png(p("suvex_ui_stroy_line_tip_panel"), 280, 120, panel(280, 120, 22))
    write_png(p("suvex_ui_settlement_panel"), 320, 230, panel(320, 230, 26))

    def ribbon(x, y):
        d = round_rect(x, y, 12, 4, 268, 56, 16)
        notch = min(abs(x - 0) + abs(y - 30) - 26, abs(x - 280) + abs(y - 30) - 26)
        return (*mix(ROSE, (220, 110, 150), y / 60), 255 * max(cover(d), cover(notch)))
    write_png(p("suvex_ui_stroy_line_ribbon"), 280, 60, ribbon)

    def row(x, y):
        d = round_rect(x, y, 1, 1, 139, 45, 16)
        return (*mix((255, 255, 255), (255, 238, 226), y / 46), 235 * cover(d))
    write_png(p("suvex_ui_settlement_row"), 140, 46, row)

    def kind(color, mark):
        def px(x, y):
            d = math.hypot(x - 24, y - 24) - 22
            c = (*color, 255 * cover(d))
            return over((255, 252, 246, 255 * cover(mark(x, y))), c)
        return px
    write_png(p("suvex_ui_settlement_love"), 48, 48, kind((230, 110, 150), lambda x, y: heart(x, y, 24, 22, 12) * 8))
    write_png(p("suvex_ui_settlement_job"), 48, 48,
              kind(PLUM, lambda x, y: round_rect(x, y, 13, 17, 35, 34, 3)))
    write_png(p("suvex_ui_settlement_life"), 48, 48,
              kind((235, 165, 90), lambda x, y: math.hypot(x - 24, y - 24) - 9))


def text(name, value, size, pos, box, color=None, align="MiddleCenter", outline=False):
    t = {"text": value, "fontSize": size, "alignment": align}
    if color:
        t["color"] = color
    if outline:
        t["outline"] = True
    return {"name": name, "rect": rect(pos, box), "text": t}


def image(name, sprite, pos, box, active=True, **extra):
    node = {"name": name, "rect": rect(pos, box), "image": dict({"sprite": sprite}, **extra)}
    if not active:
        node["active"] = False
    return node


def button(name, label, pos, box=(140, 60), sprite="suvex_ui_stroy_line_btn", size=26):
    return {"name": name, "rect": rect(pos, box), "image": {"sprite": sprite, "raycastTarget": True},
            "button": {}, "children": [text("label", label, size, (0, 2), box, "#FFF3E6")]}


def item_template():
    c = ITEM / 2
    return {"name": "suvex_ui_stroy_line_item", "root": {
        "name": "SuvexUiStroyLineItem",
        "rect": {"position": [0, 0], "size": [ITEM, ITEM], "anchorMin": [0, 1], "anchorMax": [0, 1],
                 "pivot": [0, 1]},
        "components": [{"kind": "SuvexUiStroyLineItem",
                        "fields": {"unlockLineSprite1": "suvex_ui_stroy_line_link_on_h",
                                   "unlockLineSprite2": "suvex_ui_stroy_line_link_on_v"}}],
        "children": [
            image("selectImg", "suvex_ui_stroy_line_select", (c, -c), (170, 170), active=False),
            {"name": "itemImg", "rect": rect((0, 0), (ITEM, ITEM), pivot=[0, 1]), "rawImage": {"color": "#FFFFFF"}},
            image("frame", "suvex_ui_stroy_line_frame", (c, -c), (ITEM, ITEM)),
            image("lockImg", "suvex_ui_stroy_line_lock", (c, -c), (ITEM, ITEM)),
            image("lockIcon", "suvex_ui_stroy_line_padlock", (c, -c + 4), (48, 56)),
            image("tipBg", "suvex_ui_stroy_line_band", (c, -ITEM - 8), (150, 34)),
            text("tipText", "", 20, (c, -ITEM - 8), (146, 30), "#FFF3E6"),
            image("dayImg", "suvex_ui_stroy_line_day", (20, -20), (28, 28)),
            text("dayText", "", 16, (60, -20), (60, 24), "#FFFFFF"),
            text("idText", "", 14, (c, -c), (ITEM, 20), "#FFFFFF"),
            {"name": "itemBtn", "rect": rect((c, -c), (ITEM, ITEM)),
             "image": {"color": "#FFFFFF00", "raycastTarget": True}, "button": {}},
        ]}}


def link_template(name, vertical):
    r = rect((0, 0), (6, 10) if vertical else (10, 6))
    r["anchorMin"] = r["anchorMax"] = [0, 1]
    r["pivot"] = [0.5, 1] if vertical else [0, 0.5]
    sprite = "suvex_ui_stroy_line_link_v" if vertical else "suvex_ui_stroy_line_link_h"
    return {"name": name, "root": {"name": "line", "rect": r, "image": {"sprite": sprite}}}


def unlock_tip():
    icons = [image("tipIcon%d" % k, "suvex_ui_stroy_line_day", (-150 + 100 * k, -14), (40, 40), active=False)
             for k in range(4)]
    texts = [text("tipText%d" % k, "", 22, (-106 + 100 * k, -14), (52, 32), "#FFFFFF", "MiddleLeft", True)
             for k in range(4)]
    return {"name": "unlockTip", "rect": rect((0, -292), (480, 110)),
            "image": {"color": "#3B2A4FDD", "raycastTarget": True},
            "components": [{"kind": "SuvexUiStroyLineUnlockTip"}],
            "children": [
                text("titleText", "", 22, (0, 30), (440, 32), "#FFE5B4"),
                {"name": "tipIconList", "rect": rect((0, 0), (0, 0)), "children": icons},
                {"name": "tipTextList", "rect": rect((0, 0), (0, 0)), "children": texts},
            ]}


def love_unlock_tip():
    return {"name": "loveUnlockTip", "rect": FILL, "active": False,
            "components": [{"kind": "SuvexUiStroyLineLoveUnlockTip"}],
            "children": [
                {"name": "mask", "rect": FILL, "image": {"color": "#1E142899", "raycastTarget": True},
                 "blocker": {"fullScreen": True}},
                {"name": "panel", "rect": rect((0, 0), (560, 240)), "image": {"sprite": "suvex_ui_stroy_line_tip_panel"},
                 "children": [
                     text("tipText", "", 26, (0, 36), (500, 100), "#5A3E7A"),
                     button("closeBtn", "關閉", (-110, -72), size=24),
                     button("dailyBtn", "去日常", (110, -72), size=24),
                 ]},
            ]}


def page_template():
    content = {"name": "Content",
               "rect": {"position": [-VIEW_W / 2, VIEW_H / 2], "size": [VIEW_W, VIEW_H],
                        "anchorMin": [0, 1], "anchorMax": [0, 1], "pivot": [0, 1]}}
    return {"name": "suvex_ui_stroy_line", "root": {
        "name": "SuvexUiStroyLine",
        "rect": FILL,
        "components": [{"kind": "SuvexUiStroyLine",
                        "fields": {"lineObj1": "suvex_ui_stroy_line_line1",
                                   "lineObj2": "suvex_ui_stroy_line_line2"}}],
        "children": [
            {"name": "bgImg", "rect": FILL, "image": {"sprite": "suvex_ui_stroy_line_bg", "raycastTarget": True}},
            {"name": "title", "rect": rect((0, 312), (300, 64)), "image": {"sprite": "suvex_ui_stroy_line_ribbon"},
             "children": [text("titleText", "戀愛主線", 30, (0, 2), (260, 50), "#FFFFFF", outline=True)]},
            {"name": "lineList", "rect": rect((0, 10), (VIEW_W, VIEW_H)),
             "image": {"color": "#FFFFFF10", "raycastTarget": True},
             "scroll": {"vertical": False}, "mask": {}, "children": [content]},
            button("backBtn", "返回", (-560, 312), (120, 56), size=24),
            {"name": "loveBtn", "rect": rect((548, -282), (130, 130)),
             "image": {"sprite": "suvex_ui_stroy_line_love", "raycastTarget": True}, "button": {},
             "children": [image("loveBtnEffect", "suvex_ui_stroy_line_love_glow", (0, 0), (180, 180), active=False),
                          text("label", "約會", 24, (0, -40), (120, 32), "#FFFFFF", outline=True)]},
            unlock_tip(),
            love_unlock_tip(),
        ]}}


def settlement_template():
    def role_row(k):
        col, line = k % 4, k // 4
        return {"name": "roleItem%d" % k, "rect": rect((-216 + 144 * col, 28 - 56 * line), (136, 46)),
                "active": False,
                "components": [{"kind": "SuvexUiSettlementItem"}],
                "children": [image("bg", "suvex_ui_settlement_row", (0, 0), (136, 46)),
                             image("img", "suvex_ui_settlement_life", (-40, 0), (40, 40), active=False),
                             text("text", "0", 22, (20, 0), (84, 40), "#7D5BA6", "MiddleLeft")]}

    def slot(k):
        node = equip_item_node("equipItem%d" % k, (-160 + 80 * k, 0), active=False)
        node["rect"]["scale"] = [0.6, 0.6]
        return node

    return {"name": "suvex_ui_settlement", "root": {
        "name": "SuvexUiSettlement",
        "rect": FILL,
        "components": [{"kind": "SuvexUiSettlement"}],
        "children": [
            {"name": "mask", "rect": FILL, "image": {"color": "#1E142899", "raycastTarget": True},
             "blocker": {"fullScreen": True}},
            {"name": "panel", "rect": rect((0, 0), (660, 480)), "image": {"sprite": "suvex_ui_settlement_panel"},
             "children": [
                 {"name": "ribbon", "rect": rect((0, 226), (340, 72)), "image": {"sprite": "suvex_ui_stroy_line_ribbon"},
                  "children": [text("title", "約會結束", 30, (0, 2), (300, 50), "#FFFFFF", outline=True)]},
                 image("jobImg", "suvex_ui_settlement_job", (-250, 152), (48, 48), active=False),
                 image("lifeImg", "suvex_ui_settlement_life", (-250, 152), (48, 48), active=False),
                 image("loveImg", "suvex_ui_settlement_love", (-250, 152), (48, 48), active=False),
                 text("nameText", "", 28, (-60, 152), (320, 44), "#5A3E7A", "MiddleLeft"),
                 text("tipTimeText", "", 18, (210, 166), (160, 24), "#B0708A"),
                 text("timeText", "", 24, (210, 138), (160, 32), "#5A3E7A"),
                 text("tipRoleInfoText", "", 22, (-180, 84), (220, 30), "#B0708A", "MiddleLeft"),
                 {"name": "roleItemList", "rect": rect((0, 0), (0, 0)), "children": [role_row(k) for k in range(8)]},
                 text("tipEquipText", "", 22, (-180, -96), (220, 30), "#B0708A", "MiddleLeft"),
                 {"name": "equipTray", "rect": rect((0, -132), (580, 76)), "image": {"color": "#F7A8B833"}},
                 {"name": "equipItemList", "rect": rect((0, -128), (0, 0)),
                  "children": [slot(k) for k in range(5)]},
                 button("okBtn", "確定", (0, -204), (180, 60)),
             ]},
        ]}}


def dump(name, data):
    with open(os.path.join(HERE, name + ".json"), "w", encoding="utf-8") as f:
        json.dump(data, f, ensure_ascii=False, indent=2)
        f.write("\n")


def main():
    os.makedirs(HERE, exist_ok=True)
    if "--no-art" not in sys.argv:
        art()
    dump("suvex_ui_stroy_line", page_template())
    dump("suvex_ui_stroy_line_item", item_template())
    dump("suvex_ui_stroy_line_line1", link_template("suvex_ui_stroy_line_line1", False))
    dump("suvex_ui_stroy_line_line2", link_template("suvex_ui_stroy_line_line2", True))
    dump("suvex_ui_settlement", settlement_template())


if __name__ == "__main__":
    main()
