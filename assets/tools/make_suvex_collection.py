#!/usr/bin/env python3
"""Makes the pictures and templates of the Suvex gallery (the strip of video
cards, its tabs, the buy question and the player's close button) and of the
wardrobe (the outfit grid, the preview's frame and change effect, the voice
buttons), in the warm pastel palette of the Suvex start clip; and the pictures
of the sample videos and outfits.

Run from anywhere: python3 assets/tools/make_suvex_collection.py [--no-art]
"""
import json
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_orvi_index import cover, mix, over, rect, round_rect, write_png  # noqa: E402

HERE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "launcher", "suvex", "ui")

PEACH = (0xFF, 0xE5, 0xB4)
ROSE = (0xF7, 0xA8, 0xB8)
PLUM = (0x7D, 0x5B, 0xA6)
DARK = (0x3B, 0x2A, 0x4F)
CREAM = (0xFF, 0xF6, 0xE8)
GOLD = (0xFF, 0xC8, 0x57)
GREY = (0x9A, 0x8F, 0xA8)

FILL = {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0]}
TOP_LEFT = {"anchorMin": [0, 1], "anchorMax": [0, 1], "pivot": [0, 1]}

# The gallery card's frame and the outfit's frame; their sizes drive the layouts.
CARD_W, CARD_H = 300, 420
OUTFIT_W, OUTFIT_H = 220, 240
BAR_W, BAR_H = 180, 420


def png(name, w, h, pixel):
    write_png(os.path.join(HERE, name + ".png"), w, h, pixel)


def panel(w, h, r, top, bottom, border, width=3, alpha=245):
    def pixel(x, y):
        d = round_rect(x, y, 1, 1, w - 1, h - 1, r)
        c = (*mix(top, bottom, y / h), alpha * cover(d))
        return over((*border, 255 * cover(abs(d + width / 2) - width / 2)), c)
    return pixel


def disc(d, fill, border, mark=None):
    """A round button; mark(x, y) in -1..1 tells where the white sign is."""
    def pixel(x, y):
        u, v = (x - d / 2) / (d / 2), (y - d / 2) / (d / 2)
        dist = math.hypot(x - d / 2, y - d / 2) - (d / 2 - 1)
        c = (*mix(fill, PLUM, (v + 1) / 4), 255 * cover(dist))
        c = over((*border, 255 * cover(abs(dist + 2) - 2)), c)
        if mark and c[3] > 0 and mark(u, v):
            return (255, 255, 255, c[3])
        return c
    return pixel


def art():
    # Page backgrounds: a dusk gradient with soft bokeh lights.
    def bg(w, h, lights, a, b):
        def pixel(x, y):
            c = mix(a, b, y / h)
            for lx, ly, lr in lights:
                c = mix(c, (255, 244, 236), 0.45 * math.exp(-((x - lx) ** 2 + (y - ly) ** 2) / (2 * lr * lr)))
            return (*c, 255)
        return pixel
    png("suvex_ui_gallery_bg", 320, 180, bg(320, 180, ((40, 30, 18), (250, 50, 24), (160, 140, 30), (290, 150, 12)),
                                             (0x4A, 0x33, 0x6E), (0xF2, 0x9F, 0xB0)))
    png("suvex_ui_wardrobe_bg", 320, 180, bg(320, 180, ((280, 30, 20), (200, 150, 26), (60, 160, 14)),
                                              (0xF9, 0xD6, 0xC8), (0x9E, 0x7B, 0xC4)))
    # Card frames: locked, unlocked and selected.
    def card(border, top, bottom, glow=False):
        base = panel(CARD_W, CARD_H, 22, top, bottom, border, 6)

        def pixel(x, y):
            c = base(x, y)
            if glow:
                d = round_rect(x, y, 1, 1, CARD_W - 1, CARD_H - 1, 22)
                c = over((*GOLD, 200 * math.exp(-((d + 9) ** 2) / 10)), c)
            return c
        return pixel
    png("suvex_ui_gallery_card_lock", CARD_W, CARD_H, card(GREY, (0x6B, 0x5F, 0x7D), (0x43, 0x39, 0x55)))
    png("suvex_ui_gallery_card", CARD_W, CARD_H, card(ROSE, CREAM, PEACH))
    png("suvex_ui_gallery_card_select", CARD_W, CARD_H, card(GOLD, CREAM, (0xFF, 0xD9, 0xA0), True))

    # The card's lock cover with a padlock.
    def lock(x, y):
        w, h = CARD_W - 40, 300
        d = round_rect(x, y, 0, 0, w, h, 16)
        c = (*DARK, 150 * cover(d))
        cx, cy = x - w / 2, y - h / 2
        body = round_rect(cx, cy, -30, -6, 30, 40, 8)
        shackle = abs(math.hypot(cx, cy + 6) - 20) - 5 if cy < -6 else 99
        if min(body, shackle) < 0:
            return over((*PEACH, 240 * cover(min(body, shackle))), c)
        return c
    png("suvex_ui_gallery_lock", CARD_W - 40, 300, lock)
    png("suvex_ui_gallery_new", 72, 36, panel(72, 36, 18, (0xFF, 0x6F, 0x91), (0xE0, 0x4C, 0x72), CREAM, 2))
    png("suvex_ui_gallery_play", 110, 110,
        disc(110, ROSE, CREAM, lambda u, v: u > -0.3 and abs(v) < 0.55 - (u + 0.3) * 0.6 and u < 0.55))
    png("suvex_ui_gallery_btn", 200, 56, panel(200, 56, 28, ROSE, (0xE8, 0x86, 0x9E), PLUM))
    png("suvex_ui_gallery_tab", 150, 86, panel(150, 86, 20, CREAM, PEACH, ROSE))
    png("suvex_ui_gallery_tab_on", 164, 96, panel(164, 96, 24, GOLD, (0xFF, 0xA7, 0x4F), CREAM, 4))
    png("suvex_ui_gallery_bar", BAR_W, BAR_H, panel(BAR_W, BAR_H, 26, (0x5C, 0x43, 0x82), DARK, ROSE, 3, 200))
    png("suvex_ui_gallery_dot", 24, 24, disc(24, (0xFF, 0x5E, 0x7E), CREAM))
    png("suvex_ui_gallery_page", 560, 320, panel(560, 320, 28, CREAM, PEACH, PLUM, 4))
    png("suvex_ui_gallery_close", 84, 84,
        disc(84, PLUM, CREAM, lambda u, v: abs(abs(u) - abs(v)) < 0.14 and abs(u) < 0.45))
    png("suvex_ui_gallery_diamond", 32, 32, disc(32, (0x7F, 0xD4, 0xF5), CREAM,
                                                  lambda u, v: abs(u) + abs(v) < 0.5))
    png("suvex_ui_gallery_money", 32, 32, disc(32, GOLD, CREAM, lambda u, v: abs(u) < 0.12 and abs(v) < 0.5))
    png("suvex_ui_gallery_item", 32, 32, disc(32, ROSE, CREAM, lambda u, v: max(abs(u), abs(v)) < 0.4))
    png("suvex_ui_back", 120, 56, panel(120, 56, 28, PLUM, DARK, CREAM))
    # Wardrobe: the outfit frame, its buttons, the preview frame, the effect.
    png("suvex_ui_wardrobe_frame", OUTFIT_W, OUTFIT_H, panel(OUTFIT_W, OUTFIT_H, 20, CREAM, PEACH, ROSE, 5))
    png("suvex_ui_wardrobe_buy", 170, 40, panel(170, 40, 20, ROSE, (0xE8, 0x86, 0x9E), PLUM))
    png("suvex_ui_wardrobe_use", 170, 40, panel(170, 40, 20, (0xB8, 0xE0, 0xB0), (0x8C, 0xC8, 0x84), PLUM))
    png("suvex_ui_wardrobe_using", 170, 40, panel(170, 40, 20, GOLD, (0xFF, 0xA7, 0x4F), CREAM))
    # The preview's frame: a border only, the video shows through it.
    png("suvex_ui_wardrobe_stage", 425, 700, panel(425, 700, 30, (0xFF, 0xF0, 0xF4), (0xF4, 0xC6, 0xD4), PLUM, 6, 0))

    def sparkle(x, y):
        w, h = 405, 700
        c = (0, 0, 0, 0)
        u, v = x / w, y / h
        glow = math.exp(-((u - 0.5) ** 2) / 0.05) * math.exp(-((v - 0.5) ** 2) / 0.2)
        c = (*mix(CREAM, GOLD, v), 120 * glow)
        for i in range(14):
            sx, sy = (0.13 + 0.71 * ((i * 0.618) % 1)) * w, (0.08 + 0.84 * ((i * 0.377) % 1)) * h
            dx, dy = abs(x - sx), abs(y - sy)
            star = min(dx * 6 + dy, dy * 6 + dx) - 22
            c = over((255, 255, 240, 230 * cover(star, 3)), c)
        return c
    png("suvex_ui_wardrobe_effect", 405, 700, sparkle)

    def voice(n):
        def mark(u, v):
            bars = [0.25, 0.45, 0.65, 0.45][:n + 1]
            for i, hgt in enumerate(bars):
                bx = -0.4 + i * 0.27
                if abs(u - bx) < 0.08 and abs(v) < hgt:
                    return True
            return False
        return disc(72, ROSE, CREAM, mark)
    for n in range(4):
        png("suvex_ui_wardrobe_voice_%d" % n, 72, 72, voice(n))


ICONS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "1images")


def icons():
    """The pictures of the sample videos and outfits, at the size the card
    and the outfit frame leave for them."""
    def scene(w, h, top, bottom, sun, hills):
        def pixel(x, y):
            c = mix(top, bottom, y / h)
            d = math.hypot(x - w * sun[0], y - h * sun[1]) - w * 0.12
            c = mix(c, (255, 246, 220), cover(d, 3) * 0.9 + 0.25 * math.exp(-max(d, 0) / 30))
            ridge = h * (0.72 + 0.06 * math.sin(x / w * 6.3 + hills))
            if y > ridge:
                c = mix(c, PLUM, 0.55 + 0.25 * (y - ridge) / h)
            return (*c, 255)
        return pixel

    def figure(w, h, top, bottom, dress):
        def pixel(x, y):
            c = mix(top, bottom, y / h)
            u, v = (x - w / 2) / w, y / h
            head = math.hypot(u * w, (v - 0.22) * h) - w * 0.11
            hair = math.hypot(u * w, (v - 0.2) * h) - w * 0.14
            body = max(abs(u) - (0.06 + 0.3 * max(v - 0.36, 0)), 0.34 - v, v - 0.92)
            if body <= 0:
                c = mix(c, dress, 0.95)
            elif head <= 0:
                c = (0xFF, 0xE0, 0xCF)
            elif hair <= 0 and v < 0.24:
                c = DARK
            return (*c, 255)
        return pixel

    out = lambda n: os.path.join(ICONS, n + ".png")  # noqa: E731
    write_png(out("suvex_video_home"), CARD_W - 40, 300,
              scene(CARD_W - 40, 300, (0xFF, 0xD6, 0xE0), (0x9D, 0x8D, 0xF1), (0.7, 0.3), 0.4))
    write_png(out("suvex_video_memory"), CARD_W - 40, 300,
              scene(CARD_W - 40, 300, (0xFF, 0xF1, 0xC1), (0xF0, 0x8A, 0x8A), (0.3, 0.35), 1.7))
    write_png(out("suvex_video_rain"), CARD_W - 40, 300,
              scene(CARD_W - 40, 300, (0x3A, 0x4A, 0x7A), (0xF7, 0xA8, 0xB8), (0.55, 0.25), 2.9))
    write_png(out("suvex_cloth_spring"), OUTFIT_W - 24, OUTFIT_H - 24,
              figure(OUTFIT_W - 24, OUTFIT_H - 24, CREAM, (0xFF, 0xD6, 0xE0), ROSE))
    write_png(out("suvex_cloth_summer"), OUTFIT_W - 24, OUTFIT_H - 24,
              figure(OUTFIT_W - 24, OUTFIT_H - 24, (0xE8, 0xF6, 0xFF), (0xBD, 0xE0, 0xFE), (0x8F, 0xD3, 0xC1)))


def text(name, value, size, pos, box, color="#5A3E7A", align="MiddleCenter", outline=False):
    t = {"text": value, "fontSize": size, "alignment": align, "color": color}
    if outline:
        t["outline"] = True
    return {"name": name, "rect": rect(pos, box), "text": t}


def image(name, sprite, pos, size, active=True, ray=False, **kw):
    node = {"name": name, "rect": rect(pos, size, **kw), "image": {"sprite": sprite}}
    if ray:
        node["image"]["raycastTarget"] = True
    if not active:
        node["active"] = False
    return node


def button(name, sprite, pos, size, children=(), active=True):
    node = image(name, sprite, pos, size, active, True)
    node["button"] = {}
    if children:
        node["children"] = list(children)
    return node


def clear_button(name, pos, size, active=True):
    node = {"name": name, "rect": rect(pos, size), "image": {"color": "#FFFFFF00", "raycastTarget": True},
            "button": {}}
    if not active:
        node["active"] = False
    return node


def fields(*names):
    return {n: n for n in names}


# Room above and below a card's frame for it to grow when selected.
CARD_MARGIN = 40


def gallery_item():
    cx, cy = CARD_W / 2, -CARD_H / 2 - CARD_MARGIN
    frame = image("itemImg", "suvex_ui_gallery_card_lock", (cx, cy), (CARD_W, CARD_H))
    frame["children"] = [
        {"name": "icon", "rect": rect((0, 30), (CARD_W - 40, 300)), "rawImage": {"color": "#FFFFFF"}},
        text("nameText", "", 24, (0, -165), (CARD_W - 30, 40), "#5A3E7A"),
        dict(image("lockMask", "suvex_ui_gallery_lock", (0, 30), (CARD_W - 40, 300)),
             children=[text("lockText", "", 20, (0, -110), (CARD_W - 60, 60), "#FFE5B4")]),
        image("newImg", "suvex_ui_gallery_new", (CARD_W / 2 - 50, CARD_H / 2 - 30), (72, 36), False),
    ]
    price = [image("diamondImg", "suvex_ui_gallery_diamond", (-60, 0), (32, 32), False),
             image("moneyImg", "suvex_ui_gallery_money", (-60, 0), (32, 32), False),
             text("priceText", "", 24, (14, 0), (110, 40), "#FFFFFF", outline=True)]
    items = [image("equipImg", "suvex_ui_gallery_item", (-60, 0), (32, 32), False),
             text("equipText", "", 24, (14, 0), (110, 40), "#FFFFFF", outline=True)]
    root = {"name": "SuvexUiGalleryItem", "rect": rect((0, 0), (CARD_W, CARD_H + 2 * CARD_MARGIN), **TOP_LEFT),
            "components": [{"kind": "SuvexUiGalleryItem", "fields": dict(
                fields("itemImg", "selectBtn", "unSelectBtn", "playBtn", "buyBtn", "equipBtn"),
                icon="itemImg/icon", nameText="itemImg/nameText", lockMask="itemImg/lockMask",
                lockText="itemImg/lockMask/lockText", newImg="itemImg/newImg", diamondImg="buyBtn/diamondImg",
                moneyImg="buyBtn/moneyImg", priceText="buyBtn/priceText", equipImg="equipBtn/equipImg",
                equipText="equipBtn/equipText", lockSprite="suvex_ui_gallery_card_lock",
                normalSprite="suvex_ui_gallery_card", selectSprite="suvex_ui_gallery_card_select")}],
            "children": [
                frame,
                clear_button("selectBtn", (cx, cy), (CARD_W, CARD_H), False),
                clear_button("unSelectBtn", (cx, cy), (CARD_W, CARD_H), False),
                button("playBtn", "suvex_ui_gallery_play", (cx, cy + 30), (110, 110), active=False),
                button("buyBtn", "suvex_ui_gallery_btn", (cx, cy - 120), (200, 56), price, False),
                button("equipBtn", "suvex_ui_gallery_btn", (cx, cy - 120), (200, 56), items, False),
            ]}
    return {"name": "suvex_ui_gallery_item", "root": root}


def gallery():
    tabs = []
    for i, (key, title) in enumerate((("hy", "主線回憶"), ("fl", "福利回憶"), ("quon", "Quon"))):
        y = 120 - i * 120
        tabs += [image(key + "SelectImg", "suvex_ui_gallery_tab_on", (0, y), (164, 96), False),
                 button(key + "Btn", "suvex_ui_gallery_tab", (0, y), (150, 86),
                        [text("label", title, 26, (0, 0), (140, 60), "#5A3E7A")]),
                 image(key + "TipImg", "suvex_ui_gallery_dot", (62, y + 30), (24, 24), False)]
    bar = {"name": "btnBar", "rect": rect((-540, -30), (BAR_W, BAR_H)), "image": {"sprite": "suvex_ui_gallery_bar"},
           "components": [{"kind": "SuvexUiGalleryBtnBar", "fields": dict(
               {"barImg": "."},
               **fields("hyBtn", "flBtn", "quonBtn", "hySelectImg", "flSelectImg", "quonSelectImg", "hyTipImg",
                        "flTipImg", "quonTipImg"))}],
           "children": tabs}
    scroll = {"name": "videoScroll", "rect": rect((0, -30), (1280, CARD_H + 2 * CARD_MARGIN)),
              "image": {"color": "#FFFFFF00", "raycastTarget": True}, "scroll": {"vertical": False}, "mask": {},
              "children": [{"name": "Content",
                            "rect": rect((-640 + BAR_W + 60, CARD_H / 2 + CARD_MARGIN), (0, CARD_H + 2 * CARD_MARGIN),
                                         **TOP_LEFT)}]}
    buy = {"name": "buyPage", "rect": FILL, "image": {"color": "#3B2A4FB0", "raycastTarget": True},
           "blocker": {"fullScreen": True}, "active": False,
           "components": [{"kind": "SuvexUiGalleryBuyPage",
                           "fields": {"tipText": "panel/tipText", "okBtn": "panel/okBtn",
                                      "cancelBtn": "panel/cancelBtn"}}],
           "children": [dict(image("panel", "suvex_ui_gallery_page", (0, 0), (560, 320)), children=[
               text("tipText", "", 28, (0, 50), (480, 150), "#5A3E7A"),
               button("okBtn", "suvex_ui_gallery_btn", (-120, -100), (200, 56),
                      [text("label", "確定", 26, (0, 0), (180, 50), "#FFFFFF", outline=True)]),
               button("cancelBtn", "suvex_ui_gallery_btn", (120, -100), (200, 56),
                      [text("label", "取消", 26, (0, 0), (180, 50), "#FFFFFF", outline=True)]),
           ])]}
    root = {"name": "SuvexUiGallery", "rect": FILL,
            "components": [{"kind": "SuvexUiGallery",
                            "fields": fields("backBtn", "buyPage", "btnBar", "videoScroll")}],
            "children": [
                {"name": "bgImg", "rect": FILL, "image": {"sprite": "suvex_ui_gallery_bg", "raycastTarget": True}},
                dict(image("title", "suvex_ui_gallery_btn", (-330, 312), (220, 56)),
                     children=[text("titleText", "回憶錄", 28, (0, 0), (200, 50), "#FFFFFF", outline=True)]),
                scroll,
                bar,
                button("backBtn", "suvex_ui_back", (-560, 312), (120, 56),
                       [text("label", "返回", 24, (0, 2), (120, 56), "#FFF3E6")]),
                buy,
            ]}
    return {"name": "suvex_ui_gallery", "root": root}


def gallery_back_btn():
    return {"name": "suvex_ui_gallery_back_btn", "root": {
        "name": "galleryVideoBackBtn", "rect": rect((0, 0), (84, 84)),
        "image": {"sprite": "suvex_ui_gallery_close", "raycastTarget": True}, "button": {},
        "components": [{"kind": "MyButton", "fields": {"btnImg": "."}}]}}


def wardrobe_item():
    cx = OUTFIT_W / 2
    buy = [image("buyBtnEquipIcon", "suvex_ui_gallery_item", (-55, 0), (28, 28), False),
           image("buyBtnMoneyIcon", "suvex_ui_gallery_money", (-55, 0), (28, 28), False),
           image("buyBtnDiamondIcon", "suvex_ui_gallery_diamond", (-55, 0), (28, 28), False),
           dict(text("buyBtnText", "", 22, (12, 0), (100, 36), "#FFFFFF", outline=True), active=False)]
    root = {"name": "SuvexUiWardrobeListItem", "rect": rect((0, 0), (OUTFIT_W, OUTFIT_H + 65), **TOP_LEFT),
            "components": [{"kind": "SuvexUiWardrobeListItem", "fields": dict(
                fields("itemImg", "itemBtn", "nameText", "useBtn", "usingImg", "buyBtn"),
                icon="itemImg/icon", buyBtnEquipIcon="buyBtn/buyBtnEquipIcon",
                buyBtnMoneyIcon="buyBtn/buyBtnMoneyIcon", buyBtnDiamondIcon="buyBtn/buyBtnDiamondIcon",
                buyBtnText="buyBtn/buyBtnText")}],
            "children": [
                dict(image("itemImg", "suvex_ui_wardrobe_frame", (cx, -OUTFIT_H / 2), (OUTFIT_W, OUTFIT_H)),
                     children=[{"name": "icon", "rect": rect((0, 0), (OUTFIT_W - 24, OUTFIT_H - 24)),
                                "rawImage": {"color": "#FFFFFF"}}]),
                clear_button("itemBtn", (cx, -OUTFIT_H / 2), (OUTFIT_W, OUTFIT_H)),
                text("nameText", "", 22, (cx, -OUTFIT_H - 13), (OUTFIT_W, 26), "#3B2A4F"),
                button("buyBtn", "suvex_ui_wardrobe_buy", (cx, -OUTFIT_H - 47), (170, 38), buy, False),
                button("useBtn", "suvex_ui_wardrobe_use", (cx, -OUTFIT_H - 47), (170, 38),
                       [text("label", "穿上", 22, (0, 0), (160, 36), "#FFFFFF", outline=True)], False),
                dict(image("usingImg", "suvex_ui_wardrobe_using", (cx, -OUTFIT_H - 47), (170, 38), False),
                     children=[text("label", "使用中", 22, (0, 0), (160, 36), "#FFFFFF", outline=True)]),
            ]}
    return {"name": "suvex_ui_wardrobe_list_item", "root": root}


def wardrobe():
    voices = [button("audioBtn%d" % i, "suvex_ui_wardrobe_voice_%d" % i, (-438 - 135 + i * 90, -300), (72, 72))
              for i in range(4)]
    # Pinned at its top left, so the content's home is (0, 0).
    scroll = {"name": "scroll", "rect": rect((200 - 410, -36 + 300), (820, 600), pivot=(0, 1)),
              "image": {"color": "#FFFFFF30", "raycastTarget": True}, "scroll": {"horizontal": False}, "mask": {},
              "children": [{"name": "Content", "rect": rect((0, 0), (820, 600), **TOP_LEFT)}]}
    root = {"name": "SuvexUiWardrobe", "rect": FILL,
            "components": [{"kind": "SuvexUiWardrobe", "fields": dict(
                fields("bgImg", "backBtn", "scroll", "audioBtn0", "audioBtn1", "audioBtn2", "audioBtn3"))}],
            "children": [
                {"name": "bgImg", "rect": FILL, "image": {"sprite": "suvex_ui_wardrobe_bg", "raycastTarget": True}},
                image("stage", "suvex_ui_wardrobe_stage", (-438, 0), (425, 700)),
                scroll,
                *voices,
                button("backBtn", "suvex_ui_back", (-560, 312), (120, 56),
                       [text("label", "返回", 24, (0, 2), (120, 56), "#FFF3E6")]),
                dict(image("title", "suvex_ui_gallery_btn", (-200, 312), (200, 56)),
                     children=[text("titleText", "衣櫥", 28, (0, 0), (180, 50), "#FFFFFF", outline=True)]),
            ]}
    return {"name": "suvex_ui_wardrobe", "root": root}


def change_effect():
    return {"name": "suvex_ui_wardrobe_change_effect", "root": {
        "name": "wardrobeChangeEffect", "rect": rect((0, 0), (405, 700)),
        "image": {"sprite": "suvex_ui_wardrobe_effect"}}}


def dump(name, data):
    with open(os.path.join(HERE, name + ".json"), "w", encoding="utf-8") as f:
        json.dump(data, f, ensure_ascii=False, indent=2)
        f.write("\n")


def main():
    os.makedirs(HERE, exist_ok=True)
    if "--no-art" not in sys.argv:
        art()
        icons()
    for t in (gallery(), gallery_item(), gallery_back_btn(), wardrobe(), wardrobe_item(), change_effect()):
        dump(t["name"], t)


if __name__ == "__main__":
    main()
