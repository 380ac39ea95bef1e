#!/usr/bin/env python3
"""Makes the gift shelf's and the moon card's pictures and templates, and the
built-in pack pictures (assets/2images/gift_*.png).

Run from anywhere: python3 assets/tools/make_orvi_gift.py [--no-art]
"""
import json
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_orvi_index import FILL, HERE, cover, mix, over, rect, round_rect, write_png  # noqa: E402
from make_orvi_shop import button, equip_item, image, text  # noqa: E402

BUILT_IN = os.path.join(HERE, "..", "..", "..", "2images")


def art():
    p = lambda n: os.path.join(HERE, n + ".png")
    b = lambda n: os.path.join(BUILT_IN, n + ".png")

    def panel(top, bottom, rim_c):
        def f(x, y):
            d = round_rect(x, y, 3, 3, 197, 117, 20)
            base = (*mix(top, bottom, y / 120), 250 * cover(d))
            rim = (*rim_c, 255 * cover(abs(d + 2) - 2))
            glow = (255, 255, 255, 60 * cover(round_rect(x, y, 12, 8, 188, 30, 12)))
            return over(rim, over(glow, base))
        return f
    write_png(p("orvi_gift_panel"), 200, 120, panel((255, 240, 246), (250, 210, 230), (214, 96, 150)))
    write_png(p("orvi_gift_page"), 200, 120, panel((255, 252, 240), (255, 226, 200), (230, 140, 70)))
    write_png(p("orvi_moon_card_panel"), 200, 120, panel((60, 56, 120), (28, 22, 70), (250, 220, 140)))

    def frame(x, y):
        d = round_rect(x, y, 2, 2, 98, 98, 16)
        return (*mix((255, 255, 255), (255, 236, 246), y / 100), 200 * cover(abs(d + 3) - 3) + 40 * cover(d))
    write_png(p("orvi_gift_frame"), 100, 100, frame)

    def sold(x, y):
        # A round red stamp.
        r = math.hypot(x - 50, y - 50)
        ring = (210, 40, 60, 255 * cover(abs(r - 42) - 4))
        fill = (255, 236, 236, 200 * cover(r - 40))
        return over(ring, fill)
    write_png(p("orvi_gift_sold"), 100, 100, sold)

    def play(x, y):
        r = math.hypot(x - 44, y - 44)
        disc = (*mix((255, 130, 170), (200, 60, 120), y / 88), 230 * cover(r - 42))
        # A triangle pointing right.
        inside = max(34 - x, x - 62 - 0 * y, abs(y - 44) - (62 - x) * 0.6)
        tri = (255, 255, 255, 255 * cover(inside))
        return over(tri, disc)
    write_png(p("orvi_gift_play"), 88, 88, play)

    def moon(x, y):
        outer = math.hypot(x - 40, y - 40) - 34
        inner = math.hypot(x - 56, y - 30) - 30
        d = max(outer, -inner)
        glow = (255, 240, 180, 90 * cover(math.hypot(x - 40, y - 40) - 38, 8))
        return over((*mix((255, 250, 210), (250, 200, 90), y / 80), 255 * cover(d)), glow)
    write_png(p("orvi_moon_card_moon"), 80, 80, moon)

    def pack(top, bottom, ribbon, mark):
        # A gift box on a soft card, the mark drawn on the lid.
        def f(x, y):
            d = round_rect(x, y, 4, 4, 196, 256, 22)
            card = (*mix(top, bottom, y / 260), 255 * cover(d))
            rim = (255, 255, 255, 220 * cover(abs(d + 2) - 2))
            box = round_rect(x, y, 40, 100, 160, 200, 10)
            lid = round_rect(x, y, 32, 80, 168, 110, 8)
            out = over(rim, card)
            out = over((*mix((255, 255, 255), (255, 226, 236), (y - 100) / 100), 255 * cover(box)), out)
            out = over((255, 250, 252, 255 * cover(lid)), out)
            strap = cover(abs(x - 100) - 9) * cover(max(80 - y, y - 200))
            out = over((*ribbon, 255 * strap), out)
            for cx in (80, 120):
                out = over((*ribbon, 255 * cover(abs(math.hypot(x - cx, y - 66) - 14) - 4)), out)
            out = over((*ribbon, 255 * mark(x, y)), out)
            for sx, sy in ((30, 30), (170, 40), (160, 230), (34, 226)):
                out = over((255, 255, 255, 220 * cover(math.hypot(x - sx, y - sy) - 3)), out)
            return out
        return f

    none = lambda x, y: 0.0
    tri = lambda x, y: cover(max(88 - x, abs(y - 150) - (118 - x) * 0.7)) * (x < 120)
    card = lambda x, y: cover(abs(round_rect(x, y, 78, 130, 122, 172, 6)) - 2)
    sun = lambda x, y: cover(abs(math.hypot(x - 100, y - 150) - 16) - 3)
    write_png(b("gift_bag"), 200, 260, pack((255, 200, 220), (230, 120, 170), (220, 60, 110), none))
    write_png(b("gift_video"), 200, 260, pack((200, 210, 255), (130, 120, 230), (90, 70, 200), tri))
    write_png(b("gift_card"), 200, 260, pack((255, 236, 180), (240, 180, 90), (210, 120, 40), card))
    write_png(b("gift_daily"), 200, 260, pack((200, 245, 220), (100, 200, 160), (40, 150, 110), sun))

    def big(top, bottom, ribbon):
        def f(x, y):
            d = round_rect(x, y, 2, 2, 238, 158, 20)
            base = (*mix(top, bottom, y / 160), 255 * cover(d))
            box = round_rect(x, y, 80, 60, 160, 140, 8)
            out = over((255, 255, 255, 255 * cover(box)), base)
            out = over((*ribbon, 255 * cover(abs(x - 120) - 7) * cover(max(60 - y, y - 140))), out)
            out = over((*ribbon, 255 * cover(abs(y - 92) - 6) * cover(max(80 - x, x - 160))), out)
            for cx in (106, 134):
                out = over((*ribbon, 255 * cover(abs(math.hypot(x - cx, y - 48) - 11) - 4)), out)
            for i in range(9):
                a = i * 0.7
                sx, sy = 120 + 100 * math.cos(a), 80 + 60 * math.sin(a)
                out = over((255, 255, 255, 200 * cover(math.hypot(x - sx, y - sy) - 3)), out)
            return out
        return f
    write_png(b("gift_bag_big"), 240, 160, big((255, 210, 226), (236, 130, 176), (220, 60, 110)))
    write_png(b("gift_video_big"), 240, 160, big((210, 216, 255), (140, 126, 232), (90, 70, 200)))
    write_png(b("gift_card_big"), 240, 160, big((255, 238, 186), (242, 182, 96), (210, 120, 40)))
    write_png(b("gift_daily_big"), 240, 160, big((206, 246, 224), (110, 206, 166), (40, 150, 110)))


def dim(name, component, children, active=True):
    n = {"name": name, "rect": FILL, "image": {"color": "#2a0c2aA0", "raycastTarget": True},
         "blocker": {"fullScreen": True}, "components": [component], "children": children}
    if not active:
        n["active"] = False
    return n


def page(name, kind, title, extra=(), fields=None):
    panel = [
        image("pageImg", "orvi_gift_page", (0, 0), (720, 480)),
        text("titleText", title, (0, 196), (400, 50), 34, "#b0502a", outline=False),
        button("closeBtn", "orvi_shop_round", (320, 196), (56, 56), "×", 30),
        {"name": "icon", "rect": rect((0, 30), (360, 240)), "rawImage": {}},
    ] + list(extra) + [button("buyBtn", "orvi_shop_pill", (0, -190), (240, 60), "購買", 30)]
    comp = {"kind": kind}
    if fields:
        comp["fields"] = fields
    return dim(name, comp, [{"name": "panel", "rect": rect((0, 0), (720, 480)), "children": panel}])


def gift_item():
    return {"name": "orvi_ui_gift_item", "rect": rect((0, 0), (200, 300), pivot=(0, 0.5)),
            "components": [{"kind": "OrviUiGiftItem"}],
            "children": [
                image("cardImg", "orvi_gift_frame", (100, 20), (200, 260)),
                {"name": "icon", "rect": rect((0, 20), (200, 260), pivot=(0, 0.5)), "rawImage": {}},
                text("nameText", "", (100, -130), (200, 36), 24, "#8a2c6a"),
                image("overIcon", "orvi_gift_sold", (150, 116), (96, 96), active=False,
                      children=[text("label", "售罄", (0, 0), (90, 40), 26, "#c8283c")]),
                # Over the whole entry: a pack without its picture can still be pressed.
                {"name": "itemBtn", "rect": rect((100, 0), (200, 300)),
                 "image": {"color": "#ffffff00", "raycastTarget": True}, "button": {}},
            ]}


def gift_node():
    video = [
        button("playBtn", "orvi_gift_play", (0, 30), (88, 88)),
        # A dark frame under the picture until the first frame shows.
        {"name": "videoPlayer", "rect": rect((0, 10), (512, 288)), "image": {"color": "#1a0c1a"},
         "components": [{"kind": "MyRawImgVideoPlayer", "fields": {"videoImg": "videoImg"}}],
         "children": [{"name": "videoImg", "rect": rect((0, 0), (512, 288)), "rawImage": {}}]},
    ]
    price = [image("priceBg", "orvi_shop_pill", (0, -118), (180, 46)),
             text("priceText", "", (0, -118), (170, 44), 28, "#ffffff", outline=True)]
    scroll = {"name": "itemScroll", "rect": rect((0, -30), (900, 380)), "scroll": {"vertical": False}, "mask": {},
              "image": {"color": "#ffffff00", "raycastTarget": True},
              "children": [{"name": "Content", "rect": {"anchorMin": [0, 0.5], "anchorMax": [0, 0.5],
                                                        "pivot": [0, 0.5], "position": [-450, 0],
                                                        "size": [900, 380]}}]}
    panel = [
        image("panelImg", "orvi_gift_panel", (0, 0), (1000, 560)),
        text("titleText", "禮包", (0, 232), (300, 56), 40, "#b03c78"),
        button("closeBtn", "orvi_shop_round", (456, 232), (60, 60), "×", 32),
        scroll,
    ]
    return dim("orvi_ui_gift", {"kind": "OrviUiGift", "fields": {"itemObj": "orvi_ui_gift_item"}}, [
        {"name": "panel", "rect": rect((0, 0), (1000, 560)), "children": panel},
        page("giftBag", "OrviUiGiftBag", "超值禮包", price),
        page("giftVideoBag", "OrviUiGiftVideoBag", "視頻禮包", video),
        page("giftCardBag", "OrviUiGiftCardBag", "卡牌禮包"),
        page("giftDailyBag", "OrviUiGiftDailyBag", "每日禮包"),
    ])


def moon_cell(i):
    return {"name": "cell%d" % i, "rect": rect((-270 + 180 * i, 10), (150, 170)),
            "components": [{"kind": "OrviUiMoonCardEquipItem"}],
            "children": [
                image("cellImg", "orvi_gift_frame", (0, 14), (130, 130)),
                equip_item("equipItem", (0, 14), 110),
                text("equipText", "", (0, -72), (170, 30), 20, "#fff4d0"),
                {"name": "itemBtn", "rect": rect((0, 14), (130, 130)),
                 "image": {"color": "#ffffff00", "raycastTarget": True}, "button": {}},
            ]}


def moon_node():
    panel = [
        image("panelImg", "orvi_moon_card_panel", (0, 0), (900, 540)),
        image("moonImg", "orvi_moon_card_moon", (-380, 206), (80, 80)),
        text("titleText", "月卡", (0, 222), (300, 56), 40, "#ffe6a0", outline=True),
        button("closeBtn", "orvi_shop_round", (408, 222), (60, 60), "×", 32),
        text("descText", "", (0, 150), (760, 60), 24, "#f0e8ff"),
        {"name": "itemList", "rect": rect((0, 0), (900, 200)), "children": [moon_cell(i) for i in range(4)]},
        text("priceText", "", (-200, -126), (260, 44), 32, "#ffd070", outline=True),
        text("dayLabel", "剩餘天數", (130, -126), (160, 40), 24, "#f0e8ff"),
        text("dayText", "0", (250, -126), (100, 44), 32, "#ffd070", outline=True),
        button("buyBtn", "orvi_shop_pill", (-140, -204), (220, 60), "購買", 30),
        button("getBtn", "orvi_shop_pill", (140, -204), (220, 60), "領取", 30),
    ]
    fields = {"tipObj": "orvi_ui_equip_tip", "itemList": ["panel/itemList/cell%d" % i for i in range(4)]}
    return dim("orvi_ui_moon_card", {"kind": "OrviUiMoonCard", "fields": fields},
               [{"name": "panel", "rect": rect((0, 0), (900, 540)), "children": panel}])


def save(name, node):
    with open(os.path.join(HERE, name + ".json"), "w", encoding="utf-8") as f:
        json.dump({"name": name, "root": node}, f, ensure_ascii=False, indent=2)
        f.write("\n")


def main():
    if "--no-art" not in sys.argv:
        art()
    save("orvi_ui_gift", gift_node())
    save("orvi_ui_gift_item", gift_item())
    save("orvi_ui_moon_card", moon_node())


if __name__ == "__main__":
    main()
