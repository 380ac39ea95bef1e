#!/usr/bin/env python3
"""Makes the Suvex item widget's and item tip's pictures and templates, and
the bag, the item use and buy pages and the shop, in the warm pastel palette
of the Suvex start clip. The settlement popup, the bag and the shop place
item widgets built by equip_item_node(). The scene template's resources get
the bag cell, page and shop row templates.

Run from anywhere: python3 assets/tools/make_suvex_store.py [--no-art]
"""
import json
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_orvi_index import cover, image, mix, over, rect, round_rect, write_png  # noqa: E402

HERE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "launcher", "suvex", "ui")
SCENE = os.path.join(HERE, "..", "scene_stroy_suvex.json")
FILL = {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0]}

PEACH = (0xFF, 0xE5, 0xB4)
ROSE = (0xF7, 0xA8, 0xB8)
PLUM = (0x7D, 0x5B, 0xA6)
DARK = (0x3B, 0x2A, 0x4F)

# The item widget's picture (its size is the widget's) and the tip's.
ITEM_W, ITEM_H = 96, 96
TIP_W, TIP_H = 240, 96


def art():
    p = lambda n: os.path.join(HERE, n + ".png")

    def frame(x, y):
        d = round_rect(x, y, 2, 2, ITEM_W - 2, ITEM_H - 2, 18)
        c = (*mix((255, 250, 242), PEACH, y / ITEM_H), 250 * cover(d))
        return over((*ROSE, 255 * cover(abs(d + 3) - 2.5)), c)
    write_png(p("suvex_ui_equip_item_frame"), ITEM_W, ITEM_H, frame)

    def band(x, y):
        d = round_rect(x, y, 0, 0, 44, 22, 11)
        return (*mix(PLUM, DARK, y / 22), 225 * cover(d))
    write_png(p("suvex_ui_equip_item_count"), 44, 22, band)

    def tip(x, y):
        d = round_rect(x, y, 2, 2, TIP_W - 2, TIP_H - 14, 16)
        # The pointer under the bubble's left part.
        t = max(abs(x - 40) - (TIP_H - 2 - y) * 0.8, y - (TIP_H - 2), (TIP_H - 16) - y)
        body = min(d, t)
        c = (*mix(DARK, PLUM, y / TIP_H), 238 * cover(body))
        return over((*PEACH, 230 * cover(abs(d + 2) - 1.5)), c)
    write_png(p("suvex_ui_equip_tip_bg"), TIP_W, TIP_H, tip)
    store_art(p)


# The bag cell, the pages' panel and the shop's cards.
CELL_W, CELL_H = 132, 150
ROW_W, ROW_H = 260, 380
CARD_W, CARD_H = 300, 250


def store_art(p):
    def backdrop(x, y):
        # A soft boudoir wall: a vertical blush with faint lattice and glow.
        c = mix((255, 236, 226), (214, 170, 214), y / 180)
        if (int(x / 16) + int(y / 16)) % 2 == 0:
            c = mix(c, (255, 255, 255), 0.06)
        c = mix(c, (255, 248, 236), 0.5 * math.exp(-((x - 160) ** 2) / 5000 - ((y - 40) ** 2) / 1500))
        return (*c, 255)
    write_png(p("suvex_ui_store_bg"), 320, 180, backdrop)

    def tray(x, y):
        d = round_rect(x, y, 3, 3, 237, 117, 20)
        base = (*mix((255, 250, 244), (250, 226, 222), y / 120), 215 * cover(d))
        return over((*ROSE, 255 * cover(abs(d + 2) - 2)), base)
    write_png(p("suvex_ui_store_tray"), 240, 120, tray)

    def cell(x, y):
        d = round_rect(x, y, 2, 2, CELL_W - 2, CELL_H - 2, 16)
        return (*mix((255, 255, 255), (255, 238, 230), y / CELL_H), 200 * cover(d))
    write_png(p("suvex_ui_bag_cell"), CELL_W, CELL_H, cell)

    def select(x, y):
        d = round_rect(x, y, 2, 2, CELL_W - 2, CELL_H - 2, 16)
        ring = cover(abs(d + 3) - 3)
        glow = 0.35 * math.exp(-((d + 8) ** 2) / 18)
        return (*mix((255, 170, 120), (240, 110, 150), y / CELL_H), 255 * max(ring, glow))
    write_png(p("suvex_ui_bag_select"), CELL_W, CELL_H, select)

    def arrow(flip):
        def f(x, y):
            u = 64 - x if flip else x
            d = math.hypot(x - 32, y - 32) - 29
            base = (*mix((255, 170, 150), (214, 100, 150), y / 64), 240 * cover(d))
            tri = max(abs(y - 32) - (44 - u) * 0.9, u - 42, 24 - u)
            return over((255, 255, 255, 255 * cover(tri)), base)
        return f
    write_png(p("suvex_ui_bag_next"), 64, 64, arrow(False))
    write_png(p("suvex_ui_bag_previous"), 64, 64, arrow(True))

    def panel(x, y):
        d = round_rect(x, y, 3, 3, 197, 137, 22)
        base = (*mix((255, 251, 246), (252, 232, 224), y / 140), 250 * cover(d))
        band = (*mix(ROSE, PEACH, x / 200), 230 * cover(round_rect(x, y, 3, 3, 197, 30, 20)))
        return over((*PLUM, 255 * cover(abs(d + 2) - 2)), over(band, base))
    write_png(p("suvex_ui_store_panel"), 200, 140, panel)

    def round_btn(x, y):
        d = math.hypot(x - 24, y - 24) - 22
        base = (*mix((255, 180, 160), (220, 110, 150), y / 48), 255 * cover(d))
        return over((255, 255, 255, 255 * cover(abs(d + 1.5) - 1.5)), base)
    write_png(p("suvex_ui_store_round"), 48, 48, round_btn)

    def pill(x, y):
        d = round_rect(x, y, 2, 2, 158, 50, 24)
        base = (*mix((255, 196, 120), (240, 120, 110), y / 52), 255 * cover(d))
        gloss = (255, 255, 255, 80 * cover(round_rect(x, y, 12, 6, 148, 24, 12)))
        return over(gloss, base)
    write_png(p("suvex_ui_store_pill"), 160, 52, pill)

    def field(x, y):
        d = round_rect(x, y, 2, 2, 138, 46, 12)
        return over((*PLUM, 200 * cover(abs(d + 1) - 1)), (255, 255, 255, 255 * cover(d)))
    write_png(p("suvex_ui_store_field"), 140, 48, field)

    def tab(on):
        def f(x, y):
            d = round_rect(x, y, 3, 3, 157, 69, 20)
            top, bottom = ((255, 160, 150), (220, 100, 150)) if on else ((255, 250, 246), (240, 222, 232))
            base = (*mix(top, bottom, y / 72), 245 * cover(d))
            rim = ((255, 255, 255) if on else ROSE) + (255 * cover(abs(d + 1.5) - 1.5),)
            return over(rim, base)
        return f
    write_png(p("suvex_ui_shop_tab"), 160, 72, tab(False))
    write_png(p("suvex_ui_shop_tab_on"), 160, 72, tab(True))

    def bar(x, y):
        d = round_rect(x, y, 2, 2, 98, 298, 22)
        return (*mix(PLUM, DARK, y / 300), 170 * cover(d))
    write_png(p("suvex_ui_shop_bar"), 100, 300, bar)

    def card(w, h):
        def f(x, y):
            d = round_rect(x, y, 3, 3, w - 3, h - 3, 18)
            base = (*mix((255, 255, 255), (252, 234, 232), y / h), 245 * cover(d))
            glow = (255, 236, 200, 120 * math.exp(-((x - w / 2) ** 2 + (y - h * 0.36) ** 2) / (w * 12)))
            return over((*ROSE, 255 * cover(abs(d + 1.5) - 1.5)), over(glow, base))
        return f
    write_png(p("suvex_ui_shop_card"), 150, 125, card(150, 125))
    write_png(p("suvex_ui_shop_row"), 130, 190, card(130, 190))

    def ribbon(x, y):
        d = round_rect(x, y, 2, 2, 98, 36, 12)
        return (*mix((255, 110, 120), (220, 60, 110), y / 38), 255 * cover(d))
    write_png(p("suvex_ui_shop_first"), 100, 38, ribbon)
    icon_art()


def icon_art():
    """The built-in pictures the sample items and shop rows name as icons."""
    icons = os.path.join(HERE, "..", "..", "..", "1images")
    os.makedirs(icons, exist_ok=True)
    b = lambda n: os.path.join(icons, n + ".png")

    def drink(x, y):
        body = round_rect(x, y, 38, 34, 82, 106, 12)
        cap = round_rect(x, y, 46, 18, 74, 36, 5)
        out = over((*mix((255, 140, 170), (210, 70, 120), y / 120), 255 * cover(body)), (0, 0, 0, 0))
        out = over((*PLUM, 255 * cover(cap)), out)
        label = round_rect(x, y, 42, 56, 78, 84, 6)
        out = over((255, 245, 230, 240 * cover(label)), out)
        heart = math.hypot(x - 55, y - 67) - 5, math.hypot(x - 65, y - 67) - 5, abs(x - 60) + (y - 66) - 10
        out = over((230, 80, 120, 255 * cover(min(min(heart[0], heart[1]), max(heart[2], 62 - y)))), out)
        return over((255, 255, 255, 110 * cover(round_rect(x, y, 44, 40, 50, 100, 3))), out)
    write_png(b("suvex_item_drink"), 120, 120, drink)

    def card(x, y):
        d = round_rect(x, y, 16, 30, 104, 92, 10)
        out = (*mix((140, 220, 150), (60, 170, 100), y / 120), 255 * cover(d))
        for cx, cy, r in ((48, 58, 14), (72, 66, 11)):
            out = over((255, 255, 255, 255 * cover(math.hypot((x - cx) / 1.15, y - cy) - r)), out)
        return over((255, 255, 255, 200 * cover(abs(d + 3) - 1)), out)
    write_png(b("suvex_item_card"), 120, 120, card)

    def piece(x, y):
        u, v = x - 60, y - 60
        d = max(abs(u) * 0.9 + abs(v) * 0.55, abs(v)) - 40
        out = (*mix((200, 170, 255), (120, 90, 220), (v + 40) / 80), 255 * cover(d))
        if v < -4:
            out = over((255, 255, 255, 80 * cover(d)), out)
        return out
    write_png(b("suvex_item_piece"), 120, 120, piece)

    def diamond(x, y):
        out = (0, 0, 0, 0)
        for cx, cy in ((60, 50), (38, 74), (82, 74)):
            u, v = x - cx, y - cy
            d = abs(u) / 20 + abs(v) / 24 - 1
            facet = mix((160, 235, 255), (70, 150, 240), (v + 24) / 48)
            if v < -6:
                facet = mix(facet, (240, 252, 255), 0.5)
            out = over((*facet, 255 * cover(d * 20)), out)
        return out
    write_png(b("suvex_shop_diamond"), 120, 120, diamond)

    def gold(x, y):
        # Three stacked coins, drawn back to front.
        out = (0, 0, 0, 0)
        for cx, cy in ((60, 84), (60, 64), (60, 44)):
            u, v = (x - cx) / 34, (y - cy) / 16
            rim = math.hypot(u, v) - 1
            face = math.hypot(u, (y - cy + 5) / 14) - 0.86
            out = over((*mix((235, 170, 40), (180, 110, 20), (v + 1) / 2), 255 * cover(rim * 16)), out)
            out = over((*mix((255, 232, 120), (245, 190, 60), (y - cy + 19) / 28), 255 * cover(face * 16)), out)
        return over((255, 255, 255, 120 * cover(round_rect(x, y, 44, 26, 58, 31, 2))), out)
    write_png(b("suvex_shop_gold"), 120, 120, gold)


def text(name, value, size, pos, box, color, align="MiddleCenter", outline=False):
    t = {"text": value, "fontSize": size, "alignment": align, "color": color}
    if outline:
        t["outline"] = True
    return {"name": name, "rect": rect(pos, box), "text": t}


def equip_item_node(name="SuvexUiEquipItem", pos=(0, 0), active=True):
    """An item widget node: its own picture, icon, name, count and button."""
    node = {"name": name, "rect": rect(pos, (ITEM_W, ITEM_H)), "image": {"sprite": "suvex_ui_equip_item_frame"},
            "components": [{"kind": "SuvexUiEquipItem"}],
            "children": [
                {"name": "icon", "rect": rect((0, 6), (72, 72)), "active": False, "rawImage": {"color": "#FFFFFF"}},
                text("nameText", "", 16, (0, -ITEM_H / 2 - 14), (ITEM_W + 24, 24), "#5A3E7A"),
                {"name": "countBg", "rect": rect((ITEM_W / 2 - 24, -ITEM_H / 2 + 14), (44, 22)),
                 "image": {"sprite": "suvex_ui_equip_item_count"}},
                text("countText", "", 15, (ITEM_W / 2 - 24, -ITEM_H / 2 + 14), (44, 22), "#FFF3E6"),
                {"name": "itemBtn", "rect": rect((0, 0), (ITEM_W, ITEM_H)),
                 "image": {"color": "#FFFFFF00", "raycastTarget": True}, "button": {}},
            ]}
    if not active:
        node["active"] = False
    return node


def equip_tip_template():
    return {"name": "suvex_ui_equip_tip", "root": {
        "name": "SuvexUiEquipTip",
        "rect": rect((0, 0), (TIP_W, TIP_H)),
        "image": {"sprite": "suvex_ui_equip_tip_bg"},
        "components": [{"kind": "SuvexUiEquipTip", "fields": {"tipImg": "."}}],
        "children": [text("descText", "", 18, (0, 6), (TIP_W - 28, TIP_H - 30), "#FFE5B4", "MiddleLeft")]}}


def button(name, sprite, pos, size, caption="", size_text=24, color="#FFFFFF"):
    n = image(name, sprite, pos, size, raycast=True, button={})
    if caption:
        n["children"] = [text("label", caption, size_text, (0, 0), size, color, outline=True)]
    return n


def field(name, pos, box=(140, 48), number=True, limit=10):
    f = {"characterLimit": limit}
    if number:
        f["contentType"] = "integer"
    return {"name": name, "rect": rect(pos, box), "image": {"sprite": "suvex_ui_store_field", "raycastTarget": True},
            "input": f,
            "children": [text("Text", "", 24, (0, 0), (box[0] - 16, box[1] - 4), "#3B2A4F",
                              "MiddleCenter" if number else "MiddleLeft"),
                         text("Placeholder", "", 20, (0, 0), (box[0] - 16, box[1] - 4), "#B497B8",
                              "MiddleCenter" if number else "MiddleLeft")]}


def widget(file, name, pos):
    with open(os.path.join(HERE, file), encoding="utf-8") as f:
        node = json.load(f)["root"]
    node["name"] = name
    node["rect"] = {"position": list(pos), "size": node.get("rect", {}).get("size", [100, 100])}
    return node


def bag_grid():
    return {"name": "SuvexUiBagGrid", "rect": rect((0, 0), (CELL_W, CELL_H)),
            "components": [{"kind": "SuvexUiBagGrid"}],
            "children": [image("cellImg", "suvex_ui_bag_cell", (0, 0), (CELL_W, CELL_H)),
                         image("selectImg", "suvex_ui_bag_select", (0, 0), (CELL_W, CELL_H), active=False)]}


def bag_page():
    return {"name": "bag", "active": False, "rect": FILL, "image": {"sprite": "suvex_ui_store_bg", "raycastTarget": True},
            "components": [{"kind": "SuvexUiBag"}],
            "children": [
                image("trayImg", "suvex_ui_store_tray", (0, -20), (660, 400)),
                text("titleText", "背包", 40, (0, 300), (300, 60), "#7D5BA6", outline=False),
                button("backBtn", "suvex_ui_info_back", (-580, 300), (72, 72)),
                {"name": "gridMask", "rect": rect((0, 0), (4 * (CELL_W + 10), 2 * (CELL_H + 10) + 20)),
                 "image": {"color": "#FFFFFF00"}, "mask": {}},
                button("previousBtn", "suvex_ui_bag_previous", (-380, 0), (64, 64)),
                button("nextBtn", "suvex_ui_bag_next", (380, 0), (64, 64)),
                text("noText", "", 28, (0, 0), (500, 60), "#7D5BA6"),
            ]}


def count_row(kind, top):
    return [button("reduceBtn", "suvex_ui_store_round", (-10, top), (48, 48), "－", 26),
            field(kind + "Input", (90, top)),
            button("addBtn", "suvex_ui_store_round", (190, top), (48, 48), "＋", 26)]


def dialog(name, kind, height, action, caption, extra=(), equip_y=113):
    """An item page: a dimmed screen, a panel with the name, count and
    description right of the item's place, the count with its buttons."""
    top = height / 2
    panel = [image("panelImg", "suvex_ui_store_panel", (0, 0), (680, height)),
             text("nameText", "", 30, (90, top - 60), (420, 44), "#7D5BA6", "MiddleLeft"),
             button("closeBtn", "suvex_ui_store_round", (300, top - 40), (48, 48), "×", 28),
             text("countText", "", 22, (90, equip_y - 4), (420, 30), "#B0607A", "MiddleLeft"),
             text("descText", "", 20, (90, equip_y - 66), (420, 80), "#5A3E7A", "UpperLeft")]
    panel += list(extra)
    panel.append(button(action, "suvex_ui_store_pill", (0, -top + 52), (220, 56), caption, 28))
    return {"name": name, "rect": FILL, "image": {"color": "#3B2A4FA8", "raycastTarget": True},
            "blocker": {"fullScreen": True}, "components": [{"kind": kind}],
            "children": [{"name": "panel", "rect": rect((0, 0), (680, height)), "children": panel}]}


def use_page():
    return dialog("SuvexUiEquipUsePage", "SuvexUiEquipUsePage", 400, "useBtn", "使用",
                  count_row("use", -40))


def wei_xin_use_page():
    extra = count_row("use", 100) + [
        text("inputWeiXinTitleText", "", 22, (-200, 30), (220, 36), "#7D5BA6", "MiddleLeft"),
        field("weiXinText", (90, 30), (340, 44), number=False, limit=40),
        text("againInputWeiXinTitleText", "", 22, (-200, -30), (220, 36), "#7D5BA6", "MiddleLeft"),
        field("weiXinAgainText", (90, -30), (340, 44), number=False, limit=40),
        text("tipText", "", 18, (0, -84), (600, 32), "#B0607A"),
    ]
    node = dialog("SuvexUiEquipWeiXinUsePage", "SuvexUiEquipWeiXinUsePage", 580, "useBtn", "邀請", extra,
                  equip_y=203)
    # The id fields sit where the count does on the plain page.
    for c in node["children"][0]["children"]:
        if c["name"] == "countText":
            c["rect"]["position"][1] = 199
        if c["name"] == "descText":
            c["rect"]["position"][1] = 150
            c["rect"]["size"][1] = 50
    return node


def buy_page():
    extra = count_row("buy", -40) + [
        image("rmbIcon", "suvex_ui_info_money", (-60, -104), (36, 36), active=False),
        image("moneyIcon", "suvex_ui_info_money", (-60, -104), (36, 36), active=False),
        image("diamondIcon", "suvex_ui_info_diamond", (-60, -104), (36, 36), active=False),
        text("priceText", "", 30, (40, -104), (160, 44), "#E0602A", "MiddleLeft"),
        equip_item_node("equipItem", (-216, 113)),
        {"name": "priceNumberList", "rect": rect((0, 0), (10, 10))},
    ]
    return dialog("SuvexUiEquipBuyPage", "SuvexUiEquipBuyPage", 440, "buyBtn", "購買", extra)


def shop_equip_list_item():
    w, h = ROW_W, ROW_H
    cx = w / 2
    return {"name": "SuvexUiShopEquipListItem", "rect": rect((0, 0), (w, h), pivot=(0, 0.5)),
            "components": [{"kind": "SuvexUiShopEquipListItem"}],
            "children": [
                image("bgImg", "suvex_ui_shop_row", (cx, 0), (w, h)),
                {"name": "iconImg", "rect": rect((cx, 70), (120, 120)), "rawImage": {}},
                image("firstImg", "suvex_ui_shop_first", (cx - 70, 160), (100, 38), active=False,
                      children=[text("label", "首購", 20, (0, 0), (96, 34), "#FFFFFF", outline=True)]),
                text("nameText", "", 28, (cx, -30), (w - 20, 40), "#7D5BA6"),
                text("descText", "", 18, (cx, -74), (w - 24, 48), "#9A7090"),
                image("priceBg", "suvex_ui_store_pill", (cx, -140), (190, 52)),
                image("rmbIcon", "suvex_ui_info_money", (cx - 56, -140), (36, 36), active=False),
                image("moneyIcon", "suvex_ui_info_money", (cx - 56, -140), (36, 36), active=False),
                image("diamondIcon", "suvex_ui_info_diamond", (cx - 56, -140), (36, 36), active=False),
                text("priceText", "", 28, (cx + 16, -140), (110, 46), "#FFFFFF", "MiddleLeft", True),
                {"name": "priceNumberList", "rect": rect((cx, -140), (10, 10))},
                {"name": "itemBtn", "rect": rect((cx, 0), (w, h)),
                 "image": {"color": "#FFFFFF00", "raycastTarget": True}, "button": {}},
            ]}


def shop_buy_item(i, pos):
    w, h = CARD_W, CARD_H
    return {"name": "item%d" % i, "rect": rect(pos, (w, h)), "components": [{"kind": "SuvexUiShopBuyPageItem"}],
            "children": [
                image("cardImg", "suvex_ui_shop_card", (0, 0), (w, h)),
                {"name": "iconImg", "rect": rect((0, 40), (120, 120)), "rawImage": {}},
                image("firstImg", "suvex_ui_shop_first", (-90, 100), (100, 38), active=False,
                      children=[text("label", "首購", 20, (0, 0), (96, 34), "#FFFFFF", outline=True)]),
                text("prizeText", "", 30, (0, -34), (w - 20, 40), "#7D5BA6"),
                text("descText", "", 18, (0, -66), (w - 20, 28), "#9A7090"),
                image("priceBg", "suvex_ui_store_pill", (0, -100), (190, 48)),
                image("rmbIcon", "suvex_ui_info_money", (-56, -100), (32, 32), active=False),
                image("moneyIcon", "suvex_ui_info_money", (-56, -100), (32, 32), active=False),
                image("diamondIcon", "suvex_ui_info_diamond", (-56, -100), (32, 32), active=False),
                text("rmbPriceText", "", 26, (0, -100), (170, 44), "#FFFFFF", "MiddleCenter", True),
                text("priceText", "", 26, (16, -100), (110, 44), "#FFFFFF", "MiddleLeft", True),
                {"name": "priceNumberList", "rect": rect((0, -100), (10, 10))},
                {"name": "itemBtn", "rect": rect((0, 0), (w, h)),
                 "image": {"color": "#FFFFFF00", "raycastTarget": True}, "button": {}},
            ]}


def shop_page():
    slots = [shop_buy_item(i, (-330 + 320 * (i % 3), 130 - 270 * (i // 3))) for i in range(6)]
    tabs = []
    marks = []
    for i, (key, caption) in enumerate((("rmb", "儲值"), ("diamond", "鑽石"), ("equip", "道具"))):
        y = 160 - 100 * i
        tabs.append(button(key + "Btn", "suvex_ui_shop_tab", (0, y), (160, 72), caption, 28, "#7D5BA6"))
        marks.append(image(key + "SelectImg", "suvex_ui_shop_tab_on", (0, y), (160, 72), active=False,
                           children=[text("label", caption, 28, (0, 0), (150, 66), "#FFFFFF", outline=True)]))
    return {"name": "shop", "active": False, "rect": FILL, "image": {"sprite": "suvex_ui_store_bg", "raycastTarget": True},
            "components": [{"kind": "SuvexUiShop"}],
            "children": [
                text("titleText", "商城", 40, (-460, 310), (200, 60), "#7D5BA6"),
                button("backBtn", "suvex_ui_info_back", (-580, 310), (72, 72)),
                widget("suvex_ui_my_info_shop.json", "myInfo", (260, 310)),
                {"name": "buyPage", "rect": FILL, "components": [{"kind": "SuvexUiShopBuyPage"}],
                 "children": [image("pageImg", "suvex_ui_store_tray", (-100, -20), (1000, 580)),
                              {"name": "itemListObj", "rect": rect((-100, -20), (1000, 580)),
                               "children": [{"name": "itemList", "rect": rect((0, 0), (1000, 580)),
                                             "children": slots}]}]},
                {"name": "equipListPage", "rect": FILL, "components": [{"kind": "SuvexUiShopEquipListPage"}],
                 "children": [{"name": "equipList", "rect": rect((0, -30), (1280, 400)),
                               "scroll": {"vertical": False}, "mask": {},
                               "image": {"color": "#FFFFFF00", "raycastTarget": True},
                               "children": [{"name": "Content",
                                             "rect": {"anchorMin": [0, 0.5], "anchorMax": [0, 0.5],
                                                      "pivot": [0, 0.5], "position": [-640, 0],
                                                      "size": [1280, 400]}}]}]},
                {"name": "btnBar", "rect": rect((540, -30), (200, 400)), "components": [{"kind": "SuvexUiShopBtnBar"}],
                 "children": [image("barImg", "suvex_ui_shop_bar", (0, 0), (200, 400))] + tabs + marks},
            ]}


def put_resources():
    """Names the store's templates in the scene's resources, after the item
    widget's line, leaving the rest of the file as it is."""
    fields = [("bagGrid", "suvex_ui_bag_grid"), ("equipUsePage", "suvex_ui_equip_use_page"),
              ("equipWeiXinUsePage", "suvex_ui_equip_wei_xin_use_page"), ("equipBuyPage", "suvex_ui_equip_buy_page"),
              ("shopEquipListItem", "suvex_ui_shop_equip_list_item")]
    with open(SCENE, encoding="utf-8") as f:
        lines = f.read().split("\n")
    at = next(i for i, line in enumerate(lines) if line.strip() == '"equipItem": "suvex_ui_equip_item",')
    indent = lines[at][: len(lines[at]) - len(lines[at].lstrip())]
    lines = [line for line in lines if not any(line.strip().startswith('"%s":' % k) for k, _ in fields)]
    at = next(i for i, line in enumerate(lines) if line.strip() == '"equipItem": "suvex_ui_equip_item",')
    lines[at + 1:at + 1] = ['%s"%s": "%s",' % (indent, k, v) for k, v in fields]
    with open(SCENE, "w", encoding="utf-8") as f:
        f.write("\n".join(lines))


def dump(name, data):
    with open(os.path.join(HERE, name + ".json"), "w", encoding="utf-8") as f:
        json.dump(data, f, ensure_ascii=False, indent=2)
        f.write("\n")


def main():
    os.makedirs(HERE, exist_ok=True)
    if "--no-art" not in sys.argv:
        art()
    dump("suvex_ui_equip_item", {"name": "suvex_ui_equip_item", "root": equip_item_node()})
    dump("suvex_ui_equip_tip", equip_tip_template())
    for name, node in (("suvex_ui_bag", bag_page()), ("suvex_ui_bag_grid", bag_grid()),
                       ("suvex_ui_equip_use_page", use_page()), ("suvex_ui_equip_wei_xin_use_page", wei_xin_use_page()),
                       ("suvex_ui_equip_buy_page", buy_page()), ("suvex_ui_shop", shop_page()),
                       ("suvex_ui_shop_equip_list_item", shop_equip_list_item())):
        dump(name, {"name": name, "root": node})
    put_resources()


if __name__ == "__main__":
    main()
