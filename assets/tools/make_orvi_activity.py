#!/usr/bin/env python3
"""Makes the pictures and templates of the activity and sign-in pop-ups of
the Orvi home screen.

Run from anywhere: python3 assets/tools/make_orvi_activity.py [--no-art]
"""
import importlib.util
import json
import math
import os
import sys

TOOLS = os.path.dirname(os.path.abspath(__file__))
_spec = importlib.util.spec_from_file_location("make_orvi_index", os.path.join(TOOLS, "make_orvi_index.py"))
idx = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(idx)
HERE = idx.HERE
write_png, mix, cover, over, round_rect = idx.write_png, idx.mix, idx.cover, idx.over, idx.round_rect

FULL = {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0]}
GOLD = "#F6D98C"
INK = "#5A3350"


def p(name):
    return os.path.join(HERE, name + ".png")


# ---------------------------------------------------------------- art

def panel_art(name, w, h, top, bottom, rim, radius=18):
    def f(x, y):
        d = round_rect(x, y, 2, 2, w - 2, h - 2, radius)
        c = mix(top, bottom, int(y * 24 / h) / 24)
        base = (*c, 248 * cover(d))
        edge = (*rim, 230 * cover(abs(d + 2) - 1.5))
        return over(edge, base)
    write_png(p(name), w, h, f)


def button_art(name, w, h, top, bottom):
    def f(x, y):
        d = round_rect(x, y, 2, 2, w - 2, h - 2, min(h / 2 - 2, 18))
        base = (*mix(top, bottom, y / h), 255 * cover(d))
        gloss = (255, 255, 255, 70 * cover(round_rect(x, y, 8, 5, w - 8, h * 0.45, 10)))
        rim = (255, 255, 255, 170 * cover(abs(d + 1.2) - 1.2))
        return over(rim, over(gloss, base))
    write_png(p(name), w, h, f)


def arrow_art(name, left):
    w, h = 48, 80
    def f(x, y):
        xx = x if left else w - x
        # A chevron: two thick strokes meeting at the tip.
        d = abs(abs(y - h / 2) * 0.9 - (xx - 10)) - 5
        d = max(d, xx - 40, 6 - xx)
        return (255, 236, 244, 240 * cover(d))
    write_png(p(name), w, h, f)


def stamp_art(name):
    s = 56
    def f(x, y):
        r = math.hypot(x - 28, y - 28)
        ring = cover(abs(r - 22) - 3)
        # A tick inside the ring.
        t1 = abs((x - 17) - (y - 28)) / 1.414 - 3 if 16 <= x <= 27 else 9
        t2 = abs((x - 27) + (y - 38)) / 1.414 - 3 if 25 <= x <= 41 else 9
        tick = cover(min(t1, t2))
        return (226, 74, 110, 235 * max(ring, tick))
    write_png(p(name), s, s, f)


def heroine_art(name):
    w, h = 220, 380
    skin, hair, dress = (255, 224, 210), (110, 60, 120), (240, 150, 190)
    def f(x, y):
        head = math.hypot((x - 110) / 46, (y - 92) / 56) - 1
        hair_d = min(math.hypot((x - 110) / 60, (y - 86) / 66) - 1,
                     round_rect(x, y, 50, 90, 170, 220, 30) / 60)
        body = round_rect(x, y, 40, 172, 180, 380, 60)
        neck = round_rect(x, y, 98, 136, 122, 184, 8)
        c = (0, 0, 0, 0)
        c = over((*hair, 255 * cover(hair_d * 60)), c)
        c = over((*mix(dress, (200, 100, 160), (y - 200) / 180), 255 * cover(body)), c)
        c = over((*skin, 255 * cover(neck)), c)
        c = over((*skin, 255 * cover(head * 46)), c)
        # Fringe over the forehead, eyes and a smile.
        fringe = round_rect(x, y, 62, 30, 158, 70, 24)
        c = over((*hair, 255 * cover(fringe)), c)
        for ex in (92, 128):
            c = over((70, 40, 80, 255 * cover(math.hypot(x - ex, y - 100) - 5)), c)
        smile = abs(math.hypot(x - 110, y - 110) - 14) - 1.6 if y > 116 else 9
        c = over((200, 80, 110, 255 * cover(smile)), c)
        return c
    write_png(p(name), w, h, f)


def heart(x, y, cx, cy, s):
    """Signed distance-ish of a heart of size s centred at (cx, cy)."""
    u, v = (x - cx) / s, (cy - y) / s + 0.25
    q = (u * u + v * v - 0.5) ** 3 - u * u * v ** 3 * 1.4
    return q * 40


def banner_deco_art(name):
    w, h = 300, 100
    hearts = ((40, 30, 14), (262, 24, 10), (240, 70, 16), (70, 78, 9), (150, 14, 7))
    sparks = ((110, 60), (200, 40), (20, 60), (285, 86), (175, 84))
    def f(x, y):
        a = 0.0
        for cx, cy, s in hearts:
            a = max(a, 0.55 * cover(heart(x, y, cx, cy, s)))
        for sx, sy in sparks:
            d = min(abs(x - sx) * 0.35 + abs(y - sy), abs(x - sx) + abs(y - sy) * 0.35) - 3
            a = max(a, 0.8 * cover(d))
        # A soft white band along the bottom for the text below.
        a = max(a, 0.35 * max(0.0, (y - 80) / 20))
        return (255, 255, 255, 255 * a)
    write_png(p(name), w, h, f)


def art():
    panel_art("orvi_activity_panel", 300, 180, (255, 236, 244), (246, 196, 218), (255, 255, 255))
    panel_art("orvi_activity_info", 200, 160, (255, 250, 252), (252, 228, 238), (240, 170, 200), 14)
    panel_art("orvi_activity_row", 132, 36, (255, 255, 255), (244, 222, 232), (232, 180, 204), 12)
    panel_art("orvi_activity_row_on", 132, 36, (255, 176, 204), (220, 100, 150), (255, 240, 246), 12)
    button_art("orvi_activity_btn", 120, 44, (255, 160, 190), (201, 86, 122))
    button_art("orvi_activity_btn_gold", 120, 44, (255, 222, 130), (226, 150, 40))
    panel_art("orvi_sign_cell", 70, 86, (255, 255, 255), (250, 226, 236), (236, 170, 200), 10)
    panel_art("orvi_sign_cell_got", 70, 86, (250, 220, 232), (214, 168, 196), (255, 255, 255), 10)
    stamp_art("orvi_sign_stamp")
    arrow_art("orvi_sign_left", True)
    arrow_art("orvi_sign_right", False)
    heroine_art("orvi_sign_girl")
    banner_deco_art("orvi_activity_banner_deco")


# ---------------------------------------------------------------- nodes

def text(name, pos, size, value="", font=22, align="MiddleCenter", color=None, outline=False, active=True):
    t = {"text": value, "fontSize": font, "alignment": align}
    if color:
        t["color"] = color
    if outline:
        t["outline"] = True
    node = {"name": name, "rect": {"position": pos, "size": size}, "text": t}
    if not active:
        node["active"] = False
    return node


def button(name, pos, size, label, sprite="orvi_activity_btn", font=24, active=True):
    node = {"name": name, "rect": {"position": pos, "size": size},
            "image": {"sprite": sprite, "raycastTarget": True}, "button": {},
            "children": [{"name": "label", "rect": FULL,
                          "text": {"text": label, "fontSize": font, "alignment": "MiddleCenter", "outline": True}}]}
    if not active:
        node["active"] = False
    return node


def image(name, pos, size, sprite=None, color=None, active=True, raycast=False):
    img = {}
    if sprite:
        img["sprite"] = sprite
    if color:
        img["color"] = color
    if raycast:
        img["raycastTarget"] = True
    node = {"name": name, "rect": {"position": pos, "size": size}, "image": img}
    if not active:
        node["active"] = False
    return node


def mask():
    return {"name": "mask", "rect": FULL, "image": {"color": "#000000A8", "raycastTarget": True},
            "blocker": {"fullScreen": True}}


def equip(name, pos, size, extra_components=(), children=()):
    return {"name": name, "rect": {"position": pos, "size": [size, size]},
            "components": [{"kind": "OrviUiEquipItem"}, *extra_components],
            "children": [image("frame", [0, 0], [size, size], "orvi_shop_frame"),
                         {"name": "icon", "rect": {"position": [0, 0], "size": [size - 14, size - 14]},
                          "rawImage": {}},
                         *children]}


# ---------------------------------------------------------------- activity

LIST_W, LIST_H = 280, 470
CONTENT_W = 272
ROW_W, ROW_H = 256, 64


def title_item():
    # The row is placed by its top right corner at the list's width.
    return {"name": "orvi_ui_activity_title_item",
            "rect": {"size": [ROW_W, ROW_H], "pivot": [1, 1]},
            "components": [{"kind": "OrviUiActivityTitleItem",
                            "fields": {"normalSprite": "orvi_activity_row", "selectSprite": "orvi_activity_row_on",
                                       "itemBtn": "itemImg"}}],
            "children": [
                {"name": "itemImg", "rect": {"position": [-ROW_W / 2, -ROW_H / 2], "size": [ROW_W, ROW_H]},
                 "image": {"sprite": "orvi_activity_row", "raycastTarget": True}, "button": {},
                 "children": [text("nameText", [0, 0], [ROW_W - 24, 40], "", 22, color=INK)]},
            ]}


def activity():
    cells = []
    texts = []
    for i, x in enumerate((-210, -70, 70, 210)):
        cells.append(equip("cell%d" % i, [x, -112], 84,
                           ({"kind": "OrviUiActivityItem"},),
                           ()))
        cells[-1]["image"] = {"color": "#FFFFFF00", "raycastTarget": True}
        cells[-1]["button"] = {}
        texts.append(text("text%d" % i, [x, -172], [136, 28], "", 18, color=INK))
    info = {"name": "infoPage", "rect": {"position": [150, -22], "size": [640, 500]},
            "image": {"sprite": "orvi_activity_info"},
            "components": [{"kind": "OrviUiActivityInfoPage",
                            "fields": {"equipTipObj": "orvi_ui_equip_tip"}}],
            "children": [
                {"name": "girlImg", "rect": {"position": [0, 138], "size": [600, 200]}, "rawImage": {},
                 "active": False,
                 "children": [image("deco", [0, 0], [600, 200], "orvi_activity_banner_deco")]},
                text("infoText", [0, 6], [600, 64], "", 24, "MiddleCenter", INK),
                text("prizeTitleText", [-212, -50], [180, 30], "", 20, "MiddleLeft", "#C0507E", active=False),
                {"name": "equipItemList", "rect": {"position": [0, 0], "size": [640, 500]}, "children": cells},
                {"name": "equipTextList", "rect": {"position": [0, 0], "size": [640, 500]}, "children": texts},
                button("goPageBtn", [200, -222], [180, 52], "前往", active=False),
                button("prizeBtn", [200, -222], [180, 52], "領取", "orvi_activity_btn_gold", active=False),
            ]}
    panel = {"name": "panel", "rect": {"size": [1000, 600]}, "image": {"sprite": "orvi_activity_panel"},
             "children": [
                 text("title", [0, 262], [400, 44], "活動", 32, color="#C0507E", outline=False),
                 {"name": "titleList", "rect": {"position": [-330, -22], "size": [LIST_W, LIST_H]},
                  "image": {"color": "#FFFFFF40", "raycastTarget": True},
                  "scroll": {"horizontal": False}, "mask": {},
                  "children": [{"name": "Content",
                                "rect": {"position": [-CONTENT_W / 2, LIST_H / 2], "size": [CONTENT_W, LIST_H],
                                         "pivot": [0, 1]}}]},
                 info,
                 button("closeBtn", [466, 266], [56, 56], "×", "orvi_activity_btn", 30),
             ]}
    return {"name": "activity", "rect": FULL,
            "components": [{"kind": "OrviUiActivity", "fields": {"itemObj": "orvi_ui_activity_title_item"}}],
            "children": [mask(), panel]}


# ---------------------------------------------------------------- sign-in

CELL_W, CELL_H = 132, 164
CELLS = [(-120, 78), (30, 78), (180, 78), (330, 78), (-45, -102), (105, -102), (255, -102)]


def sign_cell(i, pos):
    return {"name": "day%d" % i, "rect": {"position": pos, "size": [CELL_W, CELL_H]},
            "components": [{"kind": "OrviUiSignItem",
                            "fields": {"normalSprite": "orvi_sign_cell", "prizeSprite": "orvi_sign_cell_got"}}],
            "children": [
                {"name": "itemImg", "rect": {"position": [0, 0], "size": [CELL_W, CELL_H]},
                 "image": {"sprite": "orvi_sign_cell"}},
                text("dayText", [0, 60], [CELL_W, 30], "", 20, color="#C0507E"),
                equip("equipItem", [0, 4], 78),
                text("nameText", [0, -58], [CELL_W - 8, 28], "", 18, color=INK),
                image("prizeIcon", [36, -14], [56, 56], "orvi_sign_stamp", active=False),
                {"name": "itemBtn", "rect": {"position": [0, 0], "size": [CELL_W, CELL_H]},
                 "image": {"color": "#FFFFFF00", "raycastTarget": True}, "button": {}},
            ]}


def sign():
    panel = {"name": "panel", "rect": {"size": [1000, 560]}, "image": {"sprite": "orvi_activity_panel"},
             "children": [
                 image("roleIcon", [-350, -10], [220, 380], "orvi_sign_girl"),
                 text("title", [105, 236], [400, 44], "每日簽到", 32, color="#C0507E"),
                 text("weekText", [105, 192], [240, 32], "", 24, color=INK),
                 {"name": "itemList", "rect": {"position": [0, 0], "size": [1000, 560]},
                  "children": [sign_cell(i, pos) for i, pos in enumerate(CELLS)]},
                 {"name": "leftBtn", "rect": {"position": [-225, -12], "size": [48, 80]},
                  "image": {"sprite": "orvi_sign_left", "raycastTarget": True}, "button": {}},
                 {"name": "rightBtn", "rect": {"position": [450, -12], "size": [48, 80]},
                  "image": {"sprite": "orvi_sign_right", "raycastTarget": True}, "button": {}},
                 text("hint", [105, -230], [520, 28], "點擊任意一天簽到", 18, color="#A0708C"),
                 button("closeBtn", [466, 246], [56, 56], "×", "orvi_activity_btn", 30),
             ]}
    return {"name": "sign", "rect": FULL,
            "components": [{"kind": "OrviUiSign",
                            "fields": {"orviRoleSprite": "orvi_sign_girl", "suvexRoleSprite": "orvi_sign_girl"}}],
            "children": [mask(), panel]}


def save(name, root):
    with open(os.path.join(HERE, name + ".json"), "w", encoding="utf-8") as f:
        json.dump({"name": name, "root": root}, f, ensure_ascii=False, indent=2)
        f.write("\n")


def main():
    if "--no-art" not in sys.argv:
        art()
    save("orvi_ui_activity", activity())
    save("orvi_ui_activity_title_item", title_item())
    save("orvi_ui_sign", sign())


if __name__ == "__main__":
    main()
