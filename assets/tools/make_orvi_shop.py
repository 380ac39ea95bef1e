#!/usr/bin/env python3
"""Makes the shop's and the item dialogs' pictures and templates, the
built-in offer pictures (assets/2images/), and puts the shop and the
item-gain display as the "shop" and "equipNumInfo" nodes of the Orvi STROY
scene template.

Run from anywhere: python3 assets/tools/make_orvi_shop.py [--no-art]
"""
import copy
import json
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_orvi_index import FILL, HERE, SCENE, cover, image, mix, over, rect, round_rect, widget, write_png  # noqa: E402

BUILT_IN = os.path.join(HERE, "..", "..", "..", "2images")


def art():
    p = lambda n: os.path.join(HERE, n + ".png")

    def bg(x, y):
        # A warm boutique wall: soft stripes, a glow from the top and drifting sparkles.
        c = mix((255, 226, 236), (196, 150, 226), y / 180)
        if int(x / 20) % 2 == 0:
            c = mix(c, (255, 255, 255), 0.08)
        c = mix(c, (255, 250, 240), 0.45 * math.exp(-((x - 160) ** 2) / 4000 - (y ** 2) / 1200))
        for sx, sy in ((40, 40), (270, 30), (300, 120), (20, 140), (200, 90)):
            c = mix(c, (255, 255, 255), 0.8 * math.exp(-((x - sx) ** 2 + (y - sy) ** 2) / 4))
        return (*c, 255)
    write_png(p("orvi_shop_bg"), 320, 180, bg)

    def card(x, y):
        d = round_rect(x, y, 3, 3, 117, 157, 16)
        base = (*mix((255, 255, 255), (250, 228, 240), y / 160), 245 * cover(d))
        rim = (214, 120, 170, 255 * cover(abs(d + 1.5) - 1.5))
        band = (255, 196, 222, 200 * cover(round_rect(x, y, 8, 8, 112, 24, 8)))
        return over(rim, over(band, base))
    write_png(p("orvi_shop_card"), 120, 160, card)

    def panel(x, y):
        d = round_rect(x, y, 3, 3, 157, 117, 18)
        base = (*mix((255, 248, 252), (246, 222, 238), y / 120), 250 * cover(d))
        rim = (190, 96, 150, 255 * cover(abs(d + 2) - 2))
        return over(rim, base)
    write_png(p("orvi_shop_panel"), 160, 120, panel)

    def tab(on):
        def f(x, y):
            d = round_rect(x, y, 3, 3, 177, 77, 20)
            top, bottom = ((255, 140, 186), (214, 70, 140)) if on else ((255, 255, 255), (236, 214, 236))
            base = (*mix(top, bottom, y / 80), 240 * cover(d))
            gloss = (255, 255, 255, (90 if on else 50) * cover(round_rect(x, y, 12, 8, 168, 34, 14)))
            rim = ((255, 255, 255) if on else (200, 120, 170)) + (255 * cover(abs(d + 1.5) - 1.5),)
            return over(rim, over(gloss, base))
        return f
    write_png(p("orvi_shop_tab"), 180, 80, tab(False))
    write_png(p("orvi_shop_tab_on"), 180, 80, tab(True))

    def bar(x, y):
        d = round_rect(x, y, 2, 2, 98, 298, 18)
        return (*mix((120, 60, 140), (80, 40, 110), y / 300), 190 * cover(d))
    write_png(p("orvi_shop_bar"), 100, 300, bar)

    def pill(x, y):
        d = round_rect(x, y, 2, 2, 158, 42, 20)
        base = (*mix((255, 190, 90), (245, 130, 60), y / 44), 255 * cover(d))
        gloss = (255, 255, 255, 80 * cover(round_rect(x, y, 10, 5, 150, 20, 10)))
        return over(gloss, base)
    write_png(p("orvi_shop_pill"), 160, 44, pill)

    def ribbon(x, y):
        # A slanted badge corner for the first-purchase bonus.
        d = round_rect(x, y, 2, 2, 98, 38, 10)
        return (*mix((255, 90, 110), (220, 40, 80), y / 40), 255 * cover(d))
    write_png(p("orvi_shop_first"), 100, 40, ribbon)

    def stamp(x, y):
        r = math.hypot(x - 50, y - 50)
        ring = cover(abs(r - 42) - 4)
        inner = cover(r - 34) * 0.25
        return (200, 40, 60, 255 * max(ring, inner))
    write_png(p("orvi_shop_over"), 100, 100, stamp)

    def round_frame(x, y):
        d = math.hypot(x - 40, y - 40) - 37
        fill = (*mix((255, 250, 252), (240, 214, 236), y / 80), 240 * cover(d))
        ring = (214, 120, 170, 255 * cover(abs(d + 2) - 2))
        return over(ring, fill)
    write_png(p("orvi_shop_frame"), 80, 80, round_frame)

    def small_btn(x, y):
        d = math.hypot(x - 24, y - 24) - 22
        base = (*mix((255, 150, 190), (210, 80, 150), y / 48), 255 * cover(d))
        return over((255, 255, 255, 255 * cover(abs(d + 1.5) - 1.5)), base)
    write_png(p("orvi_shop_round"), 48, 48, small_btn)

    def field(x, y):
        d = round_rect(x, y, 2, 2, 118, 46, 10)
        return over((200, 130, 180, 255 * cover(abs(d + 1) - 1)), (255, 255, 255, 255 * cover(d)))
    write_png(p("orvi_shop_field"), 120, 48, field)

    def row(x, y):
        d = round_rect(x, y, 2, 2, 238, 58, 28)
        return (60, 30, 80, 150 * cover(d))
    write_png(p("orvi_shop_row"), 240, 60, row)

    # The built-in offer pictures (named by the shop rows' icon).
    os.makedirs(BUILT_IN, exist_ok=True)
    b = lambda n: os.path.join(BUILT_IN, n + ".png")

    def gems(count):
        spots = [(60, 52), (38, 72), (82, 72), (60, 84), (28, 92), (92, 92)][:count]
        def f(x, y):
            out = (0, 0, 0, 0)
            for cx, cy in reversed(spots):
                u, v = x - cx, y - cy
                # A cut gem: a diamond shape with a lit upper facet.
                d = abs(u) / 20 + abs(v) / 24 - 1
                facet = mix((150, 230, 255), (60, 140, 240), (v + 24) / 48)
                if v < -6:
                    facet = mix(facet, (235, 250, 255), 0.5)
                out = over((*facet, 255 * cover(d * 20)), out)
            return out
        return f
    write_png(b("icon_diamond"), 120, 120, gems(3))
    write_png(b("icon_diamond_big"), 120, 120, gems(6))
    # The item rows' common picture.
    write_png(b("piece"), 120, 120, gems(1))

    def coins(x, y):
        out = (0, 0, 0, 0)
        for cx, cy in ((60, 86), (44, 70), (76, 66), (58, 48)):
            d = math.hypot((x - cx) / 1.0, (y - cy) / 0.7) - 22
            face = mix((255, 230, 120), (230, 160, 30), (y - cy + 16) / 32)
            out = over((*face, 255 * cover(d)), out)
            out = over((200, 130, 20, 200 * cover(abs(d + 5) - 1.2)), out)
        return out
    write_png(b("icon_gold"), 120, 120, coins)

    def potion(x, y):
        body = math.hypot(x - 60, y - 74) - 34
        neck = round_rect(x, y, 50, 22, 70, 48, 4)
        liquid = mix((255, 120, 160), (200, 40, 110), (y - 50) / 60)
        out = over((*mix((255, 255, 255), (230, 230, 250), y / 120), 200 * cover(min(body, neck))), (0, 0, 0, 0))
        if y > 62:
            out = over((*liquid, 255 * cover(body + 3)), out)
        out = over((255, 255, 255, 140 * cover(math.hypot(x - 46, y - 66) - 7)), out)
        return out
    write_png(b("icon_potion"), 120, 120, potion)

    def ribbon_gift(x, y):
        box = round_rect(x, y, 24, 50, 96, 104, 6)
        lid = round_rect(x, y, 18, 38, 102, 56, 5)
        out = over((*mix((150, 110, 240), (100, 60, 200), y / 120), 255 * cover(box)), (0, 0, 0, 0))
        out = over((*mix((180, 140, 255), (130, 90, 230), y / 60), 255 * cover(lid)), out)
        strap = cover(abs(x - 60) - 7) * cover(min(box, lid) - 0.01)
        out = over((255, 210, 90, 255 * strap), out)
        for cx in (48, 72):
            out = over((255, 210, 90, 255 * cover(abs(math.hypot(x - cx, y - 30) - 10) - 3)), out)
        return out
    write_png(b("icon_hairpin"), 120, 120, ribbon_gift)


def text(name, value, pos, box, size=22, color="#6a2c5a", align="MiddleCenter", outline=False):
    t = {"text": value, "fontSize": size, "alignment": align, "color": color}
    if outline:
        t["outline"] = True
    return {"name": name, "rect": rect(pos, box), "text": t}


def button(name, sprite, pos, size, caption="", size_text=24, color="#ffffff"):
    n = image(name, sprite, pos, size, raycast=True, button={})
    if caption:
        n["children"] = [text("label", caption, (0, 0), size, size_text, color, outline=True)]
    return n


def equip_item(name, pos, size=96):
    return {"name": name, "rect": rect(pos, (size, size)), "components": [{"kind": "OrviUiEquipItem"}],
            "children": [image("frame", "orvi_shop_frame", (0, 0), (size, size)),
                         {"name": "icon", "rect": rect((0, 0), (size - 16, size - 16)), "rawImage": {}}]}


def amount_input(name, pos):
    return {"name": name, "rect": rect(pos, (120, 48)), "image": {"sprite": "orvi_shop_field"},
            "input": {"contentType": "integer", "characterLimit": 9, "text": "1"},
            "children": [text("Text", "1", (0, 0), (110, 44), 24),
                         text("Placeholder", "", (0, 0), (110, 44), 24, "#b090a8")]}


def text_input(name, pos, box=(320, 48)):
    return {"name": name, "rect": rect(pos, box), "image": {"sprite": "orvi_shop_field"},
            "input": {"characterLimit": 32},
            "children": [text("Text", "", (0, 0), (box[0] - 16, 44), 22, align="MiddleLeft"),
                         text("Placeholder", "", (0, 0), (box[0] - 16, 44), 22, "#b090a8", "MiddleLeft")]}


def dialog(name, kind, action_btn, action_text, extra=(), height=420):
    """An item dialog: dimmed screen, a panel with the item, its name, count,
    description, the amount with plus and minus, and its buttons."""
    top = height / 2
    panel = [
        image("panelImg", "orvi_shop_panel", (0, 0), (600, height)),
        text("nameText", "", (40, top - 60), (360, 40), 30, "#8a2c6a", "MiddleLeft"),
        button("closeBtn", "orvi_shop_round", (262, top - 34), (48, 48), "×", 28),
        equip_item("equip", (-200, top - 110), 120),
        text("countText", "0", (40, top - 104), (360, 30), 22, "#a05a88", "MiddleLeft"),
        text("descText", "", (40, top - 150), (360, 60), 20, "#6a4c6a", "UpperLeft"),
        button("reduceBtn", "orvi_shop_round", (-110, top - 230), (48, 48), "－", 26),
        amount_input(kind + "Input", (0, top - 230)),
        button("addBtn", "orvi_shop_round", (110, top - 230), (48, 48), "＋", 26),
    ] + list(extra) + [button(action_btn, "orvi_shop_pill", (0, -top + 50), (220, 56), action_text, 28)]
    return {"name": name, "rect": FILL, "image": {"color": "#2a0c2aA8", "raycastTarget": True},
            "blocker": {"fullScreen": True},
            "components": [{"kind": kind_component(kind)}],
            "children": [{"name": "panel", "rect": rect((0, 0), (600, height)), "children": panel}]}


def kind_component(kind):
    return {"buy": "OrviUiEquipBuy", "use": "OrviUiEquipUse"}[kind]


def buy_dialog():
    price = [image("priceIcon", "orvi_shop_round", (-40, -62), (36, 36)),
             text("priceText", "0", (30, -62), (140, 40), 30, "#e0602a", "MiddleLeft", True)]
    return dialog("equipBuy", "buy", "buyBtn", "購買", price)


def use_dialog():
    return dialog("equipUse", "use", "useBtn", "使用")


def weixin_dialog():
    node = dialog("equipWeiXinUse", "use", "okBtn", "確定", height=560)
    node["components"] = [{"kind": "OrviUiEquipWeiXinUse"}]
    panel = node["children"][0]["children"]
    top = 280
    panel[-1:-1] = [
        text("weixinTitleText", "", (-150, top - 290), (260, 36), 22, "#8a2c6a", "MiddleLeft"),
        text_input("weiXinInput", (120, top - 290), (300, 44)),
        text("weixinAgainTitleText", "", (-150, top - 346), (260, 36), 22, "#8a2c6a", "MiddleLeft"),
        text_input("weiXinAgainInput", (120, top - 346), (300, 44)),
        text("tipText", "", (0, top - 400), (540, 36), 20, "#a05a88"),
    ]
    return node


def tip_node():
    return {"name": "orvi_ui_equip_tip", "rect": rect((0, 0), (260, 40)), "components": [{"kind": "OrviUiEquipTip"}],
            "children": [image("tipImg", "orvi_shop_row", (0, 0), (260, 40)),
                         text("tipText", "", (0, 0), (240, 28), 20, "#ffffff", "UpperLeft")]}


def num_info_item():
    return {"name": "orvi_ui_equip_num_info_item", "rect": rect((0, 0), (240, 60)),
            "components": [{"kind": "OrviUiEquipNumInfoItem"}],
            "children": [image("bg", "orvi_shop_row", (0, 0), (240, 60)),
                         {"name": "icon", "rect": rect((-80, 0), (52, 52)), "rawImage": {}},
                         text("flagText", "", (-30, 0), (30, 50), 34, "#ffe080", outline=True),
                         text("numText", "", (40, 0), (110, 50), 34, "#ffffff", "MiddleLeft", True)]}


def list_item():
    w, h = 240, 360
    cx = w / 2
    return {"name": "orvi_ui_shop_equip_list_item", "rect": rect((0, 0), (w, h), pivot=(0, 0.5)),
            "components": [{"kind": "OrviUiShopEquipListItem"}],
            "children": [
                image("bgImg", "orvi_shop_card", (cx, 0), (w, h)),
                button("itemBtn", "orvi_shop_card", (cx, 0), (w, h)),
                equip_item("equipItem", (cx, 70), 130),
                text("nameText", "", (cx, -30), (w - 20, 40), 28, "#8a2c6a"),
                text("descText", "", (cx, -72), (w - 24, 44), 18, "#8a6a80"),
                image("priceBg", "orvi_shop_pill", (cx, -136), (180, 48)),
                image("priceIcon", "orvi_shop_round", (cx - 50, -136), (36, 36)),
                text("priceText", "", (cx + 20, -136), (110, 44), 28, "#ffffff", "MiddleLeft", True),
                image("overIcon", "orvi_shop_over", (cx + 60, 120), (100, 100), active=False,
                      children=[text("label", "售罄", (0, 0), (90, 40), 26, "#c8283c")]),
            ]}


def buy_page_item(i, pos):
    children = [
        image("cardImg", "orvi_shop_card", (0, 0), (300, 280)),
        {"name": "icon", "rect": rect((0, 52), (120, 120)), "rawImage": {}},
        image("firstIcon", "orvi_shop_first", (-92, 116), (100, 40), active=False,
              children=[text("label", "首充", (0, 0), (96, 36), 22, "#ffffff", outline=True)]),
        text("valueText", "0", (0, -28), (280, 44), 34, "#8a2c6a", outline=False),
        text("descText", "", (0, -64), (280, 30), 20, "#a05a88"),
        image("priceBg", "orvi_shop_pill", (0, -108), (200, 46)),
        image("priceIcon", "orvi_shop_round", (-40, -108), (36, 36), active=False),
        text("priceText", "0", (24, -108), (150, 44), 28, "#ffffff", "MiddleCenter", True),
    ]
    return {"name": "item%d" % i, "rect": rect(pos, (300, 280)), "components": [{"kind": "OrviUiShopBuyPageItem"}],
            "children": [{"name": "itemBtn", "rect": rect((0, 0), (300, 280)),
                          "image": {"color": "#ffffff00", "raycastTarget": True}, "button": {}, "children": children}]}


def shop_node():
    slots = [buy_page_item(i, ((-440 + 330 * (i % 3)), 130 - 300 * (i // 3))) for i in range(6)]
    tabs = []
    for i, caption in enumerate(("鑽石", "金幣", "道具", "角色")):
        tabs.append({"name": "tab%d" % i, "rect": rect((0, 210 - 110 * i), (180, 80)),
                     "components": [{"kind": "OrviUiShopBtnBarBtn"}],
                     "children": [{"name": "btn", "rect": rect((0, 0), (180, 80)),
                                   "image": {"color": "#ffffff00", "raycastTarget": True}, "button": {},
                                   "children": [image("unselectImg", "orvi_shop_tab", (0, 0), (180, 80)),
                                                image("selectImg", "orvi_shop_tab_on", (0, 0), (180, 80),
                                                      active=False),
                                                text("label", caption, (0, 0), (170, 70), 28, "#8a2c6a")]}]})

    def scroll_list(name, kind):
        return {"name": name, "rect": FILL, "components": [{"kind": kind,
                "fields": {"itemObj": "orvi_ui_shop_equip_list_item"}}],
                "children": [{"name": "equipScroll", "rect": rect((0, -30), (1280, 400)),
                              "scroll": {"vertical": False}, "mask": {},
                              "image": {"color": "#ffffff00", "raycastTarget": True},
                              "children": [{"name": "Content",
                                            "rect": {"anchorMin": [0, 0.5], "anchorMax": [0, 0.5],
                                                     "pivot": [0, 0.5], "position": [-640, 0],
                                                     "size": [1280, 400]}}]}]}

    return {
        "name": "shop", "active": False, "rect": FILL, "components": [{"kind": "OrviUiShop"}],
        "children": [
            image("bg", "orvi_shop_bg", (0, 0), (0, 0), rect=FILL),
            image("topBar", "orvi_shop_row", (0, 318), (1280, 84)),
            button("backBtn", "orvi_shop_round", (-590, 318), (64, 64), "‹", 40),
            text("titleText", "商城", (-470, 318), (160, 60), 40, "#ffffff", outline=True),
            widget("orvi_ui_my_info.json", "myInfo", (140, 318)),
            {"name": "buyPage", "rect": FILL, "components": [{"kind": "OrviUiShopBuyPage"}],
             "children": [{"name": "itemList", "rect": rect((0, -20), (1040, 600)), "children": slots}]},
            scroll_list("equipList", "OrviUiShopEquipList"),
            scroll_list("characterEquipList", "OrviUiShopCharacterEquipList"),
            {"name": "btnBar", "rect": rect((540, -30), (200, 560)), "components": [{"kind": "OrviUiShopBtnBar"}],
             "children": [image("bgImg", "orvi_shop_bar", (0, 0), (200, 560)),
                          {"name": "btnList", "rect": rect((0, 0), (200, 560)), "children": tabs}]},
            buy_dialog(),
        ],
    }


def num_info_node():
    return {"name": "equipNumInfo", "rect": rect((0, -40), (240, 60)),
            "components": [{"kind": "OrviUiEquipNumInfo", "fields": {"itemObj": "orvi_ui_equip_num_info_item"}}]}


def save(name, node):
    with open(os.path.join(HERE, name + ".json"), "w", encoding="utf-8") as f:
        json.dump({"name": name, "root": node}, f, ensure_ascii=False, indent=2)
        f.write("\n")


def main():
    if "--no-art" not in sys.argv:
        art()
    shop = shop_node()
    save("orvi_ui_shop", shop)
    save("orvi_ui_shop_equip_list_item", list_item())
    save("orvi_ui_equip_buy", buy_dialog())
    save("orvi_ui_equip_use", use_dialog())
    save("orvi_ui_equip_weixin_use", weixin_dialog())
    save("orvi_ui_equip_tip", tip_node())
    save("orvi_ui_equip_num_info_item", num_info_item())
    save("orvi_ui_equip_num_info", num_info_node())
    with open(SCENE, encoding="utf-8") as f:
        scene = json.load(f)
    ui = next(c for c in scene["root"]["children"] if c["name"] == "ui")
    kids = [c for c in ui.get("children", []) if c["name"] not in ("shop", "equipNumInfo")]
    # After the home page (drawn over it), before the overlays and tips.
    at = next((i + 1 for i, c in enumerate(kids) if c["name"] == "index"), 0)
    kids[at:at] = [copy.deepcopy(shop)]
    tip_at = next((i for i, c in enumerate(kids) if c["name"] == "tip"), len(kids))
    kids[tip_at:tip_at] = [num_info_node()]
    ui["children"] = kids
    with open(SCENE, "w", encoding="utf-8") as f:
        json.dump(scene, f, ensure_ascii=False, indent=2)
        f.write("\n")


if __name__ == "__main__":
    main()
