#!/usr/bin/env python3
"""Makes the pictures and templates of the Orvi wardrobe page, the company's
outfit panel and their outfit rows.

Run from anywhere: python3 assets/tools/make_orvi_wardrobe.py [--no-art]
"""
import importlib.util
import json
import math
import os
import sys

TOOLS = os.path.dirname(os.path.abspath(__file__))


def _load(name):
    spec = importlib.util.spec_from_file_location(name, os.path.join(TOOLS, name + ".py"))
    mod = importlib.util.module_from_spec(spec)
    spec.loader.exec_module(mod)
    return mod


idx = _load("make_orvi_index")
draw = _load("make_orvi_draw")
HERE = idx.HERE
write_png, mix, cover, over, round_rect = idx.write_png, idx.mix, idx.cover, idx.over, idx.round_rect
text, my_info = draw.text, draw.my_info

FULL = {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0]}
GOLD = "#F6D98C"
ROSE = (236, 150, 178)
PLUM = (92, 62, 130)


def p(name):
    return os.path.join(HERE, name + ".png")


# ---------------------------------------------------------------- art

def bg_art():
    w, h = 256, 144
    def f(x, y):
        c = mix((250, 222, 232), (150, 118, 186), y / h)
        # Two soft curtain folds at the sides and a light behind the stage.
        fold = 0.12 * (math.cos(x / 9.0) * 0.5 + 0.5) * max(0.0, 1 - min(x, w - x) / 40)
        c = mix(c, PLUM, fold)
        glow = max(0.0, 1 - math.hypot((x - 70) / 70, (y - 66) / 60))
        c = mix(c, (255, 246, 236), 0.45 * glow)
        # A rail with hangers across the right half.
        rail = cover(abs(y - 20) - 1.2) * (1 if x > 130 else 0)
        c = mix(c, (255, 255, 255), 0.5 * rail)
        return (*c, 255)
    write_png(p("orvi_wardrobe_bg"), w, h, f)


def card_art(name, rim, glow):
    w, h = 180, 220
    def f(x, y):
        d = round_rect(x, y, 3, 3, w - 3, h - 3, 16)
        base = (*mix((255, 250, 252), (246, 226, 238), y / h), 245 * cover(d))
        stage = (*mix((255, 238, 246), (226, 206, 236), y / 170), 255 * cover(round_rect(x, y, 14, 14, w - 14, 172, 12)))
        edge = (*rim, 255 * cover(abs(d + 2.5) - 2.5))
        halo = (*rim, glow * 120 * max(0.0, 1 - abs(d + 8) / 6))
        return over(edge, over(halo, over(stage, base)))
    write_png(p(name), w, h, f)


def button_art(name, w, h, top, bottom):
    def f(x, y):
        d = round_rect(x, y, 2, 2, w - 2, h - 2, h / 2 - 2)
        base = (*mix(top, bottom, y / h), 255 * cover(d))
        gloss = (255, 255, 255, 80 * cover(round_rect(x, y, 10, 5, w - 10, h * 0.45, 8)))
        rim = (255, 255, 255, 190 * cover(abs(d + 1.2) - 1.2))
        return over(rim, over(gloss, base))
    write_png(p(name), w, h, f)


def panel_art():
    w, h = 320, 300
    def f(x, y):
        d = round_rect(x, y, 2, 2, w - 2, h - 2, 14)
        base = (*mix((255, 244, 248), (236, 220, 240), y / h), 240 * cover(d))
        edge = (*ROSE, 230 * cover(abs(d + 2) - 1.5))
        return over(edge, base)
    write_png(p("orvi_wardrobe_panel"), w, h, f)


def frame_art():
    w, h = 300, 176
    def f(x, y):
        d = round_rect(x, y, 2, 2, w - 2, h - 2, 12)
        inside = (40, 28, 60, 235 * cover(round_rect(x, y, 8, 8, w - 8, h - 8, 8)))
        ring = (*mix((255, 226, 160), (214, 150, 110), y / h), 255 * cover(d))
        return over(inside, ring)
    write_png(p("orvi_wardrobe_frame"), w, h, f)


def voice_art():
    s = 72
    def f(x, y):
        d = math.hypot(x - 36, y - 36) - 33
        base = (*mix((255, 196, 214), (206, 110, 150), y / s), 255 * cover(d))
        rim = (255, 255, 255, 220 * cover(abs(d + 1.5) - 1.5))
        # A speaker with two sound waves.
        body = cover(round_rect(x, y, 20, 30, 28, 42, 1))
        cone = cover(max(abs(y - 36) - (x - 22) * 0.8, x - 36, 22 - x))
        r = math.hypot(x - 34, y - 36)
        wave = max(cover(abs(r - 10) - 1.4), cover(abs(r - 17) - 1.4)) * (1 if x > 38 and abs(y - 36) < (x - 34) else 0)
        glyph = (255, 255, 255, 255 * max(body, cone, wave))
        return over(glyph, over(rim, base))
    write_png(p("orvi_wardrobe_voice"), s, s, f)


def using_art():
    w, h = 88, 30
    def f(x, y):
        d = round_rect(x, y, 1, 1, w - 1, h - 1, 8)
        return (*mix((126, 206, 160), (60, 150, 110), y / h), 255 * cover(d))
    write_png(p("orvi_wardrobe_using"), w, h, f)


def icon_art():
    s = 28
    def flower(x, y):
        a = math.atan2(y - 14, x - 14)
        r = math.hypot(x - 14, y - 14)
        petal = cover(r - (8 + 4 * math.cos(5 * a)))
        heart = cover(r - 4)
        return over((255, 220, 110, 255 * heart), (*mix((255, 170, 200), (226, 90, 140), r / 14), 255 * petal))
    def diamond(x, y):
        d = abs(x - 14) * 1.1 + abs(y - 15) * (1.5 if y > 11 else 2.6) - 12
        c = mix((200, 250, 255), (70, 170, 220), (x + y) / 56)
        return (*c, 255 * cover(d))
    def gold(x, y):
        r = math.hypot(x - 14, y - 14)
        c = mix((255, 230, 130), (214, 150, 30), y / s)
        inner = cover(abs(r - 8) - 1)
        return over((255, 250, 210, 180 * inner), (*c, 255 * cover(r - 12)))
    write_png(p("orvi_wardrobe_flower"), s, s, flower)
    write_png(p("orvi_wardrobe_diamond"), s, s, diamond)
    write_png(p("orvi_wardrobe_gold"), s, s, gold)


def art():
    bg_art()
    card_art("orvi_wardrobe_card", (232, 170, 196), 0)
    card_art("orvi_wardrobe_card_on", (246, 196, 90), 1)
    button_art("orvi_wardrobe_btn", 140, 44, (255, 180, 204), (214, 96, 150))
    button_art("orvi_wardrobe_btn_use", 140, 44, (150, 220, 200), (60, 150, 140))
    button_art("orvi_wardrobe_back", 100, 56, (190, 160, 230), (110, 80, 170))
    panel_art()
    frame_art()
    voice_art()
    using_art()
    icon_art()


# ---------------------------------------------------------------- templates

def button(name, pos, size, label, sprite, font=22, children=()):
    return {"name": name, "rect": {"position": pos, "size": size},
            "image": {"sprite": sprite, "raycastTarget": True}, "button": {},
            "children": [*children] + ([{"name": "label", "rect": FULL,
                          "text": {"text": label, "fontSize": font, "alignment": "MiddleCenter", "outline": True,
                                   "raycastTarget": False}}] if label else [])}


def quiet(node):
    node["text"]["raycastTarget"] = False
    return node


def item(kind):
    fields = {"flowerSprite": "orvi_wardrobe_flower", "diamondSprite": "orvi_wardrobe_diamond",
              "goldSprite": "orvi_wardrobe_gold"}
    # Pivot at the top left: the grid places rows by that corner.
    return {"name": "item", "rect": {"size": [180, 285], "pivot": [0, 1]},
            "components": [{"kind": kind, "fields": fields}],
            "children": [
                {"name": "itemImg", "rect": {"position": [90, -110], "size": [180, 220]},
                 "image": {"sprite": "orvi_wardrobe_card"}},
                {"name": "itemBtn", "rect": {"position": [90, -110], "size": [180, 220]},
                 "image": {"color": "#FFFFFF00", "raycastTarget": True}, "button": {}},
                {"name": "icon", "rect": {"position": [90, -96], "size": [84, 104]}, "rawImage": {}},
                quiet(text("nameText", [90, -194], [170, 30], "", 20, color="#5C3E82")),
                quiet(text("lockText", [90, -120], [160, 64], "", 18, color="#FFFFFF", outline=True)),
                {"name": "usingIcon", "rect": {"position": [128, -24], "size": [88, 30]},
                 "image": {"sprite": "orvi_wardrobe_using"},
                 "children": [quiet(text("label", [0, 0], [88, 30], "使用中", 16, color="#FFFFFF"))]},
                button("buyBtn", [90, -250], [140, 44], "", "orvi_wardrobe_btn", children=[
                    {"name": "buyBtnIcon", "rect": {"position": [-36, 0], "size": [28, 28]}, "image": {}},
                    quiet(text("buyBtnText", [14, 0], [80, 36], "", 22, outline=True))]),
                button("useBtn", [90, -250], [140, 44], "使用", "orvi_wardrobe_btn_use"),
            ]}


def item_scroll(pos, size):
    w, h = size
    return {"name": "itemScroll", "rect": {"position": pos, "size": size},
            "image": {"color": "#FFFFFF18", "raycastTarget": True},
            "scroll": {"horizontal": False}, "mask": {},
            "children": [{"name": "Content", "rect": {"position": [-w / 2, h / 2], "size": [w, h], "pivot": [0, 1]}}]}


def grid_fields(row):
    return {"selectSprite": "orvi_wardrobe_card_on", "normalSprite": "orvi_wardrobe_card", "itemObj": row}


def wardrobe():
    voices = [button("audioBtn%d" % i, [-470 + i * 110, -250], [72, 72], "", "orvi_wardrobe_voice",
                     children=[quiet(text("num", [0, -46], [72, 24], "語音%d" % (i + 1), 16, color="#FFFFFF",
                                          outline=True))])
              for i in range(4)]
    return {"name": "wardrobe", "rect": FULL,
            "components": [{"kind": "OrviUiWardrobe", "fields": grid_fields("orvi_ui_wardrobe_item")}],
            "children": [
                {"name": "ground", "rect": FULL, "image": {"color": "#3A2A55", "raycastTarget": True},
                 "blocker": {"fullScreen": True}},
                {"name": "bg", "rect": FULL, "image": {"sprite": "orvi_wardrobe_bg"}},
                button("backBtn", [-578, 318], [100, 56], "返回", "orvi_wardrobe_back", 24),
                text("title", [-440, 318], [160, 50], "衣櫥", 34, color=GOLD, outline=True),
                my_info(),
                {"name": "stage", "rect": {"position": [-305, 20], "size": [600, 352]},
                 "image": {"sprite": "orvi_wardrobe_frame"}},
                {"name": "videoPlayer", "rect": {"position": [-305, 20], "size": [0, 0]},
                 "components": [{"kind": "MyRawImgVideoPlayer", "fields": {"videoImg": "videoImg"}}],
                 "children": [{"name": "videoImg", "rect": {"size": [576, 324]}, "rawImage": {}}]},
                *voices,
                {"name": "shelf", "rect": {"position": [320, -36], "size": [628, 600]},
                 "image": {"sprite": "orvi_wardrobe_panel"}},
                item_scroll([320, -36], [600, 576]),
            ]}


def company_wardrobe():
    return {"name": "companyWardrobe", "rect": FULL,
            "components": [{"kind": "OrviUiCompanyWardrobe",
                            "fields": grid_fields("orvi_ui_company_wardrobe_item")}],
            "children": [
                {"name": "panel", "rect": {"position": [300, -10], "size": [640, 640]},
                 "image": {"sprite": "orvi_wardrobe_panel", "raycastTarget": True},
                 "children": [
                     text("title", [0, 290], [200, 44], "衣櫥", 30, color="#8A4E9E", outline=False),
                     button("closeBtn", [284, 284], [56, 56], "X", "orvi_wardrobe_back", 26),
                     item_scroll([0, -30], [600, 560]),
                 ]},
            ]}


def save(name, root):
    with open(os.path.join(HERE, name + ".json"), "w", encoding="utf-8") as f:
        json.dump({"name": name, "root": root}, f, ensure_ascii=False, indent=2)
        f.write("\n")


def main():
    if "--no-art" not in sys.argv:
        art()
    save("orvi_ui_wardrobe_item", item("OrviUiWardrobeItem"))
    save("orvi_ui_company_wardrobe_item", item("OrviUiCompanyWardrobeItem"))
    save("orvi_ui_wardrobe", wardrobe())
    save("orvi_ui_company_wardrobe", company_wardrobe())


if __name__ == "__main__":
    main()
