#!/usr/bin/env python3
"""Makes the pictures and templates of the luck draw page, the favour
ranking and the invitation pop-ups of the Orvi home screen.

Run from anywhere: python3 assets/tools/make_orvi_draw.py [--no-art]
"""
import copy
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


def p(name):
    return os.path.join(HERE, name + ".png")


# ---------------------------------------------------------------- art

def panel_art(name, w, h, top, bottom, rim):
    def f(x, y):
        d = round_rect(x, y, 2, 2, w - 2, h - 2, 18)
        # Banded gradient: smooth enough at screen size and small on disk.
        c = mix(top, bottom, int(y * 24 / h) / 24)
        base = (*c, 245 * cover(d))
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


def frame_art(name, rgb):
    w, h = 140, 190
    def f(x, y):
        d = round_rect(x, y, 3, 3, w - 3, h - 3, 14)
        ring = cover(abs(d + 4) - 4)
        c = mix(rgb, (255, 255, 255), 0.35 * max(0.0, 1 - y / 40))
        # A small gem at the top.
        gem = cover(abs(x - w / 2) + abs(y - 8) - 9)
        return over((*mix(c, (255, 255, 255), 0.5), 255 * gem), (*c, 255 * ring))
    write_png(p(name), w, h, f)


def badge_art(name, rgb, letter_bars):
    s = 40
    def f(x, y):
        d = math.hypot(x - 20, y - 20) - 17
        base = (*mix(rgb, (40, 20, 50), y / 60), 255 * cover(d))
        rim = (255, 255, 255, 220 * cover(abs(d + 1.5) - 1.5))
        # A tiny shard shape inside.
        shard = cover(abs(x - 20) * 1.4 + abs(y - 20) - 9)
        return over((255, 255, 255, 200 * shard * letter_bars), over(rim, base))
    write_png(p(name), s, s, f)


def icon_coin(name):
    def f(x, y):
        d = math.hypot(x - 32, y - 32) - 28
        c = mix((255, 226, 120), (214, 150, 30), y / 64)
        inner = cover(abs(math.hypot(x - 32, y - 32) - 18) - 2)
        return over((255, 245, 200, 200 * inner), (*c, 255 * cover(d)))
    write_png(p(name), 64, 64, f)


def icon_piece(name):
    def f(x, y):
        # Three overlapping card shards.
        a = 0.0
        for k, (ox, oy, col) in enumerate(((22, 36, (160, 120, 240)), (32, 28, (240, 140, 190)), (42, 36, (120, 200, 240)))):
            d = round_rect(x, y, ox - 10, oy - 16, ox + 10, oy + 16, 4)
            a = max(a, cover(d))
            if cover(d) > 0:
                last = col
        if a <= 0:
            return (0, 0, 0, 0)
        return (*last, 255 * a)
    write_png(p(name), 64, 64, f)


def medal_art(name, rgb):
    def f(x, y):
        ribbon = cover(max(abs(x - 28) - 10, y - 30)) if y < 30 else 0
        d = math.hypot(x - 28, y - 36) - 18
        c = mix((255, 255, 255), rgb, 0.3 + math.hypot(x - 22, y - 30) / 30)
        star = cover(abs(x - 28) + abs(y - 36) - 8)
        base = over((255, 255, 255, 180 * star), (*c, 255 * cover(d)))
        return over(base, (200, 60, 90, 255 * ribbon))
    write_png(p(name), 56, 56, f)


def tab_art(name, selected):
    w, h = 180, 56
    top, bottom = ((255, 160, 190), (201, 86, 122)) if selected else ((110, 96, 140), (70, 58, 96))
    button_art(name, w, h, top, bottom)


def art():
    panel_art("orvi_draw_bg", 320, 180, (52, 34, 92), (150, 74, 128), (255, 200, 230))
    panel_art("orvi_draw_panel_girl", 260, 300, (255, 190, 210), (160, 80, 160), (255, 255, 255))
    panel_art("orvi_draw_panel_equip", 260, 300, (170, 210, 255), (80, 90, 170), (255, 255, 255))
    panel_art("orvi_draw_result", 300, 200, (60, 40, 96), (32, 22, 56), (246, 217, 140))
    panel_art("orvi_draw_cell", 75, 100, (90, 70, 130), (50, 36, 80), (200, 170, 240))
    button_art("orvi_draw_btn", 200, 72, (255, 150, 180), (200, 70, 120))
    button_art("orvi_draw_btn_gold", 200, 72, (255, 220, 120), (220, 140, 40))
    for q, rgb in (("s", (255, 196, 60)), ("a", (220, 120, 255)), ("b", (90, 170, 255)), ("c", (150, 210, 140))):
        frame_art("orvi_draw_frame_" + q, rgb)
        badge_art("orvi_draw_piece_" + q, rgb, 1.0)
    icon_coin("orvi_draw_money")
    icon_piece("orvi_draw_pieces")

    def hero(x, y):
        # A silhouette with a halo, for the character draw panel.
        c = (0, 0, 0, 0)
        halo = math.exp(-((x - 80) ** 2 + (y - 70) ** 2) / 1800.0)
        c = over((255, 240, 250, 200 * halo), c)
        head = math.hypot(x - 80, y - 62) - 26
        body = math.hypot((x - 80) / 52, (y - 150) / 50) - 1
        return over((70, 40, 100, 255 * max(cover(head), cover(body * 40))), c)
    write_png(p("orvi_draw_hero"), 160, 160, hero)

    def gem(x, y):
        u, v = abs(x - 80), y - 80
        d = max(u * 0.9 + abs(v) * 0.7 - 56, -v - 40)
        c = mix((220, 240, 255), (70, 110, 220), (x + y) / 320)
        facet = 0.25 * (1 if (x - 80) * (y - 60) > 0 else 0)
        c = mix(c, (255, 255, 255), facet)
        glow = math.exp(-((x - 80) ** 2 + (y - 80) ** 2) / 2600.0)
        return over((*c, 255 * cover(d)), (200, 230, 255, 150 * glow))
    write_png(p("orvi_draw_gem"), 160, 160, gem)

    panel_art("orvi_rank_panel", 300, 200, (70, 46, 110), (36, 24, 64), (246, 217, 140))
    panel_art("orvi_rank_stripe", 200, 28, (255, 255, 255), (255, 230, 245), (255, 255, 255))
    medal_art("orvi_rank_medal1", (255, 200, 60))
    medal_art("orvi_rank_medal2", (200, 210, 230))
    medal_art("orvi_rank_medal3", (220, 140, 80))
    tab_art("orvi_rank_tab_on", True)
    tab_art("orvi_rank_tab_off", False)
    button_art("orvi_rank_btn", 72, 48, (255, 150, 180), (200, 70, 120))

    panel_art("orvi_invitation_panel", 330, 200, (60, 44, 100), (120, 60, 110), (246, 217, 140))
    panel_art("orvi_invitation_select", 60, 80, (255, 200, 120), (240, 120, 150), (255, 255, 255))
    panel_art("orvi_invitation_unselect", 60, 80, (90, 76, 130), (60, 46, 90), (170, 150, 210))

    def mark(x, y):
        d = math.hypot(x - 16, y - 16) - 14
        tick = cover(min(abs((x - 8) - (y - 16)) / 1.4 + max(0, x - 14) * 9, abs((x - 14) + (y - 22)) / 1.4 + max(0, 14 - x) * 9) - 2) if 7 < x < 26 else 0
        return over((255, 255, 255, 255 * tick), (90, 200, 120, 255 * cover(d)))
    write_png(p("orvi_invitation_mark"), 32, 32, mark)


# ---------------------------------------------------------------- nodes

def text(name, pos, size, value="", font=22, align="MiddleCenter", color=None, outline=False, plain=False):
    t = {"text": value, "fontSize": font, "alignment": align}
    # Other players' names are shown as typed, never as markup.
    if plain:
        t["richText"] = False
    if color:
        t["color"] = color
    if outline:
        t["outline"] = True
    return {"name": name, "rect": {"position": pos, "size": size}, "text": t}


def button(name, pos, size, label, sprite="orvi_draw_btn", font=24, children=()):
    return {"name": name, "rect": {"position": pos, "size": size},
            "image": {"sprite": sprite, "raycastTarget": True}, "button": {},
            "children": [{"name": "label", "rect": FULL,
                          "text": {"text": label, "fontSize": font, "alignment": "MiddleCenter", "outline": True}},
                         *children]}


def image(name, pos, size, sprite=None, color=None, active=True):
    img = {}
    if sprite:
        img["sprite"] = sprite
    if color:
        img["color"] = color
    node = {"name": name, "rect": {"position": pos, "size": size}, "image": img}
    if not active:
        node["active"] = False
    return node


def mask():
    return {"name": "mask", "rect": FULL, "image": {"color": "#000000A8", "raycastTarget": True},
            "blocker": {"fullScreen": True}}


def rule_page():
    with open(os.path.join(HERE, "orvi_ui_rule_page.json"), encoding="utf-8") as f:
        node = json.load(f)["root"]
    node = copy.deepcopy(node)
    node["name"] = "rulePage"
    # A dimmed ground and a panel behind the packed popup's two widgets.
    node["children"] = [mask(), image("panel", [0, 0], [420, 220], color="#2B2238F2")] + node["children"]
    return node


def my_info():
    with open(os.path.join(HERE, "..", "scene_stroy_orvi.json"), encoding="utf-8") as f:
        scene = json.load(f)
    ui = next(c for c in scene["root"]["children"] if c["name"] == "ui")
    index = next(c for c in ui["children"] if c["name"] == "index")
    node = copy.deepcopy(next(c for c in index["children"] if c["name"] == "myInfo"))
    node["rect"]["position"] = [296, 318]
    return node


def girl_cell(name, pos, scale=None):
    rect = {"position": pos, "size": [150, 200]}
    if scale:
        rect["scale"] = scale
    return {"name": name, "rect": rect, "components": [{"kind": "OrviUiLuckDrawGirlTenPageItem"}],
            "children": [
                image("cellBg", [0, 0], [150, 200], "orvi_draw_cell"),
                {"name": "icon", "rect": {"position": [0, 10], "size": [120, 150]}, "rawImage": {}},
                image("frameImg", [0, 5], [140, 190], "orvi_draw_frame_a"),
                image("pieceIcon", [-48, 70], [40, 40], "orvi_draw_piece_a"),
                text("pieceText", [-10, 70], [60, 30], "", 20, "MiddleLeft", outline=True),
                image("otherIcon", [0, 25], [64, 64], "orvi_draw_pieces"),
                text("otherText", [0, -30], [140, 34], "", 26, color=GOLD, outline=True),
                text("nameText", [0, -80], [146, 30], "", 20, outline=True),
            ]}


def equip_cell(name, pos, scale=None):
    rect = {"position": pos, "size": [150, 200]}
    if scale:
        rect["scale"] = scale
    return {"name": name, "rect": rect, "components": [{"kind": "OrviUiLuckDrawEquipTenPageItem"}],
            "children": [
                image("cellBg", [0, 0], [150, 200], "orvi_draw_cell"),
                {"name": "icon", "rect": {"position": [0, 15], "size": [110, 110]}, "rawImage": {}},
                image("frameImg", [0, 5], [140, 190], "orvi_draw_frame_b"),
                image("otherIcon", [0, 25], [64, 64], "orvi_draw_money"),
                text("otherText", [0, -30], [140, 34], "", 26, color=GOLD, outline=True),
                text("nameText", [0, -80], [146, 30], "", 20, outline=True),
            ]}


def ten_page(name, kind, cell, title):
    cells = [cell("itemList_%d" % i, [-360 + 180 * (i % 5), 110 - 230 * (i // 5)]) for i in range(10)]
    return {"name": name, "rect": FULL, "components": [{"kind": kind}], "children": [
        mask(),
        image("panel", [0, 0], [1000, 640], "orvi_draw_result"),
        text("title", [0, 280], [600, 44], title, 30, color=GOLD, outline=True),
        {"name": "itemList", "rect": {"position": [0, 0], "size": [900, 460]}, "children": cells},
        button("closeBtn", [465, 285], [56, 56], "×", "orvi_rank_btn", 30),
        button("tenBtn", [-130, -272], [220, 64], "再招十次", "orvi_draw_btn_gold"),
        button("okBtn", [130, -272], [220, 64], "確定"),
    ]}


def one_page(name, kind, cell_field, cell):
    return {"name": name, "rect": FULL, "components": [{"kind": kind}], "children": [
        {"name": "bgBtn", "rect": FULL, "image": {"color": "#000000B8", "raycastTarget": True}, "button": {}},
        image("glow", [0, 20], [520, 520], "orvi_draw_gem", color="#FFFFFF60"),
        cell(cell_field, [0, 20], [1.6, 1.6, 1]),
        text("hint", [0, -270], [500, 36], "點擊任意處關閉", 22, color="#FFFFFFB0"),
    ]}


def draw_panel(name, pos, sprite, art, title, one, ten, one_price, ten_price):
    def price(node, pos):
        return {"name": node, "rect": {"position": pos, "size": [120, 30]},
                "text": {"text": "x0", "fontSize": 20, "alignment": "MiddleCenter", "color": GOLD, "outline": True}}
    return {"name": name, "rect": {"position": pos, "size": [500, 560]}, "image": {"sprite": sprite},
            "children": [
                image("art", [0, 80], [320, 320], art),
                text("title", [0, 240], [400, 44], title, 32, outline=True),
                button(one, [-115, -190], [210, 84], "招聘一次", children=[price(one_price, [0, -58])]),
                button(ten, [115, -190], [210, 84], "招聘十次", "orvi_draw_btn_gold",
                       children=[price(ten_price, [0, -58])]),
            ]}


def luck_draw():
    fields = {"pieceIconSprite": "orvi_draw_pieces", "moneyIconSprite": "orvi_draw_money",
              "frameS": "orvi_draw_frame_s", "frameA": "orvi_draw_frame_a",
              "frameB": "orvi_draw_frame_b", "frameC": "orvi_draw_frame_c",
              "pieceIconS": "orvi_draw_piece_s", "pieceIconA": "orvi_draw_piece_a",
              "pieceIconB": "orvi_draw_piece_b", "pieceIconC": "orvi_draw_piece_c"}
    return {"name": "luckDraw", "rect": FULL, "components": [{"kind": "OrviUiLuckDraw", "fields": fields}],
            "children": [
                {"name": "ground", "rect": FULL, "image": {"color": "#2A1B45", "raycastTarget": True},
                 "blocker": {"fullScreen": True}},
                {"name": "bg", "rect": FULL, "image": {"sprite": "orvi_draw_bg"}},
                text("title", [-420, 318], [200, 50], "招聘", 34, color=GOLD, outline=True),
                button("backBtn", [-578, 318], [100, 56], "返回"),
                button("helpBtn", [-290, 318], [56, 56], "?", "orvi_rank_btn", 28),
                draw_panel("girlPanel", [-270, -40], "orvi_draw_panel_girl", "orvi_draw_hero", "角色招聘",
                           "girlOneBtn", "girlTenBtn", "girlOnePriceText", "girlTenPriceText"),
                draw_panel("equipPanel", [270, -40], "orvi_draw_panel_equip", "orvi_draw_gem", "裝備招聘",
                           "equipOneBtn", "equipTenBtn", "equipOnePriceText", "equipTenPriceText"),
                my_info(),
                ten_page("girlTenPage", "OrviUiLuckDrawGirlTenPage", girl_cell, "角色招聘結果"),
                one_page("girlOnePage", "OrviUiLuckDrawGirlOnePage", "girlItem", girl_cell),
                ten_page("equipTenPage", "OrviUiLuckDrawEquipTenPage", equip_cell, "裝備招聘結果"),
                one_page("equipOnePage", "OrviUiLuckDrawEquipOnePage", "equipItem", equip_cell),
                rule_page(),
            ]}


def rank_item():
    cols = [("characterNameText", -200, 140, ""), ("totalPoineText", -70, 100, ""),
            ("topNameText", 40, 120, ""), ("topPointText", 135, 80, ""), ("myPointText", 205, 60, "")]
    likes = {"name": "favorObjList", "rect": {"position": [340, 0], "size": [180, 60]}, "children": [
        button("reduceBtn", [-70, 0], [40, 40], "-", "orvi_rank_btn", 26),
        text("equipText", [-35, 0], [30, 36], "0", 22),
        button("addBtn", [0, 0], [40, 40], "+", "orvi_rank_btn", 26),
        button("favorBtn", [52, 0], [60, 44], "點贊", "orvi_draw_btn", 18),
    ]}
    fields = {"firstRankSprite": "orvi_rank_medal1", "secondRankSprite": "orvi_rank_medal2",
              "thirdRankSprite": "orvi_rank_medal3"}
    return {"name": "rankItem", "rect": {"size": [860, 76]},
            "image": {"color": "#FFFFFF00"},
            "components": [{"kind": "OrviUiRankItem", "fields": fields}],
            # Rows are placed downwards from the list's top by their position:
            # what they show hangs below it, in "body".
            "children": [{"name": "body", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0],
                                                   "position": [0, -38]}, "children": [
                {"name": "bgImg", "rect": FULL, "image": {"sprite": "orvi_rank_stripe", "color": "#FFFFFF30"}},
                image("rankIcon", [-395, 0], [56, 56], "orvi_rank_medal1"),
                text("rankText", [-395, 0], [56, 40], "", 26, color=GOLD, outline=True),
                {"name": "characterIcon", "rect": {"position": [-320, 0], "size": [64, 64]}, "rawImage": {}},
                *[text(n, [x, 0], [w, 36], v, 20, plain=n == "topNameText") for n, x, w, v in cols],
                likes,
            ]}]}


def scroll_list(name, active=True):
    node = {"name": name, "rect": {"position": [0, -40], "size": [860, 400]},
            "image": {"color": "#00000030", "raycastTarget": True},
            "scroll": {"horizontal": False}, "mask": {},
            "children": [{"name": "Content", "rect": {"position": [0, 200], "size": [860, 400], "pivot": [0.5, 1]}}]}
    if not active:
        node["active"] = False
    return node


def rank():
    fields = {"itemObj": "orvi_ui_rank_item", "currnetBtnSelectSprite": "orvi_rank_tab_on",
              "currnetBtnNoSelectSprite": "orvi_rank_tab_off", "lastBtnSelectSprite": "orvi_rank_tab_on",
              "lastBtnNoSelectSprite": "orvi_rank_tab_off"}
    heads = [("名次", -395), ("角色", -250), ("總好感", -70), ("最佳粉絲", 40), ("貢獻", 135), ("我的", 205),
             ("點贊", 340)]
    return {"name": "rank", "rect": FULL, "components": [{"kind": "OrviUiRank", "fields": fields}],
            "children": [
                mask(),
                {"name": "panel", "rect": {"size": [940, 620]}, "image": {"sprite": "orvi_rank_panel"}, "children": [
                    text("title", [0, 272], [400, 44], "好感排行", 32, color=GOLD, outline=True),
                    button("currentBtn", [-340, 212], [180, 56], "本期排行", "orvi_rank_tab_on", 22),
                    button("lastBtn", [-150, 212], [180, 56], "上期排行", "orvi_rank_tab_off", 22),
                    text("freeLabel", [130, 212], [120, 32], "免費點贊", 20),
                    text("freeText", [210, 212], [80, 32], "", 20, color=GOLD),
                    text("equipLabel", [300, 212], [100, 32], "點贊道具", 20),
                    text("equipText", [375, 212], [60, 32], "", 20, color=GOLD),
                    *[text("head%d" % i, [x, 176], [120, 28], t, 18, color="#E8D8FF") for i, (t, x) in enumerate(heads)],
                    scroll_list("currentList"),
                    scroll_list("lastList", False),
                    button("closeBtn", [440, 280], [56, 56], "×", "orvi_rank_btn", 30),
                    button("helpBtn", [380, 280], [48, 48], "?", "orvi_rank_btn", 24),
                ]},
                rule_page(),
            ]}


def invitation_card():
    with open(os.path.join(HERE, "orvi_ui_card.json"), encoding="utf-8") as f:
        node = copy.deepcopy(json.load(f)["root"])
    node["name"] = "card"
    node["rect"]["position"] = [-340, 30]
    # The frames, badges and pieces of the roster's cards: a card without its
    # frame draws the frame image as a white rectangle over the picture.
    with open(os.path.join(HERE, "orvi_ui_company_character_card.json"), encoding="utf-8") as f:
        roster = json.load(f)["root"]
    fields = next(c["fields"] for c in roster["components"] if c["kind"] == "OrviUiCard")
    for c in node["components"]:
        if c["kind"] == "OrviUiCard":
            c["fields"] = {k: fields[k] for k in sorted(fields) if k[:-1] in ("frame", "quality", "piece")}
    # The invited character need not be the player's, and the card frames
    # only the player's own: the frame of the sample's invited character
    # (quality A) stands until then.
    for child in node["children"]:
        if child["name"] == "frameImg":
            child["image"]["sprite"] = fields["frameA"]
    return node


def invitation():
    outfits = [{"name": "chotheList_%d" % i, "rect": {"position": [-165 + 110 * i, 0], "size": [100, 130]},
                "components": [{"kind": "OrviUiInvitationChotheItem",
                                "fields": {"selectBgSprite": "orvi_invitation_select",
                                           "unselectBgSprite": "orvi_invitation_unselect"}}],
                "children": [
                    image("selectBg", [0, 0], [100, 130], "orvi_invitation_unselect"),
                    {"name": "icon", "rect": {"position": [0, 8], "size": [84, 104]}, "rawImage": {}},
                    {"name": "itemBtn", "rect": FULL, "image": {"color": "#FFFFFF00", "raycastTarget": True},
                     "button": {}},
                    image("selectIcon", [36, 50], [32, 32], "orvi_invitation_mark"),
                    button("unlockBtn", [0, -48], [84, 30], "解鎖", "orvi_draw_btn_gold", 16),
                ]} for i in range(4)]
    labels = [{"name": "labelList_%d" % i, "rect": {"position": [-165 + 110 * i, 0], "size": [100, 44]},
               "components": [{"kind": "OrviUiInvitationLabelItem"}],
               "children": [
                   {"name": "labelBtn", "rect": FULL, "image": {"sprite": "orvi_rank_tab_off", "raycastTarget": True},
                    "button": {}},
                   text("labelText", [0, 0], [96, 40], "", 18),
                   text("countText", [38, 26], [60, 24], "", 16, color=GOLD, outline=True),
               ]} for i in range(4)]
    ranks = [{"name": "rankList_%d" % i, "rect": {"position": [0, 110 - 44 * i], "size": [250, 40]},
              "components": [{"kind": "OrviUiInvitationRankItem"}],
              "image": {"color": "#FFFFFF18" if i % 2 == 0 else "#FFFFFF08"},
              "children": [
                  text("place", [-105, 0], [36, 36], str(i + 1), 20, color=GOLD),
                  text("nameText", [-20, 0], [130, 36], "", 18, "MiddleLeft", plain=True),
                  text("valueText", [90, 0], [70, 36], "", 18, "MiddleRight"),
              ]} for i in range(6)]
    return {"name": "invitation", "rect": FULL, "components": [{"kind": "OrviUiInvitation"}], "children": [
        mask(),
        {"name": "panel", "rect": {"size": [1180, 650]}, "image": {"sprite": "orvi_invitation_panel"}, "children": [
            text("title", [0, 290], [400, 44], "邀請連線", 32, color=GOLD, outline=True),
            invitation_card(),
            text("descText", [-340, -200], [300, 80], "", 18),
            text("chotheTitle", [-10, 225], [200, 30], "選擇服裝", 22, color="#E8D8FF"),
            {"name": "chotheList", "rect": {"position": [0, 140], "size": [440, 130]}, "children": outfits},
            text("labelTitle", [-10, 48], [200, 30], "為主咖投票", 22, color="#E8D8FF"),
            {"name": "labelList", "rect": {"position": [0, 0], "size": [440, 44]}, "children": labels},
            text("timeTitle", [-160, -70], [120, 36], "時長", 22, color="#E8D8FF"),
            button("timeReduceBtn", [-70, -70], [48, 48], "-", "orvi_rank_btn", 28),
            text("timeText", [0, -70], [80, 40], "0", 26, outline=True),
            button("timeAddBtn", [70, -70], [48, 48], "+", "orvi_rank_btn", 28),
            text("priceLabel", [140, -70], [60, 32], "鉆石", 20),
            text("priceText", [195, -70], [70, 40], "0", 24, color=GOLD, outline=True),
            {"name": "lineInput", "rect": {"position": [0, -140], "size": [400, 52]},
             "image": {"color": "#FFFFFF22", "raycastTarget": True}, "input": {"characterLimit": 16},
             "children": [text("Text", [0, 0], [380, 44], "", 22, "MiddleLeft"),
                          text("Placeholder", [0, 0], [380, 44], "輸入連線名稱", 22, "MiddleLeft", "#FFFFFF80")]},
            button("invitationBtn", [0, -225], [240, 70], "發出邀請", "orvi_draw_btn_gold", 26),
            text("rankTitle", [420, 220], [250, 34], "連線排行", 24, color=GOLD),
            {"name": "rankList", "rect": {"position": [420, 40], "size": [260, 280]}, "children": ranks},
            text("myValueLabel", [380, -180], [120, 32], "我的連線值", 20),
            text("myValueText", [480, -180], [90, 32], "0", 22, color=GOLD),
            button("closeBtn", [555, 290], [56, 56], "×", "orvi_rank_btn", 30),
            button("helpBtn", [495, 290], [48, 48], "?", "orvi_rank_btn", 24),
        ]},
        rule_page(),
    ]}


def save(name, root):
    with open(os.path.join(HERE, name + ".json"), "w", encoding="utf-8") as f:
        json.dump({"name": name, "root": root}, f, ensure_ascii=False, indent=2)
        f.write("\n")


def main():
    if "--no-art" not in sys.argv:
        art()
    save("orvi_ui_luck_draw", luck_draw())
    save("orvi_ui_rank", rank())
    save("orvi_ui_rank_item", rank_item())
    save("orvi_ui_invitation", invitation())


if __name__ == "__main__":
    main()
