#!/usr/bin/env python3
"""Makes the Suvex daily routine screen's pictures and its template (the page
with its routine buttons, their progress bars and the instant-finish tip),
in the warm pastel palette of the Suvex start clip. The stat bar and the
heroine badge are taken from their own templates. The screen root makes the
page from this template when it first opens.

Run from anywhere: python3 assets/tools/make_suvex_daily.py [--no-art]
"""
import json
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_orvi_index import FILL, cover, mix, over, rect, round_rect, write_png  # noqa: E402
from make_suvex_stroy_line import button, image, text  # noqa: E402

HERE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "launcher", "suvex", "ui")

PEACH = (0xFF, 0xE5, 0xB4)
ROSE = (0xF7, 0xA8, 0xB8)
PLUM = (0x7D, 0x5B, 0xA6)
DARK = (0x3B, 0x2A, 0x4F)
CREAM = (0xFF, 0xF6, 0xE8)

# A routine button and its progress bar.
CARD_W, CARD_H = 220, 230
BAR_W, BAR_H = 180, 26
# Eight routines in two rows of four.
COLS = [-215, 25, 265, 505]
ROWS = [135, -115]


def art():
    p = lambda n: os.path.join(HERE, n + ".png")

    def bg(x, y):
        # A sunny room: peach wall, a window of sky, a soft floor band.
        c = mix(CREAM, PEACH, y / 180)
        win = round_rect(x, y, 14, 84, 74, 132, 6)
        sky = mix((0xBD, 0xE0, 0xFE), (0xFF, 0xE5, 0xD0), (y - 84) / 48)
        c = mix(c, sky, cover(win))
        frame = abs(win) - 1.2
        c = mix(c, (255, 255, 255), cover(frame))
        c = mix(c, (255, 255, 255), cover(abs(x - 44) - 0.8) * cover(win))
        # Polka dots on the wall.
        for i in range(14):
            dx, dy = (i * 53 + 17) % 320, (i * 37 + 11) % 130
            c = mix(c, ROSE, 0.35 * cover(math.hypot(x - dx, y - dy) - 3))
        if y > 140:
            c = mix(c, mix(ROSE, PLUM, (y - 140) / 40), 0.55)
        return (*c, 255)
    write_png(p("suvex_ui_daily_bg"), 320, 180, bg)

    def card(x, y):
        d = round_rect(x, y, 3, 3, CARD_W - 3, CARD_H - 3, 26)
        body = (*mix((255, 252, 246), PEACH, y / CARD_H), 245 * cover(d))
        return over((*ROSE, 255 * cover(abs(d + 3) - 2.5)), body)
    write_png(p("suvex_ui_daily_card"), CARD_W, CARD_H, card)

    def select(x, y):
        w, h = CARD_W + 24, CARD_H + 24
        d = round_rect(x, y, 8, 8, w - 8, h - 8, 32)
        glow = (*PEACH, 220 * math.exp(-(d + 4) ** 2 / 30))
        ring = (*PLUM, 255 * cover(abs(d + 3) - 2.2))
        return over(ring, glow)
    write_png(p("suvex_ui_daily_select"), CARD_W + 24, CARD_H + 24, select)

    def bar(x, y):
        d = round_rect(x, y, 1, 1, BAR_W - 1, BAR_H - 1, BAR_H / 2 - 1)
        return over((*PLUM, 255 * cover(abs(d + 1.5) - 1.5)), (*CREAM, 235 * cover(d)))
    write_png(p("suvex_ui_daily_bar"), BAR_W, BAR_H, bar)

    def fill(x, y):
        # Stretched sideways: a vertical shade with a light stripe.
        c = mix((0xF7, 0x8F, 0xB3), ROSE, y / 20)
        c = mix(c, (255, 255, 255), 0.45 * cover(abs(y - 6) - 1.5))
        return (*c, 255)
    write_png(p("suvex_ui_daily_fill"), 8, 20, fill)

    def start(x, y):
        d = round_rect(x, y, 2, 2, 238, 86, 40)
        c = (*mix((0xF7, 0x8F, 0xB3), PLUM, y / 88), 255 * cover(d))
        return over((255, 240, 230, 220 * cover(abs(d + 3) - 1.5)), c)
    write_png(p("suvex_ui_daily_start"), 240, 88, start)

    def fast(x, y):
        d = round_rect(x, y, 2, 2, 198, 66, 30)
        c = (*mix((0xFF, 0xD2, 0x7A), (0xF2, 0x9E, 0x4C), y / 68), 255 * cover(d))
        # A lightning mark on the left.
        bolt = min(abs((x - 30) + (y - 34) * 0.45) - 3.5 + max(0, abs(y - 34) - 18) * 3, 99)
        c = over((255, 255, 255, 255 * cover(bolt)), c)
        return over((255, 246, 230, 220 * cover(abs(d + 3) - 1.5)), c)
    write_png(p("suvex_ui_daily_fast"), 200, 68, fast)

    def panel(x, y):
        w, h = 560, 340
        d = round_rect(x, y, 2, 2, w - 2, h - 2, 30)
        c = (*mix((255, 250, 242), PEACH, y / h), 250 * cover(d))
        return over((*ROSE, 255 * cover(abs(d + 3) - 2.5)), c)
    write_png(p("suvex_ui_daily_tip_panel"), 560, 340, panel)


def select_btn(k):
    col, row = k % 4, k // 4
    bar_y = -CARD_H / 2 + 34
    return {"name": "selectBtn%d" % (k + 1), "rect": rect((COLS[col], ROWS[row]), (CARD_W, CARD_H)),
            "components": [{"kind": "SuvexUiDailySelectBtn"}],
            "children": [
                image("selectImg", "suvex_ui_daily_select", (0, 0), (CARD_W + 24, CARD_H + 24), active=False),
                image("card", "suvex_ui_daily_card", (0, 0), (CARD_W, CARD_H)),
                {"name": "btnImg", "rect": rect((0, 30), (150, 120)), "rawImage": {"color": "#FFFFFF"}},
                image("iconImg", "suvex_ui_info_favor", (-58, bar_y), (40, 40)),
                text("btnText", "", 26, (20, bar_y), (130, 36), "#5A3E7A"),
                {"name": "timeBar", "rect": rect((0, bar_y), (BAR_W, BAR_H)),
                 "image": {"sprite": "suvex_ui_daily_bar"}, "active": False,
                 "children": [
                     {"name": "timeBarImg",
                      "rect": {"position": [-BAR_W / 2, 0], "size": [BAR_W, BAR_H - 8], "anchorMin": [0, 0.5],
                               "anchorMax": [0, 0.5], "pivot": [0, 0.5]},
                      "image": {"sprite": "suvex_ui_daily_fill"}},
                     text("timeBarText", "0 %", 18, (0, 0), (BAR_W, BAR_H), "#3B2A4F"),
                 ]},
                {"name": "btn", "rect": rect((0, 0), (CARD_W, CARD_H)),
                 "image": {"color": "#FFFFFF00", "raycastTarget": True}, "button": {}},
            ]}


def fast_tip():
    return {"name": "fastTip", "rect": FILL, "active": False,
            "components": [{"kind": "SuvexUiDailyFastTip"}],
            "children": [
                {"name": "mask", "rect": FILL, "image": {"color": "#1E142899", "raycastTarget": True},
                 "blocker": {"fullScreen": True}},
                {"name": "panel", "rect": rect((0, 0), (560, 340)), "image": {"sprite": "suvex_ui_daily_tip_panel"},
                 "children": [
                     {"name": "ribbon", "rect": rect((0, 150), (300, 64)),
                      "image": {"sprite": "suvex_ui_stroy_line_ribbon"},
                      "children": [text("title", "立即完成", 28, (0, 2), (260, 50), "#FFFFFF", outline=True)]},
                     {"name": "icon", "rect": rect((0, 40), (120, 120)), "rawImage": {"color": "#FFFFFF"}},
                     text("tipText", "購買後，所有進行中的日常立即完成", 22, (0, -52), (500, 40), "#5A3E7A"),
                     button("closeBtn", "關閉", (-120, -122), size=24),
                     button("buyBtn", "購買", (120, -122), size=24),
                 ]},
            ]}


def widget(name, node_name, pos):
    with open(os.path.join(HERE, name + ".json"), encoding="utf-8") as f:
        node = json.load(f)["root"]
    node["name"] = node_name
    node["rect"]["position"] = list(pos)
    return node


def page_template():
    start = {"name": "startBtn", "rect": rect((470, -300), (240, 88)),
             "image": {"sprite": "suvex_ui_daily_start", "raycastTarget": True}, "button": {},
             "children": [text("label", "開始", 30, (-24, 2), (120, 50), "#FFFFFF", outline=True),
                          image("powerIcon", "suvex_ui_info_power", (52, 2), (30, 30)),
                          text("startBtnPowerText", "", 24, (96, 2), (40, 36), "#FFF3E6", "MiddleLeft")]}
    fast = {"name": "buyFastBtn", "rect": rect((220, -300), (200, 68)), "active": False,
            "image": {"sprite": "suvex_ui_daily_fast", "raycastTarget": True}, "button": {},
            "children": [text("label", "立即完成", 24, (14, 2), (150, 40), "#FFFFFF", outline=True)]}
    return {"name": "suvex_ui_daily", "root": {
        "name": "SuvexUiDaily",
        "rect": FILL,
        "components": [{"kind": "SuvexUiDaily"}],
        "children": [
            {"name": "bgImg", "rect": FILL, "image": {"sprite": "suvex_ui_daily_bg", "raycastTarget": True}},
            {"name": "title", "rect": rect((-330, 318), (260, 64)), "image": {"sprite": "suvex_ui_stroy_line_ribbon"},
             "children": [text("titleText", "日常", 30, (0, 2), (220, 50), "#FFFFFF", outline=True)]},
            button("backBtn", "返回", (-560, 318), (120, 56), size=24),
            widget("suvex_ui_my_info_daily", "myInfo", (300, 318)),
            widget("suvex_ui_girl_info_daily", "girlInfo", (-480, 150)),
            {"name": "selectPage", "rect": rect((0, 0), (0, 0)),
             "components": [{"kind": "SuvexUiDailySelectPage"}],
             "children": [{"name": "btnList", "rect": rect((0, 0), (0, 0)),
                           "children": [select_btn(k) for k in range(8)]}]},
            fast,
            start,
            fast_tip(),
        ]}}


def dump(name, data):
    with open(os.path.join(HERE, name + ".json"), "w", encoding="utf-8") as f:
        json.dump(data, f, ensure_ascii=False, indent=2)
        f.write("\n")


def main():
    os.makedirs(HERE, exist_ok=True)
    if "--no-art" not in sys.argv:
        art()
    dump("suvex_ui_daily", page_template())


if __name__ == "__main__":
    main()
