#!/usr/bin/env python3
"""Makes the pictures and templates of the Orvi character page (level,
equipment and its tip) and of the character's skins panel.

Run from anywhere: python3 assets/tools/make_orvi_character.py [--no-art]
"""
import copy
import importlib.util
import json
import math
import os
import sys

TOOLS = os.path.dirname(os.path.abspath(__file__))


def _load(name):
    found = importlib.util.spec_from_file_location(name, os.path.join(TOOLS, name + ".py"))
    mod = importlib.util.module_from_spec(found)
    found.loader.exec_module(mod)
    return mod


idx = _load("make_orvi_index")
drw = _load("make_orvi_draw")
HERE = idx.HERE
write_png, mix, cover, over, round_rect = idx.write_png, idx.mix, idx.cover, idx.over, idx.round_rect
text, button, image, mask, save = drw.text, drw.button, drw.image, drw.mask, drw.save

FULL = {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0]}
GOLD = "#F6D98C"
INK = "#5A2A58"
SOFT = "#8E5C8A"


def p(name):
    return os.path.join(HERE, name + ".png")


# ---------------------------------------------------------------- art

def art():
    def bg(x, y):
        w, h = 320, 180
        c = mix((255, 226, 236), (196, 170, 232), y / h)
        # A few soft light spots.
        for cx, cy, r, a in ((60, 40, 46, 0.35), (250, 30, 30, 0.30), (280, 140, 60, 0.25), (120, 150, 36, 0.25)):
            c = mix(c, (255, 255, 255), a * max(0.0, 1 - math.hypot(x - cx, y - cy) / r))
        return (*c, 255)
    write_png(p("orvi_character_bg"), 320, 180, bg)

    drw.panel_art("orvi_character_panel", 380, 280, (255, 250, 252), (248, 232, 244), (214, 150, 196))
    drw.panel_art("orvi_character_tip", 160, 125, (74, 44, 92), (44, 26, 60), (246, 217, 140))
    drw.panel_art("orvi_character_wardrobe_panel", 500, 300, (255, 248, 252), (240, 224, 244), (214, 150, 196))
    drw.button_art("orvi_character_btn", 200, 64, (240, 128, 176), (196, 76, 140))
    drw.button_art("orvi_character_btn_gold", 200, 64, (255, 214, 120), (226, 150, 60))

    def bar_bg(x, y):
        d = round_rect(x, y, 1, 1, 419, 27, 13)
        return (120, 80, 120, 150 * cover(d))
    write_png(p("orvi_character_bar_bg"), 420, 28, bar_bg)

    def bar(x, y):
        d = round_rect(x, y, 3, 3, 417, 25, 11)
        c = mix((255, 170, 210), (236, 96, 160), y / 28)
        return (*c, 255 * cover(d))
    write_png(p("orvi_character_bar"), 420, 28, bar)

    def slot(x, y):
        d = round_rect(x, y, 2, 2, 148, 148, 20)
        base = (*mix((255, 255, 255), (250, 226, 240), y / 150), 250 * cover(d))
        rim = (214, 150, 196, 255 * cover(abs(d + 2) - 1.5))
        return over(rim, base)
    write_png(p("orvi_character_slot"), 150, 150, slot)

    def arrow(x, y):
        # An upward arrow: a triangle over a stem.
        tri = max(abs(x - 16) - (y - 2) * 0.8, y - 20, 2 - y)
        stem = max(abs(x - 16) - 6, 18 - y, y - 38)
        d = min(tri, stem)
        return over((255, 255, 255, 200 * cover(abs(d + 1) - 1)), (88, 208, 120, 255 * cover(d)))
    write_png(p("orvi_character_arrow"), 32, 40, arrow)

    def sound(x, y):
        d = math.hypot(x - 28, y - 28) - 26
        c = (*mix((255, 255, 255), (255, 214, 232), y / 56), 240 * cover(d))
        box = max(abs(x - 18) - 5, abs(y - 28) - 7)
        cone = max(x - 32, 18 - x, abs(y - 28) - (x - 14) * 0.9)
        wave = abs(math.hypot(x - 30, y - 28) - 12) - 1.6 if x > 34 else 9
        ink = min(box, cone, wave)
        return over((192, 84, 150, 255 * cover(ink)), c)
    write_png(p("orvi_character_sound"), 56, 56, sound)

    def skin_frame(name, rim, glow):
        def f(x, y):
            d = round_rect(x, y, 2, 2, 168, 168, 18)
            base = (*mix((255, 255, 255), glow, y / 170), 245 * cover(d))
            ring = (*rim, 255 * cover(abs(d + 3) - 3))
            return over(ring, base)
        write_png(p(name), 170, 170, f)
    skin_frame("orvi_character_skin_normal", (222, 180, 210), (246, 232, 242))
    skin_frame("orvi_character_skin_select", (246, 170, 60), (255, 236, 200))

    def play(x, y):
        d = math.hypot(x - 20, y - 20) - 18
        tri = max(14 - x, x - 28 - 0 * y, abs(y - 20) - (28 - x) * 0.6)
        return over((255, 255, 255, 255 * cover(tri)), (60, 40, 80, 200 * cover(d)))
    write_png(p("orvi_character_video_mark"), 40, 40, play)

    # The skins of character 12 as built-in card pictures of the sample game
    # (id 2), read by name from the packed "2images" folder.
    icons = os.path.join(HERE, "..", "..", "..", "2images")
    os.makedirs(icons, exist_ok=True)
    looks = {"c12_1": ((248, 222, 206), (217, 72, 143), (255, 200, 224)),
             "c12_2": ((250, 226, 208), (224, 123, 57), (255, 236, 170)),
             "c12_3": ((244, 216, 198), (58, 111, 216), (196, 220, 255))}
    for name, (skin, hair, back) in looks.items():
        def face(x, y, skin=skin, hair=hair, back=back):
            c = (*mix(back, (255, 255, 255), 0.5 - y / 280), 255)
            hr = math.hypot((x - 48) / 1.1, (y - 62) / 1.2) - 38
            c = over((*hair, 255 * cover(hr)), c)
            c = over((*mix(hair, (255, 255, 255), 0.45), 255 * cover(math.hypot((x - 48) / 1.7, y - 150) - 42)), c)
            c = over((*skin, 255 * cover(math.hypot(x - 48, (y - 60) / 1.15) - 26)), c)
            for ex in (38, 58):
                c = over((60, 40, 60, 255 * cover(math.hypot(x - ex, y - 60) - 2.6)), c)
            c = over((220, 90, 120, 220 * cover(math.hypot((x - 48) / 2.2, y - 74) - 2)), c)
            return c
        write_png(os.path.join(icons, name + ".png"), 96, 140, face)

    def using(x, y):
        d = math.hypot(x - 24, y - 24) - 22
        # A tick.
        t1 = abs((y - 26) - (x - 12) * 0.9) - 3 if 10 < x < 22 else 9
        t2 = abs((y - 34) + (x - 21) * 1.1) - 3 if 20 < x < 37 else 9
        return over((255, 255, 255, 255 * cover(min(t1, t2))), (88, 190, 120, 255 * cover(d)))
    write_png(p("orvi_character_using"), 48, 48, using)


# ---------------------------------------------------------------- nodes

def card(pos, scale=None):
    with open(os.path.join(HERE, "orvi_ui_card.json"), encoding="utf-8") as f:
        node = copy.deepcopy(json.load(f)["root"])
    node["name"] = "card"
    node["rect"]["position"] = pos
    # The chapter screen's card frames and quality badges.
    node["components"][0]["fields"] = {
        **{"frame" + q: "orvi_ui_chapter_frame_" + q.lower() for q in "SABC"},
        **{"quality" + q: "orvi_ui_chapter_quality_" + q.lower() for q in "SABC"},
        **{"piece" + q: "orvi_ui_chapter_quality_" + q.lower() for q in "SABC"}}
    if scale:
        node["rect"]["scale"] = scale
    return node


def my_info():
    node = drw.my_info()
    node["rect"]["position"] = [296, 318]
    return node


def equip_use():
    with open(os.path.join(HERE, "orvi_ui_equip_use.json"), encoding="utf-8") as f:
        node = copy.deepcopy(json.load(f)["root"])
    node["name"] = "equipUse"
    node["active"] = False
    return node


def equip_slot(i, x):
    return {"name": "equip%d" % i, "rect": {"position": [x, 0], "size": [150, 150]},
            "components": [{"kind": "OrviUiCompanyCharacterInfoEquipItem"}],
            "children": [
                {"name": "itemBtn", "rect": FULL, "image": {"sprite": "orvi_character_slot", "raycastTarget": True},
                 "button": {}},
                {"name": "icon", "rect": {"position": [0, 14], "size": [96, 96]}, "rawImage": {}},
                text("nameText", [0, -50], [140, 28], "", 20, color=INK),
                text("noText", [0, 0], [140, 40], "未獲取", 24, color="#B89AB4"),
                text("levelText", [40, 56], [70, 26], "", 18, color=SOFT),
            ]}


def labels(name, count, x0, step, size=44):
    return [image("%s_%d" % (name, i), [x0 + step * i, 0], [size, size], color="#FFFFFF", active=False)
            for i in range(count)]


def equip_tip():
    # The tip is moved to a slot's place; its body stands above the slot.
    return {"name": "equipTip", "active": False, "rect": {"position": [0, 0], "size": [320, 250]},
            "components": [{"kind": "OrviUiCompanyCharacterInfoEquipTip"}],
            "children": [{"name": "body", "rect": {"position": [0, 205], "size": [320, 250]}, "children": [
                {"name": "tipBtn", "rect": FULL, "image": {"sprite": "orvi_character_tip", "raycastTarget": True},
                 "button": {}},
                {"name": "icon", "rect": {"position": [-100, 74], "size": [72, 72]}, "rawImage": {}},
                text("nameText", [52, 100], [200, 32], "", 24, "MiddleLeft", color=GOLD, outline=True),
                text("valueText", [52, 66], [200, 28], "", 20, "MiddleLeft"),
                text("descText", [0, 14], [290, 56], "", 18, "UpperLeft", color="#EADCF4"),
                text("curLabel", [-95, -42], [110, 26], "當前標籤", 16, color="#EADCF4"),
                {"name": "currentLabelIconList", "rect": {"position": [-95, -74], "size": [120, 40]},
                 "children": labels("currentLabelIconList", 3, -40, 40, 34)},
                text("nextLabel", [75, -42], [110, 26], "下級標籤", 16, color="#EADCF4"),
                {"name": "nextLabelIconList", "rect": {"position": [75, -74], "size": [120, 40]},
                 "children": labels("nextLabelIconList", 3, -40, 40, 34)},
                image("expBg", [-20, -112], [240, 18], "orvi_character_bar_bg"),
                image("expBar", [-20, -112], [240, 18], "orvi_character_bar"),
                text("expText", [125, -112], [70, 26], "", 18, color=GOLD),
            ]}]}


def character_info():
    panel = {"name": "panel", "rect": {"position": [170, -20], "size": [760, 560]},
             "image": {"sprite": "orvi_character_panel"}, "children": [
                 text("levelText", [-250, 235], [180, 44], "LV:1", 36, "MiddleLeft", color=INK),
                 image("expBg", [-20, 180], [420, 28], "orvi_character_bar_bg"),
                 image("expBar", [-20, 180], [420, 28], "orvi_character_bar"),
                 text("expText", [-20, 180], [400, 28], "", 20, outline=True),
                 button("levelUpBtn", [270, 214], [190, 64], "升級", "orvi_character_btn_gold", 26, children=[
                     text("levelUpText", [0, -46], [180, 28], "", 20, color=INK),
                     image("levelUpArrowImg", [82, 22], [32, 40], "orvi_character_arrow", active=False),
                 ]),
                 button("expBtn", [270, 120], [190, 56], "使用經驗", "orvi_character_btn", 22),
                 text("valueText", [-20, 128], [520, 32], "", 22, "MiddleLeft", color=INK),
                 text("descText", [-20, 70], [520, 60], "", 20, "UpperLeft", color=SOFT),
                 text("labelTitleText", [-290, 6], [140, 32], "", 22, "MiddleLeft", color=INK),
                 {"name": "labelIconList", "rect": {"position": [-40, 6], "size": [300, 48]},
                  "children": labels("labelIconList", 5, -110, 54)},
                 text("equipTitle", [-290, -50], [140, 32], "裝備", 22, "MiddleLeft", color=INK),
                 {"name": "equipList", "rect": {"position": [-40, -140], "size": [520, 150]},
                  "children": [equip_slot(i, -180 + 180 * i) for i in range(3)] + [equip_tip()]},
                 text("eventUnlockText", [-80, -245], [440, 34], "", 22, "MiddleLeft", color="#C2407E"),
                 button("changeBtn", [270, -240], [190, 60], "換裝", "orvi_character_btn", 24),
             ]}
    # The tip is drawn over the slots, so it sits in the slots' node, last.
    return {"name": "companyCharacterInfo", "rect": FULL,
            "components": [{"kind": "OrviUiCompanyCharacterInfo",
                            "fields": {"levelText": "panel/levelText", "levelUpArrowImg": "panel/levelUpBtn/levelUpArrowImg",
                                       "expText": "panel/expText", "expBar": "panel/expBar",
                                       "equipList": ["equip0", "equip1", "equip2"],
                                       "labelIconList": ["panel/labelIconList/labelIconList_%d" % i
                                                         for i in range(5)]}}],
            "children": [
                {"name": "bg", "rect": FULL, "image": {"sprite": "orvi_character_bg", "raycastTarget": True},
                 "blocker": {"fullScreen": True}},
                card([-400, 10], [1.25, 1.25, 1]),
                {"name": "cardSoundBtn", "rect": {"position": [-280, 190], "size": [56, 56]},
                 "image": {"sprite": "orvi_character_sound", "raycastTarget": True}, "button": {}},
                button("backBtn", [-560, 318], [120, 52], "返回", "orvi_character_btn", 22),
                my_info(),
                panel,
                equip_use(),
            ]}


def wardrobe_item():
    return {"name": "item", "rect": {"size": [170, 235], "pivot": [0, 1]},
            "components": [{"kind": "OrviUiCompanyCharacterWardrobeItem"}],
            "children": [
                {"name": "itemImg", "rect": {"position": [85, -85], "size": [170, 170]},
                 "image": {"sprite": "orvi_character_skin_normal"}},
                {"name": "icon", "rect": {"position": [85, -85], "size": [150, 150]}, "image": {}},
                image("videoIcon", [145, -25], [40, 40], "orvi_character_video_mark"),
                text("nameText", [85, -196], [170, 30], "", 22, color=INK),
                text("lockText", [85, -85], [166, 44], "", 20, color="#FFFFFF", outline=True),
                image("usingIcon", [28, -28], [48, 48], "orvi_character_using"),
                {"name": "itemBtn", "rect": {"position": [85, -100], "size": [170, 200]},
                 "image": {"color": "#FFFFFF00", "raycastTarget": True}, "button": {}},
            ]}


def character_wardrobe():
    fields = {"selectSprite": "orvi_character_skin_select", "normalSprite": "orvi_character_skin_normal",
              "itemObj": "orvi_ui_company_character_wardrobe_item",
              "itemIconSpriteList": ["s1", "s2", "s3", "s4"]}
    scroll = {"name": "itemScroll", "rect": {"position": [150, -30], "size": [600, 480]},
              "image": {"color": "#FFFFFF30", "raycastTarget": True},
              "scroll": {"horizontal": False}, "mask": {},
              "children": [{"name": "Content", "rect": {"position": [-300, 240], "size": [600, 480],
                                                         "pivot": [0, 1]}}]}
    return {"name": "companyCharacterWardrobe", "rect": FULL,
            "components": [{"kind": "OrviUiCompanyCharacterWardrobe", "fields": fields}],
            "children": [
                mask(),
                {"name": "panel", "rect": {"size": [1000, 600]}, "image": {"sprite": "orvi_character_wardrobe_panel"},
                 "children": [
                     text("title", [150, 262], [300, 44], "換裝", 32, color=INK),
                     card([-330, 0]),
                     scroll,
                     button("closeBtn", [470, 270], [56, 56], "×", "orvi_character_btn", 30),
                 ]},
            ]}


def main():
    if "--no-art" not in sys.argv:
        art()
    save("orvi_ui_company_character_info", character_info())
    save("orvi_ui_company_character_wardrobe", character_wardrobe())
    save("orvi_ui_company_character_wardrobe_item", wardrobe_item())


if __name__ == "__main__":
    main()
