/*
 * Renders the message screen into a software-drawn desktop window and judges the captured pixels.
 * MessageWindow builds the window, the stage, the story data and the chat records, then opens the
 * chat of girl 12 and shows its unanswered choice again. The test first checks the number of
 * bubbles, split bars and buttons, then runs some frames, captures the picture and samples it.
 * Pixel checks go through Centre, which finds a widget on the screen, and At, which reads the
 * colour there. Construction can stop early, so win and message have to be checked before use.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <iostream>
#include <memory>
#include <set>
#include <string>

#include "orvi/ui/message/OrviUiMessage.h"
#include "orvi/ui/message/OrviUiMessageChatItem.h"
#include "orvi/ui/message/OrviUiMessageChatPage.h"
#include "orvi/ui/message/OrviUiMessageChatPageMsgBar.h"
#include "orvi/ui/message/OrviUiMessageGirlList.h"
#include "platform/backend/DesktopBackend.h"
#include "tests/orvi/ui/OrviHomeStage.h"
#include "tests/platform/backend/desktop/XvfbDisplay.h"

namespace {

using D = ConfigOrvi::D;
using plat::Vec2;

// Channels are kept as int so that they can be summed, compared and printed as numbers.
struct Rgb {
    int r, g, b;
};

// The packed message screen of game 2 in a 1280x720 window with the real
// pictures, on a chat of girl 12 with both sides' bubbles, a split bar and
// a pending choice.
class MessageWindow {
public:
    // A constructor has no result to return, so a step that fails leaves early with win or message
    // still null. The test checks both and prints error.
    MessageWindow() {
        plat::DesktopBackend::Options o;
        o.width = 1280;
        o.height = 720;
        o.renderDriver = "software";
        o.deviceAudio = false;
        win = plat::DesktopBackend::Create(o, &error);
        if (!win) return;
        // The stage hangs its objects under the window's canvas root, so the window must exist
        // first and must outlive the stage.
        stage = std::make_unique<OrviHomeStage>(win->CanvasRoot(), "", false);
        if (!stage->ui) {
            error = stage->error;
            return;
        }
        ConfigOrvi& config = Kelvaro::configMgr->Orvi<ConfigOrviGame>()->store;
        D::OrviBase base;
        base.storyID = 2;
        base.heroineID = 7;
        config.basicInfo.Data = std::vector<D::OrviBase>{base};
        std::vector<D::OrviCharacter> girls;
        for (auto [id, name] : {std::pair{7, "Ilvane"}, {12, "小夏"}}) {
            D::OrviCharacter c;
            c.gid = 2;
            c.id = id;
            c.name = name;
            girls.push_back(c);
        }
        config.characterInfo.Data = girls;
        auto row = [](int id, int pos, std::string text) {
            D::OrviStory s;
            s.id = id;
            s.textpos = pos;
            s.text = std::move(text);
            return s;
        };
        // Row 4 has no text of its own, just two answers that lead to ids 5 and 6. It therefore
        // adds two buttons to the bar and no bubble.
        D::OrviStory ask = row(4, 0, "");
        ask.textselect.resize(2);
        ask.textselect[0].id = 5;
        ask.textselect[0].text = "不忙，妳說吧。";
        ask.textselect[1].id = 6;
        ask.textselect[1].text = "剛到家，怎麼了？";
        config.storyInfo[{2, "901"}].Data =
            std::vector<D::OrviStory>{row(1, 1, "昨天的電影好看嗎？"), row(2, 2, "很好看，結局讓我想了好久。")};
        config.storyInfo[{2, "902"}].Data = std::vector<D::OrviStory>{
            row(1, 1, "在忙嗎？剛下班，想找你聊聊。今天在公司遇到一件很有趣的事情，想第一個告訴你。"), ask};
        OrviDataMessage& records = *stage->orvi->data->message;
        // Story 901 is recorded with both its steps and a saved state, while 902 stops at the
        // choice in step 4 and gets no state. Together they give the three bubbles the test
        // counts: two from 901 and one from 902.
        for (int step : {1, 2}) records.AddWeiXin(12, 40, 901, step);
        records.SaveWeiXinState(12, 40, 901, 1);
        for (int step : {1, 4}) records.AddWeiXin(12, 41, 902, step);

        // The screens build their rows and bubbles with the game's assets.
        Kelvaro::resourcesMgr->lab->assets = &stage->assets;
        auto tpl = stage->assets.FindTemplate("orvi_ui_message");
        // A template that isn't found and one that can't be instantiated both end in a null obj,
        // and message then stays null.
        plat::Object* obj = tpl ? tpl->Instantiate(stage->ui->object(), {0, 0, 0}, &stage->assets, &error) : nullptr;
        if (!obj) return;
        message = obj->GetComponent<OrviUiMessage>();
        // The reference is set before the root is initialised and opens the page, since the root
        // reaches the screen through it.
        stage->ui->message = plat::RefOf(message);
        stage->ui->Init();
        stage->ui->OpenUi(OrviUi::UI_PAGE::MESSAGE);
        // The contact is selected before the choice is added, so that the choice lands in the chat
        // that is open.
        message->girlList->SelectGirl(12);
        // The pending choice, as the chat engine shows it again.
        stage->ui->MessageChatPageAddChat(12, 41, 902, 4);
    }
    // The order matters: the stage's objects live under the window's canvas, so they go first and
    // the window second. The objects destroyed on the way are freed last, before another test
    // starts.
    ~MessageWindow() {
        stage.reset();
        win.reset();
        plat::Object::FreeDestroyed();
    }

    // Screen points count y from the bottom, picture rows from the top, so y is flipped: in a
    // 720-high shot, y 0 is row 719. Pixels take four values each, so x 10 in row 0 starts at
    // index 40. The point must lie inside the picture.
    Rgb At(const plat::Texture& shot, Vec2 p) const {
        int x = static_cast<int>(p.x), y = shot.height - 1 - static_cast<int>(p.y);
        size_t i = (static_cast<size_t>(y) * shot.width + x) * 4;
        return {shot.rgba[i], shot.rgba[i + 1], shot.rgba[i + 2]};
    }
    // The middle of a widget's rect on the screen.
    static Vec2 Centre(plat::Object* obj) {
        // Takes the centre of the local rect through the world matrix, so pivot, scale and the
        // parents' offsets are accounted for. The object needs a RectTransform.
        auto* rect = plat::RectTransform::Of(obj);
        Vec2 c = rect->LocalRect().Center();
        const plat::Affine2 m = rect->WorldMatrix();
        return {m.a * c.x + m.c * c.y + m.tx, m.b * c.x + m.d * c.y + m.ty};
    }

    std::unique_ptr<plat::DesktopBackend> win;
    std::unique_ptr<OrviHomeStage> stage;
    OrviUiMessage* message = nullptr;
    std::string error;
};

class OrviUiMessageWindow : public desktop_test::WindowSuite {};

TEST_F(OrviUiMessageWindow, TheChatPageShowsItsBubblesBarAndChoices) {
    MessageWindow w;
    ASSERT_TRUE(w.win && w.message) << w.error;
    OrviUiMessageChatPage& chat = *w.message->chatPage;
    ASSERT_EQ(chat.itemList.size(), 3u);
    ASSERT_EQ(chat.splitBarList.size(), 1u);
    ASSERT_EQ(chat.msgBar->selectBtnList.size(), 2u);
    for (int i = 0; i < 8; ++i) w.win->RunFrame();
    plat::Texture shot;
    ASSERT_TRUE(w.win->CaptureFrame(&shot, &w.error)) << w.error;
    // The name is fixed, so a new run overwrites the old picture. It is there for a person to look
    // at; the checks below read the captured texture.
    const std::string file = (std::filesystem::temp_directory_path() / "kelvaro-orvi-message-chat.png").string();
    EXPECT_TRUE(w.win->Screenshot(file, &w.error)) << w.error;
    std::cout << "screenshot " << file << "\n";

    // Not blank: many colours, little pure black.
    std::set<int> colours;
    // At 1280x720 the grid has 80 columns and 45 rows, 3600 samples, so fewer than 360 may be
    // nearly black.
    int black = 0, samples = 0;
    for (int y = 4; y < shot.height; y += 16)
        for (int x = 4; x < shot.width; x += 16) {
            Rgb c = w.At(shot, {static_cast<float>(x), static_cast<float>(y)});
            // Keeps the top five bits of a channel, so shades that differ by a few steps mostly
            // count as one colour. White, 255 three times, becomes 32767.
            colours.insert((c.r >> 3) << 10 | (c.g >> 3) << 5 | (c.b >> 3));
            // The comparison adds 0 or 1. A channel sum of 23 still counts as black, 24 does not.
            black += c.r + c.g + c.b < 24;
            ++samples;
        }
    EXPECT_GT(colours.size(), 40u);
    EXPECT_LT(black, samples / 10);

    // The player's bubble is green, the contact's light, where they are placed.
    auto edge = [&](plat::Object* img, float dx) {
        Vec2 c = MessageWindow::Centre(img);
        c.x += dx;
        return w.At(shot, c);
    };
    // Sampled beside the text, near the bubble's outer end.
    Rgb right = edge(chat.itemList[1]->itemImg->object(), 190);
    EXPECT_TRUE(right.g > 180 && right.r < 200 && right.b < 160) << right.r << "," << right.g << "," << right.b;
    Rgb left = edge(chat.itemList[0]->itemImg->object(), 190);
    EXPECT_TRUE(left.r > 230 && left.g > 225 && left.b > 230) << left.r << "," << left.g << "," << left.b;
}

}  // namespace
