#!/usr/bin/env python3
"""Makes the mailbox's and the bag's pictures and templates: the mailbox page
with its row and read page, the bag page with its cell, and the built-in
icon of the rename card (assets/2images/).

Run from anywhere: python3 assets/tools/make_orvi_mail.py [--no-art]
"""
import copy
import json
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_orvi_index import FILL, HERE, cover, image, mix, over, rect, round_rect, widget, write_png  # noqa: E402

BUILT_IN = os.path.join(HERE, "..", "..", "..", "2images")
INK = "#6a2c5a"


def art():
    p = lambda n: os.path.join(HERE, n + ".png")

    def bg(x, y):
        # A lilac writing desk: a soft diagonal of airmail stripes and a glow.
        c = mix((250, 232, 244), (206, 184, 236), y / 180)
        band = (x + y) % 40
        if 0 <= band < 6:
            c = mix(c, (255, 255, 255), 0.18)
        c = mix(c, (255, 250, 246), 0.5 * math.exp(-((x - 160) ** 2) / 5000 - ((y - 60) ** 2) / 2500))
        return (*c, 255)
    write_png(p("orvi_mail_bg"), 320, 180, bg)

    def panel(x, y):
        d = round_rect(x, y, 3, 3, 237, 157, 18)
        base = (*mix((255, 252, 254), (244, 226, 240), y / 160), 255 * cover(d))
        rim = (186, 110, 168, 255 * cover(abs(d + 2) - 2))
        # Airmail edge: red and blue dashes along the rim.
        edge = abs(d + 7) < 3
        if edge:
            t = (x + y) % 24
            dash = (226, 88, 110) if t < 8 else (90, 120, 210) if 12 <= t < 20 else None
            if dash:
                base = over((*dash, 150), base)
        return over(rim, base)
    write_png(p("orvi_mail_panel"), 240, 160, panel)

    def row(read):
        def f(x, y):
            d = round_rect(x, y, 2, 2, 378, 43, 14)
            top, bottom = ((236, 232, 240), (220, 214, 228)) if read else ((255, 255, 255), (255, 236, 246))
            base = (*mix(top, bottom, y / 45), 245 * cover(d))
            rim = ((180, 170, 196) if read else (224, 128, 180)) + (255 * cover(abs(d + 1) - 1),)
            return over(rim, base)
        return f
    write_png(p("orvi_mail_row"), 380, 45, row(False))
    write_png(p("orvi_mail_row_read"), 380, 45, row(True))

    def envelope(opened):
        def f(x, y):
            body = round_rect(x, y, 6, 14, 58, 50, 4)
            c = (255, 214, 230) if not opened else (230, 226, 236)
            out = over((*c, 255 * cover(body)), (0, 0, 0, 0))
            # The flap: a V from the top corners, down when closed, up when open.
            if opened:
                flap = abs(y - 14 + (1 - abs(x - 32) / 26) * 12) < 1.6 and y <= 14
            else:
                flap = abs(y - 14 - (1 - abs(x - 32) / 26) * 16) < 1.6 and abs(x - 32) < 26
            if flap:
                out = over((196, 90, 150, 255), out)
            out = over((196, 90, 150, 255 * cover(abs(body + 1) - 1)), out)
            if not opened:
                out = over((230, 60, 100, 255 * cover(math.hypot(x - 32, y - 30) - 5)), out)
            return out
        return f
    write_png(p("orvi_mail_envelope"), 64, 64, envelope(False))
    write_png(p("orvi_mail_envelope_open"), 64, 64, envelope(True))

    def check_box(x, y):
        d = round_rect(x, y, 3, 3, 45, 45, 8)
        return over((196, 110, 170, 255 * cover(abs(d + 1.5) - 1.5)), (255, 255, 255, 230 * cover(d)))
    write_png(p("orvi_mail_box"), 48, 48, check_box)

    def tick(x, y):
        # A check mark: two strokes.
        def seg(ax, ay, bx, by):
            vx, vy = bx - ax, by - ay
            t = max(0, min(1, ((x - ax) * vx + (y - ay) * vy) / (vx * vx + vy * vy)))
            return math.hypot(x - ax - t * vx, y - ay - t * vy)
        d = min(seg(10, 24, 20, 35), seg(20, 35, 39, 12)) - 3.5
        return (224, 70, 130, 255 * cover(d))
    write_png(p("orvi_mail_tick"), 48, 48, tick)

    def pill(hue):
        def f(x, y):
            d = round_rect(x, y, 2, 2, 158, 50, 24)
            top, bottom = hue
            base = (*mix(top, bottom, y / 52), 255 * cover(d))
            gloss = (255, 255, 255, 70 * cover(round_rect(x, y, 12, 5, 148, 24, 10)))
            return over(gloss, base)
        return f
    write_png(p("orvi_mail_btn"), 160, 52, pill(((255, 150, 196), (220, 80, 150))))
    write_png(p("orvi_mail_btn_grey"), 160, 52, pill(((190, 180, 210), (140, 126, 170))))

    def cell(x, y):
        d = round_rect(x, y, 3, 3, 117, 117, 20)
        base = (*mix((255, 255, 255), (246, 226, 242), y / 120), 245 * cover(d))
        rim = (206, 130, 186, 255 * cover(abs(d + 2) - 2))
        return over(rim, base)
    write_png(p("orvi_bag_cell"), 120, 120, cell)

    def select(x, y):
        d = round_rect(x, y, 3, 3, 125, 125, 24)
        glow = 200 * math.exp(-((d + 4) ** 2) / 6)
        return (255, 200, 80, glow)
    write_png(p("orvi_bag_select"), 128, 128, select)

    def bag_bg(x, y):
        # A warm shelf: soft boards and a light from the top.
        c = mix((255, 240, 228), (230, 196, 214), y / 180)
        if int(y) % 45 < 3:
            c = mix(c, (200, 150, 170), 0.25)
        c = mix(c, (255, 252, 240), 0.45 * math.exp(-((x - 160) ** 2) / 6000 - (y ** 2) / 1600))
        return (*c, 255)
    write_png(p("orvi_bag_bg"), 320, 180, bag_bg)

    # The rename card's built-in icon (named by its item row).
    os.makedirs(BUILT_IN, exist_ok=True)

    def rename_card(x, y):
        card = round_rect(x, y, 14, 30, 106, 92, 8)
        out = over((*mix((255, 246, 214), (250, 214, 160), y / 120), 255 * cover(card)), (0, 0, 0, 0))
        out = over((200, 140, 70, 255 * cover(abs(card + 1.5) - 1.5)), out)
        for ly in (52, 66, 80):
            out = over((200, 150, 110, 200 * cover(round_rect(x, y, 26, ly - 2, 70, ly + 2, 2))), out)
        # A pen across the corner.
        u = (x - 74) * 0.7 + (y - 56) * 0.7
        v = -(x - 74) * 0.7 + (y - 56) * 0.7
        pen = max(abs(u) - 30, abs(v) - 5)
        out = over((*mix((120, 90, 220), (80, 50, 170), (v + 5) / 10), 255 * cover(pen)), out)
        out = over((60, 40, 40, 255 * cover(math.hypot(x - 74 + 21, y - 56 + 21) - 3)), out)
        return out
    write_png(os.path.join(BUILT_IN, "icon_rename.png"), 120, 120, rename_card)


def text(name, value, pos, box, size=22, color=INK, align="MiddleCenter", outline=False):
    t = {"text": value, "fontSize": size, "alignment": align, "color": color}
    if outline:
        t["outline"] = True
    return {"name": name, "rect": rect(pos, box), "text": t}


def button(name, sprite, pos, size, caption="", size_text=24, color="#ffffff"):
    n = image(name, sprite, pos, size, raycast=True, button={})
    if caption:
        n["children"] = [text("label", caption, (0, 0), size, size_text, color, outline=True)]
    return n


def bag_cell(name, pos=(0, 0)):
    """A cell anchored at its left top corner: the icon 120 square, its frame,
    the count on the icon and the name under it."""
    return {"name": name, "rect": rect(pos, (120, 160), pivot=(0, 1)), "components": [{"kind": "OrviUiBagItem"}],
            "children": [
                image("selectImg", "orvi_bag_select", (60, -60), (136, 136), active=False),
                {"name": "equipItem", "rect": rect((60, -60), (120, 120)), "components": [{"kind": "OrviUiEquipItem"}],
                 "children": [image("frame", "orvi_bag_cell", (0, 0), (120, 120)),
                              {"name": "icon", "rect": rect((0, 0), (96, 96)), "rawImage": {}}]},
                {"name": "itemBtn", "rect": rect((60, -60), (120, 120)),
                 "image": {"color": "#ffffff00", "raycastTarget": True}, "button": {}},
                text("countText", "", (86, -104), (64, 26), 20, "#ffffff", "MiddleRight", True),
                text("nameText", "", (60, -138), (170, 30), 22, INK),
            ]}


def mail_row():
    w, h = 760, 90
    return {"name": "orvi_ui_mail_list_item", "rect": rect((0, 0), (w, h), pivot=(0, 1)),
            "components": [{"kind": "OrviUiMailListItem", "fields": {"readSprite": "orvi_mail_row_read"}}],
            "children": [
                image("bgImg", "orvi_mail_row", (w / 2, -h / 2), (w, h)),
                {"name": "itemBtn", "rect": rect((w / 2 - 40, -h / 2), (w - 80, h)),
                 "image": {"color": "#ffffff00", "raycastTarget": True}, "button": {}},
                image("envelope", "orvi_mail_envelope", (56, -h / 2), (64, 64)),
                image("readIcon", "orvi_mail_envelope_open", (56, -h / 2), (64, 64), active=False),
                text("titleText", "", (360, -h / 2), (520, 50), 28, INK, "MiddleLeft"),
                button("selectBtn", "orvi_mail_box", (w - 50, -h / 2), (48, 48)),
                image("selectIcon", "orvi_mail_tick", (w - 50, -h / 2), (48, 48), active=False),
            ]}


def read_page():
    cells = [bag_cell("cell%d" % i, (-300 + 160 * i, -20)) for i in range(4)]
    panel = [
        image("panelImg", "orvi_mail_panel", (0, 0), (760, 560)),
        text("titleText", "", (0, 230), (600, 50), 32, "#8a2c6a"),
        image("rule", "orvi_mail_row_read", (0, 196), (640, 4)),
        text("descText", "", (0, 100), (640, 170), 24, "#5a3a5a", "UpperLeft"),
        text("equipLabel", "附件", (-250, 0), (120, 30), 22, "#a05a88", "MiddleLeft"),
        {"name": "equipList", "rect": rect((0, 0), (760, 200)), "children": cells},
        button("getBtn", "orvi_mail_btn", (0, -226), (200, 56), "領取", 28),
        button("closeBtn", "orvi_mail_box", (340, 240), (48, 48), "×", 28, "#a05a88"),
    ]
    return {"name": "readPage", "rect": FILL, "image": {"color": "#2a0c2a90", "raycastTarget": True},
            "blocker": {"fullScreen": True}, "components": [{"kind": "OrviUiMailReadPage"}],
            "children": [{"name": "panel", "rect": rect((0, -10), (760, 560)), "children": panel}]}


def mail_page():
    return {"name": "mail", "active": False, "rect": FILL,
            "components": [{"kind": "OrviUiMail", "fields": {"itemObj": "orvi_ui_mail_list_item"}}],
            "children": [
                {"name": "ground", "rect": FILL, "image": {"color": "#2a1b45", "raycastTarget": True},
                 "blocker": {"fullScreen": True}},
                image("bg", "orvi_mail_bg", (0, 0), (0, 0), rect=FILL),
                image("panel", "orvi_mail_panel", (0, -10), (900, 640)),
                image("envelope", "orvi_mail_envelope", (-120, 272), (64, 64)),
                text("titleText", "郵件", (0, 272), (200, 60), 40, "#8a2c6a"),
                button("closeBtn", "orvi_mail_box", (408, 272), (56, 56), "×", 32, "#a05a88"),
                {"name": "itemScroll", "rect": rect((0, 10), (800, 420)),
                 "image": {"color": "#ffffff00", "raycastTarget": True},
                 "scroll": {"horizontal": False}, "mask": {},
                 "children": [{"name": "Content", "rect": rect((-400, 210), (800, 420), pivot=(0, 1))}]},
                button("delBtn", "orvi_mail_btn_grey", (-250, -260), (200, 56), "刪除", 26),
                button("delAllBtn", "orvi_mail_btn_grey", (0, -260), (200, 56), "全部刪除", 26),
                button("getAllBtn", "orvi_mail_btn", (250, -260), (200, 56), "全部領取", 26),
                read_page(),
            ]}


def dialog(file, name):
    with open(os.path.join(HERE, file)) as f:
        node = copy.deepcopy(json.load(f)["root"])
    node["name"] = name
    return node


def bag_page():
    cell = bag_cell("orvi_ui_bag_item")
    return {"name": "bag", "active": False, "rect": FILL, "components": [{"kind": "OrviUiBag"}],
            "children": [
                {"name": "ground", "rect": FILL, "image": {"color": "#2a1b45", "raycastTarget": True},
                 "blocker": {"fullScreen": True}},
                image("bg", "orvi_bag_bg", (0, 0), (0, 0), rect=FILL),
                image("topBar", "orvi_shop_row", (0, 318), (1280, 84)),
                button("backBtn", "orvi_shop_round", (-590, 318), (64, 64), "‹", 40),
                text("titleText", "背包", (-470, 318), (160, 60), 40, "#ffffff", outline=True),
                widget("orvi_ui_my_info.json", "myInfo", (140, 318)),
                {"name": "list", "rect": FILL,
                 "components": [{"kind": "OrviUiBagList", "fields": {"itemObj": "orvi_ui_bag_item"}}],
                 "children": [{"name": "equipScroll", "rect": rect((0, -42), (1280, 596)),
                               "image": {"color": "#ffffff00", "raycastTarget": True},
                               "scroll": {"horizontal": False}, "mask": {},
                               "children": [{"name": "Content",
                                             "rect": rect((-640, 298), (1280, 596), pivot=(0, 1))}]}]},
                dialog("orvi_ui_equip_use.json", "equipUse"),
                dialog("orvi_ui_equip_weixin_use.json", "equipWeiXinUse"),
            ]}, cell


def save(name, node):
    with open(os.path.join(HERE, name + ".json"), "w", encoding="utf-8") as f:
        json.dump({"name": name, "root": node}, f, ensure_ascii=False, indent=2)
        f.write("\n")


def main():
    if "--no-art" not in sys.argv:
        art()
    save("orvi_ui_mail", mail_page())
    save("orvi_ui_mail_list_item", mail_row())
    bag, cell = bag_page()
    save("orvi_ui_bag", bag)
    save("orvi_ui_bag_item", cell)


if __name__ == "__main__":
    main()
