#!/usr/bin/env python3
"""Makes the message screen's pictures and templates (the screen, a contact
row, the chat bubbles, the split bar, the choice button, a call item and the
video's back button), and puts the screen as the "message" node of the Orvi
STROY scene template, right above the home page.

Run from anywhere: python3 assets/tools/make_orvi_message.py [--no-art]
"""
import json
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_orvi_index import HERE, SCENE, FILL, cover, mix, over, rect, round_rect, widget, write_png  # noqa: E402


def p(name):
    return os.path.join(HERE, name + ".png")


def pill(w, h, top, bottom, r, border=None, shade=0.0):
    """A rounded box with a vertical gradient and an optional border colour."""
    def px(x, y):
        d = round_rect(x, y, 1, 1, w - 1, h - 1, r)
        a = cover(d)
        if a <= 0:
            return (0, 0, 0, 0)
        c = mix(top, bottom, y / h)
        if border is not None:
            # A two-pixel ring of the border colour along the edge.
            c = mix(border, c, cover(d + 2.5))
        c = mix(c, (255, 255, 255), shade * max(0.0, 1 - y / (h * 0.45)))
        return (*c, 255 * a)
    return px


def art():
    # The background: a soft lilac dusk with faint rounded tiles.
    def bg(x, y):
        c = mix((58, 44, 96), (196, 150, 196), y / 180)
        tx, ty = x % 40, y % 40
        d = round_rect(tx, ty, 6, 6, 34, 34, 8)
        c = mix(c, (255, 255, 255), 0.05 * cover(d, 2))
        return (*c, 255)
    write_png(p("orvi_message_bg"), 320, 180, bg)

    # The chat wall: paper white with a faint dotted grid.
    def wall(x, y):
        c = mix((250, 246, 250), (236, 230, 242), y / 150)
        if int(x) % 16 == 8 and int(y) % 16 == 8:
            c = mix(c, (200, 180, 210), 0.6)
        return (*c, 255)
    write_png(p("orvi_message_wall"), 225, 150, wall)

    pink, rose, plum = (255, 196, 214), (236, 112, 150), (120, 60, 110)
    write_png(p("orvi_message_tab_select"), 160, 64, pill(160, 64, (240, 110, 150), (200, 70, 120), 20, (255, 220, 232), 0.25))
    write_png(p("orvi_message_tab_normal"), 160, 64, pill(160, 64, (130, 100, 160), (96, 70, 130), 20, (190, 170, 215)))
    write_png(p("orvi_message_row_top"), 160, 48, pill(160, 48, (255, 236, 196), (246, 200, 140), 12, (255, 250, 235), 0.3))
    write_png(p("orvi_message_row_normal"), 160, 48, pill(160, 48, (250, 244, 252), (228, 218, 240), 12, (255, 255, 255)))
    write_png(p("orvi_message_row_select"), 160, 48, pill(160, 48, pink, (246, 150, 184), 12, (255, 255, 255), 0.3))
    write_png(p("orvi_message_bubble_left"), 96, 48, pill(96, 48, (255, 255, 255), (244, 240, 248), 14, (220, 210, 230)))
    write_png(p("orvi_message_bubble_right"), 96, 48, pill(96, 48, (170, 232, 140), (140, 214, 112), 14, (120, 190, 100)))
    write_png(p("orvi_message_bar"), 225, 24, pill(225, 24, (252, 250, 254), (232, 226, 240), 6, (210, 200, 222)))
    write_png(p("orvi_message_send"), 70, 30, pill(70, 30, (90, 190, 100), (50, 145, 70), 10, (200, 245, 205), 0.2))
    write_png(p("orvi_message_choice"), 150, 28, pill(150, 28, (255, 250, 252), (250, 226, 236), 10, rose, 0.2))
    write_png(p("orvi_message_call"), 160, 25, pill(160, 25, (255, 255, 255), (240, 232, 246), 8, (210, 190, 226)))
    write_png(p("orvi_message_back"), 40, 30, pill(40, 30, (230, 110, 150), (190, 70, 115), 10, (255, 220, 232), 0.2))

    def line(x, y):
        # A thin line that fades out at both ends, with a heart in the middle.
        w, h = 300, 14
        a = max(0.0, 1 - abs(x - w / 2) / (w / 2)) * cover(abs(y - h / 2) - 0.8)
        c = (*plum, 200 * a)
        hx, hy = (x - w / 2) / 5, (h / 2 - y) / 5 + 0.3
        heart = (hx * hx + hy * hy - 1) ** 3 - hx * hx * hy ** 3
        if heart <= 0:
            c = over((*rose, 255), c)
        return c
    write_png(p("orvi_message_split"), 300, 14, line)

    def phone(x, y):
        # A handset glyph in a round badge.
        d = math.hypot(x - 16, y - 16) - 15
        c = (*rose, 255 * cover(d))
        ang = math.atan2(y - 16, x - 16)
        r = math.hypot(x - 16, y - 16)
        arc = abs(r - 8) < 2.2 and (ang > 0.3 or ang < -2.9) and ang < 2.9
        if arc:
            c = over((255, 255, 255, 255), c)
        return c
    write_png(p("orvi_message_phone_icon"), 32, 32, phone)


def text(name, value, size=24, pos=(0, 0), box=(100, 40), align="MiddleCenter", color=None, **kw):
    t = {"text": value, "fontSize": size, "alignment": align}
    if color:
        t["color"] = color
    r = rect(pos, box)
    r.update({k: list(v) for k, v in kw.items()})
    return {"name": name, "rect": r, "text": t}


TOP = {"pivot": (0, 1)}


def save(name, root):
    with open(os.path.join(HERE, name + ".json"), "w", encoding="utf-8") as f:
        json.dump({"name": name, "root": root}, f, ensure_ascii=False, indent=2)
        f.write("\n")


def girl_item():
    return {
        "name": "girlItem", "rect": rect((0, 0), (320, 96), pivot=(0.5, 1)),
        "components": [{"kind": "OrviUiMessageGirlListItem",
                        "fields": {"topSprite": "orvi_message_row_top", "normalSprite": "orvi_message_row_normal",
                                   "selectSprite": "orvi_message_row_select", "itemBtn": "bgImg"}}],
        "children": [
            {"name": "bgImg", "rect": rect((0, -48), (320, 96)),
             "image": {"sprite": "orvi_message_row_normal", "raycastTarget": True}, "button": {}},
            {"name": "icon", "rect": rect((-110, -48), (72, 72)), "rawImage": {}},
            text("nameText", "", 26, (30, -48), (180, 44), "MiddleLeft", "#6a3060"),
            {"name": "tipImg", "rect": rect((140, -18), (24, 24)), "image": {"sprite": "orvi_index_dot"}},
        ]}


def bubble(left, voice=False):
    anchor = (0, 1) if left else (1, 1)
    img_x, text_x = (10, 26) if left else (-10, -26)
    kids = []
    if left:
        kids.append({"name": "icon", "rect": rect((-64, 0), (64, 64), pivot=(0, 1)), "rawImage": {}})
    img = {"name": "itemImg", "rect": rect((img_x, 0), (200 if voice else 420, 48), pivot=anchor),
           "image": {"sprite": "orvi_message_bubble_left" if left else "orvi_message_bubble_right",
                     "raycastTarget": voice}}
    if voice:
        img["button"] = {}
        img["children"] = [text("voiceLabel", "▶ 語音", 22, (100, -24), (180, 40), "MiddleCenter", "#6a3060")]
    kids.append(img)
    if not voice:
        kids.append(text("contentText", "", 24, (text_x, 0), (390, 48), "MiddleLeft", "#402838", pivot=anchor))
    fields = {"itemBtn": "itemImg"} if voice else {}
    return {"name": "chatItem", "rect": rect((0, 0), (480, 64), pivot=anchor),
            "components": [{"kind": "OrviUiMessageChatItem", "fields": fields}], "children": kids}


def split_bar():
    return {"name": "splitBar", "rect": rect((0, 0), (600, 28), pivot=(0, 1)),
            "children": [{"name": "line", "rect": rect((300, -14), (600, 28)), "image": {"sprite": "orvi_message_split"}}]}


def select_btn():
    return {"name": "selectBtn", "rect": rect((0, 0), (600, 56), pivot=(0.5, 1)),
            "image": {"sprite": "orvi_message_choice", "raycastTarget": True}, "button": {},
            "components": [{"kind": "OrviUiStroyPlotSelectListBtn", "fields": {"btn": ".", "btnImg": "."}}],
            "children": [text("contentText", "", 24, (0, -28), (560, 50), "MiddleCenter", "#8a2850")]}


def phone_item():
    return {"name": "phoneItem", "rect": rect((0, 0), (640, 100), pivot=(0, 1)),
            "components": [{"kind": "OrviUiMessagePhonePageItem", "fields": {"itemBtn": "itemImg"}}],
            "children": [
                {"name": "itemImg", "rect": rect((0, 0), (640, 100), pivot=(0, 1)),
                 "image": {"sprite": "orvi_message_call", "raycastTarget": True}, "button": {}},
                {"name": "phoneIcon", "rect": rect((60, -50), (64, 64)), "image": {"sprite": "orvi_message_phone_icon"}},
                text("titleText", "", 26, (360, -50), (480, 50), "MiddleLeft", "#5a3060"),
                {"name": "tipImg", "rect": rect((610, -22), (24, 24)), "image": {"sprite": "orvi_index_dot"}},
            ]}


def back_btn():
    return {"name": "videoBackBtn", "rect": rect((-560, 300), (120, 72)),
            "image": {"sprite": "orvi_message_back", "raycastTarget": True}, "button": {},
            "children": [text("label", "返回", 28, (0, 0), (120, 72), "MiddleCenter", "#ffffff")]}


def scroll(name, pos, size, content_pos, extra=None):
    node = {"name": name, "rect": rect(pos, size), "image": {"color": "#00000000", "raycastTarget": True},
            "scroll": {"horizontal": False}, "mask": {},
            "children": [{"name": "Content", "rect": rect(content_pos, size, pivot=(0, 1))}]}
    if extra:
        node.update(extra)
    return node


def message_node():
    tab = lambda name, label, x: {
        "name": name, "rect": rect((x, 0), (160, 64)),
        "image": {"sprite": "orvi_message_tab_normal", "raycastTarget": True}, "button": {},
        "children": [text("label", label, 26, (0, 0), (160, 64), "MiddleCenter", "#ffffff")]}
    girl_list = scroll("girlList", (-440, -70), (340, 560), (-170, 280))
    girl_list["children"][0]["rect"]["pivot"] = [0.5, 1]
    girl_list["children"][0]["rect"]["position"] = [0, 280]
    girl_list["image"] = {"color": "#ffffff30", "raycastTarget": True}
    girl_list["components"] = [{"kind": "OrviUiMessageGirlList",
                                "fields": {"itemObj": "orvi_ui_message_girl_item", "girlScroll": "."}}]
    chat = {
        "name": "chatPage", "rect": rect((190, -50), (860, 600)),
        "components": [{"kind": "OrviUiMessageChatPage",
                        "fields": {"leftTextObj": "orvi_ui_message_chat_left_text",
                                   "leftAudioObj": "orvi_ui_message_chat_left_audio",
                                   "rightTextObj": "orvi_ui_message_chat_right_text",
                                   "splitBarObj": "orvi_ui_message_split_bar"}}],
        "children": [
            {"name": "wall", "rect": rect((0, 0), (860, 600)), "image": {"sprite": "orvi_message_wall"}},
            {"name": "scrollBgImg", "rect": rect((0, 45), (860, 510)), "rawImage": {"color": "#ffffffc0"}},
            scroll("itemScroll", (0, 45), (840, 500), (-410, 250)),
            {"name": "msgBar", "rect": rect((0, -255), (860, 90)),
             "components": [{"kind": "OrviUiMessageChatPageMsgBar",
                             "fields": {"selectBtnObj": "orvi_ui_message_select_btn"}}],
             "children": [
                 {"name": "bgImg", "rect": rect((0, 0), (860, 90)), "image": {"sprite": "orvi_message_bar"}},
                 {"name": "inputLineImg", "rect": rect((-80, -26), (620, 3)), "image": {"color": "#c090b0"}},
                 {"name": "messageTextBtn", "rect": rect((-80, 0), (620, 60)),
                  "image": {"color": "#00000000", "raycastTarget": True}, "button": {}},
                 text("messageText", "", 26, (-80, 0), (600, 50), "MiddleLeft", "#402838"),
                 {"name": "sendBtn", "rect": rect((340, 0), (140, 60)),
                  "image": {"sprite": "orvi_message_send", "raycastTarget": True}, "button": {},
                  "children": [text("label", "發送", 26, (0, 0), (140, 60), "MiddleCenter", "#ffffff")]},
             ]},
        ]}
    phone = {
        "name": "phonePage", "rect": rect((190, -50), (860, 600)),
        "components": [{"kind": "OrviUiMessagePhonePage", "fields": {"itemObj": "orvi_ui_message_phone_item"}}],
        "children": [
            {"name": "wall", "rect": rect((0, 0), (860, 600)), "image": {"sprite": "orvi_message_wall"}},
            scroll("itemScroll", (0, 0), (840, 570), (-420, 285)),
        ]}
    video = {"name": "video", "active": False, "rect": FILL, "image": {"color": "#000000"},
             "blocker": {"fullScreen": True},
             "components": [{"kind": "OrviUiMessageVideo", "fields": {"backBtnObj": "orvi_ui_message_video_back"}}]}
    return {
        "name": "message", "rect": FILL,
        "components": [{"kind": "OrviUiMessage"}],
        "children": [
            {"name": "bg", "rect": FILL, "image": {"sprite": "orvi_message_bg", "raycastTarget": True}},
            {"name": "backBtn", "rect": rect((-580, 318), (100, 64)),
             "image": {"sprite": "orvi_message_back", "raycastTarget": True}, "button": {},
             "children": [text("label", "返回", 26, (0, 0), (100, 64), "MiddleCenter", "#ffffff")]},
            widget("orvi_ui_my_info.json", "myInfo", (296, 318)),
            {"name": "btnBar", "rect": rect((-440, 260), (340, 64)),
             "components": [{"kind": "OrviUiMessageBtnBar",
                             "fields": {"weiXinSelectSprite": "orvi_message_tab_select",
                                        "weiXinNormalSprite": "orvi_message_tab_normal",
                                        "phoneSelectSprite": "orvi_message_tab_select",
                                        "phoneNormalSprite": "orvi_message_tab_normal",
                                        "weiXinBtnImg": "weiXinBtn", "phoneBtnImg": "phoneBtn"}}],
             "children": [tab("weiXinBtn", "微信", -85), tab("phoneBtn", "電話", 85)]},
            girl_list, chat, phone,
            {"name": "audio", "rect": rect((0, 0), (0, 0)), "components": [{"kind": "OrviUiMessageAudio"}]},
            video,
        ]}


def main():
    if "--no-art" not in sys.argv:
        art()
    save("orvi_ui_message_girl_item", girl_item())
    save("orvi_ui_message_chat_left_text", bubble(True))
    save("orvi_ui_message_chat_left_audio", bubble(True, voice=True))
    save("orvi_ui_message_chat_right_text", bubble(False))
    save("orvi_ui_message_split_bar", split_bar())
    save("orvi_ui_message_select_btn", select_btn())
    save("orvi_ui_message_phone_item", phone_item())
    save("orvi_ui_message_video_back", back_btn())
    node = message_node()
    save("orvi_ui_message", node)
    with open(SCENE, encoding="utf-8") as f:
        scene = json.load(f)
    ui = next(c for c in scene["root"]["children"] if c["name"] == "ui")
    kids = [c for c in ui.get("children", []) if c["name"] != "message"]
    at = next((i + 1 for i, c in enumerate(kids) if c["name"] == "index"), 0)
    ui["children"] = kids[:at] + [node] + kids[at:]
    with open(SCENE, "w", encoding="utf-8") as f:
        json.dump(scene, f, ensure_ascii=False, indent=2)
        f.write("\n")


if __name__ == "__main__":
    main()
