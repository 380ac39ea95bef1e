#!/usr/bin/env python3
"""Makes the home screen's pictures, its music and its template, and puts
the same tree as the "index" node of the Orvi STROY scene template (and the
music as the game resources' bgMusic clip).

Run from anywhere: python3 assets/tools/make_orvi_index.py [--no-art]
"""
import copy
import json
import math
import os
import struct
import sys
import zlib

HERE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "launcher", "orvi", "ui")
SCENE = os.path.join(HERE, "..", "scene_stroy_orvi.json")


def write_png(path, w, h, pixel):
    """pixel(x, y) -> (r, g, b, a) in 0..255; y grows downwards."""
    rows = bytearray()
    for y in range(h):
        rows.append(0)
        for x in range(w):
            rows.extend(max(0, min(255, int(c))) for c in pixel(x + 0.5, y + 0.5))
    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)
    png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, 6, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(bytes(rows), 9)) + chunk(b"IEND", b"")
    with open(path, "wb") as f:
        f.write(png)


def mix(a, b, t):
    t = max(0.0, min(1.0, t))
    return tuple(a[i] + (b[i] - a[i]) * t for i in range(len(a)))


def cover(d, soft=1.0):
    """Coverage of a shape from its signed distance (negative inside)."""
    return max(0.0, min(1.0, 0.5 - d / soft))


def over(top, bottom):
    ta = top[3] / 255.0
    ba = bottom[3] / 255.0
    a = ta + ba * (1 - ta)
    if a <= 0:
        return (0, 0, 0, 0)
    rgb = [(top[i] * ta + bottom[i] * ba * (1 - ta)) / a for i in range(3)]
    return (*rgb, a * 255)


def round_rect(x, y, x0, y0, x1, y1, r):
    cx = min(max(x, x0 + r), x1 - r)
    cy = min(max(y, y0 + r), y1 - r)
    return math.hypot(x - cx, y - cy) - r


def art():
    p = lambda n: os.path.join(HERE, n + ".png")

    def bg(x, y):
        # Dusk sky over a city line with a few soft lights.
        c = mix((43, 29, 79), (242, 143, 168), y / 180)
        for lx, ly, lr in ((250, 40, 14), (60, 30, 7), (150, 62, 5)):
            c = mix(c, (255, 240, 230), 0.6 * math.exp(-((x - lx) ** 2 + (y - ly) ** 2) / (2 * lr * lr)))
        col = int(x / 16)
        roof = 150 - (17 * col % 29) - (7 * col % 11)
        if y > roof:
            c = mix(c, (40, 24, 60), 0.85)
            # Lit windows.
            if y > roof + 4 and int(x) % 5 in (1, 2) and int(y) % 6 in (1, 2) and (col * 7 + int(y)) % 3 == 0:
                c = (255, 214, 150)
        return (*c, 255)
    write_png(p("orvi_index_bg"), 320, 180, bg)

    def btn(x, y):
        d = round_rect(x, y, 4, 4, 96, 96, 22)
        base = (*mix((150, 100, 230), (100, 60, 180), y / 100), 255 * cover(d))
        gloss = (255, 255, 255, 80 * cover(round_rect(x, y, 12, 9, 88, 46, 16)))
        rim = (255, 255, 255, 200 * cover(abs(d + 1.5) - 1.5))
        return over(rim, over(gloss, base))
    write_png(p("orvi_index_btn"), 100, 100, btn)

    def love(x, y):
        # A heart: (u^2 + v^2 - 1)^3 - u^2 v^3 <= 0.
        def inside(scale):
            u = (x - 75) / scale
            v = -(y - 78) / scale
            return (u * u + v * v - 1) ** 3 - u * u * v ** 3 <= 0
        inner = 1.0 if inside(52) else 0.0
        edge = 1.0 if inside(58) else 0.0
        fill = (*mix((255, 130, 170), (230, 60, 110), y / 150), 255 * inner)
        return over(fill, (255, 255, 255, 255 * edge))
    write_png(p("orvi_index_love"), 150, 150, love)

    def round_icon(x, y):
        d = math.hypot(x - 36, y - 36) - 32
        fill = (*mix((255, 255, 255), (255, 215, 230), y / 72), 230 * cover(d))
        ring = (192, 96, 144, 255 * cover(abs(d + 2) - 2))
        return over(ring, fill)
    write_png(p("orvi_index_round"), 72, 72, round_icon)

    def badge(x, y):
        d = math.hypot(x - 12, y - 12) - 10
        return over((255, 42, 42, 255 * cover(d + 2)), (255, 255, 255, 255 * cover(d)))
    write_png(p("orvi_index_dot"), 24, 24, badge)

    def girl(x, y):
        """The heroine's badge: her face (as on her card) in a ringed disc."""
        d = math.hypot(x - 60, y - 60) - 58
        c = (*mix((214, 200, 255), (255, 255, 255), 0.5 - y / 240), 255)
        c = over((47, 42, 74, 255 * cover(math.hypot((x - 60) / 1.1, (y - 56) / 1.15) - 36)), c)
        body = math.hypot((x - 60) / 1.7, y - 132) - 40
        c = over((*mix((255, 236, 244), (214, 120, 170), y / 120), 255 * cover(body)), c)
        c = over((249, 224, 207, 255 * cover(math.hypot(x - 60, (y - 56) / 1.15) - 24)), c)
        for ex in (51, 69):
            c = over((60, 40, 60, 255 * cover(math.hypot(x - ex, y - 56) - 2.4)), c)
        for bx in (46, 74):
            c = over((255, 140, 170, 90 * cover(math.hypot(x - bx, y - 66) - 4)), c)
        c = over((170, 70, 100, 220 * cover(abs(math.hypot(x - 60, y - 62) - 6.5) - 0.9) * (y > 66)), c)
        c = over((192, 96, 144, 255 * cover(abs(d + 2) - 2)), c)
        return (*c[:3], c[3] * cover(d))
    write_png(p("orvi_index_girl"), 120, 120, girl)


def music():
    """The home screen's music: the four-chord loop of make_orvi_music.py."""
    import make_orvi_music

    make_orvi_music.write_wav(os.path.join(HERE, "orvi_index_music.wav"), 16000,
                              make_orvi_music.render(make_orvi_music.HOME, 16000))


def rect(pos=(0, 0), size=(100, 100), **kw):
    r = {"position": list(pos), "size": list(size)}
    r.update({k: list(v) for k, v in kw.items()})
    return r


# A picture node: its sprite, optionally hit by clicks or hidden, and any
# further keys (a button, children) as given.
def image(name, sprite, pos, size, active=True, raycast=False, **kw):
    n = {"name": name, "rect": rect(pos, size), "image": {"sprite": sprite}}
    if raycast:
        n["image"]["raycastTarget"] = True
    if not active:
        n["active"] = False
    n.update(kw)
    return n


FILL = {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0]}


def label(name, text, size=22, pos=(0, -28), box=(100, 30)):
    return {"name": name, "rect": rect(pos, box),
            "text": {"text": text, "fontSize": size, "alignment": "MiddleCenter", "outline": True}}


def dot(name, pos=(38, 38)):
    return {"name": name, "rect": rect(pos, (24, 24)), "image": {"sprite": "orvi_index_dot"}}


def page_btn(name, text, extra=()):
    return {"name": name, "rect": rect((0, 0), (100, 100)),
            "image": {"sprite": "orvi_index_btn", "raycastTarget": True}, "button": {},
            "children": [label(name + "Text", text)] + list(extra)}


def round_btn(name, text, pos, extra=()):
    return {"name": name, "rect": rect(pos, (72, 72)),
            "image": {"sprite": "orvi_index_round", "raycastTarget": True}, "button": {},
            "children": [{"name": "label", "rect": rect((0, 0), (72, 72)),
                          "text": {"text": text, "fontSize": 22, "alignment": "MiddleCenter",
                                   "color": "#7a3060"}}] + list(extra)}


def widget(file, name, pos, fields=None):
    with open(os.path.join(HERE, file)) as f:
        node = copy.deepcopy(json.load(f)["root"])
    node["name"] = name
    size = node.get("rect", {}).get("size", [100, 100])
    node["rect"] = {"position": list(pos), "size": size}
    if fields:
        node["components"][0].setdefault("fields", {}).update(fields)
    return node


def index_node():
    bottom_names = [("galleryBtn", "畫廊"), ("shopBtn", "商城"), ("bagBtn", "背包"),
                    ("messageBtn", "通訊"), ("barrierBtn", "關卡"), ("mailBtn", "郵件"),
                    ("luckDrawBtn", "招聘"), ("companyBtn", "公司"), ("dailyBtn", "日常"),
                    ("wardrobeBtn", "衣櫥")]
    bottom = []
    for n, t in bottom_names:
        extra = [dot(n + "Tip")] if n in ("messageBtn", "mailBtn") else []
        bottom.append(page_btn(n, t, extra))
    love = {"name": "loveBtn", "rect": rect((520, -210), (150, 150)),
            "image": {"sprite": "orvi_index_love", "raycastTarget": True}, "button": {},
            "children": [label("label", "劇情", 26, (0, 2), (150, 40))]}
    # The menus fill the canvas: their buttons are placed from its centre
    # (1280x720 canvas units, 1280 wide and taller on a 4:3 screen).
    left = [round_btn("signBtn", "簽到", (0, 0), [dot("signBtnTipImg", (26, 26))]),
            round_btn("activityBtn", "活動", (0, 0), [dot("activityBtnTipImg", (26, 26))]),
            round_btn("rankBtn", "排行", (0, 0), [dot("rankBtnTipImg", (26, 26))]),
            round_btn("bindBtn", "綁定", (-558, -221))]
    top = [round_btn("setBtn", "設定", (576, 236)),
           round_btn("giftBtn", "禮包", (490, 236)),
           round_btn("moonCardBtn", "月卡", (404, 236)),
           round_btn("powerBtn", "體力", (318, 236)),
           round_btn("invitationBtn", "邀請", (232, 236)),
           {"name": "powerTip", "active": False, "rect": rect((318, 146), (300, 90)),
            "image": {"color": "#000000B0"},
            "children": [{"name": "text", "rect": rect((0, 0), (280, 80)),
                          "text": {"text": "每6分鐘恢復1點體力", "fontSize": 20,
                                   "alignment": "MiddleCenter"}}]}]
    return {
        "name": "index",
        "rect": FILL,
        "components": [{"kind": "OrviUiIndex"}],
        "children": [
            {"name": "bgImg", "rect": FILL, "image": {"sprite": "orvi_index_bg"}},
            {"name": "videoPlayer", "rect": rect((0, 0), (0, 0)),
             "components": [{"kind": "MyRawImgVideoPlayer", "fields": {"videoImg": "videoImg"}}],
             "children": [{"name": "videoImg", "active": False, "rect": rect((0, 0), (1280, 720)),
                           "rawImage": {}}]},
            widget("orvi_ui_girl_info.json", "girlInfo", (-430, 262),
                   {"orviIconTexture": "orvi_index_girl", "suvexIconTexture": "orvi_index_girl"}),
            widget("orvi_ui_my_info.json", "myInfo", (296, 318)),
            {"name": "bottomMenu", "rect": FILL,
             "components": [{"kind": "OrviUiIndexBottomMenu"}], "children": bottom + [love]},
            {"name": "bottomRightMenu", "rect": rect((510, -336), (220, 40)),
             "components": [{"kind": "OrviUiIndexBottomRightMenu"}],
             "children": [{"name": "dayText", "rect": rect((0, 0), (220, 40)),
                           "text": {"text": "", "fontSize": 20, "alignment": "MiddleRight"}}]},
            {"name": "topMenu", "rect": FILL,
             "components": [{"kind": "OrviUiIndexTopMenu"}], "children": top},
            {"name": "leftMenu", "rect": FILL,
             "components": [{"kind": "OrviUiIndexLeftMenu"}], "children": left},
        ],
    }


def main():
    if "--no-art" not in sys.argv:
        art()
        music()
    node = index_node()
    with open(os.path.join(HERE, "orvi_ui_index.json"), "w", encoding="utf-8") as f:
        json.dump({"name": "orvi_ui_index", "root": node}, f, ensure_ascii=False, indent=2)
        f.write("\n")
    with open(SCENE, encoding="utf-8") as f:
        scene = json.load(f)
    # The home screen's music is the game resources' bgMusic clip.
    for comp in scene["root"]["components"]:
        if comp["kind"] == "OrviResources":
            comp.setdefault("fields", {})["bgMusic"] = "orvi_index_music"
    ui = next(c for c in scene["root"]["children"] if c["name"] == "ui")
    kids = [c for c in ui.get("children", []) if c["name"] != "index"]
    # In the game the home screen builds its sign-in, activity, ranking and
    # invitation pop-ups.
    node = copy.deepcopy(node)
    node["components"][0]["fields"] = {"signObj": "orvi_ui_sign", "activityObj": "orvi_ui_activity",
                                       "rankObj": "orvi_ui_rank", "invitationObj": "orvi_ui_invitation"}
    # First child: the home page is drawn under every other page.
    ui["children"] = [node] + kids
    with open(SCENE, "w", encoding="utf-8") as f:
        json.dump(scene, f, ensure_ascii=False, indent=2)
        f.write("\n")


if __name__ == "__main__":
    main()
