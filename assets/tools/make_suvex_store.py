#!/usr/bin/env python3
"""Makes the Suvex item widget's and item tip's pictures and templates, in the
warm pastel palette of the Suvex start clip. The settlement popup, the bag
and the shop place item widgets built by equip_item_node().

Run from anywhere: python3 assets/tools/make_suvex_store.py [--no-art]
"""
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_orvi_index import cover, mix, over, rect, round_rect, write_png  # noqa: E402

HERE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "launcher", "suvex", "ui")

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


if __name__ == "__main__":
    main()
