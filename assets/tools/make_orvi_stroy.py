#!/usr/bin/env python3
"""Makes the story player's pictures and templates (the plot page, its choice
button and its face picture) and puts the page as the "stroy" node of the
Orvi STROY scene template, above the home page and under the overlays.

Run from anywhere: python3 assets/tools/make_orvi_stroy.py [--no-art]
"""
import json
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_orvi_index import FILL, HERE, SCENE, cover, mix, over, rect, round_rect, write_png  # noqa: E402


def art():
    p = lambda n: os.path.join(HERE, n + ".png")

    def fill(x, y):
        # Night-blue to plum, with a faint glow low in the middle.
        c = mix((24, 20, 48), (88, 44, 92), y / 180)
        c = mix(c, (255, 190, 210), 0.18 * math.exp(-((x - 160) ** 2 / 9000 + (y - 150) ** 2 / 1500)))
        return (*c, 255)
    write_png(p("orvi_ui_stroy_bg"), 320, 180, fill)

    def box(rim):
        def px(x, y):
            d = round_rect(x, y, 3, 3, 397, 97, 18)
            body = (*mix((30, 22, 48), (16, 12, 28), y / 100), 215 * cover(d))
            line = (*rim, 235 * cover(abs(d + 2) - 1.2))
            sheen = (255, 255, 255, 26 * cover(round_rect(x, y, 14, 8, 386, 30, 10)))
            return over(line, over(sheen, body))
        return px
    write_png(p("orvi_ui_stroy_box"), 400, 100, box((214, 200, 236)))
    write_png(p("orvi_ui_stroy_box_female"), 400, 100, box((255, 140, 186)))
    write_png(p("orvi_ui_stroy_box_male"), 400, 100, box((120, 176, 255)))

    def name_box(x, y):
        d = round_rect(x, y, 2, 2, 238, 54, 27)
        c = mix((255, 150, 190), (196, 92, 150), x / 240)
        return over((255, 255, 255, 220 * cover(abs(d + 1.5) - 1)), (*c, 245 * cover(d)))
    write_png(p("orvi_ui_stroy_name"), 240, 56, name_box)

    def choice(top, bottom, alpha):
        def px(x, y):
            d = round_rect(x, y, 3, 3, 517, 73, 34)
            c = (*mix(top, bottom, y / 76), alpha * cover(d))
            gloss = (255, 255, 255, 50 * cover(round_rect(x, y, 20, 8, 500, 34, 14)))
            return over((255, 255, 255, 230 * cover(abs(d + 1.5) - 1)), over(gloss, c))
        return px
    write_png(p("orvi_ui_stroy_choice"), 520, 76, choice((250, 244, 255), (226, 210, 246), 235))
    write_png(p("orvi_ui_stroy_choice_down"), 520, 76, choice((214, 118, 170), (160, 70, 130), 250))

    def marker(c0, c1):
        def px(x, y):
            d = math.hypot(x - 24, y - 24) - 20
            return over((255, 255, 255, 255 * cover(abs(d + 1.5) - 1.5)), (*mix(c0, c1, y / 48), 255 * cover(d)))
        return px
    write_png(p("orvi_ui_stroy_female"), 48, 48, marker((255, 170, 200), (220, 90, 140)))
    write_png(p("orvi_ui_stroy_male"), 48, 48, marker((150, 200, 255), (70, 120, 220)))


def text(name, pos, size, font, align, colour="#FFFFFF", **kw):
    t = {"text": "", "fontSize": font, "alignment": align, "color": colour}
    t.update(kw)
    return {"name": name, "rect": rect(pos, size), "text": t}


def page():
    plot = {
        "name": "plot", "rect": FILL,
        "components": [{"kind": "OrviUiStroyPlot", "fields": {
            "contentBgNormalSprite": "orvi_ui_stroy_box",
            "contentBgMaleSprite": "orvi_ui_stroy_box_male",
            "contentBgFemaleSprite": "orvi_ui_stroy_box_female",
            "faceObj": "orvi_ui_stroy_face"}}],
        "children": [
            {"name": "fill", "rect": FILL, "image": {"sprite": "orvi_ui_stroy_bg"}},
            # Backgrounds show at their native size on a layer of twice the
            # scale: a 640 x 360 picture fills the screen.
            {"name": "bgLayer", "rect": rect((0, 0), (640, 360), scale=(2, 2, 1)),
             "children": [{"name": "bgImg", "active": False, "rect": rect((0, 0), (640, 360)), "image": {}}]},
            {"name": "videoPlayer", "active": False, "rect": rect((0, 0), (1280, 720)),
             "components": [{"kind": "MyRawImgVideoPlayer", "fields": {"videoImg": "videoImg"}}],
             "children": [{"name": "videoImg", "rect": rect((0, 0), (1280, 720)), "rawImage": {}}]},
            {"name": "faceBg", "active": False, "rect": FILL},
            {"name": "contentBg", "active": False, "rect": rect((0, -250), (1200, 200)),
             "image": {"sprite": "orvi_ui_stroy_box"}},
            text("contentText", (0, -260), (1080, 150), 30, "MiddleLeft", outlineColor="#3A1F48"),
            {"name": "nameBg", "active": False, "rect": rect((-420, -130), (240, 56)),
             "image": {"sprite": "orvi_ui_stroy_name"},
             "children": [text("nameText", (0, 0), (230, 50), 26, "MiddleCenter", outline=True,
                               outlineColor="#7A3060")]},
            {"name": "femaleImg", "active": False, "rect": rect((-560, -150), (48, 48)),
             "image": {"sprite": "orvi_ui_stroy_female"}},
            {"name": "maleImg", "active": False, "rect": rect((560, -150), (48, 48)),
             "image": {"sprite": "orvi_ui_stroy_male"}},
            {"name": "bgBtn", "rect": FILL, "image": {"color": "#00000000", "raycastTarget": True},
             "button": {}},
            {"name": "selectList", "active": False, "rect": rect((0, 70), (0, 0)),
             "components": [{"kind": "OrviUiStroyPlotSelectList",
                             "fields": {"btnObj": "orvi_ui_stroy_choice"}}]},
        ],
    }
    finish = {"name": "finishBtn", "active": False, "rect": rect((560, 300), (120, 56)),
              "image": {"sprite": "orvi_ui_stroy_name", "raycastTarget": True}, "button": {},
              "children": [text("label", (0, 0), (120, 56), 24, "MiddleCenter")]}
    for n in plot["children"]:
        if n["name"] == "contentText":
            n["active"] = False
    return {"name": "stroy", "active": False, "rect": FILL,
            "components": [{"kind": "OrviUiStroy"}], "children": [plot, finish]}


def choice_btn():
    return {"name": "OrviUiStroyPlotSelectListBtn", "rect": rect((0, 0), (520, 76)),
            "components": [{"kind": "OrviUiStroyPlotSelectListBtn",
                            "fields": {"downSprite": "orvi_ui_stroy_choice_down", "btn": "btn", "btnImg": "btn"}}],
            "children": [{"name": "btn", "rect": rect((0, 0), (520, 76)),
                          "image": {"sprite": "orvi_ui_stroy_choice", "raycastTarget": True}, "button": {},
                          "children": [text("contentText", (0, 0), (480, 70), 28, "MiddleCenter", "#5A2A6A")]}]}


def face():
    return {"name": "face", "rect": rect((0, 0), (100, 100)), "rawImage": {}}


def save(name, node):
    with open(os.path.join(HERE, name + ".json"), "w", encoding="utf-8") as f:
        json.dump({"name": name, "root": node}, f, ensure_ascii=False, indent=2)
        f.write("\n")


def main():
    if "--no-art" not in sys.argv:
        art()
    node = page()
    save("orvi_ui_stroy", node)
    save("orvi_ui_stroy_choice", choice_btn())
    save("orvi_ui_stroy_face", face())
    with open(SCENE, encoding="utf-8") as f:
        scene = json.load(f)
    ui = next(c for c in scene["root"]["children"] if c["name"] == "ui")
    kids = [c for c in ui.get("children", []) if c["name"] != "stroy"]
    # Right above the home page: the overlays and tips stay on top.
    at = next((i + 1 for i, c in enumerate(kids) if c["name"] == "index"), 0)
    ui["children"] = kids[:at] + [node] + kids[at:]
    with open(SCENE, "w", encoding="utf-8") as f:
        json.dump(scene, f, ensure_ascii=False, indent=2)
        f.write("\n")


if __name__ == "__main__":
    main()
