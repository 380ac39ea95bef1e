/*
 * Sets up a running game with the message screen on top of it, so that a test can play chat steps
 * and read back what the player sees and what the server gets. SetUp fills the config tables,
 * starts the chat engine, instantiates the screen under the UI root and then opens the connection.
 * A test supplies rows through Story, moves time with Tick, and reads the screen through Rows and
 * Bubbles and the traffic through Sent. The screen, the engine and the records share the state
 * held in world, so a change made through one can show up in the others.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "net/CommandMgr.h"
#include "net/NetDef.h"
#include "net/NetMgr.h"
#include "net/NetService.h"
#include "net/protocol/QuonGameProtocolClient.h"
#include "orvi/core/CommandOrvi.h"
#include "orvi/core/NetCallbackOrvi.h"
#include "orvi/core/OrviStroyMessage.h"
#include "orvi/data/OrviData.h"
#include "orvi/ui/message/OrviUiMessage.h"
#include "orvi/ui/message/OrviUiMessageBtnBar.h"
#include "orvi/ui/message/OrviUiMessageChatItem.h"
#include "orvi/ui/message/OrviUiMessageChatPage.h"
#include "orvi/ui/message/OrviUiMessageChatPageMsgBar.h"
#include "orvi/ui/message/OrviUiMessageGirlList.h"
#include "orvi/ui/message/OrviUiMessageGirlListItem.h"
#include "orvi/ui/message/OrviUiMessagePhonePage.h"
#include "orvi/ui/message/OrviUiMessagePhonePageItem.h"
#include "orvi/ui/message/OrviUiMessageVideo.h"
#include "orvi/ui/story/OrviUiStroyPlotSelectListBtn.h"
#include "platform/core/FrameLoop.h"
#include "platform/ui/RectTransform.h"
#include "tests/orvi/ui/OrviChatRequests.h"
#include "tests/orvi/ui/OrviGameConnection.h"
#include "tests/orvi/ui/OrviUiWorld.h"
#include "tests/support/server/Catalogue.h"
#include "tests/support/tcp/TcpTestServer.h"

namespace msgtest {

using D = ConfigDefOrvi;
using namespace QuonGameProtocolClient;

constexpr int HEROINE = 7;
constexpr int GIRL = 12;
constexpr int OTHER = 15;

// Builds a row without answer options; a test that needs a choice adds them to the returned row.
// An omitted next leaves nextid at -1, and an omitted voice leaves the row without an audio name.
inline D::OrviStory Row(int id, int textpos, std::string text, int next = -1, std::string voice = "") {
    D::OrviStory s;
    s.id = id;
    s.textpos = textpos;
    s.text = std::move(text);
    s.voice = std::move(voice);
    s.nextid = next;
    return s;
}

inline D::OrviStoryChoose Choice(int id, std::string text) {
    D::OrviStoryChoose c;
    c.id = id;
    c.text = std::move(text);
    return c;
}

// The message screen of the packed templates under the screen root of a
// running game 2 whose heroine is 7, with the chat engine, connected to a
// game server that records what it receives.
class MessageWorld : public ::testing::Test {
protected:
    // The tables come first so that the chat engine and the screen find their characters when they
    // are initialised. An ASSERT that fails here leaves SetUp at once, so the later steps can rely
    // on the earlier ones.
    void SetUp() override {
        D::OrviBase base;
        base.heroineID = HEROINE;
        base.storyID = 2;
        world.config().basicInfo.Data = std::vector<D::OrviBase>{base};
        std::vector<D::OrviCharacter> characters;
        // The first element spells out std::pair and so gives the list its type; the braced ones
        // after it convert to that type.
        for (auto [id, name] : {std::pair{HEROINE, "Lin"}, {GIRL, "Mei"}, {OTHER, "Yun"}}) {
            D::OrviCharacter c;
            c.gid = 2;
            c.id = id;
            c.name = name;
            characters.push_back(c);
        }
        world.config().characterInfo.Data = characters;
        world.orvi->stroyMsg = std::make_unique<OrviStroyMessage>();
        world.orvi->stroyMsg->Init();
        ASSERT_NE(world.BuildUi(), nullptr) << world.lastError;
        // Besides the screen itself, this covers the rows, bubbles, bars and buttons it is made
        // of. It has to succeed before the FindTemplate call below, whose result is used without a
        // further check.
        for (const char* name :
             {"orvi_ui_message_girl_item", "orvi_ui_message_chat_left_text", "orvi_ui_message_chat_left_audio",
              "orvi_ui_message_chat_right_text", "orvi_ui_message_split_bar", "orvi_ui_message_select_btn",
              "orvi_ui_message_phone_item", "orvi_ui_message_video_back", "orvi_ui_message"})
            ASSERT_TRUE(world.UseTemplate(name)) << world.lastError;
        std::string error;
        plat::Object* obj = world.app.assets()
                                .FindTemplate("orvi_ui_message")
                                ->Instantiate(world.ui->object(), {0, 0, 0}, &world.app.assets(), &error);
        ASSERT_NE(obj, nullptr) << error;
        message = obj->GetComponent<OrviUiMessage>();
        ASSERT_NE(message, nullptr);
        // Calls that go through the UI root reach the screen by this reference, so it is set
        // before Init runs.
        world.ui->message = plat::RefOf(message);
        message->Init();

        ASSERT_TRUE(game.Open());
        // The command object belongs to the global command manager and is borrowed here. Sent
        // dereferences it, hence the check that follows.
        command = CommandOrvi::Of(*Kelvaro::commandMgr);
        ASSERT_NE(command, nullptr);
        // Forgets what building the screen has recorded, so a test sees just the calls it causes
        // itself.
        world.calls.clear();
    }

    // Replaces the whole story. The key pairs game 2 with the id written as text, so Story(901,
    // rows) fills the entry {2, "901"}.
    void Story(int stroyID, std::vector<D::OrviStory> rows) {
        world.config().storyInfo[{2, std::to_string(stroyID)}].Data = std::move(rows);
    }
    OrviDataMessage& records() { return *world.data().message; }

    // The frame dt seconds later, with the engine's pass.
    void Tick(double dt) {
        // The frame goes first because it advances the clock; the engine then runs with the new
        // time, not with that of the frame before.
        world.app.Frame(dt);
        world.orvi->stroyMsg->Run(plat::FrameLoop::Current().Now());
    }

    // The requests received since the last call, as "CS_Name girl/event/story
    // step N"; a closing marker request makes sure nothing else is on its way.
    std::vector<std::string> Sent() { return sent.Since(game.server, *command); }

    OrviUiMessageGirlList& girls() { return *message->girlList; }
    OrviUiMessageChatPage& chat() { return *message->chatPage; }
    OrviUiMessagePhonePage& phone() { return *message->phonePage; }
    OrviUiMessageChatPageMsgBar& bar() { return *message->chatPage->msgBar; }

    // The contact rows as "id" with "*" for a shown dot, top to bottom.
    std::vector<std::string> Rows() {
        // Contact 12 with its dot shown gives "12*", and without it "12".
        std::vector<std::string> out;
        for (auto& item : girls().itemList)
            out.push_back(std::to_string(item->girlID) + (item->IsTipShown() ? "*" : ""));
        return out;
    }
    // The bubbles as "L text" / "R text" / "L voice:name".
    std::vector<std::string> Bubbles() {
        std::vector<std::string> out;
        for (auto& item : chat().itemList) {
            // The side is told by the icon: a bubble that has one counts as left, one without as
            // right. A text bubble that has no text widget yields just its side and a space.
            const bool left = item->icon.get() != nullptr;
            std::string body = item->itemType == OrviUiMessageChatItem::ItemType::AUDIO
                                   ? "voice:" + item->audioName
                                   : (item->contentText ? item->contentText->text() : "");
            out.push_back(std::string(left ? "L " : "R ") + body);
        }
        return out;
    }
    static float Y(const plat::Object* obj) {
        // The cast is there because Of takes a non-const object; the position is merely read.
        return plat::RectTransform::Of(const_cast<plat::Object*>(obj))->localPosition().y;
    }
    static float X(const plat::Object* obj) {
        return plat::RectTransform::Of(const_cast<plat::Object*>(obj))->localPosition().x;
    }

    // Members are destroyed in reverse order, so the connection goes before the world it was
    // opened in. The raw pointers message and command are borrowed and stay null until SetUp has
    // reached them.
    orviuitest::OrviUiWorld world;
    OrviUiMessage* message = nullptr;
    orviuitest::GameConnection game;
    orviuitest::ChatRequests sent;
    CommandOrvi* command = nullptr;
};

}  // namespace msgtest
