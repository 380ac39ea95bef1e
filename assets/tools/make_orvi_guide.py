#!/usr/bin/env python3
"""Makes the tutorial overlay's pictures (tip box, markers) and its
templates: the overlay page and the two marker templates.

Run from anywhere: python3 assets/tools/make_orvi_guide.py
"""
import json
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_orvi_index import cover, mix, over, round_rect, write_png  # noqa: E402

HERE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "launcher", "orvi", "ui")


def art():
    p = lambda n: os.path.join(HERE, n + ".png")

    def tip(x, y):
        d = round_rect(x, y, 3, 3, 157, 77, 14)
        fill = (*mix((255, 250, 252), (252, 226, 236), y / 80), 240 * cover(d))
        rim = (214, 110, 160, 255 * cover(abs(d + 2) - 2))
        return over(rim, fill)
    write_png(p("orvi_guide_tip"), 160, 80, tip)

    def ring(x, y):
        r = math.hypot(x - 60, y - 60)
        glow = (255, 214, 120, 90 * math.exp(-((r - 50) ** 2) / 40))
        line = (255, 190, 60, 255 * cover(abs(r - 50) - 3))
        return over(line, glow)
    write_png(p("orvi_guide_ring"), 120, 120, ring)

    def hand(x, y):
        # A pointer: a round tip over a short stem, pointing up.
        tipd = math.hypot(x - 32, y - 18) - 12
        stem = round_rect(x, y, 24, 18, 40, 58, 7)
        d = min(tipd, stem)
        fill = (*mix((255, 255, 255), (255, 220, 200), y / 64), 255 * cover(d))
        rim = (120, 60, 90, 255 * cover(abs(d + 1.5) - 1.5))
        return over(rim, fill)
    write_png(p("orvi_guide_hand"), 64, 64, hand)


def full():
    return {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0]}


def templates():
    page = {
        "name": "orvi_ui_guide",
        "root": {
            "name": "guide", "rect": full(),
            "components": [
                {"kind": "OrviUiGuide", "fields": {"fun": ".", "page": "page"}},
                {"kind": "OrviUiGuideFun", "fields": {"page": "page"}},
                {"kind": "OrviUiGuideRes"},
            ],
            "children": [{
                "name": "page", "rect": full(),
                "components": [{"kind": "OrviUiGuidePage", "fields": {
                    "roleSpriteList": ["guide"],
                    "effectList": ["orvi_ui_guide_hand", "orvi_ui_guide_ring"]}}],
                "children": [
                    {"name": "bgBtn", "rect": full(),
                     "image": {"color": "#12081CB8", "raycastTarget": True}, "button": {}},
                    {"name": "roleImg", "active": False, "rect": {"size": [240, 360]}, "image": {}},
                    {"name": "tipBgImg", "active": False, "rect": {"size": [400, 200]},
                     "image": {"sprite": "orvi_guide_tip"},
                     "children": [
                         {"name": "tipText", "rect": {"size": [360, 160]},
                          "text": {"fontSize": 24, "color": "#5A2A48", "alignment": "MiddleCenter"}},
                         {"name": "clickTip", "active": False, "rect": {"size": [300, 28]},
                          "text": {"fontSize": 18, "color": "#FFFFFF", "alignment": "MiddleCenter",
                                   "outline": True, "outlineColor": "#5A2A48"}}]},
                ]}],
        },
    }
    hand = {"name": "orvi_ui_guide_hand",
            "root": {"name": "hand", "rect": {"size": [64, 64], "pivot": [0.5, 1.4]},
                     "image": {"sprite": "orvi_guide_hand"}}}
    ring = {"name": "orvi_ui_guide_ring",
            "root": {"name": "ring", "rect": {"size": [120, 120]}, "image": {"sprite": "orvi_guide_ring"}}}
    for t in (page, hand, ring):
        with open(os.path.join(HERE, t["name"] + ".json"), "w", encoding="utf-8") as f:
            json.dump(t, f, ensure_ascii=False, indent=2)
            f.write("\n")


if __name__ == "__main__":
    art()
    templates()
