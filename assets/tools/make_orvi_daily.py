#!/usr/bin/env python3
"""Makes the pictures and the templates of the Orvi daily routine page and
the player panels (stats, settings, rename, account binding).

Run from anywhere: python3 assets/tools/make_orvi_daily.py [--no-art]
"""
import copy
import json
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_orvi_index import cover, image, mix, over, round_rect, write_png  # noqa: E402

HERE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "launcher", "orvi", "ui")
FILL = {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0]}


# The seven routines: ASCII picture name, card colours (top, bottom).
KINDS = [
    ("favor", (255, 150, 180), (214, 76, 124)),
    ("talent", (150, 200, 255), (70, 110, 210)),
    ("heart", (140, 220, 200), (40, 150, 140)),
    ("health", (255, 200, 120), (220, 120, 50)),
    ("gcharm", (220, 160, 255), (140, 70, 200)),
    ("gheart", (255, 170, 210), (200, 90, 170)),
    ("ghot", (255, 230, 130), (230, 160, 40)),
]


def art():
    p = lambda n: os.path.join(HERE, n + ".png")

    def bg(x, y):
        c = mix((255, 228, 236), (190, 150, 220), y / 90)
        # Soft round lights.
        for lx, ly, lr in ((30, 20, 14), (120, 60, 18), (140, 14, 9)):
            c = mix(c, (255, 255, 255), 0.5 * math.exp(-((x - lx) ** 2 + (y - ly) ** 2) / (2 * lr * lr)))
        return (*c, 255)
    write_png(p("orvi_daily_bg"), 160, 90, bg)

    def card(top, bottom):
        def f(x, y):
            d = round_rect(x, y, 3, 3, 157, 217, 20)
            base = (*mix(top, bottom, y / 220), 255 * cover(d))
            gloss = (255, 255, 255, 70 * cover(round_rect(x, y, 12, 10, 148, 80, 16)))
            rim = (255, 255, 255, 230 * cover(abs(d + 2) - 2))
            # A white disc behind the icon.
            disc = (255, 255, 255, 120 * cover(math.hypot(x - 80, y - 84) - 40))
            return over(rim, over(disc, over(gloss, base)))
        return f
    for name, top, bottom in KINDS:
        write_png(p("orvi_daily_bg_" + name), 160, 220, card(top, bottom))

    def select(x, y):
        d = round_rect(x, y, 2, 2, 170, 230, 24)
        return (255, 236, 120, 255 * cover(abs(d + 4) - 4))
    write_png(p("orvi_daily_select"), 172, 232, select)

    def bar(fill):
        def f(x, y):
            d = round_rect(x, y, 1, 1, 131, 21, 10)
            c = mix((255, 250, 180), (255, 170, 60), y / 22) if fill else mix((90, 60, 100), (60, 40, 80), y / 22)
            return (*c, 255 * cover(d))
        return f
    write_png(p("orvi_daily_bar_bg"), 132, 22, bar(False))
    write_png(p("orvi_daily_bar"), 132, 22, bar(True))

    def pill(top, bottom):
        def f(x, y):
            d = round_rect(x, y, 2, 2, 238, 70, 34)
            base = (*mix(top, bottom, y / 72), 255 * cover(d))
            gloss = (255, 255, 255, 90 * cover(round_rect(x, y, 14, 6, 226, 32, 14)))
            return over(gloss, base)
        return f
    write_png(p("orvi_daily_start"), 240, 72, pill((255, 150, 190), (220, 70, 130)))
    write_png(p("orvi_daily_finish"), 240, 72, pill((190, 190, 210), (120, 120, 150)))

    def round_btn(x, y):
        d = math.hypot(x - 32, y - 32) - 29
        base = (*mix((255, 170, 200), (200, 80, 140), y / 64), 255 * cover(d))
        rim = (255, 255, 255, 230 * cover(abs(d + 2) - 2))
        return over(rim, base)
    write_png(p("orvi_daily_round"), 64, 64, round_btn)

    def stat_icon(top, bottom, shape):
        def f(x, y):
            u, v = (x - 24) / 20, (y - 24) / 20
            if shape == 0:  # heart
                v = -v + 0.2
                inside = (u * u + v * v - 1) ** 3 - u * u * v ** 3 <= 0
                a = 255 if inside else 0
            elif shape == 1:  # star
                ang = math.atan2(v, u)
                r = math.hypot(u, v)
                lim = 0.55 + 0.45 * (0.5 + 0.5 * math.cos(5 * ang))
                a = 255 * cover((r - lim) * 20)
            else:  # drop
                a = 255 * cover((math.hypot(u, v * 0.8 - 0.15) - 0.8) * 20)
            return (*mix(top, bottom, y / 48), a)
        return f
    for i, (name, top, bottom) in enumerate(KINDS):
        write_png(p("orvi_daily_icon_" + name), 48, 48, stat_icon(top, bottom, i % 3))

    def panel(w, h):
        def f(x, y):
            d = round_rect(x, y, 3, 3, w - 3, h - 3, 28)
            base = (*mix((255, 246, 250), (246, 222, 240), y / h), 250 * cover(d))
            band = (236, 140, 184, 255 * cover(d) * (1.0 if y < 64 else 0.0))
            rim = (214, 120, 170, 255 * cover(abs(d + 2.5) - 2.5))
            return over(rim, over(band, base))
        return f
    write_png(p("orvi_player_panel"), 640, 460, panel(640, 460))
    write_png(p("orvi_player_panel_small"), 520, 320, panel(520, 320))

    def track(fill):
        def f(x, y):
            d = round_rect(x, y, 1, 1, 319, 17, 8)
            c = mix((255, 170, 200), (230, 90, 150), y / 18) if fill else (228, 204, 222)
            return (*c, 255 * cover(d))
        return f
    write_png(p("orvi_player_track"), 320, 18, track(False))
    write_png(p("orvi_player_track_fill"), 320, 18, track(True))

    def handle(x, y):
        d = math.hypot(x - 20, y - 20) - 17
        base = (*mix((255, 255, 255), (250, 210, 230), y / 40), 255 * cover(d))
        rim = (214, 90, 150, 255 * cover(abs(d + 2) - 2))
        return over(rim, base)
    write_png(p("orvi_player_handle"), 40, 40, handle)

    def field(x, y):
        d = round_rect(x, y, 1, 1, 359, 51, 14)
        return over((214, 150, 190, 255 * cover(abs(d + 1.5) - 1.5)), (255, 255, 255, 255 * cover(d)))
    write_png(p("orvi_player_field"), 360, 52, field)


def rect(pos, size, **kw):
    r = {"position": list(pos), "size": list(size)}
    r.update(kw)
    return r


def text(name, value, pos, box, size=22, color="#6a2c5a", align="MiddleCenter", outline=False):
    t = {"text": value, "fontSize": size, "alignment": align, "color": color}
    if outline:
        t["outline"] = True
    return {"name": name, "rect": rect(pos, box), "text": t}


def button(name, sprite, pos, size, caption="", size_text=24, color="#ffffff", active=True):
    n = image(name, sprite, pos, size, active=active, raycast=True, button={})
    if caption:
        n["children"] = [text("label", caption, (0, 0), size, size_text, color, outline=True)]
    return n


def text_input(name, pos, limit=0, password=False, box=(360, 52)):
    inp = {"characterLimit": limit}
    if password:
        inp["contentType"] = "password"
    return {"name": name, "rect": rect(pos, box), "image": {"sprite": "orvi_player_field", "raycastTarget": True},
            "input": inp,
            "children": [text("Text", "", (0, 0), (box[0] - 24, 44), 22, align="MiddleLeft"),
                         text("Placeholder", "", (0, 0), (box[0] - 24, 44), 22, "#b090a8", "MiddleLeft")]}


def dimmed(name, kind, panel_size, children, sprite="orvi_player_panel"):
    return {"name": name, "rect": FILL, "image": {"color": "#2a0c2aA0", "raycastTarget": True},
            "blocker": {"fullScreen": True}, "components": [{"kind": kind}],
            "children": [image("panel", sprite, (0, 0), panel_size, children=children)]}


def my_info():
    with open(os.path.join(HERE, "orvi_ui_my_info.json"), encoding="utf-8") as f:
        node = copy.deepcopy(json.load(f)["root"])
    node["name"] = "myInfo"
    node["rect"] = rect((300, 320), node["rect"]["size"])
    return node


def daily_btn(i, name):
    return {"name": "daily%d" % i, "rect": rect(((i - 3) * 170, 40), (160, 220)),
            "components": [{"kind": "OrviUiDailyBtn",
                            "fields": {"btn": "bgImg", "bgSpriteList": ["orvi_daily_bg_" + name]}}],
            "children": [
                image("bgImg", "orvi_daily_bg_" + name, (0, 0), (160, 220), raycast=True, button={}),
                image("icon", "orvi_daily_icon_" + name, (0, 26), (48, 48)),
                text("valueText", "", (0, -56), (140, 34), 26, "#ffffff", outline=True),
                {"name": "progressBg", "rect": rect((0, -56), (140, 40)), "active": False,
                 "children": [image("barBg", "orvi_daily_bar_bg", (0, -6), (132, 22)),
                              image("progressBar", "orvi_daily_bar", (0, -6), (132, 22)),
                              text("progressText", "0%", (0, 18), (132, 26), 20, "#ffffff", outline=True)]},
                image("selectImg", "orvi_daily_select", (0, 0), (172, 232), active=False),
            ]}


def daily():
    names = [k[0] for k in KINDS]
    children = [
        image("bg", "orvi_daily_bg", (0, 0), (0, 0)),
        text("title", "日常", (-440, 310), (160, 56), 40, "#8a2c6a", outline=False),
        button("backBtn", "orvi_daily_round", (-580, 310), (64, 64), "←", 30),
        my_info(),
        {"name": "btnList", "rect": rect((0, 0), (1200, 240)),
         "children": [daily_btn(i, n) for i, n in enumerate(names)]},
        text("powerLabel", "消耗體力", (-60, -160), (160, 40), 24, "#8a2c6a"),
        text("powerText", "", (60, -160), (120, 40), 28, "#d04080"),
        button("startBtn", "orvi_daily_start", (0, -240), (240, 72), "開始", 30),
        button("finishBtn", "orvi_daily_finish", (0, -240), (240, 72), "進行中", 30, active=False),
    ]
    children[0]["rect"] = FILL
    return {"name": "orvi_ui_daily", "root": {"name": "daily", "rect": FILL,
                                                "image": {"color": "#00000000", "raycastTarget": True},
                                                "components": [{"kind": "OrviUiDaily"}], "children": children}}


def stat_row(title, value, bar, y, x):
    rows = [text(title, "", (x - 95, y), (100, 36), 24, "#8a2c6a", "MiddleLeft"),
            text(value, "0", (x + 105, y), (90, 36), 22, "#6a2c5a", "MiddleRight")]
    if bar:
        rows.insert(1, image(bar + "Bg", "orvi_player_track", (x + 5, y), (110, 16)))
        rows.insert(2, image(bar, "orvi_player_track_fill", (x + 5, y), (110, 16)))
    return rows


def role_info():
    kids = [text("titleText", "", (-160, 196), (260, 44), 28, "#ffffff", outline=True),
            text("gTitleText", "", (160, 196), (260, 44), 28, "#ffffff", outline=True),
            button("closeBtn", "orvi_daily_round", (290, 196), (52, 52), "×", 28)]
    kids += stat_row("talentTitleText", "talentText", None, 100, -160)
    kids += stat_row("heartTitleText", "heartText", "heartBar", 30, -160)
    kids += stat_row("healthTitleText", "healthText", "healthBar", -40, -160)
    kids += stat_row("gCharmTitleText", "gCharmText", None, 100, 160)
    kids += stat_row("gHeartTitleText", "gHeartText", "gHeartBar", 30, 160)
    kids += stat_row("gHotTitleText", "gHotText", "gHotBar", -40, 160)
    return {"name": "orvi_ui_role_info", "root": dimmed("roleInfo", "OrviUiRoleInfo", (640, 460), kids)}


def slider(name, y):
    return {"name": name, "rect": rect((40, y), (320, 18)), "image": {"sprite": "orvi_player_track", "raycastTarget": True},
            "slider": {"value": 1},
            "children": [{"name": "Fill Area", "rect": FILL,
                          "children": [image("Fill", "orvi_player_track_fill", (0, 0), (320, 18))]},
                         {"name": "Handle Slide Area", "rect": FILL,
                          "children": [image("Handle", "orvi_player_handle", (0, 0), (40, 40))]}]}


def game_set():
    kids = [text("titleText", "", (0, 196), (300, 44), 30, "#ffffff", outline=True),
            button("closeBtn", "orvi_daily_round", (290, 196), (52, 52), "×", 28),
            text("nameText", "", (-120, 120), (320, 36), 24, "#6a2c5a", "MiddleLeft"),
            text("IDText", "", (180, 120), (220, 36), 24, "#6a2c5a", "MiddleLeft"),
            button("renameBtn", "orvi_daily_start", (-160, 64), (160, 48), "改名", 22),
            text("musicTitleText", "", (-200, 0), (120, 36), 24, "#8a2c6a", "MiddleLeft"),
            slider("musicSlider", 0),
            text("soundTitleText", "", (-200, -70), (120, 36), 24, "#8a2c6a", "MiddleLeft"),
            slider("soundSlider", -70),
            text("linkedWeiXinText", "", (-150, -130), (240, 30), 18, "#a07090"),
            text("linkedPhoneText", "", (150, -130), (240, 30), 18, "#a07090"),
            button("stroyBtn", "orvi_daily_finish", (-200, -180), (150, 48), "劇情", 22),
            button("downloadBtn", "orvi_daily_finish", (-40, -180), (150, 48), "下載", 22),
            button("exchangeBtn", "orvi_daily_finish", (120, -180), (150, 48), "兌換", 22),
            button("logoutBtn", "orvi_daily_start", (0, -180), (200, 56), "登出", 26)]
    for k in kids[2:4]:
        k["rect"]["pivot"] = [0.5, 0.5]
    return {"name": "orvi_ui_game_set", "root": dimmed("gameSet", "OrviUiGameSet", (640, 460), kids)}


def rename():
    kids = [text("title", "修改昵稱", (0, 126), (300, 44), 28, "#ffffff", outline=True),
            text_input("renameInput", (0, 30)),
            button("okBtn", "orvi_daily_start", (110, -90), (180, 56), "確定", 26),
            button("cancelBtn", "orvi_daily_finish", (-110, -90), (180, 56), "取消", 26)]
    return {"name": "orvi_ui_rename",
            "root": dimmed("rename", "OrviUiRename", (520, 320), kids, "orvi_player_panel_small")}


def bind_info():
    kids = [text("title", "綁定賬號", (0, 196), (300, 44), 28, "#ffffff", outline=True),
            button("closeBtn", "orvi_daily_round", (290, 196), (52, 52), "×", 28),
            text("userLabel", "賬號", (-230, 80), (80, 40), 24, "#8a2c6a"),
            text_input("userNameText", (30, 80), 32),
            text("passLabel", "密碼", (-230, -10), (80, 40), 24, "#8a2c6a"),
            text_input("passwordText", (30, -10), 32, password=True),
            button("bindBtn", "orvi_daily_start", (0, -140), (220, 60), "綁定", 28)]
    kids[3]["children"][1]["text"]["text"] = "請輸入賬號"
    kids[5]["children"][1]["text"]["text"] = "請輸入密碼"
    return {"name": "orvi_ui_bind_info", "root": dimmed("bindInfo", "OrviUiBindInfo", (640, 460), kids)}


def write_template(tpl):
    with open(os.path.join(HERE, tpl["name"] + ".json"), "w", encoding="utf-8") as f:
        json.dump(tpl, f, ensure_ascii=False, indent=2)
        f.write("\n")


def main():
    if "--no-art" not in sys.argv:
        art()
    for tpl in (daily(), role_info(), game_set(), rename(), bind_info()):
        write_template(tpl)


if __name__ == "__main__":
    main()
