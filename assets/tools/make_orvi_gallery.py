#!/usr/bin/env python3
"""Makes the video gallery's pictures and its templates: the gallery page
(built on demand under the STROY scene's "ui" node), the video card and the
two back buttons of its player.

Run from anywhere: python3 assets/tools/make_orvi_gallery.py [--no-art]
"""
import json
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_orvi_index import FILL, HERE, cover, image, mix, over, rect, round_rect, widget, write_png  # noqa: E402

BUILT_IN = os.path.join(HERE, "..", "..", "..", "2images")

# The card: 300 x 420; the next card covers its right 100 units, so what
# matters sits in the left 200 (centre x = 100 from the card's left edge).
CARD_W, CARD_H = 300, 420
FACE_X = 100


def art():
    p = lambda n: os.path.join(HERE, n + ".png")

    def bg(x, y):
        # A dusk screening room: violet to rose, a soft spotlight and film dust.
        base = mix((46, 24, 78), (170, 80, 130), y / 180)
        glow = 120 * cover(math.hypot((x - 180) / 1.6, y - 30) - 70, 60)
        out = over((255, 214, 236, glow), (*base, 255))
        for i in range(14):
            sx = (i * 73.3 + 17) % 320
            sy = (i * i * 37.1 + i * 13 + 9) % 180
            out = over((255, 240, 250, 150 * cover(math.hypot(x - sx, y - sy) - 1.2)), out)
        return out
    write_png(p("orvi_gallery_bg"), 320, 180, bg)

    def top(x, y):
        return (40, 18, 60, 170 * cover(round_rect(x, y, 1, 1, 319, 41, 8)))
    write_png(p("orvi_gallery_top"), 320, 42, top)

    def card(face, edge, tail):
        def f(x, y):
            d = round_rect(x, y, 2, 2, 148, 208, 12)
            body = mix(face, tail, max(0.0, (x - 90) / 60))
            out = (*mix(body, (255, 255, 255), 0.15 * (1 - y / 210)), 255 * cover(d))
            # Film holes down the tail, a frame line round the card.
            if x > 110:
                for k in range(7):
                    hole = round_rect(x, y, 124, 16 + k * 28, 136, 30 + k * 28, 3)
                    out = over((30, 14, 40, 200 * cover(hole)), out)
            return over((*edge, 255 * cover(abs(d + 2) - 1.5)), out)
        return f
    write_png(p("orvi_gallery_card"), 150, 210, card((255, 236, 244), (232, 130, 176), (200, 150, 210)))
    write_png(p("orvi_gallery_card_lock"), 150, 210, card((150, 136, 168), (110, 96, 130), (96, 84, 116)))
    write_png(p("orvi_gallery_card_select"), 150, 210, card((255, 246, 226), (255, 190, 60), (240, 170, 120)))

    def frame(x, y):
        d = round_rect(x, y, 1, 1, 99, 79, 8)
        return over((255, 255, 255, 230 * cover(abs(d + 2) - 2)), (20, 10, 30, 90 * cover(d)))
    write_png(p("orvi_gallery_frame"), 100, 80, frame)

    def lock(x, y):
        shackle = cover(abs(math.hypot(x - 32, y - 26) - 13) - 3.5) * (1 if y < 30 else 0)
        body = round_rect(x, y, 12, 28, 52, 58, 6)
        out = over((*mix((255, 220, 120), (220, 150, 40), (y - 28) / 30), 255 * cover(body)), (0, 0, 0, 0))
        out = over((240, 240, 250, 255 * shackle), out)
        return over((90, 50, 20, 255 * cover(math.hypot(x - 32, y - 42) - 4)), out)
    write_png(p("orvi_gallery_lock"), 64, 64, lock)

    def badge(x, y):
        d = round_rect(x, y, 1, 1, 69, 33, 16)
        return (*mix((255, 110, 130), (230, 50, 90), y / 34), 255 * cover(d))
    write_png(p("orvi_gallery_new"), 70, 34, badge)

    def pill(x, y):
        d = round_rect(x, y, 2, 2, 178, 50, 24)
        base = (*mix((255, 170, 200), (220, 80, 150), y / 52), 255 * cover(d))
        return over((255, 255, 255, 80 * cover(round_rect(x, y, 12, 6, 168, 22, 10))), base)
    write_png(p("orvi_gallery_pill"), 180, 52, pill)

    def play(x, y):
        r = math.hypot(x - 45, y - 45)
        out = (255, 255, 255, 120 * cover(r - 42))
        out = over((255, 255, 255, 255 * cover(abs(r - 40) - 2.5)), out)
        # A triangle pointing right.
        tri = max(34 - x, (x - 34) * 0.5 + abs(y - 45) - 22 * 0.9)
        return over((220, 70, 140, 255 * cover(tri)), out)
    write_png(p("orvi_gallery_play"), 90, 90, play)

    def tab(on):
        def f(x, y):
            d = round_rect(x, y, 2, 2, 178, 70, 16)
            top_c, bottom_c = ((255, 200, 225), (235, 110, 170)) if on else ((120, 80, 150), (90, 56, 120))
            out = (*mix(top_c, bottom_c, y / 72), 240 * cover(d))
            return over((255, 255, 255, (200 if on else 90) * cover(abs(d + 1.5) - 1.5)), out)
        return f
    write_png(p("orvi_gallery_tab"), 180, 72, tab(False))
    write_png(p("orvi_gallery_tab_on"), 180, 72, tab(True))

    def bar(x, y):
        d = round_rect(x, y, 2, 2, 98, 278, 18)
        return (*mix((70, 36, 100), (40, 20, 66), y / 280), 200 * cover(d))
    write_png(p("orvi_gallery_bar"), 100, 280, bar)

    def round_btn(x, y):
        d = math.hypot(x - 32, y - 32) - 30
        base = (*mix((255, 150, 190), (200, 70, 140), y / 64), 255 * cover(d))
        return over((255, 255, 255, 255 * cover(abs(d + 1.5) - 1.5)), base)
    write_png(p("orvi_gallery_round"), 64, 64, round_btn)

    def hang_up(x, y):
        d = math.hypot(x - 48, y - 48) - 45
        base = (*mix((255, 110, 110), (200, 30, 50), y / 96), 255 * cover(d))
        handset = round_rect(x, y, 26, 42, 70, 54, 6)
        return over((255, 255, 255, 255 * cover(handset)), base)
    write_png(p("orvi_gallery_hang_up"), 96, 96, hang_up)

    # The built-in video picture the orvi_video rows name ("icon_video").
    os.makedirs(BUILT_IN, exist_ok=True)

    def video_icon(x, y):
        out = (*mix((255, 196, 214), (140, 110, 200), y / 144), 255)
        out = over((255, 240, 200, 200 * cover(math.hypot(x - 140, y - 34) - 16, 3)), out)
        # A heart over two soft hills.
        for cx, cy, r, col in ((40, 170, 80, (120, 70, 150)), (150, 180, 90, (100, 56, 130))):
            out = over((*col, 255 * cover(math.hypot(x - cx, y - cy) - r)), out)
        u, v = (x - 90) / 26, (y - 70) / 26
        heart = (u * u + v * v - 1) ** 3 - u * u * (-v) ** 3
        return over((255, 90, 140, 255 * cover(heart * 40)), out)
    write_png(os.path.join(BUILT_IN, "icon_video.png"), 180, 144, video_icon)


def text(name, value, pos, box, size=22, color="#ffffff", outline=True, active=True):
    n = {"name": name, "rect": rect(pos, box),
         "text": {"text": value, "fontSize": size, "alignment": "MiddleCenter", "color": color}}
    if outline:
        n["text"]["outline"] = True
    if not active:
        n["active"] = False
    return n


def button(name, sprite, pos, size, caption="", size_text=24, active=True):
    n = image(name, sprite, pos, size, active=active, raycast=True, button={})
    if caption:
        n["children"] = [text("label", caption, (0, 0), size, size_text)]
    return n


def clear_button(name, pos, size, active=True):
    n = {"name": name, "rect": rect(pos, size), "image": {"color": "#ffffff00", "raycastTarget": True},
         "button": {}}
    if not active:
        n["active"] = False
    return n


def card_node():
    fx = FACE_X
    return {
        "name": "OrviUiGalleryVideoListItem",
        "rect": rect((0, 0), (CARD_W, CARD_H), pivot=(0, 0.5)),
        "components": [{"kind": "OrviUiGalleryVideoListItem",
                        "fields": {"normalSprite": "orvi_gallery_card", "lockSprite": "orvi_gallery_card_lock",
                                   "selectSprite": "orvi_gallery_card_select"}}],
        "children": [
            image("itemImg", "orvi_gallery_card", (CARD_W / 2, 0), (CARD_W, CARD_H)),
            {"name": "icon", "rect": rect((fx, 60), (180, 144)), "rawImage": {}},
            image("iconFrame", "orvi_gallery_frame", (fx, 60), (190, 152)),
            image("lockImg", "orvi_gallery_lock", (fx, 60), (72, 72), active=False),
            text("nameText", "", (fx, -50), (190, 40), 24, "#6a2c5a", outline=False),
            text("lockText", "", (fx, -88), (190, 40), 18, "#ffffff"),
            image("newImg", "orvi_gallery_new", (fx - 50, 176), (70, 34), active=False,
                  children=[text("label", "NEW", (0, 0), (70, 34), 18)]),
            clear_button("selectBtn", (fx, 0), (200, CARD_H), active=False),
            clear_button("unselectBtn", (fx, 0), (200, CARD_H), active=False),
            button("playBtn", "orvi_gallery_play", (fx, 60), (90, 90), active=False),
            button("buyBtn", "orvi_gallery_pill", (fx, -168), (180, 52), "解鎖", 24, active=False),
            button("equipBtn", "orvi_gallery_pill", (fx, -168), (180, 52), "解鎖", 24, active=False),
            image("priceIcon", "orvi_gallery_new", (fx - 40, -128), (32, 32), active=False),
            text("priceText", "0", (fx + 24, -128), (110, 34), 24, "#ffe08a", active=False),
            text("equipText", "0", (fx + 24, -128), (110, 34), 24, "#ffe08a", active=False),
        ],
    }


def back_node():
    return button("galleryVideoBackBtn", "orvi_gallery_round", (-580, 310), (72, 72), "‹", 44)


def phone_back_node():
    n = button("galleryPhoneBackBtn", "orvi_gallery_hang_up", (0, -270), (96, 96))
    n["children"] = [text("label", "掛斷", (0, -68), (120, 34), 22)]
    return n


def gallery_node():
    labels = ["回憶", "福利", "珍藏", "電話"]
    tabs = []
    for i, caption in enumerate(labels):
        tabs.append({"name": "tab%d" % i, "rect": rect((0, 165 - i * 110), (180, 72)),
                     "components": [{"kind": "OrviUiGalleryBtnBarBtn"}],
                     "children": [{"name": "btn", "rect": rect((0, 0), (180, 72)),
                                   "image": {"color": "#ffffff00", "raycastTarget": True}, "button": {},
                                   "children": [image("unselectImg", "orvi_gallery_tab", (0, 0), (180, 72)),
                                                image("selectImg", "orvi_gallery_tab_on", (0, 0), (180, 72),
                                                      active=False),
                                                text("label", caption, (0, 0), (170, 64), 28)]}]})
    return {
        "name": "gallery",
        "active": False,
        "rect": FILL,
        "components": [{"kind": "OrviUiGallery"}],
        "children": [
            {"name": "bg", "rect": FILL, "image": {"sprite": "orvi_gallery_bg", "raycastTarget": True}},
            image("topBar", "orvi_gallery_top", (0, 318), (1280, 84)),
            button("backBtn", "orvi_gallery_round", (-590, 318), (64, 64), "‹", 40),
            text("titleText", "畫廊", (-470, 318), (160, 60), 40),
            widget("orvi_ui_my_info.json", "myInfo", (140, 318)),
            {"name": "videoList", "rect": FILL,
             "components": [{"kind": "OrviUiGalleryVideoList", "fields": {"itemObj": "orvi_ui_gallery_video_item"}}],
             "children": [{"name": "videoScroll", "rect": rect((0, -30), (1280, 480)),
                           "scroll": {"vertical": False}, "mask": {},
                           "image": {"color": "#ffffff00", "raycastTarget": True},
                           "children": [{"name": "Content",
                                         "rect": {"anchorMin": [0, 0.5], "anchorMax": [0, 0.5], "pivot": [0, 0.5],
                                                  "position": [-400, 0], "size": [1040, 480]}}]}]},
            {"name": "btnBar", "rect": rect((-530, -30), (200, 560)), "components": [{"kind": "OrviUiGalleryBtnBar"}],
             "children": [image("bgImg", "orvi_gallery_bar", (0, 0), (200, 560)),
                          {"name": "btnList", "rect": rect((0, 0), (200, 560)), "children": tabs}]},
            {"name": "videoPlay", "active": False, "rect": FILL,
             "components": [{"kind": "OrviUiGalleryVideoPlay",
                             "fields": {"backBtnObj": "orvi_ui_gallery_video_back",
                                        "phoneBackBtnObj": "orvi_ui_gallery_phone_back"}}]},
        ],
    }


def save(name, node):
    with open(os.path.join(HERE, name + ".json"), "w", encoding="utf-8") as f:
        json.dump({"name": name, "root": node}, f, ensure_ascii=False, indent=2)
        f.write("\n")


def main():
    if "--no-art" not in sys.argv:
        art()
    save("orvi_ui_gallery", gallery_node())
    save("orvi_ui_gallery_video_item", card_node())
    save("orvi_ui_gallery_video_back", back_node())
    save("orvi_ui_gallery_phone_back", phone_back_node())


if __name__ == "__main__":
    main()
