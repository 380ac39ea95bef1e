#!/usr/bin/env python3
"""Makes the pictures and templates of the Orvi company page: the heroine
panel, the character roster with its card and compose button.

Run from anywhere: python3 assets/tools/make_orvi_company.py [--no-art]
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
rect, widget = idx.rect, idx.widget

FULL = {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0]}
GOLD = "#F6D98C"
ROSE = "#FFE4EE"
CARD = (280, 400)
QUALITIES = {"s": (232, 178, 64), "a": (214, 96, 160), "b": (96, 150, 226), "c": (150, 160, 170)}


def p(name):
    return os.path.join(HERE, name + ".png")


# ---------------------------------------------------------------- art

def background():
    w, h = 320, 180
    lights = [(52, 40, 22), (250, 30, 30), (292, 120, 16), (120, 150, 20), (190, 70, 12), (20, 130, 14)]
    def f(x, y):
        # Dusk over the office: violet above, warm rose near the floor.
        c = mix((58, 36, 92), (186, 98, 140), y / h)
        c = mix(c, (250, 196, 170), max(0.0, (y - 120) / 60) * 0.6)
        out = (*c, 255)
        for lx, ly, r in lights:
            d = math.hypot(x - lx, y - ly) / r
            out = over((255, 236, 220, 70 * max(0.0, 1 - d) ** 1.5), out)
        return out
    write_png(p("orvi_company_bg"), w, h, f)


def panel(name, w, h, top, bottom, rim, alpha=225):
    def f(x, y):
        d = round_rect(x, y, 2, 2, w - 2, h - 2, 22)
        c = mix(top, bottom, int(y * 20 / h) / 20)
        base = (*c, alpha * cover(d))
        edge = (*rim, 220 * cover(abs(d + 2) - 1.4))
        return over(edge, base)
    write_png(p(name), w, h, f)


def button(name, w, h, top, bottom):
    def f(x, y):
        d = round_rect(x, y, 2, 2, w - 2, h - 2, min(h / 2 - 2, 20))
        base = (*mix(top, bottom, y / h), 255 * cover(d))
        gloss = (255, 255, 255, 75 * cover(round_rect(x, y, 10, 5, w - 10, h * 0.45, 10)))
        rim = (255, 255, 255, 160 * cover(abs(d + 1.2) - 1.2))
        return over(rim, over(gloss, base))
    write_png(p(name), w, h, f)


def round_button(name, size, top, bottom):
    r = size / 2
    def f(x, y):
        d = math.hypot(x - r, y - r) - (r - 2)
        base = (*mix(top, bottom, y / size), 255 * cover(d))
        gloss = (255, 255, 255, 80 * cover(math.hypot(x - r, y - r * 0.7) - r * 0.55))
        rim = (255, 255, 255, 190 * cover(abs(d + 1.5) - 1.5))
        return over(rim, over(gloss, base))
    write_png(p(name), size, size, f)


def bar(name, w, h, left, right, alpha=255):
    def f(x, y):
        d = round_rect(x, y, 1, 1, w - 1, h - 1, h / 2 - 1)
        c = mix(left, right, x / w)
        c = mix(c, (255, 255, 255), 0.35 * max(0.0, 1 - y / (h * 0.5)))
        return (*c, alpha * cover(d))
    write_png(p(name), w, h, f)


def stage():
    w, h = 520, 320
    def f(x, y):
        d = round_rect(x, y, 3, 3, w - 3, h - 3, 20)
        ring = cover(abs(d + 5) - 5)
        inner = (40, 24, 60, 200 * cover(d + 10))
        c = mix((255, 214, 230), (236, 160, 200), y / h)
        return over((*c, 255 * ring), inner)
    write_png(p("orvi_company_stage"), w, h, f)


def frame(q, rgb):
    w, h = CARD
    def f(x, y):
        d = round_rect(x, y, 3, 3, w - 3, h - 3, 18)
        ring = cover(abs(d + 5) - 5)
        c = mix(rgb, (255, 255, 255), 0.4 * max(0.0, 1 - y / 60))
        # The name band at the foot of the card.
        band = 170 * max(0.0, (y - h * 0.68) / (h * 0.32)) * cover(d + 8)
        out = over((*c, 255 * ring), (30, 16, 40, band))
        gem = cover(abs(x - w / 2) + abs(y - 9) - 11)
        return over((*mix(c, (255, 255, 255), 0.55), 255 * gem), out)
    write_png(p("orvi_company_frame_" + q), w, h, f)


def badge(q, rgb):
    s = 64
    def f(x, y):
        # A faceted gem: a diamond with a light upper half.
        d = abs(x - s / 2) * 0.9 + abs(y - s / 2) - s * 0.44
        c = mix(rgb, (255, 255, 255), 0.45 if y < s / 2 else 0.0)
        rim = (255, 255, 255, 220 * cover(abs(d + 1.5) - 1.5))
        return over(rim, (*c, 255 * cover(d)))
    write_png(p("orvi_company_quality_" + q), s, s, f)


def piece(q, rgb):
    s = 48
    def f(x, y):
        # A puzzle piece: a rounded square with a knob on top.
        d = min(round_rect(x, y, 6, 14, s - 6, s - 4, 6), math.hypot(x - s / 2, y - 11) - 8)
        c = mix(rgb, (255, 255, 255), 0.3 * max(0.0, 1 - y / s))
        rim = (255, 255, 255, 200 * cover(abs(d + 1.2) - 1.2))
        return over(rim, (*c, 255 * cover(d)))
    write_png(p("orvi_company_piece_" + q), s, s, f)


def arrow():
    w, h = 36, 44
    def f(x, y):
        head = max(abs(x - w / 2) + (y - 4) * 0.9 - 18, y - 24)
        stem = round_rect(x, y, w / 2 - 6, 20, w / 2 + 6, h - 2, 3)
        d = min(head, stem)
        return (*mix((150, 240, 140), (40, 170, 70), y / h), 255 * cover(d))
    write_png(p("orvi_company_arrow"), w, h, f)


def portrait(path, skin, hair, back):
    """A card picture: head and shoulders over a light ground, 96 x 140."""
    def face(x, y):
        c = (*mix(back, (255, 255, 255), 0.5 - y / 280), 255)
        c = over((*hair, 255 * cover(math.hypot((x - 48) / 1.1, (y - 62) / 1.2) - 38)), c)
        body = math.hypot((x - 48) / 1.7, y - 150) - 42
        c = over((*mix((255, 236, 244), (214, 120, 170), y / 140), 255 * cover(body)), c)
        c = over((*skin, 255 * cover(math.hypot(x - 48, (y - 60) / 1.15) - 26)), c)
        for ex in (38, 58):
            c = over((60, 40, 60, 255 * cover(math.hypot(x - ex, y - 60) - 2.6)), c)
        # A blush and a small smile.
        for bx in (33, 63):
            c = over((255, 140, 170, 90 * cover(math.hypot(x - bx, y - 70) - 4)), c)
        c = over((170, 70, 100, 220 * cover(abs(math.hypot(x - 48, y - 66) - 7) - 0.9) * (y > 70)), c)
        return c
    write_png(path, 96, 140, face)


def portraits():
    """Built-in card pictures of the roster's characters the sample game
    lacks, read by name from the packed "2images" folder."""
    icons = os.path.join(HERE, "..", "..", "..", "2images")
    os.makedirs(icons, exist_ok=True)
    looks = {"c12": ((246, 213, 195), (74, 48, 80), (255, 190, 215)),
             "c12_1": ((246, 213, 195), (74, 48, 80), (255, 190, 215)),
             "c13": ((243, 210, 189), (160, 82, 45), (255, 222, 160)),
             "c14": ((246, 213, 195), (106, 143, 200), (190, 230, 255))}
    for name, (skin, hair, back) in looks.items():
        portrait(os.path.join(icons, name + ".png"), skin, hair, back)


def art():
    portraits()
    background()
    panel("orvi_company_panel", 520, 470, (255, 246, 250), (250, 222, 236), (232, 150, 190))
    panel("orvi_company_roster", 1180, 600, (70, 44, 96), (46, 28, 66), (232, 170, 210), 215)
    stage()
    button("orvi_company_btn", 200, 64, (250, 140, 180), (214, 80, 140))
    button("orvi_company_btn_gold", 200, 64, (255, 214, 120), (226, 150, 50))
    button("orvi_company_compose", 146, 44, (255, 200, 110), (224, 126, 60))
    round_button("orvi_company_round", 80, (255, 190, 214), (214, 96, 150))
    round_button("orvi_company_voice", 64, (200, 180, 255), (122, 96, 214))
    bar("orvi_company_bar_bg", 400, 26, (120, 90, 120), (150, 110, 150), 150)
    bar("orvi_company_bar_fill", 400, 26, (255, 150, 190), (255, 96, 150))
    arrow()
    for q, rgb in QUALITIES.items():
        frame(q, rgb)
        badge(q, rgb)
        piece(q, rgb)


# ---------------------------------------------------------------- templates

def text(name, value, size, pos, box, color="#FFFFFF", align="MiddleCenter", outline=True):
    t = {"text": value, "fontSize": size, "alignment": align, "color": color}
    if outline:
        t["outline"] = True
    return {"name": name, "rect": rect(pos, box), "text": t}


def btn(name, label, pos, size=(200, 64), sprite="orvi_company_btn", font=26, children=()):
    return {"name": name, "rect": rect(pos, size), "image": {"sprite": sprite, "raycastTarget": True},
            "button": {}, "children": [text("label", label, font, (0, 0), size)] + list(children)}


def round_btn(name, label, pos, size=80, sprite="orvi_company_round", font=22):
    return btn(name, label, pos, (size, size), sprite, font)


def top_bar(title):
    return [btn("backBtn", "返回", (-578, 318), (110, 56), font=24),
            text("title", title, 34, (-420, 318), (220, 50), GOLD),
            widget("orvi_ui_my_info.json", "myInfo", (296, 318))]


def player(name, pos, size):
    return {"name": name, "rect": rect(pos, size), "components": [{"kind": "MyRawImgVideoPlayer"}],
            "children": [{"name": "videoImg", "rect": FULL, "rawImage": {"color": "#FFFFFF"}}]}


def index_node():
    stats = {"name": "statPanel", "rect": rect((290, -10), (520, 470)), "image": {"sprite": "orvi_company_panel"},
             "children": [
                 text("levelTitleText", "", 30, (-50, 180), (260, 44), "#7A3060", "MiddleRight", False),
                 text("levelText", "0", 40, (152, 180), (120, 50), "#D6508A", "MiddleLeft", False),
                 {"name": "expBarBg", "rect": rect((0, 116), (400, 26)), "image": {"sprite": "orvi_company_bar_bg"}},
                 {"name": "expBar", "rect": rect((0, 116), (400, 26)),
                  "image": {"sprite": "orvi_company_bar_fill", "fillAmount": 0}},
                 text("expText", "0/0", 20, (0, 116), (400, 26)),
                 text("addTitleText", "", 26, (0, 54), (420, 36), "#7A3060", outline=False),
                 text("addText", "0%", 34, (0, 10), (420, 44), "#D6508A", outline=False),
                 {"name": "goldIcon", "rect": rect((-150, -74), (40, 40)), "image": {"sprite": "orvi_draw_money"}},
                 text("levelUpMoneyText", "x0", 28, (-70, -74), (120, 40), "#B07020", "MiddleLeft", False),
                 btn("levelUpBtn", "升級", (110, -74), sprite="orvi_company_btn_gold"),
                 btn("flowerBtn", "送花", (0, -168), (240, 64)),
             ]}
    voices = [round_btn("audioBtn%d" % i, "♪%d" % (i + 1), (-450 + i * 80, -230), 64, "orvi_company_voice", 20)
              for i in range(4)]
    children = [
        {"name": "stage", "rect": rect((-330, 30), (520, 320)), "image": {"sprite": "orvi_company_stage"}},
        {"name": "still", "rect": rect((-330, 30), (200, 280)), "image": {"sprite": "orvi_index_girl"}},
        player("videoPlayer", (-330, 30), (496, 279)),
        text("voiceTitle", "她的聲音", 22, (-330, -180), (300, 30), ROSE),
    ] + voices + [
        stats,
        round_btn("girlBtn", "藝人", (590, 120)),
        round_btn("wardrobeBtn", "衣櫥", (590, 20)),
    ] + top_bar("事務所")
    return {"name": "index", "rect": FULL, "components": [{"kind": "OrviUiCompanyIndex"}], "children": children}


def character_node():
    scroll = {"name": "cardScroll", "rect": rect((0, -40), (1100, 540)), "scroll": {"horizontal": False},
              "mask": {}, "image": {"color": "#00000001", "raycastTarget": True},
              "children": [{"name": "Content", "rect": {"pivot": [0, 1], "position": [-550, 270],
                                                       "size": [1100, 540]}}]}
    children = [
        {"name": "panel", "rect": rect((0, -40), (1180, 600)), "image": {"sprite": "orvi_company_roster"}},
        scroll,
    ] + top_bar("藝人")
    return {"name": "character", "active": False, "rect": FULL,
            "components": [{"kind": "OrviUiCompanyCharacter",
                            "fields": {"cardObj": "orvi_ui_company_character_card",
                                       "composeBtnObj": "orvi_ui_company_character_compose"}}],
            "children": children}


def company():
    other = [{"name": n, "active": False, "rect": FULL} for n in ("wardrobe", "characterInfo", "characterWardrobe")]
    root = {"name": "company", "rect": FULL,
            "components": [{"kind": "OrviUiCompany", "fields": {"equipUseObj": "orvi_ui_equip_use"}}],
            "children": [
                {"name": "ground", "rect": FULL, "image": {"color": "#2A1B45", "raycastTarget": True},
                 "blocker": {"fullScreen": True}},
                {"name": "bg", "rect": FULL, "image": {"sprite": "orvi_company_bg"}},
                index_node(),
                other[0],
                character_node(),
                other[1],
                other[2],
            ]}
    return {"name": "orvi_ui_company", "root": root}


def card():
    w, h = CARD
    # The root's pivot is its top-left corner: children are placed from it.
    at = lambda x, y: (w / 2 + x, -h / 2 + y)
    fields = {}
    for q in QUALITIES:
        fields["frame" + q.upper()] = "orvi_company_frame_" + q
        fields["quality" + q.upper()] = "orvi_company_quality_" + q
        fields["piece" + q.upper()] = "orvi_company_piece_" + q
    labels = [{"name": "labelIconList_%d" % i, "rect": rect((0, 60 - i * 56), (48, 48)),
               "image": {"color": "#FFFFFF"}} for i in range(3)]
    root = {"name": "OrviUiCompanyCharacterCard", "rect": {"position": [0, 0], "size": [w, h], "pivot": [0, 1]},
            "components": [{"kind": "OrviUiCard", "fields": fields}],
            "children": [
                {"name": "icon", "rect": rect(at(0, 0), (w - 16, h - 16)), "rawImage": {"color": "#FFFFFF"}},
                player("videoIcon", at(0, 0), (w - 16, h - 16)),
                {"name": "frameImg", "rect": rect(at(0, 0), (w, h)), "image": {"color": "#FFFFFF"}},
                {"name": "qualityIcon", "rect": rect(at(-100, 160), (64, 64)), "image": {"color": "#FFFFFF"}},
                text("nameText", "", 32, at(0, -140), (260, 40)),
                text("levelText", "", 24, at(0, -176), (260, 30), ROSE),
                {"name": "levelUpArrowImg", "rect": rect(at(106, -150), (36, 44)),
                 "image": {"sprite": "orvi_company_arrow"}},
                {"name": "labelIconList", "rect": rect(at(108, 40), (48, 170)), "children": labels},
                {"name": "maskImg", "rect": rect(at(0, 0), (w - 8, h - 8)), "image": {"color": "#000000A0"}},
                {"name": "pieceIcon", "rect": rect(at(-50, 0), (48, 48)), "image": {"color": "#FFFFFF"}},
                text("pieceText", "", 28, at(30, 0), (120, 40), align="MiddleLeft"),
                {"name": "cardBtn", "rect": rect(at(0, 0), (w, h)),
                 "image": {"color": "#FFFFFF00", "raycastTarget": True}, "button": {}},
            ]}
    return {"name": "orvi_ui_company_character_card", "root": root}


def compose():
    w, h = 146, 44
    root = {"name": "OrviUiCompanyCharacterComposeBtn", "rect": {"position": [0, 0], "size": [w, h], "pivot": [0, 1]},
            "components": [{"kind": "OrviUiCompanyCharacterComposeBtn", "fields": {"btn": "btnImg"}}],
            "children": [{"name": "btnImg", "rect": rect((w / 2, -h / 2), (w, h)),
                          "image": {"sprite": "orvi_company_compose", "raycastTarget": True}, "button": {},
                          "children": [text("label", "合成", 24, (0, 0), (w, h))]}]}
    return {"name": "orvi_ui_company_character_compose", "root": root}


def save(doc):
    with open(os.path.join(HERE, doc["name"] + ".json"), "w", encoding="utf-8") as f:
        json.dump(doc, f, ensure_ascii=False, indent=1)
        f.write("\n")


def main():
    if "--no-art" not in sys.argv:
        art()
    for doc in (company(), card(), compose()):
        save(doc)


if __name__ == "__main__":
    main()
